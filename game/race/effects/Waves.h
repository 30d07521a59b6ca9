#pragma once

#include <array>

#include "engine/core/Object.h"

namespace wb::game {

/// Three sine waves on two axes.
struct Waves {
    struct Wave {
        float frequency;  ///< radians a second
        Vec2 motion;
    };

    /// Their sum at the present game time.
    Vec2 Now() const;
    void Configure(Fields& field);

    std::array<Wave, 3> parts;
};

/// A body of water, as a trigger, from which floating boats take their waves.
class WaterSurface : public Component {
public:
    void Configure(Fields& field) override;

    Waves waves{{{{0, {0.08f, 0.015f}}, {1.3f, {0.025f, 0.1f}}, {0.3f, {0.125f, 0.03f}}}}};
    int waterDragFactor = 8;

private:
    void OnStart() override;
};

/// Rocks a floating prop. It owns its object's local rotation, so colliders belong on another object.
class Buoyancee : public Component {
public:
    void Configure(Fields& field) override { mWaves.Configure(field); }

private:
    void OnFrame() override;

    Waves mWaves{{{{5.5f, {2.58f, 2.015f}}, {4.7f, {1.025f, 1.51f}}, {7.3f, {2.125f, 1.53f}}}}};
};

}  // namespace wb::game
