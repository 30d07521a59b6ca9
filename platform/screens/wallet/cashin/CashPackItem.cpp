#include "platform/screens/wallet/cashin/CashPackItem.h"

#include "engine/text/Text.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void CashPackItem::Bind(ui::View& view) {
    mAmount = view.Label("price");
    mBonus = view.Item("bonus");
    mRewardsToDisplay = view.Label("rewards");
    view.Button(".").OnClick(this, &CashPackItem::OnClickPlaySFX);
}

void CashPackItem::Initialize(const CashPack& inPack) {
    mMainAmount = inPack.Amount();
    mExclusivePack.reset();
    mAmount->SetText(text::Format("₹ {0}", mMainAmount));
    mBonus->Hide();
    RootWidget().Set("exclusive", false);
}

void CashPackItem::Initialize(const BoosterPack& inPack) {
    mMainAmount = inPack.Amount();
    mExclusivePack = inPack;
    mAmount->SetText(text::Format("<size=37><voffset=0.64em>₹</voffset></size> {0}", mMainAmount));
    std::string lines;
    for (const WonReward& booster : inPack.Boosters()) {
        const bool isCash = booster.RewardType() == VirtualCurrency::eCash;
        lines += (isCash ? "<size=35><sprite=1></size> " : "<size=50><sprite=2></size> ") +
                 text::ToString(booster.Amount()) + "\n";
    }
    mRewardsToDisplay->SetText(lines);
    mBonus->Show();
    RootWidget().Set("exclusive", true);
}

void CashPackItem::OnClickPlaySFX() {
    PlayTap();
    Chosen.Raise(*this);
}

}  // namespace wb::platform
