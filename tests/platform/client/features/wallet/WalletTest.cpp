/*
 * Drives the wallet, balance, coupon and referral clients against the sandbox server of the test
 * fixture. A test usually signs a player in with a seeded wallet, makes client calls that only
 * queue requests, and calls Settle() so that the replies arrive before anything is checked.
 * Results are then read from an Answer, from the wallet the client holds, or from the server's own
 * records. Faults injected into the server replace or lose replies, which is how refusals, retries
 * and stale times are reached. Two tests compare the JSON body of each request instead, and others
 * check order ids and record helpers without signing in.
 */
#include "engine/codec/Codec.h"
#include "engine/native/Device.h"
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/features/wallet/CouponClient.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/client/features/wallet/UniqueOrderIdGenerator.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;
using sandbox::Fault;
using test::Answer;

class Money : public test::ClientTest {
protected:
    static WalletClient& Wallet() { return Manager().Wallet(); }
    // Reads the balance the client holds, not the server's. It gives 0 when no wallet is held, so
    // an expected 0 alone does not prove that a wallet arrived.
    static double Held(VirtualCurrency currency) { return Manager().Balance().GetBalance(currency); }

    // Claims the free-token quest and settles before returning, so a callback may capture the
    // caller's locals by reference. A granted claim is worth 15 tokens in the sandbox: 100 held
    // tokens become 115.
    void ClaimFreeTokens(Reply<AdditiveWalletBalanceServerInfo> callback = {}) {
        Wallet().SendTransactionEvent(TransactionEvent::eQuestCompletion, QuestsType::eCollectFreeToken, callback);
        Settle();
    }
};

TEST_F(Money, BalancesAndNamesOfTheRecords) {
    // Cash is the sum of three parts, 10.5 + 4.25 + 20 = 34.75, while tokens and tickets each have
    // one field. The amounts differ so that a mixed-up field shows.
    const WalletBalanceInfo wallet{
        .mCashBonus = 10.5, .mCashWinning = 4.25, .mCashDeposit = 20, .mToken = 7, .mGoldTicket = 3};
    // Currencies for which the wallet has no amount must answer 0 instead of failing.
    const std::pair<VirtualCurrency, double> balances[] = {{eCash, 34.75},        {eRallToken, 7}, {eGoldTicket, 3},
                                                           {eRealWorldGoodie, 0}, {eNone, 0},      {eCoupons, 0}};
    for (const auto& [currency, amount] : balances) EXPECT_EQ(wallet.GetBalance(currency), amount) << int(currency);

    // Nobody has signed in: every balance is 0 and asking for one holds no wallet.
    BalanceClient& balance = Manager().Balance();
    ASSERT_FALSE(balance.HeldWallet());
    EXPECT_EQ(balance.GetBalance(eCash), 0);
    EXPECT_EQ(balance.GetBalance(eRallToken), 0);
    EXPECT_FALSE(balance.HeldWallet());
    // Unlike GetBalance(), UserWalletInfo() leaves a wallet behind when none was held. The checks
    // above must therefore come first, or HeldWallet() would already be set.
    EXPECT_EQ(balance.UserWalletInfo().GetBalance(eGoldTicket), 0);
    EXPECT_TRUE(balance.HeldWallet());

    // 0 and 33 lie just outside the range with texts, 1 to 32 at its ends, and must give an empty
    // key.
    const std::pair<int, std::string_view> sources[] = {
        {0, ""}, {1, "tnxn_src_trn_win"}, {6, "tnxn_src_cash_deposite"}, {32, "tnxn_src_bns_cash_exp"}, {33, ""}};
    for (const auto& [source, key] : sources) {
        EXPECT_EQ(TransactionBasicInfo{.mSource = TransactionSource(source)}.GetTransactionSourceTextKey(), key);
    }
    // -1 and 3 are the neighbours of the known statuses 0 to 2. Both give an empty key, so an
    // unknown status from a reply is not shown as a failure.
    const std::pair<int, std::string_view> statuses[] = {
        {0, "tnxn_fail"}, {1, "tnxn_success"}, {2, "tnxn_progress"}, {3, ""}, {-1, ""}};
    for (const auto& [status, key] : statuses) {
        EXPECT_EQ(TransactionBasicInfo{.mStatus = TransactionStatus(status)}.GetTransactionStatusTextKey(), key);
    }

    PlayerWithdrawDetailServerResponse figures;
    figures.mTodaysWithdrawals = 100;
    figures.mTotalWithdrawals = 1000;
    // Setting today's figure also moves the total by the difference: 300 - 100 = 200 more today
    // turns 1000 into 1200. Today's old figure is needed for that, so the total has to be worked
    // out before it is overwritten.
    figures.SetTodaysWithdrawal(300);
    EXPECT_EQ(figures.TodaysWithdrawals(), 300);
    EXPECT_EQ(figures.TotalWithdrawals(), 1200);

    // The temporary name is only a fallback for an empty mName; once a real name is present it
    // wins.
    EXPECT_EQ((ReferredUserDetail{.mAccountID = "a1", .mTempName = "Guest 7"}.Name()), "Guest 7");
    EXPECT_EQ((ReferredUserDetail{.mAccountID = "a1", .mName = "Ravi", .mTempName = "Guest 7"}.Name()), "Ravi");
}

