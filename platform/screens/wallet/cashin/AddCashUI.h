#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Rows.h"
#include "platform/screens/wallet/cashin/CashPackItem.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class ICashInSdkHandler;
struct WalletBalanceInfo;

/// Takes a deposit: an amount, typed or from a pack, and the gateway through which to pay it.
class AddCashUI : public SDKUserInterface {
public:
    AddCashUI() : SDKUserInterface(UserinterfaceType::eAddCashUI) {}

    /// What a selected cell tells its screen.
    void SetInputFieldText(const std::string& inText);
    void SetBonusRewardText(const std::string& inText);

private:
    /// What was asked for when Pay was tapped. The screen may have changed or closed by the time it is answered.
    struct Deposit {
        int mAmount = 0;
        std::optional<BoosterPack> mPack;
        AddCashSource mSource{};
        UserinterfaceType mSourceUI{};
    };

    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;

    void SetUpPanel(bool inExclusivePacksShown);
    template <class Pack>
    void FillRow(ui::Rows<CashPackItem>& inRow, std::vector<Pack> inPacks,
                 void (AddCashUI::*inOnClick)(const CashPackItem&));
    std::optional<std::string> RequestedAmount() const;
    void UpdateBalance(const WalletBalanceInfo& inWallet);

    void OnClickCashPack(const CashPackItem& inCell) { SelectCashPack(&inCell); }
    void OnClickExclusivePack(const CashPackItem& inCell);
    void SelectCashPack(const CashPackItem* inCell);
    void OnAmountValueChanged(const std::string& inText);
    void SetPayButtonInteractability(bool inEnabled);

    void OnClickPay();
    void OnClickPayRazorPay();
    void Pay(ICashInSdkHandler&& inGateway);
    void OnPaymentResult(const Deposit& inDeposit, const CashInResult& inResult);
    void ShowLoading(bool inShow);

    UserinterfaceType mSourceUI{};
    AddCashData mAddCashData;
    // The offer that applies to the amount in the field: its id is sent, its boosters are the bonus told.
    std::optional<BoosterPack> mExclusivePack;
    bool mIsPaying = false;  // outlasts a display, as the payment does
    // Lives as long as something can still answer the payment. A request that the player gave up at a network
    // failure is dropped with its answer, and the payment then ends without a result.
    std::weak_ptr<const void> mPayment;

    ui::Rows<CashPackItem> mCashPackItems, mBoosterPackItems;
    Handle<ui::ScrollView> mCashPackScroll, mExclusivePackScroll;
    Handle<ui::Field> mCashInput;
    Handle<ui::Label> mBalanceText, mBonusRewardText, mYouArePayingText;
    Handle<ui::Button> mButtonPay, mButtonRazorpay;
    Handle<ui::Widget> mLoadingPanel;
};

}  // namespace wb::platform
