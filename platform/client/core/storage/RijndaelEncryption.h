#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wb::platform {

/// A cipher from text to text. An empty text stays empty; a failure gives nothing.
class ISecurity {
public:
    virtual ~ISecurity() = default;
    virtual std::optional<std::string> Encrypt(std::string_view inText) const = 0;
    virtual std::optional<std::string> Decrypt(std::string_view inText) const = 0;
};

/// Base64(AES-256-CBC(Base64(text))), with the key and the fixed vector of the settings, as the server expects.
/// For local files the key is locked to the device: it ends in the last characters of the device's identifier.
class RijndaelEncryption final : public ISecurity {
public:
    explicit RijndaelEncryption(bool inLockWithDevice);

    std::optional<std::string> Encrypt(std::string_view inText) const override;
    std::optional<std::string> Decrypt(std::string_view inText) const override;

private:
    std::string EffectiveKey() const;

    std::string mKey;
    std::string mIV;
    bool mLockWithDevice;
};

}  // namespace wb::platform
