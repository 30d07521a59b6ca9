#include "engine/ui/Theme.h"
#include "platform/client/features/wallet/TransactionRecords.h"
#include "platform/ui/widgets/Countdown.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using Texts = test::PlatformTest;

TEST(Durations, ReadAsTheirLargestUnits) {
    struct Case {
        int seconds;
        const char *twoItems, *all;
    };
    for (const Case& each :
         {Case{86'700, "1 day", "1 day 0  5 mins"}, Case{190'800, "2 days 5 hrs", "2 days 5 hrs 0 "},
          Case{3661, "1 hr 1 min", "1 hr 1 min 1 secs"}, Case{720, "12 mins 0 secs", "12 mins 0 secs"},
          Case{45, "45 Secs", "45 secs"}, Case{7, "7 secs", "7 secs"}, Case{-75, "-15 secs", "-15 secs"},
          Case{97'200, "1 day 3 hrs", "1 day 3 hrs 0 "}, Case{10'860, "3 hrs 1 min", "3 hrs 1 min 0 secs"},
          Case{3600, "1 hr", "1 hr 0  0 secs"}, Case{300, "5 mins 0 secs", "5 mins 0 secs"},
          Case{10, "10 Secs", "10 secs"}, Case{9, "9 secs", "9 secs"}, Case{0, "0 secs", "0 secs"}}) {
        EXPECT_EQ(GetCustomFormatTime(TimeSpan::FromSeconds(each.seconds), true), each.twoItems);
        EXPECT_EQ(GetCustomFormatTime(TimeSpan::FromSeconds(each.seconds), false), each.all);
    }
}

TEST(CodePoints, EndWithAZeroInAnArrayThatDoublesFromEight) {
    EXPECT_EQ(ConvertStringToDecimal(""), std::vector<int>(8, 0));
    EXPECT_EQ(ConvertStringToDecimal("abcdefg"), (std::vector<int>{97, 98, 99, 100, 101, 102, 103, 0}));
    std::vector<int> eight{97, 98, 99, 100, 101, 102, 103, 104};
    eight.resize(16);
    EXPECT_EQ(ConvertStringToDecimal("abcdefgh"), eight);
    EXPECT_EQ(ConvertStringToDecimal("😀*"), (std::vector<int>{0x1F600, '*', 0, 0, 0, 0, 0, 0}));
}

TEST(Colours, ReadSixDigitsOfEitherCaseAndTheGivenAlpha) {
    EXPECT_EQ(HexToColor("ffE800", 51), Color::FromBytes(255, 232, 0, 51));
    EXPECT_EQ(HexToColor("105C9A00extra"), Color::FromBytes(16, 92, 154, 255));
}

TEST(Amounts, ABalanceNeverReadsAsMoreThanAThousandWhenItIsLess) {
    EXPECT_EQ(FormatBalance(999.994), "999.99");
    EXPECT_EQ(FormatBalance(999.999), "999");
    EXPECT_EQ(FormatBalance(1234.56), "1,234");
    EXPECT_EQ(FormatBalance(1234.5), "1,234");
    EXPECT_EQ(FormatBalance(12.5), "12.5");
    EXPECT_EQ(FormatBalance(0.125), "0.12");
    EXPECT_EQ(FormatBalance(5), "5");
    EXPECT_EQ(FormatBalance(0), "0");
    EXPECT_EQ(FormatCash(1234.125), "₹1,234.12");
}

TEST(Amounts, APlainAmountIsRoundedHalfToEvenAndWrittenWithoutZerosOrSeparators) {
    const std::pair<double, const char*> cases[] = {
        {20, "20"}, {12.5, "12.5"},     {0.125, "0.12"}, {0.375, "0.38"}, {12345.678, "12345.68"},
        {0, "0"},   {0.1 + 0.2, "0.3"}, {-2.5, "-2.5"},  {1.005, "1"},
    };
    for (const auto& [amount, shown] : cases) EXPECT_EQ(PlainAmount(amount), shown) << amount;
}

TEST_F(Texts, OnlyEmojiThatCannotBeDrawnAreRemovedAndThenWhole) {
    EXPECT_EQ(RemoveUnSupportedEmoji("नमस्ते 👩‍👩‍👧 🇮🇳 *️⃣ *"),
              "नमस्ते 👩‍👩‍👧 🇮🇳 *️⃣ *");
    EXPECT_EQ(RemoveUnSupportedEmoji("a\U0001FC00\u200D👧b😀"), "ab😀");
    EXPECT_EQ(RemoveUnSupportedEmoji("\U0001FC01a\U0001FC00b\U0001FC01"), "ab");
}

TEST_F(Texts, StatusesAndEventsWithoutANameOfTheirOwn) {
    EXPECT_EQ(GetTextForKYCStatus(static_cast<KYCStatus>(5)), GetLocalizedString("kyc_processing"));
    EXPECT_EQ(GetTextForKYCStatus(KYCStatus::eIntermediateBan), GetLocalizedString("kyc_processing"));
    EXPECT_EQ(GetEventName(TransactionEvent::eTicketPurchase), "");
    EXPECT_EQ(GetEventName(static_cast<TransactionEvent>(26)), "");
    EXPECT_EQ(GetEventName(TransactionEvent::eBonusCashExpire), GetLocalizedString("bonus_cash_expire"));
    EXPECT_EQ(GetTransactionDestinationText(TransactionSource::eNone), "");
    EXPECT_EQ(GetTransactionDestinationText(TransactionSource::eCashDeposite),
              GetLocalizedString("tnxn_dest_cash_deposite"));
}

