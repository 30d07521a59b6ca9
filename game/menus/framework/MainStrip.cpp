/*
 * Moves and resizes the band towards the layout of the requested type and tells the page that
 * asked once it is there. Set stores the owner and the targets, OnFrame steps towards them while
 * the state is MSS_ANIMATE, and AnimComplete ends the run and calls the owner. A band that comes
 * out of MST_DISABLE does not travel: it jumps to its place and fades in.
 */
#include "game/menus/framework/MainStrip.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {
namespace {

struct Layout {
    float y, height;
};

// In the order of eMainStripTypes.
constexpr std::array<Layout, 5> kLayouts{{{-160, 320}, {-170, 250}, {0, 400}, {300, 740}, {-220, 150}}};
constexpr float kMoveSpeed = 1000;  // units a second
constexpr float kBandWidth = 4086;  // wider than any window, so that the band runs from edge to edge

}  // namespace

WB_REGISTER_COMPONENT(MainStrip);

void MainStrip::Configure(Fields& field) {
    field("m_fadeDuration", m_fadeDuration);
    field("m_scaleSpeed", m_scaleSpeed);
    field("m_titleOffset", m_titleOffset);
}

void MainStrip::Bind(ui::View& view) {
    m_bg = view.Item("band");
    m_title = view.Item("title");
    m_label = view.Label("label");
    m_bottomStrip = view.Item("bottomStrip");
}

void MainStrip::OnCreated() {
    m_alphaTween.Set(m_fadeDuration, [this](float alpha) { RootWidget().SetAlpha(alpha); });
    RootWidget().SetAlpha(0);
    // The type still is MST_DISABLE here, so this counts as coming out of hiding: the band jumps
    // to y -160 and height 320 and fades in, with no owner to tell.
    Set(eMainStripTypes::MST_MID_BOTTOM, nullptr);
}

void MainStrip::Set(eMainStripTypes type, UIPageBase* owner) {
    m_currentOwner = owner;
    const bool wasHidden = std::exchange(m_currentType, type) == eMainStripTypes::MST_DISABLE;
    m_state = eMainStripState::MSS_ANIMATE;
    // MST_DISABLE has no entry in kLayouts, where at() would throw. The old targets stay, so a
    // band at rest is found in place by the next Animate, which calls the new owner without
    // waiting for the fade-out.
    if (type == eMainStripTypes::MST_DISABLE) return m_alphaTween.PlayBackward();

    const Layout& layout = kLayouts.at(static_cast<std::size_t>(type));
    m_targetY = layout.y;
    m_targetHeight = layout.height;
    // SetTo completes at once, so the owner is called before Set returns, while the fade is still
    // running.
    if (wasHidden) SetTo(m_targetY, m_targetHeight, m_fadeDuration);
}

void MainStrip::SetTo(float y, float height, float fadeIn) {
    m_bg->SetWidth(kBandWidth);
    Place(y, height);
    if (fadeIn > 0.0001f) {
        m_alphaTween.SetDuration(fadeIn);
        m_alphaTween.PlayForward();
    } else {
        RootWidget().SetAlpha(1);
    }
    AnimComplete();
}

void MainStrip::SetTitle(std::string_view title) {
    m_label->SetText(title);
    m_title->SetVisible(!title.empty());
}

void MainStrip::AnimComplete() {
    // Set before the call, so that an owner that calls Set from its callback can start a new
    // animation.
    m_state = eMainStripState::MSS_ANIMATION_COMPLETE;
    if (m_currentOwner) m_currentOwner->OnMainStripAnimComplete();
}

void MainStrip::OnFrame() {
    if (m_state == eMainStripState::MSS_ANIMATE) Animate();
}

void MainStrip::Animate() {
    const float y = m_bg->Offset().y;
    const float nextY = y != m_targetY ? MoveTowards(y, m_targetY, kMoveSpeed * Time::Delta()) : m_targetY;
    const float step = Time::Delta() * m_scaleSpeed;
    const float difference = m_targetHeight - m_height;
    // With a step of 12.8, a height of 250 grows by 12 a frame towards 320. At 310 only 10 are
    // left, less than a step, and the rest is added in one go below.
    if (std::abs(difference) > step) {
        // The height moves by whole units only, so a band that starts whole stays whole.
        const float change = std::trunc(step);
        Place(nextY, difference < 0.001f ? m_height - change : m_height + change);
    } else if (nextY == m_targetY) {
        // The last piece of height waits until the position has arrived, so that both end in the
        // same frame.
        Place(nextY, m_targetHeight);
        AnimComplete();
    } else {
        Place(nextY, m_height);
    }
}

void MainStrip::Place(float y, float height) {
    m_height = height;
    m_bg->SetOffset({0, y});
    m_bg->SetHeight(std::floor(height));
    // Offsets are measured to the band's middle, so half the height leads to its upper edge: y
    // -160 and height 320 put the title at 0 plus m_titleOffset.
    m_title->SetOffset({0, y + m_titleOffset + height / 2});
}

}  // namespace wb::game
