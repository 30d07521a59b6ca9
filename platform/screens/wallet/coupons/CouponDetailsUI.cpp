/*
 * Shows one coupon and lets the player use it through a single button. OnInitialize keeps the
 * coupon, and whether it has a code decides both the button's look and what a tap does in
 * CopyCouponCode: copy the code, or else open the merchant's link. The conditions arrive as one
 * text and become a bulleted list.
 */
#include "platform/screens/wallet/coupons/CouponDetailsUI.h"

#include "engine/native/Device.h"
#include "engine/text/Text.h"
#include "engine/ui/RichText.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

std::vector<std::string> ConditionLines(AdvanceCouponDetail& inCoupon) {
    // Tabs go and each \r becomes \n, so "A\r\n\tB" becomes "A\n\nB"; skipping empty parts leaves
    // the two lines A and B.
    const std::string conditions = text::Replace(text::Replace(inCoupon.CouponConditions(), "\t", ""), "\r", "\n");
    return text::Split(conditions, '\n', text::Empty::Skip);
}

/// A merchant's link of any other scheme could open a file or start a program.
bool IsWebAddress(std::string_view inAddress) {
    const std::string address = text::ToLower(inAddress);
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

WB_REGISTER_COMPONENT(CouponDetailsUI);

void CouponDetailsUI::Bind(ui::View& view) {
    mFace = view.Attach<CouponFace>("face");
    view.Button("redeem").OnClick(this, &CouponDetailsUI::CopyCouponCode);
    view.Button("close").OnClick(this, &CouponDetailsUI::OnBackButtonPressed);
}

void CouponDetailsUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mCouponDetails = inData.Or<AdvanceCouponDetail>();
    mFace->Show(mCouponDetails);

    const ui::View view = GetView();
    const std::string& code = mCouponDetails.CouponOfferCode();
    view.Item("redeem").Set("isLink", code.empty());
    view.Label("code").SetText(code.empty() ? GetLocalizedString("click_to_collect") : code);

    const std::vector<std::string> lines = ConditionLines(mCouponDetails);
    const auto fill = [&](ui::View& row, int index) {
        // Escaping shows any tags in the merchant's text as plain characters instead of letting
        // them format the list.
        row.Label(".").SetText(text::Format(" •<indent=3.5em>{0}</indent>", ui::EscapeRichText(lines[index])));
    };
    view.Template("condition").Fill(view.Item("conditions"), static_cast<int>(lines.size()), fill);
}

void CouponDetailsUI::CopyCouponCode() {
    PlayTap();
    if (!mCouponDetails.CouponOfferCode().empty()) {
        SDK().PlatformUtilities().CopyToClipBoard(mCouponDetails.CouponOfferCode());
        return ShowToast(GetLocalizedString("coupon_code_copied"));
    }
    const std::string& link = mCouponDetails.CouponAffiliatedURL();
    if (!IsWebAddress(link)) return ShowToast(GetLocalizedString("coupon_link_invalid"));
    native::OpenUrl(link);
}

}  // namespace wb::platform
