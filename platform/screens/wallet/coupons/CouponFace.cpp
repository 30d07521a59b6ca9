#include "platform/screens/wallet/coupons/CouponFace.h"

namespace wb::platform {

void CouponFace::Bind(ui::View& view) {
    // A logo that cannot be had leaves the coupon's own picture rather than another merchant's logo.
    mLogo.Bind(view.Image("logo"), &view.Item("logoSpinner"), RemotePicture::Waiting::eHidden);
    mMerchantName = view.Label("merchant");
    mOffer = view.Label("offer");
}

void CouponFace::Show(const BasicCouponDetail& inCoupon) {
    mLogo.Load(inCoupon.CouponMerchantLogoUrl(), {});
    mMerchantName->SetText(inCoupon.CouponMerchantName());
    mOffer->SetText(inCoupon.CouponHeading());
}

}  // namespace wb::platform
