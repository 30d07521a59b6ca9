/*
 * Plays the deposit flow from the amount screen through the gateway's checkout page to the payment
 * status screen, and holds what the screens say against a sandbox server's ledger and the requests
 * it received. The common fixture signs a player in first, so the tests start from a known wallet;
 * the one about an unknown wallet goes round that fixture to break the balance request before
 * sign-in. Settings, offers and faults have to be in place before the screen or the tap they are
 * meant to affect. Ledger totals and received requests add up over a test, so expectations inside
 * loops are either differences or running totals.
 */
#include <algorithm>
#include <set>

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/wallet/CashInClient.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "sandbox/engagement/EngagementServer.h"
#include "tests/support/wallet/WalletTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;

class AddCash : public test::WalletTest {
protected:
    // The base fixture is set up before the sign-in, which needs what it prepares.
    void SetUp() override {
        WalletTest::SetUp();
        player = SignIn();
    }

    // Makes the packs with these ids the player's exclusive offers, and an empty list takes them
    // away. The second argument is the campaign's id: the campaign tests pass "41" and "42" and
    // find those numbers in the conversion reports. It has to be called before ShowAddCash for the
    // screen to open with the offers.
    void OfferPacks(std::vector<int> ids) {
        SDK().Campaigns().PlayerSaveDetail().SetOrvistanPoweredExclusivePacks(std::move(ids), "offer");
    }
    std::string Amount() { return TextOf("AddCashUI/amount"); }
    std::string Outcome() { return TextOf("PaymentStatusUI/header"); }
};

// The parameter is used directly as the name of the button to tap, so each value must match a
// gateway button on the add-cash screen.
class AddCashThrough : public AddCash, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Gateways, AddCashThrough, testing::Values("paytm", "razorpay"));

TEST_P(AddCashThrough, EveryEndOfTheCheckoutIsReportedAsTheLedgerHasIt) {
    ShowAddCash();
    for (const auto& [ending, header] : {std::pair{"fail", "Payment failed"},
                                         {"abandon", "Payment failed"},
                                         {"pay", "Payment successful"},
                                         {"hold", "Payment pending"}}) {
        // Deposits pile up over the four endings, so each round is measured from its own starting
        // point.
        const double before = Ledger().deposit;
        // Both taps are doubled on purpose: a second click must neither open a second order nor
        // pay twice. The count of four pre-orders after the loop, one for each ending, would catch
        // the first, and the difference of 50 the second.
        DoubleClick(GetParam());
        DoubleClick(std::string("CheckoutPage/") + ending);
        Rest();
        EXPECT_EQ(Outcome(), header);
        // The expected credit follows from the header on show, which ties screen and ledger
        // together: a held payment reads as pending and must not have added anything yet.
        EXPECT_EQ(Ledger().deposit - before, Outcome() == "Payment successful" ? 50 : 0) << ending;
        Back();
        EXPECT_EQ(Amount(), "50");
    }
    EXPECT_EQ(server.Received(ServerMessageType::eCashInPreOrder).size(), 4u);

    // Once the sandbox clock has moved on, verifying the pending requests settles the held
    // payment. The ledger then has 50 from "pay" and 50 from "hold", which makes 100.
    server.Advance(31);
    SDK().CashIn().VerifyAllPendingRequests();
    Rest();
    EXPECT_EQ(Ledger().deposit, 100);
    // The space in front keeps a longer number such as 1100 from passing as 100.
    EXPECT_TRUE(TextOf("AddCashUI/balance").ends_with(" 100"));
}

TEST_P(AddCashThrough, TheBackKeyLeavesTheCheckoutAndNothingElse) {
    ShowAddCash();
    TapAndRest(GetParam());
    // A single Back must close the checkout and stop at the status screen, with the add-cash
    // screen still beneath it.
    Back();
    Rest();
    EXPECT_EQ(Top(), ePaymentStatusUI);
    EXPECT_EQ(Outcome(), "Payment failed");
    EXPECT_EQ(Ledger().deposit, 0);
}

