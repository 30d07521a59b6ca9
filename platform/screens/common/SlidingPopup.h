#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// A pop-up whose "panel" slides up from below the screen and back down. It takes no input on its way out.
class SlidingPopup : public SDKUserInterface {
protected:
    explicit SlidingPopup(UserinterfaceType inType) : SDKUserInterface(inType, Presentation::ePopUp) {}

    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnHide() override;

private:
    ui::Widget& MainPanel() const { return GetView().Item("panel"); }
};

}  // namespace wb::platform
