/*
 * Keeps config texts in memory and on disk together with their hashes. `UpdateConfig` checks and
 * decodes a received copy, holds it in `mSaveFileDB` and calls the handler, which can read it back
 * through `LoadConfigFile` at once. `SaveAllConfigFiles` later moves the held copies to disk. The
 * stored hashes are loaded on construction, and a hash is dropped when its text cannot be written.
 */
#include "game/shell/config/ConfigManager.h"

#include <algorithm>
#include <cctype>

#include "engine/codec/Codec.h"
#include "engine/core/Loop.h"
#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "game/shell/KSGameConstants.h"
#include "game/shell/config/AppUtilities.h"

namespace wb::game {

using namespace KSGameConstants;

namespace {

/// A name comes from the server and becomes a file name, so it may neither leave the folder nor replace the hashes.
/// A dot is allowed inside a name ("anltycs_junk_data.json"), but not in front, which would make "." and "..".
bool IsConfigName(std::string_view name) {
    // The parameter is unsigned because `isalnum` is undefined for negative values, which a plain
    // char may hold for non-ASCII bytes.
    const auto isPlain = [](unsigned char each) {
        return std::isalnum(each) || each == '_' || each == '-' || each == '.';
    };
    return !name.empty() && !name.starts_with('.') && name != kHashesConfigName && std::ranges::all_of(name, isPlain);
}

std::string StoredPath(std::string_view name) {
    return fmt::format("{}/{}", kConfigFileBasePath, name);
}

}  // namespace

ConfigManager& ConfigManager::SharedInstance() {
    static RunLocal<ConfigManager> sGlobalRef;
    return *sGlobalRef;
}

void ConfigManager::LoadConfigs() {
    // Goes past `LoadConfigFile`, which refuses the name of the hashes. Text that cannot be read
    // as hashes leaves the map empty.
    const std::string stored = LoadLocalConfigFile(kHashesConfigName).value_or("");
    try {
        mConfigHashes = mJSONWrapper.Deserialize<Hashes>(stored).value_or(Hashes());
    } catch (const json::Error& error) {
        log::Warning("The stored config hashes are ignored: {}", error.what());
    }
}

std::optional<std::string> ConfigManager::LoadLocalConfigFile(const std::string& inFileName) {
    return AppUtilities::LoadFromFile(StoredPath(inFileName),
                                      fmt::format("{}/{}", kConfigResourceFileBasePath, inFileName));
}

std::optional<std::string> ConfigManager::LoadConfigFile(const std::string& inFileName) const {
    if (!IsConfigName(inFileName)) return std::nullopt;
    const auto received = mSaveFileDB.find(inFileName);
    return received != mSaveFileDB.end() ? received->second : LoadLocalConfigFile(inFileName);
}

void ConfigManager::RegisterConfigHandler(const std::string& inConfigName, Handle<IConfigHandler> inHandler) {
    Handle<IConfigHandler>& held = mConfigHandlers[inConfigName];
    // A handle that has gone empty gives up its place to the next handler.
    if (!held) held = inHandler;
}

void ConfigManager::UpdateConfig(const std::string& inConfigName, const std::string& inConfigHash,
                                 std::string_view inData) {
    if (inData.empty()) return;
    if (!IsConfigName(inConfigName)) return log::Warning("A received config has an unusable name and is skipped");
    auto text = GetSerializableData(inData);
    if (!text) return log::Warning("The received config {} does not decode and is skipped", inConfigName);

    // Text and hash go in before the handler runs, because it would otherwise read the old copy.
    mSaveFileDB[inConfigName] = std::move(*text);
    mConfigHashes[inConfigName] = inConfigHash;
    TriggerConfigUpdateHandlers(inConfigName);
}

std::optional<std::string> ConfigManager::GetSerializableData(std::string_view inData) {
    const auto compressed = codec::Base64Decode(inData);
    auto text = compressed ? codec::Gunzip(*compressed) : std::nullopt;
    // Empty text is let through unparsed; other text must be JSON, so "{}" passes and "{" gives
    // nothing.
    if (text && !text->empty() && !json::TryParse(*text)) return std::nullopt;
    return text;
}

void ConfigManager::TriggerConfigUpdateHandlers(const std::string& inConfigName) {
    const auto entry = mConfigHandlers.find(inConfigName);
    if (entry == mConfigHandlers.end() || !entry->second) return;
    // A handler that fails must not cost the other configs of the same answer.
    RunProtected([&] { entry->second->OnConfigUpdated(inConfigName); });
}

// The loop ends because `SaveConfigFile` removes its entry even after a failed write. The name is
// copied since that removal destroys the map's own key.
void ConfigManager::SaveAllConfigFiles() {
    while (!mSaveFileDB.empty()) SaveConfigFile(std::string(mSaveFileDB.begin()->first));
    // The hashes go last, so that those of failed writes are already gone.
    SaveFingerprint();
}

void ConfigManager::SaveConfigFile(const std::string& inConfigName) {
    // Without its hash, the server sends a copy again that could not be written.
    if (!AppUtilities::SaveToFile(StoredPath(inConfigName), mSaveFileDB.at(inConfigName))) {
        mConfigHashes.erase(inConfigName);
    }
    mSaveFileDB.erase(inConfigName);
}

void ConfigManager::SaveFingerprint() const {
    AppUtilities::SaveToFile(StoredPath(kHashesConfigName), mJSONWrapper.Serialize(mConfigHashes));
}

}  // namespace wb::game
