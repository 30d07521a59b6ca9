/*
 * Takes the player from a tapped or received notification to the screen it speaks of. The extra
 * data is parsed into a Notification and checked for the identifiers its type needs; then the open
 * screens are closed down to the main menu and the target is opened over it. Where the target
 * needs history from the server, a request goes out and a Show function finishes the job when the
 * reply comes. Dialogs such as a ban or a lost session stop all this, and they are tested again
 * when such a reply arrives.
 */
#include "platform/ui/host/NotificationRouter.h"

#include <algorithm>

#include "platform/client/core/config/SettingsTables.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "platform/ui/host/VelquinMirvoSDK.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/payloads/SocialPayloads.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/stack/UserInterfaceSystem.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

/// A notification's type and identifiers. Extra data that cannot be read has neither.
class Notification {
public:
    // Parses in two steps, as the record carries a second JSON text inside it. If either step
    // fails an empty value takes its place, so Has() turns false for any key and nothing has to be
    // caught.
    explicit Notification(const std::string& inExtraData)
        : mExtra(json::TryDeserialize<NotificationExtraData>(inExtraData).value_or(NotificationExtraData())),
          mData(json::TryParse(mExtra.Data()).value_or(json::Value())) {}

    PushNotificationTypes Type() const { return mExtra.NotificationType(); }
    std::string operator[](std::string_view inKey) const { return mData[inKey].ToText(); }

    // True when none of the keys is missing or null. Ask this before reading with operator[],
    // which gives text back without saying whether the key was there.
    bool Has(std::initializer_list<std::string_view> inKeys) const {
        return std::ranges::none_of(inKeys, [this](std::string_view key) { return mData[key].IsNull(); });
    }

    // Tests the same four keys that Challenge() reads, so a true answer is the precondition for
    // calling it.
    bool IsChallenge() const {
        return (Type() == PushNotificationTypes::ChallengePairing ||
                Type() == PushNotificationTypes::ChallengeBattleZone) &&
               Has({"cid", "rid", "gid", "sid"});
    }

    // Exactly one of the two origin flags is set. A type other than pairing becomes a battle zone
    // challenge, which is right only after IsChallenge() has ruled out the rest.
    ChallengeNotificationDetails Challenge(bool inFromPush) const {
        const bool isPairing = Type() == PushNotificationTypes::ChallengePairing;
        return {.mChallengeTemplateID = (*this)["cid"],
                .mChallengeRoomID = (*this)["rid"],
                .mGameID = (*this)["gid"],
                .mSenderAccountID = (*this)["sid"],
                .mFromInGameNotif = !inFromPush,
                .mFromPushNotif = inFromPush,
                .mChallengeType = isPairing ? ChallengeType::e1v1 : ChallengeType::eBattleZone1v1};
    }

private:
    // Must stay declared before mData: members are initialised in this order, and mData is parsed
    // from mExtra.
    NotificationExtraData mExtra;
    json::Value mData;
};

bool IsTop(std::initializer_list<UserinterfaceType> inTypes) {
    return std::ranges::count(inTypes, Stack().CurrentUserInterfaceType()) != 0;
}

/// Screens that a notification must not get the player past.
bool IsBarred() {
    return IsTop({eNoNetworkDialog, eSessionExpiredDialog, eServerMaintenance, eBanUI, eRegistrationUI});
}

// Closes screens from the top until the main menu or an empty stack is reached. With two screens
// over the menu it closes both and returns true.
bool ReturnToMainMenu() {
    while (!IsTop({eNone, eMainMenu})) {
        // Tested on each pass, because a barred screen may lie under others. It is left standing
        // and the answer is false, though the screens above it are closed by then.
        if (IsBarred()) return false;
        Stack().OnClose();
    }
    return true;
}

// The update goes to whichever screen is current, not to the menu by name. Route() therefore
// returns to the main menu before it comes here.
void SwitchTab(MainMenuPanel inPanel, int inSubAction = 0) {
    Stack().UpdateDisplayOfCurrentUI(MainMenuNotificationData{inPanel, inSubAction});
}

