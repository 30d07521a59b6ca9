#pragma once

#include <string_view>

#include "sandbox/server/Server.h"
#include "sandbox/server/core/World.h"

/// The two payment gateways' side of a deposit.
namespace wb::sandbox::payments {

enum class Gateway { Paytm = 1, Razorpay = 2 };

/// Ends an open order's checkout; an order that has ended keeps its outcome. Returns the gateway's record of it, or
/// null for an unknown order.
json::Value Checkout(World& world, std::string_view orderId, CheckoutOutcome outcome);

/// A row of the payments table as its gateway reports it.
json::Value GatewayRecord(const json::Value& payment);

/// Clears pending payments and gives up abandoned ones.
void Update(World& world);

}  // namespace wb::sandbox::payments
