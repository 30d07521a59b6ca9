#include "platform/screens/tournaments/details/TournamentTabs.h"

#include <algorithm>

#include "common/widgets/ButtonLongPress.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

int HoldStep(float inHeldSeconds) {
    if (inHeldSeconds < 5) return 1;
    return inHeldSeconds < 10 ? 5 : 10;
}

}  // namespace

void TournamentTabs::Bind(ui::View& view) {
    mPrizeCells = ui::Rows<PrizeBreakupItem>(view.Item("prizeRows"));
    for (const auto& [name, tab] : {std::pair{"prizesTab", Tab::ePrizes}, std::pair{"rulesTab", Tab::eRules}}) {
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
    ShowRules();

    const ui::View view = GetView();
    const bool isStandAChance = mCurTournament.TournamentType() == TournamentType::eStandAChanceTournament;
    view.Item("standAChance").SetVisible(isStandAChance);
    view.Label("description").SetText(mCurTournament.Description());
    view.Item("pooled").SetVisible(IsPooled(mCurTournament));
    if (IsPooled(mCurTournament)) {
        view.Label("joined").SetText(PlayersText(mCurTournament, " / "));
        mFakeParticipantCount = mCurTournament.CurrentParticipatesCount();
        CalculatePrizePoolSages();
    } else if (isStandAChance) {
        mPrizeCells.HideAll();
    } else {
        ShowPrizeRows(mPrizeCells, PrizeBreakup(mCurTournament, mCurTournament.TotalParticipatesCount()));
    }
}

void TournamentTabs::ShowRules() {
    const std::vector<std::string> keys = SDK().Tournaments().GetTournamentRules(mCurTournament.TournamentType());
    std::string rules = keys.empty() ? GetLocalizedString("no_rules") : "";
    int number = 0;
    for (const std::string& key : keys) {
        if (number > 0) rules += "\n\n";
        rules += text::Format("{0}. <indent=6%>{1}</indent>", ++number, GetLocalizedString(key));
    }
    GetView().Label("rulesText").SetText(rules);
}

void TournamentTabs::BindStepper(const char* inName, int inDirection) {
    auto& button = GetView().Attach<ButtonLongPress>(inName);
    button.PointerLongPressEvent.Add(this, [this, inDirection](float held) { OnHoldStep(inDirection, held); });
    button.PointerUpEvent.Add(this, [this, inDirection] { OnRelease(inDirection); });
}

bool TournamentTabs::CanStep(int inDirection) const {
    return inDirection > 0 ? mFakeParticipantCount < mCurTournament.TotalParticipatesCount()
                           : mFakeParticipantCount > 0;
}

void TournamentTabs::OnHoldStep(int inDirection, float inHeldSeconds) {
    mIsLongPress = true;
    if (!CanStep(inDirection)) return;
    // Unlike a tap, a hold stops at the players who are in already.
    const std::int64_t wanted = mFakeParticipantCount + inDirection * HoldStep(inHeldSeconds);
    mFakeParticipantCount =
        std::min(std::max(wanted, mCurTournament.CurrentParticipatesCount()), mCurTournament.TotalParticipatesCount());
    CalculatePrizePoolSages();
}

void TournamentTabs::OnRelease(int inDirection) {
    if (!std::exchange(mIsLongPress, false) && CanStep(inDirection)) mFakeParticipantCount += inDirection;
    CalculatePrizePoolSages();
}

void TournamentTabs::CalculatePrizePoolSages() {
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
