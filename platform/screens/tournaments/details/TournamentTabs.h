#pragma once

#include <cstdint>

#include "platform/screens/tournaments/parts/PrizeBreakupItem.h"

namespace wb::platform {

/// The lower half of a tournament's details: its prizes and its rules. For a pooled tournament the player can try
/// other numbers of participants and see what they would pay.
class TournamentTabs : public ui::Controller {
public:
    void Show(const TournamentBasicDetails& inTournament);
    void ShowFirstTab() { Select(Tab::ePrizes); }

private:
    enum class Tab { ePrizes, eRules };

    void Bind(ui::View& view) override;
    void Select(Tab inTab);
    /// The prize rows, or a stand-a-chance tournament's description.
    void OnClickPrizeBreakupTab();
    /// Writes the rules unless they are written already.
    void OnClickRulesTab();
    /// The pooled panel's captions are its view's; its figures start empty.
    void ResetPooledTournament();
    /// The simulator starts from the players who are in.
    void InitializePooledTournament();

    /// `inDirection` is 1 for the plus button and -1 for the minus button.
    void BindStepper(const char* inName, int inDirection);
    bool CanStep(int inDirection) const;
    /// While a button is held, with the seconds that it has been repeating.
    void OnClickPlusButton(float inCount) { HoldStep(1, inCount); }
    void OnClickMinusButton(float inCount) { HoldStep(-1, inCount); }
    void HoldStep(int inDirection, float inHeldSeconds);
    /// A tap steps by one; the end of a hold only recomputes.
    void OnPointerUpAfterLongPressForPlus() { TapStep(1); }
    void OnPointerUpAfterLongPressForMinus() { TapStep(-1); }
    void TapStep(int inDirection);
    void CalculatePrizePoolSages();

    TournamentBasicDetails mCurTournament;
    ui::Rows<PrizeBreakupItem> mPrizeCells;
    std::int64_t mFakeParticipantCount = 1;
    bool mIsLongPress = false;
};

}  // namespace wb::platform
