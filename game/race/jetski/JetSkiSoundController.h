#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "engine/core/Component.h"

namespace wb::audio {
class Source;
}

namespace wb::game {

class JetSkyWaterSpraySystem;

/// Plays the engine as three looping layers whose pitch and volume follow a make-believe gearbox.
/// Lives on the jet ski's object.
class JetSkiSoundController : public Component {
public:
    void ResetComponent();

    /// Silences the engine and the spray, or starts them again.
    void MuteAllBikeSound(bool active);
    void PlaySidewallCollisionSound();
    void TakejetSkiSoundToForeGround();

    void Configure(Fields& field) override;

private:
    /// At high gears the revs follow a made-up speed that keeps climbing and dropping, so that they never sit still.
    enum class GearSoundSystem { m_SpeedBased, m_Fake };

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;

    void OnJetSkiLand();
    audio::Source& AddSource(const audio::Clip& clip);
    std::array<audio::Source*, 3> EngineLayers() const { return {m_DAudio, m_EAudio, m_LAudio}; }

    /// 0 to 1.
    float GearInput();
    Routine ShiftGear(int newGear, float oldPitchFactor);
    void Rev(float pitch);
    void SetPitch(float pitch);
    void SetVolume(float pitch);

    audio::Clip m_D;
    audio::Clip m_E;
    audio::Clip m_L;
    audio::Clip m_WallCollision;
    float m_DVolume = 1;
    float m_EVolume = 1;
    float m_LVolume = 1;
    Handle<Object> m_jetSkiController;

    Handle<Object> m_jetSkiSoundObject;
    Handle<audio::Source> m_DAudio;
    Handle<audio::Source> m_EAudio;
    Handle<audio::Source> m_LAudio;
    Handle<audio::Source> m_WallCollision_Audio;
    Handle<JetSkyWaterSpraySystem> m_sprayHandler;
    GearSoundSystem m_CurrentGearSoundSystem = GearSoundSystem::m_SpeedBased;
    int m_gear = 0;
    float m_prevPitchFactor = 0;
    float m_fakespeed = 0;
    float m_PrebikeTopSpeed = 0;
    bool m_shiftingGear = false;
};

}  // namespace wb::game
