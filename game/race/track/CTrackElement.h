#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace wb::game {

enum class eTrackElementType {
    eTrackElementType_Collectable,
    eTrackElementType_Obstacle,
    eTrackElementType_Boat,
    eTrackElementType_CrossingBoat,
    eTrackElementType_Unknown,
};

/// Something on the water that its element set switches on ahead of the rider.
class CTrackElement : public Component {
public:
    using Array = std::vector<Handle<CTrackElement>>;

    /// Nearest first.
    static void SortBasedOnPosition(Array& inElementArray, Vec3 inRelativePos);

    /// Records its local pose, which `Reinit` restores.
    virtual void Init();
    virtual void Reinit();

    Object& elemTransform() const { return Owner(); }
    Object& elemGameObject() const { return Owner(); }

    /// A collected element stays off until its set is given back.
    bool isCollected() const { return m_isCollected; }
    void SetCollected(bool isCollected) { m_isCollected = isCollected; }

    void Configure(Fields& field) override;

    eTrackElementType m_trackElementType = eTrackElementType::eTrackElementType_Unknown;

protected:
    void OnCreated() override { Init(); }
    void RecordPose();
    void RestorePose();

    Vec3 m_initPosition;
    Quat m_initRotation;

private:
    bool m_isCollected = false;
};

}  // namespace wb::game