TEST_P(AddCashThrough, LostRepliesAndExpiredSessionsCreditOnce) {
    ShowAddCash();
    // Either ends the session, so that the next request meets an expired token, or loses the reply
    // to the given message after the server has acted on it. The message plays no part when the
    // tokens expire.
    const auto spoil = [&](bool expires, ServerMessageType message) {
        expires ? server.ExpireTokens() : server.Inject(Fault::DropAfterEffect(), {.message = message});
    };
    // Rests first so that a dialog has time to appear, then answers whichever one is on top. With
    // neither on top it does nothing more.
    const auto recover = [&] {
        Rest();
        if (Top() == eSessionExpiredDialog) TapAndRest("SessionExpiredSDKUI/refresh");
        if (Top() == eNoNetworkDialog) TapAndRest("NoNetworkSDKUI/retry");
    };
    // Each round is spoilt twice, at the pre-order and again at the verification, and has to be
    // recovered both times before the payment counts as made.
    for (const bool expires : {false, true}) {
        spoil(expires, ServerMessageType::eCashInPreOrder);
        Tap(GetParam());
        recover();
        spoil(expires, ServerMessageType::eCashInVerifytransaction);
        TapAndRest("CheckoutPage/pay");
        recover();
        EXPECT_EQ(Outcome(), "Payment successful");
        // The lost replies come first and the expired sessions second, so the total is 50 and then
        // 100. A retry that credited again would already show as 100 in the first round.
        EXPECT_EQ(Ledger().deposit, expires ? 100 : 50);
        Back();
        EXPECT_EQ(Top(), eAddCashUI);
    }
}

TEST_P(AddCashThrough, APaymentLeftAtALostReplyIsCreditedOnce) {
    ShowAddCash();
    // The effect is kept and only the reply is lost, so the server has credited the 50 although
    // the client can't know it. That is why the ledger already reads 50 after the cancel.
    server.Inject(Fault::DropAfterEffect(), {.message = ServerMessageType::eCashInVerifytransaction});
    TapAndRest(GetParam());
    TapAndRest("CheckoutPage/pay");
    Rest();
    Tap("NoNetworkSDKUI/cancel");
    Rest();
    EXPECT_EQ(Ledger().deposit, 50);
    ShowAddCash();
    // Coming back may lead to a network dialog, a status screen or straight to the amount, and the
    // test accepts all three. What must hold on each path is a balance of 50, a gateway button
    // that can be tapped and a ledger that did not grow.
    Rest();
    if (Top() == eNoNetworkDialog) TapAndRest("NoNetworkSDKUI/retry");
    // Settled while the platform was closed, it shows in the balance alone.
    if (Top() == ePaymentStatusUI) {
        EXPECT_EQ(Outcome(), "Payment successful");
        Back();
    }
    EXPECT_TRUE(TextOf("AddCashUI/balance").ends_with(" 50"));
    EXPECT_TRUE(CanTap(GetParam()));
    EXPECT_EQ(Ledger().deposit, 50);
}

TEST_P(AddCashThrough, APaymentLeftAtANetworkFailureOpensNoCheckoutLater) {
    ShowAddCash();
    server.Inject(Fault::Drop(), {.message = ServerMessageType::eCashInPreOrder});
    TapAndRest(GetParam());
    ASSERT_EQ(Top(), eNoNetworkDialog);
    Tap("NoNetworkSDKUI/cancel");
    Rest();
    // Asks for a retry directly, after the dialog was cancelled. The abandoned pre-order must not
    // be sent again, so the server still counts the one request from the first tap.
    Host().OnClickNoNetworkRetry([](RequestStatus) {});
    Rest();
    EXPECT_EQ(server.Received(ServerMessageType::eCashInPreOrder).size(), 1u);
    EXPECT_FALSE(IsShown("CheckoutPage"));
    EXPECT_EQ(Top(), eNone);

    // The payment that was given up is over: the screen is ready for the next one.
    ShowAddCash();
    Rest();
    EXPECT_FALSE(IsShown("AddCashUI/loading"));
    TapAndRest(GetParam());
    EXPECT_TRUE(IsShown("CheckoutPage"));
}

