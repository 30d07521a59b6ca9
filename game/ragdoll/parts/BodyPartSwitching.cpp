// Switching a body part, and all below it, between animation and physics.

#include <algorithm>
#include <span>

#include "engine/log/Log.h"
#include "game/ragdoll/parts/BodyPart.h"
#include "game/ragdoll/parts/MimicBodyPart.h"

namespace wb::game {

BodyPart* BodyPart::topMostRagdollParent() {
    if (!isRagdoll()) return nullptr;
    // A ragdoll that can't be disabled on its own has a parent part that is a ragdoll too, so
    // `parentPart` is not null here.
    return canRagdollBeDisabledOnSelf() ? this : parentPart->topMostRagdollParent();
}

// Builds or picks the bones to simulate, switches the parts below the root one by one in place,
// then connects the root. The returned parts are the original ones even when copies are simulated.
BodyPart::Parts BodyPart::EnableRagdoll(Hierarchy& ragdollHierarchy, float resistance, float maxForce,
                                        EnableRagdollMode ragdollMode, bool overridePhysicalProperties) {
    ragdollHierarchy.clear();
    if (m_ragdoll == this || !isRigidbody) return {};
    const Parts sources = Owner().AllInChildren<BodyPart>();
    // Duplicates from an earlier call go first, which also gives the mimics back the settings they
    // had before; parts simulated in place are left alone.
    DestroyRagdollDuplicate(sources);
    // This has to come before duplication, because the duplicate takes its forces from this part.
    if (overridePhysicalProperties) SetRagdollPhysicalProperties(resistance, maxForce);

    const bool isDuplicated = ragdollMode == EnableRagdollMode::Duplicate;
    ragdollHierarchy = isDuplicated ? CreateRagdollDuplicate() : TransformHelpers::GetHierarchy(bone());
    const Parts simulated = ragdollHierarchy.front()->AllInChildren<BodyPart>();
    BodyPart& root = *simulated.front();
    // Marking the part first makes a repeated call on it return at once. The loop below relies on
    // that: a child's call already switches its own children, which the loop then reaches again.
    if (!isDuplicated) m_ragdoll = this;

    Hierarchy dropped;
    for (BodyPart* part : std::span(simulated).subspan(1)) {
        part->EnableRagdoll(dropped, resistance, maxForce, EnableRagdollMode::Normal, overridePhysicalProperties);
    }
    // A duplicate root simulates itself, so it counts as a ragdoll in place just like the parts
    // below it.
    if (isDuplicated) root.m_ragdoll = root;
    root.ConnectToParent();
    StopRigidbody(root.Owner().Get<physics::Body>());

    if (isDuplicated) {
        // The original bones take up the pose of their duplicates within this call instead of
        // waiting for the next update.
        for (BodyPart* source : sources) source->mimic().ApplyMimicTransformationsNow();
    }
    return sources;
}

BodyPart::Parts BodyPart::EnableRagdoll(Hierarchy& ragdollHierarchy, EnableRagdollMode ragdollMode) {
    return EnableRagdoll(ragdollHierarchy, defaultMaxResistance, defaultMaxForce, ragdollMode, false);
}

BodyPart::Parts BodyPart::EnableRagdoll(EnableRagdollMode ragdollMode) {
    Hierarchy dropped;
    return EnableRagdoll(dropped, ragdollMode);
}

BodyPart::Parts BodyPart::EnableRagdoll(Hierarchy& ragdollHierarchy, float resistance, float maxForce,
                                        EnableRagdollMode ragdollMode) {
    return EnableRagdoll(ragdollHierarchy, resistance, maxForce, ragdollMode, true);
}

BodyPart::Parts BodyPart::EnableRagdoll(float resistance, float maxForce, EnableRagdollMode ragdollMode) {
    Hierarchy dropped;
    return EnableRagdoll(dropped, resistance, maxForce, ragdollMode, true);
}

Hierarchy BodyPart::CreateRagdollDuplicate() {
    const Hierarchy sources = TransformHelpers::GetHierarchy(bone());
    Hierarchy copies = TransformHelpers::CreateDuplicateHierarchy(bone(), ragdollDuplicateSuffix);
    CopyBodyPartComponentsInHierarchy(sources, copies);
    // A duplicated limb hangs from the body that is still animated.
    copies.front()->Get<BodyPart>()->parentPart = parentPart;
    // Both lists have the same order, so index i is a bone and its copy, and the step above has
    // given the copy a part wherever the bone has one.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (auto* source = sources[i]->Get<BodyPart>()) source->FollowDuplicate(*copies[i]->Get<BodyPart>());
    }
    return copies;
}

