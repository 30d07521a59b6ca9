#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/race/course/Course.h"

namespace wb::game {

/// Puts the things of a layout on a course, as children of an object in the chunk's space.
class Furnisher {
public:
    Furnisher(const Course& course, std::string_view seed) : mCourse(course), mChance(SeedFrom(seed)) {}

    void AddRow(const Row& row, Object& parent);
    void AddCoins(const CoinLine& line, Object& parent);
    void AddBoat(const BoatRun& run, Object& parent);

private:
    Object& AddPiece(const Piece& piece, Vec3 position, float yaw, Object& parent);

    const Course& mCourse;
    Random mChance;
};

}  // namespace wb::game
