/*
 * Fills a pop-up with the opener's texts and closes it with feedback that carries the opener's id.
 * Yes sets mAgreed, back sets mBackPressed and no sets neither, so the opener can tell a refusal
 * from a dismissal.
 */
#include "platform/screens/common/SimpleDialogUI.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(SimpleDialogUI);

void SimpleDialogUI::Bind(ui::View& view) {
    mHeader = view.Label("header");
    mDescription = view.Label("description");
    mYesButton = view.Button("yes").OnClick(this, &SimpleDialogUI::OnClickYesButton);
    mNoButton = view.Button("no").OnClick(this, &SimpleDialogUI::OnClickCloseButton);
}

void SimpleDialogUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    // Falls back to the data already held when the payload brings none of this type.
    mData = inData.Or(mData);
    mHeader->SetText(mData.LocalizedHeader());
    mDescription->SetText(mData.LocalizedDescription());
    mYesButton->SetText(mData.LocalizedYesBtnText());
    mNoButton->SetText(mData.LocalizedNoBtnText());
    // Set on every opening, so a one-button message does not hide the button for a later question.
    mNoButton->SetVisible(mData.ShowBothOptions());
}

void SimpleDialogUI::OnClickYesButton() {
    PlayTap();
    CloseWith(SimpleDialogFeedback{.mAgreed = true, .mId = mData.ID()});
}

void SimpleDialogUI::OnClickCloseButton() {
    PlayBack();
    CloseWith(SimpleDialogFeedback{.mId = mData.ID()});
}

void SimpleDialogUI::OnBackButtonPressed() {
    PlayBack();
    CloseWith(SimpleDialogFeedback{.mId = mData.ID(), .mBackPressed = true});
}

}  // namespace wb::platform
