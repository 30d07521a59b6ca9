/*
 * Declares a controller that is also a panel of the main menu. Everything it declares is private,
 * so other code reaches it through the virtual functions of its two bases, while the click
 * handlers stay its own.
 */
#pragma once

#include <string>

#include "engine/ui/View.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/screens/menu/IMainMenuPanel.h"

namespace wb::platform {

// Declared only by name, because a reference in a parameter list needs no full definition.
struct SelfKycInitResponse;

/// The wallet tab: the balances, the state of the identity check, and the ways to every screen about money.
class MainMenuWallet : public ui::Controller, public IMainMenuPanel {
private:
    void Bind(ui::View& view) override;
    void OnPreDisplay() override;
    void OnHide() override;
    void OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    void UpdateBalance(const WalletBalanceInfo& info);
    void ShowKYCStatus(KYCStatus inStatus);

    void OnClickAddCash();
    void OnClickWithdrawCash();
    void showCashoutDisabledUI();
    void OnClickEarnTokens();
    void OnClickTokenTransactionHistory();
    void OnClickCashTransactionHistory();
    void OnClickTicketTransactionHistory();
    void OnClickTicketsAbout();
    void OnClickMyCoupons();
    void OnClickYoutubeCard();
    void OnClickTermsAndConditions();
    void OnClickPrivacyPolicy();
    void OnClickContact();

    void OnClickKYCStatus();
    void OnSelfKycInitiated(const SelfKycInitResponse& inResponse);
    // Takes its strings by value: a coroutine can outlive the call that starts it, and references
    // could then dangle.
    Routine WaitAndRespondFotKYC(std::string inUserId, std::string inHash);
};

}  // namespace wb::platform
