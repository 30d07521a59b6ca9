/*
 * Shows where the identity check stands, from the payload's data or, failing that, from a request.
 * Both paths end in ShowData, which picks the visible parts by state and leaves the picture and
 * words to ShowOutcome. The request is repeated on resume and after a session refresh, and a good
 * reply replaces the data held. Closing hands that data on, together with whether the player
 * agreed to resubmit.
 */
#include "platform/screens/wallet/identity/KYCStatusUI.h"

#include "platform/client/core/account/KYCClient.h"
#include "platform/screens/wallet/identity/KYCStates.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/Sounds.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

std::string IdentityDetails(const KYCStatusUIData& inData) {
    const KYCStatus state = inData.KYCStatus();
    // The blocked state does not tell which route was taken, so the route is left blank; other
    // states are either in the video range or count as manual.
    const std::string route =
        state == KYCStatus::eBlocked ? "" : GetLocalizedString(IsVideoKYC(state) ? "video_kyc" : "manual_kyc");
    return text::Format("{0} : {1}\n{2}: {3}\n{4}: {5}", GetLocalizedString("kyc_type"), route,
                        GetLocalizedString("kyc_id_type"), GetNameForDocumentType(inData.SubmittedDocumentType()),
                        GetLocalizedString("kyc_id_num"), inData.DocumentNo());
}

}  // namespace

WB_REGISTER_COMPONENT(KYCStatusUI);

void KYCStatusUI::Bind(ui::View& view) {
    mOutcome = view.Attach<OutcomePanel>("outcome");
    mUnavailable = view.Item("unavailable");
    mLoadingPanel = view.Item("loading");
    view.Button("back").OnClick(this, &KYCStatusUI::OnClickCloseButton);
    view.Button("ok").OnClick(this, &KYCStatusUI::OnClickCloseButton);
    view.Button("resubmit").OnClick(this, &KYCStatusUI::OnClickYesButton);
    view.Button("contact").OnClick(this, &KYCStatusUI::OnClickContact);
}

void KYCStatusUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const KYCStatusUIData* data = inData.As<KYCStatusUIData>();
    // A display without data clears what an earlier one held, so an old status is not shown while
    // the new one is fetched.
    mData = data ? std::optional(*data) : std::nullopt;
    mUnavailable->Hide();
    mLoadingPanel->Hide();
    // Runs even without data, to hide the result and its buttons before the request goes out.
    ShowData();
    if (!mData) CheckStatus();
}

void KYCStatusUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // Only a dialog that did refresh the session leads to another request; one that was dismissed
    // leaves the screen as it is.
    if (fromUI == UserinterfaceType::eSessionExpiredDialog && inData.Or<SessionExpiredResult>().SessionRefreshed())
        CheckStatus();
}

void KYCStatusUI::CheckStatus() {
    mUnavailable->Hide();
    mLoadingPanel->Show();
    SDK().KYC().GetKYCStatus(WhileShown(&KYCStatusUI::OnStatus));
}

void KYCStatusUI::OnStatus(RequestStatus inStatus, const KYCStatusServerInfo* inReply) {
    mLoadingPanel->Hide();
    if (IsOk(inStatus, inReply) && inReply->Detail()) {
        mData = inReply->Detail();
        ShowData();
    }
    // A failed repeat leaves the earlier status on screen, since the notice appears only when no
    // data is held.
    mUnavailable->SetVisible(!mData);
}

void KYCStatusUI::ShowData() {
    const ui::View view = GetView();
    // Must come first: its result decides what is visible, and the identity line below reads mData
    // only when it is true.
    const bool isShown = ShowOutcome();
    const bool hasFailed = IsKYCRejected(State()) || State() == KYCStatus::eBlocked;
    view.Item("result").SetVisible(isShown);
    // A rejected check offers resubmitting and support in place of this button; a blocked one
    // offers support only.
    view.Item("ok").SetVisible(isShown && !hasFailed);
    view.Item("resubmit").SetVisible(IsKYCRejected(State()));
    view.Item("support").SetVisible(hasFailed);
    if (isShown) view.Label("identity").SetText(IdentityDetails(*mData));
}

bool KYCStatusUI::ShowOutcome() {
    const KYCStatus state = State();
    // A video check that has been initiated shares the pending words with a document in review.
    if (IsKYCInReview(state) || state == KYCStatus::eVideoKYCInitiated) {
        mOutcome->Show(Outcome::ePending, GetLocalizedString("kyc_verif_initiated_header"),
                       GetLocalizedString("kyc_verif_initiated_desc"));
    } else if (IsKYCAccepted(state)) {
        mOutcome->Show(Outcome::eSuccess, GetLocalizedString("kyc_verif_success_header"),
                       GetLocalizedString("kyc_verif_success_desc"));
        // Sent each time the outcome is drawn, so a status fetched again on resume is reported
        // again.
        Events().OnUIImpressionKycVerificationSuccess();
    } else if (IsKYCRejected(state)) {
        // Needs no test for missing data: without it State() gives eNotSubmitted, which is not a
        // rejected state.
        const std::string& reason = mData->FailReason();
        mOutcome->Show(
            Outcome::eFailure, GetLocalizedString("kyc_verif_failed_header"),
            reason.empty() ? GetLocalizedString("kyc_verif_failed_desc") : FormatLocalized("kyc_fail_reason", reason));
        Events().OnUIImpressionKycVerificationFailure();
    } else if (state == KYCStatus::eBlocked) {
        mOutcome->Show(Outcome::eFailure, GetLocalizedString("kyc_verif_block_header"),
                       GetLocalizedString("kyc_verif_block_desc"));
    } else {
        return false;
    }
    return true;
}

// The screen names no sounds of its own: it closes with the back sound and agrees with the tap, as the wallet's do.
void KYCStatusUI::OnClickCloseButton() {
    PlayBack();
    if (IsKYCInReview(State())) Events().OnTapKycVerificationInitiatedOkButton();
    if (IsKYCAccepted(State())) Events().OnTapKycVerificationSuccessOkButton();
    // Both ways of closing send the same payload type, so a receiver has to read mAgreed to tell
    // them apart.
    CloseWith(KYCStatusFeedback{.mAgreed = false, .mData = mData});
}

void KYCStatusUI::OnClickYesButton() {
    PlayTap();
    if (State() == KYCStatus::eRejected) Events().OnTapKycVerificationFailedResubmitButton();
    // Asked for before closing, while this screen is still the one on display.
    Host().GetBalanceInfo();
    CloseWith(KYCStatusFeedback{.mAgreed = true, .mData = mData});
}

void KYCStatusUI::OnClickContact() {
    PlayTap();
    OpenAccountLink("contact_us_url");
}

}  // namespace wb::platform
