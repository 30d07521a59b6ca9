/*
 * Runs the wait between sending a challenge into a personal chat and racing it. Initialize sends
 * real-time games to OpenRoom and the others to FindMatch. OnFrame then drives CountDown, which
 * for those others asks the server again on a tick once the last reply is in. The wait ends in
 * OpenMatch, which hands over to the match screen, or in ReturnToChat, and both go through
 * EndChallenge. UseOverlays has to run before a challenge starts, because the countdown writes to
 * the cancel question's label. Replies are tied to mChallenge, which EndChallenge replaces, so
 * late ones are dropped.
 */
#include "platform/screens/challenges/battlezone/BattleZoneTimerUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/payloads/ChallengePayloads.h"

namespace wb::platform {
namespace {

bool IsAskingForMatch() {
    // The queue is asked by message type, not by challenge, so it does not tell one challenge's
    // matchmaking request from another's.
    return SDK().Queue().IsUnderWay(ServerMessageType::eMatchmakingforChallenge);
}

}  // namespace

WB_REGISTER_COMPONENT(BattleZoneTimerUI);

void BattleZoneTimerUI::Bind(ui::View& view) {
    mGameImage.Bind(view.Image("gameIcon"));
    mFillImage = view.Bar("fill");
    mChallengeTimerText = view.Label("seconds");
}

void BattleZoneTimerUI::UseOverlays(ui::Widget& inOverlays) {
    // The question hangs in the overlays, not in this view. EndChallenge and ShowCancelPanel
    // therefore test its handles, which stay empty until this has run.
    const ui::View question =
        ui::LoadView(Object::Create("BattleZoneCancelPanel", &inOverlays.Owner()), "BattleZoneCancelPanel");
    mPanelCancelChallenge = question.Root();
    mCancelChallengeTimerText = question.Label("seconds");
    mLoadingPanel = question.Item("loading");
    question.Button("cancel").OnClick(this, [this] { OnClickCancelChallenge(/*isTimeOut*/ false); });
    question.Button("continue").OnClick(this, &BattleZoneTimerUI::OnClickContinue);
    mLoadingPanel->Hide();
    ShowCancelPanel(false);
}

void BattleZoneTimerUI::Initialize(std::function<void()> inTimerFinishCallback, const std::string& inGameId,
                                   const ChallengeDetails& inDetails, IPersonalChat& inPersonalChatUI,
                                   std::function<void()> inCancelChallengeCallback) {
    // The last challenge is wound up before any field changes: the ReleaseChat inside it must
    // still reach the chat that was held, not the new one.
    EndChallenge();
    mFinishTimerCallBack = std::move(inTimerFinishCallback);
    mCancelChallengeCallback = std::move(inCancelChallengeCallback);
    mPersonalChatUI = &inPersonalChatUI;
    mChallengeDetails = inDetails;
    // With no room the first FindMatch opens a new match. Its reply fills the room in, and later
    // requests ask about that same room.
    mChallengeRoomID.clear();
    mGameID = inGameId;
    mPatternId = -1;

    const AdvanceGameDetails* listed = Host().GetGameDetails(inGameId);
    const AdvanceGameDetails game = listed ? *listed : AdvanceGameDetails();
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    mIsRealTime = game.SynchrounousGame();
    // Both start equal, so the bar begins full. The first is counted down, the second stays as the
    // divisor.
    mRemainingTime = mChallengeWaitTimeInSeconds =
        mIsRealTime ? settings.ChallengeSyncWaitTimeInSeconds() : settings.BattleZoneWaitTimeInSeconds();

    mChallengeTimerText->SetText(std::to_string(mRemainingTime));
    mFillImage->SetFill(1);
    // The icon of the last challenge stays until this game's has arrived.
    const auto takeIcon = [this](const ImageDownloadResponse& response) {
        if (response.Status()) mGameImage.Show(response.Texture());
    };
    Host().StartImageDownload(game.GameIconLink(), {}, Guard(this, takeIcon), /*inCacheLocally*/ true,
                              game.GameIconHash());
    GetView()
        .Label("description")
        .SetText(mIsRealTime ? GetLocalizedString("s_chlng_waiting")
                             : game.GameName() + " " + GetLocalizedString("chlng_begins_in"));
    GetView().Label("prize").SetText(PrizePoolLine(inDetails));
    RootWidget().Show();

    mIsUnderWay = true;
    // A real-time wait counts from the start. For other games the clock stands still until OnMatch
    // sees a first match, and the chat is held meanwhile.
    mCanStartTimer = mIsRealTime;
    mHoldsChat = !mIsRealTime;
    if (mIsRealTime)
        OpenRoom();
    else
        FindMatch(/*checkForMatchFound*/ false, /*shouldSendMessage*/ true);
}

void BattleZoneTimerUI::OnFrame() {
    // A request that waits for the network or the session must not lock the player in.
    if (mHoldsChat && !mCanStartTimer && !IsAskingForMatch()) ReleaseChat();
    if (mCanStartTimer) CountDown();
    if (mIAmReady && Host().SynchronousPhotonChallenge().IsOpponentReady()) OpenMatch(true, mPatternId);
}

// Moves the bar every frame but the figures only once a second. With a wait of 30, 12 seconds left
// and mTime at 0.5, the bar stands at 11.5 / 30, about 0.38.
void BattleZoneTimerUI::CountDown() {
    mTime += Time::UnscaledDelta();
    // At least 1, so that a wait of 0 in the settings does not divide by zero.
    const auto wait = static_cast<float>(std::max<std::int64_t>(mChallengeWaitTimeInSeconds, 1));
    mFillImage->SetFill(std::max(static_cast<float>(mRemainingTime) - mTime, 0.0f) / wait);
    if (mTime < 1) return;

    // Whole seconds are taken off and the fraction is kept, so slow frames lose no time: with
    // mTime at 2.5 and 10 left, 8 remain and 0.5 carries over.
    const float seconds = std::floor(mTime);
    mTime -= seconds;
    mRemainingTime -= static_cast<std::int64_t>(seconds);
    if (mRemainingTime <= 0) return Expire();

    const std::string figure = text::Format("{0:D2}", mRemainingTime);
    ShowRemainingTime(figure, figure);
    Sounds().PlaySFX(SDKAudioClipType::eTimer);
    // Asks at most once per tick, and skips ticks while a reply is still out, so requests do not
    // pile up.
    if (!mIsRealTime && isResponseReceived) FindMatch(false, false);
}

void BattleZoneTimerUI::ShowRemainingTime(const std::string& inPanelFigure, const std::string& inQuestionFigure) {
    mChallengeTimerText->SetText(inPanelFigure);
    // The tags dim the caption and bring the figure back to full opacity.
    mCancelChallengeTimerText->SetText("<alpha=#88>" +
                                       GetLocalizedString(mIsRealTime ? "s_chlng_waiting" : "bz_chlng_begins_in") +
                                       " : <alpha=#FF>" + inQuestionFigure);
}

void BattleZoneTimerUI::Expire() {
    // Raised together with the chat's loading overlay below. ReleaseChat does nothing while the
    // flag is down, so without this the overlay would stay up.
    mHoldsChat = true;
    ShowRemainingTime("00", " 0");
    mPersonalChatUI->EnableLoading(true);
    if (mFinishTimerCallBack) mFinishTimerCallBack();
    ShowCancelPanel(false);
    if (mIsRealTime) {
        mCanStartTimer = false;
        OnClickCancelChallenge(/*isTimeOut*/ true);
        return ReleaseChat();
    }
    // With a request under way the countdown runs on, and comes here again.
    if (!isResponseReceived && IsAskingForMatch()) return;
    mCanStartTimer = false;
    // The last request: OnMatch now opens the match even without an opponent, and a reply without
    // a match calls the challenge off.
    FindMatch(/*checkForMatchFound*/ true, /*shouldSendMessage*/ false);
}

void BattleZoneTimerUI::ReleaseChat() {
    // Clearing the flag in the same step makes a second call harmless, and keeps a call before the
    // first Initialize away from the null chat pointer.
    if (std::exchange(mHoldsChat, false)) mPersonalChatUI->EnableLoading(false);
}

// Three callers share this: Initialize opens the match and has the message sent, CountDown polls,
// and Expire makes the final check.
void BattleZoneTimerUI::FindMatch(bool checkForMatchFound, bool shouldSendMessage) {
    const auto onReply = [=, this](RequestStatus status, const MatchMakingServerResponse* reply) {
        if (status == RequestStatus::eExpired) return;  // it is sent again
        isResponseReceived = true;
        // A good reply that lists no players does not count as a match.
        const bool isMatch = IsOk(status, reply) && !reply->Players().empty();
        const bool isEntryFull =
            status == RequestStatus::eSuccess && reply && reply->Status() == ServerStatusCode::eEntryFull;
        if (!isMatch && !isEntryFull) log::Info("TO HANDLE ANOTHER DAY");
        // A refusal may name no room. Asking again without one would open, and pay for, a second match.
        if (reply && !reply->RoomID().empty()) mChallengeRoomID = reply->RoomID();
        if (mChallengeRoomID.empty()) {
            SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString("bz_not_sent"), ToastType::eLongTime);
            return ReturnToChat();
        }
        // Runs for the request made by Initialize only. The message carries the room, so it goes
        // out after the reply's room has been stored.
        if (shouldSendMessage) {
            ReleaseChat();
            SendChallengeMessage();
        }
        if (isMatch) return OnMatch(*reply, checkForMatchFound);
        // The last check came back empty-handed: nothing would ask again, so the challenge is called off.
        if (checkForMatchFound) CancelChallenge(/*isTimeOut*/ true, /*inEndsEitherWay*/ true);
    };
    // Lowered before the request goes out, so a reply that came during the call would not be
    // overwritten.
    isResponseReceived = false;
    SDK().Challenges().MakeMatchForChallenge(mChallengeDetails.ChallengeTemplateID(), mChallengeRoomID,
                                             /*inFTUEMode*/ false, ChallengeType::eBattleZone1v1,
                                             DuringChallenge(onReply));
}