TEST_F(Money, AClaimIsCreditedAfterItsCallbackAndOnlyWhenGranted) {
    SignIn({.wallet = {.winnings = 7, .tokens = 100}});
    double seenByCaller = 0;
    // The callback runs before the reward is added to the held wallet, so it still sees 100. Code
    // that needs the new balance cannot read it from inside this callback.
    ClaimFreeTokens([&](RequestStatus, const AdditiveWalletBalanceServerInfo*) { seenByCaller = Held(eRallToken); });
    EXPECT_EQ(seenByCaller, 100);
    EXPECT_EQ(Held(eRallToken), 115);

    ClaimFreeTokens();  // too soon
    EXPECT_EQ(Held(eRallToken), 115);

    // The made-up reply stands in for the server's own answer, which would again be a refusal. It
    // grants 2 in the cash currency, and a claim books cash as bonus: 7 winnings + 2 bonus = 9.
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "currency": 4, "amount": 2, "t_fill": 1})")));
    ClaimFreeTokens();
    EXPECT_EQ(Manager().Balance().HeldWallet()->BonusCash(), 2);
    EXPECT_EQ(Held(eCash), 9);
    // The reply's claim time of 1 is far older than the one held from the first claim, so the held
    // time stays. The sandbox clock is not advanced in this test, so that time still equals Now().
    EXPECT_EQ(Manager().Balance().HeldWallet()->LastClaimTime(), server.Now());
}

