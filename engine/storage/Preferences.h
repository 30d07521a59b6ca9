#pragma once

#include <string>
#include <string_view>

/// The key-value store of the open data folder. A key that is missing, or holds another type, reads as the fallback.
namespace wb::storage::prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);

/// Writes the file if anything has changed, and costs nothing otherwise. Closing the data folder does so too.
bool Save();

}  // namespace wb::storage::prefs
