/*
 * Resolves a view name to a path below the content root. The first lookup walks a fixed set of
 * folders and indexes their .qml files by stem; later lookups only read that index, so a file
 * added afterwards stays unknown.
 */
#include "engine/ui/detail/ViewFiles.h"

#include "engine/storage/Resources.h"
#include "engine/ui/Widget.h"

namespace wb::ui::detail {

namespace fs = std::filesystem;

std::string ViewFiles::Find(std::string_view name) {
    const std::vector<std::string> matches = Matches(name);
    if (matches.empty()) throw ViewError(fmt::format("There is no view \"{}.qml\"", name));
    if (matches.size() > 1) {
        throw ViewError(fmt::format("The view \"{}\" is ambiguous: {}", name, fmt::join(matches, ", ")));
    }
    return matches.front();
}

std::vector<std::string> ViewFiles::Matches(std::string_view name) {
    if (!std::exchange(mHasScanned, true)) {
        for (const char* folder : {"app", "game", "platform", "common", "sandbox", "tests", "bench"}) Scan(folder);
    }
    const std::string ending = fmt::format("/{}.qml", name);
    std::vector<std::string> matches;
    // The index is keyed by stem alone, so folders are compared afterwards. For "menu/Main" the
    // ending is "/menu/Main.qml", which fits "game/menu/Main.qml" but not "game/xmenu/Main.qml".
    for (auto [each, end] = mPathsByName.equal_range(name.substr(name.rfind('/') + 1)); each != end; ++each) {
        if (('/' + each->second).ends_with(ending)) matches.push_back(each->second);
    }
    return matches;
}

void ViewFiles::Scan(const char* folder) {
    const fs::path& root = storage::ContentRoot();
    std::error_code absent;
    // With the error code, a folder that does not exist gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
        if (!entry.path().native().ends_with(".qml")) continue;
        mPathsByName.emplace(entry.path().stem().string(), entry.path().lexically_relative(root).string());
    }
}

}  // namespace wb::ui::detail
