#include "game/race/jetski/CJS_SideWallSlider.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/CJS_SteeringHandler.h"
#include "game/race/jetski/JetSki.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(CJS_SideWallSlider);

void CJS_SideWallSlider::Configure(Fields& field) {
    field("m_sidewallDistance", m_sidewallDistance);
    field("m_sidewallPushOffset", m_sidewallPushOffset);
    field("m_sidewallTurnSpeed", m_sidewallTurnSpeed);
    field("m_steerThreshhold", m_steerThreshhold);
}

void CJS_SideWallSlider::OnStart() {
    m_jetSki = Owner().Get<JetSki>();
    SetEnabled(ControlSystem::SharedInstance().Mode() != GameMode::kGameModeCheckPoint);
}

void CJS_SideWallSlider::OnStep() {
    const bool left = SlideAlongWall(e_sidewallDirection::kSidewallDirectionLeft);
    const bool right = SlideAlongWall(e_sidewallDirection::kSidewallDirectionRight);
    const bool isNearWall = left || right;
    if (std::exchange(m_lastSideWallState, isNearWall) == isNearWall) return;
    OnNearSideWallToggle.Raise(SaveTable{{ControlSystemConstants::kSideWallNotificationKey, isNearWall}});
}

bool CJS_SideWallSlider::SlideAlongWall(e_sidewallDirection side) {
    Object& hull = Owner();
    const float sign = side == e_sidewallDirection::kSidewallDirectionLeft ? -1 : 1;
    const auto hit =
        physics::CastRay(hull.Position(), hull.Right() * sign, m_sidewallDistance, physics::MaskOf(Tags::cChunksLayer));
    if (!hit || hit->collider->Owner().Tag() != Tags::cWall) return false;

    hull.SetPosition(hit->point + hit->normal * (m_sidewallDistance + m_sidewallPushOffset));
    if (std::abs(m_jetSki->Steering().CurrentSteering()) < m_steerThreshhold) {
        const Quat alongWall = LookRotation(glm::cross(kUp * sign, hit->normal));
        hull.SetRotation(Slerp(hull.Rotation(), alongWall, Time::Delta() * m_sidewallTurnSpeed));
    }
    return true;
}

}  // namespace wb::game
