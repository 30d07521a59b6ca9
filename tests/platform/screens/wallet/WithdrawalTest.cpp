/*
 * Checks the withdrawal rules alone, then the whole path from the amount field to the status
 * screen against a sandbox server. The first test feeds JudgeWithdrawal a table, and the others
 * share a signed-in player and drive the screens by typing and tapping. Faults put on the server
 * lose, refuse, hold or replace chosen answers, and the winnings left in the ledger then show what
 * was really paid. That sum matters most in the tests of lost replies, expired sessions and
 * restarts, where a payout must be neither repeated nor forgotten.
 */
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WithdrawalRecords.h"
#include "platform/screens/wallet/withdrawal/WithdrawalRules.h"
#include "tests/support/wallet/WalletTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;

// Faults are aimed at one of these messages at a time: kPayout moves the money, kCheck asks
// afterwards what became of it, and kIdentity asks how the player's verification stands.
constexpr auto kPayout = ServerMessageType::eCashOutViaPaytm;
constexpr auto kCheck = ServerMessageType::eCheckOrderIdStatus;
constexpr auto kIdentity = ServerMessageType::eKYCStatus;

TEST(WithdrawalRules, ApplyInOrderAndLetTheLimitItselfPass) {
    SDKSettings settings;
    json::Read(json::Parse(R"({"wdr_min_limts": [20, 20, 20], "chlng_withdraw_count": 100, "daily_wdr_limit": 200,
                               "daily_wdr_count": 3, "min_wdr_kyc": 50, "max_wdr_kyc": 500})"),
               settings);
    using enum WithdrawalVerdict;
    // Several rows break more than one rule, and their verdict fixes which rule is asked first. An
    // amount of 300 with 400 withdrawn before and nine withdrawals today breaks the daily amount
    // (300 > 200), the daily count and the full check (700 > 500), yet only the daily amount is
    // named. Limits are inclusive: 100 + 100 today is exactly 200 and pays, and 400 + 100 in all
    // is exactly 500 and pays, while 401 + 100 does not. The row of 20 with 80 withdrawn before
    // pays in spite of 500 and nine today, so the daily rules do not bind every withdrawal.
    const struct {
        int amount, identity, ban, total, today, count;
        WithdrawalVerdict verdict;
    } cases[] = {
        {1, 10, 8, 0, 0, 0, eVideoCheckDue},
        {1, 13, 0, 0, 0, 0, eVideoCheckDue},
        {1, 2, 8, 0, 0, 0, eBanned},
        {19, 2, 0, 0, 0, 0, eBelowMinimum},
        {20, 2, 0, 0, 0, 0, ePay},
        {301, 2, 0, 0, 0, 9, eAboveWinnings},
        {300, 2, 0, 400, 0, 9, eAboveDailyAmount},
        {100, 2, 0, 100, 100, 2, ePay},
        {100, 2, 0, 450, 100, 3, eAboveDailyCount},
        {20, 2, 0, 80, 500, 9, ePay},
        {100, 2, 0, 401, 0, 0, eNeedsFullKYC},
        {100, 11, 0, 400, 0, 0, ePay},
        {51, 0, 0, 0, 0, 0, eAskKYCStatus},
        {51, 12, 0, 0, 0, 0, eAskKYCStatus},
        {50, 0, 0, 0, 0, 0, ePay},
        {50, 4, 0, 0, 0, 0, ePay},
        {50, 1, 0, 0, 0, 0, eAskKYCStatusQuietly},
        {50, 9, 0, 0, 0, 0, eAskKYCStatusQuietly},
    };
    // The loop variable has to stay a reference: the case number in the failure message is its
    // distance from the start of the array, and a copy would lie outside it.
    for (const auto& each : cases) {
        const WalletBalanceInfo wallet{
            .mCashWinning = 300, .mBanType = BanType(each.ban), .mKYCStatus = KYCStatus(each.identity)};
        PlayerWithdrawDetailServerResponse figures;
        figures.mTotalWithdrawals = each.total;
        figures.mTodaysWithdrawals = each.today;
        figures.mTodaysWithdrawalCount = each.count;
        EXPECT_EQ(JudgeWithdrawal(each.amount, wallet, figures, settings), each.verdict) << "case " << &each - cases;
    }
}

