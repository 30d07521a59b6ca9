#pragma once

#include "engine/audio/Clip.h"
#include "engine/core/Component.h"

namespace wb::game {

/// Gives the button on its object a sound: the game's button sound for a click, its own clip for the other triggers.
class OneSoundHandler : public Component {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

    void Configure(Fields& field) override;

    audio::Clip audioClip;
    Trigger trigger = Trigger::OnClick;
    float volume = 1;
    float pitch = 1;

private:
    void OnCreated() override;

    void OnHover(bool isOver) { OnReport(isOver, Trigger::OnMouseOver, Trigger::OnMouseOut); }
    void OnPress(bool isPressed) { OnReport(isPressed, Trigger::OnPress, Trigger::OnRelease); }
    void OnReport(bool began, Trigger beginning, Trigger ending);
    void OnClick();

    bool mIsOver = false;  // the last hover or press state
};

}  // namespace wb::game
