#include "platform/screens/wallet/coupons/CouponFace.h"

namespace wb::platform {

void CouponFace::Bind(ui::View& view) {
    mLogo.Bind(view.Image("logo"), &view.Item("logoSpinner"));
    mMerchantName = view.Label("merchant");
    mOffer = view.Label("offer");
}

void CouponFace::Show(const BasicCouponDetail& inCoupon) {
    mLogo.Load(inCoupon.CouponMerchantLogoUrl(), {});
    mMerchantName->SetText(inCoupon.CouponMerchantName());
    mOffer->SetText(inCoupon.CouponHeading());
}

}  // namespace wb::platform
