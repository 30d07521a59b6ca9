/*
 * Compares the running version with the stored one, once per instance, and switches sound and game
 * time together for a pause.
 */
#include "game/shell/ApplicationManager.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "game/race/audio/AudioManager.h"
#include "game/shell/InterfaceUtility.h"

namespace wb::game {

ApplicationManager& ApplicationManager::SharedInstance() {
    static Handle<ApplicationManager> m_Instance;
    return InterfaceUtility::Service(m_Instance, "ApplicationManager");
}

void ApplicationManager::Init() {
    if (std::exchange(m_initialised, true)) return;
    const std::string stored = storage::prefs::GetString("version");
    // Nothing stored counts as a change. With "1.1" stored, running "1.0" is no change and leaves
    // "1.1" in place.
    m_gameVersionChanged = stored.empty() || text::CompareCultureAware(m_GameVersion, stored) > 0;
    if (!m_gameVersionChanged) return;
    storage::prefs::SetString("version", m_GameVersion);
    storage::prefs::Save();
}

void ApplicationManager::SetPaused(bool paused) {
    AudioManager::MuteAudioListener(paused);
    // Resuming sets volume and time scale to 1, whatever they were before the pause.
    AudioManager::SetMasterVolume(paused ? 0 : 1);
    Time::SetScale(paused ? 0 : 1);
}

}  // namespace wb::game
