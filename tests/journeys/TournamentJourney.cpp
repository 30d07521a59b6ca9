#include <cctype>
#include <filesystem>

#include "engine/codec/Codec.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Settings.h"
#include "tests/journeys/Journey.h"

namespace wb::test {
namespace {

using enum platform::UserinterfaceType;

class TournamentJourney : public Journey {
protected:
    std::int64_t Number(const std::string& query) { return server.Query(query).Items().at(0)["n"].AsInt(); }

    std::vector<std::string> Column(const std::string& query) {
        std::vector<std::string> values;
        const json::Value rows = server.Query(query);
        for (const json::Value& row : rows.Items()) {
            const json::Value& value = row["v"];
            values.push_back(value.IsString() ? value.AsString() : std::to_string(value.AsInt()));
        }
        return values;
    }

    /// What a file of the data folder says to anyone who opens it: a gzip file says what it inflates to, and an
    /// enciphered one says nothing that could be found.
    static std::string Readable(const std::filesystem::path& path) {
        std::string bytes = storage::ReadFile(path).value_or("");
        if (bytes.starts_with("\x1f\x8b")) return codec::Gunzip(bytes).value_or(bytes);
        return bytes;
    }

    /// Whether the text has that number, not as a piece of a longer one.
    static bool HoldsNumber(std::string_view text, std::string_view number) {
        const auto isDigit = [&](std::size_t at) {
            return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
        };
        for (auto at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
            if (!(at > 0 && isDigit(at - 1)) && !isDigit(at + number.size())) return true;
        }
        return false;
    }

    /// The keys of the settings, every session token and one-time code that the server gave out, and the player's
    /// number must be nowhere in the clear. The codes are short numbers, so they are looked for only where typed
    /// text could end up: the debug log and the analytics events.
    void ExpectNoSecretInTheClear(const std::string& phone) {
        std::vector<std::string> secrets = Column("SELECT token AS v FROM tokens");
        ASSERT_FALSE(secrets.empty());
        for (const char* key :
             {"platform.appSecret", "platform.cipherKey", "platform.cipherIv", "saves.key", "saves.iv",
              "engagement.apiSecret", "video.apiKey", "attribution.apiKey", "attribution.apiSecret"})
            secrets.push_back(storage::settings::Text(key));
        secrets.push_back(phone);
        const std::vector<std::string> codes = Column("SELECT code AS v FROM codes");
        ASSERT_FALSE(codes.empty());

        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath())) {
            if (!entry.is_regular_file()) continue;
            const std::string text = Readable(entry.path());
            const std::string name = entry.path().lexically_relative(DataPath()).string();
            for (const std::string& secret : secrets)
                EXPECT_EQ(text.find(secret), std::string::npos) << name << " holds " << secret;
            if (name != "Logs.txt" && name != "AnalyticEvents.txt") continue;
            for (const std::string& code : codes)
                EXPECT_FALSE(HoldsNumber(text, code)) << name << " holds the code " << code;
        }
    }
};

TEST_F(TournamentJourney, FromTheHomeDialogToThePrize) {
    const std::string cup = server.AddTournament(json::Parse(R"({"name": "Journey Cup", "residents": 2,
        "entry_type": 4, "entry": 8, "bonus_cash": 8, "reward": [{"min": 1, "max": 3, "type": 4, "count": 45}]})"));

    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(1.5);
    // As for a tester's account: the debug log and the request timings are kept.
    Manager().SetLogEnableForUser(true);
    Tap("KSHomeDialog/contest");
    Rest();
    const std::string player = SignInByTaps("9876543210");
    Manager().SetLogEnableForUser(true);  // the player's saved data from the server has just said otherwise
    DismissPopUpsOver(eMainMenu);
    sandbox::Wallet wallet = server.WalletOf(player);  // the gift for signing up pays the entry

    TapRowOf(cup);
    Rest();
    Tap("TournamentDetailsUI/register");
    Rest();
    Tap("EntryPanel/pay");
    Settle();
    const int first = RaceUntilTheCrash();
    EXPECT_GT(first, 0);
    const auto standing = [&](const char* column) {
        return Number(fmt::format("SELECT {} AS n FROM standings WHERE tournament = '{}' AND account = '{}'", column,
                                  cup, player));
    };
    EXPECT_EQ(standing("score"), first);
    // The race's seconds, and no level, play pattern or timestamps.
    const json::Value sent = LastBody(platform::ServerMessageType::eSetLeaderboardNew);
    EXPECT_GT(sent["dur"].AsDouble(), 6);
    for (const char* absent : {"level", "game_start_ts", "game_end_ts"})
        EXPECT_EQ(sent.Find(absent), nullptr) << absent;
    EXPECT_THAT(VisibleText("TournamentResultUI/rows"), testing::HasSubstr(fmt::format("#{}\nYou", standing("rank"))));

    Tap("playAgain");
    Settle();
    const int second = RaceUntilTheCrash();
    EXPECT_GT(second, 0);
    EXPECT_EQ(standing("score"), std::max(first, second));

    Tap("TournamentResultUI/close");
    Rest();
    DismissPopUpsOver(eMainMenu);
    Back();
    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(1.5);
    EXPECT_EQ(Number(fmt::format("SELECT COUNT(*) AS n FROM ledger WHERE account = '{}' AND amount < 0", player)), 1);
    wallet.bonus -= 8;
    EXPECT_EQ(server.WalletOf(player), wallet);

    GoToBackground();
    server.Advance(3600);
    ReturnToForeground();
    Tap("KSHomeDialog/contest");
    Rest();
    DismissPopUpsOver(eMainMenu);
    Tap("nav/myGames");
    Rest();
    EXPECT_EQ(TextOf("TournamentHistoryScrollItem/wonCaption"), "You won");
    EXPECT_EQ(TextOf("TournamentHistoryScrollItem/first/amount"), "45");
    wallet.winnings += 45;
    EXPECT_EQ(server.WalletOf(player), wallet);
    EXPECT_EQ(TextOf("MirvoSdkHud/cash/count"), platform::FormatBalance(wallet.bonus + wallet.winnings));

    ASSERT_TRUE(std::filesystem::exists(DataPath() / "Logs.txt"));
    ExpectNoSecretInTheClear("9876543210");
}

}  // namespace
}  // namespace wb::test
