#include "platform/screens/common/PromoBanner.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

void PromoBanner::Bind(ui::View& view) {
    view.Button(".").OnClick(this, &PromoBanner::OnClickAdBanner);
}

void PromoBanner::Offer() {
    const bool isEnabled = Host().PromoBannerEnabled();
    RootWidget().SetVisible(isEnabled);
    if (isEnabled) Events().OnRallAppBannerImpression(mScreen, mPanel, false);
}

void PromoBanner::OnClickAdBanner() {
    Events().OnPromoLinkClicked(mScreen, mPanel, false);
    ui::Window::Current().OpenLink(GetLocalizedString(mLinkKey));
}

}  // namespace wb::platform
