#pragma once

#include "engine/audio/Clip.h"
#include "engine/core/Component.h"

namespace wb::audio {

/// Sounds this run through the system's default device. Until then, or when there is none (false), everything works
/// the same in silence and nothing is synthesised. Call it once the main loop exists.
bool OpenDevice();

/// Plays the clip once, beside whatever else is playing.
void PlayOneShot(const Clip& clip, float volume = 1, float pitch = 1);

/// The ears for positional sounds, usually on the camera: `{ "type": "AudioListener" }`. Of several, the one enabled
/// first hears; with none, positional sounds play like any other. Pause and volume hold with or without one.
class Listener : public Component {
public:
    /// While paused, every sound keeps its place.
    static void SetPaused(bool paused);

    /// The master volume, held within 0 to 1.
    static void SetVolume(float volume);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace wb::audio
