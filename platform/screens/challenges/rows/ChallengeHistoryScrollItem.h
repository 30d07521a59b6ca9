#pragma once

#include <string>

#include "platform/screens/challenges/rows/ChallengerDetails.h"

namespace wb::platform {

struct BasicGameDetails;

/// One challenge that the player took part in: both players' cards and the outcome.
class ChallengeHistoryScrollItem : public ui::Controller {
public:
    /// Null while its page is on the way.
    void Initialize(const ChallengeHistoryCustomDetails* inDetails);
    void GameDetailUpdate(const BasicGameDetails& inGame);

private:
    using Player = ChallengerDetailsServerResponse;

    void Bind(ui::View& view) override;
    void ShowDateAndPrize(const ChallengeDetails& inTerms, const Player* inOwn);
    void ShowOutcome(const ChallengeHistoryCustomDetails& inDetails, const Player* inOwn, const Player* inOpponent);
    void ShowDecision(const ChallengeHistoryCustomDetails& inDetails, const Player& inOwn, const Player& inOpponent);
    void ShowCancelled(std::string_view inNote);
    void ShowStatus(std::string_view inKey, std::string_view inHexColor);
    void ShowReward(VirtualCurrency inCurrency, double inAmount);
    void OnClickOpponentPic();

    std::string mOpponentId;
    RemotePicture mGameIcon;
    Handle<ChallengerDetails> mMe, mOpponent;
    Handle<ui::Label> mStatusText, mRewardText, mRefundText, mTicketsEarnedText;
};

}  // namespace wb::platform
