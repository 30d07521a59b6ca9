#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Record.h"

/// The short descriptions in resources/Track from which the track is computed (docs/track.md).
/// `at`, `from` and `to` are metres along a chunk's centre line; lanes count from 0 on the left and may be fractions.
namespace wb::game {

/// Of the centre line: an arc that turns so many degrees to the right, or a straight.
struct Stretch {
    float length = 0;
    float turn = 0;

    void Fields(json::Visitor& field) {
        field("length", length);
        field("turn", turn);
    }
};

/// The banks close in over `ramp` metres after `from`, and part again before `to`.
struct Narrows {
    float from = 0;
    float to = 0;
    float ramp = 1;
    float by = 0;  ///< metres on each side

    void Fields(json::Visitor& field) {
        field("from", from);
        field("to", to);
        field("ramp", ramp);
        field("by", by);
    }
};

/// Obstacles abreast, as in "g|r..^.|.": the pieces on the five lanes, between those moored at the two banks.
struct Row {
    float at = 0;
    std::string pieces;

    void Fields(json::Visitor& field) {
        field("at", at);
        field("pieces", pieces);
    }
};

/// It swings evenly through its lanes, and climbs by `rise` on the way.
struct CoinLine {
    float from = 0;
    float to = 0;
    std::vector<float> lanes;
    float rise = 0;

    void Fields(json::Visitor& field) {
        field("from", from);
        field("to", to);
        field("lanes", lanes);
        field("rise", rise);
    }
};

/// A boat that follows its lane to `to`; without that, one that crosses the canal at `from`.
struct BoatRun {
    std::string piece;
    float lane = 0;
    float from = 0;
    std::optional<float> to;
    float speed = 0;

    void Fields(json::Visitor& field) {
        field("piece", piece);
        field("lane", lane);
        field("from", from);
        field("to", to);
        field("speed", speed);
    }
};

/// The content of an element set, for any chunk.
struct Layout {
    std::vector<Row> rows;
    std::vector<CoinLine> coins;
    std::vector<BoatRun> boats;

    /// With left and right exchanged.
    Layout Mirrored() const;

    void Fields(json::Visitor& field) {
        field("rows", rows);
        field("coins", coins);
        field("boats", boats);
    }
};

/// What a letter in a row stands for.
struct Piece {
    std::string name;  ///< of a template in Prefabs/Track/Obstacles
    float askew = 0;   ///< it lies up to this many degrees off the track's direction
    std::vector<std::string> palettes;

    void Fields(json::Visitor& field) {
        field("name", name);
        field("askew", askew);
        field("palettes", palettes);
    }
};

/// How a part of a bank looks. Each list holds models to choose from.
struct DistrictStyle {
    float setback = 0;  ///< from the quay's edge to the facades
    std::vector<std::string> houses;
    std::vector<std::string> promenade;  ///< in turn along the edge
    std::vector<std::string> yard;       ///< scattered between the promenade and the houses
    bool lawn = false;

    void Fields(json::Visitor& field) {
        field("setback", setback);
        field("houses", houses);
        field("promenade", promenade);
        field("yard", yard);
        field("lawn", lawn);
    }
};

/// It begins where the one before it ends.
struct District {
    std::string style;
    float to = 0;

    void Fields(json::Visitor& field) {
        field("style", style);
        field("to", to);
    }
};

/// A single model. On the centre line it spans the canal; elsewhere it stands on the bank and faces the rider.
struct Landmark {
    std::string model;
    float at = 0;
    float right = 0;   ///< of the centre line
    float height = 0;  ///< above the bank

    bool SpansCanal() const { return right == 0; }

    void Fields(json::Visitor& field) {
        field("model", model);
        field("at", at);
        field("right", right);
        field("height", height);
    }
};

struct ChunkPlan {
    std::vector<Stretch> line;
    std::optional<Narrows> narrows;
    std::vector<District> left;
    std::vector<District> right;
    std::vector<Landmark> landmarks;
    bool sheltered = false;  ///< from the helicopter
    float powerUpLane = 2;
    std::map<std::string, std::vector<Row>> obstacles;  ///< its own groups, by category

    void Fields(json::Visitor& field) {
        field("line", line);
        field("narrows", narrows);
        field("left", left);
        field("right", right);
        field("landmarks", landmarks);
        field("sheltered", sheltered);
        field("powerUpLane", powerUpLane);
        field("obstacles", obstacles);
    }
};

struct TrackPlans {
    /// Read once in a run. Throws json::Error.
    static const TrackPlans& Shipped();

    TrackPlans();

    std::map<std::string, ChunkPlan> chunks;
    std::map<std::string, DistrictStyle> districts;
    std::map<std::string, Piece> pieces;
    std::map<std::string, std::vector<Layout>> layouts;  ///< by category
};

/// For choices that are to look random but be the same in every race.
std::uint64_t SeedFrom(std::string_view name);

}  // namespace wb::game