TEST_F(Money, AClaimAddsOnlyTokensOrBonusCashAndNeverMovesTheClaimTimeBack) {
    SignIn({.wallet = {.bonus = 1, .winnings = 7, .tokens = 100, .tickets = 3}});
    // The cases place their reply times before and after this value, so they do not depend on the
    // clock.
    const std::int64_t start = Manager().Balance().HeldWallet()->LastClaimTime();
    // Counts the balance updates over the whole test; it is not reset between cases, hence the
    // running totals in the table.
    struct : Tracked {
        int raised = 0;
    } heard;
    Manager().Balance().OnBalanceUpdate.Add(&heard, [&](const WalletBalanceInfo&) { ++heard.raised; });
    // The first four fields make up the injected reply, the rest is what the client must hold
    // afterwards.
    struct Case {
        int status, currency, amount;
        std::int64_t claimTime;  // from the reply
        double tokens, bonus, tickets;
        std::int64_t heldClaimTime;
        int raised;  // so far
    };
    // The rows build on each other and must keep their order. The third row's start + 5 is newer
    // than the first time but older than the start + 10 left by the second row, so it is ignored.
    // An accepted reply raises the update even when no amount changes, as rows two and three show;
    // the refused one leaves the count at 3.
    const std::vector<Case> cases = {
        {200, 2, 5, start - 10, 105, 1, 3, start, 1},       // tokens, with an older claim time
        {200, 1, 4, start + 10, 105, 1, 3, start + 10, 2},  // tickets add nothing, but the time moves on
        {200, 8, 4, start + 5, 105, 1, 3, start + 10, 3},   // nor does a goodie, and the time stays
        {201, 2, 5, start + 20, 105, 1, 3, start + 10, 3},  // refused: the caller hears, nothing changes
    };
    for (const Case& each : cases) {
        // Limited to the claim message, so that another request sent meanwhile does not receive
        // this reply.
        server.Inject(Fault::Reply(json::Value::Object({{"status", each.status},
                                                        {"currency", each.currency},
                                                        {"amount", each.amount},
                                                        {"t_fill", each.claimTime}})),
                      {.message = ServerMessageType::eSendTransactionEvent});
        int answered = 0;
        ClaimFreeTokens([&](RequestStatus, const AdditiveWalletBalanceServerInfo*) { ++answered; });
        const WalletBalanceInfo& held = *Manager().Balance().HeldWallet();
        EXPECT_EQ(answered, 1) << each.currency;
        EXPECT_EQ(held.GetBalance(eRallToken), each.tokens) << each.currency;
        EXPECT_EQ(held.BonusCash(), each.bonus) << each.currency;
        EXPECT_EQ(held.GoldTicket(), each.tickets) << each.currency;
        // Winnings are not touched by any row, which would show a reward booked to the wrong part
        // of the cash.
        EXPECT_EQ(held.CashWinning(), 7) << each.currency;
        EXPECT_EQ(held.LastClaimTime(), each.heldClaimTime) << each.currency;
        EXPECT_EQ(heard.raised, each.raised) << each.currency;
    }
}

TEST_F(Money, AClaimWithoutAHeldWalletFetchesIt) {
    // Fails the balance request often enough that retries during sign-in cannot succeed either,
    // leaving the client signed in without a wallet.
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eGetPlayerBalanceData, .times = 99});
    SignIn({.wallet = {.tokens = 100}});
    ASSERT_FALSE(Manager().Balance().HeldWallet());
    server.ClearFaults();
    ClaimFreeTokens();
    // The server has already credited the claim, so the fetched wallet includes the reward. Adding
    // the 15 tokens once more on top of it would give 130.
    EXPECT_EQ(Held(eRallToken), 115);
}

