/*
 * Pairs one offer with its chosen state, which lives only in the root widget's selected mark.
 */
#pragma once

#include "platform/screens/wallet/coupons/CouponFace.h"

namespace wb::platform {

/// One offer that the player can choose.
class SelectCouponsScrollItem : public ui::Controller {
public:
    void Initialize(const BasicCouponDetail& inCouponDetails);
    // Raises OnCouponSelected even when called from code, so a listener that calls this from its
    // handler is called again.
    void ChangeCouponSelectStatus(bool inStatus);

    const BasicCouponDetail& CouponDetails() const { return mCouponDetails; }
    bool IsSelected() const { return RootWidget().IsSelected(); }

    Event<SelectCouponsScrollItem&> OnCouponSelected;

private:
    void Bind(ui::View& view) override;
    void OnSelectCoupon() { ChangeCouponSelectStatus(!IsSelected()); }

    BasicCouponDetail mCouponDetails;
    Handle<CouponFace> mFace;
};

}  // namespace wb::platform
