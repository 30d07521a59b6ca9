// The only file that knows where the sources lie, so that the compiler cache can share all the others.
#include "engine/storage/Resources.h"

namespace wb::storage {

const std::filesystem::path& ContentRoot() {
    namespace fs = std::filesystem;
    static const fs::path root = [] {
        std::error_code error;
        const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
        const fs::path installed = (programFolder / WB_INSTALLED_CONTENT).lexically_normal();
        return !error && fs::is_directory(installed / "resources", error) ? installed : fs::path(WB_SOURCE_ROOT);
    }();
    return root;
}

}  // namespace wb::storage
