#pragma once

#include <cstddef>
#include <string_view>

#include "platform/client/core/request/ServerMessageType.h"

/// The platform client's trail for its developers, in the data folder. Callers test the manager's `IsDebugEnabled`
/// first, and never pass a body, a header, a token, a one-time password or an identity number.
namespace wb::platform::VQDebug {

/// To the console and to "Logs.txt".
void Log(std::string_view inMessage);
void LogWarning(std::string_view inMessage);
void LogError(std::string_view inMessage);
void LogToFile(std::string_view inMessage);

void LogAPIPerformance(ServerMessageType inKind, std::size_t inBytes, double inSeconds,
                       std::string_view inExecutionTime);
void LogToAPIQueueWaitTimeFile(ServerMessageType inKind, std::size_t inBytes, double inSeconds,
                               std::string_view inExecutionTime, double inQueueSeconds, int inRunningNumber);

/// Notes a key that the language table lacks, once, whether debugging is on or not.
void LogToLocalizableStrings(std::string_view inKey);

}  // namespace wb::platform::VQDebug
