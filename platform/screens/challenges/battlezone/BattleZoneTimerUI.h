#pragma once

#include <memory>

#include "engine/ui/View.h"
#include "platform/client/core/request/Reply.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct ChallengeMessageStatusResponse;
struct JoinRoomFailedArgs;
struct MatchMakingServerResponse;
struct RoomDetailArg;

/// Sends a challenge into a personal chat, counts down while it waits for the other player, and then opens the match
/// screen or calls the challenge off. The real-time half is in BattleZoneTimerRoom.cpp.
class BattleZoneTimerUI : public ui::Controller, public IBattleZoneTimer {
public:
    void UseOverlays(ui::Widget& inOverlays) override;
    void OnInitialize() override { ShowCancelPanel(false); }
    void Initialize(std::function<void()> inTimerFinishCallback, const std::string& inGameId,
                    const ChallengeDetails& inDetails, IPersonalChat& inPersonalChatUI,
                    std::function<void()> inCancelChallengeCallback) override;
    void OnResume() override;

    bool TimerRunning() const override { return mCanStartTimer; }
    bool CanClose() const override { return !mHoldsChat; }
    bool CancelPanelActive() const override { return mPanelCancelChallenge && mPanelCancelChallenge->IsVisible(); }
    void ShowCancelPanel(bool inShow) override;

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;
    void OnDisabled() override { EndChallenge(); }

    /// Binds a reply or a delayed call to the present challenge: it is dropped once that has ended.
    template <class Handler>
    auto DuringChallenge(Handler inHandler) {
        return Guard(mChallenge.get(), std::move(inHandler));
    }

    // The countdown.
    void CountDown();
    void ShowRemainingTime(const std::string& inPanelFigure, const std::string& inQuestionFigure);
    void Expire();
    void ReleaseChat();

    // A game that each player races in their own time.
    void FindMatch(bool checkForMatchFound, bool shouldSendMessage);
    void OnMatch(const MatchMakingServerResponse& inMatch, bool checkForMatchFound);

    // A real-time game.
    void OpenRoom();
    void LeaveRoom();
    void OnJoinedRoom(const RoomDetailArg&);
    void OnJoinRoomFailed(const JoinRoomFailedArgs& inFailure);
    void OnOtherPlayerEnteredRoom();
    void OnDisconnect();
    void CheckMessageStatus();
    void StartMultiplayerGame();

    // The ends.
    void SendChallengeMessage();
    void OpenMatch(bool inIsOpponentReady, int inPatternId);
    void OnClickCancelChallenge(bool isTimeOut);
    /// With `inEndsEitherWay` the challenge ends even when the cancel is refused.
    void CancelChallenge(bool isTimeOut, bool inEndsEitherWay);
    void OnClickContinue();
    void ReportCancellation();
    void ReturnToChat();
    void EndChallenge();

    IPersonalChat* mPersonalChatUI = nullptr;  // owns this panel
    std::function<void()> mFinishTimerCallBack, mCancelChallengeCallback;
    ChallengeDetails mChallengeDetails;
    std::string mChallengeRoomID;
    std::string mGameID;
    bool mIsRealTime = false;
    bool mIsUnderWay = false;  // from the start of a challenge to its hand-over or its end

    struct Challenge : Tracked {};
    std::unique_ptr<Challenge> mChallenge = std::make_unique<Challenge>();

    bool mCanStartTimer = false;
    float mTime = 1;                               // seconds towards the next tick
    std::int64_t mRemainingTime = 0;               // seconds
    std::int64_t mChallengeWaitTimeInSeconds = 0;  // the bar's scale
    bool mHoldsChat = false;                       // the chat must stay open for a reply that decides about the fee
    bool isResponseReceived = true;                // no request for the match is under way

    bool mUsesRoom = false;
    bool mSynJoinRoom = false;  // a room has been joined, in this challenge or an earlier one
    bool mIAmReady = false;     // the match is registered, and waits for the opponent's word
    int mPatternId = -1;

    RemotePicture mGameImage;
    Handle<ui::Bar> mFillImage;
    Handle<ui::Label> mChallengeTimerText, mCancelChallengeTimerText;
    Handle<ui::Widget> mPanelCancelChallenge, mLoadingPanel;
};

}  // namespace wb::platform
