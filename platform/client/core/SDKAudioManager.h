#pragma once

#include <functional>
#include <map>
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
    audio::Clip GetAudioClip(SDKAudioClipType inType);
    /// The first source that is idle or plays `inClip`, else a new one.
    audio::Source& GetAudioSource(const audio::Clip& inClip = {});

    Handle<audio::Source> mAudioSourceMusic;
    std::vector<Handle<audio::Source>> mAudioSourcePool;
    std::map<SDKAudioClipType, audio::Clip> mAudioRef;
};

}  // namespace wb::platform