TEST_F(AddCash, TheBonusOnShowIsTheBonusThatIsPaid) {
    // The ids are out of order on purpose: the screen still opens on pack 1, which costs 100.
    OfferPacks({3, 1, 9});
    ShowAddCash();
    EXPECT_EQ(Amount(), "100");  // also the price of a quick pack
    // An amount between packs earns an offer below it: 99 reaches none, 251 gets the 50 tokens of
    // the offer for 100, and 501 shows the same 400 as 500. The exact price of a quick pack, 250,
    // leaves the line empty.
    for (const auto& [typed, bonus] :
         {std::pair{"99", ""}, {"250", ""}, {"251", "50"}, {"500", "400"}, {"501", "400"}}) {
        Type("AddCashUI/amount", typed);
        // Every text ends with an empty string, so the next check proves nothing for the rows
        // without a bonus; this one does.
        EXPECT_EQ(TextOf("bonusLine").empty(), *bonus == 0) << typed;
        EXPECT_TRUE(TextOf("bonusLine").ends_with(bonus)) << typed;
    }
    Back();
    ShowAddCash();
    TapAndRest("paytm");
    // Changes the field while the checkout is open. The payment must keep the amount it was
    // started with, so 100 is credited and not 7777.
    Find<ui::Field>("AddCashUI/amount").SetText("7777");
    TapAndRest("CheckoutPage/pay");
    Rest();
    // Comparing the whole wallet also rules out a credit in the wrong place: pack 1 gives 10 of
    // bonus cash and 50 tokens on top of the deposit of 100. Those two rewards are the two cells
    // counted below.
    EXPECT_EQ(Ledger(), (sandbox::Wallet{.bonus = 10, .deposit = 100, .tokens = 50}));
    EXPECT_EQ(TextOf("PaymentStatusUI/description"), "₹100 has been added to your wallet.");
    EXPECT_EQ(Count("PaymentStatusUI/rewards/RewardItem"), 2);
}

TEST_F(AddCash, AnOfferWithAnEmptyListOfBoostersStillHasABonusPanelAndOneWithoutAListHasNone) {
    // The first pack has a list of boosters with nothing in it and the second has no list at all.
    // The two must stay distinct: the empty list still gives a heading and a panel, though without
    // reward cells.
    ChangeSettings(R"({"booster_packs": [{"id": 7, "amount": 300, "boosters": []}, {"id": 8, "amount": 400}]})");
    OfferPacks({7, 8});
    for (const auto& [typed, line, panel] : {std::tuple{"300", "Bonus rewards:", true},
                                             {"350", "Bonus rewards:", true},
                                             {"400", "", false},
                                             {"450", "", false}}) {
        ShowAddCash();
        Type("AddCashUI/amount", typed);
        EXPECT_EQ(TextOf("bonusLine"), line) << typed;
        TapAndRest("paytm");
        TapAndRest("CheckoutPage/pay");
        Rest();
        ASSERT_EQ(Outcome(), "Payment successful");
        EXPECT_EQ(IsShown("PaymentStatusUI/bonus"), panel) << typed;
        EXPECT_EQ(Count("PaymentStatusUI/rewards/RewardItem"), 0);
        // One Back closes the status screen and the other the add-cash screen, so the next round
        // opens it afresh.
        Back();
        Back();
    }
    std::vector<std::int64_t> offers;  // one for each order, however often it is verified
    std::set<std::string> orders;
    for (const auto& request : server.Received(ServerMessageType::eCashInVerifytransaction)) {
        // The insertion succeeds only the first time an order id is seen, so repeated
        // verifications of one order count once.
        if (orders.insert(request.body["data"]["ORDER_ID"].AsString()).second)
            offers.push_back(request.body["offer_id"].AsInt(-1));
    }
    // The orders were for 300, 350, 400 and 450. Both 300 and 350 name pack 7, 400 names pack 8 by
    // its exact price, and 450 names none, which reads as the fallback of -1.
    EXPECT_EQ(offers, (std::vector<std::int64_t>{7, 7, 8, -1}));
}

