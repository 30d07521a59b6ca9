/*
 * Shows one entry fee as a button and words the start caption for a chosen fee. A tap has two
 * handlers, one for the sound and one that marks the button and calls back. An item knows only
 * itself, so clearing the mark on its neighbours is left to whoever receives the callback.
 */
#include "platform/screens/common/battlezone/BattleZoneFeesItem.h"

#include "engine/text/Text.h"
#include "platform/ui/host/Sounds.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

std::optional<std::string> BattleZoneStartText(const ChallengeDetails& inDetails) {
    // A fee of zero or less counts as free whatever its currency, so this test comes before the
    // currency is looked at.
    if (inDetails.EntryCount() <= 0) return GetLocalizedString("bz_start") + " " + GetLocalizedString("bz_free");
    if (inDetails.EntryType() == VirtualCurrency::eCash)
        return GetLocalizedString("bz_start") + " ₹ " + text::ToString(inDetails.EntryCount());
    if (inDetails.EntryType() == VirtualCurrency::eRallToken)
        return GetLocalizedString("bz_start") + "  <sprite=2> " + text::ToString(inDetails.EntryCount());
    return std::nullopt;
}

void BattleZoneFeesItem::Bind(ui::View& view) {
    view.Button(".")
        .OnClick(this, &BattleZoneFeesItem::OnClickPlaySFX)
        .OnClick(this, &BattleZoneFeesItem::OnClickButton);
}

// Leaves the selected mark as it was; the caller sets it afterwards.
void BattleZoneFeesItem::Initialize(int index, const ChallengeDetails& inDets, Callback inCallBack) {
    mIndex = index;
    // Kept as a copy, since the item hands it out at a later tap, when the caller's record may be
    // gone.
    mChallengeDetails = inDets;
    mCallBack = std::move(inCallBack);
    // Rounding comes before the test for free, so a fee of 0.004 becomes 0 and shows the word
    // instead of a number.
    const double fee = text::Round(inDets.EntryCount(), 2);
    const char* currency = inDets.EntryType() == VirtualCurrency::eCash ? "₹ " : "<sprite=2>  ";
    GetView().Label("fee").SetText(fee > 0 ? currency + text::ToString(fee) : GetLocalizedString("free"));
    GetView().Label("name").SetText(inDets.ChallengeName());
}

void BattleZoneFeesItem::Reset() {
    EnableSelectedButton(false);
    GetView().Label("fee").SetText({});
    GetView().Label("name").SetText({});
    mIndex = 0;
    mCallBack = nullptr;
    RootWidget().Hide();
}

void BattleZoneFeesItem::OnClickPlaySFX() {
    PlayTap();
}

void BattleZoneFeesItem::OnClickButton() {
    if (!mCallBack) return;
    EnableSelectedButton(true);
    mCallBack(mIndex, mChallengeDetails);
}

}  // namespace wb::platform
