#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace wb::json {

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;

/// Text that is not JSON ("line 3, column 7: ..."), or a value that does not fit its record ("rewards[2].amount: ...").
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in order; whole numbers are 64-bit integers and fractions doubles.
/// Reading never fails: a missing member is null, and a value of another kind reads as the fallback or as empty.
///
///     auto body = Value::Object({{"id", 7}, {"tags", Value::List({"a", "b"})}});
///     body.Set("name", name);
///     const auto coins = reply["wallet"]["coins"].AsInt();
class Value {
public:
    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(double number);
    Value(float number);  ///< Keeps the float's shortest digits: 0.1f is written as 0.1.
    Value(Array items);
    template <std::integral T>
    Value(T number) : Value() {
        if constexpr (std::is_same_v<T, bool>) {
            SetBool(number);
        } else {
            SetInteger(static_cast<std::int64_t>(number));
        }
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value Object(std::initializer_list<Member> members = {});
    static Value ObjectOf(std::vector<Member> members);  ///< The keys must be distinct.
    static Value List(std::initializer_list<Value> items = {});

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    std::int64_t AsInt(std::int64_t fallback = 0) const;  ///< A fraction is cut off.
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    const std::string& AsString() const;
    /// A string's own text, nothing for null, and the JSON text of anything else.
    std::string ToText() const;

    const Array& Items() const;
    const std::vector<Member>& Members() const;
    /// The number of items or members.
    std::size_t Size() const;

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Value& operator[](std::string_view key) const;
    const Value& At(std::size_t index) const;

    /// Adds or replaces a member and returns it. A value of another kind becomes an empty object first.
    Value& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    /// Appends an item and returns it. A value of another kind becomes an empty array first.
    Value& Push(Value value);
    Array& EditItems();

    /// Numbers compare by value, objects regardless of the order of their keys.
    bool operator==(const Value& other) const;

private:
    void SetBool(bool value);
    void SetInteger(std::int64_t value);
    std::vector<Member>& EditMembers();

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, std::vector<Member>> mData;
};

struct ParseOptions {
    bool allowComments = false;  ///< For our own resource files.
};

inline constexpr std::size_t kMaxDepth = 128;
inline constexpr std::size_t kMaxTextBytes = 64 << 20;

/// Throws Error, with line and column. Bad UTF-8 is replaced; a leading byte-order mark is skipped.
Value Parse(std::string_view text, ParseOptions options = {});
std::optional<Value> TryParse(std::string_view text, ParseOptions options = {});

struct WriteOptions {
    int indent = 0;          ///< 0 writes no white space at all.
    bool asciiOnly = false;  ///< Writes every other character as \uXXXX.
};

/// A whole double is written without a fraction (15); one that is not finite as null.
std::string Write(const Value& value, WriteOptions options = {});

}  // namespace wb::json
