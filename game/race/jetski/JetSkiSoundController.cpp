/*
 * Turns the jet ski's speed into engine noise. Each frame OnFrame takes an input of 0 to 1 from
 * GearInput, bends it into a gear and a position within that gear, and either revs along the
 * gear's pitch range or starts ShiftGear. While a shift runs, ShiftGear alone sets the pitch and
 * OnFrame stops short of it. Both go through Rev, which gives the three layers one common pitch
 * and derives their volumes from it. The sources hang on a child object made in OnCreated, so they
 * can be moved or silenced together.
 */
#include "game/race/jetski/JetSkiSoundController.h"

#include "engine/audio/Source.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/effects/JetSkyWaterSpraySystem.h"
#include "game/race/jetski/JetSki.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// Full volume within a metre, fading evenly to silence at 10 m: from the chase camera, which listens 7 to 9.5 m
// behind, the ski is heard softly.
constexpr float kFullVolumeDistance = 1;
constexpr float kAudibleDistance = 10;

// Reached only at full input. Because of Sinerp the low gears pass quickly: gear 1 starts at about
// 4% of the input, gear 15 at about 77%.
constexpr float m_topGear = 16;
constexpr float m_gearShiftTime = 0.1f;
constexpr float m_idlePitch = 0.7f;
constexpr float m_startPitch = 0.85f;
constexpr float m_lowPitch = 1.17f;
constexpr float m_medPitch = 1.25f;
constexpr float m_highPitchFirst = 1.65f;
constexpr float m_highPitchSecond = 1.76f;
constexpr float m_highPitchThird = 1.8f;
constexpr float m_highPitchFourth = 1.86f;
constexpr float m_shiftPitch = 1.44f;

// From the bottom to the top of each gear; the last serves all higher ones.
constexpr std::array<std::pair<float, float>, 4> kPitchRanges{{{m_idlePitch, m_highPitchFirst},
                                                               {m_startPitch, m_highPitchSecond},
                                                               {m_lowPitch, m_highPitchThird},
                                                               {m_medPitch, m_highPitchFourth}}};

// The made-up speed can take over only from gear 5 on.
constexpr int kLastHonestGear = 4;
constexpr float kPitchThatStartsFaking = 1.4f;
constexpr float kPitchThatDropsRevs = 1.6f;
// The made-up speed that gives full input. A draw of 10 starts in gear 4 and one of 30 in gear 12.
constexpr float kFakeTopSpeed = 50;
constexpr float kSlowingThatEndsFaking = 2;  // m/s

float DrawFakeSpeed() {
    return static_cast<float>(Random::Shared().Int(10, 30));
}

/// Rises quickly at first and levels off at the end.
float Sinerp(float from, float to, float t) {
    return Lerp(from, to, std::sin(t * glm::half_pi<float>()));
}

}  // namespace

WB_REGISTER_COMPONENT(JetSkiSoundController);

void JetSkiSoundController::Configure(Fields& field) {
    audio::ClipField(field, "m_D", m_D);
    audio::ClipField(field, "m_E", m_E);
    audio::ClipField(field, "m_L", m_L);
    audio::ClipField(field, "m_WallCollision", m_WallCollision);
    field("m_DVolume", m_DVolume);
    field("m_EVolume", m_EVolume);
    field("m_LVolume", m_LVolume);
    field("m_jetSkiController", m_jetSkiController);
}

void JetSkiSoundController::OnCreated() {
    m_jetSkiSoundObject = Object::Create("JetSkiSound", &Owner());
    m_jetSkiSoundObject->SetLocalPosition(Owner().Forward() * 2.0f);
    m_DAudio = AddSource(m_D);
    m_EAudio = AddSource(m_E);
    m_LAudio = AddSource(m_L);
    m_WallCollision_Audio = AddSource(m_WallCollision);
    // The wall collision source is left out: it neither loops nor waits for the countdown. The
    // layers stay muted until OnFrame finds the countdown finished.
    for (audio::Source* layer : EngineLayers()) {
        layer->SetLooping(true);
        layer->SetMuted(true);
    }
    m_sprayHandler = Owner().GetInChildren<JetSkyWaterSpraySystem>();
}

audio::Source& JetSkiSoundController::AddSource(const audio::Clip& clip) {
    auto& source = m_jetSkiSoundObject->Add<audio::Source>();
    source.SetClip(clip);
    source.SetPositional(audio::Rolloff::Linear, kFullVolumeDistance, kAudibleDistance);
    return source;
}

void JetSkiSoundController::OnEnabled() {
    // The event is static and outlives this component, so OnDisabled has to take the handler off
    // again.
    JetSki::OnLand.Add(this, &JetSkiSoundController::OnJetSkiLand);
}

void JetSkiSoundController::OnDisabled() {
    JetSki::OnLand.RemoveAll(this);
}

void JetSkiSoundController::OnStart() {
    // Scales the configured volumes in place, so this must run only once. A later change of the
    // effects volume does not reach the engine layers.
    for (float* volume : {&m_DVolume, &m_EVolume, &m_LVolume}) *volume *= AudioManager::SFXVolume();
    for (audio::Source* layer : EngineLayers()) layer->Play();
    m_CurrentGearSoundSystem = GearSoundSystem::m_SpeedBased;
}

void JetSkiSoundController::OnJetSkiLand() {
    AudioManager::PlaySFX("WaterSplash");
}

void JetSkiSoundController::ResetComponent() {
    m_gear = 0;
    m_CurrentGearSoundSystem = GearSoundSystem::m_SpeedBased;
    // If this stayed set, OnFrame would return early every time and the pitch would freeze.
    m_shiftingGear = false;
}

