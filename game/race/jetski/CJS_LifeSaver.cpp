/*
 * Turns the jet ski's death into either an offer to go on or the end of the run. OnDead asks the
 * result screens for an offer; when there are no screens or they decline, KillPlayer ends the run.
 * SavePlayer takes the other way and puts the jet ski back on the track.
 */
#include "game/race/jetski/CJS_LifeSaver.h"

#include "engine/core/Time.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/race/enemies/HelicopterAttack.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/CrashSceneController.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kSlowMotion = 0.25f;
constexpr float kRelaunchShare = 0.1f;  // of the top speed's number, taken as m/s
constexpr float kRelaunchDelay = 0.2f;

}  // namespace

WB_REGISTER_COMPONENT(CJS_LifeSaver);

void CJS_LifeSaver::OnStart() {
    m_jetski = Owner().Get<JetSki>();
    if (const Object* crashHandler = Object::FindByName("JetSkiCrashHandler")) {
        m_crashHandler = crashHandler->Get<CrashSceneController>();
    }
    if (const Object* spawner = Object::FindByName("HelicopterAttack")) {
        m_helicopterAttack = spawner->Get<HelicopterAttack>();
    }
}

void CJS_LifeSaver::OnDead() {
    GameResultMenuHandler* screens = GameResultMenuHandler::I();
    if (!screens || !screens->OfferSaveMe()) KillPlayer();
}

void CJS_LifeSaver::KillPlayer() {
    // exchange sets the flag and returns its old value, so a second call stops here until
    // JetSki::Reset clears the flag through Reset.
    if (std::exchange(mHasKilled, true)) return;
    ControlSystem& state = ControlSystem::SharedInstance();
    GameController::OnPlayerDead.Raise();
    Time::SetScale(kSlowMotion);
    state.OnSessionFinished();
    if (m_crashHandler) m_crashHandler->OnCrash();
    state.CheckObjectiveWithIntTarget(ActionType::kActionTypeDie, "Life", 1, -1);
}

void CJS_LifeSaver::SavePlayer() {
    ControlSystem& state = ControlSystem::SharedInstance();
    // Comes first because it stops the body and drops invincibility, which would undo later steps.
    // Passing false keeps the current chunk, from which Respawn starts.
    m_jetski->Reset(/*resetChunk*/ false);
    state.RestoreFullHealth();
    m_jetski->Respawn();
    // A top speed of 150 gives 15 m/s, applied 0.2 s later along the heading that the hull has by
    // then.
    m_jetski->ApplyStartVelocityAfterDelay(m_jetski->GetTopSpeed() * kRelaunchShare, kRelaunchDelay);
    if (m_helicopterAttack) m_helicopterAttack->KillHelicopter();
    state.UseAddon(ControlSystemConstants::kSaveMe);
}

}  // namespace wb::game
