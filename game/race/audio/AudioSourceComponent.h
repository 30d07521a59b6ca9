#pragma once

#include <optional>
#include <string>

#include "engine/audio/Source.h"
#include "engine/core/Math.h"

namespace wb::anim {
class Curve;
}

namespace wb::game {

/// Registers the audio source on its object with the scene's `AudioManager`, under the name of its clip.
class AudioSourceComponent : public Component {
public:
    enum class eAudiotype { Music, Sfx };

    void Configure(Fields& field) override;

    audio::Source* Source() const { return m_Source; }
    void SetSource(audio::Source* source) { m_Source = source; }
    const std::string& SourceName() const { return m_SourceName; }
    void SetSourceName(std::string name) { m_SourceName = std::move(name); }
    eAudiotype SourceType() const { return m_SourceType; }

    /// Takes the source's present volume as its own, which every master volume then scales.
    void Initialize(float masterVolume);
    void UpdateVolume(float masterVolume) { SetVolume(m_InitilaVolume * masterVolume); }

    /// From the beginning, unless held.
    void PlayAudio();

    /// From the beginning, held or not, after moving to the position if there is one.
    void PlayAudio(std::optional<Vec3> position);
    void StopAudio() { m_Source->Stop(); }

    void SetVolume(float value) { m_Source->SetVolume(value); }
    float GetCurrentVolume() const { return m_Source->Volume(); }
    float GetInitialVolume() const { return m_InitilaVolume; }
    void MuteAudio(bool mute) { m_Source->SetMuted(mute); }

    /// The source keeps its name.
    void SetAudioClip(audio::Clip clip) { m_Source->SetClip(std::move(clip)); }
    std::optional<std::string> GetAudioClipName() const;

    /// A source does not fade itself: `AudioUtility` does that.
    void FadeInAudio(const anim::Curve&, float /*masterVolume*/) {}
    void FadeoutAudio(const anim::Curve&, float /*masterVolume*/) {}

    /// The hold flag: while it is set, the plain `PlayAudio` does nothing.
    bool m_playAudio = false;

private:
    void OnStart() override;

    Handle<audio::Source> m_Source;
    std::string m_SourceName;
    float m_InitilaVolume = 1;
    bool m_PlayOnStart = false;
    eAudiotype m_SourceType = eAudiotype::Music;
};

}  // namespace wb::game
