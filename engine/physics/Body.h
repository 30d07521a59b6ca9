#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wb::physics {

namespace detail {
class Mover;
}

/// Lets the simulation move its object, with the colliders on it and below it.
///
/// In a step hook the object stands at its simulated pose; in a frame, between the last two, so that it is drawn
/// smoothly. Scripts may set the object's pose at any time: the body follows and keeps its velocity.
///
///     { "type": "Body", "mass": 1, "drag": 0, "angularDrag": 0.05, "gravity": true, "kinematic": false,
///       "continuous": false, "upright": false, "centerOfMass": [0, 0, 0], "inertiaScale": 1 }
class Body final : public Component {
public:
    struct Settings {
        float mass = 1;  // kg

        /// The share of the velocity that is lost in a second.
        float drag = 0;
        float angularDrag = 0.05f;
        bool usesGravity = true;

        /// Only scripts move it. It still pushes other bodies and sets off triggers.
        bool isKinematic = false;

        /// Never passes through a solid, however fast it is; costs time only just before a hit.
        bool isContinuous = false;

        /// The simulation turns it about the world's up axis only.
        bool staysUpright = false;

        /// In its object's space, unscaled. When absent, the middle of its solid colliders.
        std::optional<Vec3> centerOfMass;

        /// Above 1 it is harder to spin than its shape and mass suggest.
        float inertiaScale = 1;
    };

    Body();
    explicit Body(const Settings& settings);
    ~Body() override;

    const Settings& Setup() const { return mSettings; }
    void SetSetup(const Settings& settings);

    float Mass() const { return mSettings.mass; }
    void SetMass(float mass);
    void SetCenterOfMass(Vec3 center);
    void SetDrag(float drag) { mSettings.drag = drag; }
    void SetAngularDrag(float drag) { mSettings.angularDrag = drag; }
    bool UsesGravity() const { return mSettings.usesGravity; }
    void SetUsesGravity(bool usesGravity);
    bool IsKinematic() const { return mSettings.isKinematic; }
    void SetKinematic(bool isKinematic);

    /// In world axes, m/s and radians a second. Both become zero when it turns kinematic or is deactivated.
    Vec3 Velocity() const { return mVelocity; }
    void SetVelocity(Vec3 velocity);
    float Speed() const { return glm::length(mVelocity); }
    Vec3 AngularVelocity() const { return mAngularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    /// Zeroes both velocities and forgets the forces added for the next step.
    void Stop();

    /// In world space. Each acts for the whole of the next step.
    void AddForce(Vec3 newtons);
    void AddForceAt(Vec3 newtons, Vec3 point);
    void AddTorque(Vec3 newtonMetres);

    /// A force away from `origin` that fades to nothing at `radius` from the body's bounds. `lift` lowers the origin
    /// that gives the direction, so that things are thrown upward.
    void AddBlast(float newtons, Vec3 origin, float radius, float lift = 0);

    void Configure(Fields& field) override;

private:
    friend class detail::Mover;

    Vec3 WorldCenterOfMass() const;
    void OnEnabled() override;
    void OnDisabled() override;

    Settings mSettings;
    Vec3 mVelocity;
    Vec3 mAngularVelocity;
    Vec3 mForce;
    Vec3 mTorque;
    std::unique_ptr<detail::Mover> mMover;
};

}  // namespace wb::physics
