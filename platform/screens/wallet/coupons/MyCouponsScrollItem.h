#pragma once

#include <cstdint>

#include "platform/screens/wallet/coupons/CouponFace.h"

namespace wb::platform {

/// One of the player's coupons. A tap opens it or, in delete mode, ticks it.
class MyCouponsScrollItem : public ui::Controller {
public:
    void Initialize(const AdvanceCouponDetail& inCouponDetails);
    void ShowDeleteOption();
    void HideDeleteOption();

    /// The coupon's id, and whether it is ticked now.
    Event<std::int64_t, bool> OnCouponSelectedToDelete;
    Event<> OnCouponLongPress;

private:
    void Bind(ui::View& view) override;
    void OnPressed(bool inDown);
    void OnLongPressCouponItem();
    void DisplayDetails();
    void SetDeleteMode(bool inOn);

    AdvanceCouponDetail mCouponDetails;
    bool mIsDeleteOptionAvailable = false;
    Handle<CouponFace> mFace;
    Handle<ui::Widget> mNewTag;
};

}  // namespace wb::platform
