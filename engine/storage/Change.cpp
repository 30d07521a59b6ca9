// A change of several files is made in three moves: each file's new content is written beside it and flushed; then a
// journal naming the files is put in place, which is the moment the change is made; then the new contents are renamed
// over the old ones and the journal is removed. A run that is killed before the journal leaves only temporaries, which
// the next start removes; one killed after it leaves the journal, and the next start finishes the renames.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <signal.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/storage/detail/Folders.h"

namespace wb::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalPrefix = "change.";
constexpr std::string_view kJournalSuffix = ".journal";

fs::path JournalOf(const DataFolder::State& folder, int processId) {
    return folder.path / fmt::format("{}{}{}", kJournalPrefix, processId, kJournalSuffix);
}

/// The number in `text`, which must be all digits.
std::optional<int> ProcessNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
    return number;
}

/// The boot and the clock tick at which a process started: a process id that was given again after its process ended
/// has another. Empty when the system does not say.
std::string ProcessMark(int processId) {
    const auto boot = ReadFile("/proc/sys/kernel/random/boot_id");
    const auto stat = ReadFile(fmt::format("/proc/{}/stat", processId));
    if (!boot || !stat) return {};
    // The name in brackets may hold spaces; the start time is the 20th field after it.
    std::size_t at = stat->rfind(')');
    for (int field = 0; field < 20 && at != std::string::npos; ++field) at = stat->find(' ', at + 1);
    if (at == std::string::npos) return {};
    const std::size_t end = stat->find(' ', at + 1);
    const std::string_view bootId = std::string_view(*boot).substr(0, boot->find_first_of(" \n"));
    return fmt::format("{} {}", bootId, stat->substr(at + 1, end - at - 1));
}

/// Whether a run that left files may still be writing them. This run's own leftovers come from a data folder that was
/// opened and dropped earlier in this process, and are done with.
bool MayStillRun(int processId, std::string_view mark = {}) {
    if (processId == getpid()) return false;
    if (kill(processId, 0) != 0 && errno == ESRCH) return false;
    const std::string now = mark.empty() ? std::string() : ProcessMark(processId);
    return now.empty() || now == mark;
}

std::vector<fs::path> FoldersOf(const std::vector<fs::path>& paths) {
    std::vector<fs::path> folders;
    for (const fs::path& path : paths) {
        if (std::ranges::find(folders, path.parent_path()) == folders.end()) folders.push_back(path.parent_path());
    }
    return folders;
}

/// Puts the new contents that a journal names in place, then removes it. False when a step failed: the journal stays.
bool Finish(const DataFolder::State& folder, const fs::path& journal, int processId) {
    const auto text = ReadFile(journal);
    const auto stored = text ? json::TryParse(*text) : std::nullopt;
    const json::Value* names = stored ? stored->Find("files") : nullptr;
    if (!names || !names->IsArray()) {
        log::Warning("The journal {} cannot be read; the change it held is lost", journal.string());
        if (!Rename(journal, journal.string() + ".damaged")) RemoveFile(journal);
        return false;
    }
    std::vector<fs::path> paths;
    for (const json::Value& name : names->Items()) {
        if (fs::path path = name.IsString() ? Inside(folder.path, name.AsString()) : fs::path(); path.has_filename()) {
            paths.push_back(std::move(path));
        }
    }
    for (const fs::path& path : paths) {
        // A new content that is no longer there has been put in place already.
        if (const fs::path temporary = TemporaryFor(path, processId);
            PathExists(temporary) && !Rename(temporary, path)) {
            log::Warning("Cannot put {} in place: {}", path.string(), std::strerror(errno));
            return false;
        }
    }
    for (const fs::path& each : FoldersOf(paths)) FlushFolder(each);
    return RemoveFile(journal);
}

void Drop(const std::vector<std::pair<fs::path, std::string>>& files) {
    for (const auto& [path, bytes] : files) RemoveFile(TemporaryFor(path, getpid()));
}

}  // namespace