// Starts each test with a verified player who has 900.7 in winnings and the withdrawal form
// already open. A test that changes what the form reads on opening therefore goes back and opens
// it again.
class Withdrawal : public test::WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        player = SignIn({.wallet = {.winnings = 900.7}, .verified = true});
        Open();
    }

    void Open() { Show(eWithdrawCashUI, WithdrawCashData{}); }
    // Presses twice on purpose, so the tests that compare Paid() with a single amount also show
    // that a double tap does not pay double.
    void Withdraw(int amount) {
        Type("WithdrawCashUI/amount", std::to_string(amount));
        DoubleClick("WithdrawCashUI/withdraw");
    }
    /// The header of the dialog that refuses it, which is then dismissed.
    std::string Refusal(int amount) {
        Withdraw(amount);
        const std::string header = TextOf("SimpleDialogUI/header");
        Back();
        Rest();
        return header;
    }
    // Reads the header of the status screen, so it says something only once a payout has led
    // there.
    std::string Outcome() { return TextOf("WithdrawalStatusUI/header"); }
    // Measures the payouts by what the ledger has lost since SetUp, rounded because the difference
    // of two doubles need not be whole. It adds up over the whole test, and a test that grants or
    // removes winnings itself cannot use it.
    long Paid() const { return std::lround(900.7 - Ledger().winnings); }
};

// The order of the steps matters, because an earlier rule hides a later one. The 501 is tried
// before the daily limit is lowered to 300, which would otherwise refuse it first. Each later
// change takes away the reason for the previous refusal or adds one that is asked sooner.
TEST_F(Withdrawal, EachRuleRefusesInItsOwnWords) {
    EXPECT_EQ(TextOf("WithdrawCashUI/amount"), "900");
    EXPECT_EQ(Refusal(9), "Amount too small");
    EXPECT_EQ(Refusal(901), "Not enough winnings");
    EXPECT_EQ(Refusal(501), "Full verification needed");
    for (const auto& [amount, description] :
         {std::pair{9, "The least that you can withdraw is ₹10."},
          {501, "To withdraw more than ₹500 in all, you need a full identity check."}}) {
        Withdraw(amount);
        EXPECT_EQ(TextOf("SimpleDialogUI/description"), description);
        Back();
        Rest();
    }
    ChangeSettings(R"({"daily_wdr_limit": 300, "daily_wdr_count": 1})");
    EXPECT_EQ(Refusal(301), "Daily limit reached");

    EXPECT_EQ(TextOf("WithdrawCashUI/min"), "Min: ₹10");
    Withdraw(120);
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    // Counted after the payout has ended, so that any further request for the details would show
    // up in the comparison below.
    const std::size_t asked = server.Received(ServerMessageType::ePlayerWithdrawDetails).size();
    TapAndRest("WithdrawalStatusUI/ok");
    // The figures move on here, without asking: 120 withdrawn in all asks at least 50 of the next.
    EXPECT_EQ(TextOf("WithdrawCashUI/min"), "Min: ₹50");
    EXPECT_EQ(server.Received(ServerMessageType::ePlayerWithdrawDetails).size(), asked);
    // The amount is still within the day's limit, as 120 + 120 is 240 of 300, so it is the count
    // of one that refuses.
    EXPECT_EQ(Refusal(120), "No more withdrawals today");
    ChangeSettings(R"({"daily_wdr_count": 5, "enable_cash_out": false})");
    EXPECT_EQ(Refusal(120), GetLocalizedString("cash_out_disabled_header"));
    // Cash-out is still switched off here, so this also shows that the missing identity is named
    // before the closed cash-out.
    ChangeAccount("kyc_status = 0");
    EXPECT_EQ(Refusal(120), "Verify your identity");

    server.Ban(player, static_cast<int>(BanType::eWithdrawBan));
    ChangeAccount("kyc_status = 2");
    Withdraw(120);
    TapAndRest("SimpleDialogUI/no");
    EXPECT_EQ(openedLinks, std::vector{"https://support.example/withdrawal-block?account=" + player});
    // One payout of 120 went through, and none of the refusals before or after it took anything.
    EXPECT_EQ(Paid(), 120);
}

