/*
 * Ties the jet ski's parts together and holds the state they share: top speed, jump, death,
 * invincibility and distance covered. Physics steps run buoyancy, steering and thrust, then
 * measure progress along the track; frames read input and watch for landings. Notifications from
 * upgrades, power-ups, health, add-ons and side walls are turned into calls on the parts.
 * OnCreated fetches the body and components, OnStart builds the handlers that need them, and Reset
 * brings everything to the start of a life. After a save, Respawn finds a place further along the
 * track.
 */
#include "game/race/jetski/JetSki.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/menus/race/InGameUIController.h"
#include "game/race/Tags.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/effects/CEffectsManager.h"
#include "game/race/effects/MagnetMovement.h"
#include "game/race/jetski/AnimHashIDs.h"
#include "game/race/jetski/CJS_BuoyancyHandler.h"
#include "game/race/jetski/CJS_LifeSaver.h"
#include "game/race/jetski/CJS_SideWallSlider.h"
#include "game/race/jetski/CJS_SpeedLimiter.h"
#include "game/race/jetski/CJS_SteeringHandler.h"
#include "game/race/jetski/Contacts.h"
#include "game/race/jetski/JetSkiSoundController.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/ChunkSensor.h"
#include "game/race/track/LevelSpeedController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

Handle<JetSki> m_instance;

constexpr float kTopSpeedWithoutLimiter = 150;  // km/h
constexpr float kKilometresPerHour = 3.6f;      // in one m/s
// 35 m/s is 126 km/h.
constexpr float kStartShotSpeed = 35;           // m/s at most, so that the camera can catch up

constexpr float kRespawnProbeHeight = 10;
constexpr float kRespawnProbeLength = 100;
constexpr float kRespawnClearance = 1;

// The point at `distance`, or the farthest one short of it that the track has by now.
ChunkPoint PointWithinTrack(CChunk& from, float distance, int lane) {
    constexpr float kRetreat = 5;  // m
    ChunkPoint point = from.GetChunkPointAtDistance(distance, lane);
    // Steps back 5 m at a time but not past the start of the chunk. If the chunk starts at 200,
    // the track ends at 252 and 260 is asked for, 260 and 255 fail and 250 is returned. If nothing
    // is found, the returned point has no chunk, which the caller must check.
    while (!point.chunk && (distance -= kRetreat) >= from.distanceTillThisChunk()) {
        point = from.GetChunkPointAtDistance(distance, lane);
    }
    return point;
}

}  // namespace

WB_REGISTER_COMPONENT(JetSki);
WB_REGISTER_COMPONENT(AnimHashIDs);

JetSki::JetSki() = default;
JetSki::~JetSki() = default;

JetSki* JetSki::instance() {
    return m_instance;
}

void JetSki::Configure(Fields& field) {
    field("m_body", m_body);
    field("m_riderPositionTransform", m_riderPositionTransform);
    field("m_coinMagnet", m_coinMagnet);
    field("m_armour", m_armour);
    field("m_waterEffect", m_waterEffect);
    field("m_waterSurfaceSplash", m_waterSurfaceSplash);
    field("m_sizeHalf", m_sizeHalf);
    field("m_mass", m_mass);
    field("m_drag", m_drag);
    field("m_angularDrag", m_angularDrag);
    field("m_centerOfMass", m_centerOfMass);
    field("m_volume", m_volume);
    field("m_frontPushUpFactor", m_frontPushUpFactor);
    field("m_frontPushUpMax", m_frontPushUpMax);
    field("m_rollMax", m_rollMax);
    field("m_respawnDistance", m_respawnDistance);
    field("m_blinkCount", m_blinkCount);
    field("m_blinkOnTime", m_blinkOnTime);
    field("m_blinkOffTime", m_blinkOffTime);
}

