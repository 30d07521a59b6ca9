#include "engine/codec/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/Text.h"

namespace wb::json {
namespace {

/// The alternative that a value holds, or an empty one.
template <class T, class Variant>
const T& HeldOrEmpty(const Variant& data) {
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

const Value& Null() {
    static const Value null;
    return null;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(const char* text) : mData(std::string(text)) {}
Value::Value(std::string text) : mData(std::move(text)) {}
Value::Value(std::string_view text) : mData(std::string(text)) {}
Value::Value(double number) : mData(number) {}
Value::Value(float number) : mData(text::ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Value::Value(Array items) : mData(std::move(items)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both go through a temporary, because the source may be a part of this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    auto data = std::move(other.mData);
    mData = std::move(data);
    return *this;
}

void Value::SetBool(bool value) {
    mData = value;
}
void Value::SetInteger(std::int64_t value) {
    mData = value;
}

Value Value::Object(std::initializer_list<Member> members) {
    Value object = ObjectOf({});
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Value Value::ObjectOf(std::vector<Member> members) {
    Value object;
    object.mData = std::move(members);
    return object;
}

Value Value::List(std::initializer_list<Value> items) {
    return Array(items);
}

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(mData);
}
bool Value::IsBool() const {
    return std::holds_alternative<bool>(mData);
}
bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(mData);
}
bool Value::IsInteger() const {
    return std::holds_alternative<std::int64_t>(mData);
}
bool Value::IsString() const {
    return std::holds_alternative<std::string>(mData);
}
bool Value::IsArray() const {
    return std::holds_alternative<Array>(mData);
}
bool Value::IsObject() const {
    return std::holds_alternative<std::vector<Member>>(mData);
}

bool Value::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(mData) : fallback;
}

std::int64_t Value::AsInt(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(mData);
    const bool fits = IsNumber() && std::abs(AsDouble()) < 0x1p63;
    return fits ? static_cast<std::int64_t>(AsDouble()) : fallback;
}

double Value::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(mData));
    return IsNumber() ? std::get<double>(mData) : fallback;
}

float Value::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}
const std::string& Value::AsString() const {
    return HeldOrEmpty<std::string>(mData);
}
std::string Value::ToText() const {
    return IsString() || IsNull() ? AsString() : Write(*this);
}
const Array& Value::Items() const {
    return HeldOrEmpty<Array>(mData);
}
const std::vector<Member>& Value::Members() const {
    return HeldOrEmpty<std::vector<Member>>(mData);
}
std::size_t Value::Size() const {
    return Items().size() + Members().size();
}

const Value* Value::Find(std::string_view key) const {
    const auto member = std::ranges::find(Members(), key, &Member::first);
    return member == Members().end() ? nullptr : &member->second;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    return member ? *member : Null();
}

const Value& Value::At(std::size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* member = Find(key)) return *member = std::move(value);
    return EditMembers().emplace_back(key, std::move(value)).second;
}

bool Value::Remove(std::string_view key) {
    const auto member = std::ranges::find(Members(), key, &Member::first);
    if (member == Members().end()) return false;
    EditMembers().erase(member);
    return true;
}

Value& Value::Push(Value value) {
    return EditItems().emplace_back(std::move(value));
}

Array& Value::EditItems() {
    return IsArray() ? std::get<Array>(mData) : mData.emplace<Array>();
}

std::vector<Member>& Value::EditMembers() {
    return IsObject() ? std::get<std::vector<Member>>(mData) : mData.emplace<std::vector<Member>>();
}

bool Value::operator==(const Value& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    if (!IsObject() || !other.IsObject()) return mData == other.mData;
    return Size() == other.Size() && std::ranges::all_of(Members(), [&](const Member& member) {
               const Value* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

}  // namespace wb::json