TEST_F(AddCash, TheCheapestPacksAreChosenBeforeTheAmountAsked) {
    OfferPacks({1});
    // The screen first chooses the offer for 100 and then puts in the 300 asked for. The amount
    // and the bonus line follow the 300, while the paying line keeps the 100 of that first choice.
    ShowAddCash(AddCashData{AddCashSource::eWallet, 300});
    EXPECT_EQ(Amount(), "300");
    // The label's own text still has its markup, which TextOf leaves out.
    EXPECT_EQ(Find<ui::Label>("AddCashUI/bonusLine").Text(),
              "Bonus rewards:   <size=50><sprite=1></size> 10   <size=50><sprite=2></size> 50");
    EXPECT_EQ(Find<ui::Label>("AddCashUI/paying").Text(), "You are paying ₹100") << "left by the offer chosen first";
    for (const char* cell : {"quickPacks/CashPackItem[0]", "quickPacks/CashPackItem[2]", "exclusivePacks/CashPackItem"})
        EXPECT_EQ(PropertyOf(cell, "selected"), "false") << cell;

    // The offer and the quick pack cost the same: the amount earns the offer, also when the quick one is chosen.
    Type("AddCashUI/amount", "100");
    EXPECT_FALSE(TextOf("bonusLine").empty());
    Tap("quickPacks/CashPackItem[1]");
    // Choosing the quick pack clears the bonus line, but the payment of 100 still earns the offer:
    // the verification below names offer 1 and the wallet receives its rewards.
    EXPECT_EQ(TextOf("bonusLine"), "");
    EXPECT_EQ(PropertyOf("quickPacks/CashPackItem[1]", "selected"), "true");
    EXPECT_EQ(PropertyOf("exclusivePacks/CashPackItem", "selected"), "false");
    TapAndRest("paytm");
    TapAndRest("CheckoutPage/pay");
    Rest();
    EXPECT_TRUE(IsShown("PaymentStatusUI/bonus"));
    EXPECT_EQ(server.Received(ServerMessageType::eCashInVerifytransaction).at(0).body["offer_id"].AsInt(-1), 1);
    EXPECT_EQ(Ledger(), (sandbox::Wallet{.bonus = 10, .deposit = 100, .tokens = 50}));
}

class AddCashCampaigns : public AddCash {
protected:
    std::vector<std::int64_t> Converted() const {
        std::vector<std::int64_t> ids;
        for (const auto& message : engagement.Received(106)) ids.push_back(message.data["c_id"].AsInt());
        // Each campaign is reported by a request of its own, and they may arrive in either order.
        std::ranges::sort(ids);
        return ids;
    }

    // As a member it is built before SetUp runs, so it is already attached to the server when the
    // player signs in.
    sandbox::EngagementServer engagement{server};
};

TEST_F(AddCashCampaigns, CampaignPacksReplaceTheQuickOnesAndADepositConvertsTheCampaignsItUsed) {
    PlayerLocalSave& campaigns = SDK().Campaigns().PlayerSaveDetail();
    campaigns.SetOrvistanPoweredCashPacks(std::vector<int>{}, "41");
    ShowAddCash();
    EXPECT_EQ(Count("quickPacks/CashPackItem"), 4) << "an empty campaign list leaves the settings' packs";
    Back();

    // The quick packs are given as 70 and 20 and must appear in ascending order, in place of the
    // packs from the settings.
    campaigns.SetOrvistanPoweredCashPacks(std::vector{70, 20}, "41");
    campaigns.SetOrvistanPoweredExclusivePacks(std::vector{1}, "42");
    // The reports add up over the rounds. A failed payment converts nothing; paying for the offer
    // chosen at opening reports both campaigns, 41 and 42; the quick pack for 70 then adds just
    // another 41.
    for (const auto& [quick, exclusive, outcome, reports] :
         {std::tuple{"quickPacks/CashPackItem[1]", "", "CheckoutPage/fail", std::vector<std::int64_t>{}},
          {"", "", "CheckoutPage/pay", {41, 42}},
          {"quickPacks/CashPackItem[1]", "", "CheckoutPage/pay", {41, 41, 42}}}) {
        ShowAddCash();
        EXPECT_EQ(TextOf("quickPacks/CashPackItem[0]/price"), "₹ 20");
        EXPECT_EQ(TextOf("quickPacks/CashPackItem[1]/price"), "₹ 70");
        if (*quick) Tap(quick);
        TapAndRest("paytm");
        TapAndRest(outcome);
        Rest();
        // The reports travel apart from the payment, so they get time to arrive before they are
        // counted.
        RunFor(2);
        EXPECT_EQ(Converted(), reports) << outcome << " " << quick;
        Back();
        Back();
    }
}

