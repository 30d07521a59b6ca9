#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb {
class ItemAnimator;
}

namespace wb::platform {

class ChallengerDetails;

/// The moving parts of the match screen: the decorations, the two cards and what stands between them, the prize pool.
/// The screen's flow goes on when one of these routines ends.
class MatchStage : public ui::Controller {
public:
    /// What stands between the two cards.
    enum class Centre { eNothing, eLoading, eTimer, eSword };

    /// Stops every motion, and leaves the stage as an entry animation wants to find it.
    void Reset();

    ChallengerDetails& Me() const { return *mMe; }
    ChallengerDetails& Opponent() const { return *mOpponent; }

    void ShowCentre(Centre inCentre);
    /// Only the spinner goes: a stopped countdown stays where it stood.
    void HideLoading();

    /// Pops the status line in with that key's text; the empty key clears it.
    void ShowStatus(std::string_view inKey);
    void ShowChallenger(std::string_view inName);
    void ShowExpired();
    void SetPrize(const ChallengeDetails& inChallenge, VirtualCurrency inCoinCurrency);

    /// The roulette of faces on the opponent's card. Stopping it leaves its last face there.
    void StartRandomizePicAnimation();
    void StopRandomizePicAnimation();
    /// A search that ends with nobody found: a running roulette stops, and its face goes.
    void ClearRoulette();

    /// The entry animations of a new, a received and a battle-zone challenge.
    Routine AnimateInfoPanel();
    Routine AnimateInfoPanelNotif(bool inWithCoins);
    Routine AnimateInfoPanelBattleZone(bool inWithCoins);

    void ClashSwords();

    /// Ends when the count-up begins.
    Routine FillPrizePool(bool inWithCoins);
    Routine FillProgress(float inSeconds);
    void HideProgress() { mProgressPanel->Hide(); }

    static void PopIn(ui::Widget& inWidget);

private:
    using Widgets = std::vector<Handle<ui::Widget>>;
    using Coins = std::vector<Handle<ItemAnimator>>;

    void Bind(ui::View& view) override;

    Routine RandomizePic();
    Routine SlideIn();
    Routine PopCards();
    Routine EnterWithPrize(bool inWithCoins, float inPitch);
    Routine StackPrize(bool inWithCoins, float inPitch);
    Routine FlyCoins(float inPitch);
    void SwayPatterns();
    void KillPatternAnimations();
    static void HidePatterns(std::initializer_list<const Widgets*> inSides);
    void CountPrizeUp(float inSeconds);
    void SetPrizeAmountText(double val);

    Handle<ChallengerDetails> mMe, mOpponent;
    Handle<ui::Widget> mBG, mPanelInfo, mGlow, mLoading, mTimePanel, mSword, mSwordLeft, mSwordRight;
    Handle<ui::Widget> mPrizePoolPanel, mAnimateEndPos, mNotifOpponentPanel, mProgressPanel;
    Handle<ui::Label> mFindingOpponentText, mNotifOpponentName, mPrizePoolCount;
    Handle<ui::Bar> mProgressBar;
    Widgets mLeftPatterns, mTopPatterns, mRightPatterns;
    Coins mLeftAnimateItems, mRightAnimateItems;

    double mPrize = 0;
    int mPrizeSprite = 2;  // cash 1, tokens 2
    int mPicIndex = 0;
    std::optional<RoutineId> mRoulette;
};

}  // namespace wb::platform
