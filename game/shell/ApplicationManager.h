#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wb::game {

/// Knows the game's version, as the older game server is told it.
class ApplicationManager : public Component {
public:
    static ApplicationManager& SharedInstance();

    /// Notes, once, whether this version is newer than the last one that ran.
    void Init();
    bool m_GameVersionChanged() const { return m_gameVersionChanged; }

    /// Stop and restart both sound and game time.
    void ApplicationStateIsPaused() { SetPaused(true); }
    void ApplicationStateIsNormal() { SetPaused(false); }

    std::string m_GameVersion = "1.0";

private:
    static void SetPaused(bool paused);

    bool m_initialised = false;
    bool m_gameVersionChanged = false;
};

}  // namespace wb::game
