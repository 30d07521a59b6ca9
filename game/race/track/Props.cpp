/*
 * Lets a prop set off an effect when the chase camera calls for it. CProp polls the flag on the
 * main camera's CBoatFollow; once it is up, the prop waits a second, then places the effect at its
 * own pose and lowers the flag.
 */
#include "game/race/track/Props.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/race/camera/CBoatFollow.h"

namespace wb::game {
namespace {

constexpr float kEffectDelay = 1;

CBoatFollow* ChaseCamera() {
    const render::Camera* camera = render::Camera::Main();
    return camera ? camera->Owner().Get<CBoatFollow>() : nullptr;
}

}  // namespace

WB_REGISTER_COMPONENT(CCoinParent);
WB_REGISTER_COMPONENT(CProp);
WB_REGISTER_COMPONENT(CPropMarker);
WB_REGISTER_COMPONENT(CPropSet);

void CProp::Configure(Fields& field) {
    field("m_propType", m_propType);
    field("m_side", m_side);
    field("m_markerIndex", m_markerIndex);
}

void CProp::OnFrame() {
    const render::Camera* main = render::Camera::Main();
    if (!main) return;
    m_distance = glm::distance(Owner().Position(), main->Owner().Position());
    const CBoatFollow* camera = main->Owner().Get<CBoatFollow>();
    if (b_effectEnabled || !camera || !camera->m_showParticleanimation) return;
    // Set before the wait, because the camera's flag stays up until ShowEffect runs and each frame
    // until then would schedule another effect. OnEnabled makes the prop ready again.
    b_effectEnabled = true;
    CallLater("ShowEffect", kEffectDelay, [this] { ShowEffect(); });
    log::Debug("{} starts the celebration", Owner().Name());
}

void CProp::ShowEffect() {
    Template("Prefabs/Track/HappyNewYearEndless").Instantiate(Owner().Position(), Owner().Rotation());
    if (CBoatFollow* camera = ChaseCamera()) camera->m_showParticleanimation = false;
}

void CPropMarker::Configure(Fields& field) {
    field("m_propType", m_propType);
}

void CCoinParent::Configure(Fields& field) {
    field("m_childRef", m_childRef);
}

}  // namespace wb::game
