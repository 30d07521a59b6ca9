/*
 * Varies the jet ski's top speed over the distance covered in a level, from a table by jet ski,
 * level and distance. The table is loaded on creation; InitForLevel picks the stages for the
 * selected jet ski and level and must run before UpdateMaxSpeedOnLevelForDistance, which uses the
 * jet ski it stored. Stages are used up from the front, and once none are left the upgrade's own
 * limit applies.
 */
#include "game/race/track/LevelSpeedController.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "game/race/jetski/JetSki.h"
#include "game/shell/InterfaceUtility.h"
#include "game/shell/save/XmlParser.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr const char* kFileName = "LevelwiseSpeed2.txt";

Handle<LevelSpeedController> m_globalReference;

/// The entries of a table that is keyed by whole numbers, ascending; none for anything else.
std::map<int, const SaveValue*> ByNumber(const SaveValue* table) {
    std::map<int, const SaveValue*> entries;
    if (!table || !table->Is<SaveTable>()) return entries;
    for (const auto& [key, value] : table->AsTable().Entries()) {
        // Keys that are not numbers are skipped. The entries point into the table, so they must
        // not outlive it.
        if (const auto number = text::ParseInt(key)) entries[*number] = &value;
    }
    return entries;
}

}  // namespace

WB_REGISTER_COMPONENT(LevelSpeedController);

LevelSpeedController& LevelSpeedController::SharedInstance() {
    return InterfaceUtility::Service(m_globalReference, "LevelSpeedController");
}

void LevelSpeedController::OnCreated() {
    m_globalReference = this;
    Load();
}

void LevelSpeedController::Load() {
    const XmlParser& codec = XmlParser::SharedInstance();
    try {
        // A stored file takes precedence; if it does not load or is damaged, the bundled one is
        // read instead.
        if (codec.loadFromPathFromNonResourceFolder(kFileName, m_jetSkiLevelSpeedDict, /*enciphered*/ false)) return;
    } catch (const SaveDataError& error) {
        log::Warning("The stored {} is ignored: {}", kFileName, error.what());
    }
    codec.loadFromResourceFolder(kFileName, m_jetSkiLevelSpeedDict, /*enciphered*/ false);
}

void LevelSpeedController::InitForLevel(JetSki& inJetSki) {
    const ControlSystem& state = ControlSystem::SharedInstance();
    const int index = std::clamp(storage::prefs::GetInt("JetskiSelected", 0), 0, kJetSkiCount - 1);
    m_jetSkiRef = inJetSki;
    m_finalMaxSpeed = state.GetMaxLimitForJetSkiAtIndex(index, UpgradeType::kUpgradeSpeed);
    m_currentLevelSpeedVals.clear();

    const auto levels = ByNumber(m_jetSkiLevelSpeedDict.Find(std::to_string(index)));
    // Takes the first key above the level number: with keys 5 and 10, level 4 uses 5 and level 5
    // uses 10. From 10 on there is none, so the list stays empty and the final speed applies.
    const auto level = levels.upper_bound(state.CurrentLevelNumber());
    if (level == levels.end()) return;
    for (const auto& [distance, speed] : ByNumber(level->second)) {
        if (speed->Is<int>()) m_currentLevelSpeedVals.push_back({distance, speed->AsInt()});
    }
    // An empty stage at distance 0 goes in front, so that the first real speed is set as soon as
    // the rider has moved.
    if (!m_currentLevelSpeedVals.empty()) m_currentLevelSpeedVals.push_front({});
}

void LevelSpeedController::UpdateMaxSpeedOnLevelForDistance(float inDistance) {
    auto& stages = m_currentLevelSpeedVals;
    if (!stages.empty()) {
        if (inDistance <= static_cast<float>(stages[0].distance)) return;
        if (stages.size() > 1 && inDistance > static_cast<float>(stages[1].distance)) return;
        // Each speed holds up to its own distance. With 100: 40 and 200: 60, distance 10 drops the
        // empty stage and sets 40, 101 sets 60, and 201 empties the list and sets the final speed.
        stages.pop_front();
    }
    m_jetSkiRef->SetTopSpeed(stages.empty() ? m_finalMaxSpeed : static_cast<float>(stages.front().speed));
}

}  // namespace wb::game