TEST_F(AddCash, ATypedPackAmountScrollsItsRowToThatPacksPlace) {
    // Eleven packs are enough to make the row wider than its view, which gives it something to
    // scroll.
    ChangeSettings(R"({"cash_packs": [{"amount": 10}, {"amount": 20}, {"amount": 30}, {"amount": 40}, {"amount": 50},
        {"amount": 60}, {"amount": 70}, {"amount": 80}, {"amount": 90}, {"amount": 100}, {"amount": 110}]})");
    ShowAddCash();
    auto& row = Find<ui::ScrollView>("AddCashUI/quickPacks");
    // The range is a divisor below, so a row that fits its view has to stop the test here.
    ASSERT_GT(row.ScrollRange().x, 0);
    Type("AddCashUI/amount", "30");
    Frame();
    // The pack for 30 has index 2 of 0 to 10, and 2 / 10 is 0.2 of the way along.
    EXPECT_NEAR(row.Scrolled().x / row.ScrollRange().x, 0.2f, 0.01f) << "the third of eleven";
}

// Rounded half to even, and from a thousand on the whole part, so that the balance never reads as more than it is.
TEST_F(AddCash, TheBalanceIsRoundedToThePaisaBelowAThousand) {
    // The limit applies to the rounded value: 999.999 would round to 1000.00, so it is cut to 999,
    // while 999.994 stays below and shows 999.99. Both 0.125 and 0.375 are exact in binary and so
    // are true ties, going to the even digits 0.12 and 0.38.
    for (const auto& [tokens, cash, shownTokens, shownCash] : {std::tuple{999.994, 1234.567, "999.99", "1234"},
                                                               {999.999, 999.996, "999", "999"},
                                                               {0.125, 0.375, "0.12", "0.38"}}) {
        EXPECT_EQ(WalletBalanceLine({.mCashDeposit = cash, .mToken = tokens}),
                  fmt::format("<alpha=#88>Balance:<alpha=#FF>      <size=50><sprite=2></size>  {}     "
                              "<size=50><sprite=1></size>  {}",
                              shownTokens, shownCash));
    }
}

using AddCashBeforeTheWallet = test::WalletTest;

TEST_F(AddCashBeforeTheWallet, TheCashScreensShowNoBalanceUntilTheWalletIsKnown) {
    // The fault must come before the sign-in and last for every request, or a later attempt would
    // fetch the balance after all.
    server.Inject(Fault::Status(500),
                  {.message = ServerMessageType::eGetPlayerBalanceData, .times = sandbox::FaultTarget::kAlways});
    SignIn();
    // A screen that reads the identity state makes up no empty wallet either.
    Show(eKYCSelectionUI);
    Back();
    ShowAddCash();
    EXPECT_EQ(TextOf("AddCashUI/balance"), "");
    Host().DisplayUI(ePaymentStatusUI);
    Rest();
    EXPECT_EQ(TextOf("PaymentStatusUI/balance"), "");
    // Hands over a wallet without the server. The status screen on top must show it, and so must
    // the add-cash screen beneath it once Back uncovers it.
    SDK().Balance().ReplaceWallet({.mCashDeposit = 12.5, .mToken = 3});
    Rest();
    EXPECT_EQ(TextOf("PaymentStatusUI/balance"), "Balance:        3       12.5");
    Back();
    EXPECT_EQ(TextOf("AddCashUI/balance"), "Balance:        3       12.5");
}

TEST_F(AddCash, OnlyAnAmountWithinTheLimitsIsSent) {
    // A requested amount is rounded up to a whole one, 12.4 to 13, and raised to the least
    // allowed, 5 to 10. A negative one counts as no request and gives the usual 50.
    for (const auto& [wanted, shown] : {std::pair{12.4, "13"}, {5.0, "10"}, {-1.0, "50"}}) {
        ShowAddCash(AddCashData{AddCashSource::eTournamentEntry, wanted});
        EXPECT_EQ(Amount(), shown);
        Back();
    }
    ShowAddCash();
    EXPECT_EQ(PropertyOf("AddCashUI/paytm", "opacity"), "1");
    // Zeros alone leave the field empty, and an empty field dims the first gateway's button and
    // disables it.
    Type("AddCashUI/amount", "000");
    EXPECT_EQ(Amount(), "");
    EXPECT_FALSE(CanTap("paytm"));
    EXPECT_EQ(PropertyOf("AddCashUI/paytm", "opacity"), "0.33");
    TapAndRest("razorpay");
    EXPECT_TRUE(Shows("no less than ₹10")) << "the second gateway's button stays live";
    // Lets the message disappear. The next amount, 9, expects the same words, so a leftover
    // message would pass for a new one.
    RunFor(4);
    for (const auto& [typed, toast] : {std::pair{"9", "no less than ₹10"}, {"10001", "no more than ₹10000"}}) {
        Type("AddCashUI/amount", typed);
        TapAndRest("razorpay");
        EXPECT_TRUE(Shows(toast));
        RunFor(4);
    }
    EXPECT_TRUE(server.Received(ServerMessageType::eCashInPreOrder).empty());
}