TEST_F(Money, WithdrawalsPayOnceEachAndShowInTheHistory) {
    const std::string player = SignIn({.wallet = {.winnings = 200}, .verified = true});
    // The server carries out the withdrawal but its reply is lost, so the client cannot tell
    // whether the money was paid.
    server.Inject(Fault::DropAfterEffect(), {.message = ServerMessageType::eCashOutViaPaytm});
    Answer<PaytmCheckOutServerResponse> order;
    Wallet().CashWithdrawViaPaytm(50, order);
    Settle();
    // Sends the unanswered withdrawal again. The server must recognise it as the same order: one
    // payment leaves 200 - 50 = 150, a second would leave 100.
    Queue().RetryAllQueuedRequestsOnNoNetwork({});
    Settle();
    ASSERT_TRUE(order.IsOk());
    EXPECT_EQ(Held(eCash), 150);

    // A player's withdrawals are seconds apart, and two orders of the same second may share an id.
    for (int each = 0; each < 2; ++each) {
        // The server's clock and the client's are moved together, one second for each order. Order
        // ids contain the whole second, so moving the client's clock is what keeps these two
        // apart.
        server.Advance(1);
        Manager().Clock().SetDuringMaintenance(Manager().CurrentTime().AddSeconds(1));
        Wallet().CashWithdrawViaPaytm(10, {});
    }
    Answer<CheckOrderStatusServerResponse> status;
    Answer<PlayerWithdrawDetailServerResponse> figures;
    Answer<TransactionHistroyServerInfo> withdrawals;
    Answer<TransactionHistroyServerInfo> history;
    // Needs the order id from the first reply, which is why that withdrawal was settled and
    // asserted before.
    Wallet().CheckOrderIdStatus(order->OrderId(), status);
    Wallet().GetPlayerWithdrawDetails(figures);
    Wallet().GetWithdrawlHistory(1, 2, withdrawals);
    Wallet().GetTransactionHistroy(eCash, 1, 20, history);
    Settle();
    // 200 - 50 - 10 - 10 = 130, read from the server's record and not from the client's copy.
    EXPECT_EQ(server.WalletOf(player).winnings, 130);
    EXPECT_EQ(status->Result()->Status(), "SUCCESS");
    EXPECT_EQ(figures->TodaysWithdrawalCount(), 3);
    // The three withdrawals are today's and the player's only ones, so both figures start at 70.
    // Raising today's to 100 adds 30 to the total, which makes it 100 too.
    figures.reply->SetTodaysWithdrawal(100);
    EXPECT_EQ(figures->TotalWithdrawals(), 100);
    // Count() is the number of withdrawals on record, while History() holds just the requested
    // page of two.
    EXPECT_EQ(withdrawals->Count(), 3);
    EXPECT_EQ(withdrawals->History().size(), 2u);
    ASSERT_EQ(history->History().size(), 4u);

    Answer<TransactionDetailsServerInfo> details;
    // The history runs from newest to oldest: the two withdrawals of 10 come at 0 and 1, so the
    // first one, of 50, is at index 2.
    Wallet().GetTransactionDetail(history->History()[2].TransactionId(), details);
    Settle();
    const TransactionAdvanceInfo& first = details->Details().value();
    EXPECT_EQ(first.Amount(), 50);
    EXPECT_EQ(first.Event(), TransactionEvent::eWithdrawal);
    EXPECT_EQ(first.TransactionType(), TransactionType::eWithdrawal);
    EXPECT_EQ(first.TransactionDestination(), TransactionSource::ePaytm);
    EXPECT_EQ(Wallet().GetNameFromVirtualCurrency(first.Currency()), "Cash");
    // The text keys are looked up in the string table here, so a key without an entry there would
    // show up.
    EXPECT_EQ(Manager().GetLocalizedString(first.GetTransactionSourceTextKey()), "Winnings");
    EXPECT_EQ(Manager().GetLocalizedString(first.GetTransactionStatusTextKey()), "Successful");
}

TEST_F(Money, OrderIdsArePaddedToWholeBase64GroupsAndCutToTheGatewaysLength) {
    // The lengths worked out below count four characters of the device id, so a shorter id would
    // make them wrong.
    ASSERT_GE(native::Device().uniqueId.size(), 4u);
    const DateTime second = DateTime::FromUnixSeconds(1700000000);
    // "12345+1700000000+dddd+" is 22 units: two filler characters make 24 bytes, 32 characters of Base64.
    for (const int most : {50, 40}) {
        // Both limits exceed 32, so nothing is cut. The pattern also rules out "=", which Base64
        // adds only when the byte count is not a multiple of three.
        const std::string id = UniqueOrderIdGenerator().GetUniqueOrderId("12345", second, most);
        EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z0-9]{32}")) << most;
    }
    // "1234567+1700000000+dddd+" is 24 units already: no filler, so the same second gives the same id.
    EXPECT_EQ(UniqueOrderIdGenerator().GetUniqueOrderId("1234567", second, 50),
              UniqueOrderIdGenerator().GetUniqueOrderId("1234567", second, 50));
    // 67 digits make 84 units, no filler and 112 characters: each gateway keeps the end.
    const std::string whole = UniqueOrderIdGenerator().GetUniqueOrderId(std::string(67, '7'), second, 1000);
    // 67 + 1 + 10 + 1 + 4 + 1 = 84 units, and 84 / 3 * 4 = 112 characters. The limit of 1000 gives
    // the uncut id to compare with.
    ASSERT_EQ(whole.size(), 112u);
    // Cutting drops characters from the front: 112 - 40 = 72 here and 112 - 50 = 62 below. The
    // comparison works only because an input without filler gives the same id on each call.
    EXPECT_EQ(UniqueOrderIdGenerator().GetUniqueOrderId(std::string(67, '7'), second, 40), whole.substr(72));
    EXPECT_EQ(UniqueOrderIdGenerator().GetUniqueOrderId(std::string(67, '7'), second, 50), whole.substr(62));
}

