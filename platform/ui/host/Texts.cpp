/*
 * Turns keys, dates, time spans, amounts and player-written text into what the platform's screens
 * show. Wording goes through GetLocalizedString, which asks the client for the current language's
 * text and on which the date and KYC functions build. The amount functions share one rounding to
 * two decimals and differ in grouping, currency sign and how much of the fraction they keep. The
 * emoji functions share one compiled pattern, and the filter for unsupported emoji also reads the
 * UI settings that the host loads in its Initialize.
 */
#include "platform/ui/host/Texts.h"

#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/Regex.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {
namespace {

/// One whole emoji: a flag, a keycap, or pictographs with their modifiers and tags, joined by zero-width joiners.
constexpr std::string_view kEmojiPattern =
    R"([\x{1F1E6}-\x{1F1FF}]{2}|[#*0-9]\x{FE0F}?\x{20E3}|)"
    R"((\p{Extended_Pictographic}[\x{FE0F}\x{1F3FB}-\x{1F3FF}\x{E0020}-\x{E007F}]*)(?:\x{200D}(?1))*)";

/// "2 days", "1 day", and for zero the number and its blank alone.
std::string Counted(int inCount, std::string_view inWord) {
    return fmt::format("{} {}{}", inCount, inCount >= 1 ? inWord : "", inCount >= 2 ? "s" : "");
}

// An accepted video check reads the same as any accepted one, and a status without a case of its
// own reads as still processing. The strings are looked up in the language data, and a key missing
// there is shown as itself, so a new spelling here needs the same change there.
std::string_view KeyOf(KYCStatus inStatus) {
    switch (inStatus) {
        case KYCStatus::eNotSubmitted: return "kyc_not_submitted";
        case KYCStatus::eAccepted:
        case KYCStatus::eVideoKYCAccepted: return "kyc_accepted";
        case KYCStatus::eRejected: return "kyc_rejected";
        case KYCStatus::eBlocked: return "kyc_blocked";
        case KYCStatus::eVideoKYCInitiated: return "self_kyc_inti";
        case KYCStatus::eVideoKYCRejected: return "video_kyc_rejected";
        case KYCStatus::eVideoKYCForcedRejected: return "video_kyc_force_rejected";
        default: return "kyc_processing";
    }
}

}  // namespace

std::string GetLocalizedString(std::string_view inKey) {
    return SDK().GetLocalizedString(inKey);
}

bool HasLocalizedString(std::string_view inKey) {
    return SDK().Config().CurrentLocalizationData().Has(inKey);
}

std::string FormatDate(DateTime inTime, std::string_view inPicture) {
    // Both lists, twelve names each, or the English names stay.
    MonthNames months;
    for (const auto& [key, names] : {std::pair{"months", &months.full}, {"months_short", &months.abbreviated}}) {
        // An absent key is not looked up, since that would hand back the key itself and count it
        // as missing. The empty list fails the size test below instead.
        const std::vector<std::string> list =
            HasLocalizedString(key) ? text::Split(GetLocalizedString(key), ',') : std::vector<std::string>();
        // One list of the wrong length drops both: twelve full names already copied into months go
        // unused if the short list has eleven, so full and short names never come from two
        // languages. The test also keeps the copy inside the array.
        if (list.size() != names->size()) return inTime.ToString(inPicture);
        std::ranges::copy(list, names->begin());
    }
    return inTime.ToString(inPicture, months);
}

// Starts at the largest unit that is at least 1. With the flag, a zero second unit is dropped and
// the next one does not take its place: 2 days 0 hours 5 minutes gives "2 days", and 3 hours 20
// minutes 9 seconds gives "3 hrs 20 mins".
std::string GetCustomFormatTime(TimeSpan inSpan, bool isShowOnlyTwoItms) {
    const std::string days = Counted(inSpan.Days(), "day");
    const std::string hours = Counted(inSpan.Hours(), "hr");
    const std::string minutes = Counted(inSpan.Minutes(), "min");
    const std::string seconds = std::to_string(inSpan.Seconds());

    if (inSpan.Days() >= 1) {
        if (!isShowOnlyTwoItms) return days + ' ' + hours + ' ' + minutes;
        return inSpan.Hours() >= 1 ? days + ' ' + hours : days;
    }
    if (inSpan.Hours() >= 1) {
        if (!isShowOnlyTwoItms) return hours + ' ' + minutes + ' ' + seconds + " secs";
        return inSpan.Minutes() >= 1 ? hours + ' ' + minutes : hours;
    }
    if (inSpan.Minutes() >= 1) return minutes + ' ' + seconds + " secs";
    // Only the flagged form with two digits takes the capital: 42 gives "42 Secs", 9 gives "9
    // secs".
    return seconds + (isShowOnlyTwoItms && inSpan.Seconds() >= 10 ? " Secs" : " secs");
}

