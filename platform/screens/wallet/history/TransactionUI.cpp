/*
 * Runs the wallet history screen, where a dropdown picks one of several lists, each backed by its
 * own handler that keeps the pages fetched so far. Choosing a tab goes through
 * OnClickDropdownOption to ShowTab, which fills the list from what the handler holds and asks for
 * the first page if none has come. Handlers report back with their tab number, and a report for a
 * tab that is not chosen changes nothing on screen. The balances are updated separately, through
 * the host's balance event.
 */
#include "platform/screens/wallet/history/TransactionUI.h"

#include "platform/client/core/account/BalanceClient.h"
#include "platform/screens/wallet/history/TransactionScrollItem.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

struct HistoryTab {
    VirtualCurrency mCurrency;
    const char* mNameKey;
    const char* mEmptyKey;
};

// The position here is the tab number. It also indexes the handlers and the dropdown's options,
// and the payload uses the same numbers, so a new order would change which list a caller opens.
constexpr HistoryTab kTabs[] = {
    {VirtualCurrency::eRallToken, "token_history_dropdown", "empty_token_transactions"},
    {VirtualCurrency::eCash, "cash_history_dropdown", "empty_cash_transactions"},
    {VirtualCurrency::eNone, "withdraw_history_dropdown", "empty_withdraw_transactions"},
    {VirtualCurrency::eGoldTicket, "ticket_history_dropdown", "empty_ticket_transactions"},
};

}  // namespace

WB_REGISTER_COMPONENT(TransactionUI);

void TransactionUI::Bind(ui::View& view) {
    mDropdown = view.DropDown("tabs");
    mDropdown->Changed.Add(this, &TransactionUI::OnClickDropdownOption);
    mList = view.List("list").SetCell<TransactionScrollItem>();
    mEmptyLabel = view.Label("empty");
    mFailedPanel = view.Item("failed");
    mLoadingPanel = view.Item("loading");
    view.Button("retry").OnClick(this, &TransactionUI::OnClickRetry);
    view.Button("back").OnClick(this, &TransactionUI::OnClickClose);
}

void TransactionUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const ui::View view = GetView();
    view.Label("cash/caption").SetText(GetLocalizedString("cash_balance") + " :");
    view.Label("tokens/caption").SetText(GetLocalizedString("token_balance") + " :");
    view.Label("tickets/caption").SetText(GetLocalizedString("ticket_balance") + " :");
    Follow(Host().OnBalanceUpdate, &TransactionUI::UpdateBalance);
    // Until the wallet is known the counts show nothing, rather than a balance of nought.
    if (const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet()) UpdateBalance(*wallet);

    mHandlers.clear();
    // Must differ from any tab that can be asked for, kNoTab included; otherwise the call below
    // would return early and leave the panels as they were.
    mTab = kNothingShown;
    std::vector<std::string> options;
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        options.push_back(GetLocalizedString(kTabs[tab].mNameKey));
        auto& handler = mHandlers.emplace_back(std::make_unique<TransactionInfoHandler>(kTabs[tab].mCurrency));
        // The tab is captured by value, since the loop variable is gone by the time a page
        // arrives.
        handler->OnTotalMessageCountChange.Add(this, [this, tab] { OnPageArrived(tab); });
        handler->OnPageFailed.Add(this, [this, tab] { OnPageFailed(tab); });
    }
    // The first tab comes up silently; a missing or unknown tab leaves every list hidden until one is chosen.
    const int wanted = inData.Or<int>(kNoTab);
    mVolumeSFX = 0;
    OnClickDropdownOption(wanted);
    mDropdown->SetOptions(options);
    // The tab is already set by now, so a change reported for this same index would find nothing
    // to do.
    mDropdown->SetIndex(mTab);
    mVolumeSFX = kTapVolume;
}

void TransactionUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    const ui::View view = GetView();
    // Groups thousands and shows up to two decimals, with no trailing zeros: 1234.5 becomes
    // "1,234.5".
    view.Label("cash/count").SetText(text::Format("{0:#,0.##}", inWallet.GetBalance(VirtualCurrency::eCash)));
    view.Label("tokens/count").SetText(text::Format("{0:#,0.##}", inWallet.GetBalance(VirtualCurrency::eRallToken)));
    view.Label("tickets/count").SetText(text::Format("{0:#,0.##}", inWallet.GoldTicket()));
}

void TransactionUI::OnClickDropdownOption(int inTab) {
    if (inTab == mTab) return;
    Sounds().PlaySFX(SDKAudioClipType::eButtonTap, 0, false, mVolumeSFX);
    mTab = inTab;
    // No handler exists for such a number, so returning here also keeps ShowTab from indexing
    // outside mHandlers.
    if (inTab < 0 || inTab >= std::ssize(kTabs)) {
        mList->ClearCells();
        mList->Hide();
        mEmptyLabel->Hide();
        mFailedPanel->Hide();
        mLoadingPanel->Show();
        return;
    }
    ShowTab(inTab);
}

void TransactionUI::OnClickRetry() {
    PlayTap();
    // The failed panel comes up only while no first page has arrived, so ShowTab puts the loading
    // panel back and calls the handler again.
    ShowTab(mTab);
}

void TransactionUI::ShowTab(int inTab) {
    mTab = inTab;
    TransactionInfoHandler& handler = *mHandlers[inTab];
    const int total = handler.TotalLeaderboardCount();
    mList->ClearCells();
    mList->Show();
    mList->SetTotalCount(total);
    mList->Refill(&handler);
    mFailedPanel->Hide();
    mEmptyLabel->SetText(GetLocalizedString(kTabs[inTab].mEmptyKey));
    // A total of 0 means an empty history only once a page has arrived; before that it just means
    // nothing is known yet.
    mEmptyLabel->SetVisible(handler.Initialized() && total < 1);
    mLoadingPanel->SetVisible(!handler.Initialized());
    // Comes after the panels are set, because OnPageArrived looks at the loading panel to
    // recognise a first page.
    if (!handler.Initialized()) handler.APICall();
}

void TransactionUI::OnPageArrived(int inTab) {
    // The page is not lost: it stays in its handler and is shown when that tab is chosen.
    if (inTab != mTab) return;
    // A first page, or one that follows a failure, rebuilds the whole tab. A later page only
    // raises the count and refreshes the cells, without clearing them.
    if (mLoadingPanel->IsVisible() || mFailedPanel->IsVisible()) return ShowTab(inTab);
    mList->SetTotalCount(mHandlers[inTab]->TotalLeaderboardCount());
    mList->RefreshCells();
}

/// A later page is asked for again when the list next scrolls.
void TransactionUI::OnPageFailed(int inTab) {
    // Once one page is held the list stays up, and a later failure does not cover it with the
    // failed panel.
    if (inTab != mTab || mHandlers[inTab]->Initialized()) return;
    mLoadingPanel->Hide();
    mFailedPanel->Show();
}

}  // namespace wb::platform