void BattleZoneTimerUI::OnMatch(const MatchMakingServerResponse& inMatch, bool checkForMatchFound) {
    Host().GetBalanceInfo();
    // With room for 2, one player listed means the wait goes on, and the clock starts if time is
    // left. Two open the match at once.
    const bool isFull = std::ssize(inMatch.Players()) == mChallengeDetails.MaxParticipantCount();
    if (isFull && SDK().MirvoSDKSettings().SyncGamePlay()) {
        Host().PhotonChallenge().Connect(mChallengeRoomID, Host().GameVersionForPhotonSyncGamePlay(),
                                         kPlayersPerChallenge);
    }
    if (isFull || checkForMatchFound)
        OpenMatch(isFull, inMatch.PatternId());
    else if (mRemainingTime > 0)
        mCanStartTimer = true;
}

void BattleZoneTimerUI::SendChallengeMessage() {
    mPersonalChatUI->SendChallengeMessage(mChallengeDetails.ChallengeTemplateID(), mChallengeRoomID, mChallengeDetails,
                                          mGameID);
}

void BattleZoneTimerUI::OpenMatch(bool inIsOpponentReady, int inPatternId) {
    mUsesRoom = false;  // it is the match screen's from here on
    // EndChallenge leaves the details, the room and the chat pointer in place, so the payload
    // below can still be built from them.
    EndChallenge();
    Host().DisplayUI(UserinterfaceType::eChallengeMatchUI,
                     BattlezoneDetails{mChallengeDetails, mPersonalChatUI->ChatThreadData(), mChallengeRoomID,
                                       inIsOpponentReady, inPatternId});
}

