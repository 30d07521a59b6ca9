#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wb::physics {
class Collider;
}

namespace wb::test {

/// Rides the race as a player would with tilt steering: it looks at the track and what is on it, and holds the mouse
/// to the left or the right, with the nitro key as a last resort. It touches nothing else.
class SteeringBot : public Component {
public:
    /// Off, it keeps to `line` whatever is in the way.
    bool avoidsObstacles = true;

    /// Metres to the right of the middle lane that it is making for.
    float line = 0;

private:
    struct Motion {
        Vec3 position;
        float speed = 0;
        float course = 0;   // degrees, where it is going
        float heading = 0;  // where it points
        float lean = 0;     // -1 to 1
    };

    struct Boat {
        Handle<physics::Collider> hull;
        Vec3 position;
        Vec3 velocity;
    };

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    void SurveyTrack();
    void WatchBoats();
    void ChooseLine(const Motion& now);

    int NearestSurveyPoint(Vec3 position) const;

    /// -1 to 1, the lean that brings the jet ski on to that line.
    float LeanToward(float offset, const Motion& motion) const;

    /// How bad the next seconds look when it makes for one line and then for another.
    float RiskOf(float offset, float laterOffset, Motion motion) const;

    /// Whether anything will be within `berth` of the jet ski when it gets there, that many seconds from now.
    bool IsBlocked(const Motion& motion, float seconds, float berth) const;
    bool IsUnderFire(Vec3 position) const;

    std::vector<Boat> mBoats;
    bool mIsHunted = false;
    std::vector<Vec3> mMiddle;  // the middle lane, from about the jet ski on
    double mNextPlanTime = 0;
};

}  // namespace wb::test