TEST_F(Money, AnOrderIdHoldsTheAccountTheWholeSecondsAndTheDevice) {
    // Fractions are cut toward zero, not rounded down: -1.5 becomes -1 rather than -2, and 1.9
    // becomes 1.
    for (const auto& [seconds, written] : {std::pair{-1.5, "-1"}, {1.9, "1"}, {1700000000.25, "1700000000"}}) {
        const std::string id =
            UniqueOrderIdGenerator().GetUniqueOrderId("12345", DateTime::FromUnixSeconds(seconds), 50);
        // The longest of these ids has 32 characters, below the limit of 50, so it is whole and
        // can be decoded from its start. A failed decode becomes an empty string and stops the
        // test before front() is called on it.
        std::string plain = codec::Base64Decode(id).value_or("");
        ASSERT_FALSE(plain.empty());
        // The text is known to begin with the account's "1", so XOR of the first byte with "1"
        // yields the scrambling character. Applying the same XOR to each byte then restores the
        // text.
        const char key = static_cast<char>(plain.front() ^ '1');  // one character scrambles every unit alike
        for (char& each : plain) each = static_cast<char>(each ^ key);
        // A device id shorter than four characters is expected to be left out entirely, leaving
        // two plus signs side by side.
        const std::string device = native::Device().uniqueId.substr(0, native::Device().uniqueId.size() >= 4 ? 4 : 0);
        // Only the beginning is compared, because filler characters that cannot be predicted may
        // follow the last plus sign.
        EXPECT_TRUE(plain.starts_with(fmt::format("12345+{}+{}+", written, device))) << plain;
        EXPECT_EQ(plain.size() % 3, 0u) << plain;
    }
}

TEST_F(Money, TokensBecomeTickets) {
    SignIn({.wallet = {.tokens = 250}});
    // The first argument is the number of tokens to spend, not of tickets to get. A ticket costs
    // 100, so 200 tokens buy 2 and 50 remain.
    Wallet().ConvertTokenToTicket(200, eGoldTicket, {});
    Settle();
    EXPECT_EQ(Held(eRallToken), 50);
    EXPECT_EQ(Held(eGoldTicket), 2);
}

TEST_F(Money, AConversionCutShortByAnExpiredSessionStillAsksForTheBalanceFirst) {
    SignIn({.wallet = {.tokens = 250}});
    // Makes the server refuse the session the client still believes in, so the conversion below is
    // answered with an expiry.
    server.ExpireTokens();
    std::vector<std::pair<RequestStatus, bool>> heard;  // status, and whether the balance was asked for before
    Wallet().ConvertTokenToTicket(100, eGoldTicket, [&](RequestStatus status, const ServerBasicData*) {
        // The state of the queue has to be noted inside the callback; after Settle() the balance
        // request is finished and could no longer be seen.
        heard.emplace_back(status, Queue().IsUnderWay(ServerMessageType::eGetPlayerBalanceData));
    });
    Settle();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::pair(RequestStatus::eExpired, true));

    // No second conversion is requested here. Refreshing the session lets the interrupted one go
    // through, and its callback is called again, this time with success.
    Manager().Session().RefreshSession();
    Settle();
    EXPECT_EQ(heard.back(), std::pair(RequestStatus::eSuccess, true));
    // One conversion took effect in spite of the two callbacks: 250 - 100 = 150 tokens and a
    // single ticket.
    EXPECT_EQ(Held(eRallToken), 150);
    EXPECT_EQ(Held(eGoldTicket), 1);
}

