/*
 * Connects the platform client's events to the host. RegisterSDKEvents sets up two kinds of
 * listeners: data updates are raised again on the host's events, while network, session,
 * maintenance, ban and campaign news go to handlers that decide whether a screen opens, closes or
 * is updated. The handlers keep no state of their own and ask the host what is on display each
 * time.
 */
#include "platform/ui/host/EventRouter.h"

#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengeTemplateStore.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/ui/host/VelquinMirvoSDK.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/stack/UserInterfaceSystem.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

// The first test keeps repeated trouble from opening the same screen again. The second holds the
// screen back while eNone is on display, that is, while no platform screen is up.
void ShowStatusScreen(UserinterfaceType inType, const Payload& inData = 0) {
    if (!Host().IsUIAlreadyOnDisplay(inType) && !Host().IsUIAlreadyOnDisplay(eNone)) Host().DisplayUI(inType, inData);
}

std::string_view Name(OrvistanTragettingCampaign inCampaign) {
    using enum OrvistanTragettingCampaign;
    switch (inCampaign) {
        case eNone: return "eNone";
        case eAppendTournamentCampaign: return "eAppendTournamentCampaign";
        case eReplaceTournamentCampaign: return "eReplaceTournamentCampaign";
        case eFirstCashTournamentCampaign: return "eFirstCashTournamentCampaign";
        case eQuickSelectionPackCampaign: return "eQuickSelectionPackCampaign";
        case eExclusiveOfferPackCampaign: return "eExclusiveOfferPackCampaign";
        case eReplaceChallengeCampaign: return "eReplaceChallengeCampaign";
    }
    // For a value without an enumerator, so that the log lines still have something to print.
    return "unknown";
}

// Start of the ban plus its configured length, minus the current time: a ban of 3600 seconds that
// began at 12:00 has 40 minutes left at 12:20. Text that is not a number counts as time 0. The
// difference is not clamped here.
TimeSpan RemainingBanTime(BanType inType, const std::string& inBanTime) {
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    const std::int64_t seconds =
        inType == BanType::eTemporaryGameBan ? settings.BanDurationInSeconds() : settings.BanChatDurationInSeconds();
    return LocalTime(text::ParseInt64(inBanTime).value_or(0)).AddSeconds(static_cast<double>(seconds)) -
           SDK().CurrentTime();
}

}  // namespace

template <class... Args>
void EventRouter::Relay(Event<Args...>& inFrom, Event<Args...>& inTo) {
    // Drops this router's earlier listener, so that registering again does not raise the host's
    // event twice. It also means that one source can feed only one target through Relay; a second
    // call for the same source would replace the first.
    inFrom.RemoveAll(this);
    // The target is captured by reference and must outlive the subscription.
    inFrom.Add(this, [&inTo](Args... args) { inTo.Raise(args...); });
}

