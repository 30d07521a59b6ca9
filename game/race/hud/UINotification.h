#pragma once

#include <deque>
#include <string>

#include "engine/ui/View.h"
#include "game/race/hud/GameEventType.h"

namespace wb::game {

class ObjectiveUINotification;
class PowerUpUINotification;
class SaveTable;

/// The HUD's two banners, and the queue of those game events that must not be lost. Its view fills the screen.
class UINotification : public ui::Controller {
public:
    /// With `playFullAnime` the banner ends by itself, and is dropped when another one shows. Any other waits its
    /// turn, as does a finished objective.
    void DisplayGameEventNotification(GameEventType Type, std::string_view notificationText, bool playFullAnime);

    /// Only the oldest waiting entry of that type.
    void RemoveGameEventFromPersistentList(GameEventType type);
    void CompleteGameEventAnimation();
    void ShowObjectiveUIPNotifcation(std::string_view notifcationText);
    void HideAllUINotifications();
    bool IsShowingGameEventNotification() const;

private:
    struct Entry {
        GameEventType type;
        std::string text;
        bool playFull;
    };

    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Routine ShowNextWhenFree();
    void ShowGameEventUINotifcation(GameEventType notificationType, std::string_view text, bool playType);
    void OnGameReset();
    void GameResetHandler();
    void HealthSystemNotification(const SaveTable& userInfo);

    Handle<PowerUpUINotification> m_powerUpUINotification;
    Handle<ObjectiveUINotification> m_objectiveUINotification;
    std::deque<Entry> m_persistentNotificationList;
};

}  // namespace wb::game
