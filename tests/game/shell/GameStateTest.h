#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/race/Tags.h"
#include "game/shell/save/XmlParser.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {

/// The game state alone, with a record of what it announces.
class GameStateTest : public test::HeadlessTest, public Tracked {
protected:
    GameStateTest() {
        frameSeconds = 1.0 / 64;  // exact in binary, so that a tick comes every sixteenth frame
        ControlSystem::OnControlSystemUpdate.Add(
            this,
            [this](ControlSystemNotificationType type, const SaveTable& info) { notices.emplace_back(type, info); });
    }

    static ControlSystem& Game() { return ControlSystem::SharedInstance(); }

    static SaveTable Shipped(std::string_view file) {
        SaveTable table;
        EXPECT_TRUE(XmlParser::SharedInstance().loadFromResourceFolder(file, table, false)) << file;
        return table;
    }

    static SaveTable Stored(std::string_view file) {
        SaveTable table;
        EXPECT_TRUE(XmlParser::SharedInstance().loadFromPathFromNonResourceFolder(file, table, true)) << file;
        return table;
    }

    /// Leaves an edited copy of a shipped table as the stored file. Call it before the first `Game()` of a run.
    template <class Edit>
    static void StoreEdited(std::string_view file, Edit edit) {
        SaveTable table = Shipped(file);
        edit(table);
        ASSERT_TRUE(XmlParser::SharedInstance().writeToDisk(file, table, true));
    }

    static void Touch(int layer, std::string tag, bool armoured = false) {
        Object& other = Object::Create("Other");
        other.SetLayer(layer);
        other.SetTag(std::move(tag));
        Game().OnCollision(other, armoured);
        other.DestroyNow();
    }

    /// Covers the distance within one tick.
    void Ride(float metres) {
        Game().UpdatePlayerDisplacement(metres);
        Frames(16);
    }

    std::vector<SaveTable> Notices(ControlSystemNotificationType type) const {
        std::vector<SaveTable> tables;
        for (const auto& [each, info] : notices) {
            if (each == type) tables.push_back(info);
        }
        return tables;
    }

    std::vector<std::pair<ControlSystemNotificationType, SaveTable>> notices;
};

}  // namespace wb::game
