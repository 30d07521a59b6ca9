/*
 * Takes a deposit in two steps: the client first opens an order, then asks for its outcome with
 * the order's id. The payments row carries everything between the two calls: account, gateway,
 * amount, offer, signature and state. The code here writes that row but never moves it out of
 * "open"; it only reads the state. Once the state is "paid", the ledger is credited under names
 * made from the row.
 */
#include "engine/codec/Codec.h"
#include "engine/text/Text.h"
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Payments.h"

namespace wb::sandbox {
namespace {

using json::Value;

using payments::Gateway;

Gateway GatewayOf(const Call& call) {
    const auto gateway = static_cast<Gateway>(call.body["p_partner"].AsInt());
    // The cast accepts whatever number the client sent, so this check has to come before the
    // gateway is used.
    Require(gateway == Gateway::Paytm || gateway == Gateway::Razorpay, Status::Refused);
    return gateway;
}

Value Reply(const Call& call, Status status, Value data) {
    return WithStatus(
        status,
        Value::Object({{"p_partner", call.body["p_partner"]}, {"account_id", call.me}, {"data", std::move(data)}}));
}

/// Returns the order's signature. Asking again for an order that is still open changes nothing.
Value OpenOrder(Call& call, const std::string& orderId, ledger::Money amount) {
    const Value& settings = call.world.settings;
    Require(settings["enable_cash_in"].AsBool() && !orderId.empty(), Status::Refused);
    // Zero and negative amounts are refused separately, whatever minimum the settings give.
    Require(amount > 0 && amount >= ledger::ToMoney(settings["min_deposit"].AsDouble()) &&
                amount <= ledger::ToMoney(settings["max_deposit"].AsDouble()),
            Status::Refused);
    // A repeated order id leaves the first row as it was, with its signature and payment id; the
    // new random values are dropped.
    call.db.Run(R"(INSERT OR IGNORE INTO payments (order_id, account, gateway, amount, offer, created, merchant,
                                                   payment_id, signature)
                   VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
                {orderId, call.me, GatewayOf(call), amount, call.body["offer_id"].AsInt(-1), call.world.now,
                 call.body["data"]["MID"].ToText(), "pay_" + call.world.NextNumber("payment"),
                 codec::HexEncode(codec::RandomBytes(32))});
    // The insert may have been ignored, so the row is read back and must match. An id that belongs
    // to another account, has another amount or is no longer open finds nothing and is refused.
    const Value order = call.db.Row(
        "SELECT signature FROM payments WHERE order_id = ? AND account = ? AND amount = ? AND state = 'open'",
        {orderId, call.me, amount});
    Require(!order.IsNull(), Status::Refused);
    return order["signature"];
}

Value PreOrder(Call& call) {
    const Value& data = call.body["data"];
    if (GatewayOf(call) == Gateway::Paytm) {
        // Paytm sends the amount as decimal text; text that is no number becomes 0, which
        // OpenOrder refuses.
        const ledger::Money amount = ledger::ToMoney(text::ParseDouble(data["TXN_AMOUNT"].ToText()).value_or(0));
        return Reply(call, Status::Ok,
                     Value::Object({{"checksum", OpenOrder(call, data["ORDER_ID"].ToText(), amount)}}));
    }
    // For Razorpay the server makes the order id, and the amount is already in the ledger's unit.
    // The signature stays out of the reply, though Verify will demand it.
    const std::string orderId = "order_" + call.world.NextNumber("order");
    OpenOrder(call, orderId, data["amount"].AsInt());
    return Reply(call, Status::Ok, Value::Object({{"order_id", orderId}}));
}

/// The pack is the one of the pre-order, and counts only when its price was paid.
void Credit(Call& call, const Value& payment, ledger::Reason reason) {
    // Verify comes here again whenever a paid order is asked about, so both ledger names derive
    // from the stored payment and stay the same between calls.
    const std::string order = "deposit/" + payment["order_id"].AsString();
    ledger::Book(call.world, {call.me, order, reason}, ledger::kDeposit, payment["amount"].AsInt());
    const Value& pack = ItemWith(call.world.settings["booster_packs"], "id", payment["offer"]);
    // A payment below the pack's price still counts as a deposit, but brings no boosters.
    if (payment["amount"].AsInt() < ledger::ToMoney(pack["amount"].AsDouble())) return;
    ledger::RewardAll(call.world, {call.me, "pack/" + payment["payment_id"].AsString(), ledger::kDepositBonus},
                      pack["boosters"]);
}

/// Ok is final, for better or worse; Pending asks the client to keep the payment and try again.
Value Verify(Call& call) {
    const Value& data = call.body["data"];
    const bool isPaytm = GatewayOf(call) == Gateway::Paytm;
    const Value payment =
        Found(call.db.Row("SELECT * FROM payments WHERE order_id = ? AND account = ? AND gateway = ?",
                          {data[isPaytm ? "ORDER_ID" : "razorpay_order_id"].ToText(), call.me, GatewayOf(call)}));
    const std::string& state = payment["state"].AsString();
    if (!isPaytm) {
        // A Razorpay client must present the stored payment id and signature, even while the order
        // is open. A failed order is refused here, so only Paytm reports failure with Ok.
        Require(state != "failed" && data["razorpay_payment_id"] == payment["payment_id"] &&
                    data["razorpay_signature"] == payment["signature"],
                Status::Refused);
    }
    if (state == "paid") Credit(call, payment, isPaytm ? ledger::kPaytmDeposit : ledger::kRazorpayDeposit);

    const Status status = state == "paid" || state == "failed" ? Status::Ok : Status::Pending;
    return Reply(call, status,
                 isPaytm ? Value::Object({{"result", payments::GatewayRecord(payment)}, {"tid", payment["payment_id"]}})
                         : Value::Object({{"razorpay_payment_id", payment["payment_id"]},
                                          {"razorpay_order_id", payment["order_id"]}}));
}

}  // namespace

void AddCashInMessages(Router& router) {
    router.Add(208, PreOrder);
    router.Add(209, Verify);
}

}  // namespace wb::sandbox
