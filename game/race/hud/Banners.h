#pragma once

#include "engine/tween/Reversible.h"
#include "engine/ui/View.h"
#include "game/race/hud/GameEventType.h"

namespace wb::game {

/// Slides in from the right with an icon and a caption; for a finished objective or check point, to the middle.
class PowerUpUINotification : public ui::Controller {
public:
    /// Ignored while a banner shows. With `isPlayContinous` it fades by itself, else it stays until it is completed.
    void PlayGameEventNotificationAnimation(GameEventType type, std::string_view text, bool isPlayContinous);
    void CompleteGameEventAnimation();
    bool IsShowingGameEventNotification() const { return m_currentNotification != GameEventType::None; }

private:
    void Bind(ui::View& view) override;
    void PlayPositionAnimation() { mSlide.PlayForward(); }
    void PlayAlphaAnimation() { mFade.PlayForward(); }
    void OnAnimationCompleted();

    Handle<ui::Widget> mEventPlate;
    Handle<ui::Image> m_sprite;
    Handle<ui::Label> m_text;
    Handle<ui::Widget> m_spriteObjectiveBg;
    Handle<ui::Label> mObjectiveText;
    tween::Reversible mSlide;
    tween::Reversible mFade;
    GameEventType m_currentNotification = GameEventType::None;
};

/// One line that drops in, stays a moment and goes back.
class ObjectiveUINotification : public ui::Controller {
public:
    void PlayObjectveAnimation(std::string_view objectiveText);
    void CompleteObjectiveUINotification();

private:
    void Bind(ui::View& view) override;
    void InvokeReverseAnime();
    void PlayAnimationReverese();

    Handle<ui::Label> m_text;
    tween::Reversible m_PositionTween;
    float m_animeStayTime = 0.8f;
};

}  // namespace wb::game
