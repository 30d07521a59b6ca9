#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>

#include "tests/support/app/AppTest.h"

namespace wb::test {

/// Uses the whole app at random while the server spoils one request in ten.
class Monkey : public AppTest {
protected:
    Monkey() { frameSeconds = 0.1; }

    void Seed(unsigned seed) { mRandom.seed(seed); }

    /// One tap, key, typed text, drag, trip to the background or change of the window's size, and a short wait.
    void Act();

    /// With the server in good health, backs and taps its way to the game's home dialog; false when it is stuck.
    [[nodiscard]] bool FindTheWayHome();

    bool IsAtHome() { return !platform::Host().IsSDKUIVisible() && CanTap("KSHomeDialog/contest"); }

    /// Withdraws the coming fault, and sends again what has failed.
    void HealTheServer();

    /// The latest actions, oldest first, and what the screen reads.
    std::string Trail();

    /// How many actions were made on each of the platform's screens.
    std::map<platform::UserinterfaceType, int> visits;

private:
    int Below(int limit) { return static_cast<int>(mRandom() % static_cast<unsigned>(limit)); }
    template <class Range>
    const auto& OneOf(const Range& range) {
        return range[static_cast<std::size_t>(Below(static_cast<int>(std::size(range))))];
    }
    /// Whether the current screen has had far more than its share of the actions.
    bool IsOverstaying();
    /// Taps its way out, such as "close", or goes back.
    void LeaveTheScreen();
    Vec2 Anywhere();
    void Note(std::string action);

    void TapAControl();
    void TypeSomething();
    void HoldAKey();
    void DragSomewhere();
    void LeaveAndReturn();
    void ResizeTheWindow();
    void SpoilARequest();

    std::mt19937 mRandom;
    std::deque<std::string> mTrail;
    std::map<std::string, int> mTaps;  // by screen and control
    bool mIsFaultPending = false;
};

}  // namespace wb::test