void ShowTournament(const std::string& inTournamentId, const std::string& inGameId) {
    DataHolder details{inTournamentId};
    // For a game that is not in the list the details stay empty and the screen opens with the
    // tournament's id alone.
    if (const AdvanceGameDetails* game = Host().GetGameDetails(inGameId)) details.mGameDetails = *game;
    Host().DisplayUI(eTournamentDetailsUI, details);
}

void ShowChallengeResult(RequestStatus inStatus, const ChallengeHistoryCustomDetails* inReply) {
    // The request took time, and a barring dialog may have come up since the tap, so that is asked
    // again here.
    if (inStatus != RequestStatus::eSuccess || !inReply || IsBarred()) return;
    const ChallengeHistory& history = inReply->ChallengeHistoryData();
    const auto players = history.Players();
    const auto own = std::ranges::find(players, SDK().AccountId(), &ChallengePlayer::AccountId);
    // A player who is not found among the participants gets a score of 0.
    Host().DisplayUI(eChallengeResultUI,
                     ChallengeResultUIData{.mChallengeInfo = {inReply->ChallengeData(), history.RoomID()},
                                           .mScore = own != players.end() ? own->Score() : 0,
                                           .mHistory = history});
}

void ShowPlayedTournament(RequestStatus inStatus, const TournamentHistoryDetail* inReply) {
    if (inStatus != RequestStatus::eSuccess || !inReply || IsBarred()) return;
    SwitchTab(MainMenuPanel::eMyGames);
    const DateTime now = SDK().CurrentTime();
    // The start belongs to the running time and the end does not. For 10:00 to 12:00, a tap at
    // 10:00 shows the running result, and one at 12:00 falls to the branch below. Before the
    // start, or after an end that was refunded or not rewarded, the player is left on the games
    // tab.
    if (inReply->StartDate() <= now && now < inReply->EndDate()) {
        Host().DisplayUI(eTournamentResultUIFromHistory,
                         TournamentResultUIData{inReply->Id(), TournamentBasicDetails(*inReply)});
    } else if (now >= inReply->EndDate() && !inReply->IsRefunded() && inReply->Rewarded()) {
        Host().DisplayUI(eTournamentEndUI, *inReply);
    }
}

}  // namespace

// Opens the screen for a push by its type. Types not listed, and those that lack their
// identifiers, do nothing.
void NotificationRouter::Route(const std::string& inExtraData) {
    const Notification push(inExtraData);
    const auto mayGoOn = [&](std::initializer_list<std::string_view> keys) {
        // The keys are tested first, so a push with missing data closes no screens.
        return push.Has(keys) && ReturnToMainMenu();
    };
    switch (push.Type()) {
        case PushNotificationTypes::TournamentBegin:
            if (mayGoOn({"tid", "gid"}) && !SDK().IsFTUEMode()) ShowTournament(push["tid"], push["gid"]);
            break;
        case PushNotificationTypes::AddFriend:
        case PushNotificationTypes::AcceptFriend:
        case PushNotificationTypes::LikeFriend:
            if (!mayGoOn({"fid"})) break;
            // The tab is switched before the profile opens over it, so that closing the profile
            // leaves the player among the friends.
            SwitchTab(MainMenuPanel::eSocial, MainMenuNotificationData::kShowFriends);
            Host().DisplayUI(eFriendsProfile, FriendsAccountDetails{push["fid"]});
            break;
        case PushNotificationTypes::TournamentProgress:
            if (!mayGoOn({"tid", "gid"})) break;
            Host().DisplayUI(eTournamentResultUI, TournamentResultPushNotification{push["tid"], push["gid"]});
            break;
        case PushNotificationTypes::ChallengeResult:
            if (!mayGoOn({"cid", "rid", "gid"})) break;
            SwitchTab(MainMenuPanel::eMyGames, MainMenuNotificationData::kShowChallenges);
            // Room first, then template, as the host's method wants them. The tab is already
            // switched while the reply is awaited.
            Host().GetChallengeHistoryCustomDetail(push["rid"], push["cid"], {mVisit.get(), &ShowChallengeResult});
            break;
        case PushNotificationTypes::ChallengePairing:
        case PushNotificationTypes::ChallengeBattleZone:
            if (push.IsChallenge() && ReturnToMainMenu())
                Host().DisplayUI(eChallengeMatchUI, push.Challenge(/*inFromPush*/ true));
            break;
        case PushNotificationTypes::P2PChat:
            if (!ReturnToMainMenu()) break;
            Host().UpdateSocialInfos();
            Host().DisplayUI(eChatThreadUI);
            break;
        default: break;
    }
}

