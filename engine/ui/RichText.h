#pragma once

#include <string>
#include <string_view>

/// A `RichLabel` of the kit understands these tags; anything else, a broken tag included, shows as it is written.
///     <color=#RRGGBB[AA]>, <color="yellow">    <alpha=#88>    <size=50>, <size=80%>    <voffset=0.4em>    <b>
///     <align=left>    <indent=3.57%>, <indent=2em>    <link="address">    <sprite=2>
/// Each is closed by </name>, but for alpha and sprite.
namespace wb::ui {

/// Makes text from a player or a server safe to join into a rich text: it will show exactly as it is.
std::string EscapeRichText(std::string_view text);

/// What a rich text reads as, without its tags and sprites.
std::string StripRichText(std::string_view markup);

}  // namespace wb::ui
