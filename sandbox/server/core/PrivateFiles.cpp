/*
 * Creates files and folders that only their owner can use, and renames files without overwriting
 * others.
 */
#include "sandbox/server/core/PrivateFiles.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wb::sandbox::files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void MakeFolders(const fs::path& folder) {
    if (folder.empty() || fs::is_directory(folder)) return;
    MakeFolders(folder.parent_path());
    // EEXIST is no failure: another process may have made the folder since the check above.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("Cannot create the folder", folder);
}

}  // namespace

void MakePrivateFolder(const fs::path& folder) {
    const fs::path absolute = fs::absolute(folder);
    MakeFolders(absolute);
    fs::permissions(absolute, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove);
}

void MakePrivateFile(const fs::path& file) {
    // Without O_TRUNC an existing file keeps its contents. The mode given here applies only to a
    // file being created, so fchmod sets it on one that was already there.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) Fail("Cannot open", file);
    const bool isPrivate = fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    close(descriptor);
    if (!isPrivate) Fail("Cannot make private", file);
}

fs::path KeepAside(const fs::path& file) {
    fs::path aside = file.string() + ".old";
    // The names tried are ".old", ".old2", ".old3" and so on, until one is free.
    for (int number = 2; fs::exists(aside); ++number) aside = file.string() + ".old" + std::to_string(number);
    fs::rename(file, aside);
    return aside;
}

}  // namespace wb::sandbox::files
