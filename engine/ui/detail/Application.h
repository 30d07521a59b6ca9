#pragma once

namespace wb::ui::detail {

/// Starts the log line of every warning about a QML file.
inline constexpr const char* kQmlWarning = "QML: ";

/// Starts Qt, once for the process, and routes its messages into the log. Throws `NoDisplayError`. `threaded`
/// draws the windows' pictures on threads of their own.
void StartApplication(bool headless, bool threaded = false);

/// Whether Qt draws the windows' pictures on threads of their own, as the first window asked.
bool DrawsOnItsOwnThread();

}  // namespace wb::ui::detail
