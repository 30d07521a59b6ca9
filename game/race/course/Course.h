#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/race/course/TrackPlans.h"

namespace wb::game {

/// The shape of one chunk, in the chunk's own space: it starts at `kStart` and runs along -z.
/// `at` is metres along the centre line, which goes straight on beyond both ends.
class Course {
public:
    static constexpr int kLaneCount = 5;
    static constexpr float kMiddleLane = 2;
    static constexpr float kHalfWidth = 15;
    static inline const Vec3 kStart{-21, 0, 0};

    // Heights.
    static constexpr float kBed = -3.5f;  ///< the water's collider, on which the buoyancy is reckoned
    static constexpr float kWaterLine = -2.6f;
    static constexpr float kRideHeight = -2.1f;
    static constexpr float kQuayTop = -1;

    explicit Course(const ChunkPlan& plan);

    float Length() const { return mLength; }

    /// Of something that faces along the track, in degrees.
    float Yaw(float at) const;
    float HalfWidth(float at) const;

    Vec3 Point(float at, float right, float height) const;
    Vec3 LanePoint(float at, float lane, float height) const;

    /// On the quay's edge; `side` is -1 for the left bank and 1 for the right.
    Vec3 BankPoint(float at, float side, float height) const { return Point(at, side * HalfWidth(at), height); }

    /// Distances from 0 to the length, about `spacing` apart.
    std::vector<float> Stations(float spacing) const;

private:
    struct Pose {
        Vec3 position;
        float yaw;
    };

    Pose PoseAt(float at) const;

    const ChunkPlan& mPlan;
    float mLength = 0;
};

}  // namespace wb::game
