#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Format.h"
#include "platform/client/core/ValueTypes.h"

/// The words and figures that every platform screen shows.
namespace wb::platform {

enum class KYCDocument;
enum class TransactionEvent;
enum class TransactionSource;

/// In the current language; a missing key gives the key.
std::string GetLocalizedString(std::string_view inKey);

/// For a text that may or may not exist; asking does not count it as missing.
bool HasLocalizedString(std::string_view inKey);

/// The key's text with its "{0}", "{1}" filled in.
template <class... Arguments>
std::string FormatLocalized(std::string_view inKey, const Arguments&... inArguments) {
    return text::Format(GetLocalizedString(inKey), inArguments...);
}

/// A date or time by a picture of `DateTime::ToString`, with the current language's month names: "29Dec", "29दिस".
std::string FormatDate(DateTime inTime, std::string_view inPicture);

/// "2 days 5 hrs", "5 mins 0 secs", "42 Secs"; or, without the flag, every unit from the first one down.
std::string GetCustomFormatTime(TimeSpan inSpan, bool isShowOnlyTwoItms = true);

/// To two decimals at most, a half going to the even neighbour: "1,234.5".
std::string FormatAmount(double inAmount);

/// The same behind "₹".
std::string FormatCash(double inAmount);

/// As an amount, but without groups: "1234.5".
std::string PlainAmount(double inAmount);

/// A balance: as an amount, but only its whole part from 1000 on.
std::string FormatBalance(double inBalance);

/// Empty for a value that has no name.
std::string GetTransactionDestinationText(TransactionSource inSource);
std::string GetEventName(TransactionEvent inEvent);
std::string GetTextForKYCStatus(KYCStatus inStatus);

/// The platform client's own names, as it gives them.
ZodiacSign GetZodiacSign(DateTime inBirthDate);
ZodiacSign GetZodiacSign(std::string_view inUnixSeconds);
std::string GetNameFromZodiacSigns(ZodiacSign inSign);
std::string GetNameFromVirtualCurrency(VirtualCurrency inCurrency);
std::string GetRewardNameFromVirtualCurrency(VirtualCurrency inCurrency);
std::string GetNameForDocumentType(KYCDocument inType);

/// From six hexadecimal digits.
Color HexToColor(std::string_view inHex, std::uint8_t inAlpha = 255);

/// A field's text without the zero-width spaces that an input method leaves at its ends.
std::string TrimZeroWidth(std::string_view inText);

/// The code points and a closing 0, padded with zeros to a power of two, 8 at least.
std::vector<int> ConvertStringToDecimal(std::string_view inText);
std::string RemoveUnSupportedEmoji(std::string_view inText);
std::string RemoveEmoji(std::string_view inText);

/// A player's name as every screen shows it: on one line, without what would make it show otherwise than it reads.
std::string ShownName(std::string_view inName);
/// The same for what a player wrote in a chat, which keeps its line breaks.
std::string ShownChatText(std::string_view inText);

}  // namespace wb::platform
