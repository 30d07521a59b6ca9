/*
 * Turns a saved objective record into a row of text, with a check mark once it is finished or the
 * amount still missing until then. The base row does the reading and formatting; the row with the
 * skip button adds its price and passes a tap on as an event, leaving payment to the listener.
 */
#include "game/menus/objectives/ObjectiveCell.h"

#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "game/menus/widgets/Utility.h"
#include "game/race/audio/AudioLibrary.h"
#include "game/race/audio/AudioManager.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

void ObjectiveCompleteCell::SetContent(const SaveTable& record) {
    // The stored target is scaled by the player's level before it is shown: 100 at a multiplier of
    // 1.5 becomes 150, already a multiple of 5. With 40 done, the row says "110 to go".
    const float scaled =
        ControlSystem::SharedInstance().GetCurrentLevelUpMultiplier() * record["numericTarget"].ToFloat();
    const int target = Utility::ClosestMultiple(text::RoundToInt(scaled), 5);
    const bool isFinished = record["curState"].AsEnum<ObjectiveState>() == ObjectiveState::kObjectiveStateFinished;
    SetTitle(text::Format(record["title"].ToText(), target));
    // Virtual, so in an `ObjectiveCell` this also shows or hides the skip part.
    SetIsFinished(isFinished);
    SetRemainingText(isFinished ? ""
                                : text::Format("{0} to go", target - record["inProgressTargetData"].ToRoundedInt()));
}

void ObjectiveCompleteCell::SetTitle(std::string_view title) {
    GetView().Label("title").SetText(text::ToLower(title));
}

// An empty line would hold the title up, off the middle of the row.
void ObjectiveCompleteCell::SetRemainingText(std::string_view remaining) {
    ui::Label& label = GetView().Label("remaining");
    label.SetText(text::ToLower(remaining));
    label.SetVisible(!remaining.empty());
}

// The price grows with the level: at level number 2 the factor is 3, so a medium objective costs
// 750.
int ObjectiveCell::SkipCost(const SaveTable& record) {
    const int factor = ControlSystem::SharedInstance().CurrentLevelNumber() + 1;
    switch (record["complexity"].AsEnum<ObjectiveComplexity>()) {
        case ObjectiveComplexity::kObjectiveComplexitySimple: return 100 * factor;
        case ObjectiveComplexity::kObjectiveComplexityMedium: return 250 * factor;
        case ObjectiveComplexity::kObjectiveComplexityComplex: return 500 * factor;
    }
    // Reached only if the stored complexity matches none of the cases.
    return 0;
}

void ObjectiveCell::Bind(ui::View& view) {
    view.Button("skip").OnClick(this, [this] {
        OnSkipObjective.Raise(m_objectiveIndex);
        AudioManager::PlaySFX(AudioLibrary::c_Button);
    });
}

void ObjectiveCell::SetContent(const SaveTable& record, int index) {
    ObjectiveCompleteCell::SetContent(record);
    // Kept for the skip button, whose handler reads it at the tap, so a row filled again reports
    // its new index.
    m_objectiveIndex = index;
    GetView().Label("skipCost").SetText(std::to_string(SkipCost(record)));
}

void ObjectiveCell::SetIsFinished(bool isFinished) {
    ObjectiveCompleteCell::SetIsFinished(isFinished);
    GetView().Item("skipping").SetVisible(!isFinished);
}

}  // namespace wb::game
