/*
 * Plays queued sound effects and fades between pieces of music, driven by `OnFrame`. A request for
 * an effect goes into the ring buffer and a change of music into the fade fields, and later frames
 * carry them out. Both paths take their clips from one cache, which `FetchClip` fills through the
 * fetcher, so a clip that arrives late serves a later request. Effects share a growing pool of
 * sources, while music has a single source of its own.
 */
#include "game/shell/audio/QueuedAudioManager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace wb::game::Velquin {
namespace {

// Counts in units of 100 nanoseconds, so one second is 10,000,000. The cache uses the values only
// to rank entries by last use.
std::int64_t NowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(Time::WallClock().time_since_epoch() + Time::UtcOffset()).count();
}

float FromPercent(std::uint8_t volume) {
    return static_cast<float>(volume) / 100;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    static Handle<AudioManager> mManager;
    if (!mManager) {
        Object& object = Object::Create("AudioManager");
        object.Add<audio::Listener>();
        mManager = object.Add<AudioManager>();
    }
    return *mManager;
}

void AudioManager::Initialize(int inCapacity, int inCacheLimit, std::shared_ptr<IAudioFetcher> inAudioInfo) {
    mAudioInfo = std::move(inAudioInfo);
    mCacheLimit = inCacheLimit;
    mRingBuffer.emplace(inCapacity);
}

void AudioManager::PlaySFX(int inAudioType, std::uint8_t inVol, float inDelay) {
    // The queue holds the time still left, so a delay of 0.5 asked for again after some time has
    // passed no longer matches the first request and is queued too. Requests without a delay go on
    // matching while one waits.
    if (!mRingBuffer || mRingBuffer->IsAudioTypeExistInTheQueue(inAudioType, inDelay)) return;
    mRingBuffer->AddToQueue(inAudioType, inVol, inDelay);
}

void AudioManager::PlayMusic(int inAudioType, std::uint8_t inVol, float inFadeOutSeconds, float inFadeInSeconds,
                             float /*inDelayInSec*/) {
    mFadeOutSeconds = inFadeOutSeconds;
    mFadeInSeconds = inFadeInSeconds;
    mMusicTypeToSwitch = inAudioType;
    mCurrentFadingSeconds = 0;
    mFadeInVolume = FromPercent(inVol);
    // The fetch comes first so that a muted call still brings the clip into the cache.
    if (!FetchClip(inAudioType, /*isMusic*/ true) || mMusicMuted) return;
    mIsFadingOut = true;
    mIsFadingIn = false;
}

void AudioManager::StopMusic() {
    if (mMusicAudioSource) mMusicAudioSource->Stop();
}

void AudioManager::SetMuteSFX(bool mute) {
    mSFXMuted = mute;
    for (const auto& source : mCachedAudioSources) source->SetMuted(mute);
}

void AudioManager::SetStopSFX(bool stop) {
    mSFXStopped = stop;
    for (const auto& source : mCachedAudioSources) source->Stop();
}

void AudioManager::SetMuteMusic(bool mute) {
    mMusicMuted = mute;
    GetAvailableAudioSourceForMusic().SetMuted(mute);
}

void AudioManager::OnCreated() {
    Owner().KeepAcrossScenes();
}

void AudioManager::OnFrame() {
    PlaySFX();
    PlayFadeInFadeOutEffect();
}

void AudioManager::PlaySFX() {
    if (!mRingBuffer || mRingBuffer->IsQueueEmpty()) return;
    mRingBuffer->UpdateDelayOfAllSFX(Time::Delta());
    // The request leaves the queue here, so it is lost, not postponed, when its clip is not at
    // hand or effects are muted.
    const std::optional<AudioUnit> request = mRingBuffer->GetSfxToPlayNow();
    if (!request) return;
    const audio::Clip clip = FetchClip(request->AudioType(), /*isMusic*/ false);
    if (!clip || mSFXMuted) return;

    audio::Source& source = GetAvailableAudioSourceForSFX();
    source.SetLooping(false);
    source.SetClip(clip);
    source.SetVolume(FromPercent(request->Volume()));
    source.Play();
    SfxPlayComplete(request->AudioType());
}

void AudioManager::PlayFadeInFadeOutEffect() {
    // `FadeOut` may set the second flag, in which case the fade-in takes its first step in the
    // same frame.
    if (mIsFadingOut) FadeOut(GetAvailableAudioSourceForMusic());
    if (mIsFadingIn) FadeIn(GetAvailableAudioSourceForMusic());
}

