#include <utility>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Matches.h"

namespace wb::sandbox {
namespace {

using json::Value;

Value Balance(Call& call) {
    Value wallet = call.db.Row(R"(
        WITH received AS (
            SELECT date, sender IN (SELECT other FROM relations WHERE account = ?1 AND kind = 'friend') AS from_friend
            FROM chat WHERE recipient = ?1)
        SELECT phone, t_fill, ban, ban_at, kyc_status,
               (SELECT -SUM(amount) / 100 FROM ledger WHERE account = ?1 AND event = ?2) AS withdrawals,
               (SELECT CAST(MAX(date) AS TEXT) FROM received WHERE from_friend) AS c_time,
               (SELECT CAST(MAX(date) AS TEXT) FROM received WHERE NOT from_friend) AS cb_time,
               (SELECT COUNT(*) FROM matches WHERE invitee = ?1 AND state = ?3) AS cp_cnt
        FROM accounts WHERE id = ?1)",
                               {call.me, ledger::kWithdrawal.event, matches::State::Waiting});
    for (const auto& [key, purse] : {std::pair{"cash_b", ledger::kBonus},
                                     {"cash_d", ledger::kDeposit},
                                     {"cash_w", ledger::kWinnings},
                                     {"token", ledger::kTokens},
                                     {"g_tickets", ledger::kTickets}}) {
        wallet.Set(key, ledger::ToAmount(ledger::Balance(call.world, call.me, purse)));
    }
    return Value::Object({{"details", wallet}});
}

/// The account's transactions, newest first. `event` and `id` narrow them down when they are not null.
json::Array Transactions(Call& call, const Value& currency, const Value& event, const Value& id, const Page& page) {
    return call.db.Rows(
        R"(
        SELECT *, ?2 AS app, 1 AS status, COUNT(*) OVER () AS count FROM (
            SELECT CAST(MIN(id) AS TEXT) AS tid, ABS(TOTAL(amount)) / 100 AS amount, event, type, source, dest, quest_id,
                   date, CASE purse WHEN 'tickets' THEN 1 WHEN 'tokens' THEN 2 ELSE 4 END AS currency
            FROM ledger WHERE account = ?1 GROUP BY order_id, currency)
        WHERE currency = IFNULL(?3, currency) AND event = IFNULL(?4, event) AND tid = IFNULL(?5, tid)
        ORDER BY date DESC, tid + 0 DESC LIMIT ?6 OFFSET ?7)",
        {call.me, call.world.content["game"]["game_name"], currency, event, id, page.limit, page.offset});
}

Value HistoryOf(Call& call, const Value& event) {
    const json::Array newest = Transactions(call, call.body["type"], event, nullptr, Page({}));
    return Value::Object({{"history", Transactions(call, call.body["type"], event, nullptr, Page(call.body))},
                          {"count", newest.empty() ? 0 : newest.front()["count"].AsInt()}});
}

Value History(Call& call) {
    return HistoryOf(call, nullptr);
}

Value WithdrawalHistory(Call& call) {
    return HistoryOf(call, ledger::kWithdrawal.event);
}

Value TransactionDetails(Call& call) {
    const json::Array found = Transactions(call, nullptr, nullptr, call.Text("tid"), Page({}));
    Require(!found.empty(), Status::NotFound);
    return Value::Object({{"details", found.front()}});
}

/// Converts whole tickets only, and leaves the rest of the tokens.
Value ConvertTokens(Call& call) {
    const ledger::Money price = ledger::ToMoney(call.world.settings["token_to_ticket"].AsDouble());
    const ledger::Money offered = ledger::ToMoney(call.body["t_count"].AsDouble());
    Require(price > 0 && offered >= price, Status::Refused);
    const ledger::Money tickets = offered / price;
    const ledger::Order order{call.me, "conversion/" + call.world.NextNumber("conversion"), ledger::kTicketPurchase};
    ledger::Book(call.world, order, ledger::kTokens, -tickets * price);
    ledger::Book(call.world, order, ledger::kTickets, ledger::ToMoney(static_cast<double>(tickets)));
    return {};
}

}  // namespace

void AddWalletMessages(Router& router) {
    router.Add(115, Balance);
    router.Add(124, History);
    router.Add(125, TransactionDetails);
    router.Add(131, WithdrawalHistory);
    router.Add(223, ConvertTokens);
}

}  // namespace wb::sandbox
