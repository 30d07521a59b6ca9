#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "platform/client/core/config/SettingsTables.h"

namespace wb::platform {

class AddCashUI;

/// One amount to tap on the add-cash screen: a plain one, or an exclusive offer with its bonus.
class CashPackItem : public ui::Controller {
public:
    void Initialize(AddCashUI& inParent, const CashPack& inPack);
    void Initialize(AddCashUI& inParent, const BoosterPack& inPack);

    /// Marks the cell; a selected cell also puts its amount in the field and its bonus under it.
    void ShowSelectedState(bool inSelected);

    int Amount() const { return mMainAmount; }
    const std::optional<BoosterPack>& ExclusivePack() const { return mExclusivePack; }

    Event<const CashPackItem&> Chosen;

private:
    void Bind(ui::View& view) override;
    void OnClickPlaySFX();

    Handle<AddCashUI> mParent;
    int mMainAmount = 0;
    std::optional<BoosterPack> mExclusivePack;
    Handle<ui::Label> mAmount, mAmountShadow, mRewardsToDisplay;
    Handle<ui::Widget> mBonus;
};

/// The bonus line of an exclusive pack: empty for a pack without a list of boosters.
std::string BonusRewardText(const BoosterPack& inPack);

}  // namespace wb::platform
