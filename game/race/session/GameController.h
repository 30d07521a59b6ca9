#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace wb::game {

class CBoatFollow;
class CrashSceneController;
class HelicopterAttack;

/// Runs the race scene: loads the selected jet ski, keeps the run's time, pauses, and restarts in place.
class GameController : public Component {
public:
    static GameController& SharedInstance();

    /// With the jet ski's object, once it stands at the start: when the scene begins and at every restart.
    static inline Event<Object&> OnNewJetskiLoaded;

    /// Raised first in a restart.
    static inline Event<> OnGameReset;
    static inline Event<bool> OnChangeGamePause;
    static inline Event<> OnPlayerDead;

    /// Adds 1 to the preference that counts the runs of the current mode.
    static void CountRun();

    /// False where there is no race; unlike `SharedInstance`, asking creates none.
    static bool IsRacePaused();

    void PauseGame(bool pause);
    bool IsGamePaused() const { return m_isGamePaused; }

    /// Seconds of game time that this run has lasted; kept beyond the race scene.
    float GetSessionTime() const { return m_sessionTime; }

    Object* GetCurrentJetSki() const { return m_currentJetski; }
    int GetCurrentJetskiIndex() const { return m_jetskiIndex; }

    void ResetGame();

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;

    void LoadSelectedJetski();
    void SeatRiderAndPlaceJetski();
    void OnCountdownFinish();

    Handle<Object> m_riderTransform;
    Handle<CrashSceneController> m_crashController;
    Handle<CBoatFollow> m_cameraController;
    Handle<HelicopterAttack> m_helicopterAttack;
    Handle<Object> m_currentJetski;
    int m_jetskiIndex = 0;
    static inline float m_sessionTime = 0;
    bool m_isGamePaused = false;
};

}  // namespace wb::game
