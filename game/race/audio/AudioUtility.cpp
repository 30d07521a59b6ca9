/*
 * Fits fade curves to the music volume and moves a source's volume along them, one step a frame.
 * Both fade routines rest on FollowCurve; the one for fading out also starts the source before it
 * and stops it after it.
 */
#include "game/race/audio/AudioUtility.h"

#include "engine/core/Time.h"
#include "game/race/audio/AudioSourceComponent.h"

namespace wb::game {
namespace {

enum class Fade { In, Out };

// For a volume of 0.5, a fade-in ends at 0.5 and a fade-out begins there, with the tangents scaled
// to match. Apply it once to a curve, as a second call scales the tangents again.
void Reshape(float volume, anim::Curve& curve, Fade fade) {
    const auto& keys = curve.Keys();
    if (keys.size() < 2) return;
    auto first = keys.front();
    auto last = keys.back();
    first.outTangent *= volume;
    last.inTangent = keys[1].inTangent * volume;
    (fade == Fade::In ? last : first).value = Clamp01(volume);
    curve = anim::Curve({first, last});
}

// Takes the curve by value, because a reference could outlive its curve while the routine waits
// between frames. The source must exist at the start.
Routine FollowCurve(anim::Curve curve, Handle<AudioSourceComponent> source, Fade fade) {
    if (curve.Keys().empty()) co_return;
    source->SetVolume(curve.Keys().front().value);
    const double startTime = Time::Now();
    const float endValue = curve.Keys().back().value;
    // The source may go away between two frames, so the handle is tested before each step.
    while (source) {
        const float volume = source->GetCurrentVolume();
        // Compares the source's real volume, so a change made elsewhere can also end the fade. A
        // fade-in whose first key already reaches the end value stops here at once.
        if (fade == Fade::In ? volume >= endValue : volume <= endValue) break;
        source->SetVolume(curve.Evaluate(static_cast<float>(Time::Now() - startTime)));
        co_await NextFrame();
    }
}

}  // namespace

WB_REGISTER_COMPONENT(AudioUtility);

void AudioUtility::SetFadeInCurve(float musicVoume, anim::Curve& animeCurve) {
    Reshape(musicVoume, animeCurve, Fade::In);
}

void AudioUtility::SetFadeOutCurve(float musicVoume, anim::Curve& animeCurve) {
    Reshape(musicVoume, animeCurve, Fade::Out);
}

Routine AudioUtility::FadeInAudioRoutine(anim::Curve curve, Handle<AudioSourceComponent> source) {
    return FollowCurve(std::move(curve), std::move(source), Fade::In);
}

Routine AudioUtility::FadeOutAudioRoutine(anim::Curve curve, Handle<AudioSourceComponent> source) {
    source->PlayAudio();
    co_await FollowCurve(std::move(curve), source, Fade::Out);
    if (source) source->StopAudio();
    co_await NextFrame();
}

void AudioUtility::FadeInAudio(const anim::Curve& curve, AudioSourceComponent& source) {
    // Two fades on one source would both write its volume. A fade-out ended here does not reach
    // its StopAudio.
    StopAllRoutines();
    StartRoutine(FadeInAudioRoutine(curve, source));
}

}  // namespace wb::game
