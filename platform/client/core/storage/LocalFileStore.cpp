/*
 * Turns record names into paths below one folder and moves enciphered text between those files and
 * the header's templates. A save enciphers the text and writes it; a read deciphers the file and
 * hands the text to a callback that parses it, so the record types stay in the header. Writing and
 * reading share one device-locked cipher.
 */
#include "platform/client/core/storage/LocalFileStore.h"

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Storage.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "platform/client/VelquinRallSDKManager.h"

namespace wb::platform {
namespace {

constexpr const char* kFolder = "pz/";

}  // namespace

// Names hold ids that come from the server and from other players. Escaping leaves the ordinary ones as they are.
std::string LocalFileStore::FileName(std::string_view inName) {
    return codec::UrlEncode(inName) + ".vq";
}

std::string LocalFileStore::VersionSpecificName(std::string_view inName) {
    return FileName(fmt::format("{}{}", inName, VelquinRallSDKManager::BuildVersion()));
}

std::string LocalFileStore::ReplyName(std::string_view inFolder, std::string_view inFile) {
    // A folder named ".." holds nothing else to escape, so it becomes "%2E%2E"; the file part ends
    // in ".vq" and so cannot be "..".
    return text::Replace(codec::UrlEncode(inFolder), ".", "%2E") + "/" + FileName(inFile);
}

std::string LocalFileStore::ReverseString(std::string_view inText) {
    return text::Reverse(inText);
}

json::Value LocalFileStore::ShippedDefault(std::string_view inName) {
    const std::string resource = fmt::format("LocalFiles/{}.json", inName);
    return storage::ResourceExists(resource) ? storage::ReadJsonResource(resource) : json::Value();
}

bool LocalFileStore::Write(const std::string& inFileName, std::string_view inText) const {
    const auto enciphered = mClientSecurity.Encrypt(inText);
    if (!enciphered) return false;
    // A write waits for the disk, and every listing saves each of its tournaments, most of them unchanged.
    const std::string path = kFolder + inFileName;
    // Under an unchanged key and vector the same text gives the same bytes, so comparing the
    // enciphered forms is enough to skip the write.
    return storage::Read(path) == enciphered || storage::Write(path, *enciphered);
}

void LocalFileStore::Read(const std::string& inFileName, Where inWhere,
                          const std::function<bool(std::string_view)>& inParse) const {
    const auto tryFile = [&](const std::string& path) {
        if (!storage::Exists(path)) return false;
        const auto bytes = storage::Read(path);
        const auto text = bytes ? mClientSecurity.Decrypt(*bytes) : std::nullopt;
        if (text && inParse(*text)) return true;
        log::Warning("{} cannot be read and is kept aside", path);
        storage::KeepAside(path);
        return false;
    };
    // The old place is also tried when the newer file exists but failed; the caller learns the
    // outcome only from what its callback stored.
    if (!tryFile(kFolder + inFileName) && inWhere == Where::eAlsoOldPlace) tryFile(inFileName);
}

}  // namespace wb::platform
