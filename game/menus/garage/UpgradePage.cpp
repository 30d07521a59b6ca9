/*
 * Runs the garage page, where the player browses the jet skis, sees how far each is upgraded and
 * equips one. Both ways of changing the jet ski end in `ShowBoat`: entering the page calls it at
 * once, `ChangeBoat` after a short wait. It sets `activeboat`, which the bars and the equip button
 * then read. While a bar moves, a change runs or the page is leaving, `IsBusy` holds off arrows,
 * swipes and the way out. The choice is kept twice, as stored equipped flags and as the index in
 * `ControlSystem`, and the equip button writes both.
 */
#include "game/menus/garage/UpgradePage.h"

#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "game/menus/framework/HomeDialog.h"
#include "game/menus/framework/MainStrip.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/scene/Showroom.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;

// The extra 2 is the stub that `SetLevel` leaves at level 0, so a full bar is 175 + 2 = 177 units.
constexpr int kFullWidth = UpgradeCell::kBarMaxLength + 2;
// Counted per frame, not per second: from 0 to the full 177 a bar takes 35 steps of 5 and a last
// one of 2.
constexpr int kBarUnitsPerFrame = 5;
constexpr float kZoomSeconds = 0.8f;
constexpr float kChangeSeconds = 0.5f;

// Ties a cell of the view to the upgrade it shows and to its name in the reports. The names may
// differ: "handling" shows the health upgrade.
struct Quality {
    const char* cell;
    const char* reportedAs;
    std::optional<UpgradeType> type;  // nitro is no upgrade of the jet ski's own
};

// `m_cells` is walked with the same index, so the order here decides which cell shows what, and
// both arrays must keep the same length.
constexpr std::array<Quality, 4> kQualities{{{"acceleration", "Acceleration", UpgradeType::kUpgradeAcceleration},
                                             {"topSpeed", "Speed", UpgradeType::kUpgradeSpeed},
                                             {"handling", "Health", UpgradeType::kUpgradeHealth},
                                             {"nitro", "Nitro", std::nullopt}}};

struct Standing {
    float level;
    int nextCost;
    int nextGainPercent;
};

// Without a type the nitro getters answer, so the caller can treat all four qualities alike.
Standing StandingOf(int jetSki, std::optional<UpgradeType> type) {
    const ControlSystem& game = ControlSystem::SharedInstance();
    if (!type) {
        return {game.GetNitroLevelForJetSkiAtIndex(jetSki), game.GetNextLevelNitroCost(jetSki),
                game.GetNextLevelNitroBoostInPercent(jetSki)};
    }
    return {game.GetCurrentLevelForJetSkiAtIndex(jetSki, *type), game.GetNextLevelCostForJetSkiAtIndex(jetSki, *type),
            game.GetNextLevelBoostInPercentForJetSkiAtIndex(jetSki, *type)};
}

// Jet ski 2 gives "EquippedStatus2". Another spelling would lose the choices already stored.
std::string EquippedKey(int jetSki) {
    return "EquippedStatus" + std::to_string(jetSki);
}

/// Swipes count over the jet ski only. The limits are for a screen of 1024 by 768.
bool IsInSwipeArea(Vec2 position) {
    // Scaled first, so the limits hold at any resolution: on a screen of 2048 by 1536 a touch at
    // (1000, 600) becomes (500, 300) and counts.
    const Vec2 point = position / input::ScreenSize() * Vec2(1024, 768);
    return point.x < 700 && point.y > 140 && point.y < 500;
}

}  // namespace

WB_REGISTER_COMPONENT(UpgradePage);

// Level 1 gives 43.75, rounded to 44, plus 2 is 46; level 4 gives 177, a full bar. Only the target
// changes here, and `OnFrame` moves the bar towards it. The next level's figures are shown again
// too, so hiding them for a full bar has to come after this call.
void UpgradeCell::SetLevel(float level) {
    m_targetWidth = text::RoundToInt(level * 0.25f * kBarMaxLength) + 2;
    ShowUpgradeValue(true);
}

// Judged by the target, so the mark of a full bar can appear while the bar is still growing.
bool UpgradeCell::IsFull() const {
    return m_targetWidth == kFullWidth;
}

// With false, a bar that isn't full shows neither the figures nor the mark.
void UpgradeCell::ShowUpgradeValue(bool isShown) {
    GetView().Item("next").SetVisible(isShown);
    GetView().Item("maxed").SetVisible(!isShown && IsFull());
}

void UpgradeCell::OnFrame() {
    if (!IsMoving()) return;
    // The clamp shortens the last step so that the width lands exactly on the target: from 45 to
    // 46 it adds 1, not 5. Overshooting would keep `IsMoving` true and the page busy.
    m_width += std::clamp(m_targetWidth - m_width, -kBarUnitsPerFrame, kBarUnitsPerFrame);
    GetView().Bar("bar").SetFill(static_cast<float>(m_width) / kFullWidth);
}

