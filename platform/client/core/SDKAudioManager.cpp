/*
 * Plays sounds through one source for music and one for effects, the latter joined by copies when
 * several effects overlap. An effect passes the mute and server checks, then gets a clip from
 * `GetAudioClip`, which caches by kind, and a source from `GetAudioSource` or
 * `GetOverridableAudioSource`. The mute flags live in the user's preference and not here, so they
 * are read afresh at each start. `OnCreated` has to run first, because the other methods use the
 * two sources without testing them.
 */
#include "platform/client/core/SDKAudioManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {
namespace {

/// Empty for the types that are silent.
std::string FileNameOf(SDKAudioClipType inType) {
    using enum SDKAudioClipType;
    // There is no default label, so a compiler can warn when a new enumerator has no case here.
    switch (inType) {
        case eNone: return "eNone";
        // Three kinds share this resource, but each gets its own entry in `mAudioRef`, which is
        // searched by kind and not by file name.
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
    // Reached only by a number outside the enumerators: 20 gives "20", and `GetAudioClip` then
    // tries "Audio/20".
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

// The two sources sit on separate child objects, so that cloning the SFX object for the pool does
// not copy the music source along with it.
void SDKAudioManager::OnCreated() {
    mAudioSourceMusic = Object::Create("Music", &Owner()).Add<audio::Source>();
    mAudioSourceSFX = Object::Create("SFX", &Owner()).Add<audio::Source>();
}

bool SDKAudioManager::CanPlaySFX() const {
    return !Preference().MuteSFX() && !Settings().DisableAudio();
}

bool SDKAudioManager::CanPlayMusic() const {
    return !Preference().MuteMusic() && !Settings().DisableAudio();
}

// A linear search is enough, as the list holds at most one entry per kind: an entry is added only
// after the search has failed. The clip is returned by value, so growth of `mAudioRef` cannot
// leave a caller with a dangling reference.
audio::Clip SDKAudioManager::GetAudioClip(SDKAudioClipType inType) {
    const auto held = std::ranges::find(mAudioRef, inType, &AudioRef::aType);
    if (held != mAudioRef.end()) return held->aClip;
    const std::string name = FileNameOf(inType);
    if (name.empty()) return {};
    // A missing resource is not remembered, so it is looked for again next time.
    audio::Clip clip = audio::Clip::Load("Audio/" + name);
    if (clip) mAudioRef.push_back({inType, clip});
    return clip;
}

// Both tests are needed: a source that has finished may still hold its last clip, and a busy one
// may be playing something else.
bool SDKAudioManager::IsPlayingClip(const audio::Source& inSource, const audio::Clip& inClip) {
    return inSource.IsPlaying() && inSource.GetClip() == inClip;
}

// The pool grows to the largest number of effects that overlapped. With the main source and two
// copies busy, a further call adds a third copy; once one of them falls idle, it is used again.
audio::Source& SDKAudioManager::GetAudioSource() {
    if (!mAudioSourceSFX->IsPlaying()) return *mAudioSourceSFX;
    for (const auto& source : mAudioSourcePool) {
        if (!source->IsPlaying()) return *source;
    }
    // A copy starts with the main source's settings, volume and pitch included.
    Object& copy = mAudioSourceSFX->Owner().Clone(mAudioSourceSFX->Owner().Parent());
    return *mAudioSourcePool.emplace_back(copy.Get<audio::Source>());
}

// A source that plays the clip is taken even when an idle one comes before it: the sound is never started twice.
audio::Source& SDKAudioManager::GetOverridableAudioSource(const audio::Clip& inClip) {
    if (IsPlayingClip(*mAudioSourceSFX, inClip)) return *mAudioSourceSFX;
    for (const auto& source : mAudioSourcePool) {
        if (IsPlayingClip(*source, inClip)) return *source;
    }
    // Nothing plays the clip, so a free source will do; the caller sets the clip on it.
    return GetAudioSource();
}

void SDKAudioManager::PlaySFX(SDKAudioClipType inType, float inDelay, bool inLoop, float inVolume, float inPitch) {
    if (!CanPlaySFX()) return;
    // The source is taken first, so a silent sound with every source busy still adds one to the pool.
    audio::Source& source = GetAudioSource();
    const audio::Clip clip = GetAudioClip(inType);
    // `inVolume` is just a gate: 0.1 and 1 sound the same, while 0 or less plays nothing. The
    // loudness is looked up below by the clip's name.
    if (inVolume <= 0 || !clip) return;
    source.SetLooping(inLoop);
    source.SetClip(clip);
    source.SetPitch(inPitch);
    source.SetVolume(Settings().GetVolumeForAudioType(clip.Name()));
    // A negative delay counts as none.
    source.PlayDelayed(std::max(inDelay, 0.0f));
}

void SDKAudioManager::PlayOverridableSFX(SDKAudioClipType inType, float inDelay, bool inLoop) {
    if (!CanPlaySFX()) return;
    // The clip comes before the source here, unlike in `PlaySFX`, because the choice of the source
    // depends on it.
    const audio::Clip clip = GetAudioClip(inType);
    audio::Source& source = GetOverridableAudioSource(clip);
    // When the clip is already sounding, the source found is the one that plays it, and the call
    // ends without restarting it or changing its looping.
    if (!clip || source.IsPlaying()) return;
    source.SetLooping(inLoop);
    source.SetClip(clip);
    source.PlayDelayed(std::max(inDelay, 0.0f));
}

// Stops each source that plays the clip, as `PlaySFX` can have started it on several at once.
// Sources playing other clips go on. The mute flag is not asked, so a looping sound can still be
// stopped after `MuteSFX`.
void SDKAudioManager::StopSFX(SDKAudioClipType inType) {
    const audio::Clip clip = GetAudioClip(inType);
    if (IsPlayingClip(*mAudioSourceSFX, clip)) mAudioSourceSFX->Stop();
    for (const auto& source : mAudioSourcePool) {
        if (IsPlayingClip(*source, clip)) source->Stop();
    }
}

// There is a single music source, so new music replaces the old instead of mixing with it.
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

// Starts whatever clip the music source still holds from the last `PlayMusic` that got past the
// mute check.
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
