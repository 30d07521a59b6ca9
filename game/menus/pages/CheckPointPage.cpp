/*
 * Lists the check-point challenges as cells and starts a race from the one tapped. The cells are
 * built from ControlSystem's records the first time the page is entered, and each keeps its own
 * index to test against the unlocked level. OnEnterComplete records the scroll offset of the top,
 * and the step buttons and the per-frame button visibility measure from it. The steps go through
 * PanelSpring, which OnFrame advances.
 */
#include "game/menus/pages/CheckPointPage.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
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
    // Ids count from 0 and the title from 1, so id 0 reads "escape track 01" once SetLabel has
    // lowered it.
    SetIndexText(text::Format("Escape Track {0:00}", m_cellIndex + 1));
    SetDistanceText(text::Format("Beat {0} M.", record["Distance"].ToInt()));
    // 125 seconds gives 2 and 5, shown as 2:05.
    SetTimeText(text::Format("In {0}:{1:00} min.", seconds / 60, seconds % 60));
    SetStars(record["Stars"].ToInt());
    // The unlocked level is itself open: at level 3 the cells 0 to 3 are unlocked.
    SetUnlockStatus(ControlSystem::SharedInstance().GetUnlockedLevel() >= m_cellIndex);
}

void CheckPointCell::SetLabel(std::string_view name, std::string_view value) {
    GetView().Label(name).SetText(text::ToLower(value));
}

void CheckPointCell::SetStars(int count) {
    const Object& stars = GetView().Item("stars").Owner();
    // Too high a count leaves the stars' colours as they were.
    if (count > stars.ChildCount()) return log::Warning("Stars Earned More Than Max Stars!!");
    constexpr Color grey{0.5f, 0.5f, 0.5f};
    for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i).Get<ui::Widget>()->SetColor(i < count ? Color() : grey);
}

void CheckPointCell::SetUnlockStatus(bool isUnlocked) {
    GetView().Item("lock").SetVisible(!isUnlocked);
    RootWidget().Set("locked", !isUnlocked);
}

void CheckPointCell::OnClick() {
    ControlSystem& game = ControlSystem::SharedInstance();
    // A locked cell still receives taps, so the level is tested again here.
    if (game.GetUnlockedLevel() < m_cellIndex) return;
    // LoadScene is given only the scene, so the level and mode are put in ControlSystem first.
    game.SetCheckPointLevel(m_cellIndex);
    game.SetMode(GameMode::kGameModeCheckPoint);
    SceneLoader::LoadScene(SceneLoader::kRaceScene);
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

namespace {

constexpr float kRowStep = 160;

}  // namespace

void CheckPointPage::RegisterButtons(ui::View& view) {
    m_scrollViewGrid = view.Item("grid");
    m_scrollView = view.ScrollView("list");
    m_buttonUp = view.Button("steps/up").OnClick(this, &CheckPointPage::OnClickButtonUp);
    m_buttonDown = view.Button("steps/down").OnClick(this, &CheckPointPage::OnClickButtonDown);
}

void CheckPointPage::OnEnter() {
    // An empty grid means a first visit. Without this test each visit would append the whole list
    // again.
    if (m_scrollViewGrid->Owner().ChildCount() == 0) BuildCells();
    UIPageBase::OnEnter();
}

void CheckPointPage::OnEnterComplete() {
    // The scroll comes first because the offset read below is the zero point of every limit on
    // this page.
    m_scrollView->ScrollToTop();
    m_buttonDown->SetVisible(false);
    m_totalelement = 17;
    m_initialposY = m_scrollView->Scrolled().y;
    UIPageBase::OnEnterComplete();
}

void CheckPointPage::OnClickButtonUp() {
    const float y = m_scrollView->Scrolled().y;
    // The last step may start below 17 * 160 + 10 = 2730 from the top. Taps during a step are
    // ignored.
    if (!flag.IsMoving() && y < m_initialposY + static_cast<float>(m_totalelement) * kRowStep + 10)
        flag.MoveTo(*m_scrollView, y + kRowStep);
}

void CheckPointPage::OnClickButtonDown() {
    const float y = m_scrollView->Scrolled().y;
    if (!flag.IsMoving() && y > m_initialposY - 10) flag.MoveTo(*m_scrollView, y - kRowStep);
}

void CheckPointPage::OnFrame() {
    if (m_scrollView) flag.Update(*m_scrollView, Time::Delta());
    if (m_scrollView && CurrentState() != eMenuPageState::MPS_DISABLED) {
        const float y = m_scrollView->Scrolled().y;
        // Between 10 and 150 neither button changes, so a step in progress does not make them
        // flicker. One full step, 160, brings both up.
        if (y > m_initialposY + 2710) m_buttonUp->SetVisible(false);
        if (y > m_initialposY + 150 && y < m_initialposY + 2710) {
            m_buttonUp->SetVisible(true);
            m_buttonDown->SetVisible(true);
        }
        if (y < m_initialposY + 10) {
            m_buttonUp->SetVisible(true);
            m_buttonDown->SetVisible(false);
        }
    }
    UIPageBase::OnFrame();
}

void CheckPointPage::BuildCells() {
    const Template cell("Prefabs/CheckPoint/ChallengeCell");
    for (const SaveValue& record : ControlSystem::SharedInstance().GetAllCheckpointChallenges()) {
        cell.Instantiate(&m_scrollViewGrid->Owner()).Get<CheckPointCell>()->SetContent(record.AsTable());
    }
}

}  // namespace wb::game
