/*
 * Checks the rules for levels and objectives: the shipped checkpoint list and its texts, the
 * multiplier found by level, and the objectives that hold the player at a level. Tests that need
 * other file contents store an edited file before their first Game() call, because that call loads
 * the tables. The objective tests change the handler's lists by reference, so the calls on Game()
 * see each change without a save or a reload.
 */
#include <array>

#include "game/menus/race/CheckPointStatistics.h"
#include "game/menus/race/RaceScreen.h"
#include "tests/game/shell/GameStateTest.h"

namespace wb::game {
namespace {

using Levels = GameStateTest;

// Pace is the distance over the longest of the three times, in metres per second; dividing the top
// speed by 3.6 brings km/h to the same unit. Each level must ask for more pace than the one
// before, yet stay under 85% of the top speed the jet ski has before any upgrade.
TEST_F(Levels, ShippedCheckPointsGetHarderAndCanBeWonOnTheFirstJetSki) {
    const SaveList& levels = Game().GetAllCheckpointChallenges();
    ASSERT_GE(levels.size(), 20u);
    float lastPace = 0;
    for (int index = 0; const SaveValue& level : levels) {
        const float pace = level["Distance"].ToFloat() / level["TimeHigh"].ToFloat();
        // Ids must count up from 0 without gaps, so that an id and a list index mean the same
        // level.
        EXPECT_EQ(level["id"], index++);
        EXPECT_GT(pace, lastPace);
        EXPECT_LT(pace, 0.85f * Game().GetJetSkiTopSpeed() / 3.6f);
        EXPECT_LT(level["TimeLow"].ToInt(), level["TimeMedium"].ToInt());
        EXPECT_LT(level["TimeMedium"].ToInt(), level["TimeHigh"].ToInt());
        EXPECT_GE(level["TimeTaken"].ToInt(), level["TimeHigh"].ToInt());
        lastPace = pace;
    }
}

// Minutes and seconds are plain in the list of levels; the clock of a running level pads both.
TEST_F(Levels, TheLevelListTellsTheBestRunTheGoalOrThatALevelIsLocked) {
    StoreEdited("CheckPointSystem2.txt", [](SaveTable& table) {
        SaveTable& first = TableAt(table.At("CheckPoints").AsList(), 0);
        first.Set("Stars", 3);
        first.Set("TimeTaken", 65.7f);
        table.Set("UnlockedLevel", 3);
    });
    // The fraction is dropped, not rounded: 65.7 s is 65 whole seconds, so 1 minute and 5 seconds.
    // Rounding would give 1:6.
    EXPECT_EQ(CheckPointStatistics::Describe(0), "Completed in 1:5 min and earned 3 stars");
    EXPECT_EQ(CheckPointStatistics::Describe(1), "Reach 650m in 0:49 min");
    // UnlockedLevel is the last open index, not a count: with 3 stored, level 3 still shows its
    // goal and level 4 is the first locked one.
    EXPECT_EQ(CheckPointStatistics::Describe(3), "Reach 950m in 1:6 min");
    EXPECT_EQ(CheckPointStatistics::Describe(4), "locked");
    EXPECT_EQ(FormatMinutes(605), "10:05");
}

TEST_F(Levels, MultiplierKeyCoversTheLevelsUpToItself) {
    // The keys are text and stand out of order on purpose. Only a numeric comparison puts 5 first;
    // in text order 10 would lead, and level 0 would get 1.2 instead of 1.1.
    StoreEdited("LevelupMultiplier2.txt", [](SaveTable& table) { table = {{"10", 1.2f}, {"5", 1.1f}, {"20", 1.5f}}; });
    // A level takes the smallest key that is not below it: 6 is past 5 and gets the factor of 10,
    // 11 gets that of 20. 99 is past all three keys and stays with the last.
    for (const auto& [level, factor] : {std::pair{0, 1.1f}, {5, 1.1f}, {6, 1.2f}, {10, 1.2f}, {11, 1.5f}, {99, 1.5f}}) {
        Game().UpdateLevelMultiplier(level);
        EXPECT_EQ(Game().GetCurrentLevelUpMultiplier(), factor) << level;
    }
    Game().UpdateLevelMultiplier(-1);  // below every key: the last one
    EXPECT_EQ(Game().GetCurrentLevelUpMultiplier(), 1.5f);
}

TEST_F(Levels, AnEmptyMultiplierTableLeavesTheMultiplierAtOne) {
    StoreEdited("LevelupMultiplier2.txt", [](SaveTable& table) { table = {}; });
    for (const int level : {0, 7, 40}) {
        Game().UpdateLevelMultiplier(level);
        EXPECT_EQ(Game().GetCurrentLevelUpMultiplier(), 1.0f) << level;
    }
}

TEST_F(Levels, CurrentObjectivesAreRestoredByIdAndHoldTheLevelUntilFinished) {
    CS_ObjectivesHandler& objectives = Game().GetObjectiveHandler();
    EXPECT_TRUE(Game().GetCurrentObjectives().empty());
    for (const char* action : {"Get", "Run", "Die", "Spend"}) {
        // The id is the list size before the entry is added, so ids and positions agree: Get is 0
        // and Spend is 3.
        const int id = static_cast<int>(objectives.AllObjectivesList().size());
        objectives.AllObjectivesList().push_back(SaveTable{{"id", id}, {"actionType", action}, {"curState", 1}});
    }
    SaveList& current = objectives.CurrentObjectivesList();
    // The first objective is left out, so a restore that brought back the whole list would be
    // caught by the Get check below.
    current.assign(objectives.AllObjectivesList().begin() + 1, objectives.AllObjectivesList().end());
    const SaveList saved = current;
    ASSERT_TRUE(objectives.SaveCurrentObjectives());
    current.clear();

    EXPECT_TRUE(objectives.LoadCurrentObjectives());
    EXPECT_EQ(current, saved);
    EXPECT_TRUE(objectives.CheckIfActionExistsInCurrentObjectiveList("Run"));
    EXPECT_FALSE(objectives.CheckIfActionExistsInCurrentObjectiveList("Get"));

    // Finishing one or two of the three objectives must not raise the level; it goes from 1 to 2
    // only at the UpdateLevel() call after the third.
    for (SaveValue& objective : current) {
        EXPECT_EQ(Game().GetCurrentLevel(), 1);
        objective.AsTable().Set("curState", ObjectiveState::kObjectiveStateFinished);
        Game().UpdateLevel();
    }
    EXPECT_EQ(Game().GetCurrentLevel(), 2);
}

TEST_F(Levels, ObjectivesFollowTheirTablesWhileNoneExists) {
    CS_ObjectivesHandler& objectives = Game().GetObjectiveHandler();
    // An empty list counts as finished, so a player without objectives is not held at a level.
    EXPECT_TRUE(Game().HasFinishedAllCurrentObjectives());
    EXPECT_EQ(Game().CurrentNoOfFinishedObjectives(), 0);
    EXPECT_TRUE(Game().GetCompletedObjectives().empty());

    SaveList& current = objectives.CurrentObjectivesList();
    for (const int state : {2, 2, 1}) current.push_back(SaveTable{{"curState", state}});
    EXPECT_FALSE(objectives.HasFinishedAllCurrentObjectives());
    EXPECT_EQ(objectives.CurrentNoOfFinishedObjectives(), 2);
    current.back().AsTable().Set("curState", ObjectiveState::kObjectiveStateFinished);
    EXPECT_TRUE(objectives.HasFinishedAllCurrentObjectives());

    // Level, then how many simple, medium and complex objectives it calls for.
    const std::array<int, 4> levels[] = {{0, 3, 0, 0}, {2, 3, 0, 0}, {3, 2, 1, 0},
                                         {4, 1, 2, 0}, {5, 1, 1, 1}, {9, 1, 1, 1}};
    // The three numbers add up to 3 in each row. The mix shifts at levels 3, 4 and 5, and level 9
    // shows that it then stays as it is.
    for (const auto& [level, simple, medium, complex] : levels) {
        objectives.UpdateComplexityBasedObjectivesSelectors(level);
        EXPECT_EQ(objectives.NoOfObjectivesFor(ObjectiveComplexity::kObjectiveComplexitySimple), simple) << level;
        EXPECT_EQ(objectives.NoOfObjectivesFor(ObjectiveComplexity::kObjectiveComplexityMedium), medium) << level;
        EXPECT_EQ(objectives.NoOfObjectivesFor(ObjectiveComplexity::kObjectiveComplexityComplex), complex) << level;
    }

    EXPECT_EQ(CS_ObjectivesHandler::GetStringForActionType(ActionType::kActionTypeNearMiss), "NearMiss");
    EXPECT_EQ(CS_ObjectivesHandler::GetStringForActionType(ActionType::kActionTypeSurviveRocket), "SurviveRocket");
    EXPECT_EQ(CS_ObjectivesHandler::GetStringForActionType(ActionType::kActionTypeUseAll), "");
    EXPECT_EQ(CS_ObjectivesHandler::GetStringForActionType(static_cast<ActionType>(13)), "");

    EXPECT_TRUE(CS_ObjectivesHandler::IsNumExistInRegion(3, 3, 5));
    // The region includes its lower end and excludes its upper end.
    EXPECT_FALSE(CS_ObjectivesHandler::IsNumExistInRegion(5, 3, 5));
    EXPECT_EQ(CS_ObjectivesHandler::multiply(5, 0.5f), 2);  // 2.5, to even
    EXPECT_EQ(CS_ObjectivesHandler::multiply(3, 0.5f), 2);
    EXPECT_EQ(CS_ObjectivesHandler::sum(0.5f, 0.25f), 0.75f);
}

TEST_F(Levels, RepeatableObjectivesComeBackAsFreshCopies) {
    const SaveList all{
        SaveTable{{"id", 1}, {"isRepeatable", false}},
        SaveTable{{"id", 2},
                  {"isRepeatable", true},
                  {"isSkipped", true},
                  {"curState", 2},
                  {"inProgressTargetData", 40},
                  {"resetTempDataToValue", 5}},
    };
    const SaveList repeatable = CS_ObjectivesHandler::GetRepeatableObjectives(all);
    ASSERT_EQ(repeatable.size(), 1u);
    // The copy starts over: the skip mark is cleared, the state returns to 0, and the progress of
    // 40 is replaced by 5, the entry's own reset value, rather than by zero.
    EXPECT_EQ(repeatable[0].AsTable(), (SaveTable{{"id", 2},
                                                  {"isRepeatable", true},
                                                  {"isSkipped", false},
                                                  {"curState", 0},
                                                  {"inProgressTargetData", 5},
                                                  {"resetTempDataToValue", 5}}));
    // The source entry keeps its state, so resetting the copies does not touch the list they came
    // from.
    EXPECT_EQ(all[1]["curState"], 2);
    EXPECT_TRUE(Game().GetRepeatableObjectives().empty());
}

}  // namespace
}  // namespace wb::game
