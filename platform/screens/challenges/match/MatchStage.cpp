/*
 * Moves the parts of the match screen, with tweens for the motion and routines for the order.
 * Reset() prepares the stage, one of three entry animations slides the decorations in and pops the
 * cards, and the clash of swords, the prize count and the progress bar follow later. Tweens run by
 * themselves, so a routine waits as long as the tweens it has started; the shared duration
 * constants keep the two in step. The methods share mPrize, which SetPrize() stores, and
 * mRoulette, which holds a value only while the faces are turning.
 */
#include "platform/screens/challenges/match/MatchStage.h"

#include "common/widgets/ItemAnimator.h"
#include "engine/text/Text.h"
#include "engine/ui/Tweens.h"
#include "platform/screens/challenges/rows/ChallengerDetails.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kPopSeconds = 0.33f;
constexpr float kSlideSeconds = 0.75f;
constexpr float kSwaySeconds = 2;
constexpr float kSwayStagger = 0.5f;
constexpr float kClashSeconds = 0.5f;
constexpr float kCoinStagger = 0.05f;
constexpr float kCoinFlightSeconds = 1;
constexpr int kCoinCurve = 50;
constexpr float kRouletteStepSeconds = 0.05f;

constexpr int kPatternsPerSide = 3;
constexpr int kCoinsPerSide = 8;
constexpr int kRouletteFaces = 6;
// The last coin of a side leaves after 0.05 * (8 - 1) = 0.35 s and flies for 1 s, so all have
// landed after 1.35 s. FlyCoins() waits this long.
constexpr float kAllCoinsSeconds = kCoinStagger * (kCoinsPerSide - 1) + kCoinFlightSeconds;

// How far the decorations stand from the screen's centre. They come in from, and sway by, multiples of it.
constexpr Vec2 kTopPatternPlace{0, 900};
constexpr Vec2 kLeftPatternPlace{-480, 0};
constexpr Vec2 kRightPatternPlace{480, 0};

// From their resting places.
constexpr Vec2 kPanelInfoStart{0, 480};
constexpr Vec2 kLeftSwordStart{-200, -160};
constexpr Vec2 kRightSwordStart{200, -160};
constexpr Vec2 kCardNudge{25, 0};

// The tweens end before the values are set, since one still running would overwrite them at its
// next step. Visibility is left to the caller.
void Rest(ui::Widget& inWidget) {
    ui::KillTweens(inWidget);
    inWidget.SetOffset({0, 0});
    inWidget.SetScale(1);
    inWidget.SetAlpha(1);
}

// Jumps to inFrom, then slides to offset zero, the resting place. The tween is returned so that a
// caller can add to it, as ClashSwords() does with OnComplete().
tween::Tween MoveIn(ui::Widget& inWidget, Vec2 inFrom, float inSeconds) {
    inWidget.Show();
    inWidget.SetOffset(inFrom);
    return ui::Move(inWidget, {0, 0}, inSeconds);
}

// Completing the earlier slide first puts the pattern at its resting place, so that the sway is
// centred on the same start each time. The index delays it: patterns 0, 1 and 2 set off after 0,
// 0.5 and 1 s and move out of step. The sway has no end of its own; Rest() stops it.
void Sway(ui::Widget& inPattern, Vec2 inBy, std::size_t inIndex) {
    ui::KillTweens(inPattern, /*complete*/ true);
    ui::Move(inPattern, inBy, kSwaySeconds)
        .After(kSwayStagger * static_cast<float>(inIndex))
        .Loops(tween::kForever, tween::Looping::BackAndForth);
}

}  // namespace

void MatchStage::Bind(ui::View& view) {
    mMe = view.Attach<ChallengerDetails>("me", true);
    mOpponent = view.Attach<ChallengerDetails>("opponent", false);
    mBG = view.Item("backdrop");
    mPanelInfo = view.Item("info");
    mGlow = view.Item("glow");
    mLoading = view.Item("searching");
    mTimePanel = view.Item("timer");
    mSword = view.Item("swords");
    mSwordLeft = view.Item("leftSword");
    mSwordRight = view.Item("rightSword");
    mPrizePoolPanel = view.Item("pool");
    mPrizePoolCount = view.Label("prize");
    mAnimateEndPos = view.Item("poolPlace");
    mFindingOpponentText = view.Label("statusLine");
    mNotifOpponentPanel = view.Item("challenger");
    mNotifOpponentName = view.Label("challengerName");
    mProgressPanel = view.Item("progress");
    mProgressBar = view.Bar("progressBar");
    for (int i = 0; i < kPatternsPerSide; ++i) {
        mLeftPatterns.emplace_back(view.Item(fmt::format("left{}", i)));
        mTopPatterns.emplace_back(view.Item(fmt::format("top{}", i)));
        mRightPatterns.emplace_back(view.Item(fmt::format("right{}", i)));
    }
    const ui::ItemTemplate& coin = view.Template("coin");
    // The coins are made once here and reused by each flight, eight for either side.
    for (Coins* side : {&mLeftAnimateItems, &mRightAnimateItems}) {
        for (int i = 0; i < kCoinsPerSide; ++i) side->emplace_back(coin.Instantiate<ItemAnimator>(view.Item("coins")));
    }
}