TEST_F(Withdrawal, TheFiguresAreLabelledAndTheAmountLosesItsLeadingZeros) {
    ChangeSettings(R"({"wdr_min_limts": [50], "daily_wdr_limit": 2500})");
    ChangeAccount("phone = '919876543210'");
    Back();
    Rest();
    Open();
    EXPECT_EQ(TextOf("WithdrawCashUI/winnings"), "Winnings: ₹900.7");
    EXPECT_EQ(TextOf("WithdrawCashUI/min"), "Min: ₹50");
    EXPECT_EQ(TextOf("WithdrawCashUI/dailyLimit"), "Daily limit: ₹2500");
    EXPECT_EQ(TextOf("WithdrawCashUI/phone"), "+91 9876543210");
    // An amount of 45 lies under the minimum of 50 and still leaves the button enabled: the button
    // asks only for an amount, and the rules answer after the tap. A lone zero is stripped to
    // nothing, which disables it.
    Type("WithdrawCashUI/amount", "0045");
    EXPECT_EQ(TextOf("WithdrawCashUI/amount"), "45");
    EXPECT_TRUE(CanTap("WithdrawCashUI/withdraw"));
    Type("WithdrawCashUI/amount", "0");
    EXPECT_EQ(TextOf("WithdrawCashUI/amount"), "");
    EXPECT_FALSE(CanTap("WithdrawCashUI/withdraw"));

    // The history opens on the withdrawals.
    Tap("WithdrawCashUI/history");
    Rest();
    EXPECT_EQ(Top(), eTransactionUI);
    EXPECT_EQ(server.Received(ServerMessageType::eWithdrawalHistory).size(), 1u);
    EXPECT_TRUE(server.Received(ServerMessageType::eTransactionHistroy).empty());
    Back();
    Rest();

    // Winnings below the minimum leave the amount to the player.
    server.Grant(player, {.winnings = 49.99 - 900.7});
    Manager().Run({ClientStep::eGetBalance});
    Back();
    Rest();
    Open();
    EXPECT_EQ(TextOf("WithdrawCashUI/winnings"), "Winnings: ₹49.99");
    // Where 900.7 was proposed as 900, 49 would fall short of the minimum of 50, so nothing is
    // proposed.
    EXPECT_EQ(TextOf("WithdrawCashUI/amount"), "");
    EXPECT_FALSE(CanTap("WithdrawCashUI/withdraw"));
}

TEST_F(Withdrawal, ADueVideoCheckComesFirstAndThenLetsItThrough) {
    ChangeAccount("kyc_status = 13");
    Withdraw(100);
    TapAndRest("alert/proceed");
    // Holding the answer keeps the request open long enough to look at the form in between. The
    // short patience has to be set before the tap, and the long one restored before the tests rest
    // again.
    server.Inject(Fault::Hold(), {.message = ServerMessageType::eUpdateSelftKYCDetails});
    patience = std::chrono::milliseconds(50);  // a frame does not wait for the held answer
    TapText("Pass the check");
    ASSERT_TRUE(RunUntil([this] { return !server.Received(ServerMessageType::eUpdateSelftKYCDetails).empty(); }));
    EXPECT_FALSE(IsShown("WithdrawCashUI/loading")) << "the answer is handed over under the question";
    EXPECT_TRUE(IsShown("WithdrawCashUI/alert"));
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    Rest();
    TapAndRest("KYCStatusUI/ok");
    EXPECT_TRUE(IsShown("WithdrawCashUI/alert")) << "the question stays until it is put away";
    TapAndRest("alert/notNow");
    // Passing the check does not pay by itself. The player asks again, and the total of 100 shows
    // that the first request was not paid as well.
    Withdraw(100);
    EXPECT_EQ(Paid(), 100);
}

TEST_F(Withdrawal, PastTheAttemptLimitOnlyAForcedVideoCheckIsStartedAndTheOtherGoesToTheChoice) {
    ChangeSettings(R"({"vd_kyc_attempt": 0})");
    // State 13 has to come last: its round ends with the video check still open, while the round
    // for 10 finds its way back to the form.
    for (const auto& [state, isChoice] : {std::pair{10, true}, {13, false}}) {
        ChangeAccount(fmt::format("kyc_status = {}", state));
        Withdraw(100);
        TapAndRest("alert/proceed");
        EXPECT_EQ(Top() == eKYCSelectionUI, isChoice) << state;
        EXPECT_EQ(Shows("Pass the check"), !isChoice) << state;
        if (!isChoice) continue;
        Back();
        EXPECT_TRUE(IsShown("WithdrawCashUI/alert")) << "the question stays";
        TapAndRest("alert/notNow");
    }
}

