/*
 * Moves the race camera behind the jet ski, with a fly-in at the start of endless mode and a fixed
 * view near the finish flag. OnFrame picks a follower state from nitro and jumps; OnAfterFrame
 * turns it into a height and a distance range, eases towards them and hands them to followJetski.
 * There NextRotation gives the angles, UpdateDistance shortens the distance for obstacles, and the
 * position follows from both. Until startTargetFollow is set, the camera keeps its place and just
 * turns to the jet ski. DefaultComponentProperties sets this up for a new race.
 */
#include "game/race/camera/CBoatFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/race/Tags.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

Handle<CBoatFollow> sCamera;

constexpr float kPitch = 5;  // degrees
constexpr float kPitchLimit = 80;
constexpr float kYawRate = 3;  // shares of the way a second
constexpr float kBackOutRate = 5;

constexpr char kActivateCall[] = "ActivateFollowTarget";
constexpr float kWatchSeconds = 2.6f;  // before the start shot's fly-in
constexpr float kFlyInSeconds = 5;     // at most
constexpr float kFlyInStartSpeed = 25;
constexpr float kFlyInEndSpeed = 100;
const Vec3 kChaseStartPosition{-21, 0.4f, -9.7f};
const Vec3 kChaseStartAngles{kPitch, 180, 0};
const Vec3 kFinishShotFromFlag{5, 0, 50};

// The quay's wall keeps the camera over the water, as if it rose for ever: the town on the quay has no colliders.
constexpr float kWallClearance = 1;  // m along the view
// Wins over the clearance: with the wall 3 m away the distance becomes 2.5, not 2.
constexpr float kNearestToWall = 2.5f;

const Vec3 kShakeAmount{0.5f, 0.5f, 0};
constexpr float kHitShakeSeconds = 0.4f;

// An angle of 30 degrees with a limit of 10 goes a third of the way. Equal rotations return before
// the division, which would otherwise be by zero.
Quat TurnTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace

WB_REGISTER_COMPONENT(CBoatFollow);

// True from the setup until FlyIn clears it, so it covers the wait before the flight too.
bool CBoatFollow::isInCinematicCameraMode() {
    return sCamera && sCamera->mIsInStartShot;
}

bool CBoatFollow::isInCheckpointCinematicCameraMode() {
    return sCamera && sCamera->mIsInFinishShot;
}

// Sets just the flag. EnableCinematicCameraCheckpoint places the camera and does not set it.
void CBoatFollow::SetInCheckpointCinematicCameraMode(bool isOn) {
    if (sCamera) sCamera->mIsInFinishShot = isOn;
}

void CBoatFollow::StopCameraShake() {
    if (!sCamera) return;
    // Comes before the move to zero, or the running shake would write its offset again.
    tween::Kill(*sCamera->dummyCameraShakeGO);
    sCamera->dummyCameraShakeGO->SetPosition({});
}

// A shake returns to where it began, so one that began during another would leave the camera off centre for good.
void CBoatFollow::ShakeCamera(float seconds) {
    StopCameraShake();
    tween::Shake(*dummyCameraShakeGO, kShakeAmount, seconds);
}

// Corrects by one turn at most and then clamps: 370 becomes 10, while 800 becomes 440 and, with
// limits of 80, ends at 80.
float CBoatFollow::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CBoatFollow::Configure(Fields& field) {
    field("m_height", m_height);
    field("m_maxDistance", m_maxDistance);
    field("m_normalDamping", m_normalDamping);
    field("m_nitroDamping", m_nitroDamping);
    field("m_jumpDamping", m_jumpDamping);
    field("m_landDamping", m_landDamping);
    field("m_extraDistanceOffsetForNitro", m_extraDistanceOffsetForNitro);
    field("m_extraHeightOffsetForNitro", m_extraHeightOffsetForNitro);
    field("m_extraHeightOffsetForJumping", m_extraHeightOffsetForJumping);
    field("m_extraDistanceOffsetForJumping", m_extraDistanceOffsetForJumping);
    field("m_deductHeightOnLanding", m_deductHeightOnLanding);
    field("m_jumpToNormalSwitchTime", m_jumpToNormalSwitchTime);
    field("cameraRollSpeed", cameraRollSpeed);
}

