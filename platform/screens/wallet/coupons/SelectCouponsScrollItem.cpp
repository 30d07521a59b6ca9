/*
 * Shows one offer and toggles its choice on a tap, telling listeners after the mark has changed.
 */
#include "platform/screens/wallet/coupons/SelectCouponsScrollItem.h"

namespace wb::platform {

void SelectCouponsScrollItem::Bind(ui::View& view) {
    mFace = view.Attach<CouponFace>("face");
    view.Button(".").OnClick(this, &SelectCouponsScrollItem::OnSelectCoupon);
}

void SelectCouponsScrollItem::Initialize(const BasicCouponDetail& inCouponDetails) {
    mCouponDetails = inCouponDetails;
    mFace->Show(inCouponDetails);
    // A row filled with a new offer must not keep the earlier one's mark.
    RootWidget().SetSelected(false);
}

void SelectCouponsScrollItem::ChangeCouponSelectStatus(bool inStatus) {
    RootWidget().SetSelected(inStatus);
    OnCouponSelected.Raise(*this);
}

}  // namespace wb::platform