bool Stage(DataFolder::State& folder, const fs::path& path, std::string_view bytes) {
    auto& files = *folder.change;
    const auto held = std::ranges::find(files, path, &std::pair<fs::path, std::string>::first);
    if (held != files.end()) {
        held->second = bytes;
    } else {
        files.emplace_back(path, bytes);
    }
    return true;
}

bool FinishOwnChange(DataFolder::State& folder) {
    if (!folder.changeUnfinished) return true;
    folder.changeUnfinished = !Finish(folder, JournalOf(folder, getpid()), getpid());
    return !folder.changeUnfinished;
}

void FinishChangesOfEndedRuns(DataFolder::State& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder.path, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(kJournalPrefix) || !name.ends_with(kJournalSuffix)) continue;
        const auto processId = ProcessNumber(std::string_view(name).substr(
            kJournalPrefix.size(), name.size() - kJournalPrefix.size() - kJournalSuffix.size()));
        if (!processId) continue;
        const auto text = ReadFile(entry->path());
        const auto stored = text ? json::TryParse(*text) : std::nullopt;
        const json::Value* mark = stored ? stored->Find("process") : nullptr;
        if (MayStillRun(*processId, mark && mark->IsString() ? mark->AsString() : "")) continue;
        if (Finish(folder, entry->path(), *processId)) log::Info("A save that was cut short has been finished");
    }
}

void RemoveTemporariesOfEndedRuns(DataFolder::State& folder) {
    constexpr std::string_view kSuffix = ".tmp";
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder.path, fs::directory_options::skip_permission_denied, error), end;
         entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.ends_with(kSuffix) || !entry->is_regular_file(error) || entry->is_symlink(error)) continue;
        // "<file>.<process id>.tmp"
        const std::string_view stem = std::string_view(name).substr(0, name.size() - kSuffix.size());
        const std::size_t dot = stem.rfind('.');
        if (dot == std::string_view::npos || dot == 0) continue;
        const auto processId = ProcessNumber(stem.substr(dot + 1));
        if (!processId || MayStillRun(*processId)) continue;
        if (RemoveFile(entry->path())) log::Info("Removed {}, which an ended run left half-written", name);
    }
}

Change::Change() {
    DataFolder::State* folder = OpenFolder();
    if (!folder) {
        log::Warning("A change was begun while no data folder is open");
        return;
    }
    if (folder->change) log::Error("A change was begun inside another; the outer one takes its files");
    folder->change.emplace();
}

Change::~Change() {
    if (DataFolder::State* folder = OpenFolder()) folder->change.reset();
}

bool Change::Commit() {
    DataFolder::State* folder = OpenFolder();
    if (!folder || !folder->change) return false;
    const auto files = std::move(*folder->change);
    folder->change.reset();
    if (files.empty()) return true;
    if (!FinishOwnChange(*folder)) return false;

    std::vector<fs::path> paths;
    json::Value names = json::Value::List();
    for (const auto& [path, bytes] : files) {
        if (!MakeFolders(path.parent_path()) || !WriteFlushed(TemporaryFor(path, getpid()), bytes)) {
            log::Warning("Cannot write {}: {}; nothing of this save was changed", path.string(), std::strerror(errno));
            Drop(files);
            return false;
        }
        paths.push_back(path);
        names.Push(fs::relative(path, folder->path).generic_string());
    }
    // So that a power cut after the journal cannot leave it naming files the disk has not kept.
    for (const fs::path& each : FoldersOf(paths)) FlushFolder(each);
    const json::Value journal = json::Value::Object({{"process", ProcessMark(getpid())}, {"files", std::move(names)}});
    if (!WriteAtomically(JournalOf(*folder, getpid()), json::Write(journal))) {
        Drop(files);
        return false;
    }
    folder->changeUnfinished = true;
    return FinishOwnChange(*folder);
}

}  // namespace wb::storage
