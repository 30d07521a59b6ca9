/*
 * Keeps every log message of the test for later search, and turns a logged unhandled exception
 * into a test failure unless the test expects one.
 */
#include "tests/support/headless/HeadlessTest.h"

#include <algorithm>

namespace wb::test {

HeadlessTest::HeadlessTest() : mListener([this](log::Level, std::string_view message) { OnLog(message); }) {}

bool HeadlessTest::Logged(std::string_view text) const {
    std::scoped_lock lock(mLogMutex);
    return std::ranges::any_of(mLog, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void HeadlessTest::OnLog(std::string_view message) {
    if (!expectsExceptions && message.starts_with(kUnhandledException)) ADD_FAILURE() << message;
    std::scoped_lock lock(mLogMutex);
    mLog.emplace_back(message);
}

}  // namespace wb::test
