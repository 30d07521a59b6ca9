/*
 * Ties a uniquely named folder under the system's temporary directory to the life of one object,
 * which cannot be copied because two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace wb::test {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "wakeblitz-test-XXXXXX";
        // Replaces the X's in place, so `pattern` holds the real path only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create a temporary folder");
        mPath = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace wb::test
