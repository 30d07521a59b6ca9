#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/client/core/request/ServerMessageType.h"
#include "platform/client/features/wallet/WithdrawalRecords.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

struct SimpleDialogFeedback;
struct WalletBalanceInfo;

/// Pays winnings out to the player's Paytm wallet, once the rules allow it. See docs/payments.md.
class WithdrawCashUI : public SDKUserInterface {
public:
    WithdrawCashUI() : SDKUserInterface(UserinterfaceType::eWithdrawCashUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;

    void RequestDetails();
    void OnDetails(RequestStatus inStatus, const PlayerWithdrawDetailServerResponse* inReply);
    void UpdateDetails();
    void ShowMinimum();
    void UpdateBalance(const WalletBalanceInfo& inWallet);
    void OnAmountValueChanged(const std::string& inText);
    void SetWithdrawButtonInteractability(bool inEnabled);
    std::int64_t Minimum() const;

    void OnClickWithdraw();
    void Withdraw(int inAmount);
    void OnKYCStatus(int inAmount, bool inIsUpperBand, RequestStatus inStatus, const KYCStatusServerInfo* inReply);
    void PayOut(int inAmount);
    void OnPayout(int inAmount, RequestStatus inStatus, const PaytmCheckOutServerResponse* inReply);
    /// Shows an earlier payout whose reply was lost. `inOtherwise` runs when there is none, or it was never made.
    void SettleEarlierPayout(std::function<void()> inOtherwise);
    void ShowPayout(const std::string& inOrderId, int inAmount);

    void OnDialogClosed(const SimpleDialogFeedback& inAnswer);
    void OnPayoutClosed(const WithdrawalUIFeedback& inResult);
    void ShowMinAmountDialog();
    void ShowCashoutDisabledUI();
    void InitializeAlertPanel();
    void OnClickProceedInAlertPanel();
    void OnClickNotNowInAlertPanel();
    void OnClickTransactionHistory();
    void OnClickClose();
    void ShowLoading(ServerMessageType inAwaited);

    WithdrawCashData mWithdrawCashData;
    std::optional<PlayerWithdrawDetailServerResponse> mServerData;
    std::string mOrderId;              // of the last payout made here
    bool mShowsEarlierPayout = false;  // which the figures may count already
    ServerMessageType mAwaited{};      // while the loading panel shows

    Handle<ui::Field> mWithdrawInput;
    Handle<ui::Button> mWithdrawButton;
    Handle<ui::Label> mWinningBalanceText;
    Handle<ui::Widget> mDetails, mUnavailable, mAlertPanel, mLoadingPanel;
};

}  // namespace wb::platform
