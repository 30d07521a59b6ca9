#pragma once

#include "tests/support/headless/HeadlessTest.h"
#include "tests/support/ui/ScreenDriver.h"

namespace wb::test {

/// Gives every run of the fixture `Base` a window, and its tests the hands and eyes of `ScreenDriver`.
/// A QML warning fails the test. A fixture that overrides `OnLaunched` or `OnStopped` calls this one's too.
template <class Base>
class WithWindow : public Base, public ScreenDriver {
protected:
    WithWindow() : ScreenDriver(static_cast<Simulation&>(*this)) {}

    void OnLaunched() override {
        OpenWindow();
        Base::OnLaunched();
    }

    void OnStopped() override {
        Base::OnStopped();
        CloseWindow();
    }
};

using UiTest = WithWindow<HeadlessTest>;

}  // namespace wb::test
