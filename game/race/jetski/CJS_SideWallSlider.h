#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace wb::game {

class JetSki;
class SaveTable;

using NearSideWallToggleNotification = Event<const SaveTable&>;

/// Holds the jet ski off the canal's walls and, unless the player steers, turns it to run along them.
/// Off in check-point mode.
class CJS_SideWallSlider : public Component {
public:
    /// With "IsNearSideWall", whenever that changes.
    static inline NearSideWallToggleNotification OnNearSideWallToggle;

    void Configure(Fields& field) override;

private:
    enum class e_sidewallDirection { kSidewallDirectionLeft, kSidewallDirectionRight };

    void OnStart() override;
    void OnStep() override;

    /// False when there is no wall within reach on that side.
    bool SlideAlongWall(e_sidewallDirection side);

    float m_sidewallDistance = 1;        // m that the probes reach
    float m_sidewallPushOffset = 0.05f;  // m beyond their reach to which the jet ski is put back
    float m_sidewallTurnSpeed = 20;      // shares of the way a second
    float m_steerThreshhold = 0.1f;
    Handle<JetSki> m_jetSki;
    bool m_lastSideWallState = false;
};

}  // namespace wb::game
