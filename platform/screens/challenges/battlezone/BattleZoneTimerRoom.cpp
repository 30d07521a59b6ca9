/*
 * Runs the room part of a battle-zone challenge: it gets a room id from the server, joins or
 * creates that room, sends the challenge message and waits for the opponent to enter. Once both
 * are in, the match is registered and mIAmReady is set. The steps are chained through room events,
 * server replies and timers, so LeaveRoom may run between them; it clears mUsesRoom, which the
 * connection and the registration test before going on. Meanwhile the message's status is polled
 * for a refusal.
 */
#include "engine/log/Log.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/screens/challenges/battlezone/BattleZoneTimerUI.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/RoomClients.h"

namespace wb::platform {
namespace {

constexpr float kStatusCheckInterval = 3;  // seconds
constexpr float kStartDelay = 0.5f;        // seconds in which a newcomer's properties arrive

ISynchronousPhotonChallenge& Room() {
    return Host().SynchronousPhotonChallenge();
}

}  // namespace

void BattleZoneTimerUI::OpenRoom() {
    mUsesRoom = true;
    Room().OnPhotonJoinedRoom.Add(this, &BattleZoneTimerUI::OnJoinedRoom);
    Room().OnPhotonJoinRoomFailed.Add(this, &BattleZoneTimerUI::OnJoinRoomFailed);
    Room().OtherPlayerEnteredRoom.Add(this, &BattleZoneTimerUI::OnOtherPlayerEnteredRoom);
    Room().OnDisconnect.Add(this, &BattleZoneTimerUI::OnDisconnect);

    const auto onRoomId = [this](RequestStatus status, const SynchronousMatchResponse* reply) {
        if (!IsOk(status, reply) || !mUsesRoom) return;
        mChallengeRoomID = reply->RoomID();
        Room().Connect(Host().GameVersionForPhotonSyncGamePlay(), kPlayersPerChallenge,
                       mChallengeDetails.ChallengeTemplateID(), mChallengeRoomID, /*inCreateIfJoinFails*/ true);
    };
    SDK().Challenges().GetRoomIDForSynchronousMatch(mChallengeDetails.ChallengeTemplateID(),
                                                    mChallengeDetails.ChallengeType(), DuringChallenge(onRoomId));
}

// Only the first call after OpenRoom touches the room; later ones just clear mIAmReady. The
// handlers go first, so that leaving is not taken for a lost connection, which OnDisconnect could
// answer with a cancel. Without a room id there is no room to leave, and the connection is closed
// instead.
void BattleZoneTimerUI::LeaveRoom() {
    mIAmReady = false;
    if (!std::exchange(mUsesRoom, false)) return;
    Room().Unsubscribe(this);
    if (Room().RoomID().empty()) return Room().DisConnect();
    Room().LockTheRoom();
    Room().LeaveRoom();
}

void BattleZoneTimerUI::OnJoinedRoom(const RoomDetailArg&) {
    mSynJoinRoom = true;
    mChallengeWaitTimeInSeconds = SDK().MirvoSDKSettings().ChallengeSyncWaitTimeInSeconds();
    log::Warning("challenge id {}", mChallengeDetails.ChallengeTemplateID());
    log::Warning("room id {}", mChallengeRoomID);
    SendChallengeMessage();
    CheckMessageStatus();
}

void BattleZoneTimerUI::OnJoinRoomFailed(const JoinRoomFailedArgs& inFailure) {
    // The room is created under the id the server gave, so mChallengeRoomID stays right for the
    // status checks and the registration.
    if (inFailure.ReturnCode == JoinRoomFailedArgs::kRoomDoesNotExist) Room().CreateRoom(mChallengeRoomID);
}

// A room once joined counts for every later challenge on this panel, so these may cancel one whose own room is not
// joined yet. A challenge that is over is not cancelled again.
void BattleZoneTimerUI::OnDisconnect() {
    if (mSynJoinRoom && mIsUnderWay) OnClickCancelChallenge(/*isTimeOut*/ true);
}

// A wait for the opponent does not outlive a pause of the app, but a player whose match is
// registered keeps it.
void BattleZoneTimerUI::OnResume() {
    if (mSynJoinRoom && !mIAmReady && mIsRealTime && mIsUnderWay) OnClickCancelChallenge(/*isTimeOut*/ true);
}

// A reply without a refusal sets the next check, so the 3 seconds run from the reply and not from
// the request. The chain ends once the timer may no longer start or the personal chat is not on
// display.
void BattleZoneTimerUI::CheckMessageStatus() {
    const auto onStatus = [this](RequestStatus status, const ChallengeMessageStatusResponse* reply) {
        if (!IsOk(status, reply)) return;
        if (reply->ChallengeStatus() == ChallengeState::eDeclined) {
            LeaveRoom();
            mLoadingPanel->Hide();
            ReportCancellation();
            return ReturnToChat();
        }
        if (mCanStartTimer && Host().IsSDKUIVisible() &&
            Host().IsUIAlreadyOnDisplay(UserinterfaceType::ePersonalChatUI)) {
            CallLater("CheckMessageStatus", kStatusCheckInterval, DuringChallenge([this] { CheckMessageStatus(); }));
        }
    };
    SDK().Challenges().GetChallengeMessageStatus(mChallengeDetails.ChallengeTemplateID(), mChallengeRoomID,
                                                 mPersonalChatUI->ChatThreadData().RoomId(), DuringChallenge(onStatus));
}

void BattleZoneTimerUI::OnOtherPlayerEnteredRoom() {
    if (Room().PlayerCount() != kPlayersPerChallenge) return;
    CallLater("WaitAndStarGame", kStartDelay, DuringChallenge([this] { StartMultiplayerGame(); }));
}

// An opponent who has gone again within the delay is registered all the same: never getting ready, they leave the
// wait to run out, and the time-out cancel gives the fee back.
void BattleZoneTimerUI::StartMultiplayerGame() {
    // The room may have been left during the delay.
    if (!mUsesRoom) return;
    Room().Unsubscribe(this);
    const auto onRegistered = [this](RequestStatus status, const SynchronousMatchMakingServerResponse* reply) {
        // A match registered earlier counts as success too, provided that the request went through
        // and brought a reply, since the pattern id is read from it.
        const bool isRegistered = IsOk(status, reply) || (status == RequestStatus::eSuccess && reply &&
                                                          reply->Status() == ServerStatusCode::eAlreadyRegistered);
        if (!isRegistered || !mUsesRoom) return;
        mPatternId = reply->PatternId();
        Room().SetRoomVisibility(false);
        mIAmReady = true;
    };
    SDK().Challenges().MakeSynchronousMatch(Room().OpponentAccountID(), mChallengeRoomID,
                                            mChallengeDetails.ChallengeTemplateID(), /*inInitiator*/ true,
                                            ChallengeType::eBattleZone1v1, DuringChallenge(onRegistered));
}

}  // namespace wb::platform
