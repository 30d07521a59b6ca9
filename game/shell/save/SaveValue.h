#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace wb::game {

/// A table or a save file does not hold what was asked of it.
class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveValue;
using SaveList = std::vector<SaveValue>;

/// Text keys to values, in insertion order: the content of a save file, and the payload of the game state's
/// notifications. Adding a key invalidates references to the table's values.
///
///     const int coins = info["SessionCoins"].ToInt();
class SaveTable {
public:
    using Entry = std::pair<std::string, SaveValue>;

    SaveTable();
    SaveTable(std::initializer_list<std::pair<std::string_view, SaveValue>> entries);

    /// Throws SaveDataError when the key is missing.
    const SaveValue& operator[](std::string_view key) const;
    SaveValue& At(std::string_view key);

    /// Null when the key is missing.
    const SaveValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Replaces the key's value where it stands, or appends the entry.
    void Set(std::string_view key, SaveValue value);

    const std::vector<Entry>& Entries() const { return mEntries; }

    bool operator==(const SaveTable& other) const;

private:
    std::vector<Entry> mEntries;
};

/// One value of a table. `To...` converts, `As...` demands the exact kind; both throw SaveDataError when they cannot.
class SaveValue {
public:
    SaveValue(int value) : mValue(value) {}
    SaveValue(float value) : mValue(value) {}
    SaveValue(bool value) : mValue(value) {}
    SaveValue(const char* value) : mValue(std::string(value)) {}
    SaveValue(std::string value) : mValue(std::move(value)) {}
    SaveValue(SaveList value) : mValue(std::move(value)) {}
    SaveValue(SaveTable value) : mValue(std::move(value)) {}

    /// Enumerations are held as their number.
    template <class Enum>
    requires std::is_enum_v<Enum> SaveValue(Enum value) : mValue(static_cast<int>(value)) {}

    /// The kind that a text stands for: an integer, else a float, else a boolean, else the text itself.
    static SaveValue Parse(std::string_view text);

    /// `Kind` is int, float, bool, std::string, SaveList or SaveTable.
    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(mValue);
    }

    /// Any number or numeric text, truncated toward zero.
    int ToInt() const;
    /// Any number or numeric text, to the nearest integer with halves to even.
    int ToRoundedInt() const;
    float ToFloat() const;
    /// A scalar as a save file spells it: floats with seven significant digits, "True" and "False".
    std::string ToText() const;

    int AsInt() const;
    bool AsBool() const;
    const std::string& AsText() const;
    const SaveList& AsList() const;
    SaveList& AsList();
    const SaveTable& AsTable() const;
    SaveTable& AsTable();

    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsInt());
    }

    /// A key of the table that this value is.
    const SaveValue& operator[](std::string_view key) const { return AsTable()[key]; }

    bool operator==(const SaveValue& other) const;

private:
    double ToNumber() const;

    std::variant<int, float, bool, std::string, SaveList, SaveTable> mValue;
};

/// The table at `index` of a list of tables. Throws SaveDataError when there is none.
const SaveTable& TableAt(const SaveList& list, int index);
SaveTable& TableAt(SaveList& list, int index);

}  // namespace wb::game
