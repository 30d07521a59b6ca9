/*
 * Small independent components that set the rider's palette, from the stored selection or from a
 * fixed field, and keep an object placed by two others.
 */
#include "game/race/jetski/RiderParts.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"

namespace wb::game {

WB_REGISTER_COMPONENT(Rider);
WB_REGISTER_COMPONENT(RiderTexturePicker);
WB_REGISTER_COMPONENT(UIRiderTexturePicker);
WB_REGISTER_COMPONENT(MoveWithJetSki);

void RiderTexturePicker::Configure(Fields& field) {
    field("m_renderer", m_renderer);
    field("m_riderTextures", m_riderTextures);
}

void RiderTexturePicker::OnCreated() {
    const int index = storage::prefs::GetInt("JetskiSelected");
    // An index without an entry, such as 3 in a list of three, is logged and leaves the model's
    // palette unchanged.
    if (index < 0 || index >= std::ssize(m_riderTextures)) {
        return log::Error("Rider has only {} Textures  ", m_riderTextures.size());
    }
    m_renderer->SetPalette(m_riderTextures[index]);
}

void UIRiderTexturePicker::Configure(Fields& field) {
    field("m_renderer", m_renderer);
    field("m_riderTexture", m_riderTexture);
}

void UIRiderTexturePicker::OnEnabled() {
    // Applied on every enabling, not just once at creation.
    m_renderer->SetPalette(m_riderTexture);
}

void MoveWithJetSki::Configure(Fields& field) {
    field("m_targetPosition", m_targetPosition);
    field("m_targetHeight", m_targetHeight);
}

void MoveWithJetSki::OnFrame() {
    constexpr float kDepth = 0.1f;
    const Vec3 target = m_targetPosition->Position();
    // Only the position is taken over, never the rotation. With the height object at 1.0 this one
    // sits at 0.9.
    Owner().SetPosition({target.x, m_targetHeight->Position().y - kDepth, target.z});
}

}  // namespace wb::game
