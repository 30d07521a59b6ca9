/*
 * Plays a clip through a `Playback` that it shares with the `Mixer`. `PlayDelayed` obtains it,
 * `Stop` marks it and lets go, and the setters change `mVoicing` and have `Revoice` copy that into
 * it. Without a playback they change only `mVoicing`, which the next `Play` hands over.
 */
#include "engine/audio/Source.h"

#include "engine/audio/detail/Mixer.h"
#include "engine/core/Fields.h"

namespace wb::audio {

using AudioSource = Source;
WB_REGISTER_COMPONENT(AudioSource);

void Source::Configure(Fields& field) {
    ClipField(field, "clip", mClip);
    field("volume", mVoicing.volume);
    field("pitch", mVoicing.pitch);
    field("loop", mVoicing.loop);
    field("mute", mVoicing.mute);
    field("autoplay", mAutoplay);
    field("positional", mVoicing.positional);
    // The names stand in the order of `Rolloff`.
    field("rolloff", mVoicing.rolloff, {"inverse", "linear"});
    field("minDistance", mVoicing.minDistance);
    field("maxDistance", mVoicing.maxDistance);
}

void Source::PlayDelayed(float seconds) {
    Stop();
    if (IsEnabled() && Owner().IsActive()) mPlayback = Mixer::Current().Play(mClip, mVoicing, seconds, &Owner());
}

void Source::Stop() {
    // A playback that has already ended keeps its state.
    if (IsPlaying()) mPlayback->state = Playback::State::Stopped;
    mPlayback.reset();
}

bool Source::IsPlaying() const {
    return mPlayback && mPlayback->state == Playback::State::Playing;
}

void Source::SetClip(Clip clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == mClip) return;
    Stop();
    mClip = std::move(clip);
    // Loaded now, ahead of the first `Play`.
    Mixer::Current().Load(mClip);
}

void Source::SetVolume(float volume) {
    mVoicing.volume = Clamp01(volume);
    Revoice();
}

void Source::SetPitch(float pitch) {
    mVoicing.pitch = pitch;
    Revoice();
}

void Source::SetLooping(bool loop) {
    mVoicing.loop = loop;
    Revoice();
}

void Source::SetMuted(bool mute) {
    mVoicing.mute = mute;
    Revoice();
}

void Source::SetPositional(Rolloff rolloff, float minDistance, float maxDistance) {
    mVoicing.positional = true;
    mVoicing.rolloff = rolloff;
    mVoicing.minDistance = minDistance;
    mVoicing.maxDistance = maxDistance;
    Revoice();
}

void Source::OnCreated() {
    Mixer::Current().Load(mClip);
}

void Source::OnEnabled() {
    // Disabling let go of the playback, so this starts from the beginning.
    if (mAutoplay) Play();
}

void Source::OnBackground() {
    Mixer::Current().HoldUntilNextFrame();
}

void Source::Revoice() {
    if (mPlayback) mPlayback->voicing = mVoicing;
}

}  // namespace wb::audio
