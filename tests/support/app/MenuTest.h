#pragma once

#include "engine/core/Scenes.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/framework/UIPageBase.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {

/// A test of the whole app that begins on the main menu.
class MenuTest : public AppTest {
protected:
    using enum game::eMenuStates;

    void SetUp() override {
        AppTest::SetUp();
        AwaitMenu();
    }

    void AwaitMenu() {
        ASSERT_TRUE(AwaitScene("UI"));
        AwaitSwitch();
    }

    /// Long enough for one page to fade out and the next to fade in.
    void AwaitSwitch() { RunFor(1.6); }

    /// Taps a button that leads to another page.
    void Follow(std::string_view button) {
        Tap(button);
        AwaitSwitch();
    }

    void GoBack() {
        Back();
        AwaitSwitch();
    }

    void Open(game::eMenuStates page) {
        game::MenuHandler::GetInstance().RequestState(page);
        AwaitSwitch();
    }

    static game::eMenuStates Page() { return game::MenuHandler::GetInstance().GetCurrentPageID(); }
    static game::ControlSystem& Game() { return game::ControlSystem::SharedInstance(); }
};

}  // namespace wb::test
