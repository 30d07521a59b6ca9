#include "tests/game/shell/GameStateTest.h"

namespace wb::game {
namespace {

using Levels = GameStateTest;

TEST_F(Levels, ShippedCheckPointsGetHarderAndCanBeWonOnTheFirstJetSki) {
    const SaveList& levels = Game().GetAllCheckpointChallenges();
    ASSERT_GE(levels.size(), 20u);
    float lastPace = 0;
    for (int index = 0; const SaveValue& level : levels) {
        const float pace = level["Distance"].ToFloat() / level["TimeHigh"].ToFloat();
        EXPECT_EQ(level["id"], index++);
        EXPECT_GT(pace, lastPace);
        EXPECT_LT(pace, 0.85f * Game().GetJetSkiTopSpeed() / 3.6f);
        EXPECT_LT(level["TimeLow"].ToInt(), level["TimeMedium"].ToInt());
        EXPECT_LT(level["TimeMedium"].ToInt(), level["TimeHigh"].ToInt());
        EXPECT_GE(level["TimeTaken"].ToInt(), level["TimeHigh"].ToInt());
        lastPace = pace;
    }
}

TEST_F(Levels, MultiplierKeyCoversTheLevelsUpToItself) {
    StoreEdited("LevelupMultiplier2.txt", [](SaveTable& table) { table = {{"10", 1.2f}, {"5", 1.1f}, {"20", 1.5f}}; });
    for (const auto& [level, factor] : {std::pair{0, 1.1f}, {5, 1.1f}, {6, 1.2f}, {10, 1.2f}, {11, 1.5f}, {99, 1.5f}}) {
        Game().UpdateLevelMultiplier(level);
        EXPECT_EQ(Game().GetCurrentLevelUpMultiplier(), factor) << level;
    }
}

TEST_F(Levels, CurrentObjectivesAreRestoredByIdAndHoldTheLevelUntilFinished) {
    CS_ObjectivesHandler& objectives = Game().GetObjectiveHandler();
    EXPECT_TRUE(Game().GetCurrentObjectives().empty());
    for (const char* action : {"Get", "Run", "Die", "Spend"}) {
        const int id = static_cast<int>(objectives.AllObjectivesList().size());
        objectives.AllObjectivesList().push_back(SaveTable{{"id", id}, {"actionType", action}, {"curState", 1}});
    }
    SaveList& current = objectives.CurrentObjectivesList();
    current.assign(objectives.AllObjectivesList().begin() + 1, objectives.AllObjectivesList().end());
    const SaveList saved = current;
    ASSERT_TRUE(objectives.SaveCurrentObjectives());
    current.clear();

    EXPECT_TRUE(objectives.LoadCurrentObjectives());
    EXPECT_EQ(current, saved);
    EXPECT_TRUE(objectives.CheckIfActionExistsInCurrentObjectiveList("Run"));
    EXPECT_FALSE(objectives.CheckIfActionExistsInCurrentObjectiveList("Get"));

    for (SaveValue& objective : current) {
        EXPECT_EQ(Game().GetCurrentLevel(), 1);
        objective.AsTable().Set("curState", ObjectiveState::kObjectiveStateFinished);
        Game().UpdateLevel();
    }
    EXPECT_EQ(Game().GetCurrentLevel(), 2);
}

}  // namespace
}  // namespace wb::game
