/*
 * Shows how the objectives stand after a race and picks the screen that follows. The rows are
 * filled whenever the panel is enabled. A tap on the button is noted and acted on in the button's
 * next frame, which calls `Exit`; that hides the panel and opens the success panel, the result
 * screen or the sensitivity prompt. Finishing all objectives also sends the level reports.
 */
#include "game/menus/objectives/ObjectiveCompletePanel.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;

// Level 50 still gets its own event; higher levels skip only that one. The counters of the current
// level are set back to 0 here, so this must run once per finished level.
void ReportLevelUp() {
    constexpr int kLastReportedLevel = 50;
    const ControlSystem& game = ControlSystem::SharedInstance();
    const std::string level = text::Format("Level{0}", game.GetCurrentLevel());
    if (game.GetCurrentLevel() <= kLastReportedLevel) FlurryInterface::SharedInstance().LogEventWithEventName(level);

    // Sends the range a figure falls in, not the figure itself. Taking a double lets the
    // differently typed totals share it.
    const auto report = [&](eFlurryEvents event, double figure) {
        reports::Log(event, level, FlurryInterface::GetRange(text::RoundToInt(figure)));
    };
    report(eFlurryEvents::LevelvsCoins, game.GetTotalCoinsInLifetime());
    report(eFlurryEvents::LevelvsGems, game.GetTotalGemsInLifetime());
    report(eFlurryEvents::LevelvsDistance, game.GetTotalDistanceCoveredInLifetime());
    report(eFlurryEvents::LevelvsScore, static_cast<double>(game.GetHighestScoreInLifetime()));
    reports::Log("Level vs. Games", level, std::string(reports::NameOf(game.Mode())));
    for (const char* key : {"TotalEndlessCurrentLevel", "TotalCheckPointsCurrentLevel", "TotalChallengesCurrentLevel"})
        prefs::SetInt(key, 0);

    // Without a readable install date the day report is left out.
    if (const auto installed = DateTime::Parse(prefs::GetString("InstalledDate"))) {
        const std::chrono::duration<double> now = Time::WallClock().time_since_epoch();
        // The cast drops the fraction: 2.9 days count as 2.
        const int days = static_cast<int>((DateTime::FromUnixSeconds(now.count()) - *installed).TotalDays());
        reports::Log(eFlurryEvents::LevelvsDay, reports::LevelText(), FlurryInterface::GetRange(days));
    }
}

}  // namespace

WB_REGISTER_COMPONENT(ObjectiveCompletePanel);

void ObjectiveCompletePanel::Configure(Fields& field) {
    field("m_completeSuccessPanelGORef", m_completeSuccessPanelGORef);
}

void ObjectiveCompletePanel::Bind(ui::View& view) {
    m_objectiveCompleteCells = ui::Rows<ObjectiveCompleteCell>(view.Item("cells"));
    // The button gets the panel itself, so that it can call `Exit`.
    view.Attach<ObjectiveCompleteOK>("ok", *this);
}

void ObjectiveCompletePanel::OnEnabled() {
    FillObjectiveRows(m_objectiveCompleteCells, m_areRowsMade, ControlSystem::SharedInstance().GetCurrentObjectives(),
                      [](ObjectiveCompleteCell& row, const SaveTable& record, int) { row.SetContent(record); });
}

// The next showing ticks only what is finished by then.
void ObjectiveCompletePanel::OnDisabled() {
    for (ObjectiveCompleteCell* cell : m_objectiveCompleteCells)
        if (cell) cell->SetIsFinished(false);
}

// The success panel comes first, but only if one is assigned; otherwise the usual choice below
// applies. The prompt appears once, at the first exit with at least 4 games played: after 3 games
// the result screen opens, after 4 the prompt, and from then on the stored flag leads to the
// result screen.
void ObjectiveCompletePanel::Exit() {
    constexpr char kPromptShownKey[] = "IsSensitivityControlShown";
    constexpr int kRunsBeforePrompt = 4;
    const ControlSystem& game = ControlSystem::SharedInstance();
    Owner().SetActive(false);
    if (game.HasFinishedAllCurrentObjectives() && m_completeSuccessPanelGORef) {
        m_completeSuccessPanelGORef->SetActive(true);
        ReportLevelUp();
    } else if (prefs::GetInt(kPromptShownKey) != 0 || game.GetTotalGamesPlayed() < kRunsBeforePrompt) {
        GameResultMenuHandler::I()->ShowResultScreen();
    } else {
        GameResultMenuHandler::I()->ShowSensitivityControlScreen();
        prefs::SetInt(kPromptShownKey, 1);
    }
}

void ObjectiveCompleteOK::OnCreated() {
    Owner().Get<ui::Button>()->OnClick(this, [this] { m_exitThisPanel = true; });
}

void ObjectiveCompleteOK::OnFrame() {
    // The exchange clears the flag as it reads it, so several taps before one frame still leave
    // the panel only once.
    if (std::exchange(m_exitThisPanel, false)) m_completePanelRef->Exit();
}

}  // namespace wb::game
