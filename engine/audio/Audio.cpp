/*
 * Passes the public sound calls on to the current `Mixer`, which takes over the device, so pause
 * and volume need no listener object.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/detail/Mixer.h"
#include "engine/log/Log.h"

namespace wb::audio {

using AudioListener = Listener;
WB_REGISTER_COMPONENT(AudioListener);

bool OpenDevice() {
    std::unique_ptr<Device> device = Device::OpenDefault();
    if (!device) {
        log::Info("No sound device was found; the game will be silent");
        return false;
    }
    Mixer::Current().Attach(std::move(device));
    return true;
}

// The playback is not kept, so the sound cannot be stopped or changed from here. Only the volume
// is clamped.
void PlayOneShot(const Clip& clip, float volume, float pitch) {
    Mixer::Current().Play(clip, {.volume = Clamp01(volume), .pitch = pitch}, 0, nullptr);
}

void Listener::SetPaused(bool paused) {
    Mixer::Current().SetPaused(paused);
}

void Listener::SetVolume(float volume) {
    Mixer::Current().SetVolume(Clamp01(volume));
}

void Listener::OnEnabled() {
    Mixer::Current().AddEars(Owner());
}

void Listener::OnDisabled() {
    Mixer::Current().RemoveEars(Owner());
}

}  // namespace wb::audio
