#pragma once

namespace wb::ui::detail {

/// Starts the log line of every warning about a QML file.
inline constexpr const char* kQmlWarning = "QML: ";

/// Starts Qt, once for the process, and routes its messages into the log. Throws `NoDisplayError`.
void StartApplication(bool headless);

}  // namespace wb::ui::detail
