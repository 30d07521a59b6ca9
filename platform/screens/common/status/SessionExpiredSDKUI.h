#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Offers a fresh session or the way out. The host closes it once the session is valid again.
class SessionExpiredSDKUI : public SDKUserInterface {
public:
    SessionExpiredSDKUI() : SDKUserInterface(UserinterfaceType::eSessionExpiredDialog, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType, const Payload&) override {}
    void OnBackButtonPressed() override {}
    void OnClickRefresh();
    void OnClickCancel();
};

}  // namespace wb::platform
