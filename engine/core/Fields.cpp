/*
 * Fills a component's fields from a template's JSON and mends its references in a clone. Plain
 * values are checked strictly by kind, and a mismatch throws a TemplateError that names the place
 * and the current key. Enter and Leave bracket one JSON object, and Take records the keys used
 * between them so that Leave can reject the rest. References to objects are left alone in the
 * Values pass: they are resolved from paths in the References pass, or moved to the matching
 * object in the Remap pass.
 */
#include "engine/core/Fields.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/codec/Json.h"

namespace wb {
namespace {

/// The item of `copies` that stands where `original` does among the `originals` that are `alike`.
template <class List, class Item, class Alike>
Item* SamePlace(const List& originals, const Item& original, const List& copies, Alike alike) {
    // Counts the alike items ahead of the original, then skips as many among the copies. For the
    // second of two alike items the count is 1: the first alike copy lowers it to 0 and the next
    // one is returned. Items that are not alike leave the count untouched, and too few copies give
    // null.
    int before = 0;
    for (const auto& each : originals) {
        if (&*each == &original) break;
        before += alike(*each);
    }
    for (const auto& each : copies) {
        if (alike(*each) && before-- == 0) return &*each;
    }
    return nullptr;
}

}  // namespace

const json::Value* Fields::Take(std::string_view key) {
    Scope& scope = mScopes.back();
    const json::Value* value = scope.object->Find(key);
    if (!value) return nullptr;
    // Also makes this the key that Fail names from now on. A key whose value is null counts as
    // taken, so Leave accepts it, yet the caller gets the same answer as for an absent one.
    scope.taken.push_back(mKey = key);
    return value->IsNull() ? nullptr : value;
}

void Fields::Enter(const json::Value* object) {
    if (object && !object->IsObject()) Fail("expected an object");
    mScopes.push_back({object, {}});
}

void Fields::Leave() {
    const Scope& scope = mScopes.back();
    if (mPass == Pass::Values) {
        for (const auto& [key, value] : scope.object->Members()) {
            if (std::ranges::count(scope.taken, key) != 0) continue;
            // Makes the message name the leftover key rather than the last one taken.
            mKey = key;
            Fail("unknown key");
        }
    }
    mScopes.pop_back();
}

// Always throws, so the code after a failed check in the callers does not run.
void Fields::Fail(const std::string& problem) const {
    throw TemplateError(mKey.empty() ? fmt::format("{}: {}", mPlace, problem)
                                     : fmt::format("{}, \"{}\": {}", mPlace, mKey, problem));
}

bool Fields::ReadBool(const json::Value& value) const {
    if (!value.IsBool()) Fail("expected true or false");
    return value.AsBool();
}

double Fields::ReadNumber(const json::Value& value) const {
    if (!value.IsNumber()) Fail("expected a number");
    return value.AsDouble();
}

std::int64_t Fields::ReadInteger(const json::Value& value) const {
    if (!value.IsInteger()) Fail("expected a whole number");
    return value.AsInt();
}

int Fields::ReadChoice(const json::Value& value, std::initializer_list<std::string_view> names) const {
    const auto* const match = std::ranges::find(names, value.AsString());
    if (match == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The result is a position in `names`, so their order carries meaning: with "left", "center",
    // "right", the text "center" gives 1.
    return static_cast<int>(match - names.begin());
}

void Fields::Read(const json::Value& value, std::string& field) const {
    if (!value.IsString()) Fail("expected a text");
    field = value.AsString();
}

void Fields::Read(const json::Value& value, Vec2& field) const {
    if (value.Items().size() != 2) Fail("expected [x, y]");
    field = Vec2(ReadNumber(value.At(0)), ReadNumber(value.At(1)));
}

void Fields::Read(const json::Value& value, Vec3& field) const {
    // One number fills all three parts, so 2 reads as [2, 2, 2].
    if (value.IsNumber()) {
        field = Vec3(value.AsFloat());
        return;
    }
    if (value.Items().size() != 3) Fail("expected [x, y, z], or one number for all three");
    field = Vec3(ReadNumber(value.At(0)), ReadNumber(value.At(1)), ReadNumber(value.At(2)));
}

void Fields::Read(const json::Value& value, Quat& field) const {
    Vec3 degrees;
    // Goes through the Vec3 form, so a rotation is three angles in degrees, and a single number
    // sets all three alike.
    Read(value, degrees);
    field = FromEuler(degrees);
}

void Fields::Read(const json::Value& value, Color& field) const {
    const std::optional<Color> color = Color::FromHex(value.AsString());
    if (!color) Fail("expected a colour such as \"#RRGGBB\"");
    field = *color;
}

void Fields::Read(const json::Value& value, Template& field) const {
    field = Template(value.AsString());
    if (!value.IsString() || (field && !field.Exists())) Fail("there is no template " + json::Write(value));
}

void Fields::Read(const json::Value& value, json::Value& field) const {
    field = value;
}

std::size_t Fields::ItemCount(const json::Value& value) const {
    if (!value.IsArray()) Fail("expected a list");
    return value.Size();
}

const json::Value& Fields::Item(const json::Value& value, std::size_t index) const {
    return value.At(index);
}

// In the References pass `value` must not be null. Waiting for that pass lets a path lead to
// children that components generate in OnBuild, after their plain fields are set. In the Remap
// pass an unset field stays unset.
void Fields::Visit(const json::Value* value, Handle<Object>& field) {
    if (mPass == Pass::Remap && field) {
        field = Counterpart(*field);
    } else if (mPass == Pass::References) {
        field = Resolve(*value);
    }
}

Object* Fields::Resolve(const json::Value& value) const {
    if (value.IsNull()) return nullptr;
    if (!value.IsString()) Fail("expected the path of an object");
    const std::string_view path = value.AsString();
    if (path.empty()) return nullptr;
    // A leading slash starts the search at the root, and any other path starts at the owner:
    // "/Arm/Hand" looks for "Arm/Hand" from the root.
    Object* object = path.starts_with('/') ? mRoot->Find(path.substr(1)) : mOwner->Find(path);
    if (!object) Fail(fmt::format("there is no object at \"{}\"", path));
    return object;
}

// Climbs from the original to the original root, then descends the same way in the copy. For
// root/Arm/Hand it first finds the copy's Arm, then the Hand below it. Among siblings of one name
// the position decides, so the second "Wheel" maps to the second. Null means that the copy lacks a
// step.
Object* Fields::Counterpart(Object& original) const {
    if (&original == mOriginalRoot) return mRoot;
    // An object outside the original tree is shared, not copied, so the reference stays as it is.
    // The second test covers a copy that stands inside the original tree, where its own objects
    // are within both.
    if (!original.IsWithin(*mOriginalRoot) || original.IsWithin(*mRoot)) return &original;
    const Object* parent = Counterpart(*original.Parent());
    if (!parent) return nullptr;
    return SamePlace(original.Parent()->Children(), original, parent->Children(),
                     [&](const Object& each) { return each.Name() == original.Name(); });
}

Component* Fields::Counterpart(Component& original) const {
    const Object* owner = Counterpart(original.Owner());
    if (!owner) return nullptr;
    // Matched by exact dynamic type, so a derived class does not count as its base, and the second
    // component of a type maps to the second one on the copy.
    return SamePlace(original.Owner().Components(), original, owner->Components(),
                     [&](const Component& each) { return typeid(each) == typeid(original); });
}

}  // namespace wb
