/*
 * Turns touches on one coupon row into opening, ticking or a long press. A press held for
 * kLongPressSeconds only raises OnCouponLongPress; the row enters delete mode when its owner calls
 * ShowDeleteOption, and from then on a tap ticks the row and reports its id instead of opening the
 * coupon.
 */
#include "platform/screens/wallet/coupons/MyCouponsScrollItem.h"

#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kLongPressSeconds = 0.7f;

}  // namespace

void MyCouponsScrollItem::Bind(ui::View& view) {
    mFace = view.Attach<CouponFace>("face");
    mNewTag = view.Item("new");
    view.Button(".").OnClick(this, &MyCouponsScrollItem::DisplayDetails);
    view.Button(".").Pressed.Add(this, &MyCouponsScrollItem::OnPressed);
}

void MyCouponsScrollItem::Initialize(const AdvanceCouponDetail& inCouponDetails) {
    mCouponDetails = inCouponDetails;
    mFace->Show(inCouponDetails);
    mNewTag->SetVisible(inCouponDetails.IsNewCoupon());
    // Clears a tick and the delete mode left from an earlier coupon in this row.
    HideDeleteOption();
}

void MyCouponsScrollItem::ShowDeleteOption() {
    mNewTag->Hide();
    SetDeleteMode(true);
}

void MyCouponsScrollItem::HideDeleteOption() {
    RootWidget().SetSelected(false);
    SetDeleteMode(false);
}

void MyCouponsScrollItem::SetDeleteMode(bool inOn) {
    mIsDeleteOptionAvailable = inOn;
    GetView().Item("tick").SetVisible(inOn);
    GetView().Item("arrow").SetVisible(!inOn);
}

void MyCouponsScrollItem::OnPressed(bool inDown) {
    // A release before 0.7 seconds calls the long press off, and a new press restarts the count.
    CancelCall("LongPress");
    if (inDown) CallLater("LongPress", kLongPressSeconds, [this] { OnLongPressCouponItem(); });
}

void MyCouponsScrollItem::OnLongPressCouponItem() {
    OnCouponLongPress.Raise();
}

void MyCouponsScrollItem::DisplayDetails() {
    if (!IsOnTopScreen(Owner())) return;
    PlayTap();
    mNewTag->Hide();
    if (!mIsDeleteOptionAvailable) return Host().DisplayUI(UserinterfaceType::eCouponDetailsUI, mCouponDetails);
    // Toggled before the event, which then carries the new state.
    RootWidget().SetSelected(!RootWidget().IsSelected());
    OnCouponSelectedToDelete.Raise(mCouponDetails.CouponId(), RootWidget().IsSelected());
}

}  // namespace wb::platform
