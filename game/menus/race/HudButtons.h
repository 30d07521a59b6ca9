#pragma once

#include <string>

#include "engine/ui/Controls.h"

namespace wb::game {

/// On a button: sends a message to another object when it is pressed (true) and released (false).
class NitroRepeatBtn : public Component {
public:
    NitroRepeatBtn(Object& target, std::string methodName) : m_target(target), m_methodName(std::move(methodName)) {}

private:
    void OnCreated() override { Owner().Get<ui::Button>()->Pressed.Add(this, &NitroRepeatBtn::OnPress); }
    void OnEnabled() override { OnPress(false); }
    void OnPress(bool isPressed);

    Handle<Object> m_target;
    std::string m_methodName;
    bool m_isPressed = false;
};

/// On the nitro button: dims its gauge while that refills, and blinks it when the nitro is ready.
class NitroBtnBlinkHandler : public Component {
public:
    explicit NitroBtnBlinkHandler(ui::Image& gauge) : nitroFillSprite(gauge) {}

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnGameReset();
    Routine Blink();

    Handle<ui::Button> nitroBtn;
    Handle<ui::Image> nitroFillSprite;
    float nitroOldFillStatus = 1;
    bool nitroBtnOldState = true;
    bool isNitroFillingUp = false;
};

/// On a HUD button: logs its taps.
class Buttonhandler : public Component {
    void OnCreated() override;
};

}  // namespace wb::game
