#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Shown in place of a profile when the account is one of the platform's own.
class OfficialUI : public SDKUserInterface {
public:
    OfficialUI() : SDKUserInterface(UserinterfaceType::eOfficialsUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnClickOK() { OnBackButtonPressed(); }

    Handle<ui::Label> mName;
};

}  // namespace wb::platform
