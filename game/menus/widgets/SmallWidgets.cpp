/*
 * Independent helpers for menu objects: one passes on the back key, one hides an object on a tap,
 * one writes a score and one fits a width to the screen.
 */
#include "game/menus/widgets/SmallWidgets.h"

#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace wb::game {

WB_REGISTER_COMPONENT(BackButtonSupport);
WB_REGISTER_COMPONENT(DefaultOnOK);
WB_REGISTER_COMPONENT(ScoreHanler);
WB_REGISTER_COMPONENT(WidthHandler);

void BackButtonSupport::Configure(Fields& field) {
    field("classRefGO", classRefGO);
    field("className", className);
    field("methodToCall", methodToCall);
}

void BackButtonSupport::OnFrame() {
    if (!input::WasPressed(input::Key::Back)) return;
    if (!classRefGO || className.empty() || methodToCall.empty()) return log::Info(" Reference Missing!!");

    // The class name only decides whether the message is sent. It is not passed on, as the message
    // goes to the object.
    const bool hasReceiver = std::ranges::any_of(classRefGO->Components(), [this](const auto& each) {
        const Component& component = *each;
        return ui::detail::ClassName(typeid(component)) == className;
    });
    if (hasReceiver) classRefGO->Send(methodToCall);
}

void DefaultOnOK::Configure(Fields& field) {
    field("m_disableObject", m_disableObject);
}

void DefaultOnOK::OnCreated() {
    if (auto* button = Owner().Get<ui::Button>()) button->OnClick(this, [this] { m_disableObject->SetActive(false); });
}

void ScoreHanler::UpadteScore(std::int64_t score) {
    // 1234 becomes 00001234; a score of more than eight digits is not cut.
    m_uilevel->SetText(text::ToString(score, "00000000"));
}

void WidthHandler::OnStart() {
    const Vec2 screen = input::ScreenSize();
    Vec3 scale = Owner().LocalScale();
    // A 4:3 screen gives 1, and 1920 × 1080 gives 1.33. The object's own x scale is replaced, not
    // multiplied.
    scale.x = (screen.x * 768) / (screen.y * 1024);
    Owner().SetLocalScale(scale);
}

}  // namespace wb::game