void MatchStage::Reset() {
    // The roulette goes through its own method first, because that also empties mRoulette and
    // silences the looped sound.
    StopRandomizePicAnimation();
    StopAllRoutines();
    KillPatternAnimations();
    // The top ones keep their look: after an expired challenge they stay hidden until their sway starts.
    HidePatterns({&mLeftPatterns, &mRightPatterns});
    for (const Coins* side : {&mLeftAnimateItems, &mRightAnimateItems}) {
        for (ItemAnimator* coin : *side) {
            tween::Kill(coin->Owner());
            coin->Owner().SetActive(false);
        }
    }
    for (ui::Widget* part :
         {mPanelInfo, mSword, mSwordLeft, mSwordRight, mPrizePoolPanel, mNotifOpponentPanel, mProgressPanel}) {
        Rest(*part);
        part->Hide();
    }
    // The cards and the glow are not hidden but shrunk to nothing, the scale from which PopIn()
    // grows them.
    for (ui::Widget* part : {&mMe->RootWidget(), &mOpponent->RootWidget(), mGlow.Get()}) {
        Rest(*part);
        part->SetScale(0);
    }
    ui::KillTweens(*mPrizePoolCount);
    mBG->SetLook({});
    mNotifOpponentName->SetText(GetLocalizedString("chlng_opponent"));
    ShowCentre(Centre::eNothing);
    ShowStatus({});
}

void MatchStage::KillPatternAnimations() {
    for (const Widgets* side : {&mLeftPatterns, &mTopPatterns, &mRightPatterns}) {
        for (ui::Widget* pattern : *side) Rest(*pattern);
    }
}

void MatchStage::HidePatterns(std::initializer_list<const Widgets*> inSides) {
    for (const Widgets* side : inSides) {
        for (ui::Widget* pattern : *side) pattern->Hide();
    }
}

// Can be called again in mid-pop: the old tween ends and the widget grows from nothing once more.
// It returns at once, so a caller that needs the full size waits kPopSeconds.
void MatchStage::PopIn(ui::Widget& inWidget) {
    ui::KillTweens(inWidget);
    inWidget.Show();
    inWidget.SetScale(0);
    ui::Scale(inWidget, 1, kPopSeconds);
}

void MatchStage::ShowCentre(Centre inCentre) {
    mLoading->SetVisible(inCentre == Centre::eLoading);
    mSword->SetVisible(inCentre == Centre::eSword);
    if (inCentre != Centre::eTimer) return mTimePanel->Hide();
    // Pops only a hidden timer, so asking for the timer again does not restart its entrance.
    if (!mTimePanel->IsVisible()) PopIn(*mTimePanel);
}

void MatchStage::HideLoading() {
    mLoading->Hide();
}

void MatchStage::ShowStatus(std::string_view inKey) {
    mFindingOpponentText->SetText(inKey.empty() ? std::string() : GetLocalizedString(inKey));
    PopIn(*mFindingOpponentText);
    // Has to follow PopIn(), which shows the label whatever its text; for an empty key it is
    // hidden again here.
    mFindingOpponentText->SetVisible(!inKey.empty());
    mNotifOpponentPanel->Hide();
}

void MatchStage::ShowChallenger(std::string_view inName) {
    mNotifOpponentName->SetText(ShownName(inName));
    mFindingOpponentText->Hide();
    mNotifOpponentPanel->Show();
}

// The centre keeps what the way here left in it: the entry's sword, or nothing after a spinner.
void MatchStage::ShowExpired() {
    ShowStatus("chlng_expire");
    KillPatternAnimations();
    HidePatterns({&mLeftPatterns, &mTopPatterns, &mRightPatterns});
    mBG->SetLook("expired");
}

