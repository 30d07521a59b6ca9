#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace wb::game {

/// The cipher of the save files: Base64 of AES-256-CBC over UTF-16LE text, with the settings `saves.key` and
/// `saves.iv`. Empty text stays empty. Damaged input throws SaveDataError.
class ZVEncoding final : public Component {
public:
    static ZVEncoding& SharedInstance();

    std::string Encrypt(std::string_view data) const;
    std::string Decrypt(std::string_view data) const;

    /// A number as enciphered text, and back. Empty text reads as 0.
    std::string SetFloat(float value) const;
    std::string SetInt(int value) const;
    float GetFloat(std::string_view enValue) const;
    int GetInt(std::string_view enValue) const;

private:
    void OnCreated() override;

    std::string k1;  // the initialisation vector, 16 ASCII bytes
    std::string k2;  // the key, 32 ASCII bytes
};

}  // namespace wb::game
