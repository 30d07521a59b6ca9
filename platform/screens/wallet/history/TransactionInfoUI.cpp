/*
 * Shows one transaction's record, looked up by the id that comes in the payload. Opening the
 * screen puts up the loading panel and sends the request; the reply then swaps that panel for
 * either the record or the unavailable notice.
 */
#include "platform/screens/wallet/history/TransactionInfoUI.h"

#include "platform/client/core/ServerClock.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(TransactionInfoUI);

void TransactionInfoUI::Bind(ui::View& view) {
    mRecord = view.Item("record");
    mUnavailable = view.Item("unavailable");
    mLoadingPanel = view.Item("loading");
    view.Button("back").OnClick(this, &TransactionInfoUI::OnClickBack);
}

void TransactionInfoUI::OnClickBack() {
    PlayBack();
    CloseWith();
}

void TransactionInfoUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mUIFeed = inData.Or<TransactionInfoUIFeed>();
    mRecord->Hide();
    mUnavailable->Hide();
    mLoadingPanel->Show();
    // Without a feed there is no id to ask about, so no request goes out and the loading panel
    // stays up.
    if (!inData.As<TransactionInfoUIFeed>()) return;
    SDK().Wallet().GetTransactionDetail(mUIFeed.TransactionID(), WhileShown(&TransactionInfoUI::OnDetails));
}

void TransactionInfoUI::OnDetails(RequestStatus inStatus, const TransactionDetailsServerInfo* inReply) {
    mLoadingPanel->Hide();
    if (inStatus == RequestStatus::eExpired) return;  // answered again after the refresh
    // A reply can succeed and still carry no details, so both are checked before the dereference
    // below.
    if (!IsOk(inStatus, inReply) || !inReply->Details()) return mUnavailable->Show();

    const TransactionAdvanceInfo& details = *inReply->Details();
    const std::string_view source = details.GetTransactionSourceTextKey();
    const ui::View view = GetView();
    view.Label("event").SetText(GetEventName(details.Event()));
    view.Label("source").SetText(source.empty() ? "" : GetLocalizedString(source));
    view.Label("destination").SetText(GetTransactionDestinationText(details.TransactionDestination()));
    view.Label("app").SetText(details.AppName());
    view.Label("amount").SetText("₹ " + text::ToString(details.Amount()));
    view.Label("id").SetText(mUIFeed.TransactionID());
    view.Label("date").SetText(LocalTime(details.TransactionTimeStamp()).ToString("dd/MM/yyyy, hh:mm tt"));
    // Shown last: the labels are filled while the record is still hidden, so text from an earlier
    // transaction is not seen.
    mRecord->Show();
}

}  // namespace wb::platform
