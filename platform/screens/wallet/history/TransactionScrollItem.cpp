/*
 * Fills one reusable row of the history list from an entry, or shows it as loading when there is
 * none. Initialize decides whether the row can open details, works out the direction of the money
 * from the event and the list together, and then sets the labels and pictures. The tap handler
 * relies on the id that the last Initialize left behind.
 */
#include "platform/screens/wallet/history/TransactionScrollItem.h"

#include "engine/ui/RichText.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

enum class Flow { eCredit, eWinning, eDebit };

constexpr int kWithdrawalInset = 40;  // where the missing event icon would stand

// The same event can count differently by list: a tournament entry is a debit in the cash list but
// a credit in the gold ticket list. The withdrawals are settled first, so there even a win event
// comes out as a debit. An event not named here counts as a credit.
Flow FlowOf(TransactionEvent inEvent, VirtualCurrency inList) {
    if (inList == VirtualCurrency::eNone) return Flow::eDebit;
    using enum TransactionEvent;
    switch (inEvent) {
        case eTournamentEntry:
        case eChallengeEntry:
        case eTournamentPlayed: return inList == VirtualCurrency::eGoldTicket ? Flow::eCredit : Flow::eDebit;
        case eTournamentWin:
        case eChallengeWin: return Flow::eWinning;
        case eWithdrawal:
        case eMegaTournaments:
        case eBonusCashExpire: return Flow::eDebit;
        default: return Flow::eCredit;
    }
}

// Gives only the opening tag, so the caller must add the closing one. A status outside the three
// named gets white, which means there is always a tag to close.
std::string ColorTagOf(TransactionStatus inStatus) {
    switch (inStatus) {
        case TransactionStatus::eAccepted: return "<color=#5dff51>";
        case TransactionStatus::eFailed: return "<color=#ff886b>";
        case TransactionStatus::eWating: return "<color=#efdd53>";
    }
    return "<color=#ffffff>";
}

/// As rich text.
std::string NameOf(const TransactionBasicInfo& inEntry, VirtualCurrency inList) {
    // A quest completion takes the quest's title if the settings know the quest; otherwise it is
    // named like any other entry of its list.
    if (inEntry.Event() == TransactionEvent::eQuestCompletion) {
        if (const auto* quest = SDK().MirvoSDKSettings().GetQuestsLocalization(inEntry.QuestId()))
            return GetLocalizedString(quest->Title());
    }
    // The label reads rich text, so a name holding something like "<b>" would act as markup if it
    // were not escaped.
    if (inList != VirtualCurrency::eNone) return ui::EscapeRichText(inEntry.AppName());
    const std::string_view status = inEntry.GetTransactionStatusTextKey();
    return GetTransactionDestinationText(inEntry.TransactionDestination()) + " - " +
           ColorTagOf(inEntry.TransactionStatus()) + (status.empty() ? "" : GetLocalizedString(status)) + "</color>";
}

}  // namespace

void TransactionScrollItem::Bind(ui::View& view) {
    mTransactionSourceText = view.Label("event");
    mGameNameText = view.Label("name");
    mTimeStampText = view.Label("date");
    mAmountText = view.Label("amount");
    mPlusOrMinus = view.Label("sign");
    mCurrencyIcon = view.Image("currency");
    mIcon = view.Item("mark");
    mDetailsArrow = view.Item("arrow");
    mDetailPanel = view.Item("details");
    mLoadingImage = view.Item("loading");
    view.Button(".").OnClick(this, &TransactionScrollItem::OnTapTransactionItem);
}

void TransactionScrollItem::Initialize(const TransactionBasicInfo* inEntry, VirtualCurrency inList) {
    const bool isWithdrawals = inList == VirtualCurrency::eNone;
    const bool hasDetails = inEntry && (isWithdrawals || inList == VirtualCurrency::eCash);
    // Rows are reused, so the id is cleared as well as set. Otherwise a row that now shows a token
    // entry, or is loading, would still open the transaction it held before.
    mTransactionId = hasDetails ? std::optional(inEntry->TransactionId()) : std::nullopt;
    RootWidget().SetInteractable(hasDetails);
    mDetailPanel->SetVisible(inEntry != nullptr);
    mLoadingImage->SetVisible(!inEntry);
    // A loading row keeps its old texts, but they sit in the details panel that was just hidden.
    if (!inEntry) return;

    const Flow flow = FlowOf(inEntry->Event(), inList);
    // A plain credit sets neither flag, so both must be written each time to undo what the row
    // showed before.
    RootWidget().Set("debit", flow == Flow::eDebit);
    RootWidget().Set("winning", flow == Flow::eWinning);
    mIcon->SetVisible(!isWithdrawals);
    RootWidget().Set("inset", isWithdrawals ? kWithdrawalInset : 0);
    mDetailsArrow->SetVisible(hasDetails);
    mTransactionSourceText->SetText(isWithdrawals ? GetLocalizedString("tnxn_typ_withdrawal")
                                                  : GetEventName(inEntry->Event()));
    const std::string name = NameOf(*inEntry, inList);
    mGameNameText->SetText(name);
    mGameNameText->SetVisible(!name.empty());
    mTimeStampText->SetText(LocalTime(inEntry->TransactionTimeStamp()).ToString("dd/MM/yyyy"));
    mPlusOrMinus->SetText(flow == Flow::eDebit ? "-" : "+");
    // The withdrawals list has no currency of its own, so its rows borrow the cash picture.
    mCurrencyIcon->SetPicture(
        Host().MirvoUISettings().GetVariantSprite(isWithdrawals ? VirtualCurrency::eCash : inList));
    mAmountText->SetText(text::ToString(text::Round(inEntry->Amount(), 2)));
}

void TransactionScrollItem::OnTapTransactionItem() {
    if (!IsOnTopScreen(Owner())) return;
    PlayTap();
    if (mTransactionId) Host().DisplayUI(UserinterfaceType::eTransactionInfoUI, TransactionInfoUIFeed{*mTransactionId});
}

}  // namespace wb::platform
