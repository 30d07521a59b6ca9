#pragma once

#include <memory>

#include "engine/audio/Clip.h"
#include "engine/audio/Voicing.h"
#include "engine/core/Component.h"

namespace wb::audio {

struct Playback;

/// Plays one clip at a time, in real time whatever the time scale. It stops when it is disabled or its object hidden.
///     { "type": "AudioSource", "clip": "loops/Helicopter", "volume": 0.8, "pitch": 1, "loop": true, "mute": false,
///       "autoplay": true, "positional": true, "rolloff": "linear", "minDistance": 10, "maxDistance": 120 }
class Source : public Component {
public:
    void Configure(Fields& field) override;

    /// From the beginning, cutting off what it was playing. Does nothing while disabled or hidden, or without a clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();

    /// Also while a delay runs, while muted and while the listener is paused. It follows the main loop's unscaled
    /// clock, so it is the same with and without a sound device.
    bool IsPlaying() const;

    /// Another clip stops the one that plays.
    const Clip& GetClip() const { return mClip; }
    void SetClip(Clip clip);

    /// Held within 0 to 1.
    float Volume() const { return mVoicing.volume; }
    void SetVolume(float volume);

    /// 2 is an octave higher and twice as fast.
    float Pitch() const { return mVoicing.pitch; }
    void SetPitch(float pitch);

    void SetLooping(bool loop);
    bool IsMuted() const { return mVoicing.mute; }
    void SetMuted(bool mute);

    /// Makes a mono clip sound from its object's place, at full volume up to `minDistance` from the listener.
    void SetPositional(Rolloff rolloff, float minDistance, float maxDistance);
    const Voicing& GetVoicing() const { return mVoicing; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnBackground() override;
    void Revoice();

    Clip mClip;
    Voicing mVoicing;
    bool mAutoplay = false;  // plays each time it is enabled
    std::shared_ptr<Playback> mPlayback;
};

}  // namespace wb::audio
