/*
 * Enciphers text to Base64 and back with AES in CBC mode, using a key and vector read from the
 * settings once, at construction. Both directions work out the key anew on each call, so a text
 * comes back only under the identifier ending it was made with.
 */
#include "platform/client/core/storage/RijndaelEncryption.h"

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "engine/native/Device.h"
#include "engine/storage/Settings.h"

namespace wb::platform {
namespace {

constexpr std::size_t kUniqueIdLength = 4;

}  // namespace

RijndaelEncryption::RijndaelEncryption(bool inLockWithDevice)
    : mKey(storage::settings::Text("platform.cipherKey")),
      mIV(storage::settings::Text("platform.cipherIv")),
      mLockWithDevice(inLockWithDevice) {}

std::string RijndaelEncryption::EffectiveKey() const {
    if (!mLockWithDevice) return mKey;
    const std::string deviceId = native::Device().uniqueId;
    // The size checks also keep the subtractions below from wrapping around.
    if (deviceId.size() < kUniqueIdLength || mKey.size() < kUniqueIdLength) return mKey;
    // Swapping the ending keeps the key's length, which AES depends on: of 32 characters the first
    // 28 stay and 4 come from the device.
    return mKey.substr(0, mKey.size() - kUniqueIdLength) + deviceId.substr(deviceId.size() - kUniqueIdLength);
}

std::optional<std::string> RijndaelEncryption::Encrypt(std::string_view inText) const {
    if (inText.empty()) return "";
    const auto bytes = codec::AesCbcEncrypt(codec::Base64Encode(inText), EffectiveKey(), mIV);
    if (!bytes) {
        log::Error("Error: {0}", "cannot encipher; check the settings platform.cipherKey and platform.cipherIv");
        return std::nullopt;
    }
    return codec::Base64Encode(*bytes);
}

std::optional<std::string> RijndaelEncryption::Decrypt(std::string_view inText) const {
    if (inText.empty()) return "";
    const auto bytes = codec::Base64Decode(inText);
    const auto inner = bytes ? codec::AesCbcDecrypt(*bytes, EffectiveKey(), mIV) : std::nullopt;
    return inner ? codec::Base64Decode(*inner) : std::nullopt;
}

}  // namespace wb::platform
