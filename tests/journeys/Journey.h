#pragma once

#include <string>

#include "game/shell/SceneLoader.h"
#include "platform/screens/tournaments/rows/TournamentScrollItem.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {

/// A whole player's way through the app, from its boot scene on.
class Journey : public AppTest {
protected:
    static constexpr double kLongestRace = 600;  // seconds

    /// Goes back from the introductions and offers that lie over that screen. False when it is not reached.
    bool TryDismissPopUpsOver(platform::UserinterfaceType screen) {
        for (int left = 5; left > 0 && Top() != screen; --left) {
            Back();
            Rest();
        }
        return Top() == screen;
    }

    void DismissPopUpsOver(platform::UserinterfaceType screen) { ASSERT_TRUE(TryDismissPopUpsOver(screen)); }

    /// False when the tournament is not listed.
    bool TryTapRowOf(const std::string& tournament) {
        for (int index = 0; index < Count("TournamentScrollItem"); ++index) {
            const std::string row = fmt::format("TournamentScrollItem[{}]", index);
            if (Find<platform::TournamentScrollItem>(row).TournamentID() == tournament) {
                if (!CanTap(row)) return false;
                Tap(row);
                return true;
            }
        }
        return false;
    }

    void TapRowOf(const std::string& tournament) {
        if (!TryTapRowOf(tournament)) FAIL() << "The tournament is not listed:\n" << VisibleText();
    }

    /// Steers for a moment and then lets the jet ski run into whatever comes, until the platform shows again.
    bool TryRaceUntilTheCrash() {
        if (!AwaitScene(game::SceneLoader::kRaceScene)) return false;
        // The race has the whole window, in landscape.
        if (platform::Host().IsSDKUIVisible() || GetWindow().IsPortrait()) return false;
        RunFor(6);
        KeyDown(input::Key::Left);
        RunFor(0.5);
        KeyUp(input::Key::Left);
        if (!RunUntil([] { return platform::Host().IsSDKUIVisible(); }, kLongestRace)) return false;
        Frames(2);
        Rest();
        return true;
    }

    /// The same, on to the result screen. Returns the score there.
    int RaceUntilTheCrash() {
        EXPECT_TRUE(TryRaceUntilTheCrash());
        DismissPopUpsOver(platform::UserinterfaceType::eTournamentResultUI);
        return std::stoi(TextOf("latestScore"));
    }
};

}  // namespace wb::test