void BodyPart::FollowDuplicate(BodyPart& duplicate) {
    duplicate.StorePositionSnapshot();
    // The duplicate inherits what this part was following. It must be copied before the target is
    // replaced below, and `DestroyRagdollDuplicate` hands it back later.
    duplicate.mimic().CopySettingsFrom(mimic());
    // The collider has to exist before `setTarget`, which checks for it when deciding whether to
    // switch off this part's own collider and have contacts passed on.
    duplicate.AddCollider(RigidbodyMode::Kinematic);
    m_ragdoll = duplicate;
    mimic().setTarget(&duplicate);
    mimic().setBlendWeight(1);
    // A part with a parent only copies the turn of its bone, while one without also has to be
    // placed in the world.
    mimic().transformationMode =
        parentPart ? MimicTransformationMode::LocalRotation : MimicTransformationMode::WorldPositionAndRotation;
    duplicate.SetRagdollPhysicalProperties(m_resistance, m_maxForce);
}

void BodyPart::CopyBodyPartComponentsInHierarchy(const Hierarchy& source, const Hierarchy& destination) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        auto* part = source[i]->Get<BodyPart>();
        if (!part) continue;
        // `at` throws if `destination` is too short for a bone that has a part.
        BodyPart& duplicate = CreateDuplicateBodyPart(*part, *destination.at(i));
        duplicate.parentPart = CopyBodyPartFieldValue(part->parentPart, source, destination);
        duplicate.oppositePart = CopyBodyPartFieldValue(part->oppositePart, source, destination);
    }
}

BodyPart& BodyPart::CreateDuplicateBodyPart(BodyPart& source, Object& destination) {
    BodyPart& duplicate = destination.GetOrAdd<BodyPart>();
    // Only the settings are assigned, so the collider, joint, mimic and ragdoll state stay the
    // duplicate's own. The two part references still point at the source's parts until
    // `CopyBodyPartComponentsInHierarchy` replaces them.
    static_cast<BodyPartSettings&>(duplicate) = source;
    duplicate.setCenterOfMass(source.centerOfMass());
    duplicate.SetRagdollPhysicalProperties(source.m_resistance, source.m_maxForce);
    duplicate.StoreInitialRotation(source.initialRotation());
    return duplicate;
}

// Maps a reference to the same index in the copies: a part on `source[2]` becomes the part on
// `destination[2]`. A null or a part outside `source` gives null. A copy not reached yet gets its
// part here, and the caller's loop later reuses it.
BodyPart* BodyPart::CopyBodyPartFieldValue(BodyPart* value, const Hierarchy& source, const Hierarchy& destination) {
    const auto place = value ? std::ranges::find(source, &value->bone()) : source.end();
    if (place == source.end()) return nullptr;
    Object& copy = *destination.at(place - source.begin());
    return copy.Get<BodyPart>() ? copy.Get<BodyPart>() : &CreateDuplicateBodyPart(*value, copy);
}

bool BodyPart::DisableRagdoll(RemoveRagdollMode removeMode) {
    if (!isRagdoll()) return true;
    if (!canRagdollBeDisabledOnSelf()) {
        log::Warning(
            "{0} could not disable ragdoll directly, as it is a child in a ragdoll chain under {1}. You must disable "
            "ragdoll on {1}.",
            bone().Name() + " (BodyPart)", topMostRagdollParent()->bone().Name() + " (BodyPart)");
        return false;
    }

    const Parts parts = Owner().AllInChildren<BodyPart>();
    for (const BodyPart* part : parts) {
        // The joints of all parts below go before this part's body does, since a child's joint may
        // hang from that body.
        if (part->m_joint) part->m_joint->DestroyNow();
    }
    // This comes before the mimic gets its old target back, so that a target with a collider can
    // switch this one off again.
    if (m_generatedCollider) m_generatedCollider->SetEnabled(true);
    if (auto* body = Owner().Get<physics::Body>()) {
        removeMode == RemoveRagdollMode::RetainCollidersAndRigidbodies ? body->SetKinematic(true) : body->DestroyNow();
    }
    if (removeMode == RemoveRagdollMode::RemoveCollidersAndRigidbodies) RemoveCollider();
    // A joint gives a little, which must not leave the bone out of its socket. Only a part that was connected has a
    // snapshot from then.
    if (parentPart && m_ragdoll == this) ResetToPositionSnapshot();

    DestroyRagdollDuplicate(parts);
    // Clearing this first ends the call that the loop makes on this very part, and lets its
    // children count as tops of their own chains.
    m_ragdoll = nullptr;
    for (BodyPart* part : parts) part->DisableRagdoll(removeMode);
    return true;
}

void BodyPart::DestroyRagdollDuplicate(const Parts& parts) {
    for (BodyPart* part : parts) {
        if (!part->m_ragdoll || part->m_ragdoll == part) continue;
        // If the mimic has been given another target in the meantime, that newer choice is kept.
        if (part->mimic().target() == part->m_ragdoll) part->mimic().CopySettingsFrom(part->m_ragdoll->mimic());
        part->m_ragdoll->Owner().Destroy();
    }
}

void BodyPart::OnDestroyed() {
    // A duplicate must not outlive its part; a part simulated in place refers to itself and has
    // nothing else to destroy.
    if (m_ragdoll && m_ragdoll != this) m_ragdoll->Owner().DestroyNow();
}

}  // namespace wb::game
