#include "platform/client/core/SDKAudioManager.h"

#include "engine/core/Object.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {
namespace {

/// Empty for the types that are silent.
std::string FileNameOf(SDKAudioClipType inType) {
    using enum SDKAudioClipType;
    switch (inType) {
        case eNone: return "eNone";
        case eMenuSlide:
        case eButtonTap:
        case eButtonBack: return "eButtonTap";
        case eCrownPop: return "eCrownPop";
        case ePrizeStacking: return "ePrizeStacking";
        case eWin: return "eWin";
        case eReward: return "eReward";
        case eSword: return "eSword";
        case eTimer: return "eTimer";
        case eRoulette:
        case eLost:
        case eInGameNotif:
        case eDialogSlideIn:
        case eDialogSlideOut: return {};
    }
    return std::to_string(static_cast<int>(inType));
}

const SDKSettings& Settings() {
    return VelquinRallSDKManager::Instance().MirvoSDKSettings();
}

UserPreference& Preference() {
    return VelquinRallSDKManager::Instance().CurrentUserPreference();
}

}  // namespace

WB_REGISTER_COMPONENT(SDKAudioManager);

void SDKAudioManager::OnCreated() {
    mAudioSourceMusic = Object::Create("Music", &Owner()).Add<audio::Source>();
}

bool SDKAudioManager::CanPlaySFX() const {
    return !Preference().MuteSFX() && !Settings().DisableAudio();
}

bool SDKAudioManager::CanPlayMusic() const {
    return !Preference().MuteMusic() && !Settings().DisableAudio();
}

audio::Clip SDKAudioManager::GetAudioClip(SDKAudioClipType inType) {
    audio::Clip& clip = mAudioRef[inType];
    if (!clip) {
        if (const std::string name = FileNameOf(inType); !name.empty()) clip = audio::Clip::Load("Audio/" + name);
    }
    return clip;
}

audio::Source& SDKAudioManager::GetAudioSource(const audio::Clip& inClip) {
    for (const auto& source : mAudioSourcePool) {
        if (source->IsPlaying() && source->GetClip() == inClip) return *source;
    }
    for (const auto& source : mAudioSourcePool) {
        if (!source->IsPlaying()) return *source;
    }
    // The first source is the main one; every further one starts as a copy of it, volume and pitch included.
    if (mAudioSourcePool.empty()) {
        return *mAudioSourcePool.emplace_back(Object::Create("SFX", &Owner()).Add<audio::Source>());
    }
    return *mAudioSourcePool.emplace_back(mAudioSourcePool.front()->Owner().Clone(&Owner()).Get<audio::Source>());
}

void SDKAudioManager::PlaySFX(SDKAudioClipType inType, float inDelay, bool inLoop, float inVolume, float inPitch) {
    if (!CanPlaySFX()) return;
    // The source is taken first, so a silent sound with every source busy still adds one to the pool.
    audio::Source& source = GetAudioSource();
    const audio::Clip clip = GetAudioClip(inType);
    if (inVolume <= 0 || !clip) return;
    source.SetLooping(inLoop);
    source.SetClip(clip);
    source.SetPitch(inPitch);
    source.SetVolume(Settings().GetVolumeForAudioType(clip.Name()));
    source.PlayDelayed(std::max(inDelay, 0.0f));
}

void SDKAudioManager::PlayOverridableSFX(SDKAudioClipType inType, float inDelay, bool inLoop) {
    if (!CanPlaySFX()) return;
    const audio::Clip clip = GetAudioClip(inType);
    audio::Source& source = GetAudioSource(clip);
    if (!clip || source.IsPlaying()) return;
    source.SetLooping(inLoop);
    source.SetClip(clip);
    source.PlayDelayed(std::max(inDelay, 0.0f));
}

void SDKAudioManager::StopSFX(SDKAudioClipType inType) {
    const audio::Clip clip = GetAudioClip(inType);
    for (const auto& source : mAudioSourcePool) {
        if (source->GetClip() == clip) source->Stop();
    }
}

void SDKAudioManager::PlayMusic(SDKAudioClipType inType, bool inLoop) {
    if (!CanPlayMusic()) return;
    mAudioSourceMusic->SetClip(GetAudioClip(inType));
    mAudioSourceMusic->SetLooping(inLoop);
    mAudioSourceMusic->Play();
}

void SDKAudioManager::StopMusic() {
    mAudioSourceMusic->Stop();
}

void SDKAudioManager::MuteMusic() {
    Preference().SetMuteMusic(true);
    StopMusic();
}

void SDKAudioManager::UnmuteMusic() {
    Preference().SetMuteMusic(false);
    mAudioSourceMusic->Play();
}

void SDKAudioManager::MuteSFX() {
    Preference().SetMuteSFX(true);
}

void SDKAudioManager::UnmuteSFX() {
    Preference().SetMuteSFX(false);
}

}  // namespace wb::platform
