#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Explains mega tournaments in the words of the server's settings.
class MegaContestInfoUI : public SDKUserInterface {
public:
    MegaContestInfoUI() : SDKUserInterface(UserinterfaceType::eMegaContestInfoUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    /// A pop-up leaves the screens beneath it shown, so it has nothing to report once up.
    void OnDisplay(DisplayComplete) override {}
};

}  // namespace wb::platform
