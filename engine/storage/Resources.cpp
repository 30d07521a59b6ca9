/*
 * Reads the files that ship with the game by turning a name into a path under the content root.
 * The lookups by name share ResourcePath, whose empty result for a name that leads outside then
 * fails like a missing file; ReadJsonResource reports it as an error instead.
 */
#include "engine/storage/Resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/detail/Folders.h"

namespace wb::storage {

namespace fs = std::filesystem;

fs::path ResourcePath(std::string_view name) {
    return Inside(ContentRoot() / "resources", name);
}

bool ResourceExists(std::string_view name) {
    std::error_code error;
    return fs::exists(ResourcePath(name), error);
}

std::optional<std::string> ReadResource(std::string_view name) {
    return ReadFile(ResourcePath(name));
}

std::optional<std::string> ReadTextResource(std::string_view name) {
    // The order decides between files of one name: with both a.txt and a.json present, "a" reads
    // a.txt.
    for (const char* extension : {".txt", ".json", ".xml"}) {
        if (auto text = ReadResource(std::string(name) + extension)) return text;
    }
    return std::nullopt;
}

json::Value ReadJsonResource(std::string_view name) {
    const fs::path path = ResourcePath(name);
    if (path.empty()) throw json::Error(fmt::format("{}: not the name of a resource", name));
    return ReadJsonFile(path);
}

json::Value ReadJsonFile(const fs::path& path) {
    try {
        const auto text = ReadFile(path);
        if (!text) throw json::Error("cannot be read");
        return json::Parse(*text, {.allowComments = true});
    } catch (const json::Error& error) {
        throw json::Error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::vector<std::string> ListResources(std::string_view folder) {
    const fs::path root = ResourcePath(folder);
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once, and so an empty list.
    for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().lexically_relative(root));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace wb::storage
