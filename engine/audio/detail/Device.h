#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/Voicing.h"
#include "engine/audio/synth/Synthesiser.h"
#include "engine/core/Math.h"

namespace wb::audio {

/// An open OpenAL device with its buffers and voices. One at a time, main loop only.
class Device {
public:
    enum class Buffer : ALuint {};
    enum class Voice : ALuint {};

    /// Null when there is none.
    static std::unique_ptr<Device> OpenDefault();

    /// A stereo device that mixes only when `Capture` asks it to.
    static std::unique_ptr<Device> OpenLoopback();

    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Buffer Upload(const Samples& samples);

    /// A voice that has yet to be resumed; none when all are in use.
    std::optional<Voice> Acquire(Buffer buffer);

    /// `place` is where the listener hears it, in the listener's own space; without one it is not positioned.
    void Apply(Voice voice, const Voicing& voicing, std::optional<Vec3> place);
    void SetPaused(Voice voice, bool paused);

    /// Gives a voice back: to play to its end, or to fade at once without a click.
    void LetFinish(Voice voice);
    void Cut(Voice voice);

    /// Frees the voices that were given back and have fallen silent.
    void Reclaim(float elapsedSeconds);

    void SetVolume(float volume);

    /// The next frames of a loopback device, left and right interleaved.
    std::vector<float> Capture(int frames);

private:
    struct Leaving {
        ALuint source;
        float secondsLeft;
    };

    Device(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {}
    static std::unique_ptr<Device> Start(ALCdevice* device, const ALCint* attributes);

    ALCdevice* mDevice;
    ALCcontext* mContext;
    std::vector<ALuint> mBuffers;
    std::vector<ALuint> mSources;
    std::vector<Leaving> mLeaving;
};

}  // namespace wb::audio