TEST_F(Withdrawal, AnEmptyListOfRulesStillHasItsHeadingButNoListHasNone) {
    // Reopens the form after each change and returns the text built from the new table.
    const auto rules = [&](std::string_view table) {
        ChangeSettings(table);
        Back();
        Rest();
        Open();
        return TextOf("WithdrawCashUI/rules");
    };
    // Two entries with empty lists give a single heading. In the second table the entry has no
    // list at all, and the text stays empty.
    EXPECT_EQ(rules(R"({"txn_mode_det": [{"ttype": 0, "rules": []}, {"ttype": 1, "rules": []}]})"), "  Note\n \n");
    EXPECT_EQ(rules(R"({"txn_mode_det": [{"ttype": 1}]})"), "");
}

TEST_F(Withdrawal, AnExpiredSessionHidesTheLoadingAndTheDetailsComeAfterTheRefresh) {
    Back();
    Rest();
    // The form is closed before the tokens expire, so that the request made on opening is the one
    // that meets the expired session. After the refresh the details arrive without a second Open.
    server.ExpireTokens();
    Open();
    Rest();
    EXPECT_EQ(Top(), eSessionExpiredDialog);
    EXPECT_FALSE(IsShown("WithdrawCashUI/loading"));
    EXPECT_FALSE(IsShown("WithdrawCashUI/unavailable"));
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(Top(), eWithdrawCashUI);
    EXPECT_EQ(TextOf("WithdrawCashUI/amount"), "900");
    EXPECT_FALSE(IsShown("WithdrawCashUI/unavailable"));
    EXPECT_TRUE(CanTap("WithdrawCashUI/withdraw"));
}

TEST_F(Withdrawal, AnApprovalThatTheWalletHasNotHeardOfPaysOnceAndSaysSo) {
    ChangeAccount("kyc_status = 1");
    Withdraw(10);
    EXPECT_EQ(Top(), eKYCStatusUI);
    Back();
    // Only the server's row changes here, so the wallet still believes 1. The second attempt has
    // to ask the server and, finding the approval, goes straight on to the payout.
    server.Query("UPDATE accounts SET kyc_status = 2");
    Withdraw(10);
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_EQ(Paid(), 10);
}

// The two interruptions end differently. After an expired session the refresh leads back to the
// form with nothing paid, and a new tap is needed. After a lost answer the retry carries the same
// request through to the payout.
TEST_F(Withdrawal, AnIdentityAnswerThatExpiredOrWasLostPaysOnlyOnceAsked) {
    ChangeAccount("kyc_status = 1");
    server.Query("UPDATE accounts SET kyc_status = 2");  // approved since the wallet was read
    server.ExpireTokens();
    Withdraw(100);
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(Top(), eWithdrawCashUI);
    EXPECT_TRUE(CanTap("WithdrawCashUI/withdraw"));
    EXPECT_EQ(Paid(), 0);

    server.Inject(Fault::DropAfterEffect(), {.message = kIdentity});
    Withdraw(100);
    TapAndRest("NoNetworkSDKUI/retry");
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_EQ(Paid(), 100);
}

TEST_F(Withdrawal, AnUnverifiedAnswerStopsOnlyAnAmountThatNeedsVerifying) {
    ChangeAccount("kyc_status = 1");
    server.Inject(Fault::Status(500), {.message = kIdentity});
    Withdraw(100);
    EXPECT_EQ(Top(), eWithdrawCashUI) << "a refused answer tells nothing";

    server.Query("UPDATE accounts SET kyc_status = 0");  // withdrawn since the wallet was read
    // The refused request above has already been counted, so only the growth from here on tells
    // how often the double tap asked.
    const std::size_t asked = server.Received(kIdentity).size();
    // With the answer that the player is unverified, 10 ends quietly on the form with no dialog
    // and no payout, while 11 is told to verify. The zero at the end covers both.
    Withdraw(10);
    EXPECT_EQ(server.Received(kIdentity).size(), asked + 1) << "asked once for a double tap";
    EXPECT_FALSE(IsShown("WithdrawCashUI/loading"));
    EXPECT_EQ(Top(), eWithdrawCashUI);
    Withdraw(11);
    EXPECT_EQ(TextOf("SimpleDialogUI/header"), "Verify your identity");
    EXPECT_EQ(Paid(), 0);
}

