// Switching a whole biped between animation and physics.

#include <algorithm>

#include "game/ragdoll/biped/MimicBiped.h"

namespace wb::game {
namespace {

/// The bones and their copies, of which the first stands for the source at `indexOffset`.
struct Copies {
    Object* CopyOf(const Object* bone) const {
        // A bone that is not found gets the index `source.size()` and so fails the range test.
        // With an offset of 3, source bone 5 maps to duplicate 2, while bone 1 lies before the
        // copied range and gives null.
        const auto index = std::ranges::find(source, bone) - source.begin();
        const bool isCopied =
            index < std::ssize(source) && index >= indexOffset && index - indexOffset < std::ssize(duplicate);
        return isCopied ? duplicate[index - indexOffset] : nullptr;
    }

    BodyPart* GetCorrespondingPart(const BodyPart* sourcePart) const {
        const Object* copy = sourcePart ? CopyOf(&sourcePart->bone()) : nullptr;
        return copy ? copy->Get<BodyPart>() : nullptr;
    }

    BodyPartChain::Entries CorrespondingEntries(const BodyPartChain& chain) const {
        BodyPartChain::Entries entries;
        // A part without a copy leaves a null entry, so that positions in both chains still agree.
        for (const Handle<BodyPart>& part : chain.parts) entries.emplace_back(GetCorrespondingPart(part));
        return entries;
    }

    /// A new chain of the corresponding parts and terminal part, with the source's limit distribution.
    BodyPartChain GetCorrespondingChain(const BodyPartChain& sourceChain) const {
        return {CorrespondingEntries(sourceChain), GetCorrespondingPart(sourceChain.terminalJoint),
                sourceChain.angularLimitDistribution};
    }

