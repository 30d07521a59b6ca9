#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"

/// What ships with the game. A name is a path inside resources/, such as "scenes/UI.json". Safe from any thread.
namespace wb::storage {

/// <prefix>/share/wakeblitz when the game is installed, otherwise the source tree.
const std::filesystem::path& ContentRoot();

/// Empty for a name that would lead out of resources/.
std::filesystem::path ResourcePath(std::string_view name);
bool ResourceExists(std::string_view name);
std::optional<std::string> ReadResource(std::string_view name);
/// By its name without the extension (.txt, .json or .xml), such as "LocalFiles/stng".
std::optional<std::string> ReadTextResource(std::string_view name);
/// Comments are allowed. Throws json::Error, which names the file and the place in it.
json::Value ReadJsonResource(std::string_view name);
/// The same for a file anywhere.
json::Value ReadJsonFile(const std::filesystem::path& path);
/// The files in a folder and below it, relative to that folder, sorted.
std::vector<std::string> ListResources(std::string_view folder);

}  // namespace wb::storage
