#pragma once

#include "engine/ui/View.h"
#include "platform/client/features/wallet/CouponRecords.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// The merchant's logo and name, and the offer: what every view of a coupon begins with.
class CouponFace : public ui::Controller {
public:
    void Show(const BasicCouponDetail& inCoupon);

private:
    void Bind(ui::View& view) override;

    RemotePicture mLogo;
    Handle<ui::Label> mMerchantName, mOffer;
};

}  // namespace wb::platform