// Stores the prize but writes 0, since CountPrizeUp() brings the number to its full value later.
// The sprite beside the number follows the reward's currency and the flying coins follow
// inCoinCurrency, so the two can differ.
void MatchStage::SetPrize(const ChallengeDetails& inChallenge, VirtualCurrency inCoinCurrency) {
    const VelquinMirvoUISettings& sprites = Host().MirvoUISettings();
    mPrizeSprite = inChallenge.RewardType() == VirtualCurrency::eCash ? 1 : 2;
    mPrize = inChallenge.RewardCount();
    SetPrizeAmountText(0);
    for (const Coins* side : {&mLeftAnimateItems, &mRightAnimateItems}) {
        for (ItemAnimator* coin : *side) coin->SetImage(sprites.GetSprite(inCoinCurrency));
    }
}

void MatchStage::SetPrizeAmountText(double val) {
    mPrizePoolCount->SetText(text::Format("<size=50><sprite={0}></size> {1}", mPrizeSprite, PlainAmount(val)));
}

void MatchStage::StartRandomizePicAnimation() {
    constexpr float kPitch = 0.73f;
    // Without this a second call would leave two roulettes running, and mRoulette could name only
    // one of them.
    StopRandomizePicAnimation();
    Sounds().PlaySFX(SDKAudioClipType::eRoulette, 0, /*inLoop*/ true, 1, kPitch);
    mOpponent->Initialize(nullptr);
    mRoulette = StartRoutine(RandomizePic());
}

void MatchStage::StopRandomizePicAnimation() {
    if (!mRoulette) return;
    StopRoutine(*std::exchange(mRoulette, std::nullopt));
    Sounds().StopSFX(SDKAudioClipType::eRoulette);
}

void MatchStage::ClearRoulette() {
    // With no roulette running, the picture on the card is not a passing face and stays.
    if (!mRoulette) return;
    StopRandomizePicAnimation();
    mOpponent->SetPicture({});
}

// Runs until it is stopped; six faces of 0.05 s make a round of 0.3 s. The index is a member, so
// the next roulette goes on after the last face shown instead of starting at face 0.
Routine MatchStage::RandomizePic() {
    for (;; mPicIndex = (mPicIndex + 1) % kRouletteFaces) {
        co_await WaitSeconds(kRouletteStepSeconds);
        mOpponent->SetPicture(ui::Picture::Named(fmt::format("match/face{}", mPicIndex)));
    }
}

Routine MatchStage::SlideIn() {
    co_await EndOfFrame();
    MoveIn(*mPanelInfo, kPanelInfoStart, kSlideSeconds);
    // MoveIn() would show these patterns at once, so their offset is set by hand.
    for (ui::Widget* pattern : mTopPatterns) {
        pattern->SetOffset(kTopPatternPlace);
        ui::Move(*pattern, {0, 0}, kSlideSeconds);
    }
    co_await WaitSeconds(kSlideSeconds);

    for (std::size_t i = 0; i < mTopPatterns.size(); ++i) {
        mTopPatterns[i]->Show();
        Sway(*mTopPatterns[i], kTopPatternPlace * 0.025f, i);
    }
    // The left patterns start at -1440 and the right ones at 480. Both take 0.75 s, so the left
    // ones move three times as fast.
    for (ui::Widget* pattern : mLeftPatterns) MoveIn(*pattern, kLeftPatternPlace * 3.f, kSlideSeconds);
    for (ui::Widget* pattern : mRightPatterns) MoveIn(*pattern, kRightPatternPlace, kSlideSeconds);
    co_await WaitSeconds(kSlideSeconds);
    SwayPatterns();
}

void MatchStage::SwayPatterns() {
    for (std::size_t i = 0; i < mRightPatterns.size(); ++i) Sway(*mRightPatterns[i], kRightPatternPlace * 0.033f, i);
    // The left patterns sway by 60 and 54, the right ones by about 16. The third left pattern has
    // no sway and rests where its slide ended.
    Sway(*mLeftPatterns[0], kLeftPatternPlace * 0.125f, 0);
    Sway(*mLeftPatterns[1], kLeftPatternPlace * 0.1125f, 1);
}

Routine MatchStage::PopCards() {
    PopIn(*mGlow);
    PopIn(mMe->RootWidget());
    PopIn(mOpponent->RootWidget());
    co_await WaitSeconds(kPopSeconds);
}

// Takes about 2.2 s: two slides of 0.75 s, then 0.33 s each for the cards and the status line.
Routine MatchStage::AnimateInfoPanel() {
    co_await SlideIn();
    co_await PopCards();
    ShowStatus("chlng_finding_opponent");
    co_await WaitSeconds(kPopSeconds);
}

Routine MatchStage::AnimateInfoPanelNotif(bool inWithCoins) {
    constexpr float kPitch = 1.3f;
    // ShowChallenger() may show this panel while the slide still runs; at scale 0 it remains
    // unseen until its pop below.
    mNotifOpponentPanel->SetScale(0);
    co_await EnterWithPrize(inWithCoins, kPitch);
    PopIn(*mNotifOpponentPanel);
    co_await WaitSeconds(kPopSeconds);
}

