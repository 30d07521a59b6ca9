/*
 * Animates a police boat by the clock: its lights in turn, and its position in a sine about the
 * place saved at creation.
 */
#include "game/race/enemies/PatrolVehicle.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace wb::game {
namespace {

/// Lights its object's children in turn.
class PoliceLights : public Component {
    static constexpr double kFlashesPerSecond = 5;

    void OnFrame() override {
        const int count = Owner().ChildCount();
        // Each child is lit for 0.2 seconds; with two, time 1.3 gives 6 % 2, the first. The count
        // is the divisor, so at least one child is needed.
        const auto lit = static_cast<std::int64_t>(Time::Now() * kFlashesPerSecond) % count;
        for (int i = 0; i < count; ++i) Owner().Child(i).SetActive(i == lit);
    }
};

WB_REGISTER_COMPONENT(PoliceLights);

}  // namespace

WB_REGISTER_COMPONENT(PatrolVehicle);

void PatrolVehicle::Configure(Fields& field) {
    field("m_shakeSpeed", m_shakeSpeed);
    field("m_shakeAmount", m_shakeAmount);
}

void PatrolVehicle::ResetComponent() {
    Owner().SetLocalPosition(m_originalLocalPos);
    SetEnabled(true);
    m_isShaking = true;
}

void PatrolVehicle::OnFrame() {
    if (!m_isShaking) return;
    Vec3 position = Owner().LocalPosition();
    // Based on the saved x, not the present one, so the rocking cannot drift.
    position.x = m_originalLocalPos.x + static_cast<float>(std::sin(Time::Now() * m_shakeSpeed)) * m_shakeAmount;
    Owner().SetLocalPosition(position);
}

}  // namespace wb::game