// A cancel under way keeps its loading overlay, however often the question is closed and opened again.
void BattleZoneTimerUI::ShowCancelPanel(bool inShow) {
    if (mPanelCancelChallenge) mPanelCancelChallenge->SetVisible(inShow);
}

void BattleZoneTimerUI::OnClickContinue() {
    PlayBack();
    ShowCancelPanel(false);
}

void BattleZoneTimerUI::OnClickCancelChallenge(bool isTimeOut) {
    CancelChallenge(isTimeOut, /*inEndsEitherWay*/ false);
}

void BattleZoneTimerUI::CancelChallenge(bool isTimeOut, bool inEndsEitherWay) {
    PlayTap();
    mLoadingPanel->Show();
    // The room is left before the server answers, so a refused cancel does not bring it back.
    LeaveRoom();
    const auto onReply = [this, inEndsEitherWay](RequestStatus status, const ServerBasicData* reply) {
        if (status == RequestStatus::eExpired) return;  // it is sent again
        mLoadingPanel->Hide();
        ReportCancellation();
        // A refused cancel leaves the challenge as it was, unless nothing is left to wait for.
        if (IsOk(status, reply) || inEndsEitherWay) ReturnToChat();
    };
    Host().CancelChallenge(mChallengeDetails.ChallengeTemplateID(), mChallengeRoomID, /*inDecline*/ false, isTimeOut,
                           {}, mPersonalChatUI->ChatThreadData().RoomId(), DuringChallenge(onReply));
}

void BattleZoneTimerUI::ReportCancellation() {
    Events().OnBattleZoneAction(false, /*isChallengeCancelled*/ true, false, false,
                                mPersonalChatUI->isAlreadyMessaged({}), mChallengeDetails, mChallengeRoomID,
                                "cancel_panel");
    mPersonalChatUI->Poll();
}

void BattleZoneTimerUI::ReturnToChat() {
    EndChallenge();
    if (mCancelChallengeCallback) mCancelChallengeCallback();
    // The thread is copied first, so the chat is not set up again from the very object it may be
    // replacing.
    mPersonalChatUI->ReInitialize(ChatThreadInfo(mPersonalChatUI->ChatThreadData()));
}

// Can run at any time and more than once, even before the overlays exist or a challenge has begun.
void BattleZoneTimerUI::EndChallenge() {
    mIsUnderWay = false;
    // A new object ends the old one's life, and with it every reply and delayed call bound through
    // DuringChallenge.
    mChallenge = std::make_unique<Challenge>();
    LeaveRoom();
    ReleaseChat();
    if (mLoadingPanel) mLoadingPanel->Hide();
    ShowCancelPanel(false);
    mCanStartTimer = false;
    // The dropped reply can no longer raise this flag, so it is raised here.
    isResponseReceived = true;
}

}  // namespace wb::platform
