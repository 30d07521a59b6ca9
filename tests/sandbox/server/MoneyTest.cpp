/*
 * Checks how the sandbox server moves money through fees, prizes, refunds, deposits, withdrawals
 * and bonuses. A test gives accounts a starting wallet, sends numbered messages through `Ask` or
 * `StatusOf`, and moves the server's clock with `Advance` where something has to end. It then
 * mostly compares whole wallets, so an amount in the wrong purse fails as surely as a missing one.
 * Many requests are sent twice, because a repeat must not move money again.
 */
#include "tests/sandbox/server/SandboxTest.h"

namespace wb::sandbox {
namespace {

using json::Value;

// In seconds, the unit `Advance` takes. The tournaments and matches below are over once this much
// time has passed.
constexpr int kHour = 3600;

class Money : public SandboxTest {
protected:
    std::string Tournament(std::string_view details) { return server.AddTournament(json::Parse(details)); }

    // Enters and then reports a score. Only the score's status is checked, so a second call for
    // the same player works too: the entry is then a repeat. A failed ASSERT leaves this helper
    // only, and the calling test goes on.
    void Race(const std::string& player, const std::string& tournament, int score) {
        Ask(player, 108, {{"tid", tournament}});
        ASSERT_EQ(StatusOf(player, 218, {{"tid", tournament}, {"score", score}}), 200);
    }

    // Returns the room, which two players share once they are paired.
    std::string EnterDuel(const std::string& player, const char* challenge = "duel-5") {
        return Ask(player, 188, {{"id", challenge}})["rid"].AsString();
    }

    // Message 208 opens an order and 209 asks for its outcome, both with the same body. The whole
    // reply is returned because the tests read the status as well as the gateway's own result
    // inside `data`.
    Value Paytm(const std::string& player, int message, const char* order, const char* amount = "100.00") {
        const auto data = Value::Object({{"ORDER_ID", order}, {"TXN_AMOUNT", amount}});
        return Ask(player, message, {{"p_partner", 1}, {"offer_id", 1}, {"data", data}});
    }
};

TEST_F(Money, AnEntryIsPaidOnceFromBonusThenDepositThenWinnings) {
    // Of the fee of 25, bonus may cover 5. The other 20 takes all 12.5 of the deposit and then 7.5
    // of the winnings, which leaves 45, 0 and 2.5. The entry also earns tickets.
    const auto tournament = Tournament(R"({"entry_type": 4, "entry": 25, "bonus_cash": 5, "tickets": 1})");
    const auto player = Player({.bonus = 50, .deposit = 12.5, .winnings = 10});
    EXPECT_EQ(StatusOf(player, 108, {{"tid", tournament}}), 200);
    EXPECT_EQ(StatusOf(player, 108, {{"tid", tournament}}), 201);
    EXPECT_EQ(server.WalletOf(player), (Wallet{.bonus = 45, .winnings = 2.5, .tickets = 3}));

    // The bonus is plentiful but still covers only 5, so 20 is needed from the deposit and 19.99
    // falls short. The refusal must leave the bonus part untouched as well.
    const Wallet tooLittle{.bonus = 50, .deposit = 19.99};
    const auto poor = Player(tooLittle);
    EXPECT_EQ(StatusOf(poor, 108, {{"tid", tournament}}), 202);
    EXPECT_EQ(server.WalletOf(poor), tooLittle);
}

TEST_F(Money, AFullOrClosedTournamentTakesNothing) {
    const auto player = Player({.tokens = 10});
    // Two residents already fill both places.
    EXPECT_EQ(StatusOf(player, 108, {{"tid", Tournament(R"({"entry": 10, "m_cnt": 2, "residents": 2})")}}), 204);
    const auto closing = Tournament(R"({"entry": 10, "deadline": 600})");
    // Stops at 3000 seconds, exactly 600 before the hour is up, so the deadline itself already
    // counts as closed.
    server.Advance(kHour - 600);
    EXPECT_EQ(StatusOf(player, 108, {{"tid", closing}}), 203);
    EXPECT_EQ(server.WalletOf(player).tokens, 10);
}

TEST_F(Money, TheBestScoreWinsOnceAndALateOneDoesNotCount) {
    // Type 4 pays into winnings and type 2 into tokens, so the final wallets show both the rank
    // and the purse.
    const auto tournament = Tournament(R"({"reward": [{"min": 1, "max": 1, "type": 4, "count": 70},
                                                      {"min": 2, "max": 2, "type": 2, "count": 30}]})");
    const auto first = Player(), second = Player();
    Race(second, tournament, 400);
    Race(first, tournament, 500);
    // A worse second try must not replace the 500. If the last score counted, 100 would lose to
    // 400 and the prizes would change places.
    Race(first, tournament, 100);
    server.Advance(kHour);
    // 900 would beat 500 if it were accepted after the end.
    EXPECT_EQ(StatusOf(second, 218, {{"tid", tournament}, {"score", 900}}), 203);
    // Another hour gives the server the chance to pay a second time; the wallets must still hold
    // one prize each.
    server.Advance(kHour);
    EXPECT_EQ(server.WalletOf(first), Wallet{.winnings = 70});
    EXPECT_EQ(server.WalletOf(second), Wallet{.tokens = 30});
}

