#pragma once

#include "platform/ui/UserinterfaceType.h"
#include "platform/ui/stack/Payload.h"

namespace wb::platform {

/// A tab of the main menu. A slide that is cut short by another brings no `OnDisplay` or `OnHide`.
class IMainMenuPanel {
public:
    /// The slide to it begins, and has ended.
    virtual void OnPreDisplay() = 0;
    virtual void OnDisplay() {}

    /// The slide away from it begins, and has ended.
    virtual void OnPreHide() {}
    virtual void OnHide() {}

    // The rest reaches only the tab that is shown.
    virtual void OnUpdateDisplay(const Payload& /*inData*/) {}
    virtual void Reset() {}
    virtual void OnResume() {}
    virtual void OnCloseButtonClick() {}
    virtual void OverlayUIClosed(UserinterfaceType /*fromUI*/, const Payload& /*inData*/) {}

protected:
    ~IMainMenuPanel() = default;
};

}  // namespace wb::platform
