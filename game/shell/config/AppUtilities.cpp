/*
 * Reads and writes config files with the same extension and encryption type in both directions,
 * which must stay paired for saved files to be found and read again.
 */
#include "game/shell/config/AppUtilities.h"

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "platform/client/core/storage/FileUtilities.h"

namespace wb::game::AppUtilities {

using platform::EncryptionType;

std::optional<std::string> LoadFromFile(const std::string& inFilePath, std::string_view inResourcePath) {
    auto stored =
        platform::FileUtilities::LoadFromFile(inFilePath + kFileFormat, /*resource*/ {}, EncryptionType::eCRC32);
    // An empty stored file counts as none, so the shipped text is used instead.
    return stored && !stored->empty() ? stored : storage::ReadTextResource(inResourcePath);
}

bool SaveToFile(const std::string& inFilePath, const std::string& inData) {
    return platform::FileUtilities::SaveToFile(inData, inFilePath + kFileFormat, EncryptionType::eCRC32);
}

void LogConsole(std::string_view inText) {
    log::Write(log::Level::Info, inText);
}

}  // namespace wb::game::AppUtilities
