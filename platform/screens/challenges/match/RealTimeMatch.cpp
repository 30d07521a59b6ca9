// The match screen's real-time flow: meet in a room, register the pair, wait until both are ready.

#include <utility>

#include "engine/core/Time.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/screens/challenges/match/ChallengeMatchUI.h"
#include "platform/screens/challenges/match/Challenger.h"
#include "platform/screens/challenges/match/MatchStage.h"
#include "platform/screens/challenges/match/MatchTimer.h"
#include "platform/screens/challenges/rows/ChallengerDetails.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kMaxTimeOutDuration = 30;  // seconds for the opponent to get ready
constexpr int kHideRoomSecondsBeforeEnd = 5;

ISynchronousPhotonChallenge& Room() {
    return Host().SynchronousPhotonChallenge();
}

/// The master client lets the other player's properties arrive first.
Wait OwnTurn() {
    return Room().IsMasterClient() ? WaitSeconds(0.5f) : NextFrame();
}

auto CardOf(const ChatThreadInfo& inPlayer) {
    return std::tie(inPlayer.mSenderId, inPlayer.mSenderName, inPlayer.mProfilePicUrl, inPlayer.mProfilePicHash,
                    inPlayer.mProVersionUser);
}

}  // namespace

void ChallengeMatchUI::OnClickRetry() {
    PlayTap();
    WaitForOpponent();
    SetUpSynchronousGamePlayScreen(false);
}

void ChallengeMatchUI::SetUpSynchronousGamePlayScreen(bool isBattleZone) {
    Room().OnPhotonJoinedRoom.Add(this, &ChallengeMatchUI::OnRoomJoin);
    Room().OnPhotonJoinRoomFailed.Add(this, &ChallengeMatchUI::OnJoinedRoomFailed);
    Room().OtherPlayerEnteredRoom.Add(this, &ChallengeMatchUI::OnOtherPlayerEnteredRoom);
    Room().OtherPlayerLeftRoom.Add(this, &ChallengeMatchUI::OnOtherPlayerLeftRoom);
    Room().OnPhotonPlayerLeftRoom.Add(this, &ChallengeMatchUI::OnLeftRoom);
    Room().OnDisconnect.Add(this, &ChallengeMatchUI::OnDisconnectedFromPhotonNetwork);
    Host().GetBalanceInfo();
    mLeavingRoomInProgress = mOtherPlayer = false;

    const std::string_view version = Host().GameVersionForPhotonSyncGamePlay();
    const std::string& challenge = mChallengeDetails->ChallengeTemplateID();
    if (!isBattleZone) return Room().Connect(version, kPlayersPerChallenge, challenge);
    mRoomID = mNotifData->ChallengeRoomID();
    Room().Connect(version, kPlayersPerChallenge, challenge, mRoomID, /*inCreateIfJoinFails*/ false);
}

void ChallengeMatchUI::UnregisterToPhotonEvents() {
    Room().Unsubscribe(this);
}

void ChallengeMatchUI::WaitForOpponent() {
    EnableClose(false);
    ShowOffer(Offer::eNone);
    mStage->ShowStatus("chlng_finding_opponent");
    mStage->ShowCentre(MatchStage::Centre::eTimer);
    mStage->StartRandomizePicAnimation();
    const auto giveUp = [this] {
        Host().GetBalanceInfo();
        LeaveRealTimeRoom();
        EndSearch();
    };
    mTimer->StartTimer(SDK().MirvoSDKSettings().ChallengeSyncWaitTimeInSeconds(), kHideRoomSecondsBeforeEnd, giveUp,
                       [] { Room().SetRoomVisibility(false); });
}

void ChallengeMatchUI::LeaveRealTimeRoom() {
    mLeavingRoomInProgress = true;
    mAmIReady = false;
    ForgetOpponent();
    Room().SetRoomVisibility(false);
    Room().LeaveRoom();
}

