#pragma once

#include <string>
#include <string_view>

namespace wb::sandbox {

std::string_view Tables();

/// The views, which last one run because the pictures' addresses in them hold this run's port.
std::string Views(std::string_view picturesUrl);

}  // namespace wb::sandbox
