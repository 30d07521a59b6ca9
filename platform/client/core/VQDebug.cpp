/*
 * Appends the platform client's messages, request timings and missing language keys to text files
 * through `storage`. Messages also go to the engine's log, while the timings go to their files
 * alone. Apart from the missing keys, nothing is remembered between calls. For those,
 * `MissingKeys` mirrors its file in memory, so that a repeated lookup costs a size check instead
 * of a read.
 */
#include "platform/client/core/VQDebug.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"

namespace wb::platform::VQDebug {
namespace {

constexpr std::string_view kMissingKeysFile = "MissingLocalizationKeys.txt";

/// The lines of the file, as a key is noted when no line equals it. The file is read again only after an entry was
/// added here or when its size has changed (as when it was deleted): a label with a missing key may look it up every
/// frame.
class MissingKeys {
public:
    bool IsAlreadyLogged(std::string_view inKey) {
        // The size is taken on each call, even when the lines are stale, because it is stored
        // below as the mark of what was read.
        if (const auto size = FileSize(); mIsStale || size != mSize) {
            mLines.clear();
            // Without a file the set stays empty, so after a deletion the keys are noted afresh.
            if (size) {
                for (std::string& line : text::Split(storage::Read(kMissingKeysFile).value_or(""), '\n'))
                    mLines.insert(std::move(line));
            }
            mSize = size;
            mIsStale = false;
        }
        return mLines.contains(inKey);
    }

    // The line breaks put the key on a line of its own, which is what the lookup compares: "play"
    // is written as two breaks, "play" and one more.
    void Append(std::string_view inKey) {
        storage::Append(kMissingKeysFile, fmt::format("\n\n{}\n", inKey));
        // The key is not put into `mLines` directly. The next lookup reads the file again, so a
        // key counts as noted only if it really got there.
        mIsStale = true;
    }

private:
    static std::optional<std::uintmax_t> FileSize() {
        // An empty path means there is no data folder; it is treated like a missing file.
        const std::filesystem::path folder = storage::DataPath();
        if (folder.empty()) return std::nullopt;
        // With an error code, `file_size` reports a missing file without throwing.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(folder / kMissingKeysFile, error);
        return error ? std::nullopt : std::optional(size);
    }

    // `std::less<>` lets `contains` take a `string_view` without building a string for each
    // lookup.
    std::set<std::string, std::less<>> mLines;
    std::optional<std::uintmax_t> mSize;  // none without a file
    // Starts true so that the first lookup reads what earlier runs left behind.
    bool mIsStale = true;
};

void Write(log::Level inLevel, std::string_view inPrefix, std::string_view inMessage) {
    log::Write(inLevel, inMessage);
    LogToFile(fmt::format("{}{}", inPrefix, inMessage));
}

}  // namespace

void Log(std::string_view inMessage) {
    Write(log::Level::Info, "LOG ", inMessage);
}

void LogWarning(std::string_view inMessage) {
    Write(log::Level::Warning, "WARNING ", inMessage);
}

void LogError(std::string_view inMessage) {
    Write(log::Level::Error, "ERROR ", inMessage);
}

void LogToFile(std::string_view inMessage) {
    storage::Append("Logs.txt", fmt::format("\n\n{}\n", inMessage));
}

void LogAPIPerformance(ServerMessageType inKind, std::size_t inBytes, double inSeconds,
                       std::string_view inExecutionTime) {
    // The values are told apart by position alone, so anything that reads the file depends on
    // their order.
    storage::Append("LogsAPI.txt", text::Format("{0},{1},{2},{3},{4}\n\n", inKind, NameOf(inKind), inBytes, inSeconds,
                                                inExecutionTime));
}

void LogToAPIQueueWaitTimeFile(ServerMessageType inKind, std::size_t inBytes, double inSeconds,
                               std::string_view inExecutionTime, double inQueueSeconds, int inRunningNumber) {
    // This row has no name after the kind, unlike the one in "LogsAPI.txt", so its columns are
    // shifted by one.
    storage::Append("LogsAPIQ.txt", text::Format("{0},{1},{2},{3},{4},{5}\n\n", inKind, inBytes, inSeconds,
                                                 inExecutionTime, inQueueSeconds, inRunningNumber));
}

void LogToLocalizableStrings(std::string_view inKey) {
    // Static, since an object made for each call would start stale and read the file each time.
    static RunLocal<MissingKeys> sMissing;
    if (!sMissing->IsAlreadyLogged(inKey)) sMissing->Append(inKey);
}

}  // namespace wb::platform::VQDebug
