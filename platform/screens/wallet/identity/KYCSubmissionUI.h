#pragma once

#include <string>

#include "platform/client/core/account/KYCRecords.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// The form on which the player hands in an identity document.
class KYCSubmissionUI : public SDKUserInterface {
public:
    KYCSubmissionUI() : SDKUserInterface(UserinterfaceType::eKYCSubmission) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnHide() override;

    void ShowFreshForm();
    void OnClickDropdownOptionDocType(int inIndex);
    void ActivateNumberInputField(bool inFocused);
    void ActivateNameInputField(bool inFocused);
    void OnToggleValueChanged(bool inOn);
    void OnSelectDocTypeDropDown(bool inOpen);
    void OnSelectStateDropDown(bool inOpen);
    void OpenDropDown(ui::DropDown& inList);
    void OnValueChangedNumberInput(const std::string& inText);

    void OnClickUploadPic();
    void OnPhotoPicked(bool inSuccess, const std::string& inPath, const std::string& inBytes);
    void OnClickRemovePhoto();
    void SetPhoto(const ui::Picture& inPhoto, const std::string& inFileName = {});

    void ResetAllStates();
    /// Null when the form is complete.
    ui::Widget* FirstFaultyControl() const;
    void OnClickSubmit();
    void OnSubmitted(RequestStatus inStatus, const ServerBasicData* inReply);

    KYCDocument mCurrentDocType{};
    ui::Picture mPhotoTexture;
    bool mShowsNumberError = false;  // in the number field, in place of the number
    bool mIsSubmitting = false;      // from the tap that sent the form until the server's last word on it

    Handle<ui::ScrollView> mScrollView;
    Handle<ui::DropDown> mDocTypeDropDown, mStateDropDown;
    Handle<ui::Field> mNumberInput, mNameInput;
    Handle<ui::Widget> mPhotoUpload, mLoadingPanel;
    Handle<ui::Toggle> mAgeToggle;
};

}  // namespace wb::platform