TEST_F(Money, CouponsAreChosenListedAndDeleted) {
    const std::string player = SignIn();
    const std::string tournament = server.AddTournament(json::Value::Object());
    // Writes the player's tournament entry straight into the server's tables, with a won reward of
    // count 2. The claim below names this tournament and picks two coupons.
    server.Query(fmt::format(R"(INSERT INTO entries (tournament, account, won_rewards)
                                VALUES ('{}', '{}', '[{{"type": 64, "count": 2}}]'))",
                             tournament, player));
    CouponClient& coupons = Manager().Coupons();
    Answer<FirstCouponClaimResponse> first;
    Answer<BasicCouponDetailServerInfo> offered;
    coupons.FirstCouponClaimed(first);
    coupons.GetAvailableCoupons(1, 2, 1, offered);
    Settle();
    EXPECT_FALSE(first->Claimed());

    // The ids come from the server's offer, so that offer must have been settled first. at()
    // throws if fewer than two coupons came back.
    const std::int64_t kept = offered->BasicCouponDetails().at(0).CouponId();
    const std::int64_t unwanted = offered->BasicCouponDetails().at(1).CouponId();
    Answer<AdvancedCouponDetailServerInfo> owned;
    // The claim, the deletion and the two queries are queued together and settled once. The
    // expected results rely on their taking effect in this order: two coupons claimed, one
    // deleted, one left.
    coupons.ClaimCoupons(1, 1, 0, tournament, {kept, unwanted}, {});
    coupons.DeleteUserCoupons({unwanted}, {});
    coupons.GetUserCoupons(owned);
    coupons.FirstCouponClaimed(first);
    Settle();
    EXPECT_TRUE(first->Claimed());
    ASSERT_EQ(owned->AdvanceCouponDetails().size(), 1u);
    // A copy, because the checks below overwrite its conditions and reading them changes the
    // object.
    AdvanceCouponDetail coupon = owned->AdvanceCouponDetails()[0];
    EXPECT_TRUE(coupon.IsNewCoupon());
    EXPECT_EQ(coupon.CouponOfferCode(), "SLICE40");
    // The decoded text is kept: a second read decodes what the first left, and only "&#39" is an apostrophe.
    coupon.mConditions = "Joe&#39s&nbsp;&amp;&nbsp;Ann&#39;s &amp;amp;";
    // One pass turns "&#39" into an apostrophe and leaves a following semicolon in place, so
    // "Ann&#39;s" becomes "Ann';s". The doubly escaped "&amp;amp;" loses one level and becomes
    // "&amp;".
    EXPECT_EQ(coupon.CouponConditions(), "Joe's & Ann';s &amp;");
    EXPECT_EQ(coupon.mConditions, "Joe's & Ann';s &amp;");
    // The second read decodes the stored "&amp;" down to "&", so text that was escaped twice
    // depends on how often it has been read.
    EXPECT_EQ(coupon.CouponConditions(), "Joe's & Ann';s &");
    coupon.mConditions = "Valid&nbsp;on&amp;off";
    EXPECT_EQ(coupon.CouponConditions(), "Valid on&off");
    // Nothing is left to decode after the first read, so ordinary text stays the same however
    // often it is read.
    EXPECT_EQ(coupon.CouponConditions(), "Valid on&off");
}

