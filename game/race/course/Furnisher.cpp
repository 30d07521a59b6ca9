/*
 * Turns the rows, coin lines and boat runs of a layout into instances of templates, placed through
 * the Course. Rows and boats go through AddPiece, which picks a palette, while coins are made
 * directly from their own template. The random choices come from one generator seeded in the
 * constructor, so the same calls in the same order give the same result. Rows of the wrong length
 * and unknown letters raise a TemplateError.
 */
#include "game/race/course/Furnisher.h"

#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/track/MovingBoats.h"

namespace wb::game {
namespace {

// Places 0 and 8 are the banks, 1 and 7 the bars, and 2 to 6 the five lanes.
constexpr int kRowLength = Course::kLaneCount + 4;  // two banks and two bars
constexpr float kMooringGap = 1.7f;                 // m from the quay to the middle of a moored boat

constexpr float kCoinSpacing = 5;
constexpr float kCoinHeight = Course::kWaterLine + 0.95f;

constexpr float kCrossingSight = 70;  // m: a boat pulls out when the rider is this near
constexpr float kCrossingStop = 6;    // m short of the far wall

const Piece& PieceFor(const std::string& letter) {
    const auto& pieces = TrackPlans::Shipped().pieces;
    if (!pieces.contains(letter)) throw TemplateError("Track/pieces.json has no \"" + letter + "\"");
    return pieces.at(letter);
}

// Eases from lane to lane while `share` goes from 0 to 1. For lanes 1, 3, 2 a share of 0.25 is
// halfway between the first two and gives lane 2. The list needs at least one entry; with just one
// the line stays in that lane.
float LaneAlong(const std::vector<float>& lanes, float share) {
    const float place = share * static_cast<float>(lanes.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float swing = glm::smoothstep(0.0f, 1.0f, place - static_cast<float>(index));
    // At a share of 1 the index is already the last one, so the next is held back to it.
    return Lerp(lanes.at(index), lanes.at(std::min(index + 1, lanes.size() - 1)), swing);
}

}  // namespace

Object& Furnisher::AddPiece(const Piece& piece, Vec3 position, float yaw, Object& parent) {
    Object& object = Template("Prefabs/Track/Obstacles/" + piece.name).Instantiate(&parent);
    object.SetLocalPosition(position);
    object.SetLocalEuler({0, yaw, 0});
    if (!piece.palettes.empty()) {
        // The upper bound is exclusive, as the result is used directly as an index. A piece
        // without palettes uses up no draw.
        const int choice = mChance.Int(0, static_cast<int>(piece.palettes.size()));
        object.GetInChildren<render::MeshRenderer>(Search::All)->SetPalette(piece.palettes[choice]);
    }
    return object;
}

void Furnisher::AddRow(const Row& row, Object& parent) {
    if (std::ssize(row.pieces) != kRowLength) throw TemplateError("\"" + row.pieces + "\" is no row of the track");
    for (int place = 0; place < kRowLength; ++place) {
        const char letter = row.pieces[place];
        if (letter == '.' || letter == '|') continue;
        const Piece& piece = PieceFor({letter});
        // The first lane is at place 2 of the text, hence the shift.
        Vec3 position = mCourse.LanePoint(row.at, static_cast<float>(place - 2), Course::kWaterLine);
        float yaw = mCourse.Yaw(row.at);
        if (place == 0 || place == kRowLength - 1) {
            const float side = place == 0 ? -1 : 1;
            // A moored boat replaces the lane position with one measured from the quay, 15 - 1.7 =
            // 13.3 m from the middle at full width. It keeps the yaw of the course and so lies
            // parallel to the wall.
            position = mCourse.Point(row.at, side * (mCourse.HalfWidth(row.at) - kMooringGap), Course::kWaterLine);
        } else {
            yaw += mChance.Float(-piece.askew, piece.askew);
        }
        auto& element = AddPiece(piece, position, yaw, parent).Add<CTrackElement>();
        element.m_trackElementType = eTrackElementType::eTrackElementType_Obstacle;
    }
}

void Furnisher::AddCoins(const CoinLine& line, Object& parent) {
    // Rounds down, then spreads the coins evenly with one on each end: 22 m gives 4 gaps of 5.5 m
    // and 5 coins. Even a very short line has two.
    const int gaps = std::max(1, static_cast<int>((line.to - line.from) / kCoinSpacing));
    for (int coin = 0; coin <= gaps; ++coin) {
        const float share = static_cast<float>(coin) / static_cast<float>(gaps);
        // A quarter of a sine wave: steep at first and level at the end. A rise of 3 m has reached
        // about 2.1 m halfway.
        const float height = kCoinHeight + line.rise * std::sin(share * glm::half_pi<float>());
        Template("Prefabs/Track/Pickups/Coin")
            .Instantiate(&parent)
            .SetLocalPosition(mCourse.LanePoint(Lerp(line.from, line.to, share), LaneAlong(line.lanes, share), height));
    }
}

void Furnisher::AddBoat(const BoatRun& run, Object& parent) {
    // A boat without `to` crosses the canal: from the lanes left of the middle it heads right,
    // from the others left.
    const float across = run.lane < Course::kMiddleLane ? 90 : -90;
    Object& hull = AddPiece(PieceFor(run.piece), mCourse.LanePoint(run.from, run.lane, Course::kWaterLine),
                            mCourse.Yaw(run.from) + (run.to ? 0 : across), parent);
    Template("Prefabs/Effects/Wake").Instantiate(&hull).SetLocalPosition({0, 0.07f, -2});

    MovingBoat* boat = nullptr;
    if (run.to) {
        auto& follower = hull.Add<CTrackBoat>();
        follower.m_trackElementType = eTrackElementType::eTrackElementType_Boat;
        follower.m_laneType = static_cast<int>(run.lane);
        // The follower takes its run as shares of the chunk's length, so 120 m on a chunk of 200 m
        // becomes 0.6.
        follower.m_from = run.from / mCourse.Length();
        follower.m_to = *run.to / mCourse.Length();
        boat = &follower;
    } else {
        auto& crosser = hull.Add<CCrossingBoat>();
        crosser.m_trackElementType = eTrackElementType::eTrackElementType_CrossingBoat;
        crosser.m_minDistToStartMove = kCrossingSight;
        crosser.m_stopDistanceOffset = kCrossingStop;
        boat = &crosser;
    }
    // Speed and height are set alike for both kinds of boat, through their common base.
    boat->m_speed = run.speed;
    boat->m_yShift = Course::kWaterLine;
}

}  // namespace wb::game
