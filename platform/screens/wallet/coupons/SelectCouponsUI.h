#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/wallet/coupons/SelectCouponsScrollItem.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Lets the player choose and claim the coupons of a prize. It closes with whether they were claimed.
class SelectCouponsUI : public SDKUserInterface {
public:
    SelectCouponsUI() : SDKUserInterface(UserinterfaceType::eSelectCouponsUI) {}

private:
    enum class Step { eChoosing, eClaiming, eClaimed, eLeaving };

    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}  // the screens below are left as they are
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;

    void OnOffers(RequestStatus inStatus, const BasicCouponDetailServerInfo* inReply);
    void OnCouponSelected(SelectCouponsScrollItem& inSelectedItem);
    void OnClickConfirmCoupons();
    void OnClaimed(RequestStatus inStatus, const ServerBasicData* inReply);
    void LeaveForMyCoupons();
    void SetStep(Step inStep);
    void ShowCount();

    CouponRewardDetails mCouponRewardDetails;
    std::vector<Handle<SelectCouponsScrollItem>> mSelectedScrollItems;  // in the order chosen
    Step mStep = Step::eChoosing;

    ui::Rows<SelectCouponsScrollItem> mAvailableCouponsScrollItems;
    Handle<ui::Widget> mList, mSpinner, mConfirmButton;
};

}  // namespace wb::platform
