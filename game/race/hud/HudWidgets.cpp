// Small behaviours for the items of a HUD, which templates name and no code calls.

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"

namespace wb::game {
namespace {

/// Lights a row of arrows one after another.
class ArrowMovement : public Component {
    static constexpr float kStepSeconds = 0.4f;

    void Configure(Fields& field) override { field("m_arrrow", m_arrrow); }

    void OnFrame() override {
        m_time += Time::Delta();
        if (m_time <= kStepSeconds || m_arrrow.empty()) return;
        m_arrrow[i]->SetAlpha(0);
        i = (i + 1) % m_arrrow.size();
        m_arrrow[i]->SetAlpha(1);
        m_time = 0;
    }

    std::vector<Handle<ui::Widget>> m_arrrow;
    float m_time = 0;
    std::size_t i = 0;
};

/// Gives a text its size and keeps the way it is mirrored.
class FloatingTextDriver : public Component {
    void Configure(Fields& field) override {
        field("m_scaleXvalue", m_scaleXvalue);
        field("m_scaleyvalue", m_scaleyvalue);
    }

    void OnStart() override {
        const Vec2 scale(Owner().LocalScale());
        const Vec2 signs = scale.x == 0 || scale.y == 0 ? Vec2(1) : glm::sign(scale);
        Owner().SetLocalScale({signs.x * m_scaleXvalue, signs.y * m_scaleyvalue, 1});
    }

    float m_scaleXvalue = 0.8f;
    float m_scaleyvalue = 0.8f;
};

/// A warning panel that keeps dropping down to its anchor and going back up.
class Notification : public Component {
    static constexpr float kSpeed = 50;
    static inline const Vec3 kRestPosition{0, 400, 0};

    void OnStart() override {
        m_notifier = Object::FindByName("NotificationPanel");
        mTopAnchor = Object::FindByName("TopAnchor");
    }

    void OnFrame() override {
        ShowNotification("Your jet ski is taking damage!");
        const Vec3 goal = m_strartAnimationDown ? mTopAnchor->LocalPosition() : kRestPosition;
        m_notifier->SetLocalPosition(MoveTowards(m_notifier->LocalPosition(), goal, kSpeed * Time::Delta()));
        if (m_notifier->LocalPosition() == goal) m_strartAnimationUp = std::exchange(m_strartAnimationDown, false);
    }

    void ShowNotification(std::string_view notification) {
        if (m_strartAnimationDown || m_strartAnimationUp) return;
        m_notifier->SetLocalPosition(kRestPosition);
        if (Object* label = Object::FindByName("NotificationLabel")) label->Get<ui::Label>()->SetText(notification);
        m_strartAnimationDown = true;
    }

    Handle<Object> m_notifier;
    Handle<Object> mTopAnchor;
    bool m_strartAnimationDown = false;
    bool m_strartAnimationUp = false;
};

WB_REGISTER_COMPONENT(ArrowMovement);
WB_REGISTER_COMPONENT(FloatingTextDriver);
WB_REGISTER_COMPONENT(Notification);

}  // namespace
}  // namespace wb::game