void UpgradePage::Configure(Fields& field) {
    UIPageBase::Configure(field);
    field("m_boats", m_boats);
    field("m_boatCamera", m_boatCamera);
    field("zoomInPosition", zoomInPosition);
    field("zoomInPositionIPad", zoomInPositionIPad);
}

void UpgradePage::OnStart() {
    Init(MS_UPGRADE_PAGE, "");
    for (int i = 0; i < kJetSkiCount; ++i) prefs::SetInt("BuyingStatus" + std::to_string(i), 1);
    // Only a missing key is filled in, so a stored 0 stays.
    if (!prefs::Has(EquippedKey(0))) prefs::SetInt(EquippedKey(0), 1);
    if (prefs::GetInt("BuyingStatus0") == 1 && prefs::GetInt(EquippedKey(0)) == 0 &&
        ControlSystem::SharedInstance().JetskiIndex() == 0)
        ShowEquipped(false);

    // `rest` is copied once, when the tween is set up, so playing backward always ends at that
    // place. Progress 0 is the rest position, 1 the zoomed one.
    const auto zoom = [this, rest = m_boatCamera->LocalPosition()](float progress) {
        const float aspect = input::ScreenSize().x / input::ScreenSize().y;
        // 1024 by 768 gives 1.33 and takes the iPad position; 1920 by 1080 gives 1.78 and takes
        // the other.
        const Vec3 curZoomPosition = aspect > 1.3f && aspect < 1.5f ? zoomInPositionIPad : zoomInPosition;
        m_boatCamera->SetLocalPosition(glm::mix(rest, curZoomPosition, progress));
    };
    tweenPos_Camera.Set(kZoomSeconds, zoom, tween::Ease::InOutQuad);
}

void UpgradePage::RegisterButtons(ui::View& view) {
    // `ShowBoat`, `IsBusy` and `DisableUpgradeValue` use the cells without a check, so they must
    // be attached before any of these runs.
    for (std::size_t i = 0; i < m_cells.size(); ++i) m_cells[i] = view.Attach<UpgradeCell>(kQualities[i].cell);
    view.Button("acceleration").OnClick(this, &UpgradePage::OnClickAcceleration);
    view.Button("topSpeed").OnClick(this, &UpgradePage::OnClickTopSpeed);
    view.Button("handling").OnClick(this, &UpgradePage::OnClickHealth);
    view.Button("nitro").OnClick(this, &UpgradePage::OnClickNitro);
    view.Button("buy").OnClick(this, &UpgradePage::OnClickBuyBoatButton);
    view.Button("left").OnClick(this, &UpgradePage::OnClickChangeBoatLeft);
    view.Button("right").OnClick(this, &UpgradePage::OnClickChangeBoatRight);
    view.Button("equip").OnClick(this, &UpgradePage::OnClickOwnedButton);
}

void UpgradePage::OnEnabled() {
    ControlSystem::OnControlSystemUpdate.Add(this, &UpgradePage::OnControlSystemUpdate);
}

// Pairs with `OnEnabled`, so a disabled page doesn't answer coin notices and enabling it again
// doesn't subscribe it twice.
void UpgradePage::OnDisabled() {
    ControlSystem::OnControlSystemUpdate.RemoveAll(this);
}

void UpgradePage::OnControlSystemUpdate(ControlSystemNotificationType type, const SaveTable&) {
    if (type == ControlSystemNotificationType::kCSNInsufficientCoins)
        MenuHandler::GetInstance().RequestState(MS_ENOUGHCOINALERT);
}

void UpgradePage::OnEnter() {
    UIPageBase::OnEnter();
    if (MainStrip* strip = MenuHandler::GetInstance().GetMainStrip()) strip->ShowBottomStrip(false);
    // `Leave` sets this flag and only this line clears it; without the reset the next visit would
    // stay busy.
    m_onclickbackbutton = false;
    tweenPos_Camera.PlayForward();
    DisableUpgradeValue();
    ShowBoat(ControlSystem::SharedInstance().JetskiIndex(), true);
}

void UpgradePage::OnExit() {
    UIPageBase::OnExit();
    tweenPos_Camera.PlayBackward();
    if (MainStrip* strip = MenuHandler::GetInstance().GetMainStrip()) strip->ShowBottomStrip(true);
}

void UpgradePage::OnFrame() {
    CheckSwipe();
    UIPageBase::OnFrame();
}

bool UpgradePage::IsBusy() const {
    return b_bikeChangeInProgress || m_onclickbackbutton ||
           std::ranges::any_of(m_cells, [](const UpgradeCell* cell) { return cell->IsMoving(); });
}