void EventRouter::RegisterSDKEvents() {
    VelquinRallSDKManager& client = SDK();
    HostEvents& host = Host();
    // These two carry the record as the client now holds it, whatever the event came with. Screens are not told
    // of an emptied game record: every one of them would read the missing record's name.
    client.Games().OnGameBasicDetailUpdate.RemoveAll(this);
    client.Games().OnGameBasicDetailUpdate.Add(this, [&host](const BasicGameDetails*) {
        if (const BasicGameDetails* current = Host().GameDetail()) host.OnGameBasicDetailUpdate.Raise(*current);
    });
    Relay(client.Games().OnQuestDetailUpdate, host.OnQuestDetailUpdate);
    Relay(client.Games().OnAllGamesInfoUpdate, host.OnAllGamesDetailUpdate);
    Relay(client.TournamentLists().OnTournamentIdsForGameUpdate, host.OnTournamentIdsUpdate);
    Relay(client.TournamentLists().OnTournamentStaticDetailUpdate, host.OnTournamentStaticDetailUpdate);
    Relay(client.TournamentLists().OnTournamentDynamicDetailsUpdate, host.OnTournamentDynamicDetailUpdate);
    // Written out instead of using Relay because the argument changes: the pointer that arrives is
    // ignored and the host's current profile is sent.
    client.Profile().OnPlayerProfileDetailUpdate.RemoveAll(this);
    client.Profile().OnPlayerProfileDetailUpdate.Add(
        this, [&host](const PlayerProfileInfo*) { host.OnPlayerProfileDetailUpdate.Raise(Host().PlayerProfile()); });
    Relay(client.Balance().OnBalanceUpdate, host.OnBalanceUpdate);
    Relay(client.ChallengeTemplates().OnChallengeStaticDetailUpdate, host.OnChallengesStaticDetailUpdate);
    Relay(client.Friends().OnAllFriendsUpdate, host.OnAllFriendUpdate);
    Relay(client.Friends().OnAllFriendsRequestsUpdate, host.OnAllFriendsRequestsUpdate);
    Relay(client.OnlineStatus().OnPlayersOnlineStatusUpdate, host.OnPlayerOnlineStatusUpdate);

    client.Campaigns().OnOrvistanCampaignRecieved.Add(this, &EventRouter::OnOrvistanCampaignRecieved);
    RequestQueue& queue = client.Queue();
    queue.OnNetworkStatusUpdate.Add(this, &EventRouter::NetworkStatusChanged);
    queue.OnSesionStatusUpdate.Add(this, &EventRouter::SessionStatusChanged);
    queue.OnServerMaintenanceStatusUpdate.Add(this, &EventRouter::ServerMaintenanceStatusChanged);
    queue.OnPlayerBanned.Add(this, &EventRouter::PlayerBanned);
}

void EventRouter::NetworkStatusChanged(RequestStatus inStatus) {
    if (inStatus == RequestStatus::eFailed) ShowStatusScreen(eNoNetworkDialog);
    // Raised for every status and after the dialog was requested, so listeners also hear of a
    // recovery or of a failure that opened no dialog.
    Host().OnNetworkStatusUpdate.Raise(inStatus);
}

void EventRouter::SessionStatusChanged(bool isExpired) {
    if (isExpired) {
        ShowStatusScreen(eSessionExpiredDialog);
    } else if (Host().IsUIAlreadyOnDisplay(eSessionExpiredDialog)) {
        Stack().OnClose(SessionExpiredResult{.mSessionRefreshed = true});
    }
}

void EventRouter::ServerMaintenanceStatusChanged(bool isUnderMaintance, DateTime inBackOnTimeStamp) {
    // Only the start of maintenance is acted on; its end closes nothing here.
    if (isUnderMaintance) ShowStatusScreen(eServerMaintenance, MaintenanceUIData{true, inBackOnTimeStamp});
}

void EventRouter::PlayerBanned(BanType inType, const std::string& inBanTime) {
    const TimeSpan remaining = RemainingBanTime(inType, inBanTime);
    // Serves both branches: a ban screen that is up is not opened a second time, and only one that
    // is up gets closed.
    const bool isShown = Host().IsUIAlreadyOnDisplay(eBanUI);
    if (IsGameBan(inType)) {
        // A request that the ban forbids is never answered.
        Host().AbandonStartGame();
        // The pending start is given up even when no platform screen is visible; only the ban
        // screen and its event depend on that.
        if (!isShown && Host().IsSDKUIVisible()) {
            Events().OnTapGameBan();
            Stack().DisplayUI(eBanUI, BanUIData{remaining, inType});
        }
    } else if (inType == BanType::eNone && isShown) {
        Stack().OnClose();
    }
    // Outside the branches, so that listeners learn of every change, including lifted bans and
    // those that touch no screen.
    Host().OnPlayerBanned.Raise(inType, remaining);
}

void EventRouter::OnOrvistanCampaignRecieved(OrvistanTragettingCampaign inCampaignType) {
    log::Info("campaing {}", Name(inCampaignType));
    // A campaign that arrives while the main menu is not on display is dropped, not kept for
    // later. The first log line appears for every campaign, the second only for one that is passed
    // on.
    if (!Host().IsSDKUIVisible() || !Host().IsUIAlreadyOnDisplay(eMainMenu)) return;
    log::Info("campaing receivecc {}", Name(inCampaignType));
    Stack().UpdateDisplayOfCurrentUI(CampaignReceivedInfo{inCampaignType});
}

}  // namespace wb::platform