void JetSki::OnCreated() {
    // The latest jet ski to be created is the one that instance() returns.
    m_instance = this;
    ControlSystem::SharedInstance();
    m_rigidbody = Owner().GetOrAdd<physics::Body>();
    // The settings are read, changed and written back as a whole, so those not named here keep
    // their values.
    physics::Body::Settings settings = m_rigidbody->Setup();
    settings.mass = m_mass;
    settings.drag = m_drag;
    settings.angularDrag = m_angularDrag;
    settings.centerOfMass = m_centerOfMass;
    settings.isContinuous = true;
    // The body itself does not tilt, so leaning is left to the nested pivots fetched below.
    settings.staysUpright = true;
    m_rigidbody->SetSetup(settings);

    // Three nested pivots: m_body, its first child and that child's first child. Neither lookup is
    // checked, so the model must have this structure.
    m_transformBody1 = m_body->Child(0);
    m_transformBody2 = m_transformBody1->Child(0);
    m_animHash = Owner().Get<AnimHashIDs>();
    m_speedLimiter = Owner().Get<CJS_SpeedLimiter>();
    m_lifeSaver = Owner().Get<CJS_LifeSaver>();
    m_collisionHandler = Owner().Get<CJS_CollisionHandler>();
    m_chunkSensor = Owner().Get<ChunkSensor>();
}

void JetSki::OnStart() {
    const ControlSystem& state = ControlSystem::SharedInstance();
    m_animator = m_riderBody->Get<anim::Poser>();
    m_buoyance = std::make_unique<CJS_BuoyancyHandler>(*this);
    // Must exist before the setters below, which pass their values straight to it without a check.
    m_steering = CJS_SteeringHandler::ForChosenControl(*this);
    SetTopSpeed(state.GetJetSkiTopSpeed());
    SetSteerSensitivityMultiplier(state.GetJetSkiSteerSensitivityMultiplier());
    SetIsAutoAccelerating(state.Mode() != GameMode::kGameModeCheckPoint);

    MagnetMovement::m_targetTransform = Owner();
    if (const Object* hud = Object::FindByTag(Tags::cInGameUIController))
        m_uiController = hud->Get<InGameUIController>();
    // Only an endless run has a level speed controller; elsewhere the reference stays empty and
    // UpdateDistanceCovered skips it.
    if (state.Mode() == GameMode::kGameModeEndless) {
        m_levelSpeedControllerRef = LevelSpeedController::SharedInstance();
        m_levelSpeedControllerRef->InitForLevel(*this);
    }
    for (auto* renderer : Owner().AllInChildren<render::MeshRenderer>(Search::All)) {
        m_blinkComponents.emplace_back(renderer);
    }
    // Comes last because it uses the handlers, the components and the top speed set up above.
    Reset(/*resetChunk*/ true);
}

void JetSki::OnEnabled() {
    // These events are shared by the whole game and not owned by the jet ski. Each one added here
    // must also be removed in OnDisabled, or it would keep calling a jet ski that is disabled or
    // gone.
    CS_UpgradeHandler::OnUpgrade.Add(this, &JetSki::UpgradeNotification);
    CS_PowerupHandler::OnPowerup.Add(this, &JetSki::PowerupNotification);
    CS_HealthHandler::OnHealthUpdate.Add(this, &JetSki::HealthSystemNotification);
    CS_AddOnHandler::OnAddonUpdate.Add(this, &JetSki::AddonNotification);
    CJS_SideWallSlider::OnNearSideWallToggle.Add(this, &JetSki::SideWallToggleNotification);
}

void JetSki::OnDisabled() {
    CS_UpgradeHandler::OnUpgrade.RemoveAll(this);
    CS_PowerupHandler::OnPowerup.RemoveAll(this);
    CS_HealthHandler::OnHealthUpdate.RemoveAll(this);
    CS_AddOnHandler::OnAddonUpdate.RemoveAll(this);
    CJS_SideWallSlider::OnNearSideWallToggle.RemoveAll(this);
}

void JetSki::UpgradeNotification(UpgradeType type, const SaveTable& info) {
    const float value = info[ControlSystemConstants::kUpgradeSystemNotificationKey].ToFloat();
    switch (type) {
        // A speed upgrade also recomputes the engine power, because SetTopSpeed sets the
        // acceleration again.
        case UpgradeType::kUpgradeSpeed: return SetTopSpeed(value);
        case UpgradeType::kUpgradeAcceleration: return SetAcceleration(value);
        case UpgradeType::kUpgradeHandling: return SetSteerSensitivityMultiplier(value);
        default: log::Warning("Unknown Upgrade Notification!!");
    }
}

