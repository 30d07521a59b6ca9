/*
 * Plays the short scene between a fatal crash and the result screen. OnCrash turns the rider into
 * a ragdoll, sends the jet ski gliding, takes the police boats from their scripts and schedules
 * the result. Until then one flag lets OnFrame handle the camera and the wobble and OnStep the
 * rider's slowdown and the police. Reset cancels a pending result and gives the jet ski back its
 * physics and control. The jet ski has to be announced before OnStart, which looks up its
 * components.
 */
#include "game/race/session/CrashSceneController.h"

#include "engine/anim/Poser.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/menus/race/InGameUIController.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/enemies/PatrolVehicle.h"
#include "game/race/enemies/PolicePatrol.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/jetski/JetSkiSoundController.h"
#include "game/race/session/GameController.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// Scheduling and cancelling have to use the same name.
constexpr char kShowResultCall[] = "ShowResultScreen";
constexpr float kCrashSeconds = 0.4f;  // of game time, which the death has slowed
constexpr float kJetskiThrowSpeed = 10;
constexpr float kWobbleDegrees = 0.25f;

constexpr float kPoliceSpeed = 3;  // m/s
constexpr float kPoliceStopDistance = 0.5f;
constexpr float kCrashPointDepth = 0.6f;

constexpr int kChallengeResultPage = 12;

// A challenge ends in the menu scene, not in the result menu. The stats are synced and the page
// number is stored before the load replaces this scene.
void ShowChallengeResult() {
    ChallengeFriendManager::SharedInstance().SyncWithGameStats();
    storage::prefs::SetInt("StartWithPage", kChallengeResultPage);
    SceneLoader::LoadScene(SceneLoader::kMenuScene);
}

}  // namespace

WB_REGISTER_COMPONENT(CrashSceneController);

void CrashSceneController::Configure(Fields& field) {
    field("m_jetSkiCamera", m_jetSkiCamera);
    field("m_HudUI", m_HudUI);
    field("m_animator", m_animator);
    field("m_riderRenderer", m_riderRenderer);
}

void CrashSceneController::OnCreated() {
    // Subscribed this early because OnStart already needs the jet ski.
    GameController::OnNewJetskiLoaded.Add(this, &CrashSceneController::OnNewJetskiLoaded);
}

void CrashSceneController::OnNewJetskiLoaded(Object& jetski) {
    m_jetSkiTrans = jetski;
}

void CrashSceneController::OnStart() {
    m_jetskiObj = m_jetSkiTrans->Get<JetSki>();
    m_rider = m_animator->Owner();
    for (auto* body : m_rider->AllInChildren<physics::Body>()) mRigidbodies.emplace_back(body);
    for (auto* collider : m_rider->AllInChildren<physics::Collider>()) mColliders.emplace_back(collider);
    // Has to follow the two loops, since it works on the lists they fill.
    DisableRagdoll();
    // Picked by its place in the hierarchy: the first child of the rider's second child.
    // Reordering the rider's children would select another body, or none. The camera looks at this
    // one after a crash, and OnStep slows it.
    mRigidBody = m_rider->Child(1).Child(0).Get<physics::Body>();
    m_PolicePatrolGO = Object::FindByName("PolicePatrol");
    // A scene without a patrol is valid; the later police code checks for it.
    if (!m_PolicePatrolGO) return;
    m_Tovin = Object::FindByName("/PolicePatrol/Tovin");
    m_Sedro = Object::FindByName("/PolicePatrol/Sedro");
}

void CrashSceneController::OnCrash() {
    // Further hits during the scene must not throw the rider again or postpone the result.
    if (m_IsCrashing) return;
    if (InGameUIController* hud = InGameUIController::SharedInstance()) hud->HideAllInGameNotifications();
    JetSki::instance()->OnCrash();
    if (m_HudUI) m_HudUI->SetActive(false);
    m_IsCrashing = true;

    // Measured before anything is thrown, so it keeps the distance the camera had at the moment of
    // the crash.
    m_jetSkiCamera->m_minDistance = glm::distance(m_jetSkiCamera->Owner().Position(), m_jetSkiTrans->Position());
    // From here on OnFrame aims the camera, without the follow script working against it.
    m_jetSkiCamera->SetEnabled(false);
    ThrowRider();
    // With its component off, the jet ski no longer steers itself and the throw below decides its
    // motion.
    m_jetskiObj->SetEnabled(false);
    m_jetSkiCamera->m_target = m_rider;
    ThrowJetski();
    StopPolice();
    // Stored once, so the police head for the place of the crash and not for the gliding jet ski.
    m_crashPosition = m_jetSkiTrans->Position() - kUp * kCrashPointDepth;
    CallLater(kShowResultCall, kCrashSeconds, [this] { ShowResultScreen(); });
}

