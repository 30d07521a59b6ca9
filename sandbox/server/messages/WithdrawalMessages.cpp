#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox {
namespace {

using json::Value;

ledger::Order RequestedOrder(const Call& call) {
    Require(!call.Text("order_id").empty(), Status::Refused);
    return {call.me, "withdrawal/" + call.Text("order_id"), ledger::kWithdrawal};
}

Value Figures(Call& call) {
    return call.db.Row(R"(
        SELECT phone, IFNULL(-SUM(amount), 0) / 100 AS withdrawals, COUNT(*) FILTER (WHERE date >= ?3) AS today_count,
               IFNULL(-SUM(amount) FILTER (WHERE date >= ?3), 0) / 100 AS today_withdrawals
        FROM accounts LEFT JOIN ledger ON account = accounts.id AND event = ?2 WHERE accounts.id = ?1)",
                       {call.me, ledger::kWithdrawal.event, call.world.Today()});
}

/// Asked once the payout is in the figures.
bool IsWithinLimits(Call& call) {
    const Value& settings = call.world.settings;
    const Value figures = Figures(call);
    const std::int64_t total = figures["withdrawals"].AsInt();
    if (accounts::BanOf(call.world, call.me) == accounts::Ban::Withdrawal) return false;
    if (total > settings["max_wdr_kyc"].AsInt()) return false;
    if (!accounts::IsVerified(call.world, call.me) && total > settings["min_wdr_kyc"].AsInt()) return false;
    return total <= settings["chlng_withdraw_count"].AsInt() ||
           (figures["today_withdrawals"].AsInt() <= settings["daily_wdr_limit"].AsInt() &&
            figures["today_count"].AsInt() <= settings["daily_wdr_count"].AsInt());
}

/// The sandbox's gateway pays at once.
Value OrderStatus(Call& call) {
    Require(ledger::IsBooked(call.world, RequestedOrder(call)), Status::NotFound);
    const std::string orderId = call.Text("order_id");
    return Value::Object({{"orderId", orderId},
                          {"result", Value::Object({{"orderId", orderId},
                                                    {"status", "SUCCESS"},
                                                    {"statusCode", "SUCCESS"},
                                                    {"statusMessage", "Paid to your wallet"}})}});
}

Value Withdraw(Call& call) {
    const ledger::Order order = RequestedOrder(call);
    if (!ledger::IsBooked(call.world, order)) {
        Require(call.body["amount"].IsInteger() && call.body["amount"].AsInt() > 0, Status::Refused);
        Require(call.world.settings["enable_cash_out"].AsBool(), Status::Pending);
        ledger::Book(call.world, order, ledger::kWinnings, -ledger::ToMoney(call.body["amount"].AsDouble()));
        Require(IsWithinLimits(call), Status::Pending);
    }
    return OrderStatus(call);
}

}  // namespace

void AddWithdrawalMessages(Router& router) {
    router.Add(133, Withdraw);
    router.Add(135, OrderStatus);
    router.Add(144, Figures);
}

}  // namespace wb::sandbox
