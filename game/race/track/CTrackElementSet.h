#pragma once

#include "game/race/track/CTrackElement.h"

namespace wb::game {

class CChunk;

/// What lies on the water of one chunk: the elements below its children "Collectibles", "Obstacles" and "Boats".
/// They stay off until the rider comes near, and go off again when the set returns to its pool.
class CTrackElementSet : public Component {
public:
    /// Once it stands on its chunk.
    void Init(CChunk& inChunk);

    /// A set has nothing to reset: it tidies up when it is switched off.
    void Reset() {}

    /// Switches on those that are ahead of the rider and within reach.
    static void ActivateElementsArray(const CTrackElement::Array& inElementsArray);
    static void DeactivateElementsArray(const CTrackElement::Array& inElementsArray);

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

    CTrackElement::Array m_collectableTrackElemArray;
    CTrackElement::Array m_obstacleTrackElemArray;
    CTrackElement::Array m_boatArray;
    CTrackElement::Array m_crossingBoatArray;
    bool m_debug = false;  // leaves the elements as the template has them
};

}  // namespace wb::game
