/*
 * Fills one fee button with its amount and name, and hands the fee back through the callback when
 * it is tapped.
 */
#include "platform/screens/challenges/battlezone/BattleZoneFeesItem.h"

#include "platform/ui/host/Sounds.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

void BattleZoneFeesItem::Bind(ui::View& view) {
    view.Button(".").OnClick(this, &BattleZoneFeesItem::OnClickButton);
}

void BattleZoneFeesItem::Initialize(int index, const ChallengeDetails& inDets, Callback inCallBack) {
    mIndex = index;
    // A copy, so that a tap can still hand over the fee after the caller's record is gone.
    mChallengeDetails = inDets;
    mCallBack = std::move(inCallBack);
    GetView().Label("fee").SetText("<sprite=2>  " + PlainAmount(inDets.EntryCount()));
    GetView().Label("name").SetText(inDets.ChallengeName());
}

void BattleZoneFeesItem::OnClickButton() {
    PlayTap();
    mCallBack(mIndex, mChallengeDetails);
}

}  // namespace wb::platform
