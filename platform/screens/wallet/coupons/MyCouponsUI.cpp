/*
 * Lists the player's coupons and deletes those ticked. A tab switch, which each display also
 * makes, ends delete mode and asks for the coupons when theirs is the tab; OnCoupons then fills
 * the rows and listens to them. A long press on one row puts all rows in delete mode, ticks
 * collect ids, and a successful deletion fetches the list again. Delete mode has no flag of its
 * own here: the delete button's visibility stands for it.
 */
#include "platform/screens/wallet/coupons/MyCouponsUI.h"

#include "platform/client/features/wallet/CouponClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/widgets/WalletStrip.h"

namespace wb::platform {
namespace {

using enum MyCouponsUI::MyCouponTabs;

constexpr std::pair<MyCouponsUI::MyCouponTabs, const char*> kTabButtons[] = {
    {eCoupons, "couponsTab"}, {eGiftCards, "giftCardsTab"}, {ePZDeals, "dealsTab"}};

}  // namespace

WB_REGISTER_COMPONENT(MyCouponsUI);

void MyCouponsUI::Bind(ui::View& view) {
    mMyCouponsScrollItems = ui::Rows<MyCouponsScrollItem>(view.Item("list"));
    mDeleteButton = view.Button("delete").OnClick(this, &MyCouponsUI::OnClickDeleteCoupon);
    mSpinner = view.Item("spinner");
    mNoCoupons = view.Item("empty");
    view.Item("wallet").Add<WalletStrip>();
    view.Button("back").OnClick(this, &MyCouponsUI::CloseUI);
    for (const auto& [tab, name] : kTabButtons) {
        // The tab is copied into the handler. The sound is played here and not in OnTabSwitched,
        // which OnDisplay calls without a tap.
        view.Button(name).OnClick(this, [this, tab = tab] {
            OnClikcTabSFX();
            OnTabSwitched(tab);
        });
    }
}

void MyCouponsUI::OnInitialize(UserinterfaceType, const Payload&) {
    HideDeleteOption();
}

/// The screens below are left as they are.
void MyCouponsUI::OnDisplay(DisplayComplete) {
    GetView().Label("balanceLabel").SetText(text::Format("{0}: ", GetLocalizedString("balance")));
    OnTabSwitched(mCurrentTab);
}

void MyCouponsUI::OnClikcTabSFX() {
    PlayTap();
}

void MyCouponsUI::OnBackButtonPressed() {
    // The first back in delete mode only leaves that mode, and the next one closes the screen. The
    // back button on the view calls CloseUI and skips this step.
    if (!mDeleteButton->IsVisible()) return CloseUI();
    PlayBack();
    HideDeleteOption();
}

void MyCouponsUI::CloseUI() {
    PlayBack();
    CloseWith();
}

void MyCouponsUI::OnTabSwitched(MyCouponTabs inTab) {
    mCurrentTab = inTab;
    HideDeleteOption();  // or coupons whose ticks are no longer in sight could be deleted
    const ui::View view = GetView();
    for (const auto& [tab, name] : kTabButtons) {
        view.Item(name).SetSelected(tab == inTab);
        view.Item(name).SetAlpha(tab == inTab ? 1 : 0.5f);
    }
    view.Item("coupons").SetVisible(inTab == eCoupons);
    view.Item("comingSoon").SetVisible(inTab != eCoupons);
    if (inTab == eCoupons) UpdateCouponDetails();
}

void MyCouponsUI::UpdateCouponDetails() {
    // The old rows and the empty notice go before the request, leaving the spinner to stand for
    // the list until the reply.
    mMyCouponsScrollItems.HideAll();
    mNoCoupons->Hide();
    mSpinner->Show();
    SDK().Coupons().GetUserCoupons(WhileShown(&MyCouponsUI::OnCoupons));
}

void MyCouponsUI::OnCoupons(RequestStatus inStatus, const AdvancedCouponDetailServerInfo* inReply) {
    if (!IsOk(inStatus, inReply)) return;
    // Drops ids ticked on the rows that this reply replaces.
    HideDeleteOption();
    mMyCouponsScrollItems.HideAll();
    mSpinner->Hide();
    mNoCoupons->SetVisible(inReply->AdvanceCouponDetails().empty());
    for (const AdvanceCouponDetail& coupon : inReply->AdvanceCouponDetails()) {
        MyCouponsScrollItem& row = mMyCouponsScrollItems.Next();
        row.Initialize(coupon);
        row.OnCouponLongPress.Add(this, &MyCouponsUI::OnCouponLongPress);
        row.OnCouponSelectedToDelete.Add(this, &MyCouponsUI::OnCouponSelectedtoDelete);
    }
}

void MyCouponsUI::OnCouponLongPress() {
    mDeleteButton->Show();
    for (MyCouponsScrollItem* row : mMyCouponsScrollItems) row->ShowDeleteOption();
}

void MyCouponsUI::OnCouponSelectedtoDelete(std::int64_t inCouponID, bool inStatus) {
    // Erasing first keeps an id from being listed twice: ticking 7, ticking 9 and unticking 7
    // leaves 9.
    std::erase(mDeletedCouponIDs, inCouponID);
    if (inStatus) mDeletedCouponIDs.push_back(inCouponID);
}

void MyCouponsUI::OnClickDeleteCoupon() {
    PlayTap();
    SDK().Coupons().DeleteUserCoupons(mDeletedCouponIDs, WhileShown(&MyCouponsUI::OnDeleted));
}

void MyCouponsUI::OnDeleted(RequestStatus inStatus, const ServerBasicData* inReply) {
    // A failed deletion stops here, so the ticks and the ids stay and the player can try again.
    if (!IsOk(inStatus, inReply)) return;
    HideDeleteOption();
    UpdateCouponDetails();
}

void MyCouponsUI::HideDeleteOption() {
    mDeleteButton->Hide();
    mDeletedCouponIDs.clear();
    for (MyCouponsScrollItem* row : mMyCouponsScrollItems) row->HideDeleteOption();
}

}  // namespace wb::platform
