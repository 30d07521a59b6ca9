/*
 * Shows the banner when the host allows it and reports that, then on a tap opens the localized
 * address, with the click reported on the side of the opening that the constructor was given.
 */
#include "platform/screens/common/PromoBanner.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

void PromoBanner::Bind(ui::View& view) {
    view.Button(".").OnClick(this, &PromoBanner::OnClickAdBanner);
}

void PromoBanner::Offer() {
    const bool isEnabled = Host().PromoBannerEnabled();
    RootWidget().SetVisible(isEnabled);
    // Every call with the banner enabled reports one more impression.
    if (isEnabled) Events().OnRallAppBannerImpression(mScreen, mPanel, false);
}

void PromoBanner::OnClickAdBanner() {
    if (mReport == Report::eBeforeOpening) Events().OnPromoLinkClicked(mScreen, mPanel, false);
    ui::Window::Current().OpenLink(GetLocalizedString(mLinkKey));
    if (mReport == Report::eAfterOpening) Events().OnPromoLinkClicked(mScreen, mPanel, false);
}

}  // namespace wb::platform
