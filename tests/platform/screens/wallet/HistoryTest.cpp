/*
 * Checks the transaction screen and its details: paging, balances, signs, names, and what shows
 * while a request fails, waits or meets an expired login. The fixture fills the withdrawal list
 * through real requests to the sandbox server, whereas tests of single rows replace the server's
 * reply with one of their own. The number given to the screen picks the tab, and the withdrawal
 * tab is fed by a different message from the others. Request counts are checked beside the texts,
 * because a page fetched twice would look right on screen.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/audio/Source.h"
#include "platform/ui/Screen.h"
#include "tests/support/wallet/WalletTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;

class History : public test::WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        // Both balances are large enough to need a thousands separator, which the paging test
        // reads back as 1,234.5 and 12,345.
        player = SignIn({.wallet = {.winnings = 1234.5, .tokens = 12345}, .verified = true});
        ChangeSettings(R"({"daily_wdr_count": 99, "msg_per_page": 10})");
        // 25 orders at 10 to a page make pages of 10, 10 and 5, with the last row at index 24.
        // Tests rely on these numbers.
        for (int order = 0; order < 25; ++order)
            server.Ask(player, 133, json::Value::Object({{"order_id", std::to_string(order)}, {"amount", 2}}));
    }
};

using HistoryBeforeTheWallet = test::WalletTest;

/// The volumes of the taps that are sounding.
std::vector<float> TapVolumes() {
    // Sounds are played by children of this object, one source each; a child without a source is
    // passed over.
    const Object& player = Sounds().Owner();
    std::vector<float> volumes;
    for (int i = 0; i < player.ChildCount(); ++i) {
        const auto* source = player.Child(i).Get<audio::Source>();
        if (source && source->IsPlaying() && source->GetClip().Name() == "eButtonTap")
            volumes.push_back(source->Volume());
    }
    return volumes;
}

// The tab that the opener names comes up silently; one chosen later taps.
TEST_F(History, OnlyATabChosenByThePlayerTaps) {
    Show(eTransactionUI, 2);
    // Each also holds for an empty list, so this accepts both no tap at all and a tap played at
    // volume 0.
    EXPECT_THAT(TapVolumes(), testing::Each(0.0f));
    Tap("tabs");
    TapText("Gold ticket history");
    EXPECT_THAT(TapVolumes(), testing::Contains(0.5f));
}

TEST_F(HistoryBeforeTheWallet, ShowsNoBalanceUntilTheWalletIsKnown) {
    // This fixture has not signed in yet, so the fault is in place before the first request for
    // the balance. It answers every time, so that no repeat can fill the balance in.
    server.Inject(Fault::Status(500),
                  {.message = ServerMessageType::eGetPlayerBalanceData, .times = sandbox::FaultTarget::kAlways});
    SignIn();
    Show(eTransactionUI, 1);
    EXPECT_EQ(TextOf("TransactionUI/cash/count"), "");
}

TEST_F(History, PagesArriveOnceEachAsTheListScrolls) {
    Show(eTransactionUI, 2);
    EXPECT_EQ(TextOf("TransactionUI/cash/caption"), "Cash balance :");
    EXPECT_EQ(TextOf("TransactionUI/tickets/caption"), "Ticket balance :");
    EXPECT_EQ(TextOf("TransactionUI/cash/count"), "1,234.5");
    EXPECT_EQ(TextOf("TransactionUI/tokens/count"), "12,345");
    EXPECT_EQ(TextOf("TransactionUI/tickets/count"), "0");
    EXPECT_EQ(TextOf("TransactionScrollItem/sign"), "-");
    EXPECT_THAT(TextOf("TransactionScrollItem/name"), testing::EndsWith(" - " + GetLocalizedString("tnxn_success")));
    EXPECT_FALSE(IsShown("TransactionScrollItem/mark"));
    // Two scrolls could reach the remaining pages; the extra ones would bring out a request past
    // the end of the list.
    for (int turn = 0; turn < 6; ++turn) {
        Scroll("TransactionUI/list", 5);
        Rest();
    }
    std::vector<std::int64_t> pages;
    for (const auto& request : server.Received(131)) pages.push_back(request.body["page"].AsInt());
    // Checks order and number together: a page asked for twice, or a fourth page, breaks the
    // equality.
    EXPECT_EQ(pages, (std::vector<std::int64_t>{1, 2, 3}));
    // Cells are reused while scrolling, so the index a cell carries tells which row it shows, not
    // its place among the cells.
    EXPECT_EQ(Find<ui::RecyclingList>("TransactionUI/list").Cells().back()->Get<ui::CellIndex>()->Index(), 24);
    EXPECT_EQ(Count("TransactionScrollItem/loading"), 0);

    Tap("tabs");
    TapText("Gold ticket history");
    Rest();
    EXPECT_EQ(TextOf("TransactionUI/empty"), GetLocalizedString("empty_ticket_transactions"));
    // The withdrawal rows must be gone as well, not merely covered by the text for an empty list.
    EXPECT_EQ(Count("TransactionScrollItem"), 0);
}

TEST_F(History, AFailureShowsNeitherNoTransactionsNorThePreviousOne) {
    // The fault strikes one request, which is why the retry below brings the rows.
    server.Inject(Fault::Status(500), {.message = 124});
    Show(eTransactionUI, 1);
    EXPECT_FALSE(IsShown("TransactionUI/empty"));
    TapAndRest("TransactionUI/retry");
    DoubleClick("TransactionScrollItem[0]");
    EXPECT_EQ(TextOf("TransactionInfoUI/amount"), "₹ 2");
    Back();
    EXPECT_EQ(Top(), eTransactionUI) << "a double tap opens one screen";

    server.Inject(Fault::Status(500), {.message = 125});
    TapAndRest("TransactionScrollItem[1]");
    EXPECT_TRUE(IsShown("TransactionInfoUI/unavailable"));
    // Row 0's details were shown a moment ago, so an amount here would belong to the wrong
    // transaction.
    EXPECT_FALSE(IsShown("TransactionInfoUI/amount"));
}

// An expired login ends the wait at once; the page and the details it was waiting for come after the refresh.
TEST_F(History, AnExpiredLoginEndsTheWaitAndTheAnswerComesAfterTheRefresh) {
    server.ExpireTokens();
    Show(eTransactionUI, 2);
    Rest();
    EXPECT_FALSE(IsShown("TransactionUI/loading"));
    // Drops the refused request from the record; the count after the refresh is then that of the
    // repeated one.
    server.ClearReceived();
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(server.Received(131).size(), 1u) << "the page is asked for once more";
    EXPECT_EQ(TextOf("TransactionScrollItem/sign"), "-");

    // The same again one level deeper, where the wait belongs to the details screen and not to the
    // list.
    server.ExpireTokens();
    TapAndRest("TransactionScrollItem[0]");
    EXPECT_FALSE(IsShown("TransactionInfoUI/loading"));
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(TextOf("TransactionInfoUI/amount"), "₹ 2");
}

// Every caller names a tab; one that names none gets no list and no request until a tab is chosen.
TEST_F(History, AnUnknownTabShowsNoListUntilOneIsChosen) {
    // The tabs run from 0 to 3, so these are the nearest numbers on either side.
    for (const int tab : {-1, 4}) {
        Show(eTransactionUI, tab);
        Rest();
        EXPECT_TRUE(IsShown("TransactionUI/loading"));
        EXPECT_FALSE(IsShown("TransactionUI/list"));
        EXPECT_TRUE(server.Received(124).empty() && server.Received(131).empty());
        Back();
    }
    Show(eTransactionUI, 4);
    Tap("tabs");
    TapText("Withdrawal history");
    Rest();
    EXPECT_FALSE(IsShown("TransactionUI/loading"));
    // The passes above sent nothing, so this single request comes from the tab just chosen.
    EXPECT_EQ(server.Received(131).size(), 1u);
    EXPECT_EQ(TextOf("TransactionScrollItem/sign"), "-");
}

// The details show the amount as it came, while the row rounds it; a kind of source without a text shows none.
TEST_F(History, TheDetailsShowTheAmountUnroundedAndNameTheirEnds) {
    Show(eTransactionUI, 2);
    Rest();
    // The destination stays at 6 in both passes, so an empty source text cannot come from a screen
    // that failed to fill.
    for (const auto& [source, sourceText] : {std::pair{6, "Deposited cash"}, {33, ""}}) {
        // Injected on each pass because it serves one request. The doubled braces are literal ones
        // to the formatter; the single pair takes the source.
        server.Inject(
            Fault::Reply(json::Parse(fmt::format(
                R"({{"status": 200, "details": {{"event": 7, "amount": 12.345, "date": 1700000000, "source": {}, "dest": 6}}}})",
                source))),
            {.message = 125});
        TapAndRest("TransactionScrollItem[0]");
        EXPECT_EQ(TextOf("TransactionInfoUI/amount"), "₹ 12.345");
        // The timestamp falls at 22:13 UTC, and 5:30 more makes it 03:43 on the following day.
        EXPECT_EQ(TextOf("TransactionInfoUI/date"), "15/11/2023, 03:43 AM") << "on a clock at UTC+05:30";
        EXPECT_EQ(TextOf("TransactionInfoUI/source"), sourceText);
        EXPECT_EQ(TextOf("TransactionInfoUI/destination"), "Deposited cash");
        Back();
    }
}

// Each row's sign follows its event and its list; a completed quest is named after the quest where it has a name.
TEST_F(History, EachRowIsSignedByItsEventAndNamedAfterItsQuest) {
    // One transaction as the server sends it, beside the sign, name and amount its row must show;
    // the defaults suit rows where just the sign matters.
    struct Row {
        int event;
        const char* app;
        const char* sign;
        const char* name = nullptr;  // what the row shows in place of the app, if not the app
        double amount = 5;
        const char* amountText = "5";
    };
    struct Tab {
        int tab;
        std::vector<Row> rows;
    };
    const std::string quest = GetLocalizedString("quest_picture_title");
    // The list counts as well as the event: event 1 is "-" on tab 0 and "+" on tab 3. Amounts show
    // two decimals at most, with the half going down in both samples, 12.345 to 12.34 and 0.125 to
    // 0.12, and 1234.5 gets no separator here.
    const std::vector<Tab> tabs{
        {0,
         {{1, "entry", "-"},
          {2, "win", "+"},
          {7, "withdrawal", "-"},
          {21, "ticket", "+"},
          {23, "played", "+"},
          {0, "none", "+"}}},
        {1,
         {{15, "challenge", "-"},
          {16, "won", "+"},
          {25, "expired", "-"},
          {26, "unknown", "+"},
          {4, "quest", "+", quest.c_str()},
          {4, "nameless", "+"}}},
        {3,
         {{1, "entry", "+", nullptr, 12.345, "12.34"},
          {22, "tournament", "+", nullptr, 0.125, "0.12"},
          {2, "win", "+", nullptr, 1234.5, "1234.5"}}},
    };
    for (const Tab& each : tabs) {
        json::Array history;
        for (const Row& row : each.rows) {
            // Quest 1 has a title, which replaces the app's name; 77 has none, so that row keeps
            // the name it came with.
            const int questId = std::string_view(row.app) == "quest" ? 1 : 77;
            history.push_back(json::Value::Object({{"event", row.event},
                                                   {"app", row.app},
                                                   {"quest_id", questId},
                                                   {"amount", row.amount},
                                                   {"date", 1700000000}}));
        }
        const auto count = static_cast<std::int64_t>(history.size());
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"count", count}, {"history", history}})),
                      {.message = 124});
        Show(eTransactionUI, each.tab);
        Rest();
        // The list reuses its cells in any order, so each row is known by its name.
        std::map<std::string, std::string> wanted, shown;
        // Names serve as keys, so they must differ within a tab, or two rows would merge into one
        // entry. Comparing whole maps also catches a missing or surplus row.
        for (const Row& row : each.rows)
            wanted[row.name ? row.name : row.app] = fmt::format("{} {}", row.sign, row.amountText);
        for (int index = 0; index < Count("TransactionScrollItem"); ++index) {
            const std::string cell = fmt::format("TransactionScrollItem[{}]", index);
            shown[TextOf(cell + "/name")] = TextOf(cell + "/sign") + " " + TextOf(cell + "/amount");
            EXPECT_EQ(TextOf(cell + "/date"), "15/11/2023");
            // Only a cash row leads to its details.
            EXPECT_EQ(IsShown(cell + "/arrow"), each.tab == 1) << "tab " << each.tab;
            EXPECT_EQ(CanTap(cell), each.tab == 1) << "tab " << each.tab;
        }
        EXPECT_EQ(shown, wanted) << "tab " << each.tab;
        Back();
    }
}

}  // namespace
}  // namespace wb::platform
