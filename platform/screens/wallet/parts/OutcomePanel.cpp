/*
 * Shows an outcome as two style flags on the root with a headline and explanation beneath.
 */
#include "platform/screens/wallet/parts/OutcomePanel.h"

namespace wb::platform {

void OutcomePanel::Bind(ui::View& view) {
    mHeader = view.Label("header");
    mDescription = view.Label("description");
}

void OutcomePanel::Show(Outcome inOutcome, const std::string& inHeader, const std::string& inDescription) {
    // Pending sets neither flag; both are written each time so no earlier outcome remains.
    RootWidget().Set("succeeded", inOutcome == Outcome::eSuccess);
    RootWidget().Set("failed", inOutcome == Outcome::eFailure);
    mHeader->SetText(inHeader);
    mDescription->SetText(inDescription);
    mDescription->SetVisible(!inDescription.empty());
}

}  // namespace wb::platform
