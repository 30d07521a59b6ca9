/*
 * Writes the numbers it is handed to the race HUD and turns presses of the nitro button into use
 * of nitro. Bind finds the labels and attaches the helpers, so it has to run before the setters.
 * Messages for the player go on to the banner, which a game reset brings to its end.
 */
#include "game/menus/race/PlayUIHandler.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Tweens.h"
#include "game/menus/race/HudButtons.h"
#include "game/menus/race/HudObjectivesGetStats.h"
#include "game/menus/race/RaceScreen.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/hud/HealthBar.h"
#include "game/race/hud/UINotification.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// Pads to nine digits, so 1234 reads 000001234.
constexpr char kNineDigits[] = "000000000";
constexpr float m_timeFadeoutNotification = 0.3f;

/// Shows a part of the HUD only while the race is not paused.
class HUDHandler : public Component {
public:
    explicit HUDHandler(ui::Widget& items) : HUDItems(items) {}

private:
    void OnFrame() override { HUDItems->SetVisible(!IsRacePaused()); }

    Handle<ui::Widget> HUDItems;
};

}  // namespace

void PlayUIHandler::Bind(ui::View& view) {
    HudView::Bind(view);
    m_scoreLabel = view.Label("score");
    m_distanceLabel = view.Label("distance");
    m_rightNitroSprite = view.Image("nitroGauge");
    m_rightNitroButton = view.Button("nitro");
    m_healthBar = view.Item("healthBar").Add<HealthBar>();
    view.Item("objectives").Add<HudObjectivesGetStats>();
    // The handler sits on the owner, not on the part it hides, so it does not vanish with that
    // part and can show it again after the pause.
    Owner().Add<HUDHandler>(view.Item("objectives"));

    // NitroRepeatBtn is given the same name and this owner to report to, so the two strings must
    // match.
    Accept("OnNitroButton", &PlayUIHandler::OnNitroButton);
    view.Attach<NitroRepeatBtn>("nitro", Owner(), "OnNitroButton");
    view.Attach<NitroBtnBlinkHandler>("nitro", *m_rightNitroSprite);
    // Gives nine zeros until the first score arrives.
    SetScore(0);
}

// Only this view ends the banner on a restart; the check-point view leaves that to the banners themselves.
void PlayUIHandler::OnEnabled() {
    HudView::OnEnabled();
    GameController::OnGameReset.Add(this, &PlayUIHandler::OnGameReset);
}

void PlayUIHandler::OnDisabled() {
    HudView::OnDisabled();
    // Undoes OnEnabled, so a disabled view hears of no resets and a new enable does not subscribe
    // twice.
    GameController::OnGameReset.RemoveAll(this);
}

void PlayUIHandler::OnGameReset() {
    m_uiNotification->CompleteGameEventAnimation();
}

void PlayUIHandler::SetScore(std::int64_t score) {
    m_scoreLabel->SetText(text::ToString(score, kNineDigits));
}

void PlayUIHandler::SetDistance(std::int64_t metres) {
    m_distanceLabel->SetText(text::ToString(metres, kNineDigits));
}

void PlayUIHandler::SetLevel(int level) {
    const bool isChallenge = ControlSystem::SharedInstance().Mode() == GameMode::kGameModeChallenge;
    // In a challenge the level passed in is ignored.
    m_levelLabel->SetText(isChallenge ? "-" : std::to_string(level));
}

void PlayUIHandler::SetButtonState(InGameButton button, bool isEnabled) {
    if (button != InGameButton::kInGameButtonNitro) return log::Warning("Invalid InGame button type!!");
    m_rightNitroButton->SetInteractable(isEnabled);
}

void PlayUIHandler::OnNitroButton(bool isPressed) {
    // A call with false, for a button not pressed, does nothing.
    if (isPressed) UseNitro();
}

void PlayUIHandler::UseNitro() {
    if (!JetSki::instance()->IsJumping() && !CBoatFollow::isInCinematicCameraMode())
        ControlSystem::SharedInstance().UseNitro();
}

void PlayUIHandler::DisplayNotification(const std::string& text) {
    m_uiNotification->ShowObjectiveUIPNotifcation(text);
}

void PlayUIHandler::DisplayGameEventNotification(GameEventType type, const std::string& text, bool playFullAnime) {
    m_uiNotification->DisplayGameEventNotification(type, text, playFullAnime);
}

void PlayUIHandler::HideNotification() {
    // Only fades the banner to transparent; it is not ended here, as it is in OnGameReset.
    ui::Fade(m_uiNotification->RootWidget(), 0, m_timeFadeoutNotification);
}

}  // namespace wb::game
