#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wb::sandbox {

/// The PNG of "avatar-<number>.png", or of "<name>.png" for a drawing in resources/sandbox/pictures.
std::optional<std::string> RenderPicture(std::string_view fileName);

}  // namespace wb::sandbox
