/*
 * Plays the gateway's part in a deposit by moving rows of the payments table out of the open state
 * and describing them in the gateway's own format. Checkout ends an open payment as paid, pending
 * or failed, and Update later settles those left pending or open. Nothing here credits an account;
 * the ledger is used only to convert the amount.
 */
#include "sandbox/server/world/Payments.h"

#include <fmt/format.h>

#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox::payments {
namespace {

constexpr std::int64_t kClearingSeconds = 30;
constexpr std::int64_t kCheckoutSeconds = 15 * kMinute;

struct Verdict {
    const char* status;
    const char* code;
    const char* message;
};

Verdict PaytmVerdict(std::string_view state) {
    if (state == "paid") return {"TXN_SUCCESS", "01", "Txn Success"};
    if (state == "failed") return {"TXN_FAILURE", "227", "The payment was not completed."};
    // Also covers a payment whose checkout is still open.
    return {"PENDING", "402", "The bank has not confirmed the payment yet."};
}

const char* StateAfter(CheckoutOutcome outcome) {
    switch (outcome) {
        case CheckoutOutcome::Paid: return "paid";
        case CheckoutOutcome::Pending: return "pending";
        default: return "failed";
    }
}

}  // namespace

json::Value Checkout(World& world, std::string_view orderId, CheckoutOutcome outcome) {
    // Only an open row changes, so repeating a checkout returns the first outcome. The clearing
    // time is written for every outcome but matters only for a pending one.
    world.db.Run("UPDATE payments SET state = ?, clears = ? WHERE order_id = ? AND state = 'open'",
                 {StateAfter(outcome), world.now + kClearingSeconds, orderId});
    const json::Value payment = world.db.Row("SELECT * FROM payments WHERE order_id = ?", {orderId});
    return payment.IsNull() ? json::Value() : GatewayRecord(payment);
}

json::Value GatewayRecord(const json::Value& payment) {
    const std::string& state = payment["state"].AsString();
    if (static_cast<Gateway>(payment["gateway"].AsInt()) == Gateway::Razorpay) {
        auto record = json::Value::Object({{"ORDERID", payment["order_id"]}});
        // This record has no status field: a failure shows by the missing payment id and
        // signature.
        if (state == "failed") return record;
        record.Set("PAYMENTID", payment["payment_id"]);
        record.Set("SIGNATURE", payment["signature"]);
        return record;
    }
    const Verdict verdict = PaytmVerdict(state);
    // Amounts are held in hundredths, so 12345 is reported as "123.45".
    return json::Value::Object({{"STATUS", verdict.status},
                                {"RESPCODE", verdict.code},
                                {"RESPMSG", verdict.message},
                                {"MID", payment["merchant"]},
                                {"ORDERID", payment["order_id"]},
                                {"TXNID", payment["payment_id"]},
                                {"TXNAMOUNT", fmt::format("{:.2f}", ledger::ToAmount(payment["amount"].AsInt()))},
                                {"CURRENCY", "INR"},
                                {"PAYMENTMODE", "PPI"},
                                {"GATEWAYNAME", "WALLET"},
                                {"BANKNAME", "Sandbox"}});
}

void Update(World& world) {
    // A checkout left pending at second 100 is paid by the first update from second 130 on.
    world.db.Run("UPDATE payments SET state = 'paid' WHERE state = 'pending' AND clears <= ?", {world.now});
    // Counted from the order's creation, as an open payment has had no checkout yet.
    world.db.Run("UPDATE payments SET state = 'failed' WHERE state = 'open' AND created <= ?",
                 {world.now - kCheckoutSeconds});
}

}  // namespace wb::sandbox::payments
