/*
 * Picks, stores and restores objectives, which are tables drawn from a catalogue list and a
 * shorter current list. The save file holds only ids, so LoadCurrentObjectives looks each one up
 * in the catalogue, which must be filled beforehand. It then rebuilds the map of action names that
 * the current objectives use. Choosing works on the catalogue itself, where a mark on the entry
 * keeps it from being drawn twice.
 */
#include "game/shell/state/CS_ObjectivesHandler.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

using namespace ControlSystemConstants;

namespace {

constexpr char kFileName[] = "CurObjectiveID2.txt";
constexpr char kCurrentIdsKey[] = "curObjectiveIDs";

/// In the order of `ActionType`; the use-all action has no name.
constexpr std::array<std::string_view, 13> kActionNames{"Get",        "Collide",     "Perform",      "Play",  "Run",
                                                        "UsePowerup", "NearMiss",    "Purchase",     "Spend", "",
                                                        "Die",        "SurviveBomb", "SurviveRocket"};

bool IsFinished(const SaveValue& objective) {
    return objective[kObjectiveCurrentState].AsEnum<ObjectiveState>() == ObjectiveState::kObjectiveStateFinished;
}

ObjectiveComplexity ComplexityOf(const SaveValue& objective) {
    return objective[kObjectiveComplexity].AsEnum<ObjectiveComplexity>();
}

// A missing key, or one that holds no list, gives no ids and no error. An id that is not a number
// makes the conversion throw.
std::vector<int> StoredIds(const SaveTable& table) {
    std::vector<int> ids;
    if (const SaveValue* list = table.Find(kCurrentIdsKey); list && list->Is<SaveList>()) {
        for (const SaveValue& id : list->AsList()) ids.push_back(id.ToInt());
    }
    return ids;
}

}  // namespace

bool CS_ObjectivesHandler::HasFinishedAllCurrentObjectives() const {
    return std::ranges::all_of(m_currentObjectivesList, IsFinished);
}

int CS_ObjectivesHandler::CurrentNoOfFinishedObjectives() const {
    return static_cast<int>(std::ranges::count_if(m_currentObjectivesList, IsFinished));
}

bool CS_ObjectivesHandler::HasFinishedAnyObjectiveInThisSession() const {
    // Compares counts only, so it tells that the number of finished objectives differs, not which
    // one finished.
    return CurrentNoOfFinishedObjectives() != m_completedObjectivesOnSessionStart;
}

SaveList CS_ObjectivesHandler::GetCompletedObjectives() const {
    SaveList completed;
    std::ranges::copy_if(m_allObjectivesList, std::back_inserter(completed), IsFinished);
    return completed;
}

SaveList CS_ObjectivesHandler::GetRepeatableObjectives(const SaveList& allObjectives) {
    SaveList repeatable;
    for (const SaveValue& objective : allObjectives) {
        if (!objective[kObjectiveIsRepeatable].AsBool()) continue;
        // The reference points into the growing list and is valid only until the next append, so
        // the copy is finished within this pass. Fields not set here, the chosen mark among them,
        // keep their values.
        SaveTable& copy = repeatable.emplace_back(objective).AsTable();
        copy.Set(kObjectiveCurrentState, ObjectiveState::kObjectiveStateYetToStart);
        copy.Set(kObjectiveInProgressData, objective[kObjectiveResetTempDataToValue]);
        copy.Set(kObjectiveIsSkipped, false);
    }
    return repeatable;
}

void CS_ObjectivesHandler::SortCurrentObjectiveList() {
    std::ranges::sort(m_currentObjectivesList, {}, ComplexityOf);
}

void CS_ObjectivesHandler::SortAllObjectiveList() {
    // The sort moves entries and need not keep the order of equal ones, so a place obtained from
    // GetObjectiveForComplexity does not survive it.
    std::ranges::sort(m_allObjectivesList, {}, ComplexityOf);
}

void CS_ObjectivesHandler::Validate(const SaveTable& table) const {
    // The ids are thrown away; reading them is the check. A table without the list passes and
    // counts as empty.
    StoredIds(table);
}

bool CS_ObjectivesHandler::SaveCurrentObjectives() {
    SaveList ids;
    for (const SaveValue& objective : m_currentObjectivesList) ids.push_back(objective[kObjectiveID].ToText());
    return Store(kFileName, {{kCurrentIdsKey, ids}});
}