void JetSki::PowerupNotification(PowerupType type, PowerupState state) {
    if (type != PowerupType::kPowerupNitro) return log::Warning("Unknown Powerup Notification!!");
    if (state == PowerupState::kPowerupStarted) {
        ApplyNitroBoost();
        // Invincibility lasts as long as the nitro, since the boosted jet ski is hard to steer
        // clear of obstacles.
        SetInvincibility(true);
    } else if (state == PowerupState::kPowerupFinished) {
        CeaseNitroBoost();
        SetInvincibility(false);
    }
}

void JetSki::HealthSystemNotification(const SaveTable& info) {
    // The flag keeps further updates at zero health from asking for a save-me again; Reset clears
    // it for the next life.
    if (info[ControlSystemConstants::kHealthSystemNotificationKey].ToInt() <= 0 && !m_isPlayerDead) Kill();
}

void JetSki::AddonNotification(AddOn addon, AddOnState state) {
    if (state != AddOnState::Started && state != AddOnState::Finished) return;
    const bool isOn = state == AddOnState::Started;
    // Nitro brings invincibility of its own, so a save-me that ends during a boost leaves it on
    // for the nitro's end to remove.
    if (addon == AddOn::SaveMe && (isOn || !IsApplyingNitroBoost())) SetInvincibility(isOn);
    if (addon == AddOn::Armour) m_armour->SetActive(isOn);
    if (addon == AddOn::CoinMagnet) m_coinMagnet->SetActive(isOn);
}

void JetSki::SideWallToggleNotification(const SaveTable& info) {
    const bool isNearWall = info[ControlSystemConstants::kSideWallNotificationKey].AsBool();
    // The wall slider reports only changes, so the deceleration holds from this call until the
    // opposite one arrives.
    isNearWall ? m_steering->ApplyDeceleration(1) : m_steering->StopDeceleration();
}

void JetSki::OnStep() {
    // Buoyancy comes first so that the thrust check below uses this step's depth and not the last
    // one's.
    m_buoyance->FixedUpdate();
    m_steering->Steer();
    // Out of the water there is nothing to push against, but a jump keeps its thrust so that it
    // carries over the gap.
    if (!m_buoyance->IsAboveWater() || m_isJumping) m_steering->Accelerate();
    UpdateDistanceCovered();
    m_currentSpeed = m_rigidbody->Speed() * kKilometresPerHour;
    if (CBoatFollow::isInCinematicCameraMode()) {
        m_rigidbody->SetVelocity(ClampLength(m_rigidbody->Velocity(), kStartShotSpeed));
    }
}

void JetSki::OnFrame() {
    m_steering->Update();
    // exchange returns the state of the previous frame, so the event is raised on the one frame
    // where jumping has turned from true to false.
    if (std::exchange(oldJetSkiJumpingState, m_isJumping) && !m_isJumping) OnLand.Raise();
}

float JetSki::TrackDistance() const {
    CChunk* chunk = GetCurrentChunk();
    // Zero doubles as the sign that there is no chunk to measure from; UpdateDistanceCovered and
    // Respawn both test for it.
    return chunk ? chunk->GetDistanceToPoint(Owner().Position(), chunk->GetMidWayPointLaneNumber()) : 0;
}

// Ground that is lost and regained counts again.
void JetSki::UpdateDistanceCovered() {
    const float distance = TrackDistance();
    // Skipping zero keeps a moment without a chunk from rewinding the stored distance, which would
    // make the next reading count as a huge step.
    if (distance != 0) {
        const float covered = distance - m_initialDistanceOffset;
        // With an offset of 100 and 50 covered so far, a distance of 153 gives 53 covered and a
        // step of 3. Drifting back to 150 reports nothing but stores 50, so reaching 153 again
        // reports another 3.
        const float step = covered - std::exchange(m_distanceCoveredTillLastFrame, covered);
        if (step > 0) ControlSystem::SharedInstance().UpdatePlayerDisplacement(step);
    }
    if (m_levelSpeedControllerRef) m_levelSpeedControllerRef->UpdateMaxSpeedOnLevelForDistance(distance);
}

CChunk* JetSki::GetCurrentChunk() const {
    return m_chunkSensor->currentChunk();
}

void JetSki::SetTopSpeed(float topSpeed) {
    // The limiter must have the new value first: the engine power set on the next line is computed
    // from GetTopSpeed. That line also replaces any acceleration set earlier with the one
    // ControlSystem holds.
    if (m_speedLimiter) m_speedLimiter->SetTopSpeed(topSpeed);
    SetAcceleration(ControlSystem::SharedInstance().GetJetSkiAcceleration());
}

