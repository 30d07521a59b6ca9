/*
 * Boots the app and runs frames until a wanted object or scene appears.
 */
#include "tests/support/app/AppTest.h"

#include "app/App.h"
#include "engine/core/Scenes.h"

namespace wb::test {

void AppTest::StartClient() {
    app::Start();
    ASSERT_TRUE(RunUntil([] { return Object::FindComponent<platform::VelquinMirvoSDK>() != nullptr; }));
}

bool AppTest::AwaitScene(std::string_view name) {
    if (!RunUntil([name] { return Scenes::Current() == name; })) return false;
    // The scene's objects need one more frame to start.
    Frame();
    return true;
}

}  // namespace wb::test
