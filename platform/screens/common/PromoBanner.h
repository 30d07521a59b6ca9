#pragma once

#include <string>

#include "engine/ui/View.h"
#include "platform/ui/UserinterfaceType.h"
#include "platform/ui/payloads/MenuPayloads.h"

namespace wb::platform {

/// The banner for the platform's own app. Put a `PromoBanner {}` in the view and attach this to it.
class PromoBanner : public ui::Controller {
public:
    /// Whether a tap reports itself before or after it opens the address.
    enum class Report { eBeforeOpening, eAfterOpening };

    /// Where it stands, for the reports, and the text key of the address that it opens.
    PromoBanner(UserinterfaceType inScreen, MainMenuPanel inPanel, std::string inLinkKey, Report inReport)
        : mScreen(inScreen), mPanel(inPanel), mLinkKey(std::move(inLinkKey)), mReport(inReport) {}

    /// Shows and reports it, unless the player has that app already.
    void Offer();

private:
    void Bind(ui::View& view) override;
    void OnClickAdBanner();

    UserinterfaceType mScreen;
    MainMenuPanel mPanel;
    std::string mLinkKey;
    Report mReport;
};

}  // namespace wb::platform
