#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"

namespace wb::platform {

enum class GameOverState { eLivesLost, ePauseTimeOut, eSessionTimeOut, eExit };

/// Where a game may announce how, and after how many seconds, its race ended.
class KSGameEventManager {
public:
    using GameEndedInTournament = Event<GameOverState, double>;

    static KSGameEventManager& SharedInstance() {
        static RunLocal<KSGameEventManager> sGlobalRef;
        return *sGlobalRef;
    }

    void TriggerGamEnded(GameOverState inStateValue, double inTime) { EventGameEnded.Raise(inStateValue, inTime); }

    GameEndedInTournament EventGameEnded;
};

}  // namespace wb::platform