TEST_F(Money, APoolIsSharedByItsStages) {
    // Only the third stage has shares; the first two are left empty.
    server.ChangeSettings(json::Parse(R"({"p_stages": [{}, {}, {"rank_dist": [
        {"p_per": 0.5, "p_dis": 0.1}, {"p_per": 0.3, "p_dis": 0.4}, {"p_per": 0.2, "p_dis": 1}]}]})"));
    const auto tournament = Tournament(R"({"type": 2, "entry_type": 4, "entry": 10, "t_fee": 10, "w_per": 50})");
    // Seven fees of 10 make 70, and 10 percent off leaves 63. Half of seven entrants, rounded
    // down, is three winners. Their shares of 31.5, 18.9 and 12.6 come out as the whole amounts
    // 32, 19 and 13.
    const double prizes[] = {32, 19, 13, 0, 0, 0, 0};
    std::vector<std::string> players;
    // Scores fall from 99 to 93, so entry order is rank order. Each fee uses up the whole deposit.
    for (int rank = 1; rank <= 7; ++rank) Race(players.emplace_back(Player({.deposit = 10})), tournament, 100 - rank);
    server.Advance(kHour);
    for (int index = 0; index < 7; ++index) EXPECT_EQ(server.WalletOf(players[index]).winnings, prizes[index]) << index;
}

TEST_F(Money, TooFewEntrantsGetTheirFeeBackWhereItCameFrom) {
    const Wallet before{.bonus = 4, .deposit = 3, .winnings = 3};
    const auto player = Player(before);
    // One entrant is fewer than the two that `l_cnt` asks for. Bonus could cover the whole fee of
    // 10, but there are only 4, so all three purses are emptied and each must get back its own
    // part.
    Race(player, Tournament(R"({"entry_type": 4, "entry": 10, "bonus_cash": 10, "l_cnt": 2, "tickets": 1})"), 100);
    EXPECT_EQ(server.WalletOf(player), Wallet{.tickets = 1});
    server.Advance(kHour);
    // The ticket earned by entering is taken back too, since `before` has none.
    EXPECT_EQ(server.WalletOf(player), before);
    EXPECT_TRUE(Ask(player, 136)["history"].At(0)["refund"].AsBool());
}

TEST_F(Money, ADuelTakesOneFeeEachAndPaysByItsOutcome) {
    struct Case {
        // Empty means that this player never reports a score, which is not the same as reporting
        // 0.
        std::optional<int> score, rivalScore;
        double winnings, rivalWinnings;
    };
    // Two fees of 5 pay 9 to a winner or 4.5 to each side of a draw. A score of 0 beats no score
    // at all, and when neither reports, nothing is paid or returned.
    for (const Case& each : {Case{9, 3, 9, 0}, {4, 4, 4.5, 4.5}, {{}, 0, 0, 9}, {{}, {}, 0, 0}}) {
        // The player could afford a second fee, so a repeat that charged again would show as a
        // deposit of 0 instead of 5.
        const auto player = Player({.deposit = 10}), rival = Player({.deposit = 5});
        const auto room = EnterDuel(player);
        EXPECT_EQ(EnterDuel(rival), room);
        EXPECT_EQ(EnterDuel(player), room) << "the repeat of a request whose reply was lost";
        // Nobody's word counts for another person's score, and nobody gets a second try.
        if (each.score) Ask(player, 226, {{"rid", room}, {"score", *each.score}, {"opp_score", 0}});
        // In the draw, believing the player's claim that the rival had 0 would pay 9 and 0 instead
        // of 4.5 each.
        if (each.rivalScore) Ask(rival, 213, {{"rid", room}, {"score", *each.rivalScore}});
        // In the first case 1000 would beat the player's 9 if the second report counted.
        if (each.rivalScore) Ask(rival, 213, {{"rid", room}, {"score", 1000}});
        // Where a score is missing, the match is settled by time running out.
        server.Advance(kHour);
        EXPECT_EQ(server.WalletOf(player), (Wallet{.deposit = 5, .winnings = each.winnings}));
        EXPECT_EQ(server.WalletOf(rival), Wallet{.winnings = each.rivalWinnings});
    }
}

