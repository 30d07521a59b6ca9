/*
 * Holds the list of add-ons and carries out buying, upgrading, using, timing and cancelling them.
 * Properties stay in save tables and are looked up by name, while the enumeration maps to names by
 * position. Purchases and upgrades change the list in memory, and Serialize stores it. State
 * changes are reported through NotifyAboutAddonState, which updates the list of active add-ons and
 * then raises the event. Time-based add-ons run as routines that report their start, a warning and
 * their end.
 */
#include "game/shell/state/CS_AddOnHandler.h"

#include <algorithm>
#include <array>

#include "engine/log/Log.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

using namespace ControlSystemConstants;

namespace {

/// In the order of `AddOn`.
constexpr std::array<std::string_view, 6> kAddonNames{kMegaCoins,       kNearMiss, kCoinMagnet,
                                                      kScoreMultiplier, kArmour,   kSaveMe};

// The predicate holds only a view of the name, so the text behind it must outlive the search.
auto HasName(std::string_view name) {
    return [name](const SaveValue& entry) { return entry[kAddonName].AsText() == name; };
}

void ValidateEntry(const SaveTable& entry) {
    RequireExactInts(entry, {kAddonType});
    RequireInts(entry, {kAddonStrengthToUse});
    // Only the exception matters here: AsBool throws when the value is missing its boolean kind,
    // and the result is not needed.
    entry[kAddonShowInStore].AsBool();
    entry[kAddonIsCancellable].AsBool();
    const int level = entry[kAddonCurrentLevel].AsInt();
    Require(level >= 0 && level <= kMaxAddonLevel, "An add-on's level is out of range");

    // An add-on used by the piece has a count and one cost of its own. The checks below concern
    // levels, so they are left out for it.
    if (entry[kAddonIsOneTimeUse].AsBool()) return RequireExactInts(entry, {kAddonAvailableCount, kAddonCost});

    RequireFloats(entry, {kAddonInitialStrength});
    entry[kAddonDescription].ToText();
    // Every level up to the maximum must be present, since upgrades walk through them one by one
    // and read both cost and boost.
    for (int index = 0; index < kMaxAddonLevel; ++index) {
        RequireExactInts(TableAt(entry[kAddonLevels].AsList(), index), {kAddonCost, kAddonBoostBy});
    }
}

}  // namespace

std::string CS_AddOnHandler::GetStringForAddonEnum(AddOn addon) {
    // The unsigned conversion turns a negative value into a huge index, so one comparison covers
    // both ends of the range. A value outside it gives an empty name.
    const auto index = static_cast<std::size_t>(addon);
    return index < kAddonNames.size() ? std::string(kAddonNames[index]) : std::string();
}

AddOn CS_AddOnHandler::GetAddonEnumForString(std::string_view addonName) {
    const auto name = std::ranges::find(kAddonNames, addonName);
    // The position in the array is the enumerator's value: kCoinMagnet stands third and gives 2.
    // Reordering one side without the other would mix up the add-ons.
    return name == kAddonNames.end() ? AddOn::Invalid : static_cast<AddOn>(name - kAddonNames.begin());
}

void CS_AddOnHandler::Init() {
    m_addonList = LoadOwnFile("AddonList2.txt")[kAddonList].AsList();
}

void CS_AddOnHandler::Validate(const SaveTable& table) const {
    const SaveList& entries = table[kAddonList].AsList();
    for (const SaveValue& entry : entries) ValidateEntry(entry.AsTable());
    for (const std::string_view name : kAddonNames) {
        // Each known name must occur exactly once. Entries with other names are accepted as long
        // as their own properties are valid.
        Require(std::ranges::count_if(entries, HasName(name)) == 1, "An add-on is missing or listed twice");
    }
}

bool CS_AddOnHandler::Serialize() {
    return Store(FilePath(), {{kAddonList, m_addonList}});
}

void CS_AddOnHandler::OnSessionFinished() {
    StopAllRoutines();
    // Emptied directly, so no Finished event goes out for add-ons that are still active when the
    // session ends.
    m_activeAddonsList.clear();
}

const SaveTable& CS_AddOnHandler::GetAddonProperties(std::string_view addonName) const {
    const auto entry = std::ranges::find_if(m_addonList, HasName(addonName));
    if (entry == m_addonList.end()) throw SaveDataError(fmt::format("There is no add-on '{}'", addonName));
    return entry->AsTable();
}

