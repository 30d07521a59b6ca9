/*
 * Holds the state of a coupon list that can turn into a list of coupons to delete. Ticks change
 * mDeletedCouponIDs alone; the request goes out on the delete button, and its reply leads back
 * through UpdateCouponDetails to OnCoupons.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/wallet/coupons/MyCouponsScrollItem.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// The coupons that the player has collected. A long press on one starts choosing those to delete.
class MyCouponsUI : public SDKUserInterface {
public:
    enum class MyCouponTabs { eCoupons = 0, eGiftCards = 1, ePZDeals = 2 };

    MyCouponsUI() : SDKUserInterface(UserinterfaceType::eMyCouponsUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnBackButtonPressed() override;
    void CloseUI();

    void OnTabSwitched(MyCouponTabs inTab);
    void OnClikcTabSFX();
    void UpdateCouponDetails();
    void OnCoupons(RequestStatus inStatus, const AdvancedCouponDetailServerInfo* inReply);

    void OnCouponLongPress();
    void OnCouponSelectedtoDelete(std::int64_t inCouponID, bool inStatus);
    void OnClickDeleteCoupon();
    void OnDeleted(RequestStatus inStatus, const ServerBasicData* inReply);
    void HideDeleteOption();

    // Not reset in OnInitialize, so a later display of this object opens on the tab last used.
    MyCouponTabs mCurrentTab = MyCouponTabs::eCoupons;
    // Ids ticked for deletion, each at most once; emptied by HideDeleteOption.
    std::vector<std::int64_t> mDeletedCouponIDs;

    ui::Rows<MyCouponsScrollItem> mMyCouponsScrollItems;
    Handle<ui::Widget> mDeleteButton, mSpinner, mNoCoupons;
};

}  // namespace wb::platform
