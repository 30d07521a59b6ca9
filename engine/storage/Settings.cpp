/*
 * Answers a setting from the live Overrides objects, newest first, and otherwise from the defaults
 * in a resource file. Both are kept as flat objects under dotted keys, so nested sections are
 * flattened before they are stored or searched. An Overrides object is in the shared list from its
 * construction to its destruction, and one mutex guards that list and the values it points to.
 */
#include "engine/storage/Settings.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Resources.h"

namespace wb::storage::settings {
namespace {

std::mutex sMutex;
std::vector<const json::Value*> sOverrides;  // oldest first

/// Copies the values of nested sections into one object, under their dotted keys.
void Flatten(const json::Value& section, const std::string& prefix, json::Value& flat) {
    // {"links": {"webAddress": "x"}} becomes {"links.webAddress": "x"}. A list is copied whole, as
    // one value.
    for (const auto& [name, value] : section.Members()) {
        if (value.IsObject()) {
            Flatten(value, prefix + name + ".", flat);
        } else {
            flat.Set(prefix + name, value);
        }
    }
}

json::Value Flattened(const json::Value& file) {
    json::Value flat;
    Flatten(file, "", flat);
    return flat;
}

const json::Value& DefaultOf(std::string_view key) {
    // Read once, at first use. If reading throws, the next call tries again.
    static const json::Value defaults = Flattened(ReadJsonResource("settings.json"));
    const json::Value* value = defaults.Find(key);
    if (!value) throw json::Error(fmt::format("there is no setting \"{}\"", key));
    return *value;
}

std::string_view KindOf(const json::Value& value) {
    if (value.IsString()) return "a text";
    if (value.IsNumber()) return "a number";
    if (value.IsBool()) return "true or false";
    return value.IsArray() ? "a list" : "null";
}

}  // namespace

// Returns a copy, because an override may change or end as soon as the lock is released.
json::Value Get(std::string_view key) {
    const std::scoped_lock lock(sMutex);
    for (auto layer = sOverrides.rbegin(); layer != sOverrides.rend(); ++layer) {
        if (const json::Value* value = (*layer)->Find(key)) return *value;
    }
    return DefaultOf(key);
}

std::string Text(std::string_view key) {
    return Get(key).ToText();
}

std::string WebPage(std::string_view key) {
    return Text("links.webAddress") + Text(key);
}

Overrides::Overrides() {
    const std::scoped_lock lock(sMutex);
    sOverrides.push_back(&mValues);
}

Overrides::~Overrides() {
    const std::scoped_lock lock(sMutex);
    std::erase(sOverrides, &mValues);
}

void Overrides::Set(std::string_view key, json::Value value) {
    // DefaultOf throws for an unknown key, so an override can replace a setting but never add one.
    const std::string_view kind = KindOf(DefaultOf(key));
    if (KindOf(value) != kind) throw json::Error(fmt::format("the setting \"{}\" must be {}", key, kind));
    const std::scoped_lock lock(sMutex);
    mValues.Set(key, std::move(value));
}

void Overrides::Apply(const json::Value& values) {
    if (!values.IsObject()) throw json::Error("expected an object");
    const json::Value flat = Flattened(values);
    // Keys are set one by one, so those before a rejected one stay in force.
    for (const auto& [key, value] : flat.Members()) Set(key, value);
}

void Overrides::Load(const std::filesystem::path& path) {
    const json::Value file = ReadJsonFile(path);
    try {
        Apply(file);
    } catch (const json::Error& error) {
        throw json::Error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace wb::storage::settings