void CBoatFollow::OnCreated() {
    sCamera = this;
    // Added here and not in OnEnabled, so a new jet ski is also noticed while the camera is
    // disabled.
    GameController::OnNewJetskiLoaded.Add(this, &CBoatFollow::OnNewJetskiSelected);
    // The placement in the scene is the viewpoint of the start shot, so it is read before the
    // camera is moved.
    initialPosition = Owner().Position();
    initialRotation = Owner().Rotation();
    // A shake moves this separate object around the origin and followJetski adds its position to
    // the camera, so shaking and following do not overwrite each other.
    dummyCameraShakeGO = Object::Create("dummyCameraShakeGO");
}

void CBoatFollow::OnEnabled() {
    JetSki::OnCollisionWithObstacle.Add(this, &CBoatFollow::onCollisionWithObstacle);
    CS_UpgradeHandler::OnUpgrade.Add(this, &CBoatFollow::UpgradeNotification);
}

void CBoatFollow::OnDisabled() {
    JetSki::OnCollisionWithObstacle.RemoveAll(this);
    CS_UpgradeHandler::OnUpgrade.RemoveAll(this);
}

void CBoatFollow::OnStart() {
    DefaultComponentProperties();
}

// The three handles belong to one jet ski and change together. NextRotation reads the rolling node
// without a test, so the object needs a child at this path.
void CBoatFollow::OnNewJetskiSelected(Object& selectedJetski) {
    m_target = selectedJetski;
    m_jetSki = selectedJetski.Get<JetSki>();
    boatRollingNode = selectedJetski.Find("Body/Body");
}

void CBoatFollow::onCollisionWithObstacle() {
    ShakeCamera(kHitShakeSeconds);
}

void CBoatFollow::UpgradeNotification(UpgradeType type, const SaveTable& userInfo) {
    if (type != UpgradeType::kUpgradeSpeed) return;
    // The same factor as in DefaultComponentProperties, so the speed share in OnAfterFrame keeps
    // comparing metres per second.
    m_maxSpeed = userInfo[ControlSystemConstants::kUpgradeSystemNotificationKey].ToFloat() * kTopSpeedToMetresPerSecond;
}

void CBoatFollow::Reset() {
    DefaultComponentProperties();
    OnNewJetskiSelected(*GameController::SharedInstance().GetCurrentJetSki());
}

void CBoatFollow::DefaultComponentProperties() {
    const ControlSystem& state = ControlSystem::SharedInstance();
    SetEnabled(true);
    m_currentState = FollowerState::Normal;
    m_minDistance = kRestDistance;
    m_maxSpeed = state.GetJetSkiTopSpeed() * kTopSpeedToMetresPerSecond;
    // Easing starts from the normal framing, so no nitro or jump framing of the last race drifts
    // into the new one.
    mLastFraming = {m_height, m_minDistance, m_maxDistance};
    startTargetFollow = false;
    mIsInFinishShot = false;

    mIsInStartShot = state.Mode() == GameMode::kGameModeEndless;
    // FlyIn counts this up from 0, and 1 means that the flight is over.
    lerpFactor = mIsInStartShot ? 0 : 1;
    Owner().SetPosition(mIsInStartShot ? initialPosition : kChaseStartPosition);
    if (!mIsInStartShot) Owner().SetEuler(kChaseStartAngles);
    CallLater(kActivateCall, mIsInStartShot ? kWatchSeconds : 0, [this] { ActivateFollowTarget(); });

    if (physics::Body* body = m_target ? m_target->Get<physics::Body>() : nullptr) body->SetVelocity({});
    StopCameraShake();
    // Comes last, as it reads the position, flags and framing set above. It turns the camera to
    // the jet ski now instead of in the next frame.
    followJetski(0, mLastFraming);
}

