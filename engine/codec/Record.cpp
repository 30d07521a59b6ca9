/*
 * Converts between JSON values and typed members on behalf of a record's field list. A Visitor
 * holds either a source or a target, and that choice decides whether each visited member is read
 * or written. The templates in the header reach the functions here through a table of two function
 * pointers per type, and nested values come back through the same path. When a value does not fit,
 * the exception gains one path step at each level it leaves.
 */
#include "engine/codec/Record.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/Text.h"

namespace wb::json {
namespace {

/// A misfit on its way out of nested records, each of which adds its step to the path.
struct Misfit : Error {
    // The base is built before the members, so `where` and `why` are still whole when the message
    // is put together and are moved from only afterwards.
    Misfit(std::string where, std::string why)
        : Error(where.empty() ? why : where + ": " + why), path(std::move(where)), reason(std::move(why)) {}

    std::string path;
    std::string reason;
};

[[noreturn]] void Expected(std::string_view kind) {
    throw Misfit({}, fmt::format("expected {}", kind));
}

[[noreturn]] void RethrowWithin(std::string step, const Error& error) {
    const auto* inner = dynamic_cast<const Misfit*>(&error);
    if (!inner) throw Misfit(std::move(step), error.what());
    // For a bad "amount" in the third entry of "items", "[2]" is joined to "amount" by a dot, then
    // "items" goes straight before the bracket: "items[2].amount". An empty inner path means the
    // value itself did not fit, so the step stands alone.
    if (!inner->path.empty() && inner->path.front() != '[') step += '.';
    throw Misfit(step + inner->path, inner->reason);
}

/// A number, also from a text that spells one; null otherwise.
Value AsNumber(const Value& from) {
    if (from.IsNumber()) return from;
    if (from.IsBool()) return from.AsBool() ? 1 : 0;
    // The integer is tried first, because a whole number beyond 2^53 could lose digits as a
    // double.
    if (const auto whole = text::ParseInt64(from.AsString())) return *whole;
    if (const auto real = text::ParseDouble(from.AsString())) return *real;
    return nullptr;
}

bool IsEmptyText(const Value& value) {
    return value.IsString() && value.AsString().empty();
}

// The fallbacks true and 1 keep a value of another kind, such as a list, from counting as zero.
bool IsZero(const Value& value) {
    return value.IsNull() || IsEmptyText(value) || !value.AsBool(true) || value.AsDouble(1) == 0;
}

}  // namespace

namespace impl {

bool ReadBool(const Value& from) {
    if (const auto flag = text::ParseBool(from.AsString())) return *flag;
    const Value number = AsNumber(from);
    if (number.IsNull()) Expected("true or false");
    return number.AsDouble() != 0;
}

std::int64_t ReadInteger(const Value& from, std::int64_t min, std::int64_t max) {
    Value number = AsNumber(from);
    if (number.IsNull()) Expected("a whole number");
    // Rounds a fraction before the range check, with halves going to the even neighbour in the
    // default rounding mode. With a maximum of 127, 127.4 becomes 127 and passes, while 127.6
    // becomes 128 and is refused. The comparison below also refuses a number that AsInt did not
    // carry over unchanged.
    if (!number.IsInteger()) number = std::nearbyint(number.AsDouble());
    const std::int64_t whole = number.AsInt();
    if (number != Value(whole) || whole < min || whole > max) Expected(fmt::format("a number from {} to {}", min, max));
    return whole;
}

double ReadReal(const Value& from) {
    const Value number = AsNumber(from);
    if (number.IsNull()) Expected("a number");
    return number.AsDouble();
}

std::string ReadString(const Value& from) {
    if (from.IsArray() || from.IsObject()) Expected("a text");
    return from.ToText();
}

const Array& ReadItems(const Value& from) {
    if (!from.IsArray()) Expected("a list");
    return from.Items();
}

const std::vector<Member>& ReadMembers(const Value& from) {
    // Servers whose language has one type for lists and dictionaries write an empty dictionary as [].
    if (!from.IsObject() && !(from.IsArray() && from.Size() == 0)) Expected("an object");
    return from.Members();
}

// `into` must point to an object of the very type that `operations` was made for, since the type
// is cast back without a check.
void ReadItem(const Array& items, std::size_t index, void* into, const Operations& operations) {
    try {
        operations.read(items[index], into);
    } catch (const Error& error) {
        RethrowWithin(fmt::format("[{}]", index), error);
    }
}

void ReadMember(std::string_view key, const Value& from, void* into, const Operations& operations) {
    try {
        operations.read(from, into);
    } catch (const Error& error) {
        RethrowWithin(std::string(key), error);
    }
}

}  // namespace impl

Visitor Visitor::Reader(const Value& object) {
    // Called only for its check, which throws unless the value can be read as an object. The
    // visitor then keeps just the address, so `object` must outlive it.
    impl::ReadMembers(object);
    Visitor reader;
    reader.mSource = &object;
    return reader;
}

Visitor Visitor::Writer(Value& object) {
    if (!object.IsObject()) object = Value::Object();
    Visitor writer;
    writer.mTarget = &object;
    return writer;
}

void Visitor::Visit(std::string_view key, void* member, const impl::Operations& operations, Omit omit) {
    if (IsReading()) {
        if (const Value* value = mSource->Find(key)) impl::ReadMember(key, *value, member, operations);
        return;
    }
    Value value = operations.write(member);
    // Omission is judged on the converted value, so an enum whose number is 0 is left out like a
    // plain 0.
    if ((omit == Omit::Null && value.IsNull()) || (omit == Omit::Zero && IsZero(value))) return;
    mTarget->Set(key, std::move(value));
}

}  // namespace wb::json
