#pragma once

#include <string>
#include <string_view>

#include "engine/ui/View.h"

namespace wb::game {

/// What the race's screens share: panels that fade, and the ways out to the menu scene.
class RaceScreen : public ui::Controller {
protected:
    /// The values of the preference "StartWithPage" that these screens ask for.
    enum class MenuPage { Options = 1, Upgrade = 2, Store = 7, FriendsLeaderboard = 16 };

    static constexpr float kQuickFade = 0.1f;

    /// Both fade in real time, because the race is usually paused. A panel that fades out takes no more input, and is
    /// put away after the same time of game time.
    static void EnableGOwithAlphaTransition(ui::Widget& panel, float seconds);
    static void DisableGOwithAlphaTransition(ui::Widget& panel, float seconds);

    static void PauseRace(bool pause);
    static void PlayButtonSound();
    static void PlayResultMusic();
    static void LogTap(std::string_view eventName);

    /// These forget the run. The first two switch at once, the last goes through the loading screen.
    static void GoToMenu();
    static void GoToMenu(MenuPage page);
    static void LoadMenu(MenuPage page);
};

/// Whether this race was started by the platform, which then wants its score.
bool IsContestRace();
bool IsRacePaused();
bool IsPlayerDead();

/// "03:07"
std::string FormatMinutes(int seconds);

/// A figure on a result panel, which counts up from 0 in real time once the panel is shown.
class CountUp {
public:
    void Restart();
    int LerpNumber(int number, float multiplier = 1.3f) const;

    /// `number` scaled by `seconds` × `multiplier`, at most 1, in single precision and cut toward zero.
    static int LerpNumber(int number, double seconds, float multiplier = 1.3f);

private:
    double mShownAt = 0;
};

}  // namespace wb::game
