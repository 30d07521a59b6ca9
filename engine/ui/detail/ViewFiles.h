#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Theme.h"

namespace wb::ui::detail {

/// Knows the views below the content root by their names.
class ViewFiles {
public:
    /// The path from the content root. `name` may carry leading folders to tell two files of one name apart.
    /// Throws `ViewError` unless there is exactly one.
    std::string Find(std::string_view name);

    /// Every path that `name` could mean.
    std::vector<std::string> Matches(std::string_view name);

    /// A view in game/ has the game's look unless its controller asks for another.
    static Theme DefaultTheme(std::string_view file) {
        return file.starts_with("game/") ? Theme::Game : Theme::Platform;
    }

private:
    void Scan(const char* folder);

    std::multimap<std::string, std::string, std::less<>> mPathsByName;
    bool mHasScanned = false;
};

}  // namespace wb::ui::detail