// With a fade of 1 second, frames of 0.25 and a volume of 0.8, the first frame only samples 0.8,
// the next three set 0.4, 0.2 and 0, and the fifth swaps the clip. The division is reached only
// with a positive duration.
void AudioManager::FadeOut(audio::Source& music) {
    if (mCurrentFadingSeconds == 0) {
        mFadeOutVolume = music.Volume();
        mCurrentFadingSeconds += Time::Delta();
    } else if (mCurrentFadingSeconds < mFadeOutSeconds) {
        mCurrentFadingSeconds += Time::Delta();
        music.SetVolume(mFadeOutVolume * (1 - Clamp01(mCurrentFadingSeconds / mFadeOutSeconds)));
    } else {
        mCurrentFadingSeconds = 0;
        mIsFadingOut = false;
        mIsFadingIn = true;
        music.SetVolume(0);
        music.SetLooping(true);
        music.SetClip(GetCachedAudioClip(mMusicTypeToSwitch));
        music.Play();
    }
}

void AudioManager::FadeIn(audio::Source& music) {
    if (mCurrentFadingSeconds < mFadeInSeconds) {
        mCurrentFadingSeconds += Time::Delta();
        music.SetVolume(mFadeInVolume * Clamp01(mCurrentFadingSeconds / mFadeInSeconds));
    } else {
        music.SetVolume(mFadeInVolume);
        mIsFadingIn = false;
    }
}

audio::Clip AudioManager::FetchClip(int audioType, bool isMusic) {
    if (audio::Clip cached = GetCachedAudioClip(audioType); cached || !mAudioInfo) return cached;
    mAudioInfo->GetTheAudioClip(audioType, Guard(this, [this, audioType, isMusic](audio::Clip clip) {
                                    if (clip) AddToCachedList(audioType, std::move(clip), isMusic, NowTicks());
                                }));
    // Looks again because a fetcher that answers at once has filled the cache by now; otherwise
    // the result is an empty clip.
    return GetCachedAudioClip(audioType);
}

audio::Clip AudioManager::GetCachedAudioClip(int inAudioType) {
    const auto entry = std::ranges::find(mCachedAudioDetails, inAudioType, &AudioDetail::AudioType);
    if (entry == mCachedAudioDetails.end()) return {};
    entry->UpdateLastUsedTime(NowTicks());
    return entry->Clip();
}

void AudioManager::AddToCachedList(int inAudioType, audio::Clip inClip, bool inIsMusic, std::int64_t inUsedOnTicks) {
    AudioDetail detail{inAudioType, std::move(inClip), inIsMusic, inUsedOnTicks};
    // False sorts before true, so the minimum is the least recently used effect, and a music entry
    // only when there are no effects. With music used at 5 and effects at 9 and 7, it is the
    // effect of 7.
    const auto stalest = std::ranges::min_element(mCachedAudioDetails, {}, [](const AudioDetail& entry) {
        return std::pair(entry.IsMusic(), entry.LastUsedOn());
    });
    const bool isFull = std::ssize(mCachedAudioDetails) >= mCacheLimit;
    // Music is not pushed out, so a cache of nothing but music grows past the limit.
    if (isFull && stalest != mCachedAudioDetails.end() && !stalest->IsMusic()) {
        *stalest = std::move(detail);
    } else {
        mCachedAudioDetails.push_back(std::move(detail));
    }
}

void AudioManager::ReleaseAllCachedAudio(bool inSFX) {
    // With `inSFX` true, an effect gives false != true and goes, while music gives true != true
    // and stays.
    std::erase_if(mCachedAudioDetails, [inSFX](const AudioDetail& entry) { return entry.IsMusic() != inSFX; });
}

audio::Source& AudioManager::GetAvailableAudioSourceForSFX() {
    for (const auto& source : mCachedAudioSources) {
        if (!source->IsPlaying()) return *source;
    }
    Object& object = Object::Create(fmt::format("AudioSourceSFX_{}", mCachedAudioSources.size()), &Owner());
    return *mCachedAudioSources.emplace_back(object.Add<audio::Source>());
}

audio::Source& AudioManager::GetAvailableAudioSourceForMusic() {
    if (!mMusicAudioSource) mMusicAudioSource = Object::Create("AudioSourceMusic", &Owner()).Add<audio::Source>();
    return *mMusicAudioSource;
}

}  // namespace wb::game::Velquin
