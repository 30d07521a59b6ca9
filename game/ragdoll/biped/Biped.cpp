/*
 * Checks and sets up a character's body for ragdoll use. The body parts and chains are reached
 * through a table of slot descriptors, which serves the configuration, the list of all parts and
 * the check for mandatory slots alike. On start the biped must pass that check before mass,
 * colliders and get-up animations are dealt with. When it is destroyed it takes its linked
 * ragdolls with it.
 */
#include "game/ragdoll/biped/Biped.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "game/ragdoll/biped/MimicBiped.h"

namespace wb::game {

WB_REGISTER_COMPONENT(Biped);

Biped::DefinitionException::DefinitionException(const Biped& biped)
    : runtime_error(fmt::format("The biped {0} did not satisfy the minimum definition.", biped.Owner().Name())) {}

void GetUpAnimation::Configure(Fields& field) {
    field("name", name);
    field("rootStartLocation", rootStartLocation, {"Feet", "Pelvis"});
    field("energyLevel", energyLevel);
}

void Biped::Configure(Fields& field) {
    field("namingConvention", namingConvention);
    // A slot points to either a part or a chain, so a slot added to the table is configured
    // without a change here.
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        slot.part ? field(slot.name, this->*slot.part) : field(slot.name, this->*slot.chain);
    }
    field("mass", mass);
    field("autoDistributeMass", autoDistributeMass);
    field("addCollidersOnStart", addCollidersOnStart);
    field("anim", anim);
    field("walkableSurfaces", walkableSurfaces);
    field("getUpRaycastHeightOffset", getUpRaycastHeightOffset);
    field("proneGetUpAnimations", proneGetUpAnimations);
    field("supineGetUpAnimations", supineGetUpAnimations);
    field("m_ragdollHierarchy", m_ragdollHierarchy);
    field("m_AlreadyCreatedRagdoll", m_AlreadyCreatedRagdoll);
}

BodyPart::Parts Biped::allParts() const {
    BodyPart::Parts parts;
    for (const SlotDescriptor& slot : bodyPartAndChainFields())
        std::ranges::copy(slot.PartsOf(*this), std::back_inserter(parts));
    return parts;
}

bool Biped::satisfiesMinimumDefinition() const {
    return std::ranges::all_of(bodyPartAndChainFields(), [this](const SlotDescriptor& slot) {
        return !slot.IsMandatory() || slot.IsFilled(*this);
    });
}

// The pelvis is the root and needs no parent; each other part must have one.
bool Biped::isCharacterized() const {
    return satisfiesMinimumDefinition() &&
           std::ranges::all_of(allParts(), [this](const BodyPart* part) { return part == pelvis || part->parentPart; });
}

// One clip for each of the two lying positions is enough, but a player is needed as well.
bool Biped::satisfiesGetUpRequirements() const {
    const auto hasClip = [](const GetUpAnimation& each) { return each.clip != nullptr; };
    return anim && std::ranges::any_of(proneGetUpAnimations, hasClip) &&
           std::ranges::any_of(supineGetUpAnimations, hasClip);
}

// Adds the component on first use, so a call can change the object.
MimicBiped& Biped::mimic() {
    return Owner().GetOrAdd<MimicBiped>();
}

void Biped::OnStart() {
    // Skips the whole setup, the check of the definition included.
    if (m_AlreadyCreatedRagdoll) return;
    // Comes first, so an incomplete biped throws before its mass or colliders are touched.
    if (!satisfiesMinimumDefinition()) throw DefinitionException(*this);
    if (autoDistributeMass) DistributeMass();
    if (addCollidersOnStart) {
        for (BodyPart* part : allParts()) part->AddCollider(part->CurrentRigidbodyMode());
    }

    // A player that was configured takes precedence over one on the same object. Having none is
    // allowed and just ends the setup here.
    if (!anim) anim = Owner().Get<anim::ClipPlayer>();
    if (!anim) return;
    AddGetupAnimationsToAnimationComponentIfNecessary();
    if (addCollidersOnStart && !anim->FollowsPhysics()) {
        log::Warning("{0} is not set to animate physics. You may see strange behavior with your body part colliders.",
                     anim->Owner().Name());
    }
}

void Biped::OnDestroyed() {
    for (const Handle<Biped>& other : {m_ragdoll, previousRagdoll}) {
        // Either handle may be empty or point to this biped, which is already being destroyed and
        // must not be destroyed again from here.
        if (other && other != this) other->Owner().DestroyNow();
    }
}

}  // namespace wb::game
