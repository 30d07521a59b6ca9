/*
 * Photographs the wallet's pages for adding cash, withdrawing, history, identity checks and
 * coupons. SetUp signs in one verified player with money, and each test then shapes the state
 * through the server, the SDK or the account before Take opens a page. Changes last until the end
 * of a test, so the empty and ordinary looks are shot before the changed ones.
 */
#include "platform/client/features/engagement/CampaignsClient.h"
#include "tests/support/wallet/WalletTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;

class WalletShots : public test::WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        player = SignIn({.wallet = {.deposit = 120, .winnings = 345.5}, .verified = true, .welcomed = true});
        RunFor(16);  // until the SMS with the code has come and gone
    }

    // `use` runs after each showing and before its picture, so taps and typing are repeated on a
    // newly opened page. By default it does nothing.
    void Take(
        const std::string& name, UserinterfaceType type, const Payload& data = 0,
        const std::function<void()>& use = [] {}) {
        ShootInBothLanguages(name, [&] {
            Show(type, data);
            use();
        });
    }
    // Asks the server directly in the player's name, with no page involved. The 100 is covered by
    // the winnings of 345.5, and the order id is what a status page can later ask about.
    void PayOut(const std::string& order) {
        server.Ask(player, 133, json::Value::Object({{"order_id", order}, {"amount", 100}}));
    }
};

TEST_F(WalletShots, CashIn) {
    ShowAddCash();
    Stack().LeavePlatform();
    Take("AddCashUI", eAddCashUI);
    // Set only after the plain page has been shot, because the packs stay with the SDK and would
    // show in that picture too.
    SDK().Campaigns().PlayerSaveDetail().SetOrvistanPoweredExclusivePacks(std::vector{1, 2, 3}, "offer");
    Take("AddCashUI.offers", eAddCashUI);

    using enum CashInTransactionStatus;
    const std::vector<WonReward> bonus{{VirtualCurrency::eCash, 10}, {VirtualCurrency::eRallToken, 50}};
    for (const auto& [look, status] :
         {std::pair{"", eTransactionSuccess}, {".pending", eTransactionPending}, {".failed", eTransactionFailed}})
        Take(std::string("PaymentStatusUI") + look, ePaymentStatusUI,
             PaymentStatusData{{status, "", "pay_20417"}, "100", {}, bonus});
}

TEST_F(WalletShots, Withdrawal) {
    Take("WithdrawCashUI", eWithdrawCashUI);
    const WithdrawalUIData payout{"1000042T20270115080000Rk3f9Xw2", 100};
    // The order has to exist on the server before its status page is opened.
    PayOut(payout.OrderId());
    Take("WithdrawalStatusUI", eWithdrawalStatusUI, payout);
    // Two replies cover the two languages, at one request per showing. The count must match, or a
    // leftover would answer the next picture's request.
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "result": {"status": "FAILURE"}})")),
                  {.message = 135, .times = 2});
    Take("WithdrawalStatusUI.failed", eWithdrawalStatusUI, payout);
    // An error says nothing about the payout itself, which gives the third look: neither paid nor
    // failed.
    server.Inject(Fault::Status(500), {.message = 135, .times = 2});
    Take("WithdrawalStatusUI.unknown", eWithdrawalStatusUI, payout);
    // Comes last, since the changed account would affect any withdrawal page opened after it.
    ChangeAccount("kyc_status = 13");
    Take("WithdrawCashUI.alert", eWithdrawCashUI, 0, [&] { TapAndRest("WithdrawCashUI/withdraw"); });
}

TEST_F(WalletShots, History) {
    // Shot before the first payout, while there is no withdrawal to list.
    Take("TransactionUI.empty", eTransactionUI, 2);
    PayOut("first");
    Take("TransactionUI", eTransactionUI, 1);
    Take("TransactionUI.withdrawals", eTransactionUI, 2);
    // The info page is reached by tapping a row, so it depends on the payout made above.
    Take("TransactionInfoUI", eTransactionUI, 1, [&] { TapAndRest("TransactionScrollItem[0]"); });
}

TEST_F(WalletShots, Identity) {
    Take("KYCSelectionUI", eKYCSelectionUI);
    // Submits the form untouched; the next picture submits it filled in.
    Take("KYCSubmissionUI", eKYCSubmission, 0, [&] { Tap("submit"); });
    Take("KYCSubmissionUI.filled", eKYCSubmission, 0, [&] {
        Tap("kind");
        // The entry is looked up by its translated text, so the same tap works in both languages.
        TapText(GetLocalizedString("kyc_voter"));
        Type("KYCSubmissionUI/number", "ABC123");
        Type("KYCSubmissionUI/name", "Asha Rao");
        TapAndRest("upload");
        TapAndRest("PicturePicker/photo[0]");
        TapAndRest("submit");
    });
    for (const auto& [look, state] : {std::pair{"", 2}, {".review", 1}, {".failed", 3}, {".blocked", 4}})
        Take(std::string("KYCStatusUI") + look, eKYCStatusUI,
             KYCStatusUIData{KYCStatus(state), KYCDocument::eAdhar, "XXXXXXXX4821"});
}

TEST_F(WalletShots, Coupons) {
    Take("FirstCouponCollectionUI", eFirstCouponCollection);
    // Removes whatever coupons exist by now, so that the empty look does not depend on the picture
    // before.
    server.Query("DELETE FROM coupons");
    Take("MyCouponsUI.empty", eMyCouponsUI);
    Take("SelectCouponsUI", eSelectCouponsUI, WinCoupons(2), [&] { Tap("SelectCouponsScrollItem[1]"); });
    // Three coupons for this player; the pictures below need at least two rows, as they use rows 0
    // and 1.
    server.Query(
        fmt::format("INSERT INTO coupons (account, coupon) VALUES ('{0}', 4), ('{0}', 2), ('{0}', 1)", player));
    Take("MyCouponsUI", eMyCouponsUI);
    Take("CouponDetailsUI", eMyCouponsUI, 0, [&] { TapAndRest("MyCouponsScrollItem[0]"); });
    // Holding the row for 0.8 seconds brings up the deleting look. The release is part of the
    // lambda, so the pointer is not still down when the page is shown again.
    Take("MyCouponsUI.deleting", eMyCouponsUI, 0, [&] {
        Press("MyCouponsScrollItem[1]");
        RunFor(0.8);
        Release();
    });
}

}  // namespace
}  // namespace wb::platform
