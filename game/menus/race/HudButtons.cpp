/*
 * Gives the HUD buttons their reactions to presses and to changes in the nitro gauge. The press
 * handler forwards changes of state as messages, and the blink handler compares gauge and button
 * with the previous frame, so both act on a change and not on a steady state. A game reset puts
 * the remembered values back to full and ready.
 */
#include "game/menus/race/HudButtons.h"

#include "engine/log/Log.h"
#include "game/race/session/GameController.h"

namespace wb::game {
namespace {

constexpr Color kLit{1, 1, 1, 1};
constexpr Color kRefilling{0.7f, 0.7f, 0.7f, 0.4f};
constexpr Color kDraining{1, 1, 1, 0.7f};
constexpr int kBlinkSteps = 10;
constexpr float kBlinkStepSeconds = 0.1f;

}  // namespace

void NitroRepeatBtn::OnPress(bool isPressed) {
    // Repeats of the same state are dropped. The OnPress(false) in OnEnabled therefore sends a
    // release only if a press was still open.
    if (std::exchange(m_isPressed, isPressed) == isPressed) return;
    if (m_target && !m_methodName.empty()) m_target->Send(m_methodName, isPressed);
}

void NitroBtnBlinkHandler::OnCreated() {
    nitroBtn = Owner().Get<ui::Button>();
    GameController::OnGameReset.Add(this, &NitroBtnBlinkHandler::OnGameReset);
}

void NitroBtnBlinkHandler::OnStart() {
    nitroBtnOldState = nitroBtn->IsInteractable();
    nitroOldFillStatus = nitroFillSprite->Fill();
}

void NitroBtnBlinkHandler::OnFrame() {
    const float fill = nitroFillSprite->Fill();
    if (fill != nitroOldFillStatus) {
        // The old fill is replaced as it is compared. Going from 0.5 to 0.6 turns the direction to
        // rising and sets the colour, while 0.6 to 0.7 leaves the colour alone.
        const bool isRising = fill > std::exchange(nitroOldFillStatus, fill);
        if (std::exchange(isNitroFillingUp, isRising) != isRising)
            nitroFillSprite->SetColor(isRising ? kRefilling : kDraining);
    }
    const bool isReady = nitroBtn->IsInteractable();
    // The exchange stands first so that it runs every frame. Only a step from not ready to ready
    // starts a blink.
    if (!std::exchange(nitroBtnOldState, isReady) && isReady) StartRoutine(Blink());
}

// A pause ends a blink, which must not leave the gauge dark.
void NitroBtnBlinkHandler::OnDisabled() {
    if (nitroFillSprite && nitroFillSprite->GetColor().a == 0) nitroFillSprite->SetColor(kLit);
}

void NitroBtnBlinkHandler::OnGameReset() {
    // Remembered as ready, so a button that is ready after the reset does not count as newly ready
    // and blink.
    nitroBtnOldState = true;
    nitroOldFillStatus = 1;
    nitroFillSprite->SetColor(kLit);
}

Routine NitroBtnBlinkHandler::Blink() {
    for (int step = 0; step <= kBlinkSteps; ++step) {
        // Even steps are dark and odd ones lit. Step 10 is even but forced to lit, so a finished
        // blink leaves the gauge visible.
        nitroFillSprite->SetColor(kLit.WithAlpha(step % 2 == 1 || step == kBlinkSteps ? 1 : 0));
        co_await WaitSeconds(kBlinkStepSeconds);
    }
}

void Buttonhandler::OnCreated() {
    const std::string& name = Owner().Name();
    if (name != "PowerUp Button" && name != "PowerUp Button2" && name != "PauseButton") return;
    Owner().Get<ui::Button>()->OnClick(this, [name] { log::Info("{}", name); });
}

}  // namespace wb::game
