#pragma once

#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/shell/KSMainGameController.h"
#include "tests/support/race/RaceTest.h"

namespace wb::test {

class RaceScreensTest : public RaceTest {
protected:
    [[nodiscard]] bool Await(std::string_view path, double limitSeconds = 30) {
        // Looked up once, because a search of the whole race scene in every frame is slow.
        const Object& object = Find(path).Owner();
        return RunUntil([&] { return object.IsActive() && IsShown(path); }, limitSeconds);
    }

    [[nodiscard]] bool AwaitScene(std::string_view name) {
        return RunUntil([name] { return Scenes::Current() == name; });
    }

    /// Call it before the race is loaded.
    static void EnterContestMode() {
        Template("Prefabs/Shell/CanvasHolder").Instantiate();
        game::KSMainGameController::SharedInstance().SetGameMode(game::eGameMode::eContest);
    }

    static game::CommonScreenHandler& Common() { return *game::CommonScreenHandler::I(); }
    static game::GameResultMenuHandler& Results() { return *game::GameResultMenuHandler::I(); }
};

}  // namespace wb::test