TEST_F(Withdrawal, RetryingALostReplyPaysOnce) {
    // The payout is booked and only its reply is lost, then the question about it is lost too,
    // which is why two retries are needed. Winnings down by 100 and not 200 show that retrying did
    // not book a second payout.
    server.Inject(Fault::DropAfterEffect(), {.message = kPayout});
    server.Inject(Fault::Drop(), {.message = kCheck});
    Withdraw(100);
    TapAndRest("NoNetworkSDKUI/retry");
    TapAndRest("NoNetworkSDKUI/retry");
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_EQ(Paid(), 100);
}

// Leaves a booked payout without its reply, once by cancelling and once by ending the program. In
// both cases merely opening the form brings up its outcome, so the knowledge of it has to survive
// a restart.
TEST_F(Withdrawal, APayoutWhoseReplyWasLostIsShownBeforeAnotherIsMade) {
    for (const bool isKilled : {false, true}) {
        // Paid() runs on over both rounds, so each round is measured from its own start.
        const long before = Paid();
        server.Inject(Fault::DropAfterEffect(), {.message = kPayout});
        Withdraw(100);
        if (isKilled) {
            Kill();
            Launch();
        } else {
            Tap("NoNetworkSDKUI/cancel");
        }
        Settle();
        Open();
        EXPECT_EQ(Outcome(), "Withdrawal initiated");
        EXPECT_EQ(TextOf("WithdrawalStatusUI/amount"), "Amount: ₹ 100");
        TapAndRest("WithdrawalStatusUI/ok");
        EXPECT_EQ(Top(), eWithdrawCashUI);
        EXPECT_EQ(Paid() - before, 100);
    }
    Withdraw(300);  // up to the limit exactly, so neither was counted twice
    // The sum is 100 + 100 + 300 = 500, the most allowed without a full identity check. A payout
    // counted twice would have made it 600 and drawn a refusal.
    EXPECT_EQ(Paid(), 500);
}

TEST_F(Withdrawal, ANewTapAfterALostReplyAndAnExpiredSessionPaysNothingMore) {
    server.Inject(Fault::DropAfterEffect(), {.message = kPayout});
    Withdraw(100);
    server.Inject(Fault::Status(401), {.message = kPayout});
    TapAndRest("NoNetworkSDKUI/retry");
    TapAndRest("SessionExpiredSDKUI/refresh");
    // The new tap asks for 150 but is answered with the outcome of the earlier 100. The open
    // payout is settled first, and the new amount is not sent.
    Withdraw(150);
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_EQ(TextOf("WithdrawalStatusUI/amount"), "Amount: ₹ 100");
    EXPECT_EQ(Paid(), 100);
}

TEST_F(Withdrawal, APayoutThatNeverArrivedCanBeMadeAgain) {
    // Unlike DropAfterEffect, this fault loses the request before the server acts on it, so there
    // is nothing to find when the client asks later.
    server.Inject(Fault::Drop(), {.message = kPayout});
    Withdraw(100);
    Tap("NoNetworkSDKUI/cancel");
    Open();
    // An answer outside the payout's table is passed over once the server says that it booked nothing.
    server.Inject(Fault::Status(500), {.message = kPayout});
    const std::size_t checks = server.Received(kCheck).size();
    Withdraw(100);
    Rest();
    EXPECT_EQ(server.Received(kCheck).size(), checks + 1);
    EXPECT_EQ(Top(), eWithdrawCashUI);
    EXPECT_FALSE(IsShown("WithdrawCashUI/loading"));
    server.ExpireTokens();
    Withdraw(100);
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(Paid(), 0);

    // Now it is the check that meets the expired session. Here the refresh carries on to the
    // payout without another tap, whereas the refresh above ended with nothing paid.
    server.Inject(Fault::Status(401), {.message = kCheck});
    TapAndRest("WithdrawCashUI/withdraw");
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_EQ(Paid(), 100);
}

