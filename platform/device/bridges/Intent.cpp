/*
 * Reads and empties the fields of the intent through one plug-in object, treating a failed call
 * like an absent value.
 */
#include "platform/device/bridges/Intent.h"

#include "engine/native/Bridge.h"

namespace wb::platform::intent {
namespace {

const native::Plugin kIntent("android.content.Intent");

}  // namespace

bool Exists() {
    return kIntent.Exists();
}

std::string Extra(std::string_view inKey) {
    return kIntent.Call("getStringExtra", inKey).value_or("").AsString();
}

std::optional<std::string> FindExtra(std::string_view inKey) {
    const auto extra = kIntent.Call("getStringExtra", inKey);
    // Android answers null for a missing key, so a call that succeeds can still hold no text.
    if (!extra || !extra->IsString()) return std::nullopt;
    return extra->AsString();
}

void ClearExtra(std::string_view inKey) {
    // The key is overwritten, not removed: FindExtra then finds an empty text rather than none.
    kIntent.Call("putExtra", inKey, "");
}

std::optional<std::string> TakeData() {
    const auto data = kIntent.Call("getDataString");
    if (!data || !data->IsString()) return std::nullopt;
    kIntent.Call("setData", nullptr);
    return data->AsString();
}

}  // namespace wb::platform::intent
