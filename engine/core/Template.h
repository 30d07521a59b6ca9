#pragma once

#include <compare>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace wb {

class Object;

/// A template or scene that cannot be read or built. The text names the file and the place in it.
class TemplateError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A stored tree of objects: the file "resources/<path>.json", in which comments are allowed.
///
///     { "name": "Buoy", "tag": "LowDamage", "layer": 9, "active": true,
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
///       "components": [ { "type": "Bobbing", "enabled": true, "height": 0.2, "lamp": "Mast/Lamp" } ],
///       "children": [ { "name": "Mast", "template": "Prefabs/Mast" } ] }
///
/// Every key is optional. An object with a "template" starts as a copy of that one; a component of a type that the
/// copy has already, or a child of a name that it has, changes that one, and the others are added.
/// References are paths from the component's own object ("." is that object), or from the file's root with a
/// leading '/'. A cheap value; the file is read once per run, when first needed.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : mPath(std::move(path)) {}

    /// Makes `path` stand for this text for the rest of the run, in place of a file.
    static Template Define(std::string path, std::string_view json);

    /// False for the default, which names no template.
    explicit operator bool() const { return !mPath.empty(); }
    bool Exists() const;
    const std::string& Path() const { return mPath; }

    /// The root's name: its "name", else the last part of the path.
    std::string Name() const;

    /// Builds a copy with the template's own local pose, or with the given world pose. Its hooks run before this
    /// returns, once the whole tree stands. Throws `TemplateError` and leaves nothing behind.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    auto operator<=>(const Template&) const = default;

private:
    std::string mPath;
};

}  // namespace wb

template <>
struct std::hash<wb::Template> {
    std::size_t operator()(const wb::Template& value) const { return std::hash<std::string>()(value.Path()); }
};