float JetSki::GetTopSpeed() const {
    // The fallback lets power and pose be computed for a jet ski without a limiter; nothing caps
    // its speed then.
    return m_speedLimiter ? m_speedLimiter->TopSpeed() : kTopSpeedWithoutLimiter;
}

void JetSki::SetAcceleration(float acceleration) {
    m_steering->SetAccelerationRate(acceleration);
}

float JetSki::GetAcceleration() const {
    return m_steering->AccelerationRate();
}

void JetSki::SetSteerSensitivityMultiplier(float multiplier) {
    m_steering->SetSteerSensitivityMultiplier(multiplier);
}

float JetSki::GetSteerSensitivityMultiplier() const {
    return m_steering->SteerSensitivityMultiplier();
}

void JetSki::SetIsAutoAccelerating(bool isAuto) {
    m_steering->SetAutoAcceleration(isAuto);
}

void JetSki::ApplyNitroBoost() {
    // Nitro and start velocity need the limiter and do not check for it, unlike the top speed.
    m_speedLimiter->SetNitroBoostApplied(true);
}

void JetSki::CeaseNitroBoost() {
    m_speedLimiter->SetNitroBoostApplied(false);
}

bool JetSki::IsApplyingNitroBoost() const {
    return m_speedLimiter && m_speedLimiter->IsNitroBoostApplied();
}

void JetSki::ApplyStartVelocity(float startSpeed) {
    m_speedLimiter->ApplyStartVelocity(startSpeed);
}

void JetSki::ApplyStartVelocityAfterDelay(float startSpeed, float delay) {
    // Runs as a routine so that the caller goes on at once. The limiter reads the heading only
    // when the delay is over, so a turn made by Respawn in the meantime counts.
    StartRoutine([this, startSpeed, delay]() -> Routine {
        co_await WaitSeconds(delay);
        ApplyStartVelocity(startSpeed);
    });
}

void JetSki::InAirJump() {
    // Contact with a ramp can end without a jump having been triggered, or more than once in a
    // jump. Either case would start a needless second wait.
    if (m_isInAir || !m_isJumping) return;
    StartRoutine(EndJumpOnLanding());
}

// Looks at the water once a frame until the hull is back in it, then levels the body and ends the
// jump. OnFrame notices the cleared flag and raises OnLand.
Routine JetSki::EndJumpOnLanding() {
    // Marked before the first look at the water: a jump that ends at once must not leave the mark behind, or no
    // later jump would end before the next reset.
    m_isInAir = true;
    while (m_buoyance->IsAboveWater()) co_await NextFrame();
    m_body->SetLocalRotation({});
    m_isJumping = m_isInAir = false;
}

// Pass true for a fresh start, which also resets the chunk sensor, and false to go on from the
// present chunk, as SavePlayer does.
void JetSki::Reset(bool resetChunk) {
    // Undoes OnCrash together with the resets of the two contact components below: effects and
    // contacts come back on.
    SetEnabled(true);
    m_waterEffect->SetActive(true);
    m_waterSurfaceSplash->SetActive(true);
    m_rigidbody->Stop();
    for (Object* pivot : {m_transformBody2, m_transformBody1, m_body}) pivot->SetLocalRotation({});
    m_steering->Reset();
    if (resetChunk) m_chunkSensor->Reset();
    // Measured after the chunk sensor's reset, since the distance depends on the current chunk.
    // Progress then counts from this place: a distance equal to the offset means nothing covered.
    m_initialDistanceOffset = TrackDistance();
    m_distanceCoveredTillLastFrame = 0;

    m_lifeSaver->Reset();
    if (m_speedLimiter) m_speedLimiter->Reset();
    // The near-miss detector, trigger observer and sound controller are used without a check, so
    // the jet ski must have all three.
    Owner().GetInChildren<CJS_NearMissDetector>()->Reset();
    m_collisionHandler->Reset();
    Owner().Get<CJS_TriggerObserver>()->Reset();
    Owner().Get<JetSkiSoundController>()->ResetComponent();

    // The landing edge is left alone: a reset in mid-jump lands on the next frame.
    m_isJumping = m_isInAir = false;
    m_coinMagnet->SetActive(false);
    m_armour->SetActive(false);
    // Also puts the object back on the default layer, whatever had made it invincible.
    SetInvincibility(false);
    m_isBlinking = m_isPlayerDead = false;
    StopRoutine(kBlinkRoutine);
    ShowRenderers(true);
}

