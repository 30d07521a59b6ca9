#pragma once

#include <vector>

#include "engine/audio/Source.h"
#include "engine/core/Component.h"

namespace wb::platform {

enum class SDKAudioClipType {
    eNone = 0,
    eMenuSlide = 1,
    eRoulette = 2,
    eCrownPop = 3,
    ePrizeStacking = 4,
    eWin = 5,
    eLost = 6,
    eButtonTap = 7,
    eButtonBack = 8,
    eInGameNotif = 9,
    eReward = 10,
    eDialogSlideIn = 11,
    eDialogSlideOut = 12,
    eSword = 13,
    eTimer = 14,
};

/// A clip loaded for one kind of sound.
struct AudioRef {
    SDKAudioClipType aType{};
    audio::Clip aClip;

    SDKAudioClipType AudioType() const { return aType; }
    const audio::Clip& AudioClip() const { return aClip; }
};

/// Plays the sounds of the platform's screens, unless the player or the server has turned them off.
/// It makes its own sources, as children of its object.
class SDKAudioManager : public Component {
public:
    /// The server's settings give the volume; `inVolume` only decides whether the sound plays at all.
    void PlaySFX(SDKAudioClipType inType, float inDelay = 0, bool inLoop = false, float inVolume = 0.5f,
                 float inPitch = 1);
    /// Does not start a sound that is playing already.
    void PlayOverridableSFX(SDKAudioClipType inType, float inDelay = 0, bool inLoop = false);
    void StopSFX(SDKAudioClipType inType);
    void PlayMusic(SDKAudioClipType inType, bool inLoop);
    void StopMusic();

    void MuteMusic();
    void UnmuteMusic();
    /// Sounds that are playing go on.
    void MuteSFX();
    void UnmuteSFX();
    bool CanPlaySFX() const;
    bool CanPlayMusic() const;

private:
    void OnCreated() override;
    /// Empty for a silent kind, or while its resource is missing.
    audio::Clip GetAudioClip(SDKAudioClipType inType);
    /// The main source when idle, else the first idle pooled one, else a new one.
    audio::Source& GetAudioSource();
    /// A source that already plays `inClip`, else a free one as above.
    audio::Source& GetOverridableAudioSource(const audio::Clip& inClip);
    static bool IsPlayingClip(const audio::Source& inSource, const audio::Clip& inClip);

    Handle<audio::Source> mAudioSourceSFX;
    Handle<audio::Source> mAudioSourceMusic;
    std::vector<AudioRef> mAudioRef;
    std::vector<Handle<audio::Source>> mAudioSourcePool;  // copies of the main source, never shrunk
};

}  // namespace wb::platform