// The point is given in the flag's own space. With startTargetFollow off, followJetski no longer
// moves the camera away from it. Without a flag nothing changes and the chase goes on.
void CBoatFollow::EnableCinematicCameraCheckpoint() {
    const Object* flag = Object::FindByTag(Tags::cFinishFlag);
    if (!flag) return;
    Owner().SetPosition(flag->PointToWorld(kFinishShotFromFlag));
    m_showParticleanimation = true;
    startTargetFollow = false;
}

void CBoatFollow::OnFrame() {
    if (!m_jetSki) return;
    // Nitro switches off the casts in UpdateDistance, so the distance then eases without jumping
    // in front of obstacles.
    CheckCameraBlockage = !m_jetSki->IsApplyingNitroBoost();
    // Nitro wins over a jump, and both win over the landing. The landing follows from JumpingStunt
    // alone, so a jump that ends during nitro goes from nitro straight to Normal.
    if (m_jetSki->IsApplyingNitroBoost()) {
        m_currentState = FollowerState::UsingNitro;
    } else if (m_jetSki->IsJumping()) {
        m_currentState = FollowerState::JumpingStunt;
    } else if (m_currentState == FollowerState::JumpingStunt) {
        StartRoutine(FinishLanding());
    } else if (m_currentState != FollowerState::JumpingStuntToNormal) {
        // Not reached during the landing, which FinishLanding ends after its wait; setting Normal
        // here would cut it short.
        m_currentState = FollowerState::Normal;
    }
}

Routine CBoatFollow::FinishLanding() {
    m_currentState = FollowerState::JumpingStuntToNormal;
    co_await WaitSeconds(m_jumpToNormalSwitchTime);
    m_currentState = FollowerState::Normal;
}

void CBoatFollow::OnAfterFrame() {
    if (!m_jetSki) return;
    // At half of m_maxSpeed the camera aims midway between the near and the far distance; beyond
    // m_maxSpeed it stays at the far one.
    float speedFactor = Clamp01(m_jetSki->Rigidbody().Speed() / m_maxSpeed);
    Framing wanted{m_height, m_minDistance, m_maxDistance};
    float damping = m_normalDamping;
    if (m_currentState == FollowerState::UsingNitro) {
        wanted.height += m_extraHeightOffsetForNitro;
        wanted.minDistance += m_extraDistanceOffsetForNitro;
        wanted.maxDistance += m_extraDistanceOffsetForNitro;
        damping = m_nitroDamping;
    } else if (m_currentState == FollowerState::JumpingStunt) {
        wanted.height += m_extraHeightOffsetForJumping;
        wanted.maxDistance += m_extraDistanceOffsetForJumping;
        damping = m_jumpDamping;
        // A jump is framed from the far distance, whatever the speed.
        speedFactor = 1;
    } else if (m_currentState == FollowerState::JumpingStuntToNormal) {
        // Replaces the height instead of adding to it, so a positive value draws the view down
        // towards a point below the jet ski. The damping and the time in this state limit how far
        // it gets.
        wanted.height = -m_deductHeightOnLanding;
        damping = m_landDamping;
        speedFactor = 1;
    }

    // The damping is a share per second: 2 in a frame of 0.02 s covers 0.04 of the gap that is
    // left, so the approach slows down near its goal.
    const float share = damping * Time::Delta();
    mLastFraming = {Lerp(mLastFraming.height, wanted.height, share),
                    Lerp(mLastFraming.minDistance, wanted.minDistance, share),
                    Lerp(mLastFraming.maxDistance, wanted.maxDistance, share)};
    followJetski(speedFactor, mLastFraming);
}