void ChallengeMatchUI::EndSearch(bool inClearsOpponent) {
    mAmIReady = false;
    ForgetOpponent();
    if (mRetryButton->IsVisible()) return;
    mTimer->Clear();
    StopSearch();
    // Only the picture goes: the card goes on naming whom it named.
    if (inClearsOpponent) mStage->Opponent().SetPicture({});
    ShowOffer(Offer::eRetry);
}

void ChallengeMatchUI::ExpireReceivedChallenge() {
    UnregisterToPhotonEvents();
    LeaveRealTimeRoom();
    const auto& sender = mNotifData->mChatThreadInfo;
    if (sender) ShowOpponent(ChallengerOf(*sender));
    ShowExpired(/*inOffersNewMatch*/ false);
    Host().CancelChallenge(mNotifData->ChallengeTemplateID(), mNotifData->ChallengeRoomID(), /*inDecline*/ false,
                           /*inTimeOut*/ true, /*inMessageId*/ {}, sender ? sender->mRoomID : std::string(), {});
}

void ChallengeMatchUI::OnNetworkDialogClosed() {
    if (mStart) return;
    EnableClose(true);

    // A pair that has met may have paid, and goes on if its requests get through after all.
    if (mOtherPlayer) return;
    // A received challenge is offered again, once its details have come to be joined.
    if (mNotifData) {
        if (mChallengeDetails) ShowOffer(Offer::eJoin);
        return;
    }
    if (!mTimer->IsCounting()) return;
    LeaveRealTimeRoom();
    EndSearch();
}

void ChallengeMatchUI::OnResume() {
    if (!Host().IsSDKUIVisible() || !IsRealTimeGame() || !mTimer->IsCounting() || mAmIReady) return;
    LeaveRealTimeRoom();
    EndSearch();
}

void ChallengeMatchUI::OnRoomJoin(const RoomDetailArg& e) {
    mRoomID = e.RoomID;
    mStage->HideLoading();
    if (Room().PlayerCount() == kPlayersPerChallenge) return OnOtherPlayerEnteredRoom();

    // The room has outlived its sender, and no timer would end the wait.
    if (mNotifData) ExpireReceivedChallenge();
}

void ChallengeMatchUI::OnJoinedRoomFailed(const JoinRoomFailedArgs& e) {
    mStage->HideLoading();
    // Every failure asks for a fresh room, but only a search waits in it: a received challenge that cannot be joined
    // is over, and a stranger who found its room would pair with a player who has stopped waiting.
    const auto createRoom = [this](RequestStatus status, const SynchronousMatchResponse* reply) {
        if (mNotifData || !IsOk(status, reply) || !mTimer->IsCounting()) return;
        mRoomID = reply->RoomID();
        Room().CreateRoom(mRoomID);
    };
    SDK().Challenges().GetRoomIDForSynchronousMatch(mChallengeDetails->ChallengeTemplateID(),
                                                    mChallengeDetails->ChallengeType(), WhileShown(createRoom));
    if (!mNotifData) return;
    UnregisterToPhotonEvents();
    LeaveRealTimeRoom();
    if (e.IsRoomUnavailable()) return ShowExpired(/*inOffersNewMatch*/ false);
    ShowFailure("chlng_entry_failed");
    ShowOffer(Offer::eJoin);
}

void ChallengeMatchUI::OnOtherPlayerEnteredRoom() {
    if (mLeavingRoomInProgress) return;
    mOtherPlayer = true;
    mShownOpponent = {};
    EnableClose(false);
    ShowOffer(Offer::eNone);
    mTimer->Stop();
    // The card shows the newcomer once the room publishes them.
    mStage->ClearRoulette();
    mStage->ShowCentre(MatchStage::Centre::eNothing);  // a stopped countdown leaves with the spinner
    FollowOpponentsCard();
    StartRoutine(WaitAndStartSynchronousGame());
}

void ChallengeMatchUI::OnOtherPlayerLeftRoom() {
    if (mNotifData) return ExpireReceivedChallenge();
    mAmIReady = mOtherPlayer = false;
    Room().SetRoomVisibility(true);
    Room().ChangePlayerStatusToReady(false);
    WaitForOpponent();
}

