#include "platform/client/core/account/SessionClient.h"

#include <fmt/format.h>

#include "engine/codec/Codec.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "platform/client/core/storage/LocalFileStore.h"

namespace wb::platform {
namespace {

constexpr std::string_view kAccountFile = "user";
constexpr std::string_view kLegacyAccountPreference = "vqgAccountId";
constexpr std::size_t kServerIdLength = 32;

/// The account, its last token, which renews the session, and the server that issued both. A file of an older build
/// names no server, and counts as this one's.
struct AccountInfo {
    std::string mAccountId;
    std::string mToken;
    std::string mServer;

    void Fields(json::Visitor& field) {
        field.Always("account_id", mAccountId);
        field("token", mToken);
        field("server", mServer);
    }
};

/// "https://host" of an address, without the port: the sandbox that the game starts takes any free port, and is known
/// by its key.
std::string_view HostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    const std::size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    return address.substr(0, address.find_first_of(":/?#", start));
}

}  // namespace

std::string SessionClient::ServerId() const {
    const std::string key = text::ToUpper(storage::settings::Text("platform.pinnedKey"));
    return codec::Sha256Hex(fmt::format("{}\n{}", HostOf(mManager.Setup().mServerAddress), key))
        .substr(0, kServerIdLength);
}

SessionClient::SessionClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eInitialize).Add(this, &SessionClient::LoadCredentials);
    On(ClientStep::eRefreshToken).Add(this, &SessionClient::RefreshTokenAndTime);
    mQueue.BeforeCallback(ReplyStage::eSessionToken).Add(this, &SessionClient::TakeToken);
    mQueue.OnReply(ReplyStage::eAccountId, this, &SessionClient::TakeAccountId);
    mQueue.AfterRemoval.Add(this, &SessionClient::AnnounceToken);
}

void SessionClient::LoadCredentials() {
    const LocalFileStore& files = mManager.Files();
    mSessionToken.reset();
    if (storage::prefs::Has(kLegacyAccountPreference)) {
        mAccountId = files.ClientSecurity().Decrypt(storage::prefs::GetString(kLegacyAccountPreference)).value_or("");
        if (SaveAccountData()) storage::prefs::Remove(kLegacyAccountPreference);
        return;
    }

    // Credentials go only to the server that issued them: another one would be handed this one's token, and would
    // sign the player in to whatever account it has under that id. Their file stays as it is until someone signs in.
    const AccountInfo info = files.Load<AccountInfo>(kAccountFile);
    mAccountId.clear();
    if (!info.mServer.empty() && info.mServer != ServerId()) return;
    mAccountId = info.mAccountId;
    if (!mAccountId.empty() && !info.mToken.empty()) mSessionToken = info.mToken;
}

void SessionClient::SaveCredentials() {
    if (mAccountId.empty() || mVerificationSucessful) SaveAccountData();
}

bool SessionClient::SaveAccountData() {
    AccountInfo info{.mAccountId = mAccountId, .mServer = ServerId()};
    if (!mAccountId.empty()) info.mToken = GetToken();
    return mManager.Files().SaveFile(kAccountFile, info);
}

void SessionClient::TakeToken(const ClientRequest& inRequest) {
    const auto* reply = inRequest.ReplyAs<ISessionToken>();
    if (!reply) return;
    if (inRequest.StatusCode() == ServerStatusCode::eInvalidAccountId) return Logout();
    // A reply without one is a refusal that renews nothing; "Bearer " with nothing behind it would spoil every later
    // request.
    if (!CarriesToken(inRequest)) return;
    const bool isNew = mSessionToken != reply->Token();
    mSessionToken = reply->Token();
    mCashInEnabled = reply->CashInEnabled();
    // The next start renews the session with it.
    if (isNew && IsLoggedIn()) SaveAccountData();
    mQueue.ReleasePaused();
}

bool SessionClient::CarriesToken(const ClientRequest& inRequest) {
    const auto* reply = inRequest.ReplyAs<ISessionToken>();
    return reply && !reply->Token().empty();
}

// Only a new token makes the session valid again: a refused refresh must not close the expired-session dialog.
void SessionClient::AnnounceToken(const ClientRequest& inRequest) {
    if (!CarriesToken(inRequest)) return;
    mQueue.SessionStatusChanged(/*expired*/ false);
    mManager.Run({ClientStep::eSendPushToken});
}

void SessionClient::TakeAccountId(const IAccountId& inReply) {
    if (inReply.AccountId().empty()) return;  // a reply that names no account signs nobody out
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
        if (!IsOk(status, reply)) return;
        // Each request still held back goes on, and brings a balance and a profile request of its own.
        const int held = mQueue.Count(RequestStatus::ePaused);
        mQueue.ReleasePaused();
        for (int each = 0; each < held; ++each) mManager.Run({ClientStep::eGetBalance, ClientStep::eGetProfile});
    });
}

void SessionClient::RefreshTokenAndTime() {
    if (!IsLoggedIn()) return;
    RefreshSession([this](RequestStatus status, const RefreshTokenServerInfo* reply) {
        if (IsOk(status, reply)) mQueue.ReleasePaused();
    });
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
