// The only file that includes the JSON library, which is slow to compile.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/codec/Json.h"
#include "engine/text/Unicode.h"

namespace wb::json {
namespace {

using Library = nlohmann::ordered_json;

/// Lets the builder see how far the library has read, which it reports only for its own errors.
struct Cursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char** position;

    const char& operator*() const { return **position; }
    Cursor& operator++() {
        ++*position;
        return *this;
    }
    bool operator==(const Cursor& other) const { return *position == *other.position; }
};

/// Builds a Value from the library's parsing events, without recursion.
class Builder {
public:
    Value Parse(std::string_view text, ParseOptions options) {
        mText = text;
        mPosition = text.begin();
        const char* end = text.end();
        Library::sax_parse(Cursor{&mPosition}, Cursor{&end}, this, Library::input_format_t::json, /*strict*/ true,
                           options.allowComments);
        return std::move(mResult);
    }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(/*isObject*/ false); }
    bool start_object(std::size_t) { return Open(/*isObject*/ true); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool number_unsigned(std::uint64_t value) {
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return Add(fits ? Value(value) : Value(static_cast<double>(value)));
    }

    bool key(std::string& name) {
        Container& object = mOpen.back();
        const auto [entry, isNew] = object.indexByKey.try_emplace(name, object.members.size());
        if (isNew) object.members.emplace_back(std::move(name), nullptr);
        object.current = entry->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Library::exception& error) {
        // Keep the library's reason, but not its quotation of the text, which may hold a secret.
        std::string_view reason = error.what();
        const std::size_t start = reason.find(" - ");
        reason = start == reason.npos ? "number out of range" : reason.substr(start + 3);
        Fail(reason.substr(0, reason.find("; last read")));
    }

private:
    struct Container {
        bool isObject = false;
        Array items;
        std::vector<Member> members;
        std::map<std::string, std::size_t> indexByKey;  // a repeated key keeps its place and takes the last value
        std::size_t current = 0;
    };

    [[noreturn]] void Fail(std::string_view reason) const {
        const std::string_view read(mText.begin(), mPosition);
        const std::size_t lineStart = read.rfind('\n') + 1;
        throw Error(fmt::format("line {}, column {}: {}", std::ranges::count(read, '\n') + 1,
                                text::Length(read.substr(lineStart)), reason));
    }

    bool Add(Value value) {
        if (mOpen.empty()) {
            mResult = std::move(value);
        } else if (Container& parent = mOpen.back(); parent.isObject) {
            parent.members[parent.current].second = std::move(value);
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (mOpen.size() == kMaxDepth) Fail("nested too deeply");
        mOpen.push_back({.isObject = isObject});
        return true;
    }

    bool Close() {
        Container closed = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(closed.isObject ? Value::ObjectOf(std::move(closed.members)) : Value(std::move(closed.items)));
    }

    std::string_view mText;
    const char* mPosition = nullptr;
    std::vector<Container> mOpen;
    Value mResult;
};

Library ToLibrary(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsString()) return value.AsString();
    if (value.IsNumber()) {
        const double number = value.AsDouble();
        const bool isWhole = value.IsInteger() || (std::trunc(number) == number && std::abs(number) < 0x1p53);
        return isWhole ? Library(value.AsInt()) : Library(number);
    }
    if (value.IsArray()) {
        Library::array_t items;
        for (const Value& item : value.Items()) items.push_back(ToLibrary(item));
        return items;
    }
    if (value.IsObject()) {
        Library::object_t members;
        members.reserve(value.Size());
        for (const auto& [key, member] : value.Members()) members.emplace_back(key, ToLibrary(member));
        return members;
    }
    return nullptr;
}

}  // namespace

Value Parse(std::string_view text, ParseOptions options) {
    if (text.size() > kMaxTextBytes) throw Error("the text is too large");
    return Builder().Parse(text::ToValidUtf8(text::WithoutByteOrderMark(text)), options);
}

std::optional<Value> TryParse(std::string_view text, ParseOptions options) {
    try {
        return Parse(text, options);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Write(const Value& value, WriteOptions options) {
    return ToLibrary(value).dump(options.indent > 0 ? options.indent : -1, ' ', options.asciiOnly,
                                 Library::error_handler_t::replace);
}

}  // namespace wb::json
