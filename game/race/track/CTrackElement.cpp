/*
 * Remembers an element's local pose when it is created and puts it back on Reinit, and orders
 * elements by distance for the sets that hold them.
 */
#include "game/race/track/CTrackElement.h"

#include "engine/core/Fields.h"
#include "game/race/Tags.h"

namespace wb::game {

WB_REGISTER_COMPONENT(CTrackElement);

void CTrackElement::Configure(Fields& field) {
    field("m_trackElementType", m_trackElementType, {"collectable", "obstacle", "boat", "crossingBoat", "unknown"});
}

void CTrackElement::SortBasedOnPosition(Array& inElementArray, Vec3 inRelativePos) {
    // Squared distances give the same order as true ones, and elements at equal distance keep
    // their places.
    std::ranges::stable_sort(inElementArray, {}, [&](const CTrackElement* element) {
        const Vec3 offset = element->Owner().Position() - inRelativePos;
        return glm::dot(offset, offset);
    });
}

void CTrackElement::Init() {
    RecordPose();
    if (Owner().Tag() == Tags::cJump && Owner().Parent()) Owner().Parent()->SetActive(false);
}

void CTrackElement::Reinit() {
    RestorePose();
    m_isCollected = false;
}

void CTrackElement::RecordPose() {
    // Local values, so that the pose still holds after the parent has been moved elsewhere.
    m_initPosition = Owner().LocalPosition();
    m_initRotation = Owner().LocalRotation();
}

void CTrackElement::RestorePose() {
    Owner().SetLocalPosition(m_initPosition);
    Owner().SetLocalRotation(m_initRotation);
}

}  // namespace wb::game
