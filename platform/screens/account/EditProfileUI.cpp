/*
 * Runs the form in which the player edits name, gender, birth date, place, about text and picture.
 * Fill shows the held profile, and each control's handler then checks its input and stores it in
 * mEdited, which starts empty at each opening. Text fields store their value when they lose focus,
 * so the paths that save, leave or open a picker call EndEditing first. Saving sends the picture
 * and the other fields as two separate requests, and a changed name first has to pass an alert,
 * since name changes are limited. Leaving with unsaved changes asks first, and the answer comes
 * back through OnOverlayUIClosed.
 */
#include "platform/screens/account/EditProfileUI.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

// Counted in characters after zero-width ones are removed.
constexpr int kZipCodeLength = 6;
constexpr int kMostAddressLines = 3;
// A picked date fewer days back than this gets the 18_years_atleast message.
constexpr int kDaysToComeOfAge = 6574;
constexpr std::string_view kDatePicture = "dd/MM/yyyy";

// The names serve twice: Bind looks up the buttons by them and ShowGender the items to mark as
// selected.
constexpr std::pair<Gender, const char*> kGenderToggles[] = {
    {Gender::eMale, "male"}, {Gender::eFemale, "female"}, {Gender::eOthers, "other"}};

/// An empty one until the player's has arrived.
PlayerProfileInfo HeldProfile() {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    return profile ? *profile : PlayerProfileInfo{};
}

// The date travels as Unix seconds written out as text; text that is no number counts as 0.
DateTime BirthDate(const std::string& inSeconds) {
    return LocalTime(text::ParseInt64(inSeconds).value_or(0));
}

void Toast(std::string_view inKey) {
    SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString(inKey), ToastType::eLongTime);
}

/// The host tells the player of every other kind of failure.
bool IsRefused(RequestStatus inStatus, const ServerBasicData* inReply) {
    // The request itself went through, but the server's answer was not OK.
    return inStatus == RequestStatus::eSuccess && !IsOk(inStatus, inReply);
}

}  // namespace

WB_REGISTER_COMPONENT(EditProfileUI);

void EditProfileUI::Bind(ui::View& view) {
    mName = BindField(view, "name", &EditProfileUI::OnEndEditName);
    mCity = BindField(view, "city", &EditProfileUI::OnEndEditCity);
    mZipCode = BindField(view, "zipCode", &EditProfileUI::OnEndEditZipCode);
    // This comes on top of the handler from BindField: gaining focus removes an error message,
    // losing it checks the code.
    mZipCode->FocusChanged.Add(this, [this](bool focused) {
        if (focused) OnStartEditZip();
    });
    mZipCode->Changed.Add(this, &EditProfileUI::OnZipCodeValueChanged);
    mAddress = BindField(view, "address", &EditProfileUI::OnEndEditAddress);
    mAddress->Changed.Add(this, &EditProfileUI::OnEditAddressValueChanged);
    mAbout = BindField(view, "about", &EditProfileUI::OnEndEditAbout);
    mAbout->Changed.Add(this, &EditProfileUI::OnAboutValueChanged);
    view.Button("editAbout").OnClick(this, &EditProfileUI::ActivateBioInputField);

    for (const auto& [gender, name] : kGenderToggles) {
        // The capture copies the gender, because the handler runs long after the loop variable is
        // gone.
        view.Button(name).OnClick(this, [this, chosen = gender] { OnClickGenderToggle(chosen); });
    }
    mBirthDate = view.Button("birthDate").OnClick(this, &EditProfileUI::OnClickDOB);
    mCountry = view.Button("country").OnClick(this, &EditProfileUI::OnClickCountry);
    mState = view.Button("state").OnClick(this, &EditProfileUI::OnClickState);
    mPicture.Bind(view.Image("picture"), &view.Item("pictureSpinner"));
    view.Button("upload").OnClick(this, &EditProfileUI::OnClickUploadPic);

    mSave = view.Button("save").OnClick(this, &EditProfileUI::OnClickSaveChange);
    mLoading = view.Item("loading");
    view.Button("back").OnClick(this, [this] { OnClickClose(false); });

    mNameAlert = view.Item("nameAlert");
    mNameAlertDescription = view.Label("nameAlert/description");
    mNameAlertButtons = view.Item("nameAlert/buttons");
    mNameAlertSpinner = view.Item("nameAlert/spinner");
    view.Button("nameAlert/ok").OnClick(this, &EditProfileUI::OnClickNameAlertOK);
    // Cancelling sends nothing and leaves mEdited as it is, so the next press on save brings the
    // alert up again.
    view.Button("nameAlert/cancel").OnClick(this, [this] {
        PlayBack();
        mNameAlert->Hide();
    });
}

