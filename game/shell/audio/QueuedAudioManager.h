#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Source.h"
#include "engine/core/Event.h"
#include "game/shell/audio/RingBuffer.h"

namespace wb::game::Velquin {

class IAudioFetcher {
public:
    virtual ~IAudioFetcher() = default;

    /// Calls `clip` at once or later, on the main loop.
    virtual void GetTheAudioClip(int audioType, std::function<void(audio::Clip)> clip) = 0;
};

/// A general player of sounds that are named by number: effects wait in a queue and start one a frame, and a change of
/// music fades. It has nothing to do with the scenes' `game::AudioManager`. Volumes are in percent.
class AudioManager : public Component {
public:
    using SfxPlayed = Event<int>;

    /// Made on first use; survives scene loads.
    static AudioManager& Instance();

    /// Nothing plays before this. An earlier queue is dropped.
    void Initialize(int inCapacity, int inCacheLimit, std::shared_ptr<IAudioFetcher> inAudioInfo);

    /// Dropped when the queue is full or holds the same type with the same delay.
    void PlaySFX(int inAudioType, std::uint8_t inVol, float inDelay);

    /// Only a clip that is at hand plays; one that the fetcher brings later is kept for next time.
    void PlayMusic(int inAudioType, std::uint8_t inVol, float inFadeOutSeconds, float inFadeInSeconds,
                   float inDelayInSec);
    void StopMusic();

    bool MuteSFX() const { return mSFXMuted; }
    void SetMuteSFX(bool mute);
    bool StopSFX() const { return mSFXStopped; }

    /// Stops every effect, whichever the value.
    void SetStopSFX(bool stop);
    bool MuteMusic() const { return mMusicMuted; }
    void SetMuteMusic(bool mute);

    void ReleaseAllCachedSFX() { ReleaseAllCachedAudio(true); }
    void ReleaseAllCachedMusic() { ReleaseAllCachedAudio(false); }

    /// Raised with the type when an effect starts.
    SfxPlayed OnSfxPlayComplete;

private:
    struct AudioDetail {
        int AudioType() const { return mAudioType; }
        const audio::Clip& Clip() const { return mClip; }
        bool IsMusic() const { return mIsMusic; }
        std::int64_t LastUsedOn() const { return mRecentlyUsedTicks; }
        void UpdateLastUsedTime(std::int64_t inTicks) { mRecentlyUsedTicks = inTicks; }

        int mAudioType;
        audio::Clip mClip;
        bool mIsMusic;
        std::int64_t mRecentlyUsedTicks;
    };

    void OnCreated() override;
    void OnFrame() override;

    void PlaySFX();
    void SfxPlayComplete(int inType) { OnSfxPlayComplete.Raise(inType); }
    void PlayFadeInFadeOutEffect();
    void FadeOut(audio::Source& music);
    void FadeIn(audio::Source& music);

    audio::Clip FetchClip(int audioType, bool isMusic);
    audio::Clip GetCachedAudioClip(int inAudioType);
    void AddToCachedList(int inAudioType, audio::Clip inClip, bool inIsMusic, std::int64_t inUsedOnTicks);
    void ReleaseAllCachedAudio(bool inSFX);

    audio::Source& GetAvailableAudioSourceForSFX();
    audio::Source& GetAvailableAudioSourceForMusic();

    bool mSFXMuted = false;
    bool mSFXStopped = false;
    bool mMusicMuted = false;
    std::optional<RingBuffer> mRingBuffer;
    std::shared_ptr<IAudioFetcher> mAudioInfo;
    int mCacheLimit = 20;
    std::vector<AudioDetail> mCachedAudioDetails;
    std::vector<Handle<audio::Source>> mCachedAudioSources;
    Handle<audio::Source> mMusicAudioSource;

    bool mIsFadingOut = false;
    bool mIsFadingIn = false;
    float mFadeOutSeconds = 0;
    float mFadeInSeconds = 0;
    float mCurrentFadingSeconds = 0;  // into the present phase
    float mFadeOutVolume = 0;         // where the fade-out began
    float mFadeInVolume = 0;          // where the fade-in ends
    int mMusicTypeToSwitch = 0;
};

}  // namespace wb::game::Velquin
