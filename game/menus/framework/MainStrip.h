#pragma once

#include <string_view>

#include "engine/tween/Reversible.h"
#include "engine/ui/View.h"
#include "game/menus/framework/MenuStates.h"

namespace wb::game {

class UIPageBase;

/// The band behind a page, with the page's title on its upper edge. A page has entered when the band has arrived.
class MainStrip final : public ui::Controller {
public:
    enum class eMainStripState { MSS_ANIMATE, MSS_ANIMATION_COMPLETE };

    void Configure(Fields& field) override;

    void Set(eMainStripTypes type, UIPageBase* owner);
    /// Jumps to that height above the screen's middle and that size, fading in over `fadeIn` seconds.
    void SetTo(float y, float height, float fadeIn);
    void SetTitle(std::string_view title);
    void AnimComplete();
    void ShowBottomStrip(bool isShown) { m_bottomStrip->SetVisible(isShown); }

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    void OnFrame() override;
    void Animate();
    void Place(float y, float height);

    Handle<ui::Widget> m_bg;
    Handle<ui::Widget> m_title;
    Handle<ui::Label> m_label;
    Handle<ui::Widget> m_bottomStrip;
    float m_fadeDuration = 1;  // seconds
    float m_scaleSpeed = 1;    // units of height a second
    float m_titleOffset = 0;

    eMainStripTypes m_currentType = eMainStripTypes::MST_DISABLE;
    eMainStripState m_state = eMainStripState::MSS_ANIMATION_COMPLETE;
    Handle<UIPageBase> m_currentOwner;
    float m_height = 0;
    float m_targetY = 0;
    float m_targetHeight = 0;
    tween::Reversible m_alphaTween;
};

}  // namespace wb::game