TEST_F(Money, AReferralRewardsTheNewPlayerAndIsListedForTheOld) {
    const sandbox::NewAccount referrer{.phone = "919811111111", .name = "Asha"};
    // The referrer's code is asked of the server directly, so the client is not signed in as
    // anyone before the newcomer.
    const std::string code = server.Ask(server.CreateAccount(referrer), 102)["details"]["r_code"].AsString();
    const std::string newcomer = SignIn({.name = "Ravi"});
    ReferralClient& referrals = Manager().Referrals();
    Answer<ReferCodeValidityResponse> check;
    Answer<ServerBasicData> withEntry;
    referrals.CheckReferralCodeValidity(code, check);
    referrals.ClaimReferralCode(code, true, false, {});
    referrals.ClaimYoutubeCode(code, "1", "cash", false, withEntry);
    Settle();
    EXPECT_EQ(check->ReferrerName(), "Asha");
    EXPECT_TRUE(withEntry.IsOk());
    EXPECT_EQ(Held(eCash), 10);

    // The client serves one player at a time, so the newcomer has to be signed out before the
    // referrer's side can be checked.
    Manager().Session().Logout();
    Settle();
    // Uses the same account data as above, so this signs in to the existing referrer and not to a
    // new player.
    SignIn(referrer);
    Answer<ReferralDetailsServerInfo> brought;
    Answer<ServerBasicData> rewards;
    referrals.GetReferredInstallerDetails(brought);
    referrals.ClaimReferralInstallRewards(rewards);
    Settle();
    EXPECT_TRUE(rewards.IsOk());
    // The newcomer's id, kept from the first sign-in, links the two halves of the test.
    EXPECT_EQ(brought->Referrals().at(0).AccountID(), newcomer);
    EXPECT_EQ(brought->Referrals().at(0).Name(), "Ravi");
}

TEST_F(Money, WalletRequestsWriteOnlyWhatTheySet) {
    const std::string me = SignIn();
    // The order id is made during the withdrawal call and returned by it, so "$order" has no value
    // until that case has run.
    std::map<std::string, std::string> names;  // filled in as the calls are made
    using enum ServerMessageType;
    // Each case pairs a call with its message type and expected body. Page 0 is left out of the
    // transaction history body, while page 2 is written for the withdrawal history. The latter
    // also sends type 4, the same as eCash, though its caller passes no currency.
    const std::vector<RequestCase> cases = {
        // $me and $game stand for the player's and the game's ids
        {[] { Manager().Balance().GetBalanceInfo({}); }, eGetPlayerBalanceData,
         R"({"account_id":"$me","game_id":"$game"})"},
        {[] { Wallet().GetTransactionHistroy(eCash, 0, 20, {}); }, eTransactionHistroy,
         R"({"account_id":"$me","type":4,"count":20})"},
        {[] { Wallet().GetWithdrawlHistory(2, 5, {}); }, eWithdrawalHistory,
         R"({"account_id":"$me","type":4,"page":2,"count":5})"},
        {[] { Wallet().GetTransactionDetail("tx1", {}); }, eTransactionDetails, R"({"account_id":"$me","tid":"tx1"})"},
        {[] { Wallet().GetPlayerWithdrawDetails({}); }, ePlayerWithdrawDetails, R"({"account_id":"$me"})"},
        {[] { Wallet().CheckOrderIdStatus("o1", {}); }, eCheckOrderIdStatus, R"({"account_id":"$me","order_id":"o1"})"},
        {[] { Wallet().SendTransactionEvent(TransactionEvent::eQuestCompletion, QuestsType::eCollectFreeToken, {}); },
         eSendTransactionEvent, R"({"account_id":"$me","event":4,"quest_id":6,"t_fill_dur":300})"},
        {[&] { names["$order"] = Wallet().CashWithdrawViaPaytm(25, {}); }, eCashOutViaPaytm,
         R"({"account_id":"$me","order_id":"$order","amount":25})"},
    };
    ExpectBodies(cases, me, names);
}