// Gives a text field the shared behaviour: losing focus hands its text, without zero-width
// characters, to the given handler. Submitting from the keyboard goes through EndEditing, so it
// ends in the same handler instead of having a path of its own.
ui::Field& EditProfileUI::BindField(ui::View& view, std::string_view inName,
                                    void (EditProfileUI::*inEndEdit)(const std::string&)) {
    ui::Field& field = view.Field(inName);
    // The field is captured by reference and has to live as long as this handler; it belongs to
    // the view, not to this function.
    field.FocusChanged.Add(this, [this, &field, inEndEdit](bool focused) {
        if (!focused) (this->*inEndEdit)(TrimZeroWidth(field.Text()));
    });
    field.Submitted.Add(this, &EditProfileUI::EndEditing);
    return field;
}

void EditProfileUI::OnInitialize(UserinterfaceType, const Payload&) {
    SDK().Profile().UpdatePlayerProfileInfo();
    // With a limit of 3 and 2 changes made, 1 is left. At zero or below the name field is locked,
    // and OnClickSaveChange skips the alert.
    mNameChangesLeft =
        SDK().MirvoSDKSettings().NameChangeLimit() - SDK().Campaigns().PlayerSaveDetail().TotalNumberNamesChanged();
    mName->SetInteractable(mNameChangesLeft > 0);
    mNameAlert->Hide();
    StopLoading();
    // Edits from an earlier opening must not be sent or asked about in this one.
    mEdited = {};
    GetView().ScrollView("form").SetScrolled({});
    // Until the player's profile has arrived the controls keep what they show.
    if (const PlayerProfileInfo* profile = Host().PlayerProfile()) Fill(*profile);
}

void EditProfileUI::Fill(const PlayerProfileInfo& inProfile) {
    mName->SetText(inProfile.RealName());
    mName->SetHint(inProfile.TempName());
    // A gender that is not in the table leaves all the toggles unselected.
    ShowGender(inProfile.Gender());
    mBirthDate->SetText(inProfile.DOB().empty() ? "" : BirthDate(inProfile.DOB()).ToString(kDatePicture));
    // The fallback is only shown: mEdited gets no country until one is picked.
    mCountry->SetText(inProfile.Country().empty() ? "India" : inProfile.Country());
    mState->SetText(inProfile.State());
    mCity->SetText(inProfile.City());
    mZipCode->SetText(inProfile.ZipCode());
    mAddress->SetText(inProfile.Address());
    mAbout->SetText(inProfile.About());
    // A message left from the last opening has just been overwritten by the profile's values, so
    // the flags and the save button have to follow.
    mIsZipCodeValid = mIsBirthDateValid = true;
    ShowValidity(true);
    mPicture.Load(inProfile.PicURL(), inProfile.PicHash(), RemotePicture::Cache::eKept);
}

void EditProfileUI::ShowGender(Gender inGender) {
    for (const auto& [gender, name] : kGenderToggles) GetView().Item(name).SetSelected(gender == inGender);
}

// A valid date frees the save even while the postal code shows its message; the last accepted code is sent.
void EditProfileUI::ShowValidity(bool inCanSave) {
    // The save button takes its state from the caller, not from the two flags, because the
    // handlers weigh them differently.
    mZipCode->SetInvalid(!mIsZipCodeValid);
    mBirthDate->Set("invalid", !mIsBirthDateValid);
    mSave->SetInteractable(inCanSave);
}

void EditProfileUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // A request that the player gives up in a status dialog is never answered.
    if (!SDK().Queue().IsUnderWay(ServerMessageType::eEditProfileDetails)) StopLoading();

    // Agreeing to leave closes without asking a second time.
    if (fromUI == UserinterfaceType::eSimpleDialogUI && inData.Or<SimpleDialogFeedback>().Agreed()) OnClickClose(true);
    const auto* choice = inData.As<DropDownDataStrings>();
    // Dismissing the list without a choice changes nothing.
    if (fromUI != UserinterfaceType::eDropDownUI || !choice || !choice->ScrollItem()) return;
    if (choice->DropdownType() == DropDownType::eCountries) OnCountryChosen(*choice->ScrollItem());
    if (choice->DropdownType() == DropDownType::eStates) OnStateChosen(*choice->ScrollItem());
}

