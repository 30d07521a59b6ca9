/*
 * Takes a code through input, check and claim, and ends on a success panel. OnClickRefCodeSubmit
 * tests the prefix locally before it asks the server; OnChecked then either shows success at once,
 * if the reward was claimed before, or sends a claim that OnClaimed answers. ShowLoading blocks
 * the form during each request, so one submission runs at a time. mCode keeps what was submitted
 * for the later steps.
 */
#include "platform/screens/engagement/referrals/YoutubeSpecialCodeUI.h"

#include "engine/text/Text.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/MenuPayloads.h"

namespace wb::platform {
namespace {

constexpr std::string_view kCodePrefix = "PZ";

void ReportAccepted(const std::string& inCode) {
    Host().OrvistanEvents().SendSpecialCode(inCode);
    Events().OnClaimRewardForOneWhoUsesTheReferCode("NA", false, inCode);
}

}  // namespace

WB_REGISTER_COMPONENT(YoutubeSpecialCodeUI);

void YoutubeSpecialCodeUI::Bind(ui::View& view) {
    mPanelInput = view.Item("input");
    mPanelSuccess = view.Item("success");
    mButtons = view.Item("buttons");
    mLoading = view.Item("loading");
    mError = view.Label("error");
    mSubmitRefCode = view.Button("submit").OnClick(this, &YoutubeSpecialCodeUI::OnClickRefCodeSubmit);
    view.Button("cancel").OnClick(this, &YoutubeSpecialCodeUI::OnClickClose);
    view.Button("done").OnClick(this, &YoutubeSpecialCodeUI::OnClickClose);

    mInput = view.Field("code");
    mInput->Changed.Add(this, &YoutubeSpecialCodeUI::OnValueChangeRefCode);
    mInput->Submitted.Add(this, &YoutubeSpecialCodeUI::OnClickRefCodeSubmit);
    mInput->FocusChanged.Add(this, [this](bool focused) {
        if (focused) OnSelectWrongCodeInputField();
    });
}

void YoutubeSpecialCodeUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mHasClaimedReward = inData.Or<MainMenuData>().HasClaimedReward();
    mInput->SetText("");
    mInput->SetInvalid(false);
    mError->Hide();
    mSubmitRefCode->SetText(GetLocalizedString("u_code_submit"));
    // Submitting stays off until OnValueChangeRefCode finds some text in the field.
    mSubmitRefCode->SetInteractable(false);
    mPanelInput->Show();
    mPanelSuccess->Hide();
    ShowLoading(false);
}

// A request that the player gives up in a status dialog is never answered.
void YoutubeSpecialCodeUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    const RequestQueue& queue = SDK().Queue();
    // This can only end the loading state, never start it: it stays on if it was showing and one
    // of the two requests is still under way.
    ShowLoading(mLoading->IsVisible() && (queue.IsUnderWay(ServerMessageType::eCheckReferralCodeValidity) ||
                                          queue.IsUnderWay(ServerMessageType::eClaimReferralCode)));
}

void YoutubeSpecialCodeUI::OnValueChangeRefCode(const std::string& inText) {
    // Leading dashes go first, then the spaces around the rest: "-PZ12 " becomes "PZ12".
    mInput->SetText(text::Trim(text::TrimStart(inText, "-")));
    mSubmitRefCode->SetInteractable(!mInput->Text().empty());
}

void YoutubeSpecialCodeUI::OnSelectWrongCodeInputField() {
    // Only the mark on the field goes; the error text and the changed button caption stay.
    mInput->SetInvalid(false);
}

void YoutubeSpecialCodeUI::OnClickRefCodeSubmit() {
    PlayTap();
    mCode = mInput->Text();
    // The field's own submit event does not pass through the button, so an empty code can get here
    // although the button is off.
    if (mCode.empty()) return;
    // The case is ignored for the test only: "pz12" passes and is sent as typed. A wrong prefix
    // costs no request.
    if (!text::ToUpper(mCode).starts_with(kCodePrefix)) return ShowError("u_code_invalid");
    ShowLoading(true);
    SDK().Referrals().CheckReferralCodeValidity(mCode, WhileShown(&YoutubeSpecialCodeUI::OnChecked));
}

void YoutubeSpecialCodeUI::OnChecked(RequestStatus inStatus, const ReferCodeValidityResponse* inReply) {
    ShowLoading(false);
    // A request that did not succeed just gives the form back, without calling the code invalid.
    if (inStatus != RequestStatus::eSuccess) return;
    // The reply may be read only after this test.
    if (!IsOk(inStatus, inReply)) return ShowError("u_code_invalid");

    mReferrerName = inReply->ReferrerName();
    if (mHasClaimedReward) {
        ShowSuccess();
        return ReportAccepted(mCode);
    }
    ShowLoading(true);
    // The claim counts even if the pop-up is gone by the time it is answered. It is reported after the success
    // shows, as an accepted code whose reward was claimed before is.
    const Reply<ServerBasicData> answer = WhileShown(&YoutubeSpecialCodeUI::OnClaimed);
    // The code is captured by value, because this answer may come when the pop-up and its mCode
    // are gone.
    const auto report = [answer, code = mCode](RequestStatus status, const ServerBasicData* reply) {
        answer(status, reply);
        if (IsOk(status, reply)) ReportAccepted(code);
    };
    SDK().Referrals().ClaimReferralCode(mCode, false, false, report);
}

void YoutubeSpecialCodeUI::OnClaimed(RequestStatus inStatus, const ServerBasicData* inReply) {
    ShowLoading(false);
    if (IsOk(inStatus, inReply)) return ShowSuccess();
    // As in OnChecked, the message is for a refusal by the server, not for a request that failed.
    if (inStatus == RequestStatus::eSuccess) ShowError("u_code_claim_failed");
}

void YoutubeSpecialCodeUI::ShowLoading(bool inShow) {
    mLoading->SetVisible(inShow);
    mButtons->SetVisible(!inShow);
    mInput->SetInteractable(!inShow);
}

void YoutubeSpecialCodeUI::ShowError(std::string_view inKey) {
    // The field loses focus first, so that selecting it again raises FocusChanged and clears the
    // mark set here.
    mInput->SetFocus(false);
    mInput->SetInvalid(true);
    mError->SetText(GetLocalizedString(inKey));
    mError->Show();
    mSubmitRefCode->SetText(GetLocalizedString("u_code_try_agn"));
}

void YoutubeSpecialCodeUI::ShowSuccess() {
    mCodeValid = true;
    GetView().Label("referrer").SetText(FormatLocalized("u_code_success_desc2", ShownName(mReferrerName)));
    mPanelInput->Hide();
    mPanelSuccess->Show();
}

void YoutubeSpecialCodeUI::OnClickClose() {
    PlayBack();
    CloseWith(mCodeValid);
}

}  // namespace wb::platform