TEST_F(AddCash, TheSecondGatewayAndTheOffersShowOnlyWhenThereAreAny) {
    // All four combinations are tried because neither the gateway nor the offers may depend on the
    // other. Both are set anew in each round, so nothing carries over from the one before.
    for (const auto& [razorpay, offers] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        ChangeSettings(razorpay ? R"({"razorpay_enable": true})" : R"({"razorpay_enable": false})");
        OfferPacks(offers ? std::vector{1} : std::vector<int>{});
        ShowAddCash();
        EXPECT_TRUE(IsShown("AddCashUI/paytm"));
        EXPECT_EQ(IsShown("AddCashUI/razorpay"), razorpay) << offers;
        EXPECT_EQ(IsShown("AddCashUI/exclusive"), offers) << razorpay;
        Back();
    }
}

TEST_F(AddCash, HomeLeadsToWhereThePlayerCameFrom) {
    Show(eTransactionUI, 1);
    ShowAddCash();
    Tap("quickPacks/CashPackItem[2]");
    TapAndRest("razorpay");
    TapAndRest("CheckoutPage/pay");
    Rest();
    // Home has to close the status screen and the add-cash screen together and stop at the
    // transactions, whose cash count must already include the 250 just paid.
    Tap("home");
    EXPECT_EQ(Top(), eTransactionUI);
    EXPECT_EQ(TextOf("TransactionUI/cash/count"), "250");
}

TEST_F(AddCash, ThePayingLineTellsTheChosenPackAndNotWhatIsTyped) {
    ChangeSettings(R"({"disable_cash_input": true})");
    OfferPacks({1});
    ShowAddCash();
    EXPECT_EQ(TextOf("AddCashUI/paying"), "You are paying ₹100");
    EXPECT_EQ(Find<ui::Label>("exclusivePacks/CashPackItem[0]/rewards").Text(),
              "<size=35><sprite=1></size> 10\n<size=50><sprite=2></size> 50\n");
    EXPECT_EQ(Find<ui::Label>("exclusivePacks/CashPackItem[0]/priceShadow").Text(),
              "<alpha=#00><size=37><voffset=0.64em>₹<alpha=#FF></voffset></size> 100");
    Tap("quickPacks/CashPackItem[2]");
    EXPECT_EQ(TextOf("AddCashUI/paying"), "You are paying ₹250");
    // Sets the field directly, since typing is disabled by the setting. The paying line must stay
    // with the pack that was tapped.
    Find<ui::Field>("AddCashUI/amount").SetText("300");
    EXPECT_EQ(TextOf("AddCashUI/paying"), "You are paying ₹250");
    Back();
    // With typing allowed a request for 300 is taken over; here the pack chosen at opening keeps
    // its 100.
    ShowAddCash(AddCashData{AddCashSource::eTournamentEntry, 300});
    EXPECT_EQ(Find<ui::Field>("AddCashUI/amount").Text(), "100") << "the amount asked for is not taken";
}

TEST_F(AddCash, AStatusScreenOpenedWithoutAPaymentLeavesTheLastOneShown) {
    ShowAddCash();
    TapAndRest("paytm");
    TapAndRest("CheckoutPage/fail");
    Rest();
    ASSERT_EQ(Outcome(), "Payment failed");
    Back();
    // Opens the status screen with no payment data, so it has to keep the result of the failed
    // payment.
    Host().DisplayUI(ePaymentStatusUI);
    Rest();
    EXPECT_EQ(Outcome(), "Payment failed");
    EXPECT_TRUE(IsShown("PaymentStatusUI/result"));
}