SaveTable& CS_AddOnHandler::Entry(std::string_view addonName) {
    // Reuses the const lookup and its exception. The result refers into m_addonList, so changes
    // made through it are what Serialize later stores.
    return const_cast<SaveTable&>(GetAddonProperties(addonName));
}

const SaveTable& CS_AddOnHandler::Level(std::string_view addonName, int level) const {
    // Levels count from 1 and list entries from 0, so level 1 reads entry 0. A level above the
    // maximum reads the last entry, which lets the "next level" getters answer for a fully
    // upgraded add-on. Level 0 gives index -1, for which TableAt throws.
    return TableAt(GetAddonProperties(addonName)[kAddonLevels].AsList(), std::min(level, kMaxAddonLevel) - 1);
}

AddOnType CS_AddOnHandler::GetTypeOfAddon(std::string_view addonName) const {
    return GetAddonProperties(addonName)[kAddonType].AsEnum<AddOnType>();
}

bool CS_AddOnHandler::GetIfAddonIsOneTimeUsable(std::string_view addonName) const {
    return GetAddonProperties(addonName)[kAddonIsOneTimeUse].AsBool();
}

int CS_AddOnHandler::GetOneTimeUseAddonItemAvailableCount(std::string_view addonName) const {
    return GetAddonProperties(addonName)[kAddonAvailableCount].AsInt();
}

int CS_AddOnHandler::GetAddonCurrentLevel(std::string_view addonName) const {
    return GetAddonProperties(addonName)[kAddonCurrentLevel].AsInt();
}

std::string CS_AddOnHandler::GetDescriptionFormat(std::string_view addonName) const {
    return GetAddonProperties(addonName)[kAddonDescription].ToText();
}

float CS_AddOnHandler::GetAddonStrength(AddOn addon) const {
    return GetAddonProperties(GetStringForAddonEnum(addon))[kAddonStrengthToUse].ToFloat();
}

bool CS_AddOnHandler::CheckIfAddonIsActive(AddOn addon) const {
    return std::ranges::count(m_activeAddonsList, addon) > 0;
}

SaveList CS_AddOnHandler::GetStoreAddonItems() const {
    // Filters a copy, so the full list keeps its hidden entries, and the result does not follow
    // later purchases.
    SaveList items = m_addonList;
    std::erase_if(items, [](const SaveValue& entry) { return !entry[kAddonShowInStore].AsBool(); });
    return items;
}

int CS_AddOnHandler::GetAddonCostForLevel(std::string_view addonName, int level) const {
    const bool byThePiece = GetIfAddonIsOneTimeUsable(addonName);
    // The level is ignored for an add-on sold by the piece, whose cost stands in the entry itself.
    return (byThePiece ? GetAddonProperties(addonName) : Level(addonName, level))[kAddonCost].AsInt();
}

int CS_AddOnHandler::GetNextAddonLevelCoinValue(std::string_view addonName) const {
    return GetAddonCostForLevel(addonName, GetAddonCurrentLevel(addonName) + 1);
}

int CS_AddOnHandler::GetCurrentAddonLevelCoinValue(std::string_view addonName) const {
    return GetAddonCostForLevel(addonName, GetAddonCurrentLevel(addonName));
}

int CS_AddOnHandler::GetNextLevelAddonBoostValue(std::string_view addonName) const {
    return Level(addonName, GetAddonCurrentLevel(addonName) + 1)[kAddonBoostBy].AsInt();
}

void CS_AddOnHandler::UseConsumableAddon(AddOn addon) {
    const int amount = static_cast<int>(GetAddonStrength(addon));
    if (addon == AddOn::NearMiss) ControlSystem::SharedInstance().AddBonusScore(amount);
    if (addon == AddOn::MegaCoins) ControlSystem::SharedInstance().UpdateSessionCoins(amount);
    // Consumed does not touch the list of active add-ons, so a consumable takes effect at once and
    // is not reported as active.
    NotifyAboutAddonState(addon, AddOnState::Consumed);
}

void CS_AddOnHandler::UseOtherPowerups(std::string_view addonName) {
    if (GetIfAddonIsOneTimeUsable(addonName)) {
        UseOneTimeUsableAddon(addonName);
    } else {
        UseNonConsumableAddon(addonName);
    }
}

void CS_AddOnHandler::UseOneTimeUsableAddon(std::string_view addonName) {
    const int count = GetOneTimeUseAddonItemAvailableCount(addonName);
    if (count < 1) return log::Error("AddonHandler: UseOneTimeUsableAddon() {}", count);
    // The piece is taken off before the type is looked at; of the types, only a time-based one
    // then starts a routine.
    Entry(addonName).Set(kAddonAvailableCount, count - 1);
    UseNonConsumableAddon(addonName);
}