void NotificationRouter::Subscribe() {
    NotificationsClient& client = SDK().Notifications();
    client.OnLaunchByNotification.Add(this, &NotificationRouter::OnLaunchByNotification);
    client.OnLaunchByPushNotification.Add(this, &NotificationRouter::OnLaunchByPushNotification);
    client.OnPushNotificationReceivedInForeground.Add(this,
                                                      &NotificationRouter::OnPushNotificationReceivedInForeground);
    Stack().AllUIClosedEvent.Add(this, &NotificationRouter::OnAllUIClosed);
}

// Offers a challenge as a small notifier while the platform is on screen. Other types are ignored
// here, and so is a second challenge while one notifier is still showing.
void NotificationRouter::OnPushNotificationReceivedInForeground(const PushNotificationDataEventArgs& inPush) {
    const Notification push(inPush.EXTRA_DATA);
    const auto notifier = UserinterfaceNotifierType::eChallengeNotifierUI;
    if (!Host().IsSDKUIVisible() || !push.IsChallenge() || Stack().CurrentNotifierType() == notifier) return;
    // Besides the barring dialogs, the challenge screens and a personal chat are left undisturbed.
    if (IsBarred() || IsTop({eChallengeMatchUI, eChallengeResultUI, ePersonalChatUI})) return;
    Host().DisplayNotifierUI(notifier, push.Challenge(/*inFromPush*/ false));
}

// While the platform is hidden or a game is loading, the tap is dropped entirely: it is neither
// reported nor routed.
void NotificationRouter::OnLaunchByPushNotification(const PushNotificationDataEventArgs& inPush) {
    if (!Host().IsSDKUIVisible() || Host().mIsGameLoadingProgress) return;
    Events().OnPushNotificationReceived(inPush.ID, inPush.EXTRA_DATA);
    Route(inPush.EXTRA_DATA);
}

void NotificationRouter::OnLaunchByNotification(const NotificationIDEventArgs& notificationData) {
    // Reported before any check, so taps that lead nowhere are counted too.
    Events().OnLaunchLocalNotificationReceived(notificationData.ID);
    const Notification reminder(notificationData.EXTRA_DATA);
    // The category comes from the notification's id; the extra data supplies just the identifiers.
    const LocalNotificationCateogry category = SDK().Notifications().GetNotificationCateogry(notificationData.ID);
    const bool isBegin = category == LocalNotificationCateogry::eTournamentReminder;
    const bool isEnd = category == LocalNotificationCateogry::eTournamentEndReminder ||
                       category == LocalNotificationCateogry::eTournamentEnded;
    // A start reminder needs the tournament and the game, an end reminder the tournament alone. So
    // "id" without "gid" passes for an ended tournament but not for a beginning one.
    if (!(isBegin && reminder.Has({"id", "gid"})) && !(isEnd && reminder.Has({"id"}))) return;

    // Holds the reminder by value because Open() runs it after a wait, when this method has long
    // returned.
    const auto route = [this, reminder, isBegin] {
        // Opening the platform may have led to the registration screen instead of the menu. That
        // one bars the way, and the reminder ends here.
        if (!ReturnToMainMenu()) return;
        if (isBegin) return ShowTournament(reminder["id"], reminder["gid"]);
        Host().GetTournamentHistoryForID(reminder["id"], {mVisit.get(), &ShowPlayedTournament});
    };
    // Tapped over the game, the reminder brings the platform up as the game's own button does, so that its screen
    // stands over the main menu, shuts out the game and closes with the rest of the platform.
    if (Host().IsSDKUIVisible()) return route();
    Host().Open(route);
}

}  // namespace wb::platform
