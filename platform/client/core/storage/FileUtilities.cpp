/*
 * Saves and loads whole texts, optionally enciphered with a cipher locked to the device, and
 * reports failure through the return value instead of throwing on its own account.
 */
#include "platform/client/core/storage/FileUtilities.h"

#include "engine/storage/Resources.h"
#include "engine/storage/Storage.h"
#include "platform/client/core/storage/RijndaelEncryption.h"

namespace wb::platform {

std::optional<std::string> Cryptograph::EncryptData(std::string_view inText) {
    return RijndaelEncryption(/*lockedToDevice*/ true).Encrypt(inText);
}

std::optional<std::string> Cryptograph::DecryptData(std::string_view inText) {
    return RijndaelEncryption(/*lockedToDevice*/ true).Decrypt(inText);
}

bool FileUtilities::SaveToFile(std::string_view inText, std::string_view inPath, EncryptionType inEncryption) {
    if (inEncryption == EncryptionType::eNone) return storage::Write(inPath, inText);
    const auto enciphered = Cryptograph::EncryptData(inText);
    // If enciphering fails nothing is written, so a file already at the path stays untouched.
    return enciphered && storage::Write(inPath, *enciphered);
}

std::optional<std::string> FileUtilities::LoadFromFile(std::string_view inPath, std::string_view inResourcePath,
                                                       EncryptionType inEncryption) {
    const bool isStored = storage::Exists(inPath);
    // The resource stands in only when no file exists; a stored file that cannot be read does not
    // fall back to it.
    auto text = isStored ? storage::Read(inPath) : storage::ReadTextResource(inResourcePath);
    if (text && inEncryption != EncryptionType::eNone) text = Cryptograph::DecryptData(*text);
    // Reached when a stored file could not be read or deciphered. The caller still gets nullopt.
    if (!text && isStored) storage::KeepAside(inPath);
    return text;
}

}  // namespace wb::platform
