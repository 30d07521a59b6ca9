/*
 * Enciphers save texts and single numbers with a key and a vector that are read from the settings
 * when the component is created. A text passes through UTF-16 bytes, AES and Base64, and reading
 * takes the same steps backwards. Numbers travel as the text that SaveValue gives them.
 */
#include "game/shell/save/ZVEncoding.h"

#include "engine/codec/Codec.h"
#include "engine/storage/Settings.h"
#include "engine/text/Unicode.h"
#include "game/shell/InterfaceUtility.h"
#include "game/shell/save/SaveValue.h"

namespace wb::game {
namespace {

constexpr std::size_t kMinCipherBytes = 8;

Handle<ZVEncoding> instance;

}  // namespace

WB_REGISTER_COMPONENT(ZVEncoding);

ZVEncoding& ZVEncoding::SharedInstance() {
    return InterfaceUtility::Service(instance, "ZVEncoding");
}

void ZVEncoding::OnCreated() {
    instance = this;
    Owner().SetParent(nullptr);
    Owner().KeepAcrossScenes();
    k2 = storage::settings::Text("saves.key");
    k1 = storage::settings::Text("saves.iv");
}

std::string ZVEncoding::Encrypt(std::string_view data) const {
    if (data.empty()) return {};
    // The codec takes the key first and the vector second, hence k2 before k1; Decrypt has to use
    // the same order.
    const auto bytes = codec::AesCbcEncrypt(text::ToUtf16Bytes(data), k2, k1);
    if (!bytes) throw SaveDataError("The settings saves.key and saves.iv need 32 and 16 characters");
    return codec::Base64Encode(*bytes);
}

std::string ZVEncoding::Decrypt(std::string_view data) const {
    if (data.empty()) return {};
    const auto bytes = codec::Base64Decode(data);
    if (!bytes) throw SaveDataError("The text is not Base64");
    if (bytes->size() < kMinCipherBytes) throw SaveDataError("Invalid input data");
    const auto plain = codec::AesCbcDecrypt(*bytes, k2, k1);
    if (!plain) throw SaveDataError("The text does not decipher");
    return text::FromUtf16Bytes(*plain);
}

std::string ZVEncoding::SetFloat(float value) const {
    // Seven significant digits are kept, so 0.123456789 is stored as "0.1234568".
    return Encrypt(SaveValue(value).ToText());
}

std::string ZVEncoding::SetInt(int value) const {
    return Encrypt(SaveValue(value).ToText());
}

float ZVEncoding::GetFloat(std::string_view enValue) const {
    // ToFloat is needed because SetFloat(5.0f) stores "5", which Parse turns into an int.
    return enValue.empty() ? 0 : SaveValue::Parse(Decrypt(enValue)).ToFloat();
}

int ZVEncoding::GetInt(std::string_view enValue) const {
    // Demands an exact integer: a stored "2.5" throws and is not cut to 2.
    return enValue.empty() ? 0 : SaveValue::Parse(Decrypt(enValue)).AsInt();
}

}  // namespace wb::game
