#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// The short way in of a sheet that asks something, and that goes at once when it is answered.
void RaiseSheet(ui::Widget& inPanel, std::function<void()> inOnRaised);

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
