#pragma once

#include "engine/audio/Clip.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace wb::audio {
class Source;
}
namespace wb::physics {
class Body;
}

namespace wb::game {

class WaterSurface;

/// A free-running boat that floats in a `WaterSurface` and is driven with the arrow keys.
class BoatController : public Component, public physics::ContactListener {
public:
    void Configure(Fields& field) override;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEntered(physics::Collider& other) override;
    void OnTriggerHeld(physics::Collider& other) override;

    void Float(float submerged);
    void Drive(float throttle, float rudder, float waterLevel);
    void Brake(float submerged, float waterLevel);
    void Rev(float throttle);

    bool canControl = true;
    audio::Clip engineSound;
    Handle<Object> engineSpume;
    float mass = 3000;
    float angularDrag = 0.8f;
    float cogY = -0.5f;
    float motorForce = 10000;
    int rudderSensivity = 45;
    float m_boatTurnSensitivity = 441;
    int volume = 9000;
    Vec3 size{3, 3, 6};
    Vec3 drag{6, 4, 0.2f};    // along its own axes
    Handle<Object> startPos;  // where an end trigger sends it

    float rpmPitch = 0;
    Handle<WaterSurface> waterSurface;  // for one step only
    Handle<physics::Body> mBody;
    Handle<audio::Source> mEngine;
};

/// Turns a decorative boat slowly on the spot.
class BoatRotation : public Component {
    void OnFrame() override;
};

}  // namespace wb::game
