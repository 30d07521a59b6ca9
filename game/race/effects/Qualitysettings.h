#pragma once

#include "engine/core/Component.h"

namespace wb::game {

/// In the app's first scene, applies the stored graphics quality, or chooses one for the device.
class Qualitysettings : public Component {
public:
    /// Applies and stores a share from 0 to 1; each quarter is one of the engine's levels.
    static void SetQualtiySettings(float value);

private:
    void OnCreated() override;
    void OnStart() override;

    bool m_canSetQuality = false;
};

}  // namespace wb::game
