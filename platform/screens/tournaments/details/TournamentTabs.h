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
    void ShowRules();

    /// `inDirection` is 1 for the plus button and -1 for the minus button.
    void BindStepper(const char* inName, int inDirection);
    bool CanStep(int inDirection) const;
    void OnHoldStep(int inDirection, float inHeldSeconds);
    void OnRelease(int inDirection);
    void CalculatePrizePoolSages();

    TournamentBasicDetails mCurTournament;
    ui::Rows<PrizeBreakupItem> mPrizeCells;
    std::int64_t mFakeParticipantCount = 1;
    bool mIsLongPress = false;
};

}  // namespace wb::platform
