#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Record.h"
#include "platform/client/core/storage/RijndaelEncryption.h"

namespace wb::platform {

class VelquinRallSDKManager;

/// The platform's records as enciphered JSON files in the folder "pz". A save replaces its file whole or not at all.
/// A file that cannot be read is kept aside and counts as missing. No name, whoever made it up, leads out of "pz".
class LocalFileStore {
public:
    explicit LocalFileStore(VelquinRallSDKManager&) {}

    template <class T>
    bool SaveFile(std::string_view inName, const T& inRecord) const {
        return Write(FileName(inName), json::Serialize(inRecord));
    }

    /// The stored record, else the one shipped under "LocalFiles/", else one with its defaults.
    template <class T>
    T Load(std::string_view inName) const {
        auto stored = LoadFromLocal<T>(FileName(inName), Where::eAlsoOldPlace);
        return stored ? std::move(*stored) : LoadFromResource<T>(inName);
    }

    /// A version-specific file is named after the build, so that a new build starts from what it ships.
    template <class T>
    bool SaveFileVersionSpecific(std::string_view inName, const T& inRecord) const {
        return Write(VersionSpecificName(inName), json::Serialize(inRecord));
    }

    template <class T>
    T LoadVersionSpecific(std::string_view inName) const {
        auto stored = LoadStoredVersionSpecific<T>(inName);
        return stored ? std::move(*stored) : LoadFromResource<T>(inName);
    }

    template <class T>
    std::optional<T> LoadStoredVersionSpecific(std::string_view inName) const {
        return LoadFromLocal<T>(VersionSpecificName(inName), Where::eOnlyStore);
    }

    template <class T>
    static T LoadFromResource(std::string_view inName) {
        return json::FromValue<T>(ShippedDefault(inName));
    }

    /// Cached replies lie in sub-folders.
    template <class T>
    bool SaveAPIResponseToFile(std::string_view inFolder, std::string_view inFile, const T& inRecord) const {
        return Write(ReplyName(inFolder, inFile), json::Serialize(inRecord));
    }

    template <class T>
    std::optional<T> LoadSavedAPIResponse(std::string_view inFolder, std::string_view inFile) const {
        return LoadFromLocal<T>(ReplyName(inFolder, inFile), Where::eAlsoOldPlace);
    }

    const ISecurity& ClientSecurity() const { return mClientSecurity; }

    /// The characters in reverse order, which some cache names use.
    static std::string ReverseString(std::string_view inText);

private:
    /// Older builds kept their files directly in the data folder.
    enum class Where { eOnlyStore, eAlsoOldPlace };

    template <class T>
    std::optional<T> LoadFromLocal(const std::string& inFileName, Where inWhere) const {
        std::optional<T> record;
        Read(inFileName, inWhere,
             [&](std::string_view text) { return (record = json::TryDeserialize<T>(text)).has_value(); });
        return record;
    }

    static std::string FileName(std::string_view inName);
    static std::string VersionSpecificName(std::string_view inName);
    static std::string ReplyName(std::string_view inFolder, std::string_view inFile);
    static json::Value ShippedDefault(std::string_view inName);
    bool Write(const std::string& inFileName, std::string_view inText) const;
    void Read(const std::string& inFileName, Where inWhere, const std::function<bool(std::string_view)>& inParse) const;

    RijndaelEncryption mClientSecurity{/*lockedToDevice*/ true};
};

}  // namespace wb::platform