void CS_AddOnHandler::UseNonConsumableAddon(std::string_view addonName) {
    if (GetTypeOfAddon(addonName) != AddOnType::TimeBased) return;
    StartRoutine(UseTimeBasedAddon(GetAddonEnumForString(addonName)));
}

Routine CS_AddOnHandler::UseTimeBasedAddon(AddOn addon) {
    // Here the strength is a duration in seconds. It is read once at the start, so an upgrade
    // during the run affects only the next use.
    const float length = GetAddonStrength(addon);
    // The two waits add up to the full length. If the fraction were 0.75, an add-on of 8 seconds
    // would warn after 6 and finish 2 later.
    const float untilWarning = kNormalizedTimeToTriggerAboutToFinish * length;
    NotifyAboutAddonState(addon, AddOnState::Started);
    co_await WaitSeconds(untilWarning);
    NotifyAboutAddonState(addon, AddOnState::AboutToFinish);
    co_await WaitSeconds(length - untilWarning);
    NotifyAboutAddonState(addon, AddOnState::Finished);
}

void CS_AddOnHandler::BuyAddon(std::string_view addonName, bool consume) {
    if (GetIfAddonIsOneTimeUsable(addonName)) {
        BuyOneTimeUsableAddon(addonName, consume);
    } else {
        UpgradeAddonToNextLevel(addonName);
    }
}

void CS_AddOnHandler::BuyOneTimeUsableAddon(std::string_view addonName, bool consume) {
    // The count rises first because UseOneTimeUsableAddon refuses to run below 1. Bought and
    // consumed at once, a count of 0 goes to 1 and back to 0.
    Entry(addonName).Set(kAddonAvailableCount, GetOneTimeUseAddonItemAvailableCount(addonName) + 1);
    if (consume) UseOneTimeUsableAddon(addonName);
}

void CS_AddOnHandler::UpgradeAddonToNextLevel(std::string_view addonName) {
    const int level = GetAddonCurrentLevel(addonName);
    // Needed because Level would quietly repeat the last entry, and the stored level would climb
    // past the range that Validate accepts.
    if (level >= kMaxAddonLevel) return;

    // The boost is the strength itself for a distance-based add-on, and a percentage for the others.
    SaveTable& entry = Entry(addonName);
    // Must be read before the new level is set, since the getter adds 1 to the stored level. Going
    // from 2 to 3, a later read would fetch the boost of level 4.
    const auto boost = static_cast<float>(GetNextLevelAddonBoostValue(addonName));
    const float initial = entry[kAddonInitialStrength].ToFloat();
    const bool isAbsolute = GetTypeOfAddon(addonName) == AddOnType::DistanceBased;
    entry.Set(kAddonCurrentLevel, level + 1);
    // Percentages apply to the initial strength and do not compound. With an initial 10, a boost
    // of 50 gives 15, and a next boost of 100 gives 20, not 30.
    entry.Set(kAddonStrengthToUse, isAbsolute ? boost : initial + (boost / 100) * initial);
}

void CS_AddOnHandler::CancelAddons(bool forcibleCancel) {
    // Iterates over a copy, because each Finished below erases from m_activeAddonsList, which
    // would invalidate the loop's iterators.
    const std::vector<AddOn> running = m_activeAddonsList;
    for (const AddOn addon : running) {
        const std::string name = GetStringForAddonEnum(addon);
        if (!forcibleCancel && !GetAddonProperties(name)[kAddonIsCancellable].AsBool()) continue;
        // A hit stops every timer, so an add-on that it spares stays on, silent, until the race ends.
        if (GetTypeOfAddon(name) == AddOnType::TimeBased) StopAllRoutines();
        NotifyAboutAddonState(addon, AddOnState::Finished);
    }
}

void CS_AddOnHandler::NotifyAboutAddonState(AddOn addon, AddOnState newState) {
    if (newState == AddOnState::Started) {
        // Duplicates are kept: an add-on started twice is listed twice, and each Finished removes
        // one, so it counts as active until both have ended.
        m_activeAddonsList.push_back(addon);
    } else if (newState == AddOnState::Finished && CheckIfAddonIsActive(addon)) {
        m_activeAddonsList.erase(std::ranges::find(m_activeAddonsList, addon));
    }
    // Raised after the list has changed, so a listener that calls CheckIfAddonIsActive gets the
    // new state.
    OnAddonUpdate.Raise(addon, newState);
}

}  // namespace wb::game
