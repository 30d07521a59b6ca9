/*
 * Fills the prizes and rules tabs for one tournament and runs the simulator of pooled ones. Show
 * copies the record first, since the methods after it read mCurTournament, then writes both tabs,
 * whichever is selected. The stepper buttons change mFakeParticipantCount through HoldStep or
 * TapStep, and CalculatePrizePoolSages redraws the pool and prize rows from it. Each Show of a
 * pooled tournament sets the simulator back to the players who are in.
 */
#include "platform/screens/tournaments/details/TournamentTabs.h"

#include <algorithm>

#include "common/widgets/ButtonLongPress.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// A hold speeds up after 5 and 10 seconds; at exactly 5 it already takes the big step.
int StepForHold(float inHeldSeconds) {
    if (inHeldSeconds < 5) return 1;
    return inHeldSeconds > 5 && inHeldSeconds < 10 ? 5 : 10;
}

}  // namespace

void TournamentTabs::Bind(ui::View& view) {
    mPrizeCells = ui::Rows<PrizeBreakupItem>(view.Item("prizeRows"));
    for (const auto& [name, tab] : {std::pair{"prizesTab", Tab::ePrizes}, std::pair{"rulesTab", Tab::eRules}}) {
        // The tab is copied into the handler, which outlives the loop's pair.
        view.Button(name).OnClick(this, [this, tab = tab] {
            PlayTap();
            Select(tab);
        });
    }
    BindStepper("plus", 1);
    BindStepper("minus", -1);
}

void TournamentTabs::Select(Tab inTab) {
    const ui::View view = GetView();
    view.Item("prizesTab").SetSelected(inTab == Tab::ePrizes);
    view.Item("rulesTab").SetSelected(inTab == Tab::eRules);
    view.Item("prizes").SetVisible(inTab == Tab::ePrizes);
    view.Item("rules").SetVisible(inTab == Tab::eRules);
    view.ScrollView("scroll").ScrollToTop();
}

void TournamentTabs::Show(const TournamentBasicDetails& inTournament) {
    mCurTournament = inTournament;
    OnClickPrizeBreakupTab();
    // OnClickRulesTab leaves text that is already there, so without this the previous tournament's
    // rules would stay.
    GetView().Label("rulesText").SetText({});
    OnClickRulesTab();
    if (IsPooled(mCurTournament)) {
        ResetPooledTournament();
        InitializePooledTournament();
    }
}

void TournamentTabs::ResetPooledTournament() {
    const ui::View view = GetView();
    view.Label("joined").SetText({});
    view.Label("simulatedPool").SetText("0");
}

void TournamentTabs::OnClickPrizeBreakupTab() {
    const ui::View view = GetView();
    const bool isStandAChance = mCurTournament.TournamentType() == TournamentType::eStandAChanceTournament;
    view.Item("standAChance").SetVisible(isStandAChance);
    view.Label("description").SetText(mCurTournament.Description());
    view.Item("pooled").SetVisible(IsPooled(mCurTournament));
    // A pooled tournament gets no rows here; CalculatePrizePoolSages writes them for the simulated
    // count.
    if (isStandAChance) {
        mPrizeCells.HideAll();
    } else if (!IsPooled(mCurTournament)) {
        ShowPrizeRows(mPrizeCells, PrizeBreakup(mCurTournament, mCurTournament.TotalParticipatesCount()));
    }
}

void TournamentTabs::InitializePooledTournament() {
    const ui::View view = GetView();
    view.Label("joined").SetText(PlayersText(mCurTournament, " / "));
    mFakeParticipantCount = mCurTournament.CurrentParticipatesCount();
    // Must run before the check below, because it writes the true count into the same label. With
    // 3 players in and a minimum of 5 the label ends at 0, yet the first tap on plus shows 4.
    CalculatePrizePoolSages();
    // Too few players yet: the simulator starts from nought, though its count is the players'.
    if (mFakeParticipantCount < mCurTournament.MinimumParticipantCount()) view.Label("simulated").SetText("0");
}

