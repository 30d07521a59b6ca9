/*
 * Wraps an OpenAL device and context, and the sources and buffers made in it. A voice comes from
 * `Acquire`, is set up by `Apply` and starts with `SetPaused(voice, false)`. `LetFinish` or `Cut`
 * hands it to `mLeaving`, and `Reclaim`, which has to be called regularly, deletes it once it is
 * done. Buffers stay until the device goes.
 */
#include "engine/audio/detail/Device.h"

#include <algorithm>
#include <limits>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace wb::audio {
namespace {

// OpenAL glides to a new gain over one period of its mixer; this is longer than any.
constexpr float kCutSeconds = 0.15f;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<Device> Device::OpenDefault() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Start(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Device> Device::OpenLoopback() {
    // A loopback device has no hardware to take a format from. `Capture` relies on this one: two
    // floats a frame.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE,  //
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,  //
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,  //
                                 ALC_FREQUENCY,
                                 kSampleRate,
                                 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<Device> Device::Start(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // No `Device` exists yet to close it.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Lets each source have its own distance model, which `Apply` sets.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    return std::unique_ptr<Device>(new Device(device, context));
}

Device::~Device() {
    // Sources go first, as OpenAL does not delete a buffer that a source still uses. The context
    // must not be current when it is destroyed, and goes before its device.
    alDeleteSources(static_cast<ALsizei>(mSources.size()), mSources.data());
    alDeleteBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
}

Device::Buffer Device::Upload(const Samples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(samples.values[0])), kSampleRate);
    mBuffers.push_back(buffer);
    return Buffer{buffer};
}

std::optional<Device::Voice> Device::Acquire(Buffer buffer) {
    ALuint source = 0;
    alGenSources(1, &source);
    // OpenAL leaves the name at 0 when it has no source to give.
    if (source == 0) return std::nullopt;
    mSources.push_back(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions are relative to the listener, so 0, 0, 0 is at the ears.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    ALint channels = 1;
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    // Sends the channels of a stereo sound straight to their speakers.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, channels > 1);
    return Voice{source};
}

void Device::Apply(Voice voice, const Voicing& voicing, std::optional<Vec3> place) {
    const auto source = static_cast<ALuint>(voice);
    // Muting only silences the voice; it runs on and keeps its place.
    alSourcef(source, AL_GAIN, voicing.mute ? 0 : voicing.volume);
    alSourcef(source, AL_PITCH, std::max(voicing.pitch, 0.0f));
    alSourcei(source, AL_LOOPING, voicing.loop);
    if (!place) {
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcei(source, AL_DISTANCE_MODEL, AL_NONE);
        return;
    }
    alSource3f(source, AL_POSITION, place->x, place->y, -place->z);  // OpenAL's space is right-handed.
    // Both models hold full volume up to the minimum distance. With 10 and 120, linear gives half
    // at 65: 1 - 55 / 110. With a minimum of 1, inverse gives half at 2.
    alSourcei(source, AL_DISTANCE_MODEL,
              voicing.rolloff == Rolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    alSourcef(source, AL_REFERENCE_DISTANCE, voicing.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, voicing.maxDistance);
}

void Device::SetPaused(Voice voice, bool paused) {
    const auto source = static_cast<ALuint>(voice);
    const ALint state = StateOf(source);
    if (paused && state == AL_PLAYING) alSourcePause(source);
    // Playing a source that already plays would start it again from the beginning, and a stopped
    // one would sound a second time, so neither is touched.
    if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

void Device::LetFinish(Voice voice) {
    const auto source = static_cast<ALuint>(voice);
    // A looping source would never reach its end. The infinite time leaves it to the source's
    // state when it is freed.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    mLeaving.push_back({source, std::numeric_limits<float>::infinity()});
}

void Device::Cut(Voice voice) {
    const auto source = static_cast<ALuint>(voice);
    alSourcef(source, AL_GAIN, 0);
    // Deleting it now would cut the glide to silence short and click.
    mLeaving.push_back({source, kCutSeconds});
}

void Device::Reclaim(float elapsedSeconds) {
    for (Leaving& leaving : mLeaving) leaving.secondsLeft -= elapsedSeconds;
    std::erase_if(mLeaving, [this](const Leaving& leaving) {
        // After a `Cut`, steps of 0.1 seconds leave 0.05, which keeps the voice, and then -0.05,
        // which frees it. One that is not playing goes whatever time it has left.
        if (leaving.secondsLeft > 0 && StateOf(leaving.source) == AL_PLAYING) return false;
        alDeleteSources(1, &leaving.source);
        // Otherwise the destructor would delete the name again.
        std::erase(mSources, leaving.source);
        return true;
    });
}

void Device::SetVolume(float volume) {
    // The listener's gain scales every source, on top of its own.
    alListenerf(AL_GAIN, volume);
}

std::vector<float> Device::Capture(int frames) {
    // 480 frames make 960 floats.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(mDevice, samples.data(), frames);
    return samples;
}

}  // namespace wb::audio