void UpgradePage::CheckSwipe() {
    constexpr float kLeastSwipe = 20;  // pixels
    const input::Touch* pointer = input::Pointer();
    if (!pointer) return;
    // Recorded even while the page is busy, so a swipe that outlasts the change is still measured
    // from its own start.
    if (pointer->phase == input::TouchPhase::Began) m_touchBegan = pointer->position.x;
    if (pointer->phase != input::TouchPhase::Ended || IsBusy()) return;
    const float distance = pointer->position.x - m_touchBegan;
    // Moving right brings the previous jet ski, moving left the next. The area is tested where the
    // finger lifts, not where it landed.
    if (std::abs(distance) > kLeastSwipe && IsInSwipeArea(pointer->position))
        StartRoutine(ChangeBoat(distance > 0 ? -1 : 1));
}

void UpgradePage::OnClickArrow(int step) {
    if (IsBusy()) return;
    PlayClick();
    StartRoutine(ChangeBoat(step));
}

// Callers ask `IsBusy` first, since two changes running together would both count from the same
// `activeboat`. A step past either end returns before the busy flag is set, so nothing is left
// hidden or blocked.
Routine UpgradePage::ChangeBoat(int step) {
    const int index = activeboat + step;
    if (index < 0 || index >= kJetSkiCount) co_return;
    b_bikeChangeInProgress = true;
    m_boats->ShowOnly(Showroom::kNone);
    GetView().Item("loading").Show();
    co_await WaitSeconds(kChangeSeconds);
    ShowBoat(index, prefs::GetInt(EquippedKey(index)) == 1);
}

void UpgradePage::ShowBoat(int index, bool isEquipped) {
    const ControlSystem& game = ControlSystem::SharedInstance();
    const ui::View view = GetView();
    // Set before the cells are filled, because `UpdateUpgradePage` reads it.
    activeboat = index;
    b_bikeChangeInProgress = false;
    m_boats->ShowOnly(index);
    view.Item("loading").Hide();
    view.Item("left").SetVisible(index > 0);
    view.Item("right").SetVisible(index < kJetSkiCount - 1);
    view.Label("name").SetText(game.GetStoreItemProperties(eStoreItemType::JetSkis, index)["name"].ToText());
    view.Label("number").SetText(text::Format("JET SKI {0} OF {1}", index + 1, kJetSkiCount));
    ShowEquipped(isEquipped);
    // Filling the cells turns the next level's figures on in each of them; only afterwards can the
    // full bars swap theirs for the mark.
    UpdateUpgradePage();
    DisableUpgradeValueOnFullLength();
}

void UpgradePage::ShowEquipped(bool isEquipped) {
    GetView().Item("buy").Hide();
    GetView().Item("equipped").SetVisible(isEquipped);
    GetView().Item("equip").SetVisible(!isEquipped);
}

void UpgradePage::UpdateUpgradePage() {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Standing standing = StandingOf(activeboat, kQualities[i].type);
        m_cells[i]->SetLevel(standing.level);
        m_cells[i]->SetCost(std::to_string(standing.nextCost));
        m_cells[i]->SetUpgradeBy(text::Format("Upgrade {0}%", standing.nextGainPercent));
        // Sent at each showing of a jet ski, even if nothing was upgraded. A speed level of 2 on
        // jet ski 0 goes out as "Upgrade Jet Ski 0" with "Speed2".
        reports::Log(text::Format("Upgrade Jet Ski {0}", activeboat),
                     kQualities[i].reportedAs + std::to_string(text::RoundToInt(standing.level)), reports::LevelText());
    }
}

// Before the cells are filled again.
void UpgradePage::DisableUpgradeValue() {
    for (UpgradeCell* cell : m_cells) cell->ShowUpgradeValue(false);
}

// A full bar has no next level to tell of.
void UpgradePage::DisableUpgradeValueOnFullLength() {
    for (UpgradeCell* cell : m_cells) {
        if (cell->IsFull()) cell->ShowUpgradeValue(false);
    }
}

// The page leaves only when nothing else is moving; otherwise the player stays to see the new choice.
void UpgradePage::OnClickOwnedButton() {
    if (m_onclickbackbutton) return;
    PlayClick();
    ShowEquipped(true);
    // Rewrites the flag of each jet ski, so that exactly one is 1 afterwards.
    for (int i = 0; i < kJetSkiCount; ++i) prefs::SetInt(EquippedKey(i), i == activeboat);
    ControlSystem::SharedInstance().SetJetskiIndex(activeboat);
    prefs::SetInt("BuyingStatus0", 1);
    RequestPageOnBackButton();
}

void UpgradePage::RequestPageOnBackButton() {
    // A request made while something moves is dropped, not kept for later.
    if (!IsBusy()) Leave();
}

void UpgradePage::Leave() {
    // Set before the page change, so `IsBusy` refuses further input from here on.
    m_onclickbackbutton = true;
    GoTo(MS_MAIN_MENU);
    home::ShowLater(*this, 0.2f);
}

}  // namespace wb::game
