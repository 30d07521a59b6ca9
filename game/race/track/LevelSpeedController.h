#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "game/shell/save/SaveValue.h"

namespace wb::game {

class JetSki;

/// Raises the jet ski's top speed in the course of an endless race, from a table by jet ski, level and distance.
class LevelSpeedController : public Component {
public:
    static LevelSpeedController& SharedInstance();

    /// Chooses the distances and speeds for the race that is about to start.
    void InitForLevel(JetSki& inJetSki);
    void UpdateMaxSpeedOnLevelForDistance(float inDistance);

private:
    /// `speed`, in km/h, holds from the distance of the stage before to this one's.
    struct Stage {
        int distance = 0;
        int speed = 0;
    };

    void OnCreated() override;
    void Load();

    SaveTable m_jetSkiLevelSpeedDict;
    std::deque<Stage> m_currentLevelSpeedVals;
    float m_finalMaxSpeed = 0;
    Handle<JetSki> m_jetSkiRef;
};

}  // namespace wb::game