Routine MatchStage::AnimateInfoPanelBattleZone(bool inWithCoins) {
    return EnterWithPrize(inWithCoins, 1);
}

Routine MatchStage::EnterWithPrize(bool inWithCoins, float inPitch) {
    co_await SlideIn();
    PopIn(*mPrizePoolPanel);
    // Started and not awaited: the entry ends with the cards' pop after 0.33 s, while the coins
    // wait 1 s before they fly. Reset() also stops this routine if it is still under way.
    StartRoutine(StackPrize(inWithCoins, inPitch));
    ShowCentre(Centre::eSword);
    PopIn(*mSword);
    co_await PopCards();
}

Routine MatchStage::StackPrize(bool inWithCoins, float inPitch) {
    if (inWithCoins) {
        co_await WaitSeconds(1);
        co_await FlyCoins(inPitch);
    }
    CountPrizeUp(0.5f);
}

// With coins this lasts 1.35 s, and the number climbs once the last coin has landed. Without them
// the count starts at once.
Routine MatchStage::FillPrizePool(bool inWithCoins) {
    // From nothing again, also after an entry animation that has filled it.
    ui::KillTweens(*mPrizePoolPanel, /*complete*/ true);
    mPrizePoolPanel->Show();
    SetPrizeAmountText(0);
    if (inWithCoins) co_await FlyCoins(1);
    mPrizePoolPanel->Show();
    CountPrizeUp(1);
}

// Start and end are worked out anew for each flight from where the cards and the pool stand, so
// these must be in place before it. Both sides fly at the same time.
Routine MatchStage::FlyCoins(float inPitch) {
    const auto fly = [this](const Coins& coins, const ChallengerDetails& from) {
        float delay = 0;
        for (ItemAnimator* coin : coins) {
            const Vec3 start = coin->PositionOver(from.RootWidget());
            const Vec3 end = coin->PositionOver(*mAnimateEndPos);
            coin->Owner().SetPosition(start);
            coin->MoveComponent(start, end, delay, {}, kCoinFlightSeconds, /*inverseCurve*/ false, /*shouldCurve*/ true,
                                PathType::CatmullRom, kCoinCurve, tween::Ease::OutQuad);
            delay += kCoinStagger;
        }
    };
    Sounds().PlaySFX(SDKAudioClipType::ePrizeStacking, 0, /*inLoop*/ false, 0.5f, inPitch);
    fly(mLeftAnimateItems, *mMe);
    fly(mRightAnimateItems, *mOpponent);
    co_await WaitSeconds(kAllCoinsSeconds);
}

void MatchStage::CountPrizeUp(float inSeconds) {
    // The tween runs over a share from 0 to 1, not over the amount: a prize of 10 reads 5 at share
    // 0.5.
    tween::Value(mPrizePoolCount->Owner(), 0, 1, inSeconds,
                 [this](float share) { SetPrizeAmountText(mPrize * share); });
}

void MatchStage::ClashSwords() {
    ShowCentre(Centre::eSword);
    ui::KillTweens(*mSword);
    mSword->SetAlpha(0);
    mSword->SetScale(0);
    ui::Scale(*mSword, 1, kClashSeconds);
    for (ui::Widget* sword : {mSwordLeft, mSwordRight}) {
        // Each sword stays invisible for the first 0.25 s of its slide and fades in during the
        // second, reaching full alpha as it arrives.
        sword->SetAlpha(0);
        ui::Fade(*sword, 1, kClashSeconds / 2).After(kClashSeconds / 2);
    }
    ui::Move(mMe->RootWidget(), kCardNudge, 0.2f);
    ui::Move(mOpponent->RootWidget(), -kCardNudge, 0.2f);
    Sounds().PlaySFX(SDKAudioClipType::eSword);
    MoveIn(*mSwordLeft, kLeftSwordStart, kClashSeconds);
    MoveIn(*mSwordRight, kRightSwordStart, kClashSeconds).OnComplete([this] { mSword->SetAlpha(1); });
}

Routine MatchStage::FillProgress(float inSeconds) {
    ui::KillTweens(*mProgressBar);
    mProgressBar->SetFill(0);
    mProgressPanel->Show();
    // InCubic starts slowly: at half the time the bar is filled to 0.5 * 0.5 * 0.5 = 0.125. The
    // wait below lets the caller go on when it is full.
    ui::FillTo(*mProgressBar, 1, inSeconds).With(tween::Ease::InCubic);
    co_await WaitSeconds(inSeconds);
}

}  // namespace wb::platform
