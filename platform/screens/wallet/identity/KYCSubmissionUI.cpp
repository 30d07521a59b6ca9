/*
 * Runs the identity form: the player picks a document kind and state, enters number and name, adds
 * a photo and confirms their age, and the whole is sent to the server. The kind leads, because
 * choosing one empties the number, name and photo and decides which rules apply to them.
 * Submitting looks for the first fault and marks that one control; without a fault the request
 * goes out and the form refuses another until it is answered. Success opens the status screen over
 * the form, and how that screen closes decides whether the form starts afresh or closes too.
 */
#include "platform/screens/wallet/identity/KYCSubmissionUI.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/screens/wallet/identity/DocumentRules.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

// The order must match the labels that ShowFreshForm gives the list, since the chosen index is
// looked up here: 0 gives eAdhar, 1 gives eVoterID.
constexpr KYCDocument kOfferedKinds[] = {KYCDocument::eAdhar, KYCDocument::eVoterID};
constexpr int kAlreadyRegisteredDialog = -2;

void Mark(ui::Widget& inControl, bool inFaulty) {
    inControl.Set("invalid", inFaulty);
}

}  // namespace

WB_REGISTER_COMPONENT(KYCSubmissionUI);

void KYCSubmissionUI::Bind(ui::View& view) {
    mScrollView = view.ScrollView("form");
    mDocTypeDropDown = view.DropDown("kind");
    mStateDropDown = view.DropDown("state");
    mNumberInput = view.Field("number");
    mNameInput = view.Field("name");
    mPhotoUpload = view.Button("upload").OnClick(this, &KYCSubmissionUI::OnClickUploadPic);
    mAgeToggle = view.Toggle("age");
    mLoadingPanel = view.Item("loading");

    mDocTypeDropDown->OpenChanged.Add(this, &KYCSubmissionUI::OnSelectDocTypeDropDown);
    mStateDropDown->OpenChanged.Add(this, &KYCSubmissionUI::OnSelectStateDropDown);
    mDocTypeDropDown->Changed.Add(this, &KYCSubmissionUI::OnClickDropdownOptionDocType);
    mNumberInput->Changed.Add(this, &KYCSubmissionUI::OnValueChangedNumberInput);
    mNumberInput->FocusChanged.Add(this, &KYCSubmissionUI::ActivateNumberInputField);
    mNameInput->FocusChanged.Add(this, &KYCSubmissionUI::ActivateNameInputField);
    mAgeToggle->Changed.Add(this, &KYCSubmissionUI::OnToggleValueChanged);
    view.Button("removePhoto").OnClick(this, &KYCSubmissionUI::OnClickRemovePhoto);
    view.Button("submit").OnClick(this, &KYCSubmissionUI::OnClickSubmit);
    view.Button("back").OnClick(this, &KYCSubmissionUI::OnBackButtonPressed);
}

void KYCSubmissionUI::OnInitialize(UserinterfaceType, const Payload&) {
    mScrollView->ScrollToTop();  // a form shown afresh over a refused check stays where the player left it
    ShowFreshForm();
}

/// The document does not linger in the closed screen.
void KYCSubmissionUI::OnHide() {
    mDocTypeDropDown->SetIndex(-1);
    SDKUserInterface::OnHide();
}

// Also used when the player comes back from a rejected check, so it has to undo everything an
// earlier submission left, the submitting flag and loading panel included.
void KYCSubmissionUI::ShowFreshForm() {
    PlayTap();  // the form's photo is removed, as by its button
    mIsSubmitting = false;
    mLoadingPanel->Hide();
    mDocTypeDropDown->SetOptions({GetLocalizedString("kyc_adhaar"), GetLocalizedString("kyc_voter")});
    mDocTypeDropDown->SetIndex(-1);
    // Called directly, so the fields are emptied and locked whether or not the list reports a
    // change of index.
    OnClickDropdownOptionDocType(-1);

    const std::vector<std::string> states =
        SDK().MirvoSDKSettings().GetAllStates("india").value_or(std::vector<std::string>());
    // The player's own state is preselected only on an exact match: third in the list gives index
    // 2, while an unknown state or an empty list gives -1 and leaves the choice open.
    const auto home = std::ranges::find(states, ProfileOrEmpty().State());
    mStateDropDown->SetOptions(states);
    mStateDropDown->Set("key", states.empty() ? "" : "enter_state_hint");  // no states: the list stays blank
    mStateDropDown->SetIndex(home == states.end() ? -1 : static_cast<int>(home - states.begin()));
}

