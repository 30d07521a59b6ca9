#pragma once

#include "engine/core/Math.h"

namespace wb::game {

class JetSki;

/// Floats the jet ski on four points, two at the bow and two at the stern, and brakes it in the water.
class CJS_BuoyancyHandler {
public:
    explicit CJS_BuoyancyHandler(JetSki& parent) : m_parent(parent) {}

    /// One physics step.
    void FixedUpdate();
    bool IsAboveWater() const { return m_percentageUnderWater <= 0; }

private:
    /// Pushes one end of the hull up and returns how far it is under water, 0 to 1.
    float Float(Vec3 end, float& surfaceHeight);
    void ApplyWaterDrag();

    JetSki& m_parent;

    // Heights of the water's collider, each as last found.
    float m_waterLevelFront = 0;
    float m_waterLevelRear = 0;
    float m_percentageUnderWater = 0;  // 0 to 1
};

}  // namespace wb::game
