/*
 * Routes game events and objective lines to the two banners. An event that may be lost goes
 * straight to its banner, and the rest wait in m_persistentNotificationList, with one routine
 * started per entry to watch for the banner to be free. A game reset, or health at zero or below,
 * clears the banner and the queue together.
 */
#include "game/race/hud/UINotification.h"

#include "game/race/hud/Banners.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/CS_HealthHandler.h"

namespace wb::game {

WB_REGISTER_COMPONENT(UINotification);

void UINotification::Bind(ui::View& view) {
    m_powerUpUINotification = view.Attach<PowerUpUINotification>("eventBanner");
    m_objectiveUINotification = view.Attach<ObjectiveUINotification>("objectiveBanner");
}

void UINotification::OnEnabled() {
    GameController::OnGameReset.Add(this, &UINotification::OnGameReset);
    CS_HealthHandler::OnHealthUpdate.Add(this, &UINotification::HealthSystemNotification);
}

void UINotification::OnDisabled() {
    GameController::OnGameReset.RemoveAll(this);
    CS_HealthHandler::OnHealthUpdate.RemoveAll(this);
}

void UINotification::DisplayGameEventNotification(GameEventType Type, std::string_view notificationText,
                                                  bool playFullAnime) {
    // A finished objective is queued even when it plays in full, since a direct call would be
    // dropped while another banner shows.
    if (playFullAnime && Type != GameEventType::OnObjectiveFinished) {
        return ShowGameEventUINotifcation(Type, notificationText, true);
    }
    m_persistentNotificationList.push_back({Type, std::string(notificationText), playFullAnime});
    StartRoutine(ShowNextWhenFree());
}

// Takes the front entry, not the one it was started for. With A and B waiting, the first routine
// to find the banner free shows A, which keeps the other waiting until A is gone. If entries were
// removed meanwhile, a surplus routine finds the list empty and ends.
Routine UINotification::ShowNextWhenFree() {
    while (!m_persistentNotificationList.empty() && IsShowingGameEventNotification()) co_await NextFrame();
    if (m_persistentNotificationList.empty()) co_return;
    const Entry next = std::move(m_persistentNotificationList.front());
    m_persistentNotificationList.pop_front();
    ShowGameEventUINotifcation(next.type, next.text, next.playFull);
}

void UINotification::ShowGameEventUINotifcation(GameEventType notificationType, std::string_view text, bool playType) {
    if (notificationType == GameEventType::OnObjectiveFinished) {
        if (Object* burst = Object::FindByName("arcaneExplosionBase")) burst->Child(0).SetActive(true);
    }
    m_powerUpUINotification->PlayGameEventNotificationAnimation(notificationType, text, playType);
}

void UINotification::RemoveGameEventFromPersistentList(GameEventType type) {
    // New entries join at the back, so the first match is the oldest. A banner already on screen
    // has left the list and is not touched.
    const auto oldest = std::ranges::find(m_persistentNotificationList, type, &Entry::type);
    if (oldest != m_persistentNotificationList.end()) m_persistentNotificationList.erase(oldest);
}

void UINotification::CompleteGameEventAnimation() {
    m_powerUpUINotification->CompleteGameEventAnimation();
}

void UINotification::ShowObjectiveUIPNotifcation(std::string_view notifcationText) {
    m_objectiveUINotification->PlayObjectveAnimation(notifcationText);
}

bool UINotification::IsShowingGameEventNotification() const {
    return m_powerUpUINotification->IsShowingGameEventNotification();
}

void UINotification::HideAllUINotifications() {
    m_objectiveUINotification->CompleteObjectiveUINotification();
    CompleteGameEventAnimation();
    GameResetHandler();
}

// A banner that stays while its add-on runs would outlive the race: a restart stops the add-on without saying so.
// The objective banner goes out by itself.
void UINotification::OnGameReset() {
    CompleteGameEventAnimation();
    GameResetHandler();
}

void UINotification::GameResetHandler() {
    Owner().SetActive(true);
    // Without this, a waiting routine would find the banner free and show an entry from before the
    // reset.
    m_persistentNotificationList.clear();
}

void UINotification::HealthSystemNotification(const SaveTable& userInfo) {
    if (userInfo["CurrentHealth"].ToInt() <= 0) HideAllUINotifications();
}

}  // namespace wb::game