// An index outside the offered kinds, such as -1 or 2, means no kind: the fields are emptied as
// for any change, but stay locked.
void KYCSubmissionUI::OnClickDropdownOptionDocType(int inIndex) {
    if (inIndex >= 0) PlayTap();  // a new kind removes the photo, as its button does
    const bool isChosen = inIndex >= 0 && inIndex < std::ssize(kOfferedKinds);
    // Set before SetPhoto, which takes its hint from the current kind's rules; the other way round
    // the hint of the previous kind would show.
    mCurrentDocType = isChosen ? kOfferedKinds[inIndex] : KYCDocument::eNone;
    mShowsNumberError = false;
    mNumberInput->SetText("");
    mNameInput->SetText("");
    SetPhoto({});
    ResetAllStates();
    mNumberInput->SetInteractable(isChosen);
    mNameInput->SetInteractable(isChosen);
    mPhotoUpload->SetInteractable(isChosen);
}

void KYCSubmissionUI::ActivateNumberInputField(bool inFocused) {
    if (!inFocused) return;
    // The field holds the error message rather than a number, so it is emptied for typing. The
    // exchange makes this happen once; a number the player typed survives later focus.
    if (std::exchange(mShowsNumberError, false)) mNumberInput->SetText("");
    Mark(*mNumberInput, false);
}

void KYCSubmissionUI::ActivateNameInputField(bool inFocused) {
    if (inFocused) Mark(*mNameInput, false);
}

/// Turning the age check off marks nothing either way.
void KYCSubmissionUI::OnToggleValueChanged(bool inOn) {
    if (inOn) Mark(*mAgeToggle, false);
}

void KYCSubmissionUI::OnSelectDocTypeDropDown(bool inOpen) {
    if (inOpen) OpenDropDown(*mDocTypeDropDown);
}

void KYCSubmissionUI::OnSelectStateDropDown(bool inOpen) {
    if (inOpen) OpenDropDown(*mStateDropDown);
}

/// Opening a list takes its hint away, so its first entry stands in until another is chosen.
void KYCSubmissionUI::OpenDropDown(ui::DropDown& inList) {
    Mark(inList, false);
    if (inList.Index() < 0 && !inList.Options().empty()) inList.SetIndex(0);
}

void KYCSubmissionUI::OnValueChangedNumberInput(const std::string& inText) {
    // Typed text is cut down to what the kind's rules allow. The error message goes through the
    // same field and must not be filtered as if it were a number.
    if (!mShowsNumberError) mNumberInput->SetText(RulesOf(mCurrentDocType).Filter(inText));
}

void KYCSubmissionUI::OnClickUploadPic() {
    PlayTap();
    // A held photo has to be removed before another can be picked.
    if (mPhotoTexture) return;
    Mark(*mPhotoUpload, false);
    SDK().PlatformUtilities().LaunchKycImagePicker(WhileShown(&KYCSubmissionUI::OnPhotoPicked));
}

void KYCSubmissionUI::OnPhotoPicked(bool inSuccess, const std::string& inPath, const std::string& inBytes) {
    // A cancelled or empty pick changes nothing.
    if (!inSuccess || inBytes.empty()) return;
    const ui::Picture photo = ui::Picture::Decode(inBytes);
    if (!photo) return ShowToast(GetLocalizedString("kyc_photo_unreadable"));
    // Only the last part of the path is shown: "a/b/card.jpg" gives "card.jpg", and a path without
    // a slash is kept whole.
    SetPhoto(photo, text::Split(inPath, '/').back());
}

void KYCSubmissionUI::OnClickRemovePhoto() {
    PlayTap();
    SetPhoto({});
}

// The one place where the photo changes, so that the preview, camera mark, remove button and hint
// agree with it. An empty picture means no photo and brings back the kind's hint.
void KYCSubmissionUI::SetPhoto(const ui::Picture& inPhoto, const std::string& inFileName) {
    mPhotoTexture = inPhoto;
    const bool isHeld = static_cast<bool>(inPhoto);
    const ui::View view = GetView();
    view.Image("preview").SetPicture(inPhoto);
    view.Item("preview").SetVisible(isHeld);
    view.Item("camera").SetVisible(!isHeld);
    view.Item("removePhoto").SetVisible(isHeld);
    view.Label("photoHint").SetText(isHeld ? inFileName : GetLocalizedString(RulesOf(mCurrentDocType).mPhotoHintKey));
    mPhotoUpload->SetSelected(isHeld);
}

