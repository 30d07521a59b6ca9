#include "game/menus/pages/CheckPointPage.h"

#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "game/menus/framework/ScrollStepper.h"
#include "game/race/audio/AudioLibrary.h"
#include "game/race/audio/AudioManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(CheckPointCell);
WB_REGISTER_COMPONENT(CheckPointPage);

void CheckPointCell::Bind(ui::View& view) {
    view.Button(".").OnClick(this, &CheckPointCell::OnClick);
}

void CheckPointCell::SetContent(const SaveTable& record) {
    m_cellIndex = record["id"].ToInt();
    const int seconds = record["TimeHigh"].ToInt();
    SetTitle(record["Title"].ToText());
    SetIndexText(text::Format("Escape Track {0:00}", m_cellIndex + 1));
    SetDistanceText(text::Format("Beat {0} M.", record["Distance"].ToInt()));
    SetTimeText(text::Format("In {0}:{1:00} min.", seconds / 60, seconds % 60));
    SetStars(record["Stars"].ToInt());
    SetUnlockStatus(ControlSystem::SharedInstance().GetUnlockedLevel() >= m_cellIndex);
}

void CheckPointCell::SetLabel(std::string_view name, std::string_view value) {
    GetView().Label(name).SetText(text::ToLower(value));
}

void CheckPointCell::SetStars(int count) {
    const Object& stars = GetView().Item("stars").Owner();
    if (count > stars.ChildCount()) return log::Warning("Stars Earned More Than Max Stars!!");
    const Color grey = Color::FromBytes(52, 76, 255);  // bluish, because it multiplies gold
    for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i).Get<ui::Widget>()->SetColor(i < count ? Color() : grey);
}

void CheckPointCell::SetUnlockStatus(bool isUnlocked) {
    GetView().Item("lock").SetVisible(!isUnlocked);
    RootWidget().Set("locked", !isUnlocked);
}

void CheckPointCell::OnClick() {
    ControlSystem& game = ControlSystem::SharedInstance();
    if (game.GetUnlockedLevel() < m_cellIndex) return;
    game.SetCheckPointLevel(m_cellIndex);
    game.SetMode(GameMode::kGameModeCheckPoint);
    SceneLoader::LoadScene(SceneLoader::kRaceScene);
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

void CheckPointPage::RegisterButtons(ui::View& view) {
    m_scrollViewGrid = view.Item("grid");
    m_steps = view.Attach<ScrollStepper>("steps");
}

void CheckPointPage::OnEnter() {
    if (m_scrollViewGrid->Owner().ChildCount() == 0) BuildCells();
    UIPageBase::OnEnter();
    m_steps->Follow(GetView().ScrollView("list"));
}

void CheckPointPage::BuildCells() {
    const Template cell("Prefabs/CheckPoint/ChallengeCell");
    for (const SaveValue& record : ControlSystem::SharedInstance().GetAllCheckpointChallenges()) {
        cell.Instantiate(&m_scrollViewGrid->Owner()).Get<CheckPointCell>()->SetContent(record.AsTable());
    }
}

}  // namespace wb::game
