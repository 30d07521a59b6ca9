#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/codec/Json.h"

/// Records name their JSON keys once, in a field list that serves reading and writing:
///
///     struct Reward {
///         int mAmount = 0;
///         int mPattern = -1;
///         void Fields(json::Visitor& field) {
///             field("amount", mAmount);
///             field("pattern", mPattern, -1);
///         }
///     };
///
/// A member may be a bool, a number, an enum (written as its number), a std::string, a json::Value, a record, or an
/// optional, shared_ptr, unique_ptr, vector, set or map (keyed by text, integer or enum) of those.
///
/// Writing leaves out 0, false, an empty std::string, a null Value and an empty optional or pointer. Lists, maps and
/// nested records are always written, so make a member optional where absent and empty differ.
/// Reading ignores unknown keys and keeps a member whose key is absent; null empties an optional or a pointer and
/// keeps anything else. Scalars convert as servers expect ("12" is 12, 12 is "12", 1 is true, [] is an empty map).
namespace wb::json {

class Visitor;

/// The base of records that are handled through a pointer to their base. Plain ones only need a `Fields`.
struct Record {
    Record() = default;
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
    virtual ~Record() = default;

    virtual void Fields(Visitor&) {}
};

/// Specialise with `static void Read(const Value&, T&)` and `static Value Write(const T&)` to use another type.
template <class T>
struct Converter;

template <class T>
Value ToValue(const T& from);

/// Reads over what `into` holds. Throws Error, with the path to the value that does not fit.
template <class T>
void Read(const Value& from, T& into);

namespace impl {

/// How one type is read and written. One per type keeps a field list down to a plain call per member.
struct Operations {
    void (*read)(const Value& from, void* into);
    Value (*write)(const void* from);
};

template <class T>
inline constexpr Operations kOperations{[](const Value& from, void* into) { Read(from, *static_cast<T*>(into)); },
                                        [](const void* from) { return ToValue(*static_cast<const T*>(from)); }};

template <class T>
concept HasFields = requires(T& record, Visitor& visitor) {
    record.Fields(visitor);
};
template <class T>
concept Nullable = requires(T& holder) {
    holder.reset(), *holder;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Collection = requires(T& items, typename T::value_type item) {
    items.insert(items.end(), std::move(item));
};

bool ReadBool(const Value& from);
std::int64_t ReadInteger(const Value& from, std::int64_t min, std::int64_t max);
double ReadReal(const Value& from);
std::string ReadString(const Value& from);
const Array& ReadItems(const Value& from);
const std::vector<Member>& ReadMembers(const Value& from);
void ReadItem(const Array& items, std::size_t index, void* into, const Operations& operations);
void ReadMember(std::string_view key, const Value& from, void* into, const Operations& operations);

}  // namespace impl

class Visitor {
public:
    static Visitor Reader(const Value& object);
    static Visitor Writer(Value& object);

    template <class T>
    void operator()(std::string_view key, T& member) {
        constexpr bool kHasNull = impl::Nullable<T> || std::is_same_v<T, Value>;
        Visit(key, &member, impl::kOperations<T>, kHasNull ? Omit::Null : Omit::Zero);
    }

    /// For a member that starts as something other than zero: it is left out when it equals `declared`, and only then.
    template <class T>
    void operator()(std::string_view key, T& member, const std::type_identity_t<T>& declared) {
        if (IsReading() || !(member == declared)) Always(key, member);
    }

    /// For a member that is written whatever it holds.
    template <class T>
    void Always(std::string_view key, T& member) {
        Visit(key, &member, impl::kOperations<T>, Omit::Nothing);
    }

    bool IsReading() const { return mSource != nullptr; }

private:
    enum class Omit { Nothing, Null, Zero };

    Visitor() = default;
    void Visit(std::string_view key, void* member, const impl::Operations& operations, Omit omit);

    const Value* mSource = nullptr;
    Value* mTarget = nullptr;
};

template <class T>
Value ToValue(const T& from) {
    if constexpr (impl::HasFields<T>) {
        Value object;
        Visitor writer = Visitor::Writer(object);
        const_cast<T&>(from).Fields(writer);  // A writer only looks at the members.
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(from);
    } else if constexpr (std::is_convertible_v<const T&, Value>) {
        return from;
    } else if constexpr (impl::Nullable<T>) {
        return from ? ToValue(*from) : Value();
    } else if constexpr (impl::Map<T>) {
        Value object = Value::Object();
        for (const auto& [key, value] : from) object.Set(ToValue(key).ToText(), ToValue(value));
        return object;
    } else if constexpr (impl::Collection<T>) {
        Value list = Value::List();
        for (const typename T::value_type& item : from) list.Push(ToValue(item));
        return list;
    } else {
        return Converter<T>::Write(from);
    }
}

template <class T>
void Read(const Value& from, T& into) {
    if constexpr (std::is_same_v<T, Value>) {
        into = from;
    } else if constexpr (impl::Nullable<T> && !impl::HasFields<T>) {
        using Held = std::remove_cvref_t<decltype(*into)>;
        if (from.IsNull()) return into.reset();
        Held held{};
        Read(from, held);
        if constexpr (std::is_same_v<T, std::optional<Held>>) {
            into = std::move(held);
        } else {
            into.reset(new Held(std::move(held)));
        }
    } else if (from.IsNull()) {
        return;
    } else if constexpr (impl::HasFields<T>) {
        Visitor reader = Visitor::Reader(from);
        into.Fields(reader);
    } else if constexpr (std::is_same_v<T, bool>) {
        into = impl::ReadBool(from);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(from, number);
        into = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        into = static_cast<T>(impl::ReadInteger(from, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        into = static_cast<T>(impl::ReadReal(from));
    } else if constexpr (std::is_same_v<T, std::string>) {
        into = impl::ReadString(from);
    } else if constexpr (impl::Map<T>) {
        into.clear();
        for (const auto& [name, value] : impl::ReadMembers(from)) {
            typename T::key_type key{};
            impl::ReadMember(name, name, &key, impl::kOperations<typename T::key_type>);
            impl::ReadMember(name, value, &into[key], impl::kOperations<typename T::mapped_type>);
        }
    } else if constexpr (impl::Collection<T>) {
        const Array& items = impl::ReadItems(from);
        into.clear();
        for (std::size_t index = 0; index < items.size(); ++index) {
            typename T::value_type item{};
            impl::ReadItem(items, index, &item, impl::kOperations<typename T::value_type>);
            into.insert(into.end(), std::move(item));
        }
    } else {
        Converter<T>::Read(from, into);
    }
}

/// Throws Error.
template <class T>
T FromValue(const Value& from) {
    T result{};
    Read(from, result);
    return result;
}

/// Nothing when the value is null or does not fit.
template <class T>
std::optional<T> TryFromValue(const Value& from) {
    try {
        return FromValue<std::optional<T>>(from);
    } catch (const Error&) {
        return std::nullopt;
    }
}

template <class T>
std::string Serialize(const T& from) {
    return Write(ToValue(from));
}

/// Throws Error.
template <class T>
T Deserialize(std::string_view text, ParseOptions options = {}) {
    return FromValue<T>(Parse(text, options));
}

/// Nothing when the text is not JSON, is null or does not fit.
template <class T>
std::optional<T> TryDeserialize(std::string_view text, ParseOptions options = {}) {
    try {
        return Deserialize<std::optional<T>>(text, options);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace wb::json
