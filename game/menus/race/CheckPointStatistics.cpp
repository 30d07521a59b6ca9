/*
 * Builds the list of check-point levels, one row per level, by reading the saved progress again
 * each time the list is enabled and turning each level's record into a sentence.
 */
#include "game/menus/race/CheckPointStatistics.h"

#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(CheckPointStatistics);

std::string CheckPointStatistics::Describe(int levelIndex) {
    using namespace ControlSystemConstants;
    const ControlSystem& state = ControlSystem::SharedInstance();
    // Both numbers count from 0: with 3 as the unlocked level, indices 0 to 3 are described and 4
    // is locked.
    if (state.GetUnlockedLevel() < levelIndex) return "locked";

    const SaveTable& level = TableAt(state.GetAllCheckpointChallenges(), levelIndex);
    const int stars = level[kCheckPointStars].ToInt();
    // No stars means the goal is quoted, otherwise the time taken. 135 seconds reads as 2:15.
    const int seconds = level[stars == 0 ? kCheckPointTimeHigh : kCheckPointTimeTaken].ToInt();
    if (stars == 0)
        return text::Format("Reach {0}m in {1}:{2} min", level[kCheckPointDistance].ToInt(), seconds / 60,
                            seconds % 60);
    return text::Format("Completed in {0}:{1} min and earned {2} stars", seconds / 60, seconds % 60, stars);
}

void CheckPointStatistics::OnEnabled() {
    const auto count = static_cast<int>(ControlSystem::SharedInstance().GetAllCheckpointChallenges().size());
    GetView().Template("CheckPointStats").Fill(GetView().Item("levels"), count, [](ui::View& row, int index) {
        row.Label("number").SetText(std::to_string(index + 1));
        row.Label("description").SetText(Describe(index));
    });
}

}  // namespace wb::game
