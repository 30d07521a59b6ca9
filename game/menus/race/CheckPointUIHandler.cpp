/*
 * Binds and updates the HUD of the check-point race. The level label is refreshed every frame,
 * while time and stars change when their setters are called. The read-outs appear through the
 * countdown event, which is followed while the HUD is enabled.
 */
#include "game/menus/race/CheckPointUIHandler.h"

#include "game/menus/race/CommonScreenHandler.h"
#include "game/menus/race/RaceScreen.h"
#include "game/menus/race/UIInputsHandlerCheckpoint.h"
#include "game/menus/widgets/RepeatButton.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

void CheckPointUIHandler::Bind(ui::View& view) {
    HudView::Bind(view);
    m_timeLabel = view.Label("time");
    for (const char* star : {"star1", "star2", "star3"}) m_stars.emplace_back(view.Item(star));
    m_accelerationButton = view.Attach<RepeatButton>("accelerate");
    m_brakeButton = view.Attach<RepeatButton>("brake");
    mInputs = view.Item("UIInput");
    view.Attach<UIInputsHandlerCheckpoint>("UIInput");
    view.Attach<UIInputsBlinkHandler>("UIInput");
}

void CheckPointUIHandler::OnEnabled() {
    HudView::OnEnabled();
    // The event is static and outlives this HUD, so OnDisabled must remove the same handler.
    CommonScreenHandler::OnCountdownFinish.Add(this, &CheckPointUIHandler::ShowHUDItems);
}

void CheckPointUIHandler::OnDisabled() {
    HudView::OnDisabled();
    CommonScreenHandler::OnCountdownFinish.Remove(this, &CheckPointUIHandler::ShowHUDItems);
}

void CheckPointUIHandler::OnFrame() {
    // Polling lets the label follow a replay or the next level without a call from either.
    SetLevel(ControlSystem::SharedInstance().GetCheckPointLevel() + 1);
}

void CheckPointUIHandler::SetRemainingTime(int timeInSec) {
    m_timeLabel->SetText(FormatMinutes(timeInSec));
}

void CheckPointUIHandler::SetStars(int starCount) {
    // A count of 2 shows the first two stars and hides the third.
    for (int index = 0; index < std::ssize(m_stars); ++index) m_stars[index]->SetVisible(index < starCount);
}

void CheckPointUIHandler::Reset() {
    m_accelerationButton->Reset();
    m_brakeButton->Reset();
}

}  // namespace wb::game
