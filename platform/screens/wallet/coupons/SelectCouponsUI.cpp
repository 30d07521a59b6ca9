/*
 * Takes the player from choosing coupons to claiming them and on to the coupon list. mStep drives
 * it: eChoosing accepts ticks, eClaiming waits for the server, eClaimed waits out the toast, and
 * eLeaving closes this screen and opens the player's coupons once no other screen covers it. Steps
 * change through SetStep, as it also switches the list, the loading sign and the confirm button.
 */
#include "platform/screens/wallet/coupons/SelectCouponsUI.h"

#include "platform/client/features/wallet/CouponClient.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kToastSeconds = 2;

}  // namespace

WB_REGISTER_COMPONENT(SelectCouponsUI);

void SelectCouponsUI::Bind(ui::View& view) {
    mList = view.Item("list");
    mAvailableCouponsScrollItems = ui::Rows<SelectCouponsScrollItem>(*mList);
    mSpinner = view.Item("spinner");
    mConfirmButton = view.Button("confirm").OnClick(this, &SelectCouponsUI::OnClickConfirmCoupons);
    view.Button("back").OnClick(this, &SelectCouponsUI::OnBackButtonPressed);
}

void SelectCouponsUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mCouponRewardDetails = inData.Or<CouponRewardDetails>();
    // Emptied before SetStep, whose ShowCount prints the size of the selection.
    mSelectedScrollItems.clear();
    mAvailableCouponsScrollItems.HideAll();
    SetStep(Step::eChoosing);
    // A reward of zero coupons would match the empty selection, 0 == 0, and ShowCount would leave
    // the button on.
    mConfirmButton->SetInteractable(false);
    mSpinner->Show();
    if (!inData.As<CouponRewardDetails>()) return;
    SDK().Coupons().GetAvailableCoupons(mCouponRewardDetails.PartnerID(), mCouponRewardDetails.CouponsCount(),
                                        mCouponRewardDetails.TierID(), WhileShown(&SelectCouponsUI::OnOffers));
}

void SelectCouponsUI::OnOffers(RequestStatus inStatus, const BasicCouponDetailServerInfo* inReply) {
    if (!IsOk(inStatus, inReply)) return;
    mSpinner->Hide();
    for (const BasicCouponDetail& offer : inReply->BasicCouponDetails()) {
        SelectCouponsScrollItem& row = mAvailableCouponsScrollItems.Next();
        row.Initialize(offer);
        row.OnCouponSelected.Add(this, &SelectCouponsUI::OnCouponSelected);
    }
}

void SelectCouponsUI::OnCouponSelected(SelectCouponsScrollItem& inSelectedItem) {
    // Removed first, so a row is listed at most once and a new tick puts it last.
    std::erase_if(mSelectedScrollItems, [&](const SelectCouponsScrollItem* row) { return row == &inSelectedItem; });
    if (inSelectedItem.IsSelected()) mSelectedScrollItems.emplace_back(inSelectedItem);
    // With two wanted and A and B chosen, ticking C makes three. A, the oldest, is unticked, which
    // raises this event again and takes A off the list, leaving B and C.
    if (mSelectedScrollItems.size() > mCouponRewardDetails.CouponsCount())
        mSelectedScrollItems.front()->ChangeCouponSelectStatus(false);
    ShowCount();
}

void SelectCouponsUI::OnClickConfirmCoupons() {
    // A tap that arrives after the step has changed must not send a second claim.
    if (mStep != Step::eChoosing) return;
    PlayTap();
    SetStep(Step::eClaiming);
    std::vector<std::int64_t> ids;
    for (const auto& row : mSelectedScrollItems) ids.push_back(row->CouponDetails().CouponId());
    const CouponRewardDetails& reward = mCouponRewardDetails;
    SDK().Coupons().ClaimCoupons(reward.PartnerID(), reward.TierID(), reward.GameMode(), reward.ID(), std::move(ids),
                                 WhileShown(&SelectCouponsUI::OnClaimed));
}

void SelectCouponsUI::OnClaimed(RequestStatus inStatus, const ServerBasicData* inReply) {
    if (inStatus == RequestStatus::eExpired) return;  // answered again after the refresh
    // The selection survives a failed claim, so confirm comes on again for another try.
    if (!IsOk(inStatus, inReply)) return SetStep(Step::eChoosing);

    SetStep(Step::eClaimed);
    std::vector<std::string> merchants;
    for (const auto& row : mSelectedScrollItems) merchants.push_back(row->CouponDetails().CouponMerchantName());
    Events().OnConfirmCoupons(mCouponRewardDetails.PartnerID(), mCouponRewardDetails.TierID(), merchants);
    ShowToast(GetLocalizedString("coupons_collected"), ToastType::eLongTime);
    CallLater("Leave", kToastSeconds, WhileShown(&SelectCouponsUI::LeaveForMyCoupons));
}

/// A dialog that has come up meanwhile is left alone until the player has dealt with it.
void SelectCouponsUI::LeaveForMyCoupons() {
    SetStep(Step::eLeaving);
    // The step stays at eLeaving here, and OnOverlayUIClosed tries again.
    if (!IsOnTop()) return;
    CloseWith(true);
    Host().DisplayUI(UserinterfaceType::eMyCouponsUI);
}

void SelectCouponsUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    if (mStep == Step::eLeaving) CallLater("Leave", 0, WhileShown(&SelectCouponsUI::LeaveForMyCoupons));
}

void SelectCouponsUI::OnBackButtonPressed() {
    // While the claim is under way, closing would report false for coupons that may yet be
    // claimed.
    if (mStep == Step::eClaiming && SDK().Queue().IsUnderWay(ServerMessageType::eClaimCoupon)) return;
    PlayBack();
    CloseWith(mStep == Step::eClaimed || mStep == Step::eLeaving);
}

void SelectCouponsUI::SetStep(Step inStep) {
    mStep = inStep;
    mList->SetInteractable(inStep == Step::eChoosing);
    GetView().Item("loading").SetVisible(inStep == Step::eClaiming);
    ShowCount();
}

void SelectCouponsUI::ShowCount() {
    const std::size_t wanted = mCouponRewardDetails.CouponsCount();
    GetView().Label("count").SetText(text::Format("{0}/{1}", mSelectedScrollItems.size(), wanted));
    // Needs the exact number: with two wanted, 1/2 keeps confirm off and 2/2 turns it on.
    mConfirmButton->SetInteractable(mStep == Step::eChoosing && mSelectedScrollItems.size() == wanted);
}

}  // namespace wb::platform
