/*
 * Holds a key-value store in memory as one JSON object in the open data folder's state, and writes
 * it to a file when something has changed. The setters go through Store, which marks the object as
 * changed; a successful save clears the mark. The getters look up a key's entry and in it the
 * member named after the wanted type, which is how a value stored as another type comes to read as
 * the fallback.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/storage/detail/Folders.h"

namespace wb::storage {
namespace {

constexpr std::string_view kFileName = "preferences.json";

// Each entry names its type, {"Volume": {"float": 1}}, since JSON alone cannot tell the float 1 from the int.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// The reference points into the folder's own object, so use it before that object changes or the
// folder closes.
const json::Value& Entry(std::string_view key) {
    static const json::Value none;
    return OpenFolder() ? OpenFolder()->preferences[key] : none;
}

void Store(std::string_view key, std::string_view type, json::Value value) {
    DataFolder::State* folder = OpenFolder();
    if (!folder) return log::Warning("The preference \"{}\" was set while no data folder is open", key);
    // Setting the value that is already held causes no write.
    if (const json::Value* held = Entry(key).Find(type); held && *held == value) return;
    // The whole entry is replaced, so a key holds one type at a time: SetInt("Volume", 1) and then
    // SetFloat("Volume", 0.5) leave {"float": 0.5}.
    folder->preferences.Set(key, json::Value::Object({{std::string(type), std::move(value)}}));
    folder->preferencesChanged = true;
    // With the failure forgotten, the next Save tries at once instead of waiting out the retry
    // interval.
    folder->lastFailedSave.reset();
}

}  // namespace

// Exists and Read look in the folder opened last, so `folder` must already be registered as open.
void LoadPreferences(DataFolder::State& folder) {
    folder.preferences = json::Value::Object();
    if (!Exists(kFileName)) return;
    if (auto stored = json::TryParse(Read(kFileName).value_or("")); stored && stored->IsObject()) {
        folder.preferences = std::move(*stored);
    } else {
        KeepAside(kFileName);
    }
}

bool SavePreferences(DataFolder::State& folder) {
    if (!folder.preferencesChanged) return true;
    const bool saved = WriteAtomically(folder.path / kFileName, json::Write(folder.preferences, {.indent = 2}));
    // A failed write leaves the mark set, so a later save tries again.
    folder.preferencesChanged = !saved;
    return saved;
}

namespace prefs {

int GetInt(std::string_view key, int fallback) {
    return static_cast<int>(Entry(key)[kInt].AsInt(fallback));
}
float GetFloat(std::string_view key, float fallback) {
    return Entry(key)[kFloat].AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const json::Value& value = Entry(key)[kString];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Store(key, kInt, value);
}
void SetFloat(std::string_view key, float value) {
    Store(key, kFloat, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store(key, kString, value);
}

bool Has(std::string_view key) {
    return !Entry(key).IsNull();
}

void Remove(std::string_view key) {
    if (DataFolder::State* folder = OpenFolder(); folder && folder->preferences.Remove(key)) {
        folder->preferencesChanged = true;
    }
}

bool Save() {
    // This is called every frame, so a full disk is tried again only now and then.
    constexpr std::chrono::seconds kRetryInterval(10);
    DataFolder::State* folder = OpenFolder();
    if (!folder || !folder->preferencesChanged) return folder != nullptr;
    const auto now = std::chrono::steady_clock::now();
    if (folder->lastFailedSave && now - *folder->lastFailedSave < kRetryInterval) return false;
    const bool saved = SavePreferences(*folder);
    folder->lastFailedSave = saved ? std::nullopt : std::optional(now);
    return saved;
}

}  // namespace prefs
}  // namespace wb::storage
