#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wb::platform {

/// Every kind but `eNone` means the device-locked cipher.
enum class EncryptionType { eNone = 0, eXOR = 1, eCRC32 = 2, eZVEncoding = 3 };

/// The device-locked cipher, for the host game.
namespace Cryptograph {
std::optional<std::string> EncryptData(std::string_view inText);
std::optional<std::string> DecryptData(std::string_view inText);
}  // namespace Cryptograph

/// Enciphered text files for the host game. A path is relative to the data folder.
namespace FileUtilities {

/// Replaces the file whole; false, with the old file intact, when that fails.
bool SaveToFile(std::string_view inText, std::string_view inPath, EncryptionType inEncryption);

/// The file's text or, without a file, the shipped text of that name (no extension); either is then deciphered.
/// Nothing when there is neither, or it does not decipher; such a file is kept aside.
std::optional<std::string> LoadFromFile(std::string_view inPath, std::string_view inResourcePath,
                                        EncryptionType inEncryption);

}  // namespace FileUtilities
}  // namespace wb::platform
