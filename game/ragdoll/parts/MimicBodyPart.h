#pragma once

#include "engine/physics/ContactListener.h"
#include "game/ragdoll/parts/BodyPart.h"

namespace wb::game {

enum class MimicPropagationMode { Self = 0, Hierarchy = 1 };
enum class MimicTransformationMode { LocalRotation = 0, WorldPositionAndRotation = 1 };

/// Makes a body part follow another: its bone directly, or through its joint's drive while it has one.
/// It moves nothing by itself; `MimicBiped` applies it after every frame.
class MimicBodyPart : public Component {
public:
    void Configure(Fields& field) override;

    BodyPart& bodyPart() const { return Owner().GetOrAdd<BodyPart>(); }
    BodyPart* target() const { return m_target; }

    /// A target with a collider collides in this part's place, and passes its contacts on.
    void setTarget(BodyPart* target);

    /// 0 keeps the part's own pose, 1 takes the target's.
    float blendWeight() const { return m_blendWeight; }
    void setBlendWeight(float weight) { m_blendWeight = Clamp01(weight); }
    void SetBlendWeight(float weight, MimicPropagationMode mode = MimicPropagationMode::Self);
    void CopySettingsFrom(const MimicBodyPart& other);

    Vec3 currentMimicTargetPosition() const { return m_position; }
    Quat currentMimicTargetRotation() const { return m_rotation; }
    void ComputeMimicTransformations();
    void ApplyMimicTransformations();
    void ApplyMimicTransformationsNow();

    MimicTransformationMode transformationMode = MimicTransformationMode::LocalRotation;

private:
    void OnCreated() override {
        setBlendWeight(m_blendWeight);  // a template may give any number
        setTarget(m_target);
    }
    bool IsIdle() const { return !m_target || m_blendWeight <= 0; }

    Handle<BodyPart> m_target;
    float m_blendWeight = 1;
    Vec3 m_position;
    Quat m_rotation;
};

/// Passes the contacts of its object on to the listeners on another.
class CollisionBroadcaster : public Component, public physics::ContactListener {
public:
    void Configure(Fields& field) override;

    void OnContactBegan(const physics::Contact& contact) override {
        Forward(&ContactListener::OnContactBegan, contact);
    }
    void OnContactEnded(const physics::Contact& contact) override {
        Forward(&ContactListener::OnContactEnded, contact);
    }

    Handle<Object> target;

private:
    void Forward(void (ContactListener::*hook)(const physics::Contact&), const physics::Contact& contact);

    bool m_isForwarding = false;  // two parts may follow each other
};

}  // namespace wb::game
