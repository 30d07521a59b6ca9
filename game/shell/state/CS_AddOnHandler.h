#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using AddonNotification = Event<AddOn, AddOnState>;

/// The six add-ons of the race. Each is either levelled or bought by the piece, and is either consumed at once or runs
/// for a while. An add-on's name is its key in the save file and the tag of its pick-up; an unknown name throws
/// SaveDataError.
class CS_AddOnHandler final : public CS_ComponentBaseClass {
public:
    /// Started, about to finish and finished for one that runs; consumed for the others. Silent at the race's end.
    static inline AddonNotification OnAddonUpdate;

    /// Empty for `Invalid`, and the other way round.
    static std::string GetStringForAddonEnum(AddOn addon);
    static AddOn GetAddonEnumForString(std::string_view addonName);

    void Init();
    bool Serialize() override;
    void OnSessionFinished() override;

    const SaveTable& GetAddonProperties(std::string_view addonName) const;
    AddOnType GetTypeOfAddon(std::string_view addonName) const;
    bool GetIfAddonIsOneTimeUsable(std::string_view addonName) const;
    int GetOneTimeUseAddonItemAvailableCount(std::string_view addonName) const;
    int GetAddonCurrentLevel(std::string_view addonName) const;

    /// A pattern whose "{0}" takes the next level's boost.
    std::string GetDescriptionFormat(std::string_view addonName) const;

    /// Seconds for one that runs, points for a near miss, coins for mega coins.
    float GetAddonStrength(AddOn addon) const;
    bool CheckIfAddonIsActive(AddOn addon) const;

    /// The entries that the power-ups page lists.
    SaveList GetStoreAddonItems() const;

    /// Levels count from 1. For one that is bought by the piece, these are the price of a piece.
    int GetAddonCostForLevel(std::string_view addonName, int level) const;
    int GetNextAddonLevelCoinValue(std::string_view addonName) const;
    int GetCurrentAddonLevelCoinValue(std::string_view addonName) const;
    int GetNextLevelAddonBoostValue(std::string_view addonName) const;

    void UseConsumableAddon(AddOn addon);
    void UseOtherPowerups(std::string_view addonName);
    void UseOneTimeUsableAddon(std::string_view addonName);
    void UseNonConsumableAddon(std::string_view addonName);

    /// These charge nothing: ControlSystem does.
    void BuyAddon(std::string_view addonName, bool consume);
    void BuyOneTimeUsableAddon(std::string_view addonName, bool consume);
    void UpgradeAddonToNextLevel(std::string_view addonName);

    void OnCollidingWithProps() { CancelAddons(/*forcibleCancel*/ false); }

    /// Finishes the running add-ons that are cancellable, or all of them. The others run on.
    void CancelAddons(bool forcibleCancel);

    void NotifyAboutAddonState(AddOn addon, AddOnState newState);

private:
    void Validate(const SaveTable& table) const override;

    SaveTable& Entry(std::string_view addonName);
    const SaveTable& Level(std::string_view addonName, int level) const;
    Routine UseTimeBasedAddon(AddOn addon);

    SaveList m_addonList;
    std::vector<AddOn> m_activeAddonsList;  // in the order they started, once for every running timer
};

}  // namespace wb::game
