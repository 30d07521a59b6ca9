#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/View.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

class CBoatFollow;
class CheckPointUIHandler;
class PlayUIHandler;
class SaveTable;
class UINotification;

/// The hub of the race's HUD. It starts the run's session, passes the game state's news on to the endless and the
/// check-point view, and ends a check-point level.
class InGameUIController : public ui::Controller {
public:
    /// Null outside the race.
    static InGameUIController* SharedInstance();

    /// For a restart in place.
    void Reset();

    void DisplayNotification(const std::string& text);
    void HideAllInGameNotifications();

    /// Takes the banners out of sight while a menu is over them; they run on.
    void ShowNotificationArea(bool show);

    /// The pedals of a check-point race.
    bool IsAccelerationPressed() const;
    bool IsBrakePressed() const;

    void SetCurrentScore(std::int64_t score);
    void SetCurrentDistance(std::int64_t metres);
    void SetCurrentCoin(int coins);
    void SetCurrentLevel(int level);
    void SetRemainingTime(int seconds);
    void SetStarsEarned(int stars);

    CheckPointUIHandler& CheckPointView() const { return *m_checkPointUIHandler; }
    void Configure(Fields& field) override;

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void BeginRun();
    void OnCountdownFinish();
    void ControlSystemNotification(ControlSystemNotificationType type, const SaveTable& info);
    void CheckDistanceMilestone(float metres);
    void PowerupNotification(PowerupType type, PowerupState state);
    void AddonNotification(AddOn addon, AddOnState state);
    void HealthSystemNotification(const SaveTable& info);
    void CheckPointNotification(const SaveTable& info);
    Routine EndCheckPointLevel(CheckPointState state);

    Handle<PlayUIHandler> m_inGameUIHandler;
    Handle<CheckPointUIHandler> m_checkPointUIHandler;
    Handle<ui::Widget> mEndlessMenuSystem;
    Handle<ui::Widget> CheckPointMenuSystem;
    Handle<ui::Widget> m_notificationGO;
    Handle<UINotification> m_uiNotification;
    Handle<CBoatFollow> cBoatFollow;

    // As last shown.
    std::int64_t m_currentScore = -1;
    std::int64_t m_currentDistance = -1;
    int m_currentCoin = -1;
    int m_currentLevel = -1;
    int m_cpRemainingTime = 0;
    int m_cpStarsEarned = 0;

    float m_nextDistanceTarget = 0;  // metres
};

}  // namespace wb::game
