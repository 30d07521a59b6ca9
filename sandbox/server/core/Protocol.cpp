/*
 * Small helpers for message handlers: refusing, shaping replies, searching lists and reading page
 * arguments.
 */
#include "sandbox/server/core/Protocol.h"

#include <algorithm>

#include "engine/codec/Codec.h"

namespace wb::sandbox {
namespace {

constexpr std::int64_t kDefaultPageSize = 20;
constexpr std::int64_t kLargestPageSize = 200;
constexpr std::int64_t kLastPage = 1'000'000;

}  // namespace

json::Value Found(json::Value row) {
    Require(!row.IsNull(), Status::NotFound);
    return row;
}

json::Value WithStatus(Status status, json::Value reply) {
    reply.Set("status", static_cast<int>(status));
    return reply;
}

json::Value Merged(json::Value base, const json::Value& changes) {
    for (const auto& [key, value] : changes.Members()) base.Set(key, value);
    return base;
}

std::string ChecksumOf(const json::Value& value) {
    return codec::Md5Hex(value.ToText());
}

const json::Value& ItemWith(const json::Value& list, std::string_view key, const json::Value& value) {
    // The result refers into the list, or to this one shared null, so the list must outlive it.
    static const json::Value kNothing;
    const auto found = std::ranges::find_if(list.Items(), [&](const json::Value& item) { return item[key] == value; });
    return found == list.Items().end() ? kNothing : *found;
}

// Page 3 with count 50 gives limit 50 and offset 100; a count of 1000 is cut to 200, and page 0
// reads as page 1. The offset uses the limit, which is declared and so initialized first.
Page::Page(const json::Value& body)
    : limit(std::clamp<std::int64_t>(body["count"].AsInt(kDefaultPageSize), 1, kLargestPageSize)),
      offset(limit * (std::clamp<std::int64_t>(body["page"].AsInt(), 1, kLastPage) - 1)) {}

}  // namespace wb::sandbox