// Whoever was on the card is gone with the room; a search that ran out has cleared the picture already.
// A received challenge left this way is not given up: it is only left, and can be closed.
void ChallengeMatchUI::OnLeftRoom(ConnectionStatusEventArg) {
    if (!mNotifData) return EndSearch(/*inClearsOpponent*/ false);
    mAmIReady = false;
    mStage->HideLoading();
    EnableClose(true);
}

void ChallengeMatchUI::OnDisconnectedFromPhotonNetwork() {
    Host().GetBalanceInfo();
    if (mNotifData) return ExpireReceivedChallenge();
    EndSearch();
}

void ChallengeMatchUI::OnFrame() {
    LeaveRoomIfPlayerIsNotResponding();
    if (mOtherPlayer) FollowOpponentsCard();
    if (mAmIReady && Room().IsOpponentReady()) {
        mAmIReady = false;
        StartRoutine(WaitAndLaunchSynchronousGame());
    }
}

// Only on a change, because filling the card fetches the picture.
void ChallengeMatchUI::FollowOpponentsCard() {
    const ChatThreadInfo opponent = Room().GetOpponentDetails();
    if (opponent.SenderAccountId().empty() || CardOf(opponent) == CardOf(mShownOpponent)) return;
    mShownOpponent = opponent;
    ShowOpponent(ChallengerOf(opponent));
}

Routine ChallengeMatchUI::WaitAndStartSynchronousGame() {
    const Wait turn = OwnTurn();
    co_await turn;
    StartMultiplayerGame();
}

void ChallengeMatchUI::StartMultiplayerGame() {
    // This request takes the entry fee.
    if (mLeavingRoomInProgress || !mOtherPlayer) return;
    mAwaited = ServerMessageType::eSynchronousMatch;
    SDK().Challenges().MakeSynchronousMatch(
        Room().OpponentAccountID(), mRoomID, mChallengeDetails->ChallengeTemplateID(), mBattleZoneData.has_value(),
        mChallengeDetails->ChallengeType(), WhileShown(&ChallengeMatchUI::OnPairRegistered));
}

void ChallengeMatchUI::OnPairRegistered(RequestStatus inStatus, const SynchronousMatchMakingServerResponse* inReply) {
    mAwaited.reset();
    if (!mOtherPlayer || mStart) return;
    const bool isRepeat = IsAnswer(inStatus, inReply, ServerStatusCode::eAlreadyRegistered);
    // Any other answer leaves the screen as it stands, but with its way out: nobody is ready, so nothing would end it.
    if (!IsOk(inStatus, inReply) && !isRepeat) return EnableClose(true);
    mPatternID = inReply->PatternId();
    Room().ChangePlayerStatusToReady(true);
    Room().SetRoomVisibility(false);
    EnableClose(false);
    mAmIReady = true;
    mRemainingTimeOutDuration = kMaxTimeOutDuration;
}

void ChallengeMatchUI::LeaveRoomIfPlayerIsNotResponding() {
    if (!mAmIReady || Room().IsOpponentReady()) {
        mRemainingTimeOutDuration = kMaxTimeOutDuration;
        return;
    }
    mRemainingTimeOutDuration -= Time::Delta();
    if (mRemainingTimeOutDuration > 0) return;
    Room().ChangePlayerStatusToReady(false);
    LeaveRealTimeRoom();
}

// The card of a paired opponent shows what the room publishes, and a room that is gone publishes nobody.
void ChallengeMatchUI::ForgetOpponent() {
    if (std::exchange(mOtherPlayer, false)) ShowOpponent(ChallengerOf(ChatThreadInfo{}));
}

Routine ChallengeMatchUI::WaitAndLaunchSynchronousGame() {
    // Both have paid: from here on the race takes place, whoever leaves the room.
    UnregisterToPhotonEvents();
    const Wait turn = OwnTurn();
    co_await turn;
    LaunchSynchronousGame();
}

}  // namespace wb::platform
