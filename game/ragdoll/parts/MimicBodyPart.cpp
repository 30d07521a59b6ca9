/*
 * Blends a part's pose with that of its target and writes the result to the bone or to the drive
 * of its joint. Computing comes before applying, and the blended pose is kept in between. Setting
 * a target also decides which of the two collides, and the broadcaster placed on the target brings
 * its contacts back to the follower's listeners.
 */
#include "game/ragdoll/parts/MimicBodyPart.h"

#include "engine/core/Fields.h"
#include "game/ragdoll/helpers/JointHelpers.h"

namespace wb::game {

WB_REGISTER_COMPONENT(MimicBodyPart);
WB_REGISTER_COMPONENT(CollisionBroadcaster);

void MimicBodyPart::Configure(Fields& field) {
    field("m_target", m_target);
    field("m_blendWeight", m_blendWeight);
    field("transformationMode", transformationMode, {"LocalRotation", "WorldPositionAndRotation"});
}

void MimicBodyPart::setTarget(BodyPart* target) {
    physics::Collider* ownCollider = bodyPart().generatedCollider();
    if (!target) {
        auto* broadcaster = m_target ? m_target->Owner().Get<CollisionBroadcaster>() : nullptr;
        // An object has one broadcaster, which a later follower may have taken over, so it is
        // removed only while it still points here.
        if (broadcaster && broadcaster->target == &Owner()) broadcaster->DestroyNow();
        if (ownCollider) ownCollider->SetEnabled(true);
    } else if (target && target->generatedCollider()) {
        target->Owner().GetOrAdd<CollisionBroadcaster>().target = Owner();
        if (ownCollider) ownCollider->SetEnabled(false);
    }
    m_target = target;
}

void MimicBodyPart::SetBlendWeight(float weight, MimicPropagationMode mode) {
    if (mode == MimicPropagationMode::Hierarchy) {
        for (MimicBodyPart* each : Owner().AllInChildren<MimicBodyPart>()) each->setBlendWeight(weight);
    }
    setBlendWeight(weight);
}

void MimicBodyPart::CopySettingsFrom(const MimicBodyPart& other) {
    // Going through `setTarget` rewires colliders and broadcasters along with the reference.
    setTarget(other.m_target);
    setBlendWeight(other.m_blendWeight);
    transformationMode = other.transformationMode;
    SetEnabled(other.IsEnabled());
}

void MimicBodyPart::ComputeMimicTransformations() {
    if (IsIdle()) return;
    const Object &own = Owner(), &followed = m_target->bone();
    if (transformationMode == MimicTransformationMode::LocalRotation) {
        // With a weight of 0.25 the result lies a quarter of the way to the target. The position
        // is left untouched in this mode.
        m_rotation = Lerp(own.LocalRotation(), followed.LocalRotation(), m_blendWeight);
    } else {
        m_rotation = Lerp(own.Rotation(), followed.Rotation(), m_blendWeight);
        m_position = Lerp(own.Position(), followed.Position(), m_blendWeight);
    }
}

void MimicBodyPart::ApplyMimicTransformations() {
    if (IsIdle()) return;
    BodyPart& part = bodyPart();
    // The joint is tested first because a jointed part may be simulated as well, and the next
    // branch would then leave its drive without a target.
    if (part.joint()) {
        JointHelpers::SetJointTargetRotationUsingLocalRotation(*part.joint(), part.initialRotation(),
                                                               part.jointFrameOffset(), m_rotation);
    } else if (part.CurrentRigidbodyMode() == RigidbodyMode::NotKinematic) {
        return;  // the free root of a ragdoll belongs to the physics
    } else if (transformationMode == MimicTransformationMode::LocalRotation) {
        Owner().SetLocalRotation(m_rotation);
    } else {
        Owner().SetPose(m_position, m_rotation);
    }
}

void MimicBodyPart::ApplyMimicTransformationsNow() {
    ComputeMimicTransformations();
    ApplyMimicTransformations();
}

void CollisionBroadcaster::Configure(Fields& field) {
    field("target", target);
}

void CollisionBroadcaster::Forward(void (ContactListener::*hook)(const physics::Contact&),
                                   const physics::Contact& contact) {
    // The target's listeners can include a broadcaster that points back here. The flag ends that
    // round trip, which would otherwise never stop; without a target it is not set.
    if (!target || std::exchange(m_isForwarding, true)) return;
    for (ContactListener* listener : target->All<ContactListener>()) (listener->*hook)(contact);
    m_isForwarding = false;
}

}  // namespace wb::game
