#pragma once

#include "engine/core/Math.h"

namespace wb::physics {

class Collider;

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;

    /// Where they first touched, and the direction there from `other` to `own`.
    Vec3 point;
    Vec3 normal;
};

/// A component derives from this too to hear what its object touches, after each physics step:
///     class Rock : public Component, public physics::ContactListener
///
/// A trigger reports to its own object. A solid collider reports to its own object and to that of its body.
/// A component that is not running hears nothing, and a pair that parts because one side was disabled or
/// deactivated parts silently.
class ContactListener {
public:
    /// At least one side belongs to a body that is not kinematic.
    virtual void OnContactBegan(const Contact&) {}
    virtual void OnContactEnded(const Contact&) {}

    /// At least one side is a trigger and at least one belongs to a body, kinematic or not. Both sides hear of it.
    /// A trigger that is crossed within one step counts too.
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}

    /// In every step of the overlap, the first included.
    virtual void OnTriggerHeld(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace wb::physics