// The payout is accepted, but the check answers 404 for as long as the fault stands. The order
// stays open through closing the screen and through a restart, and opening the form leads back to
// its status.
TEST_F(Withdrawal, AnAcceptedPayoutThatTheCheckDoesNotKnowYetStaysPendingUntilItDoes) {
    server.Inject(Fault::Status(404), {.message = kCheck, .times = sandbox::FaultTarget::kAlways});
    Withdraw(100);
    RunFor(10);
    Rest();
    EXPECT_EQ(Outcome(), "Not confirmed yet");
    TapAndRest("WithdrawalStatusUI/ok");
    Back();
    Rest();
    Kill();
    Launch();
    Open();
    Rest();
    EXPECT_EQ(Top(), eWithdrawalStatusUI) << "asked again, and still not known";
    RunFor(10);
    Rest();
    TapAndRest("WithdrawalStatusUI/ok");
    EXPECT_EQ(Top(), eWithdrawCashUI);

    server.ClearFaults();
    // This tap settles the pending 100 and makes no payout of its own. Only the 50 that follows is
    // new, which gives the total of 150.
    TapAndRest("WithdrawCashUI/withdraw");
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_EQ(TextOf("WithdrawalStatusUI/amount"), "Amount: ₹ 100");
    TapAndRest("WithdrawalStatusUI/ok");
    Withdraw(50);
    EXPECT_EQ(TextOf("WithdrawalStatusUI/amount"), "Amount: ₹ 50");
    EXPECT_EQ(Paid(), 150);
}

// Runs the status screen through the answers a check can give: a named failure, replies that name
// no outcome, and a refusal that later clears. A success is shown only when status and result
// agree, so SUCCESS under a status of 500 counts as unknown.
TEST_F(Withdrawal, AnOutcomeIsClaimedOnlyOnTheServersWord) {
    server.Inject(
        Fault::Reply(json::Parse(R"({"status": 500, "result": {"status": "FAILURE", "statusCode": "NO_WALLET"}})")),
        {.message = kCheck});
    Withdraw(100);
    EXPECT_EQ(TextOf("WithdrawalStatusUI/description"), GetLocalizedString("wdr_status_no_wallet"));
    Back();
    // Opened again with no payout to follow, it keeps its panel but no longer explains it.
    Host().DisplayUI(eWithdrawalStatusUI);
    Rest();
    EXPECT_EQ(Outcome(), GetLocalizedString("withdraw_failed_header"));
    EXPECT_EQ(TextOf("WithdrawalStatusUI/description"), "");
    Back();
    Rest();
    // An answer that names no outcome ends the check on neither panel, and says that the outcome is not known.
    for (const char* reply : {R"({"status": 200})", R"({"status": 200, "result": {"status": "REVERSED"}})",
                              R"({"status": 500, "result": {"status": "SUCCESS"}})"}) {
        // The fault is repeated without end so that asking again cannot reach a real answer, and
        // it is cleared at the end of each round to let the next one start clean.
        server.Inject(Fault::Reply(json::Parse(reply)), {.message = kCheck, .times = sandbox::FaultTarget::kAlways});
        Withdraw(100);
        EXPECT_EQ(Top(), eWithdrawalStatusUI) << reply;
        EXPECT_FALSE(IsShown("WithdrawalStatusUI/result")) << reply;
        EXPECT_FALSE(IsShown("WithdrawalStatusUI/loading")) << reply;
        EXPECT_EQ(TextOf("WithdrawalStatusUI/unsettled"), GetLocalizedString("withdraw_unknown_desc")) << reply;
        TapAndRest("WithdrawalStatusUI/ok");
        EXPECT_EQ(Top(), eWithdrawCashUI) << reply;
        server.ClearFaults();
    }

    server.Inject(Fault::Status(405), {.message = kCheck, .times = sandbox::FaultTarget::kAlways});
    Withdraw(100);
    // Going back does not close the screen while the check is still running. Once the wait has
    // been reported, the button is there to leave by.
    Back();
    EXPECT_EQ(Top(), eWithdrawalStatusUI);
    RunFor(10);
    EXPECT_EQ(Outcome(), "Not confirmed yet");
    EXPECT_TRUE(CanTap("WithdrawalStatusUI/ok"));
    server.ClearFaults();
    // Nothing is tapped here: the screen keeps asking after it has said that the payout is not
    // confirmed, and it replaces that message once the server answers.
    RunFor(2);
    Rest();
    EXPECT_EQ(Outcome(), "Withdrawal initiated");
    EXPECT_FALSE(IsShown("WithdrawalStatusUI/unsettled"));
    EXPECT_EQ(TextOf("WithdrawalStatusUI/order/caption"), "Transaction ID:");
}

