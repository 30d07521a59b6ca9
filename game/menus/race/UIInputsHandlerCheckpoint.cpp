/*
 * Turns the two steering buttons and the arrow keys into one steering number, and blinks the
 * controls when they appear and at each game reset. The static query reaches the screen through
 * one file-wide handle that is set when the screen starts, so before that, and while the screen is
 * not running, it answers 0. The blinking is a separate component that drives the alpha of its own
 * widget.
 */
#include "game/menus/race/UIInputsHandlerCheckpoint.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/menus/widgets/RepeatButton.h"
#include "game/race/session/GameController.h"

namespace wb::game {
namespace {

enum class ControlType { kControlAccelerometer, kControlTouch };

constexpr float kBlinkSeconds = 1.2f;
constexpr int kBlinks = 3;

Handle<UIInputsHandlerCheckpoint> sInstance;

}  // namespace

float UIInputsHandlerCheckpoint::steerValue() {
    if (!sInstance || !sInstance->IsRunning()) return 0;
    // The arrow keys are read here and not through the buttons, so they steer even when the
    // buttons are hidden.
    if (sInstance->repeatBtn_SteerLeft->IsPressed() || input::IsHeld(input::Key::Left)) return -1;
    return sInstance->repeatBtn_SteerRight->IsPressed() || input::IsHeld(input::Key::Right) ? 1 : 0;
}

void UIInputsHandlerCheckpoint::Bind(ui::View& view) {
    repeatBtn_SteerLeft = view.Attach<RepeatButton>("steerLeft");
    repeatBtn_SteerRight = view.Attach<RepeatButton>("steerRight");
}

void UIInputsHandlerCheckpoint::OnStart() {
    sInstance = this;
    const bool isTouch =
        static_cast<ControlType>(storage::prefs::GetInt("CONTROLSTATUS")) == ControlType::kControlTouch;
    repeatBtn_SteerLeft->Owner().SetActive(isTouch);
    repeatBtn_SteerRight->Owner().SetActive(isTouch);
    if (!isTouch) return;

    // 1024 × 768 gives 1.33 and takes the tablet look; 1920 × 1080 gives 1.78 and does not.
    const float aspect = input::ScreenSize().x / input::ScreenSize().y;
    RootWidget().SetLook(aspect > 1.3f && aspect < 1.5f ? "touchOnTablet" : "touch");
}

void UIInputsBlinkHandler::OnCreated() {
    tweenAlpha_UIInputs.Set(kBlinkSeconds, [controls = Owner().Get<ui::Widget>()](float t) {
        // As t goes from 0 to 1 the cosine makes three full turns, so alpha starts and ends at 1
        // and dips to 0.4 three times.
        controls->SetAlpha(0.7f + 0.3f * std::cos(t * kBlinks * 2 * std::numbers::pi_v<float>));
    });
}

void UIInputsBlinkHandler::OnEnabled() {
    GameController::OnGameReset.Add(this, &UIInputsBlinkHandler::Blink);
    Blink();
}

void UIInputsBlinkHandler::OnDisabled() {
    GameController::OnGameReset.RemoveAll(this);
}

void UIInputsBlinkHandler::Blink() {
    // Rewinding first makes a reset that comes in mid-blink start the three blinks over.
    tweenAlpha_UIInputs.Rewind();
    tweenAlpha_UIInputs.PlayForward();
}

}  // namespace wb::game
