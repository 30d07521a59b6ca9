#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"

/// Addresses, keys and secrets. resources/settings.json documents each and gives its development default.
/// A key is "section.name". One that the file lacks is a mistake, and throws json::Error. Safe from any thread.
namespace wb::storage::settings {

json::Value Get(std::string_view key);
std::string Text(std::string_view key);
/// The address of one of the operator's web pages: "links.webAddress" followed by the key's path.
std::string WebPage(std::string_view key);

/// Values that replace the defaults for as long as it lives. Where several hold a key, the newest wins.
class Overrides {
public:
    Overrides();
    ~Overrides();
    Overrides(const Overrides&) = delete;
    Overrides& operator=(const Overrides&) = delete;

    /// Throws json::Error for an unknown key or a value of another kind than the default.
    void Set(std::string_view key, json::Value value);
    /// Takes an object shaped like the defaults, with any subset of their keys.
    void Apply(const json::Value& values);
    /// The same from a file. Throws json::Error, naming the file.
    void Load(const std::filesystem::path& path);

private:
    json::Value mValues;
};

}  // namespace wb::storage::settings
