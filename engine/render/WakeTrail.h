#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/render/Listed.h"

namespace wb::render {

/// Leaves a spreading ribbon of foam on the water behind its object, the stronger the faster it goes. It needs no
/// driving: it pauses while the object is out of the water and breaks when the object jumps to another place.
/// Its public members are its template fields.
class WakeTrail : public Listed<WakeTrail> {
public:
    struct Point {
        Vec3 position;
        Vec3 right;
        double time = 0;
        float strength = 0;  ///< 0 to 1
    };

    float width = 1.2f;     ///< metres, at the object
    float widening = 5;     ///< metres a second
    float lifetime = 1.6f;  ///< seconds
    float fullSpeed = 14;   ///< metres a second at which the foam is thickest
    float reach = 1;        ///< metres above the water from which the object leaves no wake

    /// Catches up with game time. Whoever draws calls it.
    void Follow(float waterLevel);

    /// Oldest first; the last one is at the object.
    const std::deque<Point>& Points() const { return mPoints; }

    void Configure(Fields& field) override;

private:
    void OnEnabled() override;

    std::deque<Point> mPoints;
};

}  // namespace wb::render
