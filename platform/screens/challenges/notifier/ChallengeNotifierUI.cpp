/*
 * Shows a banner for a received challenge and leads from it to the match screen. OnInitialize
 * clears the banner and sends its requests; the sender comes from the leaderboard or, failing
 * that, from a profile lookup. The sender's picture is loaded last, and its Loaded event slides
 * the banner in. Buttons, failed lookups and the automatic close all end in OnClickClose, and
 * OnHide slides the banner back.
 */
#include "platform/screens/challenges/notifier/ChallengeNotifierUI.h"

#include "engine/ui/Tweens.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/screens/challenges/match/Challenger.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kSlideInSeconds = 2;
constexpr float kSlideOutSeconds = 0.5f;
// The key under which the pending close is scheduled and cancelled; both must use the same one.
constexpr std::string_view kAutomaticClose = "OnClickClose";

}  // namespace

WB_REGISTER_COMPONENT(ChallengeNotifierUI);

void ChallengeNotifierUI::Bind(ui::View& view) {
    mMainPanel = view.Item("banner");
    mNameText = view.Label("name");
    mGameName = view.Label("game");
    mProfilePic.Bind(view.Image("photo"));
    // The flag is ignored, so the banner slides in on every Loaded event, whatever it reports.
    mProfilePic.Loaded.Add(this, [this](bool) { SlideIn(); });
    mDeclineLabel = view.Button("decline").OnClick(this, &ChallengeNotifierUI::OnClickCancel);
    view.Button("accept").OnClick(this, &ChallengeNotifierUI::OnClickJoinChallenge);
    // The tap sound is a handler of its own, because OnClickClose also runs from the timer and
    // from failed replies, where nobody has tapped.
    view.Button("close")
        .OnClick(this, &ChallengeNotifierUI::OnClickPlaySFX)
        .OnClick(this, &ChallengeNotifierUI::OnClickClose);
}

void ChallengeNotifierUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mNotifData = inData.Or<ChallengeNotificationDetails>();
    mIsActionClicked = false;
    // The banner is used again for later challenges. A tween still running from the last one would
    // go on moving the panel after its offset is set.
    ui::KillTweens(*mMainPanel);
    mMainPanel->SetOffset({0, 0});
    mNameText->SetText({});
    mGameName->SetText({});
    mDeclineLabel->SetText(
        GetLocalizedString(mNotifData.ChallengeTyp() == ChallengeType::e1v1 ? "notif_decline" : "notif_not_now"));

    Follow(Host().OnChallengesStaticDetailUpdate, &ChallengeNotifierUI::OnChallengeDetailsUpdate);
    Host().GetChallengeDetails({mNotifData.ChallengeTemplateID()});
    SDK().Challenges().GetChallengeResult(mNotifData.ChallengeTemplateID(), mNotifData.ChallengeRoomID(),
                                          WhileShown(&ChallengeNotifierUI::OnChallengeResult));
}

void ChallengeNotifierUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    // Also while it is still out of sight: a banner whose replies never come would hold the next one back.
    ScheduleClose();
    inDisplayCompleteCallback();
}

void ChallengeNotifierUI::OnChallengeDetailsUpdate(const ChallengeDetails& inDetails) {
    const AdvanceGameDetails* game = Host().GetGameDetails(mNotifData.GameID());
    // Details are announced for other templates too, so only the one in the notification may set
    // the name.
    if (game && inDetails.ChallengeTemplateID() == mNotifData.ChallengeTemplateID())
        mGameName->SetText(game->GameName());
}

// The status is not looked at: any reply with a leaderboard entry names the sender. Without an
// entry the profile is asked for, and without a sender id there is nobody to show, so the banner
// closes.
void ChallengeNotifierUI::OnChallengeResult(RequestStatus, const ChallengeSubmitScoreResponse* inReply) {
    if (inReply && !inReply->Leaderboard().empty()) return ShowChallenger(inReply->Leaderboard().front());
    if (mNotifData.SenderAccountID().empty()) return OnClickClose();
    SDK().Players().GetFriendsProfileInfo(mNotifData.SenderAccountID(),
                                          WhileShown(&ChallengeNotifierUI::OnSenderProfile));
}

