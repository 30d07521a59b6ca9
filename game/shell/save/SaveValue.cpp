/*
 * Implements the typed values of save data and the tables that hold them. A value is one of six
 * kinds, and a table is a list of key and value pairs that is searched from the front. Text
 * becomes a typed value through Parse and goes back through ToText. The numeric conversions share
 * ToNumber, the integer ones add a range check, and the exact accessors share Exactly; all of them
 * report failure as SaveDataError.
 */
#include "game/shell/save/SaveValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace wb::game {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Succeeds only if the whole text is one finite number: "12" gives 12, while "12a", "inf" and a
// number too large for the type give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // std::from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and is
    // therefore refused, not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    // Only `text` is lowered, so the word itself must be passed in lower case. Taking the
    // characters as unsigned char keeps std::tolower defined for bytes above 127.
    return std::ranges::equal(text, lowerCaseWord, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

int CheckedInt(double whole) {
    // Tested before the cast, because converting an out-of-range double to int is undefined. The
    // negated form also refuses NaN, for which both comparisons are false.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        throw SaveDataError(fmt::format("{} does not fit an integer", whole));
    }
    return static_cast<int>(whole);
}

template <class Kind, class Variant>
auto& Exactly(Variant& value, std::string_view kindName) {
    if (auto* held = std::get_if<Kind>(&value)) return *held;
    throw SaveDataError(fmt::format("A value is not {}", kindName));
}

}  // namespace

SaveTable::SaveTable() = default;

SaveTable::SaveTable(std::initializer_list<std::pair<std::string_view, SaveValue>> entries) {
    mEntries.reserve(entries.size());
    // Going through Set means that a repeated key keeps its first position and takes the last
    // value.
    for (const auto& [key, value] : entries) Set(key, value);
}

const SaveValue& SaveTable::operator[](std::string_view key) const {
    if (const SaveValue* value = Find(key)) return *value;
    throw SaveDataError(fmt::format("The key '{}' is missing", key));
}

SaveValue& SaveTable::At(std::string_view key) {
    return const_cast<SaveValue&>((*this)[key]);
}

const SaveValue* SaveTable::Find(std::string_view key) const {
    const auto entry = std::ranges::find(mEntries, key, &Entry::first);
    return entry == mEntries.end() ? nullptr : &entry->second;
}

void SaveTable::Set(std::string_view key, SaveValue value) {
    if (Contains(key)) {
        At(key) = std::move(value);
    } else {
        mEntries.emplace_back(key, std::move(value));
    }
}

bool SaveTable::operator==(const SaveTable& other) const {
    // Entries are compared in order, so two tables with equal entries inserted in a different
    // order are unequal.
    return mEntries == other.mEntries;
}

SaveValue SaveValue::Parse(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    // The integer attempt has to come first, since an integer text would also parse as a float.
    // "7" stays an int, "7.5" stops at the point and becomes a float.
    if (const auto whole = ParseNumber<int>(trimmed)) return *whole;
    if (const auto real = ParseNumber<float>(trimmed)) return *real;
    if (IsWord(trimmed, "true")) return true;
    if (IsWord(trimmed, "false")) return false;
    // Returns the text as it came, so spaces around a plain text survive, although they are
    // ignored around numbers and booleans.
    return std::string(text);
}

double SaveValue::ToNumber() const {
    if (Is<int>()) return AsInt();
    if (Is<float>()) return std::get<float>(mValue);
    if (Is<std::string>()) {
        if (const auto number = ParseNumber<double>(Trimmed(AsText()))) return *number;
    }
    // Booleans, lists and tables end here too: true does not count as 1.
    throw SaveDataError("A value is not a number");
}

int SaveValue::ToInt() const {
    return CheckedInt(std::trunc(ToNumber()));
}

int SaveValue::ToRoundedInt() const {
    return CheckedInt(std::nearbyint(ToNumber()));
}

float SaveValue::ToFloat() const {
    return static_cast<float>(ToNumber());
}

std::string SaveValue::ToText() const {
    if (Is<int>()) return std::to_string(AsInt());
    // A float without a fraction is spelled without a point: 5.0 becomes "5", which Parse reads
    // back as an int. Readers that expect a float should use ToFloat, which takes both.
    if (Is<float>()) return fmt::format("{:.7G}", std::get<float>(mValue));
    if (Is<bool>()) return AsBool() ? "True" : "False";
    return AsText();
}

int SaveValue::AsInt() const {
    return Exactly<int>(mValue, "an integer");
}

bool SaveValue::AsBool() const {
    return Exactly<bool>(mValue, "a boolean");
}

const std::string& SaveValue::AsText() const {
    return Exactly<std::string>(mValue, "a text");
}

const SaveList& SaveValue::AsList() const {
    return Exactly<SaveList>(mValue, "a list");
}

SaveList& SaveValue::AsList() {
    return Exactly<SaveList>(mValue, "a list");
}

const SaveTable& SaveValue::AsTable() const {
    return Exactly<SaveTable>(mValue, "a table");
}

SaveTable& SaveValue::AsTable() {
    return Exactly<SaveTable>(mValue, "a table");
}

bool SaveValue::operator==(const SaveValue& other) const {
    return mValue == other.mValue;
}

const SaveTable& TableAt(const SaveList& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw SaveDataError(fmt::format("A list of {} has no entry {}", list.size(), index));
    }
    return list[static_cast<std::size_t>(index)].AsTable();
}

SaveTable& TableAt(SaveList& list, int index) {
    return const_cast<SaveTable&>(TableAt(std::as_const(list), index));
}

}  // namespace wb::game
