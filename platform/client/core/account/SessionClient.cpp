#include "platform/client/core/account/SessionClient.h"

#include "engine/storage/Preferences.h"
#include "platform/client/core/storage/LocalFileStore.h"

namespace wb::platform {
namespace {

constexpr std::string_view kAccountFile = "user";
constexpr std::string_view kLegacyAccountPreference = "vqgAccountId";

struct AccountInfo {
    std::string mAccountId;

    void Fields(json::Visitor& field) { field.Always("account_id", mAccountId); }
};

}  // namespace

SessionClient::SessionClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eInitialize).Add(this, &SessionClient::LoadCredentials);
    On(ClientStep::eRefreshToken).Add(this, &SessionClient::RefreshTokenAndTime);
    mQueue.BeforeCallback.Add(this, &SessionClient::TakeToken);
    mQueue.OnReply(this, &SessionClient::TakeAccountId);
    mQueue.AfterRemoval.Add(this, &SessionClient::AnnounceToken);
}

void SessionClient::LoadCredentials() {
    const LocalFileStore& files = mManager.Files();
    if (storage::prefs::Has(kLegacyAccountPreference)) {
        mAccountId = files.ClientSecurity().Decrypt(storage::prefs::GetString(kLegacyAccountPreference)).value_or("");
        if (SaveAccountData()) storage::prefs::Remove(kLegacyAccountPreference);
    } else {
        mAccountId = files.Load<AccountInfo>(kAccountFile).mAccountId;
    }
}

void SessionClient::SaveCredentials() {
    if (mAccountId.empty() || mVerificationSucessful) SaveAccountData();
}

bool SessionClient::SaveAccountData() {
    return mManager.Files().SaveFile(kAccountFile, AccountInfo{mAccountId});
}

void SessionClient::TakeToken(const ClientRequest& inRequest) {
    const auto* reply = inRequest.ReplyAs<ISessionToken>();
    if (!reply) return;
    if (inRequest.StatusCode() == ServerStatusCode::eInvalidAccountId) return Logout();
    if (reply->Token().empty()) return;  // a refusal; "Bearer " with nothing behind it would spoil every later request
    mSessionToken = reply->Token();
    mCashInEnabled = reply->CashInEnabled();
}

void SessionClient::AnnounceToken(const ClientRequest& inRequest) {
    if (!inRequest.ReplyAs<ISessionToken>()) return;
    mQueue.SessionStatusChanged(/*expired*/ false);
    mManager.Run({ClientStep::eSendPushToken});
}

void SessionClient::TakeAccountId(const IAccountId& inReply) {
    mAccountId = inReply.AccountId();
    mManager.Run({ClientStep::eSendPushToken, ClientStep::eStartEngagement});
}

void SessionClient::RefreshSession(Reply<RefreshTokenServerInfo> inCallback) {
    const ClientSetup& setup = mManager.Setup();
    mQueue.Send(
        ServerMessageType::eRefreshToken,
        VerifyOtpClientData{
            .mOTP = 0, .mAccountId = mAccountId, .mAppSecret = setup.mAppSecret, .mIdentifier = setup.mProductId},
        std::move(inCallback));
}

void SessionClient::RefreshSession() {
    if (!IsLoggedIn()) return;
    RefreshSession([this](RequestStatus status, const RefreshTokenServerInfo* reply) {
        if (IsOk(status, reply) && mQueue.Count(RequestStatus::ePaused) > 0)
            mManager.Run({ClientStep::eGetBalance, ClientStep::eGetProfile});
    });
}

void SessionClient::RefreshTokenAndTime() {
    if (IsLoggedIn()) RefreshSession(Reply<RefreshTokenServerInfo>());
}

void SessionClient::IsSessionValid(Reply<SessionValidityInfo> inCallback) {
    mQueue.Send(ServerMessageType::eSessionValidityCheck, PlayerAndGame(), std::move(inCallback));
}

void SessionClient::Logout(Reply<ServerBasicData> inCallback) {
    if (!IsLoggedIn()) {
        ServerBasicData done;
        done.mStatusCode = ServerStatusCode::eOk;
        return inCallback(RequestStatus::eSuccess, &done);
    }
    mQueue.SuspendAll();
    mQueue.SetBan(BanType::eNone, {});  // or it would refuse the logout, and the next player's sign-in
    mQueue.Send<ServerBasicData>(ServerMessageType::eLogout, PlayerAndGame(),
                                 [this, inCallback](RequestStatus status, const ServerBasicData* reply) {
                                     if (status != RequestStatus::eSuspended) {
                                         mAccountId.clear();
                                         mSessionToken.reset();
                                         mManager.Run({ClientStep::eGetProfile});
                                     }
                                     inCallback(status, reply);
                                 });
    storage::prefs::Remove(kLegacyAccountPreference);
    mAccountId.clear();
    SaveCredentials();
}

}  // namespace wb::platform