void ChallengeNotifierUI::OnSenderProfile(RequestStatus inStatus, const FriendProfileInfoServerInfo* inReply) {
    if (!IsOk(inStatus, inReply) || !inReply->Details()) return OnClickClose();
    ShowChallenger(ChallengerOf(*inReply->Details(), mNotifData.SenderAccountID()));
}

// The name is set before the picture is loaded, because loading is what brings the banner into
// view. SetChallenger gets the same mNotifData that accepting hands to the match screen.
void ChallengeNotifierUI::ShowChallenger(const ChallengePlayer& inSender) {
    SetChallenger(mNotifData, inSender);
    mNameText->SetText(ShownName(inSender.Name()));
    DownloadPlayerProfilePic(inSender.PicUrl(), inSender.PicHash());
}

void ChallengeNotifierUI::DownloadPlayerProfilePic(const std::string& inPicURL, const std::string& inPicHash) {
    mProfilePic.Load(inPicURL, inPicHash);
}

void ChallengeNotifierUI::SlideIn() {
    // Offset 0 is the hidden place, and the panel moves by its own height: one 120 high ends at
    // -120.
    ui::Move(*mMainPanel, {0, -mMainPanel->Size().y}, kSlideInSeconds).With(tween::Ease::OutQuint);
    Sounds().PlaySFX(SDKAudioClipType::eInGameNotif);
    // Restarts the wait set in OnDisplay, so time spent on replies does not shorten the showing.
    // The slide itself counts towards it.
    ScheduleClose();
}

void ChallengeNotifierUI::ScheduleClose() {
    // Drops the earlier call, which would otherwise close the banner too soon.
    CancelCall(kAutomaticClose);
    CallLater(kAutomaticClose, SDK().MirvoSDKSettings().NotifierDuration(), [this] { OnClickClose(); });
}

// True for the first caller only: the flag goes from false to true, and later calls find it set
// until OnInitialize clears it. A quick second tap, or accept followed by decline, does nothing.
bool ChallengeNotifierUI::TakeAction() {
    return !std::exchange(mIsActionClicked, true);
}

void ChallengeNotifierUI::OnClickJoinChallenge() {
    using enum UserinterfaceType;
    if (!TakeAction()) return;
    OnClickPlaySFX();
    const UserinterfaceType top = Stack().CurrentUserInterfaceType();
    // With the SDK hidden, no screen open or a match screen already on top, accepting only closes
    // the banner.
    if (!Host().IsSDKUIVisible() || top == eChallengeMatchUI || top == eNone) return OnClickClose();
    if (top == eGlobalChatUI || top == eTournamentChatUI || top == ePersonalChatUI) Stack().OnClose();
    // The banner closes first, yet mNotifData is read afterwards, so hiding must leave it intact.
    OnClickClose();
    Host().DisplayUI(eChallengeMatchUI, mNotifData);
}

void ChallengeNotifierUI::OnClickCancel() {
    if (!TakeAction()) return;
    OnClickPlaySFX();
    Events().OnChallengePairNotificationStatus(/*isPairSuccess*/ false, /*isFromNotification*/ true,
                                               mNotifData.ChallengeTemplateID(), mNotifData.ChallengeRoomID(),
                                               mNotifData.GameID(), /*isFromInGameNotif*/ true,
                                               /*isCancelClicked*/ true, mNotifData.ChallengeTyp());
    OnClickClose();
}

void ChallengeNotifierUI::OnClickClose() {
    // Several paths can ask for the close, and a banner no longer in use must not ask the host
    // again.
    if (IsInUse()) Host().OnCloseNotifierUI();
}

void ChallengeNotifierUI::OnClickPlaySFX() {
    PlayTap();
}

void ChallengeNotifierUI::OnHide() {
    // A close left pending could end the next challenge's banner.
    CancelCall(kAutomaticClose);
    if (mProfilePic.IsLoading()) mProfilePic.Show();
    ui::KillTweens(*mMainPanel);
    // The base class hides the banner only once it has slid out; calling it at once would cut the
    // movement short.
    ui::Move(*mMainPanel, {0, 0}, kSlideOutSeconds).With(tween::Ease::Linear).OnComplete([this] {
        SDKNotifierUserInterface::OnHide();
    });
}

}  // namespace wb::platform
