// The match screen's search for the opponent of a new asynchronous challenge.

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/screens/challenges/match/ChallengeMatchUI.h"
#include "platform/screens/challenges/match/MatchStage.h"
#include "platform/screens/challenges/match/MatchTimer.h"
#include "platform/screens/challenges/rows/ChallengerDetails.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kFullRoomPauseSeconds = 5;

/// What is known of a race that the server has no recording of.
GamePlayInfo PlayOf(const ChallengePlayer& inOpponent) {
    const bool hasRaced = inOpponent.ChallengeStatus() == PlayerChallengeStatus::eCompleted;
    return GamePlayInfo(hasRaced ? inOpponent.Score() : -1, /*inDuration*/ -1, /*inLevel*/ -1, inOpponent.PicHash(),
                        inOpponent.PicUrl(), inOpponent.Name(), std::nullopt);
}

}  // namespace

void ChallengeMatchUI::FindMatch(bool checkForMatchFound) {
    mStage->ShowCentre(MatchStage::Centre::eLoading);
    mAwaited = mFTUEModeChallenge ? ServerMessageType::eMatchmakingforBOTChallenge
                                  : ServerMessageType::eMatchmakingforChallenge;
    const auto onReply = [this, checkForMatchFound](RequestStatus status, const MatchMakingServerResponse* reply) {
        OnMatchMade(checkForMatchFound, status, reply);
    };
    SDK().Challenges().MakeMatchForChallenge(mChallengeDetails->ChallengeTemplateID(), mRoomID, mFTUEModeChallenge,
                                             ChallengeType::e1v1, WhileShown(onReply));
}

void ChallengeMatchUI::OnMatchMade(bool inIsRepeat, RequestStatus inStatus, const MatchMakingServerResponse* inReply) {
    mAwaited.reset();
    if (mStart) return;
    EnableClose(false);
    const bool isPaired = TakePairing(inStatus, inReply) && IsFull(*inReply);
    if (IsAnswer(inStatus, inReply, ServerStatusCode::eEntryFull)) {
        ReportPairing(false);
        // The search ends where it stood, with the countdown's panel and no countdown.
        ShowFailure("chlng_entry_failed");
        return mStage->ShowCentre(MatchStage::Centre::eTimer);
    }
    if (isPaired) JoinAsynchronousRoom();
    if (inIsRepeat) return isPaired ? OnOpponentFound() : PlayAlone();
    ArmCountdown();
    if (isPaired) StartRoutine(AnnounceOpponentLater());
}

/// Takes whatever reply came, and says whether it was a 200 that can seat the pair.
bool ChallengeMatchUI::TakePairing(RequestStatus inStatus, const MatchMakingServerResponse* inReply) {
    if (!inReply) return false;
    // The room and its course were paid for with the first answer: a later one that names no room keeps both, so
    // that a race alone still counts in that room. An answer that names a room sets the course as it says.
    if (!inReply->RoomID().empty() || mRoomID.empty()) {
        mRoomID = inReply->RoomID();
        mPatternID = inReply->PatternId();
    }
    mGamePlayInfo = inReply->PlayInfo();
    mOpponentDetail.reset();
    for (const ChallengerDetailsServerResponse& player : inReply->Players()) {
        if (!mOpponentDetail && player.AccountId() != SDK().AccountId()) mOpponentDetail = player;
    }
    if (!IsOk(inStatus, inReply)) return false;
    if (!mGamePlayInfo && mOpponentDetail) mGamePlayInfo = PlayOf(*mOpponentDetail);
    Host().GetBalanceInfo();
    return true;
}

bool ChallengeMatchUI::IsFull(const MatchMakingServerResponse& inReply) const {
    return std::ssize(inReply.Players()) == mChallengeDetails->MaxParticipantCount();
}

void ChallengeMatchUI::ArmCountdown() {
    mStage->ShowCentre(MatchStage::Centre::eTimer);
    mStage->StartRandomizePicAnimation();
    mTimer->ResumeTimer([this] {
        mStage->StopRandomizePicAnimation();
        FindMatch(true);
    });
}

Routine ChallengeMatchUI::AnnounceOpponentLater() {
    co_await WaitSeconds(kFullRoomPauseSeconds);
    if (!mStart) OnOpponentFound();
}

void ChallengeMatchUI::OnOpponentFound() {
    mStage->StopRandomizePicAnimation();
    mStage->ShowStatus("opponent_found");
    if (mOpponentDetail) ShowOpponent(*mOpponentDetail);
    StartChallenge(true);
}

void ChallengeMatchUI::PlayAlone() {
    // Without a room the score would count for nothing.
    if (mRoomID.empty()) return ShowFailure("chlng_entry_failed");
    mStage->Opponent().SetQuestionMark(true);
    mStage->ShowStatus("play_your_turn");
    StartChallenge(false);
}

void ChallengeMatchUI::JoinAsynchronousRoom() {
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    if (!settings.SyncGamePlay() || !mOpponentDetail || settings.IsBotID(mOpponentDetail->AccountId())) return;
    IPhotonChallenge& room = Host().PhotonChallenge();
    room.Connect(mRoomID, Host().GameVersionForPhotonSyncGamePlay(), kPlayersPerChallenge);
    Follow(room.PhotonConnectionComplete, &ChallengeMatchUI::PhotonConnectionStatusForChallenge);
    mUsesAsynchronousRoom = true;
}

void ChallengeMatchUI::PhotonConnectionStatusForChallenge(ConnectionStatusEventArg e) {
    if (e.Status) mTimer->FillRing();
}

void ChallengeMatchUI::ReportPairing(bool inIsSuccess) {
    Events().OnChallengePairNotificationStatus(inIsSuccess, /*isFromNotification*/ false,
                                               mChallengeDetails->ChallengeTemplateID(), mRoomID,
                                               mChallengeDetails->GameID(), /*isFromInGameNotif*/ false,
                                               /*isCancelClicked*/ false, mChallengeDetails->ChallengeType());
}

}  // namespace wb::platform