void JetSkiSoundController::MuteAllBikeSound(bool active) {
    m_jetSkiSoundObject->SetActive(!active);  // hiding the object stops its sources
    // Showing the object again does not restart the layers, so they are played anew.
    if (!active) {
        for (audio::Source* layer : EngineLayers()) layer->Play();
    }
    if (!m_sprayHandler) return;
    for (audio::Source* hiss : {m_sprayHandler->m_LeftAudioSource, m_sprayHandler->m_RightAudioSource}) {
        active ? hiss->Stop() : hiss->Play();
    }
}

void JetSkiSoundController::PlaySidewallCollisionSound() {
    m_WallCollision_Audio->Play();
}

void JetSkiSoundController::TakejetSkiSoundToForeGround() {
    StartRoutine([this]() -> Routine {
        while (m_jetSkiSoundObject->LocalPosition().z > -2) {
            Vec3 place = m_jetSkiSoundObject->LocalPosition();
            // Easing slows down as it nears its goal, so it aims a little beyond the -2 that ends
            // the loop. Aiming at -2 itself could keep the loop running. From 2 m in front the
            // move takes about 1.2 s.
            place.z = Lerp(place.z, -2.1f, Time::Delta() * 3);
            m_jetSkiSoundObject->SetLocalPosition(place);
            co_await NextFrame();
        }
    });
}

void JetSkiSoundController::OnFrame() {
    const bool isRacing = CommonScreenHandler::I()->IsCountdownFinished();
    for (audio::Source* layer : EngineLayers()) layer->SetMuted(!isRacing);
    // Called even during a shift, because it also moves the made-up speed on and may change the
    // mode.
    const float input = GearInput();
    if (m_shiftingGear) return;

    const float gears = Sinerp(0, m_topGear, input);
    const int gear = static_cast<int>(gears);
    const float withinGear = gears - static_cast<float>(gear);
    // Runs from 0 to 1 but climbs late: halfway through a gear it is 0.15 + 0.175 = 0.325.
    const float pitchFactor = 0.3f * withinGear + 0.7f * withinGear * withinGear;
    if (gear == m_gear) {
        const auto [low, high] = kPitchRanges[std::min<std::size_t>(gear, kPitchRanges.size() - 1)];
        Rev(Lerp(low, high, pitchFactor));
    } else {
        // Hands over the previous frame's factor, since the current one already belongs to the new
        // gear and has started over.
        StartRoutine(ShiftGear(gear, m_prevPitchFactor));
    }
    m_prevPitchFactor = pitchFactor;
}

float JetSkiSoundController::GearInput() {
    const float speed = m_jetSkiController->Get<physics::Body>()->Speed();
    // The E layer stands for all three, as SetPitch gives them the same pitch.
    const auto isRevvingAbove = [this](float pitch) { return m_gear > kLastHonestGear && m_EAudio->Pitch() > pitch; };
    if (m_CurrentGearSoundSystem == GearSoundSystem::m_SpeedBased) {
        if (isRevvingAbove(kPitchThatStartsFaking)) {
            m_CurrentGearSoundSystem = GearSoundSystem::m_Fake;
            // The real speed when faking began. If that was 25 m/s, the made-up speed rules until
            // the jet ski falls below 23.
            m_PrebikeTopSpeed = speed;
            m_fakespeed = DrawFakeSpeed();
        }
        // m/s over km/h, which keeps the real speed in the lower gears.
        return Clamp01(speed / ControlSystem::SharedInstance().GetJetSkiTopSpeed());
    }
    m_fakespeed += Time::Delta();
    const float input = Clamp01(m_fakespeed / kFakeTopSpeed);
    // Comes after the input is worked out, so the drop is heard from the next frame on.
    if (isRevvingAbove(kPitchThatDropsRevs)) m_fakespeed = DrawFakeSpeed();
    if (speed < m_PrebikeTopSpeed - kSlowingThatEndsFaking) m_CurrentGearSoundSystem = GearSoundSystem::m_SpeedBased;
    return input;
}

Routine JetSkiSoundController::ShiftGear(int newGear, float oldPitchFactor) {
    // The new gear is stored at once, so that OnFrame finds it in place when the shift ends.
    const int oldGear = std::exchange(m_gear, newGear);
    const float highPitch = oldGear == 0 ? m_highPitchFirst : m_highPitchSecond;
    m_shiftingGear = true;
    for (float time = 0; time < m_gearShiftTime;) {
        const float progress = time / m_gearShiftTime;
        // Shifting up, the pitch falls from where it stood to 1.17; shifting down, it climbs from
        // 1.17 to 1.44. Leaving gear 0 at full revs it starts at 1.65 and is at 1.41 halfway.
        Rev(newGear > oldGear ? Lerp(m_lowPitch, highPitch, Lerp(oldPitchFactor, 0, progress))
                              : Lerp(m_lowPitch, m_shiftPitch, progress));
        time += Time::Delta();
        co_await NextFrame();
    }
    m_shiftingGear = false;
}

void JetSkiSoundController::Rev(float pitch) {
    SetPitch(pitch);
    SetVolume(pitch);
}

void JetSkiSoundController::SetPitch(float pitch) {
    for (audio::Source* layer : EngineLayers()) layer->SetPitch(pitch);
}

void JetSkiSoundController::SetVolume(float pitch) {
    // 0 at a pitch of 0.85 and 1 at 1.76. At 1.305 the load is 0.5: the D layer plays at half its
    // volume and the E layer at 0.945 x 0.9, about 0.85, while the L layer stays constant.
    const float load = InverseLerp(m_startPitch, m_highPitchSecond, pitch);
    m_DAudio->SetVolume(m_DVolume * load);
    m_EAudio->SetVolume(m_EVolume * Lerp(0.89f, 1, load) * 0.9f);
    m_LAudio->SetVolume(m_LVolume);
}

}  // namespace wb::game
