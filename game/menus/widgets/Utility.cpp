/*
 * Shortens names for display; the dots come on top of the limit, so "Alexander" cut to 4 becomes
 * "alex...", seven characters.
 */
#include "game/menus/widgets/Utility.h"

#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace wb::game::Utility {

std::string GetTrimmedName(std::string_view inName, int inTrimLength) {
    if (text::Length(inName) <= inTrimLength) return text::ToLower(inName);
    return text::ToLower(text::Substring(inName, 0, inTrimLength)) + "...";
}

}  // namespace wb::game::Utility