// An id that the catalogue lacks is dropped: if 4, 9 and 12 are stored and 9 is unknown, two
// objectives are restored and the result is false. Those two stay in the current list, and the
// action map covers them. Entries are appended, as the list is not cleared here.
bool CS_ObjectivesHandler::LoadCurrentObjectives() {
    SaveTable stored;
    if (!Load(kFileName, stored)) {
        log::Info("LoadCurrentObjectives : NO FILE FOUND");
        return false;
    }
    for (const int id : StoredIds(stored)) {
        const auto objective = std::ranges::find(m_allObjectivesList, id,
                                                 [](const SaveValue& each) { return each[kObjectiveID].ToInt(); });
        if (objective != m_allObjectivesList.end()) m_currentObjectivesList.push_back(*objective);
    }
    // The reset must come first, because the update only sets flags to true and would leave old
    // ones standing.
    ResetCurrentAvailableObjectiveActions();
    UpdateActionObjectiveList();

    if (std::ssize(m_currentObjectivesList) == kMaxObjectivesConsideredAtATime) return true;
    log::Error("LoadCurrentObjectives : objective count != 3 : {}", m_currentObjectivesList.size());
    return false;
}

std::optional<int> CS_ObjectivesHandler::GetObjectiveForComplexity(ObjectiveComplexity inChoosenComplexity) {
    std::vector<int> candidates;
    for (int index = 0; const SaveValue& objective : m_allObjectivesList) {
        if (ComplexityOf(objective) == inChoosenComplexity && objective[kObjectiveIsChoosen].ToInt() == 0) {
            candidates.push_back(index);
        }
        ++index;
    }
    if (candidates.empty()) return std::nullopt;

    // The draw is over candidates, but the result is a place in the catalogue: with candidates at
    // 2, 5 and 9, drawing 1 gives 5. The upper bound must be exclusive for the index to stay
    // inside the list.
    const int chosen = candidates[Random::Shared().Int(0, static_cast<int>(candidates.size()))];
    TableAt(m_allObjectivesList, chosen).Set(kObjectiveIsChoosen, 1);
    log::Info("ID's {} choosen {}", candidates.size(), chosen);
    return chosen;
}

void CS_ObjectivesHandler::ResetObjectivesSkipFlag(ObjectiveComplexity inComplexity) {
    for (SaveValue& objective : m_allObjectivesList) {
        if (ComplexityOf(objective) == inComplexity) objective.AsTable().Set(kObjectiveIsSkipped, false);
    }
}

// The simple and complex counts are set by level, and medium takes what is left of three. Simple,
// medium and complex come to 3, 0, 0 up to level 2, then 2, 1, 0 at level 3, 1, 2, 0 at level 4,
// and 1, 1, 1 from level 5.
void CS_ObjectivesHandler::UpdateComplexityBasedObjectivesSelectors(int inLevelNumber) {
    const int level = inLevelNumber == -1 ? ControlSystem::SharedInstance().CurrentLevelNumber() : inLevelNumber;
    m_noOfEasyObjectives = level <= 2 ? 3 : level == 3 ? 2 : 1;
    m_noOfComplexObjectives = level >= 5 ? 1 : 0;
    m_noOfMediumObjectives = kMaxObjectivesConsideredAtATime - m_noOfEasyObjectives - m_noOfComplexObjectives;
}

int CS_ObjectivesHandler::NoOfObjectivesFor(ObjectiveComplexity complexity) const {
    switch (complexity) {
        case ObjectiveComplexity::kObjectiveComplexitySimple: return m_noOfEasyObjectives;
        case ObjectiveComplexity::kObjectiveComplexityMedium: return m_noOfMediumObjectives;
        case ObjectiveComplexity::kObjectiveComplexityComplex: return m_noOfComplexObjectives;
    }
    return 0;
}

// The enumerator is the index, so the name array must follow any change in the order of the
// enumeration. A value past the end gives an empty name, just as the unnamed action does.
std::string_view CS_ObjectivesHandler::GetStringForActionType(ActionType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kActionNames.size() ? kActionNames[index] : std::string_view();
}

bool CS_ObjectivesHandler::CheckIfActionExistsInCurrentObjectiveList(std::string_view action) const {
    // Uses find, since indexing the map would add an entry for every unknown name that is asked
    // about.
    const auto entry = m_actionExistsInCurrentObjectiveList.find(action);
    return entry != m_actionExistsInCurrentObjectiveList.end() && entry->second;
}

void CS_ObjectivesHandler::ResetCurrentAvailableObjectiveActions() {
    for (const std::string_view name : kActionNames) {
        if (!name.empty()) m_actionExistsInCurrentObjectiveList[std::string(name)] = false;
    }
}

void CS_ObjectivesHandler::UpdateActionObjectiveList() {
    for (const SaveValue& objective : m_currentObjectivesList) {
        m_actionExistsInCurrentObjectiveList[objective[kObjectiveActionType].AsText()] = true;
    }
}

// The state between start and finish changes nothing, so the flag stays set for the magnet's whole
// run.
void CS_ObjectivesHandler::AddonNotification(AddOn addon, AddOnState state) {
    if (addon != AddOn::CoinMagnet) return;
    if (state == AddOnState::Started) m_checkMagnetCoinObjective = true;
    if (state == AddOnState::Finished) m_checkMagnetCoinObjective = false;
}

}  // namespace wb::game
