/*
 * Offers two ways out of the notice: go closes it with mGoClicked set for whoever reads the
 * result, while later takes the screen's ordinary back path.
 */
#include "platform/screens/wallet/coupons/FirstCouponCollectionUI.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(FirstCouponCollectionUI);

void FirstCouponCollectionUI::Bind(ui::View& view) {
    view.Button("go").OnClick(this, &FirstCouponCollectionUI::OnClickGoToHomePanel);
    view.Button("later").OnClick(this, &FirstCouponCollectionUI::OnBackButtonPressed);
}

void FirstCouponCollectionUI::OnClickGoToHomePanel() {
    PlayTap();
    CloseWith(FirstCouponFeedbackData{.mGoClicked = true});
}

}  // namespace wb::platform