void KYCSubmissionUI::ResetAllStates() {
    for (const char* name : {"kind", "number", "name", "state", "upload", "age"}) Mark(GetView().Item(name), false);
}

// The order decides which fault the player hears of first. The kind has to come first, as the
// number can be judged only by the rules of a chosen kind.
ui::Widget* KYCSubmissionUI::FirstFaultyControl() const {
    if (mCurrentDocType == KYCDocument::eNone) return mDocTypeDropDown;
    // While the error message stands in the field there is no number to test, so it counts as
    // faulty until the player returns to it.
    if (mShowsNumberError || !IsValidDocumentNumber(mCurrentDocType, mNumberInput->Text())) return mNumberInput;
    if (mNameInput->Text().empty()) return mNameInput;
    if (mStateDropDown->Index() < 0) return mStateDropDown;
    if (!mPhotoTexture) return mPhotoUpload;
    if (!mAgeToggle->IsOn()) return mAgeToggle;
    return nullptr;
}

void KYCSubmissionUI::OnClickSubmit() {
    if (mIsSubmitting) return;
    PlayTap();
    mNumberInput->SetFocus(false);
    mNameInput->SetFocus(false);
    ResetAllStates();
    if (ui::Widget* faulty = FirstFaultyControl()) {
        // An empty number is only marked. A wrong one gives way to the message, and the flag is
        // raised before the text is set so that the filter lets the message through.
        if (faulty == &*mNumberInput && !mNumberInput->Text().empty()) {
            mShowsNumberError = true;
            mNumberInput->SetText(GetLocalizedString(RulesOf(mCurrentDocType).mErrorKey));
        }
        Mark(*faulty, true);
        // The fields stand at the top of the form; a missing photo or the age check scroll nowhere.
        if (faulty != &*mPhotoUpload && faulty != &*mAgeToggle) mScrollView->ScrollToTop();
        return;
    }
    Events().OnTapKycSubmit();
    mIsSubmitting = true;
    mLoadingPanel->Show();
    // The index is in range here, because a list without a choice was already refused as faulty.
    const std::string state = mStateDropDown->Options().at(mStateDropDown->Index());
    SDK().KYC().UpdateKYCDoc(&mPhotoTexture, mCurrentDocType, text::ToLower(state), mNameInput->Text(),
                             mNumberInput->Text(), WhileShown(&KYCSubmissionUI::OnSubmitted));
}

void KYCSubmissionUI::OnSubmitted(RequestStatus inStatus, const ServerBasicData* inReply) {
    mLoadingPanel->Hide();
    // An expired login is answered again after the refresh; until then the same document is not sent twice.
    if (inStatus == RequestStatus::eExpired) return;
    mIsSubmitting = false;
    if (inStatus != RequestStatus::eSuccess) return;
    if (IsOk(inStatus, inReply)) return Host().DisplayUI(UserinterfaceType::eKYCStatusUI);
    // Other refusals leave the filled form open for another try, without a message.
    if (!inReply || inReply->Status() != ServerStatusCode::eAlreadyRegistered) return;

    const std::string ok = GetLocalizedString("ok");
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{kAlreadyRegisteredDialog, GetLocalizedString("kyc_error"),
                                        GetLocalizedString("kyc_error_desc"), ok, ok, false});
    // The number is marked but kept, since the error flag stays down: focusing the field clears
    // the mark and the player can correct what is there.
    Mark(*mNumberInput, true);
}

// Only the status screen matters here; closing the already-registered dialog returns to the form
// as it was. A rejected check that the player agreed to repeat gets a fresh form, and any other
// result is passed on as this screen closes.
void KYCSubmissionUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (fromUI != UserinterfaceType::eKYCStatusUI) return;
    const auto result = inData.Or<KYCStatusFeedback>();
    if (result.Agreed() && result.KYCData() && result.KYCData()->KYCStatus() == KYCStatus::eRejected)
        return ShowFreshForm();
    CloseWith(inData);
}

}  // namespace wb::platform
