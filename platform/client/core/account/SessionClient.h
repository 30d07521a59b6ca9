#pragma once

#include <optional>
#include <string>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/account/LoginRecords.h"

namespace wb::platform {

/// Who is signed in, and the token that proves it. The account id outlasts the run; the token is fetched anew at every
/// start and every return to the foreground, with the last one as the proof that asks for it. Both belong to the
/// server that issued them: started against another one, the client is signed out there.
class SessionClient : public ClientFamily {
public:
    explicit SessionClient(VelquinRallSDKManager& inManager);

    /// Empty while nobody is signed in.
    const std::string& AccountId() const { return mAccountId; }
    bool HasToken() const { return mSessionToken.has_value(); }
    std::string GetToken() const { return mSessionToken.value_or(""); }
    bool CashInEnabled() const { return mCashInEnabled; }

    /// While a refresh is queued, another is dropped without a callback.
    void RefreshSession(Reply<RefreshTokenServerInfo> inCallback);
    /// The way out of an expired session: the requests that it held back follow the new token.
    void RefreshSession();
    void RefreshTokenAndTime();
    void IsSessionValid(Reply<SessionValidityInfo> inCallback);

    /// Signs out at once, and cancels every queued request with `eSuspended`.
    void Logout(Reply<ServerBasicData> inCallback = {});

    /// Keeps the account for the next run. Only an account that was verified in this run, or none, is written.
    void SaveCredentials();
    void SetVerificationSucessful() { mVerificationSucessful = true; }

private:
    void LoadCredentials();
    bool SaveAccountData();
    /// Names the server by its host and the key that it is pinned to.
    std::string ServerId() const;
    void TakeToken(const ClientRequest& inRequest);
    void AnnounceToken(const ClientRequest& inRequest);
    static bool CarriesToken(const ClientRequest& inRequest);
    void TakeAccountId(const IAccountId& inReply);

    std::string mAccountId;
    std::optional<std::string> mSessionToken;
    bool mCashInEnabled = false;
    bool mVerificationSucessful = false;
};

}  // namespace wb::platform
