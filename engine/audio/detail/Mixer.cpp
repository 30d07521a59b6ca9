/*
 * Turns play requests into device voices. Load parses a score once per path and hands it to the
 * studio thread. Update then moves each playback's own clock, unless paused, and afterwards brings
 * its voice into line. The clock runs even without a device or finished samples, so a playback
 * ends on time when nothing is heard. Callers share the Playback objects, and changes they make to
 * voicing or state take effect at the next Update.
 */
#include "engine/audio/detail/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace wb::audio {
namespace {

// The end is tested before the step, so a playback finishes one frame after passing the length.
// With length 1, pitch 1, position 0.99 and steps of 0.016, this call reaches 1.006 and the next
// one sets Finished. The frame that uses up the delay adds nothing to the position.
void Advance(Playback& playback, double seconds) {
    if (playback.delay > 0) {
        playback.delay -= seconds;
        return;
    }
    const double length = playback.sound->score.length;
    if (playback.position >= length && !playback.voicing.loop) {
        playback.state = Playback::State::Finished;
        return;
    }
    playback.position += seconds * std::max(playback.voicing.pitch, 0.0f);
    if (playback.voicing.loop) playback.position = std::fmod(playback.position, length);
}

}  // namespace

Mixer& Mixer::Current() {
    static RunLocal<Mixer> sMixer;
    return *sMixer;
}

Mixer::Mixer() {
    Loop::Current().On(Phase::Present).Add(this, &Mixer::Update);
}

void Mixer::Attach(std::unique_ptr<Device> device) {
    mDevice = std::move(device);
    mDevice->SetVolume(mVolume);
    // Sounds loaded before the device came have no samples on order, because Order does nothing
    // without one.
    for (const auto& [path, sound] : mSounds) {
        if (sound) Order(*sound);
    }
}

std::shared_ptr<Sound> Mixer::Load(const Clip& clip) {
    if (!clip) return nullptr;
    // The entry is made before reading, so a missing or faulty score leaves a null that later
    // calls return without trying again.
    const auto [entry, isNew] = mSounds.try_emplace(clip.Path());
    if (!isNew) return entry->second;
    if (const auto score = storage::ReadResource("sounds/" + clip.Path() + ".score")) {
        Define(clip.Path(), *score);
    } else {
        log::Warning("The sound \"{}\" is missing", clip.Path());
    }
    return entry->second;
}

void Mixer::Define(const std::string& path, std::string_view score) {
    std::shared_ptr<Sound>& sound = mSounds[path];
    try {
        // ParseScore throws before the assignment, so a faulty new score leaves the earlier sound
        // in place.
        sound = std::make_shared<Sound>(Sound{ParseScore(score)});
        Order(*sound);
    } catch (const ScoreError& error) {
        log::Error("The sound \"{}\" is faulty: {}", path, error.what());
    }
}

std::shared_ptr<Playback> Mixer::Play(const Clip& clip, const Voicing& voicing, float delay, Object* emitter) {
    std::shared_ptr<Sound> sound = Load(clip);
    if (!sound) return nullptr;
    return mPlaybacks.emplace_back(std::make_shared<Playback>(Playback{std::move(sound), voicing, emitter, delay}));
}

void Mixer::RemoveEars(Object& ears) {
    std::erase_if(mEars, [&](const Handle<Object>& each) { return !each || each.Get() == &ears; });
}

void Mixer::SetPaused(bool paused) {
    mPaused = paused;
    if (paused) HoldUntilNextFrame();
}

void Mixer::SetVolume(float volume) {
    mVolume = volume;
    if (mDevice) mDevice->SetVolume(volume);
}

// Needs no counterpart, since Follow sets each voice back to mPaused at the next Update. Follow
// gives out voices only with a device attached, so a voice implies a device.
void Mixer::HoldUntilNextFrame() {
    for (const auto& playback : mPlaybacks) {
        if (playback->voice) mDevice->SetPaused(*playback->voice, true);
    }
}

void Mixer::Update() {
    if (mDevice) mDevice->Reclaim(Time::UnscaledDelta());
    for (const auto& playback : mPlaybacks) {
        if (!mPaused && playback->state == Playback::State::Playing) Advance(*playback, Time::UnscaledDelta());
        if (mDevice) Follow(*playback);
    }
    // Comes after Follow, which must see an ended playback once more to release its voice.
    std::erase_if(mPlaybacks, [](const auto& playback) { return playback->state != Playback::State::Playing; });
}

void Mixer::Follow(Playback& playback) {
    if (playback.state != Playback::State::Playing) {
        if (!playback.voice) return;
        // The device lags a little behind the clock, so a finished sound is still being heard.
        return playback.state == Playback::State::Finished ? mDevice->LetFinish(*playback.voice)
                                                           : mDevice->Cut(*playback.voice);
    }
    if (!playback.voice && playback.delay <= 0 && IsReady(*playback.sound)) {
        playback.voice = mDevice->Acquire(*playback.sound->buffer);
    }
    if (!playback.voice) return;
    mDevice->Apply(*playback.voice, playback.voicing, PlaceOf(playback));
    mDevice->SetPaused(*playback.voice, mPaused);
}

void Mixer::Order(Sound& sound) {
    if (mDevice) sound.samples = mStudio.Order(sound.score);
}

bool Mixer::IsReady(Sound& sound) {
    // The wait of zero polls without holding up the frame. get() empties the future, so valid() is
    // false afterwards and each order is uploaded once.
    if (sound.samples.valid() && sound.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        sound.buffer = mDevice->Upload(sound.samples.get());
    }
    return sound.buffer.has_value();
}

std::optional<Vec3> Mixer::PlaceOf(const Playback& playback) const {
    if (!playback.voicing.positional || !playback.emitter || mEars.empty()) return std::nullopt;
    const Object& ears = *mEars.front();
    return ears.DirectionToLocal(playback.emitter->Position() - ears.Position());
}

}  // namespace wb::audio
