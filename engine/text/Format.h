#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/DateTime.h"

namespace wb::text {

/// One value for a pattern or a picture. It refers to a text without copying it.
class Argument {
public:
    Argument(std::string_view text) : mValue(text) {}
    Argument(const std::string& text) : mValue(std::string_view(text)) {}
    Argument(const char* text) : mValue(std::string_view(text)) {}
    Argument(float number) : mValue(number) {}
    Argument(double number) : mValue(number) {}
    Argument(DateTime time) : mValue(time) {}
    template <std::same_as<bool> T>
    Argument(T flag) : mValue(std::string_view(flag ? "True" : "False")) {}
    template <class T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) Argument(T number)
        : mValue(static_cast<std::int64_t>(number)) {}

    std::string Write(std::string_view picture) const;

private:
    std::variant<std::string_view, std::int64_t, float, double, DateTime> mValue;
};

/// A value as text. Without a picture a float has at most 7 significant digits and a double 15 (3, 0.1, 1E+21), and
/// a bool is "True" or "False". Number pictures are "n0" (grouped), "F2", "D2", "X2", or digits spelled with '0', '#',
/// ',' and '.' ("#,0.##", "00", "0.00"); they round a half away from zero. For dates see DateTime::ToString.
std::string ToString(const Argument& value, std::string_view picture = {});

std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments);

/// Fills "{0}" and "{1:picture}"; "{{" and "}}" are braces. Never throws: a bad placeholder stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {Argument(arguments)...});
}

/// Rounds a half to the even neighbour.
double Round(double value, int decimals = 0);
/// The same, held within the range of an int.
int RoundToInt(double value);

}  // namespace wb::text
