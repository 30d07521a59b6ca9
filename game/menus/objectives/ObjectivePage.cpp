/*
 * Holds the page of current objectives and a sample page that can stand in for it. The first fills
 * its rows from `ControlSystem` on entering and again after each skip, which is paid in coins and
 * saved at once. The sample page touches no saved data: a counter walks through fixed texts, and
 * `m_shownTexts` remembers what each button shows so that repeats can be passed over.
 */
#include "game/menus/objectives/ObjectivePage.h"

#include "engine/core/Fields.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// The number ending each text is its index, and `ShowText` picks by index, so the order matters.
constexpr std::array kSampleTexts{"Cover X m distance 0",
                                  "Earn X score 1",
                                  "Collect X coins in a ride 2",
                                  "Collect X coins 3",
                                  "Earn X coins via magnet 4",
                                  "Cover X m in single ride 5",
                                  "Drive X m without any collision 6",
                                  "Use Nitro X times 7 ",
                                  "Use SaveMe X times 8 ",
                                  "Use Nitro X times in a ride 9",
                                  "Collect X NearMiss in a ride 10"};
// Splits the list: 0 to 6 are the easy texts, 7 to 10 the hard ones.
constexpr int kFirstHardText = 7;
constexpr std::array kSampleButtons{"objective1", "objective2", "objective3"};

/// The text after `text` among those from `first` to `last`, going round.
int NextText(int text, int first, int last) {
    // `last` is included: in 0 to 6, 2 gives 3 and 6 gives 0. A text from outside the span also
    // starts at `first`, so 2 in 7 to 10 gives 7.
    return text >= first && text < last ? text + 1 : first;
}

}  // namespace

WB_REGISTER_COMPONENT(ObjectivePage);
WB_REGISTER_COMPONENT(objectiveTest);

void ObjectivePage::RegisterButtons(ui::View& view) {
    m_objectiveCells = ui::Rows<ObjectiveCell>(view.Item("cells"));
    view.Button("achievements").OnClick(this, &ObjectivePage::OnClickAchievement);
    view.Button("stats").OnClick(this, &ObjectivePage::OnClickStats);
}

void ObjectivePage::OnEnter() {
    UIPageBase::OnEnter();
    UpdateObjectiveCellViews();
}

void ObjectivePage::UpdateObjectiveCellViews() {
    const SaveList& objectives = ControlSystem::SharedInstance().GetCurrentObjectives();
    // The first call fixes the number of rows. If a later list is refused, the switch between the
    // rows and the empty notice below is left alone too.
    const bool isFilled = FillObjectiveRows(m_objectiveCells, m_areCellsMade, objectives,
                                            [this](ObjectiveCell& cell, const SaveTable& record, int index) {
                                                cell.SetContent(record, index);
                                                cell.OnSkipObjective.Add(this, &ObjectivePage::SkipObjective);
                                            });
    if (!isFilled) return;
    GetView().Item("cells").SetVisible(!objectives.empty());
    GetView().Item("empty").SetVisible(objectives.empty());
}

void ObjectivePage::SkipObjective(int index) {
    ControlSystem& game = ControlSystem::SharedInstance();
    // Held by value, because the title is still needed for the report after the list has changed.
    const SaveTable record = TableAt(game.GetCurrentObjectives(), index);
    const int coinsLeft = game.GetTotalCoinsInLifetime() - ObjectiveCell::SkipCost(record);
    // Having exactly the price is enough: 250 coins for a cost of 250 leave 0. One coin less opens
    // the alert, with neither the coins nor the list touched.
    if (coinsLeft < 0) return MenuHandler::GetInstance().RequestState(MS_ENOUGHCOINALERT);

    game.SetTotalCoins(coinsLeft);
    game.UpdateObjectiveListOnSkip(index);
    game.Serialize();  // the coins and the skip together, so that neither is lost without the other
    // Comes after the list has changed, so the rows show the objectives as they stand after the
    // skip.
    UpdateObjectiveCellViews();
    reports::Log("Skip Objective", reports::LevelText(), record["title"].ToText());
}

void ObjectivePage::OnClickAchievement() {
    MenuHandler::GetInstance().RequestState(MS_OBJECTIVE_PAGE);
}

void ObjectivePage::OnClickStats() {
    GoTo(MS_PROFILE_PAGE);
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::ProfileScreenStats,
                                               FlurryKeys::cEventName_ProfileScreenStats);
}

void objectiveTest::Configure(Fields& field) {
    UIPageBase::Configure(field);
    field("m_level", m_level);
}

void objectiveTest::RegisterButtons(ui::View& view) {
    for (std::size_t slot = 0; slot < kSampleButtons.size(); ++slot) {
        // `slot` is captured by value, since the handler runs long after the loop has ended.
        view.Button(kSampleButtons[slot]).OnClick(this, [this, slot] { OnClickObjective(slot); });
    }
}

void objectiveTest::OnEnter() {
    UIPageBase::OnEnter();
    ShowText(0, 0);
    ShowText(1, 1);
    // Level 3 opens with text 7 on the third button, other levels with text 2. The counter isn't
    // moved here.
    ShowText(2, HasHardObjective() ? kFirstHardText : 2);
}

// The third button draws from the easy texts only up to level 2, and from the hard ones at level 3. One counter
// serves both, so a hard draw after an easy one starts again at the first hard text.
void objectiveTest::OnClickObjective(std::size_t slot) {
    if (slot == 2 && HasHardObjective()) {
        m_counteasylevel = NextText(m_counteasylevel, kFirstHardText, std::ssize(kSampleTexts) - 1);
        return ShowText(slot, m_counteasylevel);
    }
    // Above level 3 the third button does nothing; level 3 itself was handled above.
    if (slot == 2 && m_level > 2) return;
    constexpr int kTries = 3;
    // Three tries are enough up to level 3. The other buttons hold at most two texts to avoid, and
    // three draws in a row are all different: with 1 and 2 on the others and the counter at 0, the
    // draws 1 and 2 clash and 3 stays. Above level 3 all three tries run and the last text
    // remains.
    for (int i = 0; i < kTries; ++i) {
        m_counteasylevel = NextText(m_counteasylevel, 0, kFirstHardText - 1);
        ShowText(slot, m_counteasylevel);
        if (AreDistinct()) return;
    }
}

// Up to level 2 all three texts differ; at level 3 the first two; above it, the changes never stop early.
bool objectiveTest::AreDistinct() const {
    const auto [first, second, third] = m_shownTexts;
    if (m_level <= 2) return first != second && first != third && second != third;
    return HasHardObjective() && first != second;
}

void objectiveTest::ShowText(std::size_t slot, int text) {
    m_shownTexts[slot] = text;
    // The button's name is also its label's name. `at` throws on an index outside the list instead
    // of reading past it.
    GetView().Label(kSampleButtons[slot]).SetText(kSampleTexts.at(text));
}

}  // namespace wb::game