// Moves the jet ski forward along the track's middle lane and has the track rebuilt from there. It
// needs a current chunk, which is used unchecked.
void JetSki::Respawn() {
    CChunk* chunk = GetCurrentChunk();
    const int lane = chunk->GetMidWayPointLaneNumber();
    const float measured = TrackDistance();
    // Without a usable measurement the start of the next chunk serves as the base, or that of the
    // current chunk if none follows.
    if (measured == 0 && chunk->nextChunk()) chunk = chunk->nextChunk();
    const float distance = measured == 0 ? chunk->distanceTillThisChunk() : measured;
    // Measured 240 with a respawn distance of 20 asks for 260; near the end of the built track the
    // result may be nearer.
    const ChunkPoint point = PointWithinTrack(*chunk, distance + m_respawnDistance, lane);
    // No place was found, so the jet ski stays where it is, as does the track.
    if (!point.chunk) return;

    Vec3 position = point.position;
    log::Info("distanceInCurrentChunk : {} ({:.1f}, {:.1f}, {:.1f})", measured, position.x, position.y, position.z);
    // The ray starts 10 m above the point and reaches 90 m below it, so the surface is found even
    // where it lies somewhat above the track's own height.
    const auto water = physics::CastRay(position + kUp * kRespawnProbeHeight, -kUp, kRespawnProbeLength,
                                        physics::MaskOf(Tags::cChunksLayer));
    // One metre above the surface, so that the hull drops onto it instead of starting inside.
    // Without a hit the track's height is kept.
    if (water) position.y = water->point.y + kRespawnClearance;
    Owner().SetPosition(position);
    // The jump in position skips the chunks between, so the sensor is told directly where the jet
    // ski now is.
    m_chunkSensor->SetCurrentChunk(point.chunk);
    CChunkManager::SharedInstance()->ReconstructFromChunkPoint(point);
    FaceAlong(point.chunk->GetDirectionAt(position));
}

void JetSki::FaceAlong(Vec3 direction) {
    // The body cannot pitch back by itself, so a slope in the track must not tilt it.
    direction.y = 0;
    // A direction that pointed straight up or down has nothing left once flattened; the heading
    // then stays unchanged.
    if (Normalized(direction) != Vec3{}) Owner().SetForward(direction);
}

void JetSki::Kill() {
    // The flag is set only afterwards, so IsPlayerDead does not yet report this death while OnDead
    // runs.
    m_lifeSaver->OnDead();
    m_isPlayerDead = true;
}

void JetSki::OnCrash() {
    // Stops pick-ups, jumps and further damage after the crash. Reset switches everything here on
    // again.
    Owner().Get<CJS_TriggerObserver>()->SetEnabled(false);
    m_collisionHandler->SetEnabled(false);
    m_waterEffect->SetActive(false);
    m_waterSurfaceSplash->SetActive(false);
}

void JetSki::SetInvincibility(bool isInvincible) {
    // The layer itself is the record of invincibility: IsInvinsible reads it back, and no separate
    // flag has to be kept in step.
    Owner().SetLayer(isInvincible ? Tags::cInvincibleLayer : Tags::cDefaultLayer);
    CEffectsManager* effects = CEffectsManager::SharedInstance();
    if (effects) isInvincible ? effects->PlayInvissibleEffect(Owner()) : effects->HideInvissibleEffect();
}

bool JetSki::IsInvinsible() const {
    return Owner().Layer() == Tags::cInvincibleLayer;
}

bool JetSki::IsAccelerationPressed() const {
    // Without a HUD the throttle counts as released.
    return m_uiController && m_uiController->IsAccelerationPressed();
}

bool JetSki::IsBrakePressed() const {
    const CheckPointState status = ControlSystem::SharedInstance().GetCurrentCheckpointStatus();
    // The brake is held for as long as the checkpoint run is not in progress, whatever the player
    // presses. This matters only with manual thrust, as automatic thrust does not read the brake.
    return m_uiController && (m_uiController->IsBrakePressed() || status != CheckPointState::kCheckPointInProgress);
}

}  // namespace wb::game
