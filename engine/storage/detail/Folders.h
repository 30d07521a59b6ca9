#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/storage/Storage.h"

namespace wb::storage {

struct DataFolder::State {
    std::filesystem::path path;
    json::Value preferences;
    bool preferencesChanged = false;
    std::optional<std::chrono::steady_clock::time_point> lastFailedSave;
    /// The files of the open `Change`, by full path, in the order written.
    std::optional<std::vector<std::pair<std::filesystem::path, std::string>>> change;
    /// A committed change of this run whose files are not all in place yet.
    bool changeUnfinished = false;
};

/// Of the newest data folder alive; null when there is none.
DataFolder::State* OpenFolder();
void LoadPreferences(DataFolder::State& folder);
bool SavePreferences(DataFolder::State& folder);

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Single steps, each counted by InjectedFailure.
bool PathExists(const std::filesystem::path& path);
bool MakeFolders(const std::filesystem::path& path);
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// True when the file is gone.
bool RemoveFile(const std::filesystem::path& path);
/// Writes a new file and waits for the disk.
bool WriteFlushed(const std::filesystem::path& path, std::string_view bytes);
void FlushFolder(const std::filesystem::path& path);

/// "<path>.<process id>.tmp": where a process writes a file's next content.
std::filesystem::path TemporaryFor(const std::filesystem::path& path, int processId);

/// Of Change.cpp.
bool Stage(DataFolder::State& folder, const std::filesystem::path& path, std::string_view bytes);
bool FinishOwnChange(DataFolder::State& folder);
/// At start: a change that a run which has ended committed is finished, one it had not committed is dropped.
void FinishChangesOfEndedRuns(DataFolder::State& folder);
/// At start: what runs that have ended left half-written.
void RemoveTemporariesOfEndedRuns(DataFolder::State& folder);

/// The path of `name` inside `root`; empty when it would lead elsewhere.
std::filesystem::path Inside(const std::filesystem::path& root, std::string_view name);

}  // namespace wb::storage
