/*
 * Holds the master volumes and the music fade curves of the audio manager, and names them as
 * fields.
 */
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Fields.h"

namespace wb::game {

struct AudioManagerSettings {
    float m_MusicVolume = 1;
    float m_SoundEffectsVolume = 1;
    // AudioManager::OnStart cuts both curves to two keys that fit the music volume.
    anim::Curve m_MusicFadeInCurve;
    anim::Curve m_MusicFadeOutCurve;

    void Configure(Fields& field) {
        field("m_MusicVolume", m_MusicVolume);
        field("m_SoundEffectsVolume", m_SoundEffectsVolume);
        field("m_MusicFadeInCurve", m_MusicFadeInCurve);
        field("m_MusicFadeOutCurve", m_MusicFadeOutCurve);
    }
};

}  // namespace wb::game
