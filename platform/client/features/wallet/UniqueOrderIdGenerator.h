#pragma once

#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace wb::platform {

/// The longest order ids that the gateways take.
inline constexpr int kPaytmOrderIdLength = 50;
inline constexpr int kRazorPayReceiptLength = 40;

class IUniqueOrderIdGenerator {
public:
    virtual ~IUniqueOrderIdGenerator() = default;
    virtual std::string GetUniqueOrderId(std::string_view inAccountId, DateTime inTime, int inMaxLength) const = 0;
};

/// Names an order after the account, the second and the device, with a random ending, in a form that looks opaque.
class UniqueOrderIdGenerator : public IUniqueOrderIdGenerator {
public:
    std::string GetUniqueOrderId(std::string_view inAccountId, DateTime inTime, int inMaxLength) const override;
};

}  // namespace wb::platform
