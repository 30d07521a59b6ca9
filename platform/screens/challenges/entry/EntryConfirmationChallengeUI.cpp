/*
 * Asks the server whether the player may take a challenge, shows the fee if so, and passes the
 * challenge on when the player confirms. Opening the pop-up and returning from an overlay both
 * lead to CheckPendingChallenges, whose reply picks the fee, an alert or just the close button.
 * OnClickOK then closes the pop-up through HandOn, with a payload that depends on the screen that
 * opened it.
 */
#include "platform/screens/challenges/entry/EntryConfirmationChallengeUI.h"

#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/screens/common/EntryPanel.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

EntryFee FeeOf(const ChallengeDetails& inChallenge) {
    return {inChallenge.EntryType(), inChallenge.EntryCount(), static_cast<double>(inChallenge.BonusCashLimit())};
}

// A cash challenge with a fee above 0 claims for itself. Any other entry claims for the host's
// active challenge, and without one nothing is claimed.
void ClaimReferral(const ChallengeDetails& inEntered) {
    const ChallengeInfo* active = Host().ActiveChallenge();
    const bool isForCash = inEntered.EntryType() == VirtualCurrency::eCash && inEntered.EntryCount() > 0;
    if (!isForCash && !active) return;
    const ChallengeDetails& challenge = isForCash ? inEntered : active->ChallengeDet();
    ClaimReferralOnEntry(challenge.Category(), challenge.ChallengeTemplateID(), /*inIsChallenge*/ true);
}

}  // namespace

WB_REGISTER_COMPONENT(EntryConfirmationChallengeUI);

void EntryConfirmationChallengeUI::Bind(ui::View& view) {
    mLoadingPanelMain = view.Item("checking");
    mAlertPanel = view.Item("alert");
    view.Button("checking/stop").OnClick(this, &EntryConfirmationChallengeUI::OnClickClose);
    view.Button("alert/ok").OnClick(this, &EntryConfirmationChallengeUI::OnClickClose);
    mCloseButton = view.Button("close").OnClick(this, &EntryConfirmationChallengeUI::OnClickClose);
    mPanel = view.Item("entry").Add<EntryPanel>(EntryPanel::Figures::ePlain);
    mPanel->Confirmed.Add(this, &EntryConfirmationChallengeUI::OnClickOK);
    mPanel->Cancelled.Add(this, &EntryConfirmationChallengeUI::OnClickClose);
}

// Takes bare challenge details or a full entry. Any other payload leaves mData empty, which ends
// in the "unavailable" alert.
void EntryConfirmationChallengeUI::OnInitialize(UserinterfaceType fromUI, const Payload& inData) {
    mFromUI = fromUI;
    mData.reset();
    if (const auto* challenge = inData.As<ChallengeDetails>()) mData = EntryChallengeUIData{*challenge};
    if (const auto* entry = inData.As<EntryChallengeUIData>()) mData = *entry;
    CheckPendingChallenges();
}

// Whatever the overlay was, the balance and the permission may have changed under it, so both are
// asked for again.
void EntryConfirmationChallengeUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    Host().GetBalanceInfo();
    CheckPendingChallenges();
}

void EntryConfirmationChallengeUI::CheckPendingChallenges() {
    if (!mData) return ShowAlertPanel("chlng_unavailable_header", "chlng_unavailable_desc");
    mPanel->SetPrizeLine(PrizePoolLine(mData->ChallengeDet()));
    // Hidden for the whole check, and shown again only if the check fails. Until then the loading
    // panel's stop button is the way out.
    mCloseButton->Hide();
    EnableLoadingMain(true);
    SDK().Challenges().GetPendingChallengesInfo(mData->ChallengeDet().ChallengeTemplateID(),
                                                WhileShown(&EntryConfirmationChallengeUI::OnPendingChallenges));
}

void EntryConfirmationChallengeUI::OnPendingChallenges(RequestStatus inStatus,
                                                       const ChallengesPendingServerResponse* inReply) {
    if (IsOk(inStatus, inReply)) {
        EnableLoadingMain(false);
        ShowFee();
    } else if (inStatus == RequestStatus::eSuccess && inReply && inReply->Status() == ServerStatusCode::eEntryFull) {
        ShowAlertPanel("chlng_q_header", "chlng_q_desc");
    } else {
        // A failed check offers nothing to enter: only the corner button, which closes as the back key does.
        EnableLoadingMain(false);
        mCloseButton->Show();
    }
}

// Hides the alert and the entry panel whichever way it is called, so callers must show their own
// panel after it, never before.
void EntryConfirmationChallengeUI::EnableLoadingMain(bool inEnable) {
    mLoadingPanelMain->SetVisible(inEnable);
    mAlertPanel->Hide();
    GetView().Item("entry").Hide();
}

void EntryConfirmationChallengeUI::ShowAlertPanel(std::string_view inHeaderKey, std::string_view inDescriptionKey) {
    EnableLoadingMain(false);
    GetView().Label("alert/header").SetText(GetLocalizedString(inHeaderKey));
    GetView().Label("alert/description").SetText(GetLocalizedString(inDescriptionKey));
    mAlertPanel->Show();
}

// The figures are those of the wallet at this moment: a later balance shows at the next check.
void EntryConfirmationChallengeUI::ShowFee() {
    GetView().Item("entry").Show();
    // mData is set here, because the check that leads to this point is not sent without it.
    mPanel->Show(FeeOf(mData->ChallengeDet()));
}

void EntryConfirmationChallengeUI::OnClickOK() {
    PlayTap();
    // A copy, because whoever takes the challenge may open this pop-up again.
    const EntryChallengeUIData entry = *mData;
    // The pop-up closes here, before the event and the referral, which therefore read the local
    // copy and not mData.
    HandOn(entry);
    Events().OnSinkCurrency(entry.ChallengeDet().EntryType(), entry.ChallengeDet().EntryCount());
    ClaimReferral(entry.ChallengeDet());
}

void EntryConfirmationChallengeUI::HandOn(const EntryChallengeUIData& inEntry) {
    using enum UserinterfaceType;
    // Each opener gets the payload it reads: the match screen needs the whole entry to see whether
    // the room was full, the result screen only a yes, and the chat its own message if there is
    // one.
    switch (mFromUI) {
        case eChallengeMatchUI: return CloseWith(inEntry);
        case eChallengeResultUI: return CloseWith(true);
        case ePersonalChatUI:
            return CloseWith(inEntry.ChatMessage() ? Payload(*inEntry.ChatMessage()) : Payload(inEntry.ChallengeDet()));
        case eBattleZoneNewFeesUI: return CloseWith(inEntry.ChallengeDet());
        // Any other opener knows nothing of matches, so the match screen is opened from here, as
        // for a new challenge.
        default: CloseWith(); Host().DisplayUI(eChallengeMatchUI, inEntry.ChallengeDet());
    }
}

}  // namespace wb::platform
