#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the app was last opened with: a link, a push or a local notification.
namespace wb::platform::intent {

bool Exists();

/// Empty when it is absent.
std::string Extra(std::string_view inKey);
/// None when it is absent, which an empty text is not.
std::optional<std::string> FindExtra(std::string_view inKey);
void ClearExtra(std::string_view inKey);

/// The link that opened the app; a later call finds none.
std::optional<std::string> TakeData();

}  // namespace wb::platform::intent
