#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace wb::ui::detail {

/// Knows the views below the content root by their names.
class ViewFiles {
public:
    /// The path from the content root. `name` may carry leading folders to tell two files of one name apart.
    /// Throws `ViewError` unless there is exactly one.
    std::string Find(std::string_view name);

private:
    void Scan(const char* folder);

    std::multimap<std::string, std::string, std::less<>> mPathsByName;
    bool mHasScanned = false;
};

}  // namespace wb::ui::detail