    // Both lists are held by reference and must outlive this object.
    const Hierarchy& source;
    const Hierarchy& duplicate;
    std::ptrdiff_t indexOffset = 0;
};

}  // namespace

void Biped::EnableRagdoll(float resistance, float maxForce, bool overridePhysicalProperties) {
    // These come before the early return, so calling this on a running ragdoll still switches both
    // components back on.
    SetEnabled(true);
    mimic().SetEnabled(true);
    if (isRagdoll()) return;

    // A get-up may also run on another component, which only the number stops.
    StopRoutine("GetUp");
    ++m_getUpNumber;
    // A get-up stopped during its fade leaves the weight part of the way up. The full weight has
    // to be back before the parts take their mimic pose below; the exchange makes sure it is
    // restored once only.
    if (const auto weight = std::exchange(m_weightAfterGetUp, std::nullopt)) mimic().setBlendWeight(*weight);
    if (anim) {
        anim->Stop();
        anim->SetEnabled(false);
    }
    // The parts take the followed pose before physics takes over, so the fall starts from there.
    for (BodyPart* part : allParts()) part->mimic().ApplyMimicTransformationsNow();
    m_ragdoll = this;
    Hierarchy dropped;
    pelvis->EnableRagdoll(dropped, resistance, maxForce, EnableRagdollMode::Normal, overridePhysicalProperties);
}

void Biped::DisableRagdoll(RemoveRagdollMode removeMode, DisableRagdollMode disableMode) {
    if (!isRagdoll()) {
        // After a ragdoll in place, the previous one is the character itself, which goes with it.
        if (disableMode == DisableRagdollMode::Kill && previousRagdoll) previousRagdoll->Owner().DestroyNow();
        return;
    }
    // The position is read before anything is switched off. With a separate ragdoll it is the
    // place where that one came to lie, and the own pelvis is moved there.
    const Vec3 pelvisPosition = m_ragdoll->pelvis->bone().Position();
    if (m_ragdoll == this) {
        pelvis->DisableRagdoll(removeMode);
    } else {
        DisableSeparateRagdoll(removeMode);
    }
    pelvis->bone().SetPosition(pelvisPosition);
    // After a ragdoll in place, this makes the biped its own previous ragdoll.
    previousRagdoll = std::exchange(m_ragdoll, nullptr);
}

void Biped::DisableSeparateRagdoll(RemoveRagdollMode removeMode) {
    if (m_ragdoll->mimic().target()) mimic().CopySettingsFrom(m_ragdoll->mimic());
    // The separate ragdoll loses its colliders and rigidbodies in either mode. `removeMode` only
    // decides whether the character's own generated colliders are switched on again.
    m_ragdoll->pelvis->DisableRagdoll(RemoveRagdollMode::RemoveCollidersAndRigidbodies);
    if (removeMode == RemoveRagdollMode::RemoveCollidersAndRigidbodies) return;
    for (const BodyPart* part : allParts()) {
        if (part->generatedCollider()) part->generatedCollider()->SetEnabled(true);
    }
}

void Biped::DisableRagdoll(DisableRagdollMode) {
    if (!m_ragdollHierarchy.empty() && m_ragdollHierarchy.front()) {
        // The simulated copy is put away whole through its first object. This branch does not
        // touch a ragdoll in place, which is why the get-up calls `StopSimulatingInPlace`
        // beforehand.
        m_ragdollHierarchy.front()->SetActive(false);
    } else if (m_ragdoll == this) {
        // With no simulated copy to put away, a ragdoll in place is switched off in place, so that it stops falling.
        StopSimulatingInPlace();
    }
    mimic().setTarget(nullptr);
    m_ragdoll = nullptr;
    SetEnabled(false);
    mimic().SetEnabled(false);
}

void Biped::StopSimulatingInPlace() {
    const Handle<Biped> previous = previousRagdoll;
    DisableRagdoll(RemoveRagdollMode::RetainCollidersAndRigidbodies, DisableRagdollMode::Normal);
    // Switching off records this biped as the previous ragdoll. The earlier value is put back,
    // because a later `Kill` destroys that ragdoll's object and `RestorePoseToSnapshot` poses its
    // parts.
    previousRagdoll = previous;
}

void Biped::SetRagdollPhysicalProperties(float resistance, float maxForce) {
    if (!m_ragdoll) return;
    for (BodyPart* part : m_ragdoll->allParts()) part->SetRagdollPhysicalProperties(resistance, maxForce);
}

void Biped::RestorePoseToSnapshot() {
    // The previous ragdoll's parts are reset if there is one, otherwise the biped's own.
    for (BodyPart* part : (previousRagdoll ? *previousRagdoll : *this).allParts()) {
        part->ResetToPositionSnapshot();
        part->ResetToRotationSnapshot();
    }
}

Biped& Biped::SetUpBipedOnDuplicateHierarchy(const Hierarchy& sourceHierarchy,
                                             const Hierarchy& duplicateHierarchy) const {
    // The duplicate list starts at the pelvis, while the source may start higher up. If the pelvis
    // is not in the source, the offset equals its size and no part gets a counterpart.
    const auto indexOffset = std::ranges::find(sourceHierarchy, &pelvis->bone()) - sourceHierarchy.begin();
    const Copies copies{sourceHierarchy, duplicateHierarchy, indexOffset};
    Biped& duplicate = duplicateHierarchy.at(0)->Add<Biped>();
    duplicate.addCollidersOnStart = false;
    duplicate.mass = mass;
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        if (slot.part) {
            duplicate.*slot.part = copies.GetCorrespondingPart(this->*slot.part);
        } else {
            const BodyPartChain& source = this->*slot.chain;
            BodyPartChain& chain = duplicate.*slot.chain;
            chain.parts = copies.CorrespondingEntries(source);
            // Without a terminal joint the duplicate keeps its default limit distribution as well.
            if (!source.terminalJoint) continue;
            chain.terminalJoint = copies.GetCorrespondingPart(source.terminalJoint);
            chain.angularLimitDistribution = source.angularLimitDistribution;
        }
    }
    return duplicate;
}

void Biped::SetUpDuplicatePose(const Hierarchy& sourceHierarchy, const Hierarchy& duplicateHierarchy) {
    // With no offset the two lists are paired from their first entries on.
    const Copies copies{sourceHierarchy, duplicateHierarchy};
    for (const Object* source : sourceHierarchy) {
        Object* copy = copies.CopyOf(source);
        if (!copy) continue;
        // A copy hangs under its parent's copy, or under the source's own parent if that was not
        // copied. The parent is set before the local pose, which is relative to it.
        if (Object* parent = source->Parent()) copy->SetParent(copies.CopyOf(parent) ? copies.CopyOf(parent) : parent);
        copy->SetLocalPosition(source->LocalPosition());
        copy->SetLocalRotation(source->LocalRotation());
        if (auto* part = copy->Get<BodyPart>()) {
            // The snapshots must follow the pose, as they are what `RestorePoseToSnapshot` later
            // returns to.
            part->StorePositionSnapshot();
            part->StoreRotationSnapshot();
        }
    }
}

}  // namespace wb::game
