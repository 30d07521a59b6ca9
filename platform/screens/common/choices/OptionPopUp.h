#pragma once

#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// A small menu of choices. It takes a vector of texts or of `OptionPopupBlockData`, and closes with the index chosen.
class OptionPopUp : public SDKUserInterface {
public:
    OptionPopUp() : SDKUserInterface(UserinterfaceType::eOptionPopUp, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    Routine RaiseContentPanel(DisplayComplete inDisplayCompleteCallback);
    void OnBackButtonPressed() override { CloseDialogue(); }
    void onClickButton(int inIndex) { ClosePopUp({inIndex}); }
    void CloseDialogue() { ClosePopUp({}); }
    void ClosePopUp(OptionPopUpData inResult);

    Handle<ui::Widget> mContentPanel, mButtonList;
    Handle<ui::ItemTemplate> mButton;
};

}  // namespace wb::platform
