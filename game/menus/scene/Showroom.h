#pragma once

#include "engine/core/Object.h"

namespace wb::game {

/// The jet skis of the menu scene, one child each by index. It rocks on the water and shows one at a time.
class Showroom final : public Component {
public:
    static constexpr int kNone = -1;

    void ShowOnly(int index);

private:
    void OnCreated() override;
    void OnFrame() override;

    Vec3 mRestPosition;
    Vec3 mRestAngles;
};

/// The canal behind the menus, merged into one mesh. It runs from its object's origin towards -z.
class MenuCanal final : public Component {
    void OnCreated() override;
};

}  // namespace wb::game
