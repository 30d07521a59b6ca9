/*
 * Writes the player's lifetime figures into labels, reading them from ControlSystem. Statistics is
 * the shared block of lines that both pages attach, and it refreshes whenever it is enabled;
 * States adds level, coins and stars each time it is entered.
 */
#include "game/menus/pages/StatisticsPages.h"

#include "engine/text/Format.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(ProfilePage);
WB_REGISTER_COMPONENT(States);

void Statistics::OnEnabled() {
    const ControlSystem& game = ControlSystem::SharedInstance();
    const ui::View view = GetView();
    view.Label("highScore").SetText(text::Format("High score:  {0}", game.GetHighestScoreInLifetime()));
    // The unit given at construction is appended to the two distances only.
    view.Label("longestRun")
        .SetText(text::Format("longest run:  {0}", game.GetLongestRunInLifetime()) + m_distanceUnit);
    view.Label("mostCoins").SetText(text::Format("Most coins:     {0}", game.GetHighestCoinsCollectedInSingleRun()));
    view.Label("totalGames").SetText(text::Format("Total games: {0}", game.GetTotalGamesPlayed()));
    view.Label("totalCoins").SetText(text::Format("Total coins:     {0}", game.GetTotalCoinsInLifetime()));
    view.Label("totalDistance")
        .SetText(text::Format("total distance:  {0}", game.GetTotalDistanceCoveredInLifetime()) + m_distanceUnit);
}

void States::OnEnter() {
    UIPageBase::OnEnter();
    const ControlSystem& game = ControlSystem::SharedInstance();
    const ui::View view = GetView();
    view.Label("level").SetText(text::Format("Level {0}", game.GetCurrentLevel()));
    view.Label("coins").SetText(std::to_string(game.GetTotalCoinsInLifetime()));
    const Object& stars = view.Item("stars").Owner();
    // Shows the remainder of a full row: with 5 stars in the row, a total of 12 lights 2 and a
    // total of 10 lights none. An empty row skips the loop, so there is no division by zero.
    for (int i = 0; i < stars.ChildCount(); ++i)
        stars.Child(i).SetActive(i < game.GetTotalStars() % stars.ChildCount());
}

void States::OnBackButtonClick() {
    // This button is the way back, as the page's back key handler is empty.
    MenuHandler::GetInstance().RequestState(MS_PROFILE_PAGE);
}

}  // namespace wb::game
