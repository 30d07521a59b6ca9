/*
 * Connects an audio source with the scene's manager. OnStart finds the source and registers it,
 * and the manager answers at once with Initialize, which sets the volume and may start the sound.
 */
#include "game/race/audio/AudioSourceComponent.h"

#include "engine/core/Fields.h"
#include "game/race/audio/AudioManager.h"

namespace wb::game {

WB_REGISTER_COMPONENT(AudioSourceComponent);

void AudioSourceComponent::Configure(Fields& field) {
    field("m_SourceType", m_SourceType, {"Music", "Sfx"});
    field("m_PlayOnStart", m_PlayOnStart);
    field("m_playAudio", m_playAudio);
}

void AudioSourceComponent::Initialize(float masterVolume) {
    // Must be read before UpdateVolume scales it: an own volume of 0.5 under a master volume of 0
    // would otherwise be kept as 0.
    m_InitilaVolume = GetCurrentVolume();
    UpdateVolume(masterVolume);
    if (m_PlayOnStart) PlayAudio();
}

void AudioSourceComponent::PlayAudio() {
    if (!m_playAudio) m_Source->Play();
}

void AudioSourceComponent::PlayAudio(std::optional<Vec3> position) {
    if (position) Owner().SetPosition(*position);
    m_Source->Play();
}

std::optional<std::string> AudioSourceComponent::GetAudioClipName() const {
    const audio::Clip& clip = m_Source->GetClip();
    return clip ? std::optional(clip.Name()) : std::nullopt;
}

void AudioSourceComponent::OnStart() {
    m_Source = Owner().Get<audio::Source>();
    m_SourceName = GetAudioClipName().value_or("");
    // Comes last, since registering already uses m_Source. Without a manager the volume is not
    // scaled and m_PlayOnStart has no effect.
    if (const auto manager = AudioManager::SharedInstance()) manager->RegisterAudioSource(*this);
}

}  // namespace wb::game
