#include "platform/client/core/VQDebug.h"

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

/// The file's keys, read once: a label with a missing key may look it up every frame.
struct MissingKeys {
    MissingKeys() {
        for (std::string& line : text::Split(storage::Read(kMissingKeysFile).value_or(""), '\n'))
            mKeys.insert(std::move(line));
    }

    bool IsAlreadyLogged(std::string_view inKey) const { return mKeys.contains(inKey); }

    std::set<std::string, std::less<>> mKeys;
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
    storage::Append("LogsAPI.txt", text::Format("{0},{1},{2},{3},{4}\n\n", inKind, NameOf(inKind), inBytes, inSeconds,
                                                inExecutionTime));
}

void LogToAPIQueueWaitTimeFile(ServerMessageType inKind, std::size_t inBytes, double inSeconds,
                               std::string_view inExecutionTime, double inQueueSeconds, int inRunningNumber) {
    storage::Append("LogsAPIQ.txt", text::Format("{0},{1},{2},{3},{4},{5}\n\n", inKind, inBytes, inSeconds,
                                                 inExecutionTime, inQueueSeconds, inRunningNumber));
}

void LogToLocalizableStrings(std::string_view inKey) {
    static RunLocal<MissingKeys> sMissing;
    if (sMissing->IsAlreadyLogged(inKey)) return;
    sMissing->mKeys.emplace(inKey);
    storage::Append(kMissingKeysFile, fmt::format("\n\n{}\n", inKey));
}

}  // namespace wb::platform::VQDebug