TEST_F(Texts, ACurrencyOrALanguageTakesTheFirstRowOfExactlyItsValue) {
    constexpr std::string_view kTables = R"({
        "fonts": [{"language": "hi", "black": "Hind A"}, {"language": "hi", "black": "Hind B"},
                  {"language": "en", "medium": "Latin"}],
        "icons": [{"currency": 4, "sprite": "cash"}, {"currency": 4, "sprite": "coupon"},
                  {"currency": 5, "sprite": "ticket"}],
        "rewards": [{"currency": 1, "sprite": "ticket"}, {"currency": 4, "sprite": "cash"}]
    })";
    const auto settings = json::FromValue<VelquinMirvoUISettings>(json::TryParse(kTables).value());
    EXPECT_EQ(settings.GetSprite(VirtualCurrency::eCash).Name(), "cash");
    EXPECT_EQ(settings.GetSprite(static_cast<VirtualCurrency>(5)).Name(), "ticket");
    EXPECT_FALSE(settings.GetRewardSprite(static_cast<VirtualCurrency>(5)));  // no bit of it is enough
    EXPECT_FALSE(settings.GetEntryVariantSprite(VirtualCurrency::eCash));
    EXPECT_EQ(settings.GetBlackFontLocaionForLanguage("hi"), "Hind A");
    EXPECT_EQ(settings.GetMediumFontLocaionForLanguage("en"), "Latin");
    EXPECT_EQ(settings.GetThinFontLocaionForLanguage("en"), "");
    EXPECT_EQ(settings.GetBlackFontLocaionForLanguage("fr"), "");
}

TEST_F(Texts, TheShownLanguageChangesAtOnceAndIsKept) {
    Host().ChangeCurrentLanguage("hi");
    Restart();
    EXPECT_EQ(GetTextForKYCStatus(KYCStatus::eVideoKYCAccepted), "सत्यापित");
    Host().ChangeCurrentLanguage("fr");
    EXPECT_EQ(SDK().CurrentLanguage(), "hi");
}

// Every request sets the text weight of its language, even one already shown; any other language leaves it.
TEST_F(Texts, HindiIsDrawnUndilatedAndEnglishAtHalf) {
    const std::pair<const char*, float> requests[] = {{"hi", 0}, {"fr", 0}, {"en", 0.5f}, {"en", 0.5f}, {"fr", 0.5f}};
    for (const auto& [language, dilation] : requests) {
        Host().ChangeCurrentLanguage(language);
        EXPECT_EQ(ui::TextDilation(ui::Theme::Platform), dilation) << language;
    }
}

TEST_F(Texts, DatesNameTheirMonthsInTheShownLanguage) {
    const DateTime day = DateTime::FromCivil(2026, 12, 29, 4, 16, 0).value();
    EXPECT_EQ(FormatDate(day, "ddMMM HH:mm"), "29Dec 04:16");
    Host().ChangeCurrentLanguage("hi");
    EXPECT_EQ(FormatDate(day, "ddMMM HH:mm"), "29दिस 04:16");
    EXPECT_EQ(FormatDate(day.AddDays(3), "dd MMMM yyyy"), "01 जनवरी 2027");
}

TEST_F(Texts, ACountdownTicksEverySecondEndsOnceAndStopsWithItsOwner) {
    Component& owner = Spawn<Component>();
    Countdown countdown;
    std::vector<double> ticks;
    int ends = 0;
    const auto start = [&] {
        countdown.Start(
            owner, TimeSpan::FromSeconds(2), [&](TimeSpan left) { ticks.push_back(left.TotalSeconds()); },
            [&] { ++ends; });
    };
    start();
    RunFor(5);
    start();
    owner.Owner().SetActive(false);
    owner.Owner().SetActive(true);
    RunFor(5);
    EXPECT_THAT(ticks, testing::ElementsAre(2, 1, 0, 2));
    EXPECT_EQ(ends, 1);
}

TEST_F(Texts, ATrailingCountdownShowsWhatItHeldBeforeEachStepAndKeepsItsFraction) {
    Component& owner = Spawn<Component>();
    Countdown countdown{Countdown::Trailing{.mFirstElapsed = 1}};
    std::vector<double> ticks;
    int ends = 0;
    countdown.Start(
        owner, TimeSpan::FromSeconds(3), [&](TimeSpan left) { ticks.push_back(left.TotalSeconds()); }, [&] { ++ends; });
    RunFor(0.5);
    EXPECT_THAT(ticks, testing::ElementsAre(3, 3)) << "at once, and on the first frame";
    RunFor(2);
    EXPECT_THAT(ticks, testing::ElementsAre(3, 3, 2, 1));
    EXPECT_EQ(ends, 1) << "at the step that takes the last second";
}

}  // namespace
}  // namespace wb::platform