void TournamentTabs::OnClickRulesTab() {
    ui::Label& label = GetView().Label("rulesText");
    if (!label.Text().empty()) return;
    const auto keys = SDK().Tournaments().GetTournamentRules(mCurTournament.TournamentType());
    if (!keys) return label.SetText(GetLocalizedString("no_rules"));
    std::string rules;
    int number = 0;
    for (const std::string& key : *keys)
        rules += std::to_string(++number) + ". <indent=6%>" + GetLocalizedString(key) + "</indent>\n\n";
    label.SetText(rules);
}

void TournamentTabs::BindStepper(const char* inName, int inDirection) {
    auto& button = GetView().Attach<ButtonLongPress>(inName);
    if (inDirection > 0) {
        button.PointerLongPressEvent.Add(this, &TournamentTabs::OnClickPlusButton);
        button.PointerUpEvent.Add(this, &TournamentTabs::OnPointerUpAfterLongPressForPlus);
    } else {
        button.PointerLongPressEvent.Add(this, &TournamentTabs::OnClickMinusButton);
        button.PointerUpEvent.Add(this, &TournamentTabs::OnPointerUpAfterLongPressForMinus);
    }
}

// These are the limits for taps, from 0 up to the full field. HoldStep narrows the lower one.
bool TournamentTabs::CanStep(int inDirection) const {
    return inDirection > 0 ? mFakeParticipantCount < mCurTournament.TotalParticipatesCount()
                           : mFakeParticipantCount > 0;
}

void TournamentTabs::HoldStep(int inDirection, float inHeldSeconds) {
    // Set even when no step is possible, or the release of a hold at the limit would count as a
    // tap.
    mIsLongPress = true;
    if (!CanStep(inDirection)) return;
    // Unlike a tap, a hold stops at the players who are in already. The bounds are taken as floats, as the counts
    // the simulator offers are far below where that loses a player.
    const auto wanted = static_cast<float>(mFakeParticipantCount + inDirection * StepForHold(inHeldSeconds));
    // With 40 players in of 100 and the count at 97, a hold of 7 seconds steps by 5 to 102, which
    // the clamp brings to 100.
    mFakeParticipantCount =
        static_cast<std::int64_t>(std::clamp(wanted, static_cast<float>(mCurTournament.CurrentParticipatesCount()),
                                             static_cast<float>(mCurTournament.TotalParticipatesCount())));
    CalculatePrizePoolSages();
}

void TournamentTabs::TapStep(int inDirection) {
    // The release that ends a hold is no tap, and stays silent.
    if (!std::exchange(mIsLongPress, false)) {
        // The exchange has also cleared the flag, so the next release counts as a tap unless
        // another hold sets it.
        PlayTap();
        if (CanStep(inDirection)) {
            mFakeParticipantCount += inDirection;
            CalculatePrizePoolSages();
        }
    }
    CalculatePrizePoolSages();
}

void TournamentTabs::CalculatePrizePoolSages() {
    // Below the minimum there is no pool. With a minimum of 10, a count of 9 shows "0", the
    // "tooFew" item and an empty breakup, while 10 shows the computed pool, the winners' share and
    // the prize rows.
    const bool isEnough = mFakeParticipantCount >= mCurTournament.MinimumParticipantCount();
    const int players = text::RoundToInt(static_cast<double>(mFakeParticipantCount));
    const ui::View view = GetView();
    view.Label("simulated").SetText(std::to_string(mFakeParticipantCount));
    view.Label("simulatedPool")
        .SetText(isEnough ? SDK().Tournaments().GetPooledTournamentPrizePool(mCurTournament, players) : "0");
    view.Item("tooFew").SetVisible(!isEnough);
    ShowOrHide(view.Label("cashWinners"),
               isEnough ? WinnersShareText("cash_winners", mCurTournament.WinningPercentage()) : "");
    ShowPrizeRows(mPrizeCells, isEnough ? PrizeBreakup(mCurTournament, players) : PrizeGroups());
}

}  // namespace wb::platform
