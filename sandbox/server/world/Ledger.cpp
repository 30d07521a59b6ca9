/*
 * Moves money by adding signed rows to the ledger table; a balance is never stored, only summed.
 * Fees, rewards and refunds all end in Book, whose insert skips a row that the same order has
 * already put in that purse. Repeating a call is therefore harmless only while its order id stays
 * the same, which is why ids are built from the entry's id by fixed suffixes.
 */
#include "sandbox/server/world/Ledger.h"

#include <algorithm>
#include <cmath>

namespace wb::sandbox::ledger {
namespace {

constexpr double kLargestAmount = 1e12;
constexpr int kWinningsType = 4;

/// How a purse is named as the source or destination of a transaction.
int PartyOf(std::string_view purse) {
    if (purse == kWinnings) return 4;
    if (purse == kBonus) return 5;
    if (purse == kDeposit) return 6;
    return purse == kTokens ? 11 : 12;
}

Currency CurrencyOf(const json::Value& value) {
    return static_cast<Currency>(value.AsInt());
}

void TakeCash(World& world, const Order& order, Money fee, Money bonusLimit) {
    // With a fee of 1000, a limit of 300, 250 in bonus and 500 in deposit, this takes 250, then
    // 500, and leaves 250 to the winnings. That last part is not capped, so Book refuses it when
    // the winnings are short.
    const Money bonus = std::min({fee, bonusLimit, Balance(world, order.account, kBonus)});
    const Money deposit = std::min(fee - bonus, Balance(world, order.account, kDeposit));
    Book(world, order, kBonus, -bonus);
    Book(world, order, kDeposit, -deposit);
    Book(world, order, kWinnings, -(fee - bonus - deposit));
}

std::string TicketOrder(const std::string& entryOrder) {
    return entryOrder + "/tickets";
}

/// By the highest step of the settings' table that the fee reaches.
double TicketsFor(const World& world, const json::Value& contest) {
    const json::Value* best = nullptr;
    for (const json::Value& step : world.settings["ticket_dist"].Items()) {
        const double amount = step["amt"].AsDouble();
        // With steps at 5, 10 and 25, an entry of 12 gets the step at 10; below the lowest step
        // there are no tickets.
        if (amount <= contest["entry"].AsDouble() && (!best || amount > (*best)["amt"].AsDouble())) best = &step;
    }
    return best ? ItemWith((*best)["tick"], "type", contest["tickets"])["cnt"].AsDouble() : 0;
}

}  // namespace

Money ToMoney(double amount) {
    // Clamping first keeps the product within 64 bits. Rounding matters because 0.29 * 100 falls
    // just under 29 in a double.
    return std::llround(std::clamp(amount, -kLargestAmount, kLargestAmount) * 100);
}

double ToAmount(Money money) {
    return static_cast<double>(money) / 100;
}

Money Balance(World& world, std::string_view account, std::string_view purse) {
    return world.db.Int("SELECT SUM(amount) FROM ledger WHERE account = ? AND purse = ?", {account, purse});
}

bool IsBooked(World& world, const Order& order) {
    return world.db.Exists("SELECT 1 FROM ledger WHERE account = ? AND order_id = ?", {order.account, order.id});
}

void Book(World& world, const Order& order, std::string_view purse, Money amount) {
    if (amount == 0) return;
    const Reason& reason = order.reason;
    const int source = amount > 0 ? reason.counterparty : PartyOf(purse);
    const int destination = amount > 0 ? PartyOf(purse) : reason.counterparty;
    world.db.Run("INSERT OR IGNORE INTO ledger VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {order.account, order.id, purse, amount, reason.event, reason.type, source, destination, order.quest,
                  world.now});
    // The sum already includes the new row, so a debit that empties the purse exactly still
    // passes.
    if (amount < 0) Require(Balance(world, order.account, purse) >= 0, Status::InsufficientFunds);
}

void Reward(World& world, const Order& order, const json::Value& reward) {
    const Money amount = ToMoney(reward["count"].AsDouble());
    switch (CurrencyOf(reward["type"])) {
        case Currency::Cash: return Book(world, order, order.reason.type == kWinningsType ? kWinnings : kBonus, amount);
        case Currency::Token: return Book(world, order, kTokens, amount);
        case Currency::Ticket: return Book(world, order, kTickets, amount);
        default: return;
    }
}

void RewardAll(World& world, const Order& order, const json::Value& rewards) {
    // An order each, because two rewards may go to the same purse.
    Order each = order;
    for (const json::Value& reward : rewards.Items()) {
        Reward(world, each, reward);
        // Ids run "x", "x+", "x++" by position, so a repeated call must pass the rewards in the
        // same order.
        each.id += '+';
    }
}

void TakeEntryFee(World& world, const Order& order, const json::Value& contest, Reason ticketReason) {
    // A second pass would split the fee by the balances left over from the first, and could debit
    // a purse that this order had not touched.
    if (IsBooked(world, order)) return;
    const Money fee = ToMoney(contest["entry"].AsDouble());
    const Currency currency = CurrencyOf(contest["entry_type"]);
    if (currency == Currency::Cash) TakeCash(world, order, fee, ToMoney(contest["bonus_cash"].AsDouble()));
    if (currency == Currency::Token) Book(world, order, kTokens, -fee);
    Book(world, order, kTickets, currency == Currency::Ticket ? -fee : -ToMoney(contest["t_cnt"].AsDouble()));

    // Needs its own id, as the entry may already have a tickets row. Coming after the debit, these
    // tickets can't help to pay for their own entry.
    Book(world, {order.account, TicketOrder(order.id), ticketReason}, kTickets, ToMoney(TicketsFor(world, contest)));
}

void Refund(World& world, std::string_view account, const std::string& orderId, Reason reason) {
    const Order refund{std::string(account), orderId + "/refund", reason};
    for (const json::Value& taken :
         world.db.Rows("SELECT purse, amount FROM ledger WHERE account = ? AND order_id = ?", {account, orderId})) {
        Book(world, refund, taken["purse"].AsString(), -taken["amount"].AsInt());
    }

    // Or entering and calling off would earn tickets for nothing. Those already spent are let go.
    const Money earned =
        world.db.Int("SELECT amount FROM ledger WHERE account = ? AND order_id = ?", {account, TicketOrder(orderId)});
    const Order takeBack{refund.account, TicketOrder(refund.id), {reason.event, 0, reason.counterparty}};
    // If 300 were earned and 100 are left, only 100 are taken.
    Book(world, takeBack, kTickets, -std::min(earned, Balance(world, account, kTickets)));
}

}  // namespace wb::sandbox::ledger
