#pragma once

#include "engine/core/Component.h"
#include "game/menus/framework/MenuStates.h"

namespace wb::game {

/// Opens the menu scene's first page and drives its page switches. It stands after the pages in the scene, so that
/// they have registered when it starts.
class MenuController final : public Component {
public:
    void StartWithPage(eMenuStates id);
    void LoadChallangeResultPage() { StartWithPage(eMenuStates::MS_FACEBOOKSENTCHALLENGERESULT_PAGE); }

    /// Starts an endless race.
    void OnStartGame();
    void OnSDKClose();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace wb::game
