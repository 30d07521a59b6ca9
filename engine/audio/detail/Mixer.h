#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/detail/Device.h"
#include "engine/audio/synth/Studio.h"
#include "engine/core/Object.h"

namespace wb::audio {

/// A clip on its way from score to samples to the device.
struct Sound {
    Score score;
    std::future<Samples> samples;
    std::optional<Device::Buffer> buffer;
};

/// One playing of a sound.
struct Playback {
    enum class State { Playing, Finished, Stopped };

    std::shared_ptr<Sound> sound;
    Voicing voicing;
    Handle<Object> emitter;
    double delay = 0;     // seconds left
    double position = 0;  // seconds into the sound
    State state = State::Playing;
    std::optional<Device::Voice> voice;
};

/// Keeps what is playing by the main loop's clock and, at the end of each frame, makes the device follow.
class Mixer : public Tracked {
public:
    static Mixer& Current();
    Mixer();

    /// Once a run.
    void Attach(std::unique_ptr<Device> device);

    /// Null for the empty clip and for one that cannot be read.
    std::shared_ptr<Sound> Load(const Clip& clip);
    void Define(const std::string& path, std::string_view score);
    std::shared_ptr<Playback> Play(const Clip& clip, const Voicing& voicing, float delay, Object* emitter);

    void AddEars(Object& ears) { mEars.emplace_back(ears); }
    void RemoveEars(Object& ears);

    void SetPaused(bool paused);
    void SetVolume(float volume);

    /// Pauses the device's voices; for the background, in which no frames run.
    void HoldUntilNextFrame();

private:
    void Update();
    void Follow(Playback& playback);
    void Order(Sound& sound);
    bool IsReady(Sound& sound);
    std::optional<Vec3> PlaceOf(const Playback& playback) const;

    std::unique_ptr<Device> mDevice;
    Studio mStudio;
    std::map<std::string, std::shared_ptr<Sound>> mSounds;  // by path; null for the unreadable
    std::vector<std::shared_ptr<Playback>> mPlaybacks;
    std::vector<Handle<Object>> mEars;
    bool mPaused = false;
    float mVolume = 1;
};

}  // namespace wb::audio
