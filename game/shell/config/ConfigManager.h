#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/JsonWrapper.h"
#include "engine/codec/OrderedMap.h"
#include "engine/core/Handle.h"

namespace wb::game {

/// Whoever reads a remote config. The class also derives from `Tracked`, as every component does.
class IConfigHandler {
public:
    /// A fresh copy has been stored: read it again.
    virtual void OnConfigUpdated(const std::string& configName) = 0;

protected:
    ~IConfigHandler() = default;
};

/// The store of the game's remote configs: JSON texts, known by name, that the server may replace without a new build.
/// Each has a default in resources/Configs.
class ConfigManager {
public:
    using Hashes = OrderedMap<std::string, std::string>;  // in the order the names became known

    static ConfigManager& SharedInstance();

    ConfigManager() { LoadConfigs(); }

    /// The copy received in this run, else the stored file, else the shipped text. It may be empty, and need not have
    /// the shape that its reader expects.
    std::optional<std::string> LoadConfigFile(const std::string& inFileName) const;

    /// A name has one handler: while the first one lives, others are ignored.
    void RegisterConfigHandler(const std::string& inConfigName, Handle<IConfigHandler> inHandler);

    /// Takes a fresh copy (Base64 of gzip of JSON) and tells its handler. One that does not decode, or whose name is
    /// no plain file name, is logged and skipped.
    void UpdateConfig(const std::string& inConfigName, const std::string& inConfigHash, std::string_view inData);

    /// Writes the copies received in this run and the hashes. Without it they last until the app ends.
    void SaveAllConfigFiles();
    void SaveFingerprint() const;

    /// The server's hash of every config that it has sent.
    const Hashes& FingerPrintHash() const { return mConfigHashes; }
    const IJsonWrapper& JsonWrapper() const { return mJSONWrapper; }

private:
    void LoadConfigs();
    void SaveConfigFile(const std::string& inConfigName);
    void TriggerConfigUpdateHandlers(const std::string& inConfigName);

    static std::optional<std::string> LoadLocalConfigFile(const std::string& inFileName);
    static std::optional<std::string> GetSerializableData(std::string_view inData);

    wb::JsonWrapper mJSONWrapper;
    std::map<std::string, std::string> mSaveFileDB;  // received, and not yet written
    Hashes mConfigHashes;
    std::map<std::string, Handle<IConfigHandler>> mConfigHandlers;
};

}  // namespace wb::game
