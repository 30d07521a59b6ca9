#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"

namespace wb::game {

class AudioSourceComponent;

/// Runs the audio manager's music fades, in game time. A fade curve gives the volume over seconds.
class AudioUtility : public Component {
public:
    /// Reshape a curve to end, or to begin, at the music volume. Only its first and last keys are kept; a curve of
    /// fewer than two stays as it is.
    static void SetFadeInCurve(float musicVoume, anim::Curve& animeCurve);
    static void SetFadeOutCurve(float musicVoume, anim::Curve& animeCurve);

    /// Raises the volume; does not start the source.
    static Routine FadeInAudioRoutine(anim::Curve curve, Handle<AudioSourceComponent> source);

    /// Starts the source, lowers its volume and stops it.
    static Routine FadeOutAudioRoutine(anim::Curve curve, Handle<AudioSourceComponent> source);

    /// Ends every running fade first.
    void FadeInAudio(const anim::Curve& curve, AudioSourceComponent& source);
};

}  // namespace wb::game
