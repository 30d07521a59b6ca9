/*
 * Fills one amount cell and passes the player's tap on. Initialize sets the amount, the offer if
 * there is one, and the look together. A tap plays its sound and raises Chosen without marking the
 * cell; ShowSelectedState, called from outside, marks it and writes its bonus and amount back to
 * the parent screen.
 */
#include "platform/screens/wallet/cashin/CashPackItem.h"

#include "engine/text/Text.h"
#include "platform/screens/wallet/cashin/AddCashUI.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

std::string BonusRewardText(const BoosterPack& inPack) {
    if (!inPack.Boosters()) return {};
    std::string line = GetLocalizedString("bonus_rewards") + ":";
    for (const WonReward& booster : *inPack.Boosters()) {
        // Cash takes sprite 1 and any other currency sprite 2, so cash 50 and another reward of 20
        // read as sprite 1, 50, sprite 2, 20.
        const bool isCash = booster.RewardType() == VirtualCurrency::eCash;
        line += isCash ? "   <size=50><sprite=1></size> " : "   <size=50><sprite=2></size> ";
        line += text::ToString(booster.Amount());
    }
    return line;
}

void CashPackItem::Bind(ui::View& view) {
    mAmount = view.Label("price");
    mAmountShadow = view.Label("priceShadow");
    mBonus = view.Item("bonus");
    mRewardsToDisplay = view.Label("rewards");
    view.Button(".").OnClick(this, &CashPackItem::OnClickPlaySFX);
}

void CashPackItem::Initialize(AddCashUI& inParent, const CashPack& inPack) {
    mParent = inParent;
    mMainAmount = inPack.Amount();
    // A cell that held an offer before would otherwise go on telling its bonus when selected.
    mExclusivePack.reset();
    mAmount->SetText(text::Format("₹ {0}", mMainAmount));
    mBonus->Hide();
    RootWidget().Set("exclusive", false);
}

void CashPackItem::Initialize(AddCashUI& inParent, const BoosterPack& inPack) {
    mParent = inParent;
    mMainAmount = inPack.Amount();
    mExclusivePack = inPack;
    mAmount->SetText(text::Format("<size=37><voffset=0.64em>₹</voffset></size> {0}", mMainAmount));
    // The shadow repeats the price with a fully transparent rupee sign, which keeps the digits in
    // line with those of the front label.
    mAmountShadow->SetText(
        text::Format("<alpha=#00><size=37><voffset=0.64em>₹<alpha=#FF></voffset></size> {0}", mMainAmount));
    std::string lines;
    for (const WonReward& booster : inPack.Boosters().value_or(std::vector<WonReward>())) {
        const bool isCash = booster.RewardType() == VirtualCurrency::eCash;
        lines += (isCash ? "<size=35><sprite=1></size> " : "<size=50><sprite=2></size> ") +
                 text::ToString(booster.Amount()) + "\n";
    }
    mRewardsToDisplay->SetText(lines);
    mBonus->Show();
    RootWidget().Set("exclusive", true);
}

void CashPackItem::ShowSelectedState(bool inSelected) {
    RootWidget().SetSelected(inSelected);
    // Unmarking a cell leaves the field and the bonus line alone, as another choice may own them
    // by then.
    if (!inSelected || !mParent) return;
    // The bonus goes first: a cell picked by the amount change writes its own, which must stay.
    mParent->SetBonusRewardText(mExclusivePack ? BonusRewardText(*mExclusivePack) : "");
    // Setting the field's text runs the amount change, which may pick another cell of the same amount.
    mParent->SetInputFieldText(std::to_string(mMainAmount));
}

void CashPackItem::OnClickPlaySFX() {
    PlayTap();
    Chosen.Raise(*this);
}

}  // namespace wb::platform