// Editing.

// A button leaves the focus where it is, and an edit counts only once it has ended.
void EditProfileUI::EndEditing() {
    // Fields that lose focus here run their end-edit handlers, which fill mEdited and can lock the
    // save button.
    for (const auto& field : {mName, mCity, mZipCode, mAddress, mAbout}) field->SetFocus(false);
}

void EditProfileUI::OnEndEditName(const std::string& inText) {
    const PlayerProfileInfo profile = HeldProfile();
    // An emptied field stands for the temporary name, the one that Fill shows as the hint.
    const std::string name = inText.empty() ? profile.TempName() : inText;
    // Typing the current name back in withdraws the edit, so saving asks for no name change. With
    // "Asha" held, "Ash" is stored and a later "Asha" clears it.
    mEdited.mName = name != profile.Name() ? std::optional(name) : std::nullopt;
    Events().OnTapAddNameButton(name);
}

void EditProfileUI::OnEndEditCity(const std::string& inText) {
    // Stored even if it equals the held city; HasChanges makes that comparison later.
    mEdited.mCity = inText;
    Events().OnTapAddCityButton(inText);
}

// The field itself carries the error message, so it is emptied before the player types over it.
void EditProfileUI::OnStartEditZip() {
    if (!mIsZipCodeValid) mZipCode->SetText("");
}

// A press on a disabled button ends the editing but is no tap, so a code typed right would need a second tap on
// the save: it is freed as soon as the code is whole, and the end of the edit checks it as ever.
void EditProfileUI::OnZipCodeValueChanged(const std::string& inText) {
    // The focus test leaves out the error message, which is put in once the focus has gone. A bad
    // birth date still keeps the save locked.
    if (mZipCode->HasFocus() && mIsBirthDateValid && text::Length(TrimZeroWidth(inText)) == kZipCodeLength)
        mSave->SetInteractable(true);
}

// An empty code is allowed, so the player can remove one; "12345" is refused for its length. A
// refused code returns before mEdited is touched.
void EditProfileUI::OnEndEditZipCode(const std::string& inText) {
    mIsZipCodeValid = inText.empty() || text::Length(inText) == kZipCodeLength;
    ShowValidity(mIsZipCodeValid && mIsBirthDateValid);
    if (!mIsZipCodeValid) return mZipCode->SetText(GetLocalizedString("invalid_zip"));
    mEdited.mZipCode = inText;
    Events().OnTapAddZipCode(inText);
}

void EditProfileUI::OnEditAddressValueChanged(const std::string& inText) {
    // Three line breaks mean that a fourth line has begun: "a\nb\nc\n" goes back to "a\nb\nc".
    const bool hasTooManyLines = std::ranges::count(inText, '\n') >= kMostAddressLines;
    mAddress->SetText(RemoveEmoji(hasTooManyLines ? text::TrimEnd(inText, "\n") : inText));
}

void EditProfileUI::OnEndEditAddress(const std::string& inText) {
    mEdited.mAddress = inText;
    Events().OnTapAddAddress(inText);
}

void EditProfileUI::OnAboutValueChanged(const std::string& inText) {
    // Filtered on each change, so the field does not hold an unsupported emoji when the edit ends.
    mAbout->SetText(RemoveUnSupportedEmoji(inText));
}

void EditProfileUI::OnEndEditAbout(const std::string& inText) {
    mEdited.mAbout = inText;
    Events().OnTapProfileAbout(inText);
}

void EditProfileUI::ActivateBioInputField() {
    mAbout->SetFocus(true);
}

void EditProfileUI::OnClickGenderToggle(Gender inGender) {
    PlayTap();
    ShowGender(inGender);
    // Stored at once, as a toggle has no end of editing to wait for.
    mEdited.mGender = inGender;
    Events().OnTapAddGenderButton(inGender);
}

void EditProfileUI::OnClickDOB() {
    PlayTap();
    EndEditing();
    SDK().PlatformUtilities().OpenNativeDateSelect(WhileShown(&EditProfileUI::OnDatePicked));
}

