#pragma once

#include "engine/core/Component.h"

namespace wb::game {

class CrashSceneController;
class HelicopterAttack;
class JetSki;

/// Ends the run or revives the player. Lives on the jet ski's object.
class CJS_LifeSaver : public Component {
public:
    /// Ends the run, unless the player is offered a save-me first.
    void OnDead();

    /// Acts once in a life, so that a run is never banked twice.
    void KillPlayer();
    void SavePlayer();
    void Reset() { mHasKilled = false; }

private:
    void OnStart() override;

    Handle<JetSki> m_jetski;
    Handle<CrashSceneController> m_crashHandler;
    Handle<HelicopterAttack> m_helicopterAttack;
    bool mHasKilled = false;
};

}  // namespace wb::game