std::string FormatAmount(double inAmount) {
    return text::Format("{0:#,0.##}", text::Round(inAmount, 2));
}

std::string FormatCash(double inAmount) {
    return "₹" + FormatAmount(inAmount);
}

std::string PlainAmount(double inAmount) {
    return text::ToString(text::Round(inAmount, 2));
}

std::string FormatBalance(double inBalance) {
    return FormatAmount(text::Round(inBalance, 2) >= 1000 ? std::floor(inBalance) : inBalance);
}

std::string GetTextForKYCStatus(KYCStatus inStatus) {
    return GetLocalizedString(KeyOf(inStatus));
}

ZodiacSign GetZodiacSign(DateTime inBirthDate) {
    return SDK().Profile().GetZodaicSign(inBirthDate);
}

ZodiacSign GetZodiacSign(std::string_view inUnixSeconds) {
    return SDK().Profile().GetZodaicSign(inUnixSeconds);
}

std::string GetNameFromZodiacSigns(ZodiacSign inSign) {
    return SDK().Profile().GetNameFromZodiacSigns(inSign);
}

std::string GetNameFromVirtualCurrency(VirtualCurrency inCurrency) {
    return SDK().Wallet().GetNameFromVirtualCurrency(inCurrency);
}

std::string GetRewardNameFromVirtualCurrency(VirtualCurrency inCurrency) {
    return SDK().Wallet().GetRewardNameFromVirtualCurrency(inCurrency);
}

std::string GetNameForDocumentType(KYCDocument inType) {
    return SDK().KYC().GetNameForDocumentType(inType);
}

// Characters after the sixth are ignored, and digits that cannot be read give the default colour.
// The alpha comes from the argument in both cases.
Color HexToColor(std::string_view inHex, std::uint8_t inAlpha) {
    return Color::FromHex(inHex.substr(0, 6)).value_or(Color()).WithAlpha(inAlpha / 255.0f);
}

std::string TrimZeroWidth(std::string_view inText) {
    return text::Trim(inText, "\u200B");
}

std::vector<int> ConvertStringToDecimal(std::string_view inText) {
    const std::u32string codePoints = text::ToCodePoints(inText);
    std::vector<int> numbers(codePoints.begin(), codePoints.end());
    // One place is added for the closing 0 before rounding up, so 7 code points give 8 numbers and
    // 8 give 16. Even an empty text yields 8 zeros, so element 0 can be read without a check.
    numbers.resize(std::bit_ceil(std::max<std::size_t>(8, numbers.size() + 1)));
    return numbers;
}

// Compiled on the first call and shared by both removers from then on.
static const text::Regex& Emoji() {
    static const text::Regex kEmoji(kEmojiPattern);
    return kEmoji;
}

std::string RemoveEmoji(std::string_view inText) {
    return Emoji().Replace(inText, "");
}

std::string RemoveUnSupportedEmoji(std::string_view inText) {
    std::string kept(inText);
    // Without a list of what the font draws, nothing is known to be missing.
    const VelquinMirvoUISettings& settings = Host().MirvoUISettings();
    if (!settings.KnowsEmoji()) return kept;
    for (const auto& match : Emoji().FindAll(inText)) {
        // The first code point decides for the whole sequence, so a hand with a skin tone is
        // judged by the hand alone. Matches come from the argument and not from kept, so edits to
        // kept do not disturb the search.
        if (!settings.SupportsEmoji(ConvertStringToDecimal(match.text)[0])) {
            kept = text::Replace(kept, match.text, "");
        }
    }
    return kept;
}

std::string ShownName(std::string_view inName) {
    return text::Displayable(inName);
}

std::string ShownChatText(std::string_view inText) {
    return text::Displayable(inText, /*keepsLineBreaks*/ true);
}

}  // namespace wb::platform