TEST_F(Money, AnInvitationIsForItsInviteeAndIsRefundedOnceWhenDeclined) {
    const Wallet five{.deposit = 5};
    const auto host = Player(five), guest = Player(five), stranger = Player(five);
    const auto room = EnterDuel(host, "zone-5");
    const auto from = Value::Object({{"account_id", host}});
    // The invitation is a chat message of type 4 that names the room. The rest of the test depends
    // on it, hence the ASSERT.
    ASSERT_EQ(StatusOf(host, 222, {{"rid", host + "_" + guest}, {"type", 4}, {"from", from}, {"challenge_rid", room}}),
              200);
    // Knowing the room's id is not enough, either to join or to answer the invitation.
    EXPECT_EQ(StatusOf(stranger, 216, {{"rid", room}}), 204);
    EXPECT_EQ(StatusOf(stranger, 225, {{"challenge_rid", room}}), 404);

    Ask(guest, 225, {{"challenge_rid", room}, {"decline", true}});
    // The host now calls off a match that the guest has already declined. A second refund would
    // leave the host with 10.
    Ask(host, 225, {{"challenge_rid", room}});
    EXPECT_EQ(StatusOf(guest, 216, {{"rid", room}}), 204);
    // State 7 is that of the declined match, and the host's later message has not changed it.
    EXPECT_EQ(Ask(host, 234, {{"c_rid", room}})["g_state"].AsInt(), 7);
    for (const auto& player : {host, guest, stranger}) EXPECT_EQ(server.WalletOf(player), five);
}

TEST_F(Money, ALiveMatchThatNobodyRacedIsRefunded) {
    server.SetLiveChallenges(true);
    const Wallet five{.deposit = 5};
    enum class End { TimeOut, Expiry, OneRaced };
    for (const End end : {End::TimeOut, End::Expiry, End::OneRaced}) {
        const auto host = Player(five), guest = Player(five);
        const auto room = Ask(host, 233, {{"id", "zone-5"}})["rid"].AsString();
        const auto players = Value::List({host, guest});
        for (const auto& player : {host, guest}) {
            ASSERT_EQ(StatusOf(player, 232, {{"rid", room}, {"id", "zone-5"}, {"players", players}}), 200);
        }
        // Confirms that the fee was really taken; otherwise the refund checks below would pass
        // without any refund.
        EXPECT_EQ(server.WalletOf(host), Wallet{});
        if (end == End::TimeOut) {
            EXPECT_EQ(StatusOf(host, 225, {{"challenge_rid", room}, {"timeout", true}}), 200);
        }
        // A single score is enough to make the match count, so the host who did not race loses the
        // fee.
        if (end == End::OneRaced) Ask(guest, 213, {{"rid", room}, {"score", 100}});
        server.Advance(kHour);
        const bool refunded = end != End::OneRaced;
        EXPECT_EQ(server.WalletOf(host), refunded ? five : Wallet{}) << static_cast<int>(end);
        // Only the deposit is compared here, which leaves open what the guest wins by racing
        // alone.
        EXPECT_EQ(server.WalletOf(guest).deposit, refunded ? 5 : 0) << static_cast<int>(end);
        // A reported timeout ends in state 9, a match that merely expired in 2, and one that was
        // raced in 3.
        EXPECT_EQ(Ask(host, 234, {{"c_rid", room}})["g_state"].AsInt(), refunded ? (end == End::TimeOut ? 9 : 2) : 3);
    }
}

TEST_F(Money, APaytmDepositIsCreditedOnceAndOnlyWhenPaid) {
    const auto player = Player(), thief = Player();
    // An amount of 1.00 is refused before any order exists.
    EXPECT_EQ(Paytm(player, 208, "small", "1.00")["status"].AsInt(), 500);
    for (const char* order : {"slow", "refused", "abandoned"})
        ASSERT_EQ(Paytm(player, 208, order)["status"].AsInt(), 200);
    // The third order never reaches the checkout. Until the hour has passed, it and the pending
    // one both answer 405, which means undecided and not failed.
    server.Checkout("slow", CheckoutOutcome::Pending);
    server.Checkout("refused", CheckoutOutcome::Failed);
    EXPECT_EQ(Paytm(player, 209, "slow")["status"].AsInt(), 405);
    EXPECT_EQ(Paytm(player, 209, "abandoned")["status"].AsInt(), 405);
    EXPECT_EQ(server.WalletOf(player), Wallet{});

    server.Advance(kHour);
    // Asked before the owner collects, so the order is still unclaimed and only its ownership can
    // cause the refusal.
    EXPECT_EQ(Paytm(thief, 209, "slow")["status"].AsInt(), 404);
    // The paid order is asked about twice. The wallet afterwards must show a single deposit of 100
    // with its bonus and tokens.
    for (const auto& [order, verdict] : {std::pair{"slow", "TXN_SUCCESS"},
                                         {"slow", "TXN_SUCCESS"},
                                         {"refused", "TXN_FAILURE"},
                                         {"abandoned", "TXN_FAILURE"}}) {
        EXPECT_EQ(Paytm(player, 209, order)["data"]["result"]["STATUS"].AsString(), verdict) << order;
    }
    EXPECT_EQ(server.WalletOf(player), (Wallet{.bonus = 10, .deposit = 100, .tokens = 50}));
}

