#pragma once

#include "game/shell/save/SaveValue.h"

namespace wb::game {

/// A view of something that is bought level by level, such as a jet ski's speed or nitro: a table with "CurrentLevel"
/// (the levels owned) and "Levels" (each with its "Cost" and "BoostBy").
class LevelLadder {
public:
    explicit LevelLadder(const SaveTable& table) : m_table(table) {}

    int Owned() const;
    bool IsAtTop() const;

    /// Of the level that is bought next; at the top, of the last one.
    int NextCost() const;
    float NextBoost() const;

    /// Throws SaveDataError unless all of the above can be read.
    void Validate() const;

private:
    const SaveList& Levels() const;
    const SaveTable& Next() const;

    const SaveTable& m_table;
};

}  // namespace wb::game
