#include "platform/client/features/engagement/EngagementClient.h"

#include "engine/core/Time.h"
#include "engine/native/Device.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/DeviceIdentity.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/tournaments/TournamentsClient.h"

namespace wb::platform {
namespace {

constexpr float kReportPeriod = 300;  // seconds

std::string AddressFromSettings(std::string_view inHostKey, std::string_view inScheme, std::string_view inPath) {
    const std::string host = storage::settings::Text(inHostKey);
    if (host.empty()) return {};
    return fmt::format("{}{}{}", text::Contains(host, "://") ? "" : inScheme, host, inPath);
}

std::string TestAddress(std::string_view inHostKey) {
    return AddressFromSettings(inHostKey, "http://", "/orvistan_rall_oons/api/common.php");
}

}  // namespace

EngagementClient::EngagementClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eStartEngagement).Add(this, &EngagementClient::InitializeOrvistan);
    On(ClientStep::eFrame).Add(this, &EngagementClient::IntervalOrvistanEvents);
    On(ClientStep::eReportResume).Add(this, &EngagementClient::ReportResume);
    mOrvistan.OnOrvistanInitalizationComplete.Add(this, &EngagementClient::OnOrvistanInitalizationComplete);

    mManager.Profile().OnProfileEditQueued.Add(this, &EngagementClient::ReportProfileEdit);
    mManager.Profile().OnCommonDetailsQueued.Add(
        this, [this](const PlayerCommonDetailsRequest& sent) { ReportDevice(sent.mUID, sent.mOS, sent.mModel); });
    mManager.Games().OnPushTokenQueued.Add(this,
                                           [this](const std::string& token) { OrvistanEvents().SendPushToken(token); });
    WatchContests();
}

void EngagementClient::WatchContests() {
    TournamentsClient& tournaments = mManager.Tournaments();
    tournaments.OnRegistrationAnswered.Add(this, [this] { OrvistanEvents().SendTotalTournamentsPlayedCount(1); });
    tournaments.OnBalanceAfterRegistration.Add(this, &EngagementClient::SendOrvistanEventsOnTournamentRegistration);
    tournaments.OnScoreQueued.Add(this, [this](const std::string& tournamentId) {
        OrvistanEvents().SendLastPlayedGame(GameId());
        OrvistanEvents().SendLastPlayedTournament(GameId(), tournamentId);
    });
    tournaments.OnRankReached.Add(
        this, [this](std::int64_t rank) { OrvistanEvents().AveragePositionInTournament(static_cast<double>(rank)); });
    mManager.Challenges().OnScoreQueued.Add(this, [this] { OrvistanEvents().TotalChallengesPlayed(1); });
}

IVelquinRALLSDKOrvistanEvents& EngagementClient::OrvistanEvents() {
    return IsLoggedIn() ? mOrvistan.SendOrvistanEvents() : mOrvistan.DontSendOrvistanEvents();
}

void EngagementClient::InitializeOrvistan() {
    const std::string url = ServerUrl();
    if (url.empty()) return;
    mOrvistan.Initialize(AccountId(), url, GameId(), DeviceUID(), mManager.TransportSettings().DebugEnabled(),
                         Guard(&mManager.Campaigns(), &CampaignsClient::OnRecieveOrvistanCampaign));
}

std::string EngagementClient::ServerUrl() const {
    switch (mManager.Setup().mServerType) {
        case OrvistanServer::eLive:
            return AddressFromSettings("engagement.liveHost", "https://", "/orvistan/api/common.php");
        case OrvistanServer::eStage: return TestAddress("engagement.stageHost");
        case OrvistanServer::eDevelopement: return TestAddress("engagement.developmentHost");
        case OrvistanServer::eTest: return TestAddress("engagement.testHost");
    }
    return Localized("ov_server_url_");
}

void EngagementClient::OnOrvistanInitalizationComplete(bool success) {
    if (!success) return;
    OrvistanEvents().SendAccountId(AccountId());
    OrvistanEvents().SendRALLSDKVersion(std::string(VelquinRallSDKManager::SDKVersion()));
    const native::DeviceInfo device = native::Device();
    ReportDevice(device.uniqueId, device.operatingSystem, device.model);
    ReportVisits();
}

void EngagementClient::IntervalOrvistanEvents() {
    mUnreportedSeconds += Time::Delta();
    if (mUnreportedSeconds <= kReportPeriod || !IsLoggedIn()) return;
    mUnreportedSeconds -= kReportPeriod;
    if (mManager.IsRALLApp()) OrvistanEvents().TotalTimeSpentOnRallApp(kReportPeriod);
    OrvistanEvents().TotalTimeSpentOnRallSDK(kReportPeriod);
}

void EngagementClient::SendOrvistanEventsOnTournamentRegistration() {
    OrvistanEvents().SendKYCStatus(mManager.Balance().UserWalletInfo().KYCStatus());
    if (const PlayerProfileInfo* profile = mManager.Profile().PlayerProfileDetails())
        OrvistanEvents().SendFriendsAndLikeCount(static_cast<int>(profile->Likes()), profile->TotalFriendsCount());
}

void EngagementClient::ReportResume() {
    OrvistanEvents().OnGameLaunched();
    ReportVisits();
    ReportBalance();
}

void EngagementClient::ReportBalance() {
    if (const WalletBalanceInfo* wallet = mManager.Balance().HeldWallet()) {
        OrvistanEvents().SentUserBalanceCount(wallet->GetBalance(VirtualCurrency::eRallToken), wallet->CashDeposit(),
                                              wallet->CashWinning(), wallet->BonusCash());
    }
}

// These visits are what the server's campaigns are triggered by.
void EngagementClient::ReportVisits() {
    for (const AdvanceGameDetails& game : mManager.Games().AllGamesDetails()) {
        OrvistanEvents().OnVisitTournamentsScreen(game.mGameId);
        OrvistanEvents().OnVisitChallengeScreen(game.mGameId);
    }
}

void EngagementClient::ReportDevice(const std::string& inId, const std::string& inOS, const std::string& inModel) {
    IVelquinRALLSDKOrvistanEvents& events = OrvistanEvents();
    events.SendDeviceID(inId);
    events.SendOSVersion(inOS);
    events.SendDeviceModel(inModel);
    events.SendPlatform(native::Device().platform);
    if (mManager.IsRALLApp()) events.SendRalloonAppVersion(mManager.GameStoreVersion());
}

void EngagementClient::ReportProfileEdit(const EditProfileClientRequest& inChanges) {
    IVelquinRALLSDKOrvistanEvents& events = OrvistanEvents();
    events.SendPlayerName(inChanges.mName.value_or(""));
    events.SendPinCode(inChanges.mZipCode.value_or(""));
    events.SendDOB(inChanges.mDOB.value_or(""), mManager.CurrentTime());
    events.SendAddress(inChanges.mAddress.value_or(""));
    events.SendGender(inChanges.mGender);
}

}  // namespace wb::platform