TEST_F(Money, ARazorpayDepositNeedsTheGatewaysSignature) {
    const auto player = Player();
    // The amount is in hundredths: 25000 becomes a deposit of 250.
    const Value order =
        Ask(player, 208, {{"p_partner", 2}, {"data", Value::Object({{"amount", 25000}})}})["data"]["order_id"];
    const Value paid = server.Checkout(order.AsString(), CheckoutOutcome::Paid);
    // Everything but the signature is genuine, so the signature alone decides the result.
    const auto verify = [&](const Value& signature) {
        const auto data = Value::Object({{"razorpay_order_id", order},
                                         {"razorpay_payment_id", paid["PAYMENTID"]},
                                         {"razorpay_signature", signature}});
        return StatusOf(player, 209, {{"p_partner", 2}, {"data", data}});
    };
    EXPECT_EQ(verify("forged"), 500);
    EXPECT_EQ(server.WalletOf(player), Wallet{});
    // The forged attempt has not used up the order, and the repeat succeeds without a second
    // credit.
    EXPECT_EQ(verify(paid["SIGNATURE"]), 200);
    EXPECT_EQ(verify(paid["SIGNATURE"]), 200);
    EXPECT_EQ(server.WalletOf(player), Wallet{.deposit = 250});
}

TEST_F(Money, AWithdrawalComesFromWinningsOnceAndWithinTheLimits) {
    server.ChangeSettings(Value::Object({{"min_wdr_kyc", 50}, {"max_wdr_kyc", 500}}));
    const auto player = Player({.deposit = 1000, .winnings = 600});
    // The repeat of "a" is answered like the first but takes nothing, so 500 remain. 501 is then
    // more than the winnings, whatever the deposit holds. 401 could be paid, but with the 100
    // already withdrawn it makes 501, over the maximum of 500.
    const std::tuple<const char*, int, int> payouts[] = {
        {"a", 100, 200}, {"a", 100, 200}, {"b", 501, 202}, {"c", 401, 405}, {"d", -5, 500}};
    for (const auto& [order, amount, status] : payouts) {
        EXPECT_EQ(StatusOf(player, 133, {{"order_id", order}, {"amount", amount}}), status) << order;
    }
    EXPECT_EQ(server.WalletOf(player), (Wallet{.deposit = 1000, .winnings = 500}));
    // Refused withdrawals leave no order behind, so the history counts only "a".
    EXPECT_EQ(StatusOf(player, 135, {{"order_id", "c"}}), 404);
    EXPECT_EQ(Ask(player, 131, {{"type", 4}})["count"].AsInt(), 1);

    // 51 lies within the limits and the winnings cover it; only the verification is missing.
    const auto unverified = server.CreateAccount({.wallet = {.winnings = 600}});
    EXPECT_EQ(StatusOf(unverified, 133, {{"order_id", "a"}, {"amount", 51}}), 405);
}

TEST_F(Money, EveryBonusIsPaidOnce) {
    const auto referrer = Player(), player = Player();
    EXPECT_EQ(StatusOf(player, 119, {{"event", 4}, {"quest_id", 2}}), 500) << "the name is still missing";
    Ask(player, 103, {{"name", "Asha"}});
    // Run twice with the status expected each time: 200 for a first claim, 201 for a repeat. The
    // replies to 202 and 168 are not checked, but anything they paid would show in the returned
    // wallets.
    const auto claimAll = [&](int status) {
        EXPECT_EQ(StatusOf(player, 119, {{"event", 4}, {"quest_id", 2}}), status);
        EXPECT_EQ(StatusOf(player, 119, {{"event", 4}, {"quest_id", 6}, {"t_fill_dur", 0}}), status);
        EXPECT_EQ(StatusOf(player, 203, {{"code", Ask(referrer, 102)["details"]["r_code"]}}), status);
        EXPECT_EQ(StatusOf(player, 230, {{"offer_id", "splash"}}), status);
        Ask(player, 202);
        Ask(referrer, 168);
        return std::pair(server.WalletOf(player), server.WalletOf(referrer));
    };
    const auto once = claimAll(200);
    // The referrer started with nothing, so this bonus can only come from the player's use of the
    // code.
    EXPECT_GT(once.second.bonus, 0);
    EXPECT_EQ(claimAll(201), once);
}

}  // namespace
}  // namespace wb::sandbox
