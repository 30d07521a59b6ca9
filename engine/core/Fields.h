#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace wb {
namespace json {
class Value;
}

/// Names a component's fields once, for reading them from a template and for copying them to a clone:
///     void JetSki::Configure(Fields& field) {
///         field("m_mass", m_mass);
///         field("m_body", m_body);
///     }
/// A field is a bool, number, enumeration (as its number), string, `Vec2`, `Vec3`, `Quat` (as Euler angles), `Color`
/// ("#RRGGBB[AA]"), `Template` (its path), `Handle` of an object or component (its path), `json::Value`, a struct
/// with a `Configure(Fields&)` of its own, or a vector or optional of these.
/// An absent key keeps the default; a key that no field takes is an error.
class Fields {
public:
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (mPass == Pass::Capture) {
            mCaptured.push_back(&field);
        } else if (mPass == Pass::Copy) {
            field = *static_cast<const T*>(mCaptured.at(mNextCaptured++));
        } else if (mPass == Pass::Remap) {
            Visit(nullptr, field);
        } else if (const json::Value* value = Take(key)) {
            Visit(value, field);
        }
    }

    /// An enumeration written by name: `field("shape", mShape, {"box", "sphere"})` for the values 0 and 1.
    template <class Enum>
    void operator()(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) {
        if (mPass != Pass::Values) return (*this)(key, field);
        if (const json::Value* value = Take(key)) field = static_cast<Enum>(ReadChoice(*value, names));
    }

private:
    friend class Assembler;

    // A template sets values, generates children and then resolves references.
    // A clone captures the original's fields, copies them and then points references into the copy.
    enum class Pass { Values, References, Capture, Copy, Remap };

    struct Scope {
        const json::Value* object = nullptr;
        std::vector<std::string_view> taken;
    };

    explicit Fields(Pass pass) : mPass(pass) {}

    // `value` is null in the remap pass.
    template <class T>
    void Visit(const json::Value* value, T& field) {
        if constexpr (requires { field.Configure(*this); }) {
            Enter(value);
            field.Configure(*this);
            Leave();
        } else if (mPass != Pass::Values) {
            return;
        } else if constexpr (std::is_same_v<T, bool>) {
            field = ReadBool(*value);
        } else if constexpr (std::is_floating_point_v<T>) {
            field = static_cast<T>(ReadNumber(*value));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            field = static_cast<T>(ReadInteger(*value));
        } else {
            Read(*value, field);
        }
    }

    template <class T>
    void Visit(const json::Value* value, std::vector<T>& field) {
        if (mPass == Pass::Values) field.assign(ItemCount(*value), T{});
        const std::size_t count = value ? std::min(field.size(), ItemCount(*value)) : field.size();
        for (std::size_t i = 0; i < count; ++i) Visit(value ? &Item(*value, i) : nullptr, field[i]);
    }

    template <class T>
    void Visit(const json::Value* value, std::optional<T>& field) {
        if (mPass == Pass::Values) field.emplace();
        if (field) Visit(value, *field);
    }

    void Visit(const json::Value* value, Handle<Object>& field);

    template <class T>
    void Visit(const json::Value* value, Handle<T>& field) {
        if (mPass == Pass::Remap && field) {
            field = dynamic_cast<T*>(Counterpart(*field));
        } else if (mPass == Pass::References) {
            Object* object = Resolve(*value);
            field = object ? object->Get<T>() : nullptr;
            if (object && !field) Fail("the object \"" + object->Name() + "\" has no component of the field's type");
        }
    }

    const json::Value* Take(std::string_view key);
    void Enter(const json::Value* object);
    void Leave();
    [[noreturn]] void Fail(const std::string& problem) const;

    bool ReadBool(const json::Value& value) const;
    double ReadNumber(const json::Value& value) const;
    std::int64_t ReadInteger(const json::Value& value) const;
    int ReadChoice(const json::Value& value, std::initializer_list<std::string_view> names) const;
    void Read(const json::Value& value, std::string& field) const;
    void Read(const json::Value& value, Vec2& field) const;
    void Read(const json::Value& value, Vec3& field) const;
    void Read(const json::Value& value, Quat& field) const;
    void Read(const json::Value& value, Color& field) const;
    void Read(const json::Value& value, Template& field) const;
    void Read(const json::Value& value, json::Value& field) const;
    std::size_t ItemCount(const json::Value& value) const;
    const json::Value& Item(const json::Value& value, std::size_t index) const;

    Object* Resolve(const json::Value& path) const;
    Object* Counterpart(Object& original) const;
    Component* Counterpart(Component& original) const;

    Pass mPass;
    std::string mPlace;     // for errors: the file, the object and the component
    std::string_view mKey;  // for errors: the key taken last
    std::vector<Scope> mScopes;
    Object* mOwner = nullptr;
    Object* mRoot = nullptr;                // of the file, or of the copy
    const Object* mOriginalRoot = nullptr;  // of what is cloned
    std::vector<const void*> mCaptured;
    std::size_t mNextCaptured = 0;
};

}  // namespace wb
