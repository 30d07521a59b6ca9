/*
 * Gathers the elements below the set's containers once, then switches them on one by one as the
 * rider approaches. OnFrame tests the elements that are still off against the rider's position and
 * heading, and boats also start moving when they appear. An element that was switched on is not
 * switched off here when the rider passes it; that waits for OnDisabled, which readies the whole
 * set for its next use.
 */
#include "game/race/track/CTrackElementSet.h"

#include "engine/core/Fields.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/MovingBoats.h"

namespace wb::game {
namespace {

constexpr float kLeastLead = 1;  // m that an element must lie ahead of the rider to appear

template <class Element>
CTrackElement::Array ElementsBelow(const Object* container) {
    if (!container) return {};
    const std::vector<Element*> found = container->AllInChildren<Element>(Search::All);
    return {found.begin(), found.end()};
}

void Activate(CTrackElement& element) {
    element.Owner().SetActive(true);
    MovingBoat* boat = nullptr;
    // The declared type decides which script is looked up; a boat that lacks it is shown but not
    // set moving.
    if (element.m_trackElementType == eTrackElementType::eTrackElementType_Boat) {
        boat = element.Owner().Get<CTrackBoat>();
    } else if (element.m_trackElementType == eTrackElementType::eTrackElementType_CrossingBoat) {
        boat = element.Owner().Get<CCrossingBoat>();
    }
    if (boat) boat->ActivateMovement();
}

}  // namespace

WB_REGISTER_COMPONENT(CTrackElementSet);

void CTrackElementSet::Configure(Fields& field) {
    field("m_debug", m_debug);
}

void CTrackElementSet::OnCreated() {
    m_collectableTrackElemArray = ElementsBelow<CTrackElement>(Owner().Find("Collectibles"));
    m_obstacleTrackElemArray = ElementsBelow<CTrackElement>(Owner().Find("Obstacles"));
    // Sorted once, by distance from the set's own origin and not from the rider; the boats stay in
    // the order found.
    CTrackElement::SortBasedOnPosition(m_collectableTrackElemArray, Owner().Position());
    CTrackElement::SortBasedOnPosition(m_obstacleTrackElemArray, Owner().Position());
    m_boatArray = ElementsBelow<CTrackBoat>(Owner().Find("Boats"));
    m_crossingBoatArray = ElementsBelow<CCrossingBoat>(Owner().Find("Boats"));
}

void CTrackElementSet::Init(CChunk& inChunk) {
    // Overrides a configured value, so from here on the set switches its elements.
    m_debug = false;
    // The casts hold because OnCreated filled each array from a search for just that class.
    for (CTrackElement* boat : m_boatArray) static_cast<CTrackBoat*>(boat)->InitPlacement(&inChunk);
    for (CTrackElement* boat : m_crossingBoatArray) static_cast<CCrossingBoat*>(boat)->InitWithChunk(inChunk);
}

void CTrackElementSet::OnFrame() {
    if (m_debug) return;
    ActivateElementsArray(m_obstacleTrackElemArray);
    ActivateElementsArray(m_boatArray);
    ActivateElementsArray(m_collectableTrackElemArray);
    ActivateElementsArray(m_crossingBoatArray);
}

void CTrackElementSet::OnDisabled() {
    if (m_debug) return;
    DeactivateElementsArray(m_collectableTrackElemArray);
    DeactivateElementsArray(m_obstacleTrackElemArray);
    DeactivateElementsArray(m_boatArray);
    DeactivateElementsArray(m_crossingBoatArray);
}

void CTrackElementSet::ActivateElementsArray(const CTrackElement::Array& inElementsArray) {
    const JetSki* rider = JetSki::instance();
    const CChunkManager* track = CChunkManager::SharedInstance();
    if (inElementsArray.empty() || !rider || !track) return;
    const Vec3 position = rider->Trans().Position();
    const Vec3 forward = rider->Trans().Forward();
    for (CTrackElement* element : inElementsArray) {
        // A collected element is off too, so without the last test it would reappear in the next
        // frame.
        if (!element || element->Owner().IsActiveSelf() || element->isCollected()) continue;
        const Vec3 offset = element->Owner().Position() - position;
        // The lead counts along the heading, the reach in a straight line: an element 30 m ahead
        // and 40 m to the side is 50 m away and needs a reach of at least 50.
        if (glm::dot(offset, forward) > kLeastLead && glm::length(offset) <= track->m_maxDistanceToActivateElems) {
            Activate(*element);
        }
    }
}

void CTrackElementSet::DeactivateElementsArray(const CTrackElement::Array& inElementsArray) {
    for (CTrackElement* element : inElementsArray) {
        if (!element) continue;
        // The mark has to go as well, or the element would stay hidden when the set is used again.
        element->SetCollected(false);
        element->Owner().SetActive(false);
    }
}

}  // namespace wb::game
