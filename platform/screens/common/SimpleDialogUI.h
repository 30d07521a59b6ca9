#pragma once

#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// A message with one button or a question with two, in the opener's own words.
class SimpleDialogUI : public SDKUserInterface {
public:
    SimpleDialogUI() : SDKUserInterface(UserinterfaceType::eSimpleDialogUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;
    void OnClickYesButton();
    void OnClickCloseButton();

    SimpleDialogUIData mData;
    Handle<ui::Label> mHeader, mDescription;
    Handle<ui::Button> mYesButton, mNoButton;
};

}  // namespace wb::platform
