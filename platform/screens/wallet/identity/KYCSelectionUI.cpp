/*
 * Offers the video and document routes of the identity check and starts the chosen one. Opening
 * the screen works out from the wallet, the settings and the attempts left which rows can be
 * tapped and which is chosen at first. Select keeps the stored choice and the highlighted row in
 * step, and proceeding acts on that stored choice.
 */
#include "platform/screens/wallet/identity/KYCSelectionUI.h"

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/screens/wallet/identity/VideoCheck.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

using enum KYCSubmissionTypes;

WB_REGISTER_COMPONENT(KYCSelectionUI);

void KYCSelectionUI::Bind(ui::View& view) {
    mVideoRow = view.Button("video").OnClick(this, [this] { Select(eVideoKYC); });
    mManualRow = view.Button("manual").OnClick(this, [this] { Select(eManualKYC); });
    mLoadingPanel = view.Item("loading");
    view.Button("proceed").OnClick(this, &KYCSelectionUI::OnClickProceed);
    view.Button("back").OnClick(this, &KYCSelectionUI::OnBackButtonPressed);
}

void KYCSelectionUI::OnInitialize(UserinterfaceType, const Payload&) {
    mLoadingPanel->Hide();
    // Read without making up an empty wallet when none has arrived yet; its state then counts as not submitted.
    const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet();
    const bool isForced = wallet && wallet->KYCStatus() == KYCStatus::eVideoKYCForcedRejected;
    const bool isOffered = SDK().MirvoSDKSettings().IsVideoKYCRequired();
    // A forced rejection opens the video row even when video is not offered or no attempts are
    // left.
    const bool allowsVideo = isForced || (isOffered && HasVideoAttemptsLeft());
    mVideoRow->SetInteractable(allowsVideo);
    // After a forced rejection the document route opens only once the video attempts are used up.
    // With attempts left, video is the only way on.
    mManualRow->SetInteractable(!isForced || !HasVideoAttemptsLeft());
    // When video is offered but its attempts are used up, nothing is chosen and the player must
    // pick the document row. When it is not offered at all, that row is chosen at once.
    Select(allowsVideo ? eVideoKYC : isOffered ? KYCSubmissionTypes::eNone : eManualKYC);
}

void KYCSelectionUI::Select(KYCSubmissionTypes inRoute) {
    mKYCSubmissionTypeSelected = inRoute;
    mVideoRow->SetSelected(inRoute == eVideoKYC);
    mManualRow->SetSelected(inRoute == eManualKYC);
}

void KYCSelectionUI::OnClickProceed() {
    if (!IsOnTop()) return;  // a second tap of the same touch would open the form twice
    PlayTap();
    // With no route chosen neither condition holds, and the tap opens nothing.
    if (mKYCSubmissionTypeSelected == eManualKYC) Host().DisplayUI(UserinterfaceType::eKYCSubmission);
    if (mKYCSubmissionTypeSelected == eVideoKYC) StartVideoCheck(*this, mLoadingPanel, /*inNeedsUserId*/ false);
}

void KYCSelectionUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // A form closed without feedback was not submitted, so this screen stays for another choice.
    // The status screen closes it whatever it returns.
    const bool wasSubmitted = fromUI == UserinterfaceType::eKYCSubmission && inData.As<KYCStatusFeedback>();
    if (wasSubmitted || fromUI == UserinterfaceType::eKYCStatusUI) OnBackButtonPressed();
}

}  // namespace wb::platform