void CrashSceneController::ThrowRider() {
    mRigidBody->SetUsesGravity(false);
    // Detached, so that the jet ski does not drag the rider along.
    m_rider->SetParent(nullptr);
    EnableRagdoll();
}

void CrashSceneController::ThrowJetski() {
    physics::Body& body = *m_jetSkiTrans->Get<physics::Body>();
    const auto spin = static_cast<float>(Random::Shared().Int(-1, 1));
    // The crash speed is dropped: the jet ski leaves at a fixed 10 along its nose, with a small
    // random turn added to its spin. Without gravity it glides instead of falling.
    body.SetVelocity(m_jetSkiTrans->Forward() * kJetskiThrowSpeed);
    body.SetAngularVelocity(body.AngularVelocity() + m_jetSkiTrans->Up() * spin);
    body.SetUsesGravity(false);
}

void CrashSceneController::StopPolice() {
    if (!m_PolicePatrolGO) return;
    PolicePatrol& patrol = *m_PolicePatrolGO->Get<PolicePatrol>();
    patrol.HidePoliceNearWall();
    // The patrol's script has to stop, because OnStep now moves its object.
    patrol.SetEnabled(false);
    for (Object* boat : {m_Tovin.Get(), m_Sedro.Get()}) {
        if (auto* vehicle = boat ? boat->Get<PatrolVehicle>() : nullptr) vehicle->SetEnabled(false);
    }
}

void CrashSceneController::OnFrame() {
    if (!m_IsCrashing) return;
    const float wobble = static_cast<float>(std::sin(Time::Now())) * kWobbleDegrees;
    // The wobble is added to the current angles, not set as a pose: at most 0.25 degrees of roll
    // and half that of pitch in a frame, with a sign that follows the sine of the time.
    m_jetSkiTrans->SetEuler(m_jetSkiTrans->Euler() + Vec3{wobble / 2, 0, wobble});
    m_jetSkiCamera->Owner().LookAt(mRigidBody->Owner().Position());
}

void CrashSceneController::OnStep() {
    if (!m_IsCrashing) return;
    // Halving in each step stops the body fast: 8 becomes 4, 2, 1, and after five steps 1/32 of
    // the speed is left.
    mRigidBody->SetVelocity(mRigidBody->Velocity() / 2.0f);
    if (!m_PolicePatrolGO) return;
    const Vec3 police = m_PolicePatrolGO->Position();
    // The patrol halts half a metre short of the crash point.
    if (glm::distance(police, m_crashPosition) <= kPoliceStopDistance) return;
    m_PolicePatrolGO->SetPosition(MoveTowards(police, m_crashPosition, kPoliceSpeed * Time::Delta()));
}

void CrashSceneController::ShowResultScreen() {
    // Undoes the slow motion of the death, which would otherwise carry on into the menus.
    Time::SetScale(1);
    m_jetSkiTrans->Get<JetSkiSoundController>()->MuteAllBikeSound(true);
    m_IsCrashing = false;
    m_riderRenderer->SetEnabled(false);
    // The animator has to be on again before it is put to rest.
    DisableRagdoll();
    m_animator->Rest();
    if (ControlSystem::SharedInstance().Mode() == GameMode::kGameModeChallenge) return ShowChallengeResult();
    GameResultMenuHandler::I()->ShowResultOrSensitivityPrompt();
}

void CrashSceneController::Reset() {
    // After a quick restart, a result still pending from the last crash would otherwise appear in
    // the new run.
    CancelCall(kShowResultCall);
    m_riderRenderer->SetEnabled(true);
    m_rider->SetActive(true);
    SetEnabled(true);
    if (m_HudUI) m_HudUI->SetActive(true);
    m_IsCrashing = false;

    physics::Body& body = *m_jetSkiTrans->Get<physics::Body>();
    // Takes back the throw: the glide and the spin end before gravity and control return.
    body.Stop();
    body.SetUsesGravity(true);
    m_jetskiObj->SetEnabled(true);
    m_jetSkiTrans->Get<JetSkiSoundController>()->MuteAllBikeSound(false);
    DisableRagdoll();
}

void CrashSceneController::EnableRagdoll() {
    SetRagdoll(true);
}

void CrashSceneController::DisableRagdoll() {
    SetRagdoll(false);
}

// The bodies are switched off as well, so that a seated rider costs the physics nothing.
void CrashSceneController::SetRagdoll(bool isOn) {
    // The animator and the physics take turns with the bones. While the animator runs, the bodies
    // are kinematic and off; once it stops, they move freely.
    m_animator->SetEnabled(!isOn);
    SetRiderAsKinatic(!isOn);
    for (physics::Body* body : mRigidbodies) body->SetEnabled(isOn);
    for (physics::Collider* collider : mColliders) collider->SetEnabled(isOn);
}

void CrashSceneController::SetRiderAsKinatic(bool isKinematic) {
    for (physics::Body* body : mRigidbodies) body->SetKinematic(isKinematic);
}

}  // namespace wb::game
