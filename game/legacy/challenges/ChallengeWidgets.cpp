/*
 * Holds the small parts that the challenge pages and the menu scene are built from. The player
 * cells build on one another: `ShowPlayer` fills in name and photo, the result cell adds a score
 * and the cases of a missing login or entry, and the race page's cell adds a turn label. The
 * indicator and the totals read their numbers from the challenge manager, and `UIHandler` starts
 * that manager's check for received challenges.
 */
#include "game/legacy/challenges/ChallengeWidgets.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Unicode.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/widgets/PhotoTexture.h"
#include "game/menus/widgets/Utility.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(ChallengeFriendPlayButton);
WB_REGISTER_COMPONENT(PlayChallangeButtonHandler);
WB_REGISTER_COMPONENT(UIHandler);

void ChallengeFriendPlayButton::OnClick() {
    MenuHandler::GetInstance().RequestState(eMenuStates::MS_FACEBOOKSENTCHALLENGE_PAGE);
}

void PlayChallangeButtonHandler::StartRace() {
    // The mode is set before the load, so that the race scene comes up with the challenge mode in
    // place.
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeChallenge);
    SceneLoader::LoadScene(SceneLoader::kRaceScene);
}

void ChallengeFriend::Bind(ui::View& view) {
    m_photoTexture = view.Attach<PhotoTexture>("photo");
}

void ChallengeFriend::ShowPlayer(const std::string& name, const std::string& id) {
    constexpr int kNameLength = 8;
    GetView().Label("name").SetText(Utility::GetTrimmedName(text::Displayable(name), kNameLength));
    m_photoTexture->SetTexureDimension(m_pictureSize, m_pictureSize, 5);
    // Size and id have to be in place before `FetchImage`, as does the cleared flag for a cell
    // that is reused.
    m_photoTexture->SetPhotoID(id);
    if (m_refetchesPicture) m_photoTexture->SetHasStartedFetchingTexture(false);
    m_photoTexture->FetchImage();
}

void ChallengeResultCell::ShowLoggedInPlayer(std::string_view score) {
    const auto& player = FacebookInterface::SharedInstance().loggedInUser();
    // Without a logged-in user the cell shows "You" and an empty photo id.
    ShowPlayer(player ? player->m_name : "You", player ? player->m_id : "");
    GetView().Label("score").SetText(score);
}

void ChallengeResultCell::ShowFriend(const ChallengeData* entry, std::string_view score) {
    ShowPlayer(entry ? entry->playerName : "", entry ? entry->playerFBID : "");
    // The caller's score is dropped without an entry, so a default such as "SCORE 0" never appears
    // beside a blank name.
    GetView().Label("score").SetText(entry ? score : "");
}

void SendChallengeCell::SetPlayLabel(std::string_view text) {
    ui::Label& label = GetView().Label("turn");
    label.SetText(text);
    label.Show();
}

// Visibility says whether challenges are waiting, and alpha does the blinking. Hiding the widget
// for the dark phase would not work, as the next frame would show it again.
void AcceptChallengeIndicator::OnFrame() {
    constexpr float kLitSeconds = 1, kPeriodSeconds = 1.5f;
    if (ChallengeFriendManager::m_noAcceptableChallanges() < 1) {
        if (m_indicator->IsVisible()) m_indicator->Hide();
    } else if (!m_indicator->IsVisible()) {
        m_indicator->Show();
        m_indicator->SetAlpha(1);
    }
    if (!m_indicator->IsVisible()) return;
    m_time += Time::Delta();
    // Lit up to 1 second, dark until 1.5, then from the start: at 1.2 the alpha is 0, and at 1.52
    // it is 1 again with the time back at 0.
    if (m_time > kLitSeconds) m_indicator->SetAlpha(0);
    if (m_time > kPeriodSeconds) {
        m_indicator->SetAlpha(1);
        m_time = 0;
    }
}

void ChallangeModeProfile::Refresh() {
    // May be null; the totals then read 0.
    const ChallengeFriendManager* manager = ChallengeFriendManager::GlobalRef.Get();
    const ui::View view = GetView();
    view.Label("won").SetText(
        fmt::format("Total Number of Challenges Won - {}", manager ? manager->totalGamesWon() : 0));
    view.Label("lost").SetText(
        fmt::format("Total Number of Challenges Lost - {}", manager ? manager->totalGamesLost() : 0));
    view.Label("sent").SetText(
        fmt::format("Total number of challenges sent - {}", manager ? manager->totalSentChallanges() : 0));
}

UIHandler* UIHandler::I() {
    // Searches anew on each call and keeps no pointer, so there is none to go stale when the scene
    // changes.
    return Object::FindComponent<UIHandler>();
}

void UIHandler::Configure(Fields& field) {
    field("m_uiCameras", m_uiCameras);
}

void UIHandler::EnableCameras(bool enable) {
    for (render::Camera* camera : m_uiCameras) {
        // A handle in the list may be empty, and is skipped.
        if (camera) camera->SetEnabled(enable);
    }
}

void UIHandler::OnStart() {
    // Nothing here sets the flag; while it stays 0, each start of the scene asks again.
    if (storage::prefs::GetInt("HasFetchedChallengeData") == 0)
        ChallengeFriendManager::SharedInstance().CheckForAcceptChallanges(true);
}

}  // namespace wb::game
