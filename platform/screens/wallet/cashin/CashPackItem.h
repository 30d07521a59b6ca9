#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "platform/client/core/config/SettingsTables.h"

namespace wb::platform {

/// One amount to tap on the add-cash screen: a plain one, or an exclusive offer with its bonus.
class CashPackItem : public ui::Controller {
public:
    void Initialize(const CashPack& inPack);
    void Initialize(const BoosterPack& inPack);
    void ShowSelectedState(bool inSelected) { RootWidget().SetSelected(inSelected); }

    int Amount() const { return mMainAmount; }
    const std::optional<BoosterPack>& ExclusivePack() const { return mExclusivePack; }

    Event<const CashPackItem&> Chosen;

private:
    void Bind(ui::View& view) override;
    void OnClickPlaySFX();

    int mMainAmount = 0;
    std::optional<BoosterPack> mExclusivePack;
    Handle<ui::Label> mAmount, mRewardsToDisplay;
    Handle<ui::Widget> mBonus;
};

}  // namespace wb::platform