// Checks the picked date against the current time. A date 5000 days back is under age, one 7000
// days back is accepted, and a date in the future is invalid.
void EditProfileUI::OnDatePicked(DateTime inDate) {
    const DateTime now = SDK().CurrentTime();
    const bool isUnderAge = (now - inDate).TotalDays() < kDaysToComeOfAge && now > inDate;
    mIsBirthDateValid = !isUnderAge && !(inDate > now);
    ShowValidity(mIsBirthDateValid);
    // The message replaces the date on the button, while mEdited keeps the last accepted date, if
    // there is one.
    if (!mIsBirthDateValid)
        return mBirthDate->SetText(GetLocalizedString(isUnderAge ? "18_years_atleast" : "invalid_dob"));
    // Seconds as text, the form the profile uses, so HasChanges can compare the two as strings.
    mEdited.mDOB = std::to_string(inDate.ToUnixSeconds());
    mBirthDate->SetText(inDate.ToString(kDatePicture));
    Events().OnTapAddDOBButton(inDate);
}

void EditProfileUI::OnClickState() {
    PlayTap();
    EndEditing();
    // Without a list of states in the settings the drop-down opens with no options.
    Host().DisplayUI(UserinterfaceType::eDropDownUI,
                     DropDownDataStrings{.mCategory = GetLocalizedString("select_state"),
                                         .mOptions = SDK().MirvoSDKSettings().GetAllStates("india").value_or(
                                             std::vector<std::string>()),
                                         .mDropDownType = DropDownType::eStates,
                                         .mNameHolder = mState->Text()});
}

void EditProfileUI::OnClickCountry() {
    PlayTap();
    EndEditing();
    Host().DisplayUI(UserinterfaceType::eDropDownUI,
                     DropDownDataStrings{.mCategory = GetLocalizedString("select_country"),
                                         .mOptions = SDK().MirvoSDKSettings().GetAllCountries(),
                                         .mDropDownType = DropDownType::eCountries});
}

void EditProfileUI::OnCountryChosen(const std::string& inName) {
    mCountry->SetText(inName);
    // The shown state belonged to the previous country. With the label empty, OnStateChosen also
    // takes a repeated pick of the same state as a change.
    mState->SetText("");
    mEdited.mCountry = inName;
    Events().OnTapAddCountryButton(inName);
}

void EditProfileUI::OnStateChosen(const std::string& inName) {
    // Picking the state already on the button is not stored as an edit, but it is still reported.
    if (TrimZeroWidth(mState->Text()) != inName) {
        mState->SetText(inName);
        mEdited.mState = inName;
    }
    Events().OnTapAddStateButton(mState->Text());
}

void EditProfileUI::OnClickUploadPic() {
    PlayTap();
    EndEditing();
    SDK().PlatformUtilities().LaunchProfileImagePicker(WhileShown(&EditProfileUI::OnPicturePicked));
}

void EditProfileUI::OnPicturePicked(bool inSuccess, const std::string&, const std::string& inBytes) {
    // A picker closed without a result leaves the picture and the edits alone.
    if (!inSuccess) return;
    const ui::Picture picture = ui::Picture::Decode(inBytes);
    // Bytes that do not decode leave the earlier picture in place, both on screen and in mEdited.
    if (!picture) return Toast("edit_prof_pic_unreadable");
    mPicture.Show(picture);
    mEdited.mProfilePicTexture = picture;
    Events().OnTapAddPictureButton();
}

// Saving and leaving.

// The edit that the press ends may lock the save, and then the press is no tap.
void EditProfileUI::OnClickSaveChange() {
    // Has to come before the check and the requests: it stores the text still being typed, and a
    // bad postal code locks the button here.
    EndEditing();
    if (!mSave->IsInteractable()) return;
    PlayTap();

    if (mEdited.mProfilePicTexture) {
        // The picture has its own request and goes out at once, before the name alert is answered.
        Host().UpdateProfilePhoto(mEdited.mProfilePicTexture, WhileShown(&EditProfileUI::OnPictureReply));
    }
    // The other edits wait with the name, and a single request carries them all once the alert is
    // confirmed.
    if (mNameChangesLeft > 0 && mEdited.mName) return ShowNameAlert();
    mLoading->Show();
    SDK().Profile().EditProfile(mEdited, WhileShown(&EditProfileUI::OnProfileReply));
}

