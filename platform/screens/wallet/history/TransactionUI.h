#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/screens/wallet/history/TransactionInfoHandler.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

struct WalletBalanceInfo;

/// The wallet's history. Its payload is the tab to begin on: 0 tokens, 1 cash, 2 withdrawals, 3 gold tickets.
class TransactionUI : public SDKUserInterface {
public:
    TransactionUI() : SDKUserInterface(UserinterfaceType::eTransactionUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void UpdateBalance(const WalletBalanceInfo& inWallet);
    void OnClickDropdownOption(int inTab);
    void OnClickRetry();
    void OnClickClose() { OnBackButtonPressed(); }
    void ShowTab(int inTab);
    void OnPageArrived(int inTab);
    void OnPageFailed(int inTab);

    static constexpr int kNoTab = -1;
    static constexpr int kNothingShown = std::numeric_limits<int>::min();  // before a display picks its first tab
    static constexpr float kTapVolume = 0.5f;

    std::vector<std::unique_ptr<TransactionInfoHandler>> mHandlers;  // by tab, for one display
    int mTab = kNoTab;
    float mVolumeSFX = kTapVolume;  // of the tab's sound; silent while the screen picks its first tab

    Handle<ui::DropDown> mDropdown;
    Handle<ui::RecyclingList> mList;
    Handle<ui::Label> mEmptyLabel;
    Handle<ui::Widget> mFailedPanel, mLoadingPanel;
};

}  // namespace wb::platform
