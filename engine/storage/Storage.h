#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's files. A name is a path inside the data folder, such as "pz/user.vq"; one that would lead out of it is
/// refused. Nothing here throws: a failure is logged and reported in the result. Main loop only.
namespace wb::storage {

/// Opens the data folder, creating it private to the user, for one run of the app. The functions below and those of
/// Preferences.h work on the newest one alive. Its destructor saves the preferences.
class DataFolder {
public:
    /// Throws std::system_error when the folder cannot be created.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// $XDG_DATA_HOME/wakeblitz
    static std::filesystem::path DefaultPath();

    struct State;

private:
    std::unique_ptr<State> mState;
};

/// Empty when no data folder is open.
std::filesystem::path DataPath();

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Replaces the file whole or not at all, creating its folders.
bool Write(std::string_view name, std::string_view bytes);
/// For logs: creates the file when it is missing, and is not atomic.
bool Append(std::string_view name, std::string_view bytes);
/// Removes a file, or a folder with all in it. True when it is gone afterwards.
bool Remove(std::string_view name);
bool CreateFolder(std::string_view name);
/// The names of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// Renames a damaged file to "<name>.damaged" (numbered when that exists), so that the next save does not destroy it.
bool KeepAside(std::string_view name);

/// Gathers the writes made through `Write` while it lives, so that they take effect as one: after a kill at any point,
/// the next start finds all of those files old or all of them new. Inside it a write only reports that it was taken.
/// What is not committed is dropped. One at a time.
class Change {
public:
    Change();
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    /// False when the files still hold their old content.
    bool Commit();
};

/// Reads a file by its full path, wherever it lies.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// For tests: while it lives, the nth (from 1) step of any change to a file fails, as on a full disk. With
/// `andAllLater`, so does every step after it, as if the process had been killed there.
class InjectedFailure {
public:
    explicit InjectedFailure(int nth, bool andAllLater = false);
    /// Instead of taking the nth step the process kills itself with SIGKILL.
    struct Kill {};
    InjectedFailure(int nth, Kill);
    ~InjectedFailure();
    InjectedFailure(const InjectedFailure&) = delete;
    InjectedFailure& operator=(const InjectedFailure&) = delete;

    bool Happened() const { return mStepsLeft <= 0; }
    /// Counts one step; false when it is to fail.
    static bool AllowStep();

private:
    int mStepsLeft;
    bool mAndAllLater;
    bool mKills = false;
};

}  // namespace wb::storage