void EditProfileUI::ShowNameAlert() {
    // The text tells how many changes remain after this one: with 3 left it says 2, and the last
    // one has its own wording.
    mNameAlertDescription->SetText(mNameChangesLeft == 1 ? GetLocalizedString("name_last_change_desc")
                                                         : FormatLocalized("name_change_desc", mNameChangesLeft - 1));
    mNameAlert->Show();
}

void EditProfileUI::OnClickNameAlertOK() {
    PlayTap();
    // With the buttons gone the request cannot be sent twice, and the visible spinner makes
    // IsLoading true, which blocks the back button.
    mNameAlertButtons->Hide();
    mNameAlertSpinner->Show();
    // The change is spent even if the screen is gone by the time the server has made it.
    const Reply<PlayerGamesServerInfo> answer = WhileShown(&EditProfileUI::OnProfileReply);
    // Counting the change sits outside the WhileShown handler and comes before it, since that
    // handler closes the screen.
    SDK().Profile().EditProfile(mEdited, [answer](RequestStatus status, const PlayerGamesServerInfo* reply) {
        if (IsOk(status, reply)) {
            SDK().Campaigns().PlayerSaveDetail().UpdateNameSavedCount();
            SDK().Campaigns().SetPlayerSavedDetails({});
        }
        answer(status, reply);
    });
}

void EditProfileUI::OnPictureReply(RequestStatus inStatus, const ProfilePicServerInfo* inReply) {
    mLoading->Hide();
    if (IsOk(inStatus, inReply)) ReportSave();
    if (IsRefused(inStatus, inReply)) Toast("edit_prof_pic_failed");
}

void EditProfileUI::OnProfileReply(RequestStatus inStatus, const PlayerGamesServerInfo* inReply) {
    StopLoading();
    if (inStatus != RequestStatus::eSuccess) return;  // the edits stay for another try
    if (IsOk(inStatus, inReply))
        ReportSave();
    else
        Toast("edit_prof_save_failed");
    OnClickClose(true);
}

void EditProfileUI::StopLoading() {
    mLoading->Hide();
    mNameAlertSpinner->Hide();
    mNameAlertButtons->Show();
}

// Reads the spinners themselves, so there is no separate flag to keep in step with them.
bool EditProfileUI::IsLoading() const {
    return mLoading->IsVisible() || mNameAlertSpinner->IsVisible();
}

void EditProfileUI::ReportSave() const {
    // Fields without an edit are reported as empty text, or as a default DateTime for the birth
    // date.
    Events().OnSaveChangesEditProfile(mEdited.mGender, mEdited.mDOB ? BirthDate(*mEdited.mDOB) : DateTime(),
                                      mEdited.mState.value_or(""), mEdited.mCity.value_or(""), SDK().CurrentTime(),
                                      static_cast<bool>(mEdited.mProfilePicTexture), mEdited.mName.value_or(""));
}

// The country alone is no reason to ask.
bool EditProfileUI::HasChanges() const {
    const PlayerProfileInfo profile = HeldProfile();
    const auto differs = [](const std::optional<std::string>& edited, const std::string& held) {
        return edited && *edited != held;
    };
    return differs(mEdited.mName, profile.RealName()) || differs(mEdited.mZipCode, profile.ZipCode()) ||
           differs(mEdited.mAddress, profile.Address()) || differs(mEdited.mCity, profile.City()) ||
           differs(mEdited.mState, profile.State()) || differs(mEdited.mDOB, profile.DOB()) ||
           differs(mEdited.mAbout, profile.About()) || mEdited.mProfilePicTexture ||
           (mEdited.mGender != Gender::eNone && mEdited.mGender != profile.Gender());
}

void EditProfileUI::OnClickClose(bool inJustClose) {
    PlayBack();
    // Comes before HasChanges, so text still being typed counts as a change.
    EndEditing();
    if (inJustClose || !HasChanges()) return CloseWith();
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{.mId = -1,
                                        .mLocalizedHeader = GetLocalizedString("edit_prof_exit_header"),
                                        .mLocalizedDescription = GetLocalizedString("edit_prof_exit_desc"),
                                        .mLocalizedYesBtnText = GetLocalizedString("edit_prof_exit_yes"),
                                        .mLocalizedNoBtnText = GetLocalizedString("edit_prof_exit_no"),
                                        .mShowBothOptions = true});
}

void EditProfileUI::OnBackButtonPressed() {
    // While a request is awaited the button does nothing.
    if (!IsLoading()) OnClickClose(false);
}

}  // namespace wb::platform