// A failure leaves its gateway code in the log; the contact link names the player's account and leaves the screen.
TEST_F(Withdrawal, AFailureLogsItsCodeAndTheContactLinkNamesTheAccount) {
    server.Inject(
        Fault::Reply(json::Parse(R"({"status": 200, "result": {"status": "FAILURE", "statusCode": "E-17"}})")),
        {.message = kCheck});
    Withdraw(100);
    EXPECT_EQ(Outcome(), GetLocalizedString("withdraw_failed_header"));
    EXPECT_TRUE(Logged(" transaction status code  E-17"));
    TapAndRest("WithdrawalStatusUI/contact");
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://support.example/withdrawals?account=" + SDK().AccountId()));
    EXPECT_EQ(Top(), eWithdrawalStatusUI);
}

/// What the status screen tells the event bus.
struct PayoutReports : IMirvoSDKEventObserver {
    std::vector<std::string> cashOuts;
    int successes = 0, failures = 0, closes = 0;

    void OnCashOut(WithdrawCashFromUI, int amount, const std::string& status, KYCStatus, KYCSubmissionTypes,
                   const std::string&, const std::string&, int minimum, int, int) override {
        cashOuts.push_back(fmt::format("{} {} {}", amount, status, minimum));
    }
    void OnWithdrawalSuccess() override { ++successes; }
    void OnUIImpressionWithdrawalFailure() override { ++failures; }
    void OnTapWithdrawalFailureClose() override { ++closes; }
};

// Every answer with a result that the server gives with 200 is reported as a cash-out, also one that names no
// outcome; a 500 never is. Only a success is reported as one, and every failure panel is counted as seen.
TEST_F(Withdrawal, TheStatusScreenReportsTheAnswersThatEndTheCheck) {
    const auto reports = std::make_shared<PayoutReports>();
    Host().RegisterForMirvoSDKEvents(reports);
    const struct {
        const char* reply;
        const char* cashOut;  // empty for none
        int successes, failures;
    } cases[] = {
        {R"({"status": 200, "result": {"status": "SUCCESS"}})", "120 SUCCESS 10", 1, 0},
        {R"({"status": 200, "result": {"status": "PENDING"}})", "120 PENDING 10", 0, 0},
        {R"({"status": 200, "result": {"status": "FAILURE", "statusCode": "X"}})", "120 FAILURE 10", 0, 1},
        {R"({"status": 200, "result": {"status": "REVERSED"}})", "120 REVERSED 10", 0, 0},
        {R"({"status": 200})", "", 0, 0},
        {R"({"status": 500, "result": {"status": "FAILURE", "statusCode": "X"}})", "", 0, 1},
        {R"({"status": 500, "result": {"status": "SUCCESS"}})", "", 0, 0},
    };
    // Each round overwrites the observer in place, which clears its counts and keeps the
    // registered object the same.
    for (const auto& each : cases) {
        *reports = PayoutReports{};
        server.Inject(Fault::Reply(json::Parse(each.reply)), {.message = kCheck});
        // Opens the status screen directly with an order, so no payout is made and the minimum of
        // 10 comes from the data given here.
        Host().DisplayUI(eWithdrawalStatusUI, WithdrawalUIData{"order-1", 120, WithdrawCashFromUI::eWallet, 10});
        Rest();
        const std::vector<std::string> cashOuts =
            *each.cashOut ? std::vector<std::string>{each.cashOut} : std::vector<std::string>{};
        EXPECT_EQ(reports->cashOuts, cashOuts) << each.reply;
        EXPECT_EQ(reports->successes, each.successes) << each.reply;
        EXPECT_EQ(reports->failures, each.failures) << each.reply;
        TapAndRest("WithdrawalStatusUI/ok");
        // The close event arrives once in each round, after a success as well, in spite of its
        // name.
        EXPECT_EQ(reports->closes, 1) << each.reply;
        EXPECT_EQ(Top(), eWithdrawCashUI) << each.reply;
    }
}

}  // namespace
}  // namespace wb::platform
