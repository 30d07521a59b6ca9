/*
 * Keeps the files of a data folder, and replaces a file as a whole by writing a temporary one,
 * flushing it and renaming it over the target. The functions that take a name resolve it with
 * Locate against the folder opened last; those that take a path make the system calls. Writes,
 * flushes, renames, removals and folder creation first ask InjectedFailure::AllowStep, so a test
 * can make a chosen step fail. The reason for a failure travels in errno, which Failed logs.
 */
#include "engine/storage/Storage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/storage/detail/Folders.h"

namespace wb::storage {
namespace {

namespace fs = std::filesystem;

// The states belong to their DataFolder objects. The last one is current, and closing it makes the
// one opened before it current again.
std::vector<DataFolder::State*> sOpenFolders;
InjectedFailure* sInjectedFailure = nullptr;

// Owns a descriptor and closes it at the end. A failed open shows only in the operations that
// follow: they fail too, and leave errno as the open set it.
class File {
public:
    File(const fs::path& path, int flags) : mDescriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~File() {
        if (IsOpen()) close(mDescriptor);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return mDescriptor >= 0; }
    bool Flush() const { return IsOpen() && InjectedFailure::AllowStep() && fsync(mDescriptor) == 0; }

    bool Write(std::string_view bytes) const {
        // The system may take fewer bytes than offered, so the rest is offered again, as it is
        // after an interruption. Every pass counts as a step: 100 KiB normally takes two, of 64
        // and 36 KiB, and a test can fail between them.
        while (IsOpen() && !bytes.empty() && InjectedFailure::AllowStep()) {
            const ssize_t written = write(mDescriptor, bytes.data(), std::min(bytes.size(), kChunkBytes));
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return IsOpen() && bytes.empty();
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        std::array<char, kChunkBytes> chunk;
        while (IsOpen()) {
            const ssize_t count = read(mDescriptor, chunk.data(), chunk.size());
            // The end of the file is the only way to a result; an error discards what was read, so
            // no caller gets half a file.
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) break;
            if (count > 0) bytes.append(chunk.data(), count);
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kChunkBytes = 64 << 10;
    int mDescriptor;
};

// Call it before anything else that may set errno. It returns false so that a caller can log and
// fail in one expression.
bool Failed(std::string_view action, const fs::path& path) {
    log::Warning("Cannot {} {}: {}", action, path.string(), std::strerror(errno));
    return false;
}

fs::path Locate(std::string_view name) {
    fs::path path = Inside(DataPath(), name);
    if (path.empty()) log::Warning("\"{}\" is not a name inside an open data folder", name);
    return path;
}

}  // namespace

bool PathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool MakeFolders(const fs::path& path) {
    std::error_code error;
    if (path.empty() || fs::is_directory(path, error)) return true;
    // Parents come first. When mkdir fails because another process has just made the folder, the
    // second look counts that as success.
    return MakeFolders(path.parent_path()) && InjectedFailure::AllowStep() &&
           (mkdir(path.c_str(), S_IRWXU) == 0 || fs::is_directory(path, error));
}

bool Rename(const fs::path& from, const fs::path& to) {
    return InjectedFailure::AllowStep() && rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const fs::path& path) {
    // A file that is already gone counts as removed.
    return InjectedFailure::AllowStep() && (unlink(path.c_str()) == 0 || errno == ENOENT);
}

fs::path TemporaryFor(const fs::path& path, int processId) {
    return fmt::format("{}.{}.tmp", path.string(), processId);
}

bool WriteFlushed(const fs::path& path, std::string_view bytes) {
    const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.Write(bytes) && file.Flush();
}

void FlushFolder(const fs::path& path) {
    File(path, O_RDONLY | O_DIRECTORY).Flush();
}

fs::path Inside(const fs::path& root, std::string_view name) {
    const fs::path relative(name);
    // A zero byte would cut the path short in the system calls. Only whole ".." parts are refused:
    // "a..b" passes, "a/../b" does not.
    if (root.empty() || relative.is_absolute() || name.find('\0') != name.npos ||
        std::ranges::count(relative, fs::path("..")) > 0) {
        return {};
    }
    return root / relative;
}

bool WriteAtomically(const fs::path& path, std::string_view bytes) {
    // The process id keeps two copies of the game from writing into one temporary file.
    const fs::path temporary = TemporaryFor(path, getpid());
    if (!MakeFolders(path.parent_path())) return Failed("create the folder of", path);
    if (!WriteFlushed(temporary, bytes) || !Rename(temporary, path)) {
        // Logged before the temporary is removed, since the removal may change errno.
        Failed("write", path);
        RemoveFile(temporary);
        return false;
    }
    // The new content is in place either way; this only makes the rename outlast a power cut.
    FlushFolder(path.parent_path());
    return true;
}

DataFolder::DataFolder(const fs::path& path) : mState(std::make_unique<State>()) {
    // Made absolute so that a later change of the working directory does not move the folder.
    mState->path = fs::absolute(path);
    if (!MakeFolders(mState->path)) {
        throw std::system_error(errno, std::generic_category(), "Cannot create the data folder " + path.string());
    }
    // The order matters: LoadPreferences finds its file through this list, and must see the
    // content that an unfinished change still has to put in place. Temporaries go only after the
    // journals that need them have been dealt with.
    sOpenFolders.push_back(mState.get());
    FinishChangesOfEndedRuns(*mState);
    RemoveTemporariesOfEndedRuns(*mState);
    LoadPreferences(*mState);
}

DataFolder::~DataFolder() {
    SavePreferences(*mState);
    std::erase(sOpenFolders, mState.get());
}

fs::path DataFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fs::path(data) / "wakeblitz";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/wakeblitz";
}

DataFolder::State* OpenFolder() {
    return sOpenFolders.empty() ? nullptr : sOpenFolders.back();
}

fs::path DataPath() {
    return OpenFolder() ? OpenFolder()->path : fs::path();
}

bool Exists(std::string_view name) {
    return PathExists(Locate(name));
}

std::optional<std::string> ReadFile(const fs::path& path) {
    return File(path, O_RDONLY).ReadAll();
}

std::optional<std::string> Read(std::string_view name) {
    const fs::path path = Locate(name);
    auto bytes = ReadFile(path);
    // A missing file is an ordinary answer and is not logged.
    if (!bytes && errno != ENOENT) Failed("read", path);
    return bytes;
}

bool Write(std::string_view name, std::string_view bytes) {
    const fs::path path = Locate(name);
    // Locate gives an empty path when no folder is open, so past this check OpenFolder cannot
    // return null.
    if (!path.has_filename()) return false;
    DataFolder::State& folder = *OpenFolder();
    // During a change the bytes are only held in memory, and Read still gives the old content
    // until the commit.
    if (folder.change) return Stage(folder, path, bytes);
    // A change that is still to be finished would otherwise bring back its older content at the next start.
    return FinishOwnChange(folder) && WriteAtomically(path, bytes);
}

bool Append(std::string_view name, std::string_view bytes) {
    const fs::path path = Locate(name);
    if (!path.has_filename()) return false;
    return (MakeFolders(path.parent_path()) && File(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes)) ||
           Failed("append to", path);
}

bool Remove(std::string_view name) {
    const fs::path path = Locate(name);
    std::error_code error;
    // Keeps a name such as "." from deleting the whole data folder.
    if (path.empty() || fs::equivalent(path, DataPath(), error)) return false;
    if (InjectedFailure::AllowStep()) fs::remove_all(path, error);
    // Judged by what is left, so removing something that never existed succeeds.
    return !PathExists(path) || Failed("remove", path);
}

bool CreateFolder(std::string_view name) {
    const fs::path path = Locate(name);
    return !path.empty() && (MakeFolders(path) || Failed("create", path));
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(Locate(folder), error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().extension() != ".tmp") {
            names.push_back(entry->path().filename());
        }
    }
    std::ranges::sort(names);
    return names;
}

bool KeepAside(std::string_view name) {
    const fs::path path = Locate(name);
    if (!path.has_filename() || !PathExists(path)) return false;
    fs::path aside = path.string() + ".damaged";
    // Earlier damaged copies are kept: the names run x.damaged, x.damaged2, x.damaged3.
    for (int number = 2; PathExists(aside); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
    if (!Rename(path, aside)) return Failed("keep aside", path);
    log::Warning("{} is damaged, and was kept as {}", path.string(), aside.filename().string());
    return true;
}

InjectedFailure::InjectedFailure(int nth, bool andAllLater) : mStepsLeft(nth), mAndAllLater(andAllLater) {
    sInjectedFailure = this;
}

InjectedFailure::InjectedFailure(int nth, Kill) : InjectedFailure(nth) {
    mKills = true;
}

InjectedFailure::~InjectedFailure() {
    sInjectedFailure = nullptr;
}

bool InjectedFailure::AllowStep() {
    if (!sInjectedFailure) return true;
    // With nth = 3 the count goes 2, 1, 0 and the third step fails. The fourth makes it -1, which
    // is allowed unless all later steps are to fail as well.
    const int stepsLeft = --sInjectedFailure->mStepsLeft;
    // SIGKILL cannot be caught, so no destructor runs and the disk stays as the earlier steps left
    // it.
    if (stepsLeft == 0 && sInjectedFailure->mKills) kill(getpid(), SIGKILL);
    if (stepsLeft > 0 || (stepsLeft < 0 && !sInjectedFailure->mAndAllLater)) return true;
    errno = ENOSPC;
    return false;
}

}  // namespace wb::storage
