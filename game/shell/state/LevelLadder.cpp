/*
 * Answers questions about one ladder straight from a save table that it only refers to, so the
 * table must outlive it and later changes to the table show at once.
 */
#include "game/shell/state/LevelLadder.h"

#include <algorithm>

#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using namespace ControlSystemConstants;

int LevelLadder::Owned() const {
    return m_table[kJetSkiCurrentLevel].ToRoundedInt();
}

bool LevelLadder::IsAtTop() const {
    return Owned() >= std::ssize(Levels());
}

int LevelLadder::NextCost() const {
    return Next()[kCost].ToInt();
}

float LevelLadder::NextBoost() const {
    return Next()[kBoostBy].ToFloat();
}

void LevelLadder::Validate() const {
    Require(Owned() >= 0 && !Levels().empty(), "A ladder of levels is empty, or its level is negative");
    for (const SaveValue& level : Levels()) {
        RequireInts(level.AsTable(), {kCost});
        RequireFloats(level.AsTable(), {kBoostBy});
    }
}

const SaveList& LevelLadder::Levels() const {
    return m_table[kLevels].AsList();
}

const SaveTable& LevelLadder::Next() const {
    // The count of owned levels is also the index of the next one. With three levels, owning 1
    // gives index 1, the second level; owning 3 is held at 2, the last. An empty list would give
    // -1, which Validate rules out.
    return TableAt(Levels(), std::min(Owned(), static_cast<int>(Levels().size()) - 1));
}

}  // namespace wb::game
