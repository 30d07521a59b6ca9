#include "platform/client/features/wallet/UniqueOrderIdGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/codec/Codec.h"
#include "engine/native/Device.h"
#include "engine/text/Unicode.h"

namespace wb::platform {
namespace {

// With this key, letters, digits and '+' never encode to '+' or '/', so an id can stand in an address as it is.
constexpr char16_t kScrambleKey = u'b';
constexpr std::string_view kFiller = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kDeviceCharacters = 4;

char16_t RandomFiller() {
    while (true) {
        const std::size_t index = static_cast<unsigned char>(codec::RandomBytes(1).front()) % 64;
        if (index < kFiller.size()) return kFiller[index];
    }
}

/// Fills up to a multiple of three, which Base64 needs no padding for.
std::string Encrypt(std::string_view inText) {
    std::u16string units = text::ToUtf16(inText);
    while (units.size() % 3 != 0) units += RandomFiller();
    for (char16_t& unit : units) unit ^= kScrambleKey;
    return text::FromUtf16(units);
}

std::int64_t UnixTimeStamp(DateTime inTime) {
    return inTime.ToUnixMilliseconds() / 1000;
}

}  // namespace

std::string UniqueOrderIdGenerator::GetUniqueOrderId(std::string_view inAccountId, DateTime inTime,
                                                     int inMaxLength) const {
    const std::string device = native::Device().uniqueId;
    const std::string devicePart = device.size() >= kDeviceCharacters ? device.substr(0, kDeviceCharacters) : "";
    const std::string id =
        codec::Base64Encode(Encrypt(fmt::format("{}+{}+{}+", inAccountId, UnixTimeStamp(inTime), devicePart)));
    return id.substr(id.size() - std::clamp<std::size_t>(inMaxLength, 0, id.size()));
}

}  // namespace wb::platform