TEST_F(Money, CodeCouponAndOfferRequestsWriteOnlyWhatTheySet) {
    const std::string me = SignIn();
    CouponClient& coupons = Manager().Coupons();
    ReferralClient& referrals = Manager().Referrals();
    using enum ServerMessageType;
    // False flags and an empty category are left out, so the shorter bodies matter as much as the
    // full ones. The token count keeps its fraction: 2.5 is sent as 2.5.
    const std::vector<RequestCase> cases = {
        // $me and $game stand for the player's and the game's ids
        {[&] { coupons.GetUserCoupons({}); }, eGetUserCoupons, R"({"account_id":"$me"})"},
        {[&] { coupons.FirstCouponClaimed({}); }, eFirstCouponClaimed, R"({"account_id":"$me","game_id":"$game"})"},
        {[&] { coupons.GetAvailableCoupons(1, 2, 3, {}); }, eGetAvailableCoupons,
         R"({"c_partner":1,"n_req_coupon":2,"tier_id":3,"account_id":"$me"})"},
        {[&] {
             // The third argument is 0 and has no key in the expected body; the tier and the
             // partner are written from the other two numbers.
             coupons.ClaimCoupons(1, 3, 0, "t9", {5, 6}, {});
         },
         eClaimCoupon,
         R"({"account_id":"$me","game_id":"$game","c_partner":1,"tier_id":3,"t_id":"t9","s_coupons":[5,6]})"},
        {[&] { coupons.DeleteUserCoupons({6}, {}); }, eDeleteUserCoupons, R"({"account_id":"$me","d_coupons":[6]})"},
        {[&] { referrals.CheckReferralCodeValidity("AB12", {}); }, eCheckReferralCodeValidity,
         R"({"code":"AB12","game_id":"$game","account_id":"$me"})"},
        {[&] { referrals.ClaimReferralCode("AB12", false, false, {}); }, eClaimReferralCode,
         R"({"code":"AB12","game_id":"$game","account_id":"$me"})"},
        {[&] { referrals.ClaimReferralCode("AB12", true, true, {}); }, eClaimReferralCode,
         R"({"code":"AB12","game_id":"$game","account_id":"$me","first_play":true,"only_gamify":true})"},
        // A code is sent as it was typed, also when nothing was.
        {[&] { referrals.CheckReferralCodeValidity("", {}); }, eCheckReferralCodeValidity,
         R"({"code":"","game_id":"$game","account_id":"$me"})"},
        {[&] { referrals.ClaimYoutubeCode("", "t9", "", false, {}); }, eClaimYoutubeReferralCode,
         R"({"code":"","game_id":"$game","account_id":"$me","tid":"t9"})"},
        {[&] { referrals.ClaimYoutubeCode("YT7", "t9", "cash", true, {}); }, eClaimYoutubeReferralCode,
         R"({"code":"YT7","game_id":"$game","account_id":"$me","is_challenge":true,"tid":"t9","category":"cash"})"},
        {[&] { referrals.ClaimReferralInstallRewards({}); }, eReferralInstallClaim,
         R"({"game_id":"$game","account_id":"$me"})"},
        {[&] { referrals.GetReferredInstallerDetails({}); }, eReferredInstallersDetails,
         R"({"account_id":"$me","game_id":"$game"})"},
        {[&] { referrals.GetSpecialOfferDetails("splash", {}); }, eGetSpecialOffers,
         R"({"account_id":"$me","offer_id":"splash"})"},
        {[&] { Wallet().ConvertTokenToTicket(2.5f, eGoldTicket, {}); }, eConvertTokenToTickets,
         R"({"account_id":"$me","game_id":"$game","ticket_type":1,"t_count":2.5})"},
    };
    ExpectBodies(cases, me);
}

TEST_F(Money, AnOfferListsItsRewards) {
    SignIn();
    Answer<SpecialOfferServerResponse> offer;
    Manager().Referrals().GetSpecialOfferDetails("splash", offer);
    Settle();
    ASSERT_TRUE(offer.IsOk());
    EXPECT_EQ(offer->Title(), "Monsoon gift");
    // The rewards keep their position in the list, and the second one is checked so that reading
    // only the first would not be enough.
    EXPECT_EQ(offer->OfferRewards()->at(1).RewardType(), eRallToken);
    EXPECT_EQ(offer->OfferRewards()->at(1).Count(), 200);
}

}  // namespace
}  // namespace wb::platform
