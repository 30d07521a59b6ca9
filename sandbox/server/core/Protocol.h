#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"

namespace wb::sandbox {

enum class Status {
    Ok = 200,
    AlreadyDone = 201,
    InsufficientFunds = 202,
    NotRunning = 203,
    Full = 204,
    WrongCode = 212,
    CodeExpired = 213,
    SessionExpired = 401,
    InvalidToken = 402,
    InvalidAccount = 403,
    NotFound = 404,
    Pending = 405,
    ChatBlocked = 406,
    Maintenance = 407,
    Refused = 500,
};

enum class Currency { None = 0, Ticket = 1, Token = 2, Cash = 4, Coupon = 64 };

/// Thrown to answer with a bare status and undo whatever the message has done so far.
struct Refusal {
    Status status;
};

inline void Require(bool condition, Status otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// Returns the row, or refuses with NotFound when it is null.
json::Value Found(json::Value row);

/// A reply with another status than Ok, which keeps what the message has done.
json::Value WithStatus(Status status, json::Value reply = {});

/// The members of `base` with those of `changes` laid over them.
json::Value Merged(json::Value base, const json::Value& changes);

std::string ChecksumOf(const json::Value& value);

/// The first item of a list whose `key` has the given value; null when there is none.
const json::Value& ItemWith(const json::Value& list, std::string_view key, const json::Value& value);

/// A request's "page", counted from 1, and "count" as the arguments of LIMIT and OFFSET.
struct Page {
    explicit Page(const json::Value& body);

    std::int64_t limit;
    std::int64_t offset;
};

}  // namespace wb::sandbox