// Each bonus reward of a pack shows in its own cell with its amount in the shortest form; the support page is the
// server's address for this account; back home closes down to the screen the deposit began from.
TEST_F(AddCash, ASuccessShowsItsBonusCellsAndAFailureLeadsToSupportOrBackHome) {
    using enum VirtualCurrency;
    const std::vector<WonReward> pack{{eCash, 50}, {eRallToken, 2.5}, {eGoldTicket, 1}};
    Host().DisplayUI(
        ePaymentStatusUI,
        PaymentStatusData{{CashInTransactionStatus::eTransactionSuccess, "", "T1"}, "75", eMainMenu, pack});
    Rest();
    ASSERT_EQ(Count("PaymentStatusUI/rewards/RewardItem"), 3);
    for (const auto& [index, count] : {std::pair{0, "50"}, {1, "2.5"}, {2, "1"}}) {
        EXPECT_EQ(TextOf(fmt::format("PaymentStatusUI/rewards/RewardItem[{}]/count", index)), count) << index;
    }
    Back();

    // This dialog stands for the screen the deposit began from, and the payment data below names
    // it as the place to return to. Home must therefore close the add-cash screen in between as
    // well.
    Host().DisplayUI(eSimpleDialogUI);
    ShowAddCash();
    Host().DisplayUI(ePaymentStatusUI,
                     PaymentStatusData{{CashInTransactionStatus::eTransactionFailed, "", ""}, "75", eSimpleDialogUI});
    Rest();
    Tap("PaymentStatusUI/contact");
    ASSERT_EQ(openedLinks.size(), 1u);
    EXPECT_EQ(openedLinks[0], FormatLocalized("payment_contact_url", SDK().AccountId()));
    Tap("PaymentStatusUI/home");
    Rest();
    EXPECT_EQ(Top(), eSimpleDialogUI);
}

// Counts the success events the host sends out, so that a missing report and a doubled one can
// both be told from a single one.
struct CashInReports : IMirvoSDKEventObserver {
    int successes = 0;
    void OnCashInSuccess() override { ++successes; }
};

// Each ending of a payment tells the amount in its own words, and its transaction id only when there is one; only a
// success is reported as one.
TEST_F(AddCash, EachPaymentStatusTellsTheAmountAndTheIdInItsOwnWords) {
    const auto reports = std::make_shared<CashInReports>();
    Host().RegisterForMirvoSDKEvents(reports);
    using enum CashInTransactionStatus;
    // Success appears with and without an id, which shows that the details line depends on the id
    // and not on the status.
    const struct {
        CashInTransactionStatus status;
        const char* id;
        const char* header;
        const char* statusKey;
        const char* adviceKey;  // empty where the screen gives none
    } cases[] = {
        {eTransactionSuccess, "T1", "payment_success_header", "payment_success_status", ""},
        {eTransactionSuccess, "", "payment_success_header", "payment_success_status", ""},
        {eTransactionPending, "T1", "payment_pending_header", "payment_pending_status", "payment_pending_desc"},
        {eTransactionFailed, "", "payment_fail_header", "payment_fail_status", "payment_fail_desc"},
    };
    // Each round resets the counter by assigning to the observer itself, so the object registered
    // with the host stays the same.
    for (const auto& each : cases) {
        *reports = CashInReports{};
        Host().DisplayUI(ePaymentStatusUI, PaymentStatusData{{each.status, "", each.id}, "75", eMainMenu, {}});
        Rest();
        EXPECT_EQ(Outcome(), GetLocalizedString(each.header));
        EXPECT_EQ(TextOf("PaymentStatusUI/description"), FormatLocalized(each.statusKey, "75")) << each.statusKey;
        EXPECT_EQ(Find<ui::Label>("PaymentStatusUI/details").Text(),
                  *each.id ? GetLocalizedString("tnxn_id") + ": " + each.id : "")
            << each.statusKey;
        EXPECT_EQ(IsShown("PaymentStatusUI/advice"), *each.adviceKey != 0) << each.statusKey;
        if (*each.adviceKey) {
            EXPECT_EQ(TextOf("PaymentStatusUI/advice"), GetLocalizedString(each.adviceKey));
        }
        // No checkout takes place here: showing the status screen with a success is itself what
        // sends the event, and it must do so exactly once.
        EXPECT_EQ(reports->successes, each.status == eTransactionSuccess ? 1 : 0) << each.statusKey;
        Back();
        Rest();
    }
}

}  // namespace
}  // namespace wb::platform
