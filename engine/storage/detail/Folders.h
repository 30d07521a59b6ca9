#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/storage/Storage.h"

namespace wb::storage {

struct DataFolder::State {
    std::filesystem::path path;
    json::Value preferences;
    bool preferencesChanged = false;
    std::optional<std::chrono::steady_clock::time_point> lastFailedSave;
};

/// Of the newest data folder alive; null when there is none.
DataFolder::State* OpenFolder();
void LoadPreferences(DataFolder::State& folder);
bool SavePreferences(DataFolder::State& folder);

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The path of `name` inside `root`; empty when it would lead elsewhere.
std::filesystem::path Inside(const std::filesystem::path& root, std::string_view name);

}  // namespace wb::storage
