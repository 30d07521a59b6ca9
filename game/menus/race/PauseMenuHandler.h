#pragma once

#include "game/menus/race/PauseMenu.h"

namespace wb::game {

class PauseMenuGetStats;

/// The pause menu of the endless, challenge and contest races. In a contest it is a time-out: when that runs out, or
/// the player leaves, the race ends with the score so far.
class PauseMenuHandler : public PauseMenu {
public:
    using PauseMenu::PauseMenu;

    void OnPause() override;
    void ResumeAfterCountdown() override;
    void OnHome() override;
    void RestartLevel() override;
    void StopCountDown() { StopRoutine(mContestCountdown); }

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;
    bool IsInCinematicShot() const override;

    Routine CountDownContestPause();
    void EndContestRace();

    Handle<PauseMenuGetStats> m_pauseMenuGetStats;
    RoutineId mContestCountdown{};
};

}  // namespace wb::game
