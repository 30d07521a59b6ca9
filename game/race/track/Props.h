#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace wb::game {

enum class ePropType {
    ePropType_UnKnown = 0,
    ePropType_AdBaloon = 1,
    ePropType_AdBoard_01 = 2,
    ePropType_AdBoard_02 = 4,
    ePropType_AdBoard_03 = 8,
    ePropType_Bench = 16,
    ePropType_BusStop = 32,
    ePropType_Generator = 64,
    ePropType_GiantWheel = 128,
    ePropType_HeliumBaloon = 256,
    ePropType_HeliumShip = 512,
    ePropType_LightPole = 1024,
    ePropType_TreePot = 2048,
    ePropType_Umbrella = 4096,
};

/// A decoration that starts the celebration a second into the finish shot of a check-point run.
class CProp : public Component {
public:
    void ShowEffect();

    void Configure(Fields& field) override;

    ePropType m_propType = ePropType::ePropType_UnKnown;
    int m_side = 0;
    int m_markerIndex = 0;
    float m_distance = 0;  ///< from the main camera

private:
    void OnEnabled() override { b_effectEnabled = false; }
    void OnFrame() override;

    bool b_effectEnabled = false;
};

// Notes on templates, without behaviour.

class CPropMarker : public Component {
public:
    void Configure(Fields& field) override;

    std::vector<ePropType> m_propType;
};

class CPropSet : public Component {};

class CCoinParent : public Component {
public:
    void Configure(Fields& field) override;

    Handle<Object> m_childRef;
};

}  // namespace wb::game