void CBoatFollow::followJetski(float jetskiSpeedFactor, const Framing& framing) {
    if (!m_target) return;
    const Quat rotation = NextRotation();
    const Vec3 eye = m_target->Position() + kUp * framing.height;
    const Vec3 backward = rotation * -kForward;
    // Below the near distance first, as the near one wins when it is the greater.
    float distance = Lerp(framing.minDistance, framing.maxDistance, jetskiSpeedFactor);
    distance = distance < framing.minDistance ? framing.minDistance : std::min(distance, framing.maxDistance);
    // Runs even while the camera keeps its place, so the chase begins with a distance that has
    // been kept up to date.
    UpdateDistance(eye, backward, distance);

    if (!startTargetFollow) {
        // Pitch and roll stay as placed in the scene; just the yaw turns to the jet ski.
        Vec3 angles = ToEuler(initialRotation);
        angles.y = ToEuler(LookRotation(m_target->Position() - Owner().Position())).y;
        return Owner().SetEuler(angles);
    }
    Owner().SetRotation(rotation);
    const Vec3 goal = eye + backward * currentDistance;
    if (mIsInStartShot) return FlyIn(goal);
    const bool isPaused = GameController::SharedInstance().IsGamePaused();
    // A pause drops the offset, so a shake caught halfway does not hold the view off centre.
    Owner().SetPosition(goal + (isPaused ? Vec3{} : dummyCameraShakeGO->Position()));
}

// The pitch is fixed. The yaw closes 3 shares a second, so a gap of 30 degrees shrinks by 1.8 in a
// frame of 0.02 s. TurnTowards turns the whole rotation towards the rolling node, but only its
// roll is used.
Quat CBoatFollow::NextRotation() const {
    const float yaw = LerpAngle(Owner().Euler().y, m_target->Euler().y, kYawRate * Time::Delta());
    const Quat rolled = TurnTowards(Owner().Rotation(), boatRollingNode->Rotation(), cameraRollSpeed * Time::Delta());
    return FromEuler(ClampAngle(kPitch, -kPitchLimit, kPitchLimit), yaw, ToEuler(rolled).z);
}

// The camera jumps in front of whatever blocks the view, and backs out slowly.
void CBoatFollow::UpdateDistance(Vec3 eye, Vec3 backward, float wantedDistance) {
    // During the start shot the line runs to the viewpoint in the scene, as the camera is not yet
    // at the chase point.
    const Vec3 wantedPoint = mIsInStartShot ? initialPosition : eye + backward * wantedDistance;
    const auto hit = CheckCameraBlockage ? physics::CastLine(eye, wantedPoint) : std::nullopt;
    bool isBlocked = hit && !hit->collider->IsTrigger();
    float correctedDistance = isBlocked ? hit->distance : wantedDistance;
    if (CheckCameraBlockage && !mIsInStartShot) {
        const Vec3 low = m_target->Position();
        // Cast from the jet ski's own height, without the framing's height, and longer than the
        // wanted distance by the clearance, so a wall just behind the camera counts too.
        const auto wall = physics::CastLine(low, low + backward * (wantedDistance + kWallClearance),
                                            physics::MaskOf(Tags::cChunksLayer));
        if (wall && !wall->collider->IsTrigger()) {
            const float clear = std::max(wall->distance - kWallClearance, kNearestToWall);
            if (clear < correctedDistance) correctedDistance = clear, isBlocked = true;
        }
    }
    // From 6 m, an obstacle at 4 m brings the camera to 4 at once. When the view is clear again, a
    // frame of 0.02 s takes back a tenth of the gap, to 4.2.
    currentDistance = isBlocked && correctedDistance <= currentDistance
                          ? correctedDistance
                          : Lerp(currentDistance, correctedDistance, kBackOutRate * Time::Delta());
}

// The speed grows with lerpFactor: at 0.5 it is 62.5 m/s, or 1.25 m in a frame of 0.02 s. Once the
// flag is cleared, followJetski places the camera at the goal itself from the next frame on.
void CBoatFollow::FlyIn(Vec3 goal) {
    const float reach = Time::Delta() * Lerp(kFlyInStartSpeed, kFlyInEndSpeed, lerpFactor);
    // Ends the shot when this step reaches the goal or the time is up. The limit matters because
    // the goal moves with the jet ski and might not be caught.
    mIsInStartShot = lerpFactor < 1 && glm::distance(Owner().Position(), goal) > reach;
    Owner().SetPosition(MoveTowards(Owner().Position(), goal, reach));
    lerpFactor += Time::Delta() / kFlyInSeconds;
}

}  // namespace wb::game
