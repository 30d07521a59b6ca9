/*
 * Turns touches, tilt or keys into the steering value. ForChosenControl picks a handler from the
 * stored preference and the game mode. Each handler's ReadSteering receives the present value and
 * returns the next one: the touch handlers build on it step by step, while tilt and keyboard
 * replace it outright except under the cinematic camera.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/menus/race/UIInputsHandlerCheckpoint.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/jetski/CJS_SteeringHandler.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr int kTouchControl = 1;  // of the preference "CONTROLSTATUS"; any other value is tilt
constexpr float kButtonSensitivity = 0.1f;
constexpr float kTiltSensitivity = 0.15f;

constexpr float kDeadStrip = 0.1f;  // of the screen's height, at its top and its bottom
constexpr float kReturnRate = 3;    // shares of the way a second

float SensitivityFactor() {
    // Maps the preference's 0 to 1 onto the range from the least factor to 1. With a least of 0.4,
    // a setting of 0.5 gives 0.7.
    const float least = ControlSystem::SharedInstance().SensitivityMinLimit();
    return least + (1 - least) * storage::prefs::GetFloat("SteerSensitivity");
}

bool IgnoreTouch(const input::Touch& touch) {
    if (touch.isOnControl) log::Info("!@#$ Ignore Touch $#@!");
    return touch.isOnControl;
}

/// -1 for the left half, 1 for the right, 0 for the dead strips and beyond the screen's edges.
int SideOf(const input::Touch& touch) {
    const Vec2 share = touch.position / input::ScreenSize();
    // Touch positions become shares of the screen, so the strips scale with its size.
    if (share.y < kDeadStrip || share.y >= 1 - kDeadStrip || share.x < 0 || share.x >= 1) return 0;
    return share.x < 0.5f ? -1 : 1;
}

}  // namespace

std::unique_ptr<CJS_SteeringHandler> CJS_SteeringHandler::ForChosenControl(JetSki& parent) {
    if (storage::prefs::GetInt("CONTROLSTATUS") != kTouchControl) return std::make_unique<CJS_SteeringTilt>(parent);
    if (ControlSystem::SharedInstance().Mode() == GameMode::kGameModeEndless) {
        return std::make_unique<CJS_SteeringTouch>(parent);
    }
    return std::make_unique<CJS_SteeringTouch_CheckpointMode>(parent);
}

CJS_SteeringTouch::CJS_SteeringTouch(JetSki& parent) : CJS_SteeringHandler(parent, kButtonSensitivity) {}

float CJS_SteeringTouch::ReadSteering(float steer) {
    bool left = false;
    bool right = false;
    bool ignored = false;
    for (const input::Touch& touch : input::Touches()) {
        if (IgnoreTouch(touch)) {
            ignored = true;
            continue;
        }
        const int side = touch.phase == input::TouchPhase::Ended ? 0 : SideOf(touch);
        // Only the first finger on each half counts, so two on one side steer no faster. One on
        // each half cancel out while both are held.
        if (side == 0 || std::exchange(side < 0 ? left : right, true)) continue;
        // A touch counts double in its first frame, for a quicker response. Holding one side then
        // takes about a second from the centre to full steering.
        steer += static_cast<float>(touch.phase == input::TouchPhase::Began ? 2 * side : side) * Time::Delta();
    }
    // Drifts back to the centre only with no finger down, or when the only ones that matter are on
    // controls. A lone finger on a dead strip holds the steering as it is.
    if (input::Touches().empty() || (ignored && !left && !right)) steer = Lerp(steer, 0, Time::Delta() * kReturnRate);
    return std::clamp(steer, -1.0f, 1.0f);
}

CJS_SteeringTouch_CheckpointMode::CJS_SteeringTouch_CheckpointMode(JetSki& parent)
    : CJS_SteeringHandler(parent, kButtonSensitivity), m_sensitivityFactor(SensitivityFactor()) {}

float CJS_SteeringTouch_CheckpointMode::ReadSteering(float steer) {
    SetTargetSteering(UIInputsHandlerCheckpoint::steerValue());
    // The factor is the change per second: at 0.5, going from 0 to 1 takes two seconds. It is read
    // once, when the handler is built.
    return MoveTowards(steer, m_targetSteerValue, Time::Delta() * m_sensitivityFactor);
}

CJS_SteeringTilt::CJS_SteeringTilt(JetSki& parent)
    : CJS_SteeringHandler(parent, kTiltSensitivity), m_sensitivityFactor(SensitivityFactor()) {}

float CJS_SteeringTilt::ReadSteering(float steer) {
    // Under the cinematic camera the last value is held and tilting has no effect.
    return CBoatFollow::isInCinematicCameraMode() ? steer : input::Tilt().x * m_sensitivityFactor;
}

CJS_SteeringKeyboard::CJS_SteeringKeyboard(JetSki& parent) : CJS_SteeringHandler(parent, kButtonSensitivity) {}

float CJS_SteeringKeyboard::ReadSteering(float steer) {
    return CBoatFollow::isInCinematicCameraMode() ? steer : input::SteeringAxis();
}

}  // namespace wb::game
