/*
 * Declares the profile editing screen, which keeps the player's edits apart from the held profile
 * until they are saved. The handlers under "Editing" write to mEdited and the validity flags;
 * those under "Saving and leaving" read them to send requests, report the save or ask before
 * closing. The widget handles are set in Bind, so it has to run before any other method uses them.
 */
#pragma once

#include <string>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// Lets the player change the profile that others see. Only what was edited is sent.
class EditProfileUI : public SDKUserInterface {
public:
    EditProfileUI() : SDKUserInterface(UserinterfaceType::eEditProfile) {}

private:
    /// What the player has changed since the screen was opened.
    struct EditedProfileFieldsInfo : EditProfileClientRequest {
        // Not part of the request that the base describes: it goes out through the host's
        // UpdateProfilePhoto. Empty until a readable picture is picked.
        ui::Picture mProfilePicTexture;
    };

    void Bind(ui::View& view) override;
    // The handler runs when the field loses focus, not on each change.
    ui::Field& BindField(ui::View& view, std::string_view inName, void (EditProfileUI::*inEndEdit)(const std::string&));
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;
    void Fill(const PlayerProfileInfo& inProfile);

    // Editing.
    void OnEndEditName(const std::string& inText);
    void OnEndEditCity(const std::string& inText);
    void OnStartEditZip();
    // Can free the save button early but never locks it; OnEndEditZipCode decides.
    void OnZipCodeValueChanged(const std::string& inText);
    void OnEndEditZipCode(const std::string& inText);
    void OnEditAddressValueChanged(const std::string& inText);
    void OnEndEditAddress(const std::string& inText);
    void OnAboutValueChanged(const std::string& inText);
    void OnEndEditAbout(const std::string& inText);
    void ActivateBioInputField();
    void OnClickGenderToggle(Gender inGender);
    void OnClickDOB();
    void OnDatePicked(DateTime inDate);
    void OnClickState();
    void OnClickCountry();
    void OnCountryChosen(const std::string& inName);
    void OnStateChosen(const std::string& inName);
    void OnClickUploadPic();
    void OnPicturePicked(bool inSuccess, const std::string& inPath, const std::string& inBytes);
    void EndEditing();
    void ShowGender(Gender inGender);
    // The argument sets the save button, the two flags the error marks.
    void ShowValidity(bool inCanSave);

    // Saving and leaving.
    void OnClickSaveChange();
    void ShowNameAlert();
    void OnClickNameAlertOK();
    void OnPictureReply(RequestStatus inStatus, const ProfilePicServerInfo* inReply);
    void OnProfileReply(RequestStatus inStatus, const PlayerGamesServerInfo* inReply);
    void StopLoading();
    bool IsLoading() const;
    void ReportSave() const;
    bool HasChanges() const;
    // True skips the question about unsaved changes.
    void OnClickClose(bool inJustClose);

    // Reset at each opening; a failed request leaves it for another try.
    EditedProfileFieldsInfo mEdited;
    // Worked out at each opening; zero or less locks the name field.
    int mNameChangesLeft = 0;
    // False while the field shows the error message in place of a code.
    bool mIsZipCodeValid = true;
    bool mIsBirthDateValid = true;

    RemotePicture mPicture;
    Handle<ui::Field> mName, mCity, mZipCode, mAddress, mAbout;
    Handle<ui::Button> mBirthDate, mCountry, mState, mSave;
    Handle<ui::Widget> mLoading, mNameAlert, mNameAlertButtons, mNameAlertSpinner;
    Handle<ui::Label> mNameAlertDescription;
};

}  // namespace wb::platform
