#pragma once

#include <functional>
#include <vector>

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb {
class ItemAnimator;
}

namespace wb::platform {

/// The prize pool of a challenge's result, which flies as coins to whoever has won it.
class PrizeFlight : public ui::Controller {
public:
    enum class Winner { eMe, eOpponent, eBoth };

    /// The whole prize is in the pool, and nothing flies.
    void ShowPool(const ChallengeDetails& inChallenge);

    /// When the coins have landed it writes each player's share and calls back.
    void MoveReward(Winner inWinner, std::function<void()> inLanded);

private:
    struct Side {
        Handle<ui::Label> mRewardText;
        Handle<ui::Widget> mAnimatePos;
        std::vector<Handle<ItemAnimator>> mAnimateItems;
    };

    void Bind(ui::View& view) override;
    Side BindSide(const ui::View& inCard);
    void Fly(const Side& inSide, std::function<void()> inLanded);
    std::string AmountText(double inShare) const;

    ChallengeDetails mChallenge;
    Handle<ui::Widget> mPrizePoolPanel;
    Side mMe, mOpponent;
};

}  // namespace wb::platform
