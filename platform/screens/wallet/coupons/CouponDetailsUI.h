#pragma once

#include "platform/screens/wallet/coupons/CouponFace.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// One collected coupon, with its conditions and its code or link.
class CouponDetailsUI : public SDKUserInterface {
public:
    CouponDetailsUI() : SDKUserInterface(UserinterfaceType::eCouponDetailsUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void CopyCouponCode();

    AdvanceCouponDetail mCouponDetails;
    Handle<CouponFace> mFace;
};

}  // namespace wb::platform
