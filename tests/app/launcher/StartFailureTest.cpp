/*
 * Checks that the start failure window shows and logs its reason, and that the app is asked to
 * quit only after the button or the back key.
 */
#include "app/launcher/StartFailure.h"

#include "engine/core/Loop.h"
#include "tests/support/ui/UiTest.h"

namespace wb::app {
namespace {

using StartFailureWindow = test::UiTest;

TEST_F(StartFailureWindow, SaysWhyAndQuitsWithTheButtonOrTheBackKey) {
    const std::string reason = "/home/asha/wake.json: the setting \"platform.serverAddress\" must be a text";
    for (const bool byButton : {true, false}) {
        // A fresh start for each way out; a quit request left from the first would spoil the check
        // before the second.
        Restart();
        Object::Create("StartFailure").Add<StartFailure>(reason);
        Frames(2);
        EXPECT_EQ(TextOf("StartFailure/reason"), reason);
        EXPECT_TRUE(Logged("Cannot start: " + reason));
        EXPECT_FALSE(Loop::Current().IsQuitRequested());
        if (byButton) {
            Tap("StartFailure/quit");
        } else {
            Back();
        }
        Frame();
        EXPECT_TRUE(Loop::Current().IsQuitRequested()) << (byButton ? "button" : "back key");
    }
}

}  // namespace
}  // namespace wb::app
