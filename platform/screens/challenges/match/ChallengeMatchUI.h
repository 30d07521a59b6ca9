#pragma once

#include <optional>
#include <string>

#include "platform/client/core/request/ServerMessageType.h"
#include "platform/client/features/challenges/ChallengeReplies.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

class MatchStage;
class MatchTimer;
struct BasicGameDetails;
struct WalletBalanceInfo;
struct FriendProfileInfoServerInfo;

/// Stands between the choice of a challenge and its race: finds or meets the opponent, then starts the game.
/// The payload decides how: a `ChallengeDetails` is a new challenge, a `ChallengeNotificationDetails` one that was
/// received, and a `BattlezoneDetails` a pair that the battle zone has made.
class ChallengeMatchUI : public SDKUserInterface {
public:
    ChallengeMatchUI() : SDKUserInterface(UserinterfaceType::eChallengeMatchUI) {}

    void Reset() override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnResume() override;
    void OnBackButtonPressed() override;

private:
    enum class StartKind { eNew, eReceived, eBattleZone, eRealTime };
    enum class Offer { eNone, eJoin, eNewMatch, eRetry, eStartAgain };

    // The screen itself: ChallengeMatchUI.cpp.
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnHide() override;
    void OnFrame() override;
    void OnClickClose();
    void OnEntryConfirmed(const EntryChallengeUIData& inEntry);
    void ShowChallenge(const ChallengeDetails& inChallenge, VirtualCurrency inCoinCurrency);
    void GameDetailUpdate(const BasicGameDetails* inGame);
    void UpdateBalance(const WalletBalanceInfo& info);
    void ShowOpponent(const ChallengerDetailsServerResponse& inOpponent);
    void ShowOffer(Offer inOffer);
    void EnableClose(bool inEnabled);
    void ShowFailure(std::string_view inStatusKey);
    /// Ends a search or a request and opens the way back; the status line is left as it reads.
    void StopSearch();
    Routine EnterNewChallenge();
    Routine EnterBattleZone();
    static bool IsRealTime(const BasicGameDetails* inGame);
    static bool IsRealTimeGame();
    static bool IsAnswer(RequestStatus inStatus, const ServerBasicData* inReply, ServerStatusCode inCode);

    // A new asynchronous challenge: Matchmaking.cpp.
    void FindMatch(bool checkForMatchFound);
    void OnMatchMade(bool inIsRepeat, RequestStatus inStatus, const MatchMakingServerResponse* inReply);
    bool TakePairing(RequestStatus inStatus, const MatchMakingServerResponse* inReply);
    bool IsFull(const MatchMakingServerResponse& inReply) const;
    void ArmCountdown();
    Routine AnnounceOpponentLater();
    void OnOpponentFound();
    void PlayAlone();
    void JoinAsynchronousRoom();
    void PhotonConnectionStatusForChallenge(ConnectionStatusEventArg e);
    void ReportPairing(bool inIsSuccess);

    // A received challenge: ReceivedChallenge.cpp.
    void LookUpReceivedChallenge();
    void OnChallengeResult(RequestStatus inStatus, const ChallengeSubmitScoreResponse* inReply);
    void OnChallengeDetailsUpdate(const ChallengeDetails& inDetails);
    Routine EnterReceivedChallenge();
    void InitMatchDetails();
    void OfferWithoutResult();
    void OnSenderProfile(RequestStatus inStatus, const FriendProfileInfoServerInfo* inReply);
    void ShowSender(const ChallengePlayer& inSender);
    void ShowExpired(bool inOffersNewMatch);
    void OnClickJoin();
    void OnClickAcceptButton();
    void OnClickFindNewMatch();
    void FindMatchFromNotif();
    void OnJoinAnswered(RequestStatus inStatus, const MatchMakingServerResponse* inReply);
    void ReportReceivedPairing(bool inIsSuccess);

    // A real-time challenge: RealTimeMatch.cpp.
    void OnClickRetry();
    void SetUpSynchronousGamePlayScreen(bool isBattleZone);
    void UnregisterToPhotonEvents();
    void WaitForOpponent();
    void LeaveRealTimeRoom();
    void EndSearch(bool inClearsOpponent = true);
    void ForgetOpponent();
    void ExpireReceivedChallenge();
    void OnNetworkDialogClosed();
    void OnRoomJoin(const RoomDetailArg& e);
    void OnJoinedRoomFailed(const JoinRoomFailedArgs& e);
    void OnOtherPlayerEnteredRoom();
    void OnOtherPlayerLeftRoom();
    void OnLeftRoom(ConnectionStatusEventArg e);
    void OnDisconnectedFromPhotonNetwork();
    void FollowOpponentsCard();
    Routine WaitAndStartSynchronousGame();
    void StartMultiplayerGame();
    void OnPairRegistered(RequestStatus inStatus, const SynchronousMatchMakingServerResponse* inReply);
    void LeaveRoomIfPlayerIsNotResponding();
    Routine WaitAndLaunchSynchronousGame();

    // From the pairing to the race: MatchStart.cpp.
    void StartChallenge(bool opponentFound);
    void StartChallengeNotif();
    void StartChallengeBZ();
    void LaunchSynchronousGame();
    void BeginStart(StartKind inKind, bool inWithCoins);
    Routine PlayStart(bool inWithCoins);
    /// `inRegisters`: also reports the registration, which a second try after a failed start does not repeat.
    void StartRace(bool inRegisters = false);
    void OnStartAnswered(RequestStatus inStatus);
    ChallengeInfo ChallengeToPlay() const;
    std::string OpponentIdToPlay() const;
    void ReportCampaignConversion();
    static void OrvistanEventsOnChallengeRegistration(const ChallengeInfo& inChallengeInfo);

    std::optional<ChallengeDetails> mChallengeDetails;
    std::optional<ChallengeNotificationDetails> mNotifData;
    std::optional<BattlezoneDetails> mBattleZoneData;

    std::vector<ChallengeSubmitScoreLeaderboardResponse> mNotifResponse;  // empty when the result is unusable
    std::string mRoomID;
    int mPatternID = 0;
    std::optional<GamePlayInfo> mGamePlayInfo;  // the opponent's race
    std::optional<ChallengerDetailsServerResponse> mOpponentDetail;
    bool mFTUEModeChallenge = false;  // asks for a bot
    bool mBackButtonEnabled = false;
    bool mUsesAsynchronousRoom = false;

    /// The request without whose reply the screen cannot go on.
    std::optional<ServerMessageType> mAwaited;

    /// Set from the clash of the swords on, which happens once.
    std::optional<StartKind> mStart;
    bool mHasRaceStarted = false;

    bool mAmIReady = false;
    bool mOtherPlayer = false;
    bool mLeavingRoomInProgress = false;
    float mRemainingTimeOutDuration = 0;  // seconds in which the opponent has to get ready
    ChatThreadInfo mShownOpponent;

    Handle<MatchStage> mStage;
    Handle<MatchTimer> mTimer;
    RemotePicture mGameIcon;
    Handle<ui::Label> mChallengeName, mGameName, mHintText, mExpiredDesc, mBattleZoneOpponentText;
    Handle<ui::Label> mJoinForText, mFindNewMatchText, mBalanceText;
    Handle<ui::Label> mJoinForTextShadow, mFindNewMatchTextShadow;
    Handle<ui::Widget> mClose, mLoadingPanelFull;
    Handle<ui::Widget> mJoinChallengeObject, mFindNewMatchObject, mRetryButton, mStartAgainButton;
};

}  // namespace wb::platform
