/*
 * Flies coins from the prize pool to the winner's card, or to both cards on a tie, and then writes
 * each side's share. Bind builds the coins once, hidden; ShowPool resets them and stores the
 * challenge. MoveReward reads its amounts from that stored challenge, so ShowPool must come first.
 */
#include "platform/screens/challenges/result/PrizeFlight.h"

#include "common/widgets/ItemAnimator.h"
#include "engine/ui/Tweens.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr int kCoinsPerSide = 10;
constexpr float kFadeTime = 1.75f;      // seconds
constexpr float kMoveTime = 1;          // seconds
constexpr float kCoinInterval = 0.05f;  // seconds
constexpr int kCurveOffset = 100;
constexpr int kCoinSpriteSize = 57;
constexpr int kCashSpriteSize = 50;

}  // namespace

void PrizeFlight::Bind(ui::View& view) {
    mPrizePoolPanel = view.Item("pool");
    mMe = BindSide(view.Part("me"));
    mOpponent = BindSide(view.Part("opponent"));
}

PrizeFlight::Side PrizeFlight::BindSide(const ui::View& inCard) {
    Side side{inCard.Label("reward"), inCard.Item("rewardPlace")};
    // Each side owns its coins and reuses them for later challenges; Fly counts on there being
    // exactly kCoinsPerSide of them.
    for (int i = 0; i < kCoinsPerSide; ++i) {
        const ui::View coin = GetView().Template("coin").Instantiate(GetView().Item("coins"));
        side.mAnimateItems.push_back(coin.Attach<ItemAnimator>("."));
        coin.Root().Hide();
    }
    return side;
}

void PrizeFlight::ShowPool(const ChallengeDetails& inChallenge) {
    mChallenge = inChallenge;
    ui::KillTweens(*mPrizePoolPanel);
    mPrizePoolPanel->SetAlpha(1);
    const bool isCash = inChallenge.RewardType() == VirtualCurrency::eCash;
    GetView()
        .Label("pool/amount")
        .SetText(text::Format("<size={2}><sprite={0}></size> {1}", isCash ? 1 : 2,
                              PlainAmount(inChallenge.RewardCount()), isCash ? kCashSpriteSize : kCoinSpriteSize));
    for (const Side* side : {&mMe, &mOpponent}) {
        side->mRewardText->SetText({});
        for (ItemAnimator* coin : side->mAnimateItems) {
            // Stops a coin still flying for the previous challenge before it is hidden and given
            // its new picture.
            tween::Kill(coin->Owner());
            coin->Owner().SetActive(false);
            coin->SetImage(Host().MirvoUISettings().GetSprite(inChallenge.EntryType()));
        }
    }
}

void PrizeFlight::MoveReward(Winner inWinner, std::function<void()> inLanded) {
    ui::Fade(*mPrizePoolPanel, 0, kFadeTime);
    // For a reward of 100, a win writes 100 and 0, a loss 0 and 100, and a tie 50 on each side.
    const double myShare = inWinner == Winner::eMe ? 1 : inWinner == Winner::eBoth ? 0.5 : 0;
    // This flight carries no callback, so on a tie the texts are written and inLanded runs once,
    // with the opponent's coins.
    if (inWinner == Winner::eBoth) Fly(mMe, {});
    Fly(inWinner == Winner::eMe ? mMe : mOpponent, [this, myShare, inLanded] {
        mMe.mRewardText->SetText(AmountText(myShare));
        mOpponent.mRewardText->SetText(AmountText(1 - myShare));
        inLanded();
    });
}

void PrizeFlight::Fly(const Side& inSide, std::function<void()> inLanded) {
    for (int i = 0; i < kCoinsPerSide; ++i) {
        ItemAnimator& coin = *inSide.mAnimateItems[i];
        const Vec3 from = coin.PositionOver(*mPrizePoolPanel);
        const Vec3 to = coin.PositionOver(*inSide.mAnimatePos);
        coin.Owner().SetPosition(from);
        // Coin i leaves after i times 0.05 seconds. The last one, number 9, leaves at 0.45, lands
        // at about 1.45 and alone reports the landing.
        coin.MoveComponent(from, to, static_cast<float>(i) * kCoinInterval, i == kCoinsPerSide - 1 ? inLanded : nullptr,
                           kMoveTime, /*inverseCurve*/ true, /*shouldCurve*/ true, PathType::CatmullRom, kCurveOffset,
                           tween::Ease::OutQuad);
    }
}

std::string PrizeFlight::AmountText(double inShare) const {
    const bool isCash = mChallenge.RewardType() == VirtualCurrency::eCash;
    const int size = isCash ? kCashSpriteSize : kCoinSpriteSize;
    const int sprite = isCash ? 1 : 2;
    // Shares are exactly 0, 0.5 or 1, so comparing with 0 is exact.
    if (inShare == 0) return text::Format("<size={0}><sprite={1}></size> 0", size, sprite);
    return text::Format("<size={0}><sprite={1}></size> {2}", size, sprite,
                        PlainAmount(mChallenge.RewardCount() * inShare));
}

}  // namespace wb::platform
