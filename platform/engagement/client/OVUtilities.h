#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/text/DateTime.h"
#include "platform/engagement/client/OVMessageType.h"

namespace wb::platform {

/// The engagement client's files lie in the folder "ovd". Older builds kept them in the data folder itself.
class OVUtilities {
public:
    /// Nothing for a missing or empty file.
    static std::optional<std::string> ReadStringFromFile(std::string_view fileName);
    static void WriteStringToFile(std::string_view writeData, std::string_view fileName);
    /// Deletes only the copy of an older build.
    static void DeleteFile(std::string_view fileName);

    /// Null when the file is missing or holds something else. A damaged one is kept aside.
    static json::Value ReadDictionaryFromFile(std::string_view fileName);
    static json::Value ReadObjectListFromFile(std::string_view fileName);
    /// A null value deletes the file.
    static void SaveDictionaryToFile(const json::Value& inDictionary, std::string_view fileName);
    static void SaveListToFile(const json::Value& inList, std::string_view fileName);

    static std::string GenerateDeviceUniqueIdentifier();
    /// Empty for an empty input.
    static std::string GetMd5Hash(std::string_view input);
    static std::optional<std::string> GzipInflate(std::string_view rawBytes);

    /// JSON in pure ASCII, as it is sent and stored.
    static std::string ToJson(const json::Value& inValue);
    /// A message's data for a log, with its secrets masked.
    static json::Value Masked(json::Value inMessageData);
    static void LogToAPIPerformanceFile(eOVMessageType inEndpoint, std::int64_t inTotalBytes, double inTimeTaken,
                                        std::string_view inServerExecutionTime);

    /// By the device's clock.
    static DateTime UtcNow();

    static constexpr std::string_view kMask = "****";
};

}  // namespace wb::platform
