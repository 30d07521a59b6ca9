#include "game/race/effects/MagnetMovement.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/race/Tags.h"

namespace wb::game {

WB_REGISTER_COMPONENT(MagnetMovement);

void MagnetMovement::Configure(Fields& field) {
    field("m_speed", m_speed);
}

void MagnetMovement::OnEnabled() {
    m_applyMagnetEffect = false;
    if (!m_originalLocalPosition) m_originalLocalPosition = Owner().LocalPosition();
    Owner().SetLocalPosition(*m_originalLocalPosition);
}

void MagnetMovement::OnTriggerEntered(physics::Collider& other) {
    if (other.Owner().Tag() == Tags::cCoinMagnet && !std::exchange(m_applyMagnetEffect, true)) StartRoutine(Fly());
}

// A routine, so that the many coins at rest cost nothing in a frame. It ends when the coin is switched off.
Routine MagnetMovement::Fly() {
    while (m_targetTransform) {
        Owner().SetPosition(MoveTowards(Owner().Position(), m_targetTransform->Position(), Time::Delta() * m_speed));
        co_await NextFrame();
    }
}

}  // namespace wb::game
