/*
 * Opens the page whose number is stored under "StartWithPage", then lets MenuHandler carry out
 * requested switches once a frame. The pages have to be registered before OnStart runs, because it
 * falls back to the main menu for an id that the handler does not know. The handler is destroyed
 * together with this component.
 */
#include "game/menus/framework/MenuController.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/race/audio/AudioLibrary.h"
#include "game/race/audio/AudioManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(MenuController);

void MenuController::OnCreated() {
    ChallengeFriendManager::SharedInstance();
}

void MenuController::OnStart() {
    constexpr char kStartPageKey[] = "StartWithPage";
    const auto page = static_cast<eMenuStates>(storage::prefs::GetInt(kStartPageKey));
    // Zero is MS_MAIN_MENU, so a stored page counts for one start only.
    storage::prefs::SetInt(kStartPageKey, 0);

    // A stored number outside the enum matches no page either and ends up at the main menu.
    if (!MenuHandler::GetInstance().IsStateThere(page)) {
        StartWithPage(eMenuStates::MS_MAIN_MENU);  // or the menu would stay empty for good
    } else if (page == eMenuStates::MS_FACEBOOKSENTCHALLENGERESULT_PAGE) {
        // Nothing is requested from here until the half second is over, so this start leaves the
        // menu without a current page for that long.
        CallLater("LoadChallangeResultPage", 0.5f, [this] { LoadChallangeResultPage(); });
    } else {
        StartWithPage(page);
    }
}

void MenuController::OnFrame() {
    MenuHandler::GetInstance().SelectState();
}

void MenuController::OnDestroyed() {
    MenuHandler::Destroy();
}

void MenuController::StartWithPage(eMenuStates id) {
    MenuHandler::GetInstance().RequestState(id);
}

void MenuController::OnStartGame() {
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeEndless);
    SceneLoader::LoadScene(SceneLoader::kRaceScene);
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::HomeTapEndless, FlurryKeys::cEventName_HomeTapEndless);
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

void MenuController::OnSDKClose() {
    log::Info("OnSDKClose");
}

}  // namespace wb::game
