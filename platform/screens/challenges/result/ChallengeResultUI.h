#pragma once

#include <optional>
#include <string_view>

#include "platform/screens/challenges/result/ChallengeOutcome.h"
#include "platform/screens/challenges/result/PrizeFlight.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class ChallengerDetails;
struct ChallengeSubmitScoreResponse;
struct WalletBalanceInfo;

/// Ends every challenge: submits the race's score, or only fetches the result, and keeps asking while the opponent
/// has not finished.
class ChallengeResultUI : public SDKUserInterface {
public:
    ChallengeResultUI() : SDKUserInterface(UserinterfaceType::eChallengeResultUI) {}

private:
    using Row = std::optional<ChallengeSubmitScoreLeaderboardResponse>;

    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override { OnClickClose(); }
    void OnFrame() override;

    // The server.
    void SubmitScore();
    void FetchResult();
    void HandleResponse(RequestStatus inStatus, const ChallengeSubmitScoreResponse* inReply);

    /// False when the reply lacks the player's own row.
    bool TakeRows(const ChallengeSubmitScoreResponse& inReply);
    void OfferNewMatch();
    void UpdateBalance(const WalletBalanceInfo& inWallet);
    Routine WaitAndDisplayFeedBackUI();

    // The looks.
    void ClearResult();
    void FillCards();
    void ShowPlayers();
    void DecideBG();
    void ColourOutcome();
    void ShowOutcome();
    void ShowVerdict(PrizeFlight::Winner inWinner, std::string_view inStatusKey);
    void ShowNotice(std::string_view inKeyStem);
    void MoveMyReward() { MoveReward(PrizeFlight::Winner::eMe); }
    void MoveOpponentReward() { MoveReward(PrizeFlight::Winner::eOpponent); }
    void MoveBothReward() { MoveReward(PrizeFlight::Winner::eBoth); }
    void MoveReward(PrizeFlight::Winner inWinner);

    void OnClickClose();
    void OnClickFindNewMatch();
    void OnClickWithdraw();
    void OnClickOpponentPic();

    const ChallengeInfo& Match() const { return mChallengeUIData->Challenge_Info(); }
    const ChallengeDetails& Challenge() const { return Match().ChallengeDet(); }

    std::optional<ChallengeResultUIData> mChallengeUIData;
    Row mOwnRow;
    Row mOpponentResponse;  // as the server lists it
    Row mOpponentRow;       // that, or else the friend who was invited
    ChallengeOutcome mOutcome{};
    bool animatedOnce = false;
    bool rewardMoved = false;
    bool mCanUpdate = false;        // polling is on
    float mSinceLastPoll = 0;       // seconds
    float interpolationPeriod = 5;  // seconds between polls
    float mVolumeSFX = 1;

    Handle<ChallengerDetails> mMe, mOpponent;
    Handle<PrizeFlight> mPrize;
    Handle<ui::Label> mBalanceText, mStatusText, mNameText;
    Handle<ui::Widget> mSword, mScoreSubmittedPanel, mFindNewMatch, mWithdraw, mLoadingPanel;
};

}  // namespace wb::platform
