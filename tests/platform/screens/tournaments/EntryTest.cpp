/*
 * Checks how a tournament is entered and paid for, from the list row through the details and the
 * confirmation panel to the start of the race. Two plain tests cover the state and payment
 * calculations by themselves; the others run the screens against the sandbox server and compare
 * the labels, the server's wallet, the requests received and the races started. A test adds a
 * tournament from a JSON fragment or takes a seeded one, opens it and taps. Balances granted on
 * the server reach the client only after a fetch, and a changed setting after a return from the
 * background, so the order of these steps matters. The first-cash offer, which registers by itself
 * as it opens, is covered here as well.
 */
#include "common/widgets/ButtonLongPress.h"
#include "engine/audio/Source.h"
#include "engine/storage/Preferences.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/screens/common/EntryPanel.h"
#include "platform/ui/host/Sounds.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "tests/support/tournaments/TournamentTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using Message = ServerMessageType;
using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Against the starting wallet of 25 bonus, 20 deposits and 30 winnings, this takes 10 from the
// bonus and 30 from the rest, and leaves 35 of the 75.
constexpr std::string_view kCashCup = R"({"name": "Cash Cup", "entry_type": 4, "entry": 40, "bonus_cash": 10})";

// Being registered outweighs a full tournament, and the end outweighs both. The time left counts
// to the next thing that matters to the player: the start, the close of entries or the end.
TEST(TournamentStateTest, FollowsTheClockTheSeatsAndTheEntry) {
    using enum TournamentAction;
    struct Case {
        int second;  // after the start; entries close at 90 and it ends at 100
        bool registered, full;
        TournamentAction action;
        double remaining;
    };
    // Before the start an open entry counts the 5 seconds to the start; from the start on it
    // counts to the close of entries, 90. Both limits belong to the later state: second 90 is
    // closed for newcomers and second 100 for all. A remaining time of -1 stands for none.
    const Case cases[] = {
        {-5, true, true, eJoined, 5},    {-5, false, false, eEnter, 5},   {-5, false, true, eFull, -1},
        {0, true, true, ePlay, 100},     {0, false, false, eEnter, 90},   {0, false, true, eFull, -1},
        {89, false, false, eEnter, 1},   {90, false, false, eClosed, -1}, {99, true, false, ePlay, 1},
        {100, true, false, eClosed, -1},
    };
    test::Simulation simulation;
    simulation.Launch();
    for (const Case& each : cases) {
        TournamentBasicDetails tournament;
        tournament.mStartTimeStamp = 1'800'000'000;
        tournament.mDuration = 100;
        tournament.mDeadline = 10;
        tournament.mTotalParticipatesCount = 5;
        // Five places: 5 players make it full, 4 leave one free.
        tournament.mCurrentParticipatesCount = each.full ? 5 : 4;
        tournament.mRegistered = each.registered;
        // The moment is counted from the tournament's own start date, so the result doesn't depend
        // on when the test runs.
        const auto state = TournamentState::Of(tournament, tournament.StartDate().AddSeconds(each.second));
        EXPECT_EQ(state.mAction, each.action) << "case " << &each - cases;
        EXPECT_EQ(state.mRemaining ? state.mRemaining->TotalSeconds() : -1, each.remaining) << "case " << &each - cases;
    }
    simulation.Quit();
}

// The bonus part is the least of the limit, the bonus held and the fee. Deposits and winnings
// together pay the rest as far as they go, and what remains is missing.
TEST(EntryPaymentTest, TakesBonusCashFirstAndNeverMoreThanItsLimitOrTheFee) {
    const WalletBalanceInfo wallet{.mCashBonus = 25, .mCashWinning = 30, .mCashDeposit = 20};
    struct Case {
        double fee, limit, fromBonus, fromDeposits, missing;
    };
    // With 25 bonus and 50 otherwise: a limit of 10 caps the first case, no limit means no bonus
    // in the second, the 25 held cap the third, and the fee of 5 caps the last.
    for (const Case& each :
         {Case{100, 10, 10, 50, 40}, Case{100, 0, 0, 50, 50}, Case{75, 50, 25, 50, 0}, Case{5, 10, 5, 0, 0}}) {
        const EntryPayment payment({VirtualCurrency::eCash, each.fee, each.limit}, wallet);
        EXPECT_THAT((std::array{payment.mFromBonus, payment.mFromDeposits, payment.mMissing}),
                    ElementsAre(each.fromBonus, each.fromDeposits, each.missing));
    }
    // In doubles 0.1 + 0.7 comes out just below 0.8, so an exact comparison would call this wallet
    // short by almost nothing.
    EXPECT_FALSE(EntryPayment({VirtualCurrency::eCash, 0.8, 0}, {.mCashWinning = 0.1, .mCashDeposit = 0.7}).IsShort());
}

// Keeps each currency payment that the host reports, so that a test can count them.
struct SinkWitness : Tracked, IMirvoSDKEventObserver {
    void OnSinkCurrency(VirtualCurrency inCurrency, double amount) override { heard.emplace_back(inCurrency, amount); }

    std::vector<std::pair<VirtualCurrency, double>> heard;
};

// Keeps the ids of the tournaments whose details were reported as viewed.
struct ViewWitness : Tracked, IMirvoSDKEventObserver {
    void OnTournamentDetailViewed(const std::string& inTournamentId) override { viewed.push_back(inTournamentId); }

    std::vector<std::string> viewed;
};

class EntryTest : public test::TournamentTest {
protected:
    // Goes through the details, whose button differs for free entries. When a mega tournament
    // lacks tickets, the details stay on top with the shortage shown and no panel opens, so
    // callers can't take the panel for granted.
    void ShowConfirmation(const std::string& id) {
        ShowDetails(id);
        Tap(IsShown("TournamentDetailsUI/free") ? "TournamentDetailsUI/free" : "TournamentDetailsUI/register");
        Rest();
    }

    /// The first-cash offer opened over the list, with the server's refusal of its registration an hour away.
    void OpenTheOfferWithItsRefusalLate() {
        // A reply of 200 without a tournament is how the server ends the offer. Patience is cut to
        // 50 ms because the reply won't come by itself; callers clear the faults to let it through
        // and set patience back to 20 seconds before they wait for it.
        ShowList();
        Fault refusal = Fault::Status(200);
        refusal.delay = std::chrono::hours(1);
        patience = std::chrono::milliseconds(50);
        server.Inject(refusal, {.message = Message::eRegisterForFirstCashTournament});
        Host().DisplayUI(eFirstCashTrnt);
        Frames(2);
    }

    /// The list, with the wallet as the server holds it now.
    void ShowListWithFreshBalance() {
        // A grant on the server leaves the client with the older balance until it is asked for
        // again.
        ShowList();
        Host().GetBalanceInfo();
        Settle();
    }
};

TEST_F(EntryTest, EveryKindIsPaidForAndStartsItsRace) {
    // Marks the mega explanation as seen, as it would otherwise cover the details at the first
    // mega tournament.
    SDK().CurrentUserPreference().SetMegaTrntPlayed();
    // With the 2 tickets already held this makes the 5 that the mega entry takes.
    server.Grant(player, {.tickets = 3});
    Host().GetBalanceInfo();
    std::vector<std::string> entered;
    for (const char* series : {"mega", "free", "sprint", "cash", "pool"}) {
        entered.push_back(Seeded(series));
        ShowList().AddRow(Details(entered.back()));
        Tap("TournamentScrollItem");
        Rest();
        // Looked up once and kept, because the details are covered by the panel when the second
        // button is chosen.
        const bool isFree = IsShown("TournamentDetailsUI/free");
        Tap(isFree ? "TournamentDetailsUI/free" : "TournamentDetailsUI/register");
        Rest();
        Tap(isFree ? "EntryPanel/free" : "EntryPanel/pay");
        Rest();
        // The race starts with all the platform's screens closed.
        EXPECT_EQ(Top(), eNone) << series;
    }
    // The races start in the order of entry. The wallet then has 25 - 10 - 5 = 10 bonus, no
    // deposits after the pool took its 20, and 120 - 20 = 100 tokens. The mega entry used up its 5
    // tickets, so the 4 left over were earned.
    EXPECT_EQ(races, entered);
    // Cash entries earn tickets.
    EXPECT_EQ(server.WalletOf(player), (sandbox::Wallet{.bonus = 10, .winnings = 30, .tokens = 100, .tickets = 4}));
}

/// Each kind of tournament that the sandbox runs, with what the player's wallet pays for it.
struct Kind {
    const char* series;
    const char* button;    // of the entry panel
    sandbox::Wallet paid;  // but the gold tickets that cash entries earn
    // What is shown when the wallet can't pay. A free entry is never short and keeps its own
    // button; a mega one is stopped on the details already.
    const char* offerWhenShort;
};

// The cash entry is covered by the bonus alone, while the pool takes 5 from the bonus and 20 from
// the deposits.
constexpr Kind kKinds[] = {
    {"free", "EntryPanel/free", {}, "EntryPanel/free"},
    {"sprint", "EntryPanel/pay", {.tokens = 20}, "EntryPanel/earnTokens"},
    {"cash", "EntryPanel/pay", {.bonus = 10}, "EntryPanel/addAndPay"},
    {"mega", "EntryPanel/pay", {.tickets = 5}, "TournamentDetailsUI/shortage"},
    {"pool", "EntryPanel/pay", {.bonus = 5, .deposit = 20}, "EntryPanel/addAndPay"},
};

// The session expires just before the button is pressed twice. Refreshing it must carry on with
// the registration that was interrupted, without another tap and without a second fee.
TEST_F(EntryTest, AnExpiredSessionAndADoubleTapRegisterAndPayOnceForEveryKind) {
    SDK().CurrentUserPreference().SetMegaTrntPlayed();
    server.Grant(player, {.tickets = 3});
    const auto sinks = std::make_shared<SinkWitness>();
    Host().RegisterForMirvoSDKEvents(sinks);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.series);
        ShowListWithFreshBalance();
        // Taken anew in each round, since the entries before have already changed the wallet.
        const sandbox::Wallet before = server.WalletOf(player);
        const std::string id = Seeded(kind.series);
        ShowConfirmation(id);
        server.ExpireTokens();
        // Clicked twice on the button itself with no frame between, so the screen has no chance to
        // change before the second click.
        Find<ui::Button>(kind.button).Click();
        Find<ui::Button>(kind.button).Click();
        Rest();
        ASSERT_EQ(Top(), eSessionExpiredDialog);
        Tap("SessionExpiredSDKUI/refresh");
        Rest();
        EXPECT_EQ(Top(), eNone);
        EXPECT_EQ(races.back(), id);
        const sandbox::Wallet after = server.WalletOf(player);
        EXPECT_EQ(before.bonus - after.bonus, kind.paid.bonus);
        // Deposits and winnings are compared as one sum, so the check doesn't care which of the
        // two paid.
        EXPECT_EQ(before.deposit + before.winnings - after.deposit - after.winnings,
                  kind.paid.deposit + kind.paid.winnings);
        EXPECT_EQ(before.tokens - after.tokens, kind.paid.tokens);
        // Cash entries earn tickets, which would blur the difference; it is therefore compared
        // just where tickets are the price.
        if (kind.paid.tickets > 0) {
            EXPECT_EQ(before.tickets - after.tickets, kind.paid.tickets);
        }
    }
    // One race and one reported payment for each kind, the free one included. A double
    // registration would show here as a sixth.
    EXPECT_EQ(races.size(), std::size(kKinds));
    EXPECT_EQ(sinks->heard.size(), std::size(kKinds));
}

TEST_F(EntryTest, AShortWalletOrAFullEntryCostsNothingForAnyKind) {
    SDK().CurrentUserPreference().SetMegaTrntPlayed();
    // Granting the negative of the starting wallet empties it.
    server.Grant(player, {.bonus = -kWallet.bonus,
                          .deposit = -kWallet.deposit,
                          .winnings = -kWallet.winnings,
                          .tokens = -kWallet.tokens,
                          .tickets = -kWallet.tickets});
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.series);
        ShowListWithFreshBalance();
        ShowConfirmation(Seeded(kind.series));
        EXPECT_TRUE(IsShown(kind.offerWhenShort));
        // For the mega kind this holds as well, because its panel isn't opened at all.
        EXPECT_EQ(IsShown("EntryPanel/pay"), false);
    }

    // Now the wallet covers all kinds, so what stops the entry in this loop is the server's
    // refusal and not the balance.
    server.Grant(player, {.bonus = 100, .deposit = 100, .tokens = 100, .tickets = 10});
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.series);
        ShowListWithFreshBalance();
        const sandbox::Wallet before = server.WalletOf(player);
        ShowConfirmation(Seeded(kind.series));
        server.Inject(Fault::Status(204), {.message = Message::eRegisterForTournament});
        Tap(kind.button);
        Rest();
        EXPECT_EQ(Top(), eEntryConfirmationUI);
        // The button must work again after the refusal, or the player would have to leave the
        // panel to try once more.
        EXPECT_TRUE(CanTap(kind.button));
        EXPECT_EQ(server.WalletOf(player), before);
    }
    EXPECT_THAT(races, IsEmpty());
}

TEST_F(EntryTest, ADoubleTapRegistersOnce) {
    ShowConfirmation(Add(kCashCup));
    // The fee of 40 takes 10 from the bonus, and 75 - 40 leaves 35.
    EXPECT_EQ(TextOf("fromBonus/amount"), "10");
    EXPECT_EQ(TextOf("remaining/amount"), "35");
    Find<ui::Button>("EntryPanel/pay").Click();
    Find<ui::Button>("EntryPanel/pay").Click();
    Rest();
    EXPECT_EQ(server.Received(Message::eRegisterForTournament).size(), 1);
    EXPECT_EQ(races.size(), 1);
}

TEST_F(EntryTest, AShortWalletIsOfferedWhatIsMissingAndPaysOnceItIsThere) {
    ShowConfirmation(Add(R"({"entry_type": 2, "entry": 1500})"));
    // A fee of 1,500 against 120 tokens. A token shortage leads to earning more, a cash shortage
    // to adding money.
    EXPECT_EQ(TextOf("remaining/amount"), "1,380");
    EXPECT_TRUE(IsShown("earnTokens") && !IsShown("pay"));

    ShowList();
    ShowConfirmation(Add(R"({"entry_type": 4, "entry": 100, "bonus_cash": 10})"));
    // 10 of the bonus and the 50 of deposits and winnings make 60, so 40 are missing.
    EXPECT_EQ(TextOf("paying/amount"), "60");
    EXPECT_EQ(TextOf("addAndPay/amount"), "40");
    EXPECT_FALSE(IsShown("pay"));

    // The dialog lies over the panel while the missing 40 arrive. The panel must notice the new
    // balance once the dialog is closed and offer the payment in place of the shortage.
    Show(eSimpleDialogUI);
    server.Grant(player, {.deposit = 40});
    Host().GetBalanceInfo();
    Settle();
    Back();
    Tap("EntryPanel/pay");
    Rest();
    EXPECT_EQ(races.size(), 1);
}

// Bonus 25, deposits 20 and winnings 30 against a fee of 100: the bonus counts in the balance either way, but pays
// only up to the tournament's limit.
TEST_F(EntryTest, AShortCashWalletShowsWhatEachPartPaysAndWhatIsMissing) {
    // Both cases show the balance of 75. With no bonus allowed 50 can be paid and 50 are missing;
    // with a limit of 10 these become 60 and 40.
    struct Case {
        const char* tournament;
        bool usesBonus;
        const char *balance, *paying, *missing;
    };
    for (const Case& each : {Case{R"({"entry_type": 4, "entry": 100})", false, "75", "50", "50"},
                             Case{R"({"entry_type": 4, "entry": 100, "bonus_cash": 10})", true, "75", "60", "40"}}) {
        SCOPED_TRACE(each.tournament);
        ShowList();
        ShowConfirmation(Add(each.tournament));
        EXPECT_EQ(TextOf("balance/amount"), each.balance);
        EXPECT_EQ(TextOf("paying/caption"), GetLocalizedString("you_can_pay"));
        EXPECT_EQ(TextOf("paying/amount"), each.paying);
        EXPECT_EQ(TextOf("remaining/caption"), GetLocalizedString("extra_required"));
        EXPECT_EQ(TextOf("remaining/amount"), each.missing);
        EXPECT_EQ(TextOf("addAndPay/amount"), each.missing);
        // The two lines that split the payment make sense just when the bonus takes part, so they
        // come and go together.
        EXPECT_EQ(IsShown("fromBonus") && IsShown("fromDeposits"), each.usesBonus);
        if (each.usesBonus) {
            EXPECT_EQ(TextOf("fromBonus/amount") + " " + TextOf("fromDeposits/amount"), "10 50");
        }
    }
}

// Gold tickets are paid from the ticket balance; a currency that the wallet does not hold is always short.
TEST_F(EntryTest, ATokenEntryPaysFromItsOwnBalance) {
    struct Case {
        const char* tournament;
        const char *balance, *remaining;
        bool isShort;
    };
    // Two tickets pay a fee of 2 exactly and leave 0, while a fee of 3 lacks 1. The last currency
    // has no balance, so the whole fee of 5 is missing.
    for (const Case& each : {Case{R"({"entry_type": 1, "entry": 2})", "2", "0", false},
                             Case{R"({"entry_type": 1, "entry": 3})", "2", "1", true},
                             Case{R"({"entry_type": 64, "entry": 5})", "0", "5", true}}) {
        SCOPED_TRACE(each.tournament);
        ShowList();
        ShowConfirmation(Add(each.tournament));
        EXPECT_EQ(TextOf("balance/caption"), GetLocalizedString("your_balance"));
        EXPECT_EQ(TextOf("balance/amount"), each.balance);
        EXPECT_EQ(TextOf("paying/caption"), GetLocalizedString("you_are_paying"));
        // One line serves both outcomes: its caption says whether the figure is what stays in the
        // wallet or what is still needed.
        EXPECT_EQ(TextOf("remaining/caption"), GetLocalizedString(each.isShort ? "extra_required" : "rem_balance"));
        EXPECT_EQ(TextOf("remaining/amount"), each.remaining);
        EXPECT_EQ(IsShown("earnTokens"), each.isShort);
        EXPECT_EQ(IsShown("pay"), !each.isShort);
    }
}

TEST_F(EntryTest, FiguresAreGroupedButTheFreeBalanceAndTheBonusShareArePlain) {
    // Raises both the bonus and the tokens to 1,500, large enough for a thousands separator to
    // show.
    server.Grant(player, {.bonus = 1475, .tokens = 1380});
    ShowListWithFreshBalance();
    ShowConfirmation(Add(R"({"entry_type": 4, "entry": 2000, "bonus_cash": 1200})"));
    // The balance is 1,500 of bonus with the other 50. The tournament admits 1,200 of the bonus,
    // so 1,250 can be paid; the bonus share stands without a comma and its neighbours have one.
    EXPECT_EQ(TextOf("balance/amount"), "1,550");
    EXPECT_EQ(TextOf("fee/amount"), "2,000");
    EXPECT_EQ(TextOf("fromBonus/amount"), "1200");
    EXPECT_EQ(TextOf("paying/amount"), "1,250");

    ShowListWithFreshBalance();
    ShowConfirmation(Add(R"({"entry": 0})"));
    EXPECT_EQ(TextOf("balance/amount"), "1500");

    // The grouped picture rounds a half away from zero by itself.
    ShowListWithFreshBalance();
    // 0.625 is exact in binary and so a true half: rounding to the even digit would give 0.62
    // instead.
    ShowConfirmation(Add(R"({"entry_type": 4, "entry": 0.625})"));
    EXPECT_EQ(TextOf("fee/amount"), "0.63");
    EXPECT_EQ(TextOf("pay/amount"), "0.63");
}

TEST_F(EntryTest, TheDetailsCountdownShowsTheTimeHeldBeforeEachStep) {
    const std::string id = Add(R"({"starts_in": 125})");
    // Displayed through the host, with no waiting, so that the icon can be caught while it is
    // still loading.
    Host().DisplayUI(eTournamentDetailsUI, DataHolder{id, *Host().GameDetail()});
    // The game's icon hides behind its spinner while it loads.
    EXPECT_FALSE(Find("TournamentDetailsUI/gameIcon").IsVisible());
    EXPECT_TRUE(Find("TournamentDetailsUI/gameIconLoading").IsVisible());
    // The status label may be shown before it has its text, so both are waited for.
    ASSERT_TRUE(RunUntil(
        [&] { return IsShown("TournamentDetailsUI/status") && !TextOf("TournamentDetailsUI/status").empty(); }));
    EXPECT_TRUE(RunUntil([&] { return Find("TournamentDetailsUI/gameIcon").IsVisible(); }));
    EXPECT_TRUE(Find<ui::Image>("TournamentDetailsUI/gameIcon").GetPicture().Name().empty()) << "the game's own icon";
    const std::string first = TextOf("TournamentDetailsUI/status");
    double shown = 0;
    // Adds up the frames for which the first text stays. A step writes the time held before it, so
    // the first step repeats what is already there and the text changes at the second. The limit
    // of 1.5 s lies between the two.
    ASSERT_TRUE(RunUntil([&] {
        shown += frameSeconds;
        return TextOf("TournamentDetailsUI/status") != first;
    }));
    EXPECT_GT(shown, 1.5) << "the first step shows the time held before it, which was already shown";
}

TEST_F(EntryTest, TheDetailsPrizePoolIsWrittenAt49_OrAt35ForASpecialPrizeAlone) {
    struct Case {
        const char* tournament;
        const char* size;
        const char* amount;
    };
    // The item's name loses its trailing blanks on the way to the label. The second case has no
    // expected amount, so just its size is compared.
    for (const Case& each :
         {Case{R"({"reward": [{"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Helmet  "}]})", "49", "Helmet"},
          Case{R"({"reward": [], "s_reward": [{"min": 1, "max": 1, "type": 64, "count": 1, "tier": 1}]})", "35",
               nullptr}}) {
        ShowDetails(Add(each.tournament));
        EXPECT_EQ(PropertyOf("TournamentDetailsUI/pool/amount", "size"), each.size) << each.tournament;
        if (each.amount) {
            EXPECT_EQ(TextOf("TournamentDetailsUI/pool/amount"), each.amount) << each.tournament;
        }
    }
}

// Within today the times stand under the duration caption; across midnight the dates take its place.
TEST_F(EntryTest, TheTimelineShowsDatesOnlyWhenTheTournamentLeavesToday) {
    // The tests' clock stands at 14:30 on 14 March. An hour ends at 15:30 the same day; 43,200
    // seconds are twelve hours and end at 02:30 on the 15th.
    for (const bool isToday : {true, false}) {
        ShowDetails(Add(isToday ? R"({"dur": 3600})" : R"({"dur": 43200})"));
        EXPECT_EQ(IsShown("timeline/duration"), isToday);
        EXPECT_EQ(IsShown("timeline/timeArrow"), isToday);
        EXPECT_EQ(IsShown("timeline/dates"), !isToday);
        EXPECT_EQ(IsShown("timeline/dateArrow"), !isToday);
        EXPECT_EQ(TextOf("timeline/fromTime") + TextOf("timeline/toTime"), isToday ? "14:3015:30" : "14:3002:30");
        if (!isToday) {
            EXPECT_EQ(TextOf("timeline/fromDate") + TextOf("timeline/toDate"), "14Mar15Mar");
        }
        Back();
    }
}

TEST_F(EntryTest, ARefusalKeepsThePopUpAndTheMoney) {
    ShowConfirmation(Add(kCashCup));
    // The panel isn't opened again between the refusals, so each round also shows that the pay
    // button still works after the one before.
    for (const int status : {202, 203, 204}) {
        server.Inject(Fault::Status(status), {.message = Message::eRegisterForTournament});
        Tap("EntryPanel/pay");
        Rest();
        EXPECT_EQ(Top(), eEntryConfirmationUI);
    }
    // Three refusals but one message: the expected list has a single toast for all of them
    // together.
    EXPECT_THAT(device.toasts, ElementsAre("This tournament no longer takes entries."));
    Tap("EntryPanel/cancel");
    EXPECT_EQ(Top(), eTournamentDetailsUI);
    EXPECT_EQ(server.WalletOf(player), kWallet);
    EXPECT_THAT(races, IsEmpty());
}

TEST_F(EntryTest, AnEntryAlreadyMadeGoesOnAsAFreshOne) {
    ShowConfirmation(Add(kCashCup));
    // The answer 201 tells that the player is already entered. It must not be treated like the
    // refusals 202 to 204, but go on to the race.
    server.Inject(Fault::Status(201), {.message = Message::eRegisterForTournament});
    Tap("EntryPanel/pay");
    Rest();
    EXPECT_NE(Top(), eEntryConfirmationUI);
    EXPECT_EQ(races.size(), 1);
}

TEST_F(EntryTest, ALostReplyAndAnExpiredSessionCostOneFee) {
    ShowConfirmation(Add(kCashCup));
    // The server carries out the registration and takes the fee, but its reply is lost, so the
    // client can't know that it has paid.
    server.Inject(Fault::DropAfterEffect(), {.message = Message::eRegisterForTournament});
    Tap("EntryPanel/pay");
    Rest();
    // The retry then meets an expired session as well, and the registration is sent again after
    // the refresh.
    server.ExpireTokens();
    Tap("NoNetworkSDKUI/retry");
    Rest();
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_EQ(races.size(), 1);
    // The fee of 40 is gone once: 10 from the bonus, all 20 of the deposits and 10 of the
    // winnings. Deposits are spent before winnings.
    EXPECT_EQ(server.WalletOf(player), (sandbox::Wallet{.bonus = 15, .winnings = 20, .tokens = 120, .tickets = 2}));
}

TEST_F(EntryTest, ARowStartsAnEntrantsRaceOnceOrOpensTheDetails) {
    const std::string live = Seeded("free");
    const std::string later = Seeded("sunset");
    Enter(live);
    Enter(later);
    ShowList().AddRow(Details(later));
    // The player has entered, but the race hasn't started, so the row's button says so and leads
    // to the details instead.
    EXPECT_EQ(TextOf("TournamentScrollItem/play"), "Joined");
    Tap("TournamentScrollItem/play");
    Rest();
    EXPECT_EQ(Top(), eTournamentDetailsUI);
    EXPECT_THAT(races, IsEmpty());

    ShowList().AddRow(Details(live));
    // Two taps in a row on the running tournament must start a single race.
    Tap("TournamentScrollItem/play");
    Tap("TournamentScrollItem/play");
    Rest();
    EXPECT_THAT(races, ElementsAre(live));
}

// A first-cash offer draws the eye of a player who has never played for cash, and of nobody else.
TEST_F(EntryTest, ARowPulsesForAFirstCashOfferUntilThePlayerHasPlayedForCash) {
    // The two tournaments share the category and differ in being targeted, so the campaign alone
    // is not enough to make a row pulse.
    const std::string offer = Add(R"({"entry_type": 4, "entry": 10, "targeted": true, "cat": "firsts"})");
    const std::string plain = Add(R"({"entry_type": 4, "entry": 10, "cat": "firsts"})");
    VelquinOrvistanTournamentPayload campaign;
    // The campaign covers this category of this game and is marked as one for first cash
    // tournaments.
    campaign.mCategoryInfo = {{CategoryInfo{{"firsts"}, Details(offer).GameId()}}};
    campaign.SetFirstCashTournament(true);
    SDK().Campaigns().PlayerSaveDetail().SetNewArrivedOrvistanTournamentCampaign(campaign);
    // Shows the tournament in a row and reads its width scale after 0.4 s. A pulsing row is below
    // its full size at that moment; a resting one is exactly at 1.
    const auto rowScale = [this](const std::string& id) {
        ShowList().AddRow(Details(id));
        RunFor(0.4);
        return Find("TournamentScrollItem").Owner().LocalScale().x;
    };
    EXPECT_LT(rowScale(offer), 1.0f);
    EXPECT_EQ(rowScale(plain), 1.0f);

    Enter(Add(kCashCup));
    // The client learns of the cash entry from the profile, so this is fetched before the same
    // offer is shown again.
    SDK().Profile().UpdatePlayerProfileInfo();
    Settle();
    ASSERT_EQ(Host().PlayerProfile()->TotalCashTournamentPlayed(), 1);
    EXPECT_EQ(rowScale(offer), 1.0f);
}

TEST_F(EntryTest, EachMegaEntryShowsItsHeaderAndFirstTextOnly) {
    // The comparison takes in all the visible text of an entry, so any further line that showed up
    // would break it.
    ShowDetails(Seeded("mega"));
    EXPECT_EQ(VisibleText("MegaContestInfo"),
              GetLocalizedString("mega_info_earn_header") + "\n" + GetLocalizedString("mega_info_earn_desc") + "\n");
    EXPECT_EQ(VisibleText("MegaContestInfo[2]"),
              GetLocalizedString("mega_info_win_header") + "\n" + GetLocalizedString("mega_info_win_desc") + "\n");
}

// With two gold tickets in the wallet, a row tells what is missing or what it takes.
TEST_F(EntryTest, AMegaRowCountsTheTicketsStillMissing) {
    // With 2 tickets held, a need of 3.5 leaves 1.5 to collect, and a need of exactly 2 counts as
    // met.
    for (const auto& [need, note] : {std::pair{"3.5", "Collect <sprite=2> 1.5 more to enter"},
                                     {"2", "You have the <sprite=2> 2 that it takes to enter"}}) {
        // Doubled braces come out of the formatting as single ones, which the JSON needs.
        const std::string id = Add(fmt::format(R"({{"type": 16, "t_type": 1, "t_cnt": {}}})", need));
        ShowListWithFreshBalance();
        ShowList().AddRow(Details(id));
        // The label's own text keeps the sprite tag, which belongs to the expected note.
        EXPECT_EQ(Find<ui::Label>("TournamentScrollItem/tickets").Text(), note);
    }
    // Brings the tickets to the 5 that the seeded mega tournament takes.
    server.Grant(player, {.tickets = 3});
    Enter(Seeded("mega"));
    ShowList().AddRow(Details(Seeded("mega")));
    EXPECT_FALSE(IsShown("TournamentScrollItem/bottom")) << "an entrant needs no more";
}

// A special prize stands as a line over the pool, which a goodie leaves without a name; alone, it takes the
// pool's place.
// A row names the bonus cash whatever its state, and the tickets that an entry earns once they make a whole one.
TEST_F(EntryTest, ARowTellsItsBonusCashAndTheTicketsAnEntryEarns) {
    // An entry of 10 earns 0.99 of a ticket and one of 20 earns 1.5, which puts the first just
    // under a whole ticket.
    server.ChangeSettings(json::Parse(R"({"ticket_dist": [{"amt": 10, "tick": [{"type": 1, "cnt": 0.99}]},
                                                          {"amt": 20, "tick": [{"type": 1, "cnt": 1.5}]}]})"));
    // The client takes up the new distribution when it returns from the background.
    GoToBackground();
    ReturnToForeground();
    Rest();
    for (const auto& [tournament, bonus, tickets] :
         {std::tuple{R"({"entry_type": 4, "entry": 20, "tickets": 1, "bonus_cash": 10})", "\u20b910 bonus usable",
                     "Join and get <sprite=2> 1.5"},
          {R"({"entry_type": 4, "entry": 10, "tickets": 1, "bonus_cash": 2.5, "starts_in": 60})",
           "\u20b92.5 bonus usable", ""},
          {R"({"entry_type": 4, "entry": 20})", "", ""}}) {
        ShowListWithFreshBalance();
        ShowList().AddRow(Details(Add(tournament)));
        // A hidden line counts as an empty one, whatever text it may still hold.
        EXPECT_EQ(IsShown("TournamentScrollItem/bonus") ? TextOf("TournamentScrollItem/bonus") : "", bonus)
            << tournament;
        const std::string note = Find<ui::Label>("TournamentScrollItem/tickets").Text();
        EXPECT_EQ(IsShown("TournamentScrollItem/bottom") ? note : "", tickets) << tournament;
    }
}

TEST_F(EntryTest, ARowNamesASpecialPrizeOverThePoolOrInItsPlace) {
    struct Case {
        const char* rewards;
        std::string special;
        std::string amount;
    };
    const std::string token = GetLocalizedString("token");
    // A special prize of tokens is named before the plus sign, a goodie leaves the plus alone, and
    // without a pool the token's name moves into the amount.
    for (const Case& each : {
             Case{R"("reward": [{"min": 1, "max": 1, "type": 4, "count": 100}],
                     "s_reward": [{"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Helmet"}])",
                  " +", "100"},
             Case{R"("reward": [{"min": 1, "max": 1, "type": 4, "count": 100}],
                     "s_reward": [{"min": 1, "max": 1, "type": 2, "count": 5}])",
                  token + " +", "100"},
             Case{R"("reward": [], "s_reward": [{"min": 1, "max": 1, "type": 2, "count": 5}])", "", token},
         }) {
        ShowListWithFreshBalance();
        // The outer braces are doubled for the formatting, so the rewards end up inside one JSON
        // object.
        ShowList().AddRow(Details(Add(fmt::format("{{{}}}", each.rewards))));
        EXPECT_EQ(IsShown("TournamentScrollItem/pool/special"), !each.special.empty()) << each.rewards;
        // Read from the label directly, since the text must be empty too when the line is hidden.
        EXPECT_EQ(Find<ui::Label>("TournamentScrollItem/pool/special").Text(), each.special) << each.rewards;
        EXPECT_EQ(TextOf("TournamentScrollItem/pool/amount"), each.amount) << each.rewards;
    }
}

TEST_F(EntryTest, TheChatBadgeCountsUpTo999AndHidesWithoutNews) {
    const std::string id = Seeded("free");
    // 999 is the last number written out; from 1,000 on the badge is shortened, and at 0 it
    // disappears.
    for (const auto& [count, shown] : {std::pair{999, "999"}, {1000, "1k+"}, {0, ""}}) {
        server.Inject(Fault::Reply(json::Parse(fmt::format(R"({{"status": 200, "count": {}}})", count))),
                      {.message = Message::eGetNewMessagesCount});
        ShowDetails(id);
        EXPECT_EQ(IsShown("TournamentDetailsUI/newMessages") ? TextOf("TournamentDetailsUI/newMessages") : "", shown);
    }
    // A player banned from chat, for a while or for good, is not even asked for.
    for (const int ban : {3, 5}) {
        server.Ban(player, ban);
        ShowListWithFreshBalance();
        // Counted after the list has settled, so that a request made by the details would be the
        // only difference.
        const auto asked = server.Received(Message::eGetNewMessagesCount).size();
        ShowDetails(id);
        EXPECT_EQ(server.Received(Message::eGetNewMessagesCount).size(), asked) << ban;
        EXPECT_FALSE(IsShown("TournamentDetailsUI/newMessages"));
    }
}

TEST_F(EntryTest, AnEarlyEntrantWaitsForTheStart) {
    ShowConfirmation(Add(R"({"starts_in": 8})"));
    Tap("EntryPanel/free");
    Rest();
    // Entered eight seconds early, the player sees the button but can't use it yet.
    EXPECT_EQ(TextOf("play"), "Joined");
    EXPECT_FALSE(CanTap("play"));
    ASSERT_TRUE(RunUntil([this] { return CanTap("play"); }));
    // Reaching the start makes the button usable and nothing else: the race still waits for the
    // tap.
    EXPECT_THAT(races, IsEmpty());
    Tap("play");
    Rest();
    EXPECT_EQ(races.size(), 1);
}

TEST_F(EntryTest, AMegaTournamentIsExplainedOnceAndNeedsItsTickets) {
    // The explanation with its three entries comes up over the details of the first mega
    // tournament and is remembered once it is dismissed.
    ShowDetails(Seeded("mega"));
    EXPECT_EQ(Count("MegaContestInfo"), 3);
    Tap("alright");
    Tap("register");
    // The entry takes 5 tickets and the player holds 2.
    EXPECT_THAT(TextOf("short/count"), HasSubstr("3"));
    // The first step back closes the shortage and stays on the details; the second leaves them.
    Back();
    EXPECT_TRUE(Top() == eTournamentDetailsUI && !IsShown("shortage"));
    Back();
    ShowDetails(Seeded("mega"));
    EXPECT_EQ(Top(), eTournamentDetailsUI);
}

// The player holds 2 gold tickets.
TEST_F(EntryTest, AMegaEntryGoesOnWithJustEnoughTicketsAndCountsThoseMissing) {
    SDK().CurrentUserPreference().SetMegaTrntPlayed();
    // Exactly as many tickets as needed is enough, so the confirmation opens. One more needed and
    // the details stay, with 3 needed, 2 held and 1 short.
    ShowDetails(Add(R"({"type": 16, "entry_type": 1, "entry": 2, "t_type": 1, "t_cnt": 2})"));
    Tap("register");
    Rest();
    EXPECT_EQ(Top(), eEntryConfirmationUI);

    ShowDetails(Add(R"({"type": 16, "entry_type": 1, "entry": 3, "t_type": 1, "t_cnt": 3})"));
    Tap("register");
    Rest();
    EXPECT_EQ(Top(), eTournamentDetailsUI);
    ASSERT_TRUE(IsShown("shortage"));
    // Reads the label itself, because the comparison includes the ticket's sprite tag.
    const auto count = [this](const char* line) { return Find<ui::Label>(fmt::format("{}/count", line)).Text(); };
    EXPECT_EQ(count("need") + "|" + count("have") + "|" + count("short"), "<sprite=2> 3|<sprite=2> 2|<sprite=2> 1");
}

// A notification names the tournament and its game by their ids; anything else opens the details for nothing.
TEST_F(EntryTest, TheDetailsOpenFromANotificationsIdsAndFromNothingElse) {
    const auto witness = std::make_shared<ViewWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    const std::string id = Add(R"({"name": "Canal Sprint"})");
    Show(eTournamentDetailsUI, TournamentDetailUIFromNotification{id, SDK().GameID()});
    Rest();
    EXPECT_EQ(TextOf("TournamentDetailsUI/name"), "Canal Sprint");
    EXPECT_EQ(TextOf("TournamentDetailsUI/game"), Host().GameDetail()->GameName());
    Back();

    // From here on the number of requests must not grow: a bare id, even of a tournament that
    // exists, loads nothing and is not reported as viewed.
    const auto asked = server.Received(Message::eGetTournamentsDynamicDetails).size();
    Show(eTournamentDetailsUI, id);
    Rest();
    EXPECT_EQ(server.Received(Message::eGetTournamentsDynamicDetails).size(), asked);
    EXPECT_THAT(witness->viewed, ElementsAre(id));
}

TEST_F(EntryTest, AnUnknownTournamentOffersNothingOfTheLastOne) {
    // Two players for two places make it full, and without a prize the amount is written as two
    // dashes.
    ShowDetails(Add(R"({"m_cnt": 2, "residents": 2})"));
    EXPECT_EQ(TextOf("closed"), "Full");
    EXPECT_EQ(TextOf("PrizeBreakupItem/amount"), "--");
    Back();
    ShowDetails("gone");
    // The screen was just used for another tournament, so the unknown one must replace its
    // contents instead of leaving its actions behind.
    EXPECT_TRUE(IsShown("unavailable") && !IsShown("loading") && !IsShown("actions"));
    Tap("TournamentDetailsUI/back");
    EXPECT_EQ(Top(), eMainMenu);
}

/// How many button sounds are playing; the back sound shares its clip with the tap.
int ButtonSounds() {
    const Object& player = Sounds().Owner();
    int playing = 0;
    for (int i = 0; i < player.ChildCount(); ++i) {
        // A child without a source counts as silent, and the clip is looked at just for a source
        // that is playing.
        const auto* source = player.Child(i).Get<audio::Source>();
        playing += source && source->IsPlaying() && source->GetClip().Name() == "eButtonTap";
    }
    return playing;
}

TEST_F(EntryTest, ThePoolFollowsTheNumberOfPlayersTried) {
    // Twenty places at 100 each, four players in and a quarter of them winning. Four players give
    // a pool of 400, one winner and ranks 2 to 4 without a win, while the header reckons with all
    // twenty places and shows 2000.
    ShowDetails(Add(R"({"type": 2, "entry_type": 4, "entry": 100, "w_per": 25, "m_cnt": 20, "l_cnt": 4, "residents": 4,
                        "p_reward": [{"min": 1, "max": 20, "count": 1}]})"));
    EXPECT_EQ(TextOf("simulatedPool"), "400");
    EXPECT_EQ(TextOf("TournamentDetailsUI/pool/amount"), "2000") << "the header counts every place as taken";
    EXPECT_EQ(TextOf("PrizeBreakupItem[1]/rank"), "Rank 2 - 4");
    // Lets the sounds of the opening fade, so that the next tap adds exactly one to the count.
    RunFor(1);
    const int quiet = ButtonSounds();
    // The simulation already stands at its lowest number, 4, so this tap brings up the notice and
    // hides the prizes.
    Tap("minus");
    EXPECT_TRUE(IsShown("tooFew") && !IsShown("PrizeBreakupItem"));
    EXPECT_EQ(ButtonSounds(), quiet + 1) << "a tap on the simulator sounds";

    // Four seconds are enough to run into the limit of 20 places, and the simulated pool then
    // agrees with the header.
    Press("plus");
    RunFor(4);
    // Counted while the button is still held, so a sound made by letting go would show as a
    // difference.
    const int held = ButtonSounds();
    Release();
    EXPECT_EQ(TextOf("simulated"), "20");
    EXPECT_EQ(ButtonSounds(), held) << "the end of a hold is silent";
    EXPECT_EQ(TextOf("simulatedPool"), "2000");
    Press("minus");
    RunFor(4);
    Release();
    EXPECT_EQ(TextOf("simulated"), "4");
}

// The share of winners is the server's figure as it stands, with its fraction; too few players hide it.
TEST_F(EntryTest, ThePooledPanelTellsTheShareOfCashWinners) {
    // One share with a fraction and one without: the figure keeps 12.5 as it is and gets no
    // decimals at 40.
    for (const auto& [share, shown] : {std::pair{"12.5", "Cash winners: 12.5%"}, {"40", "Cash winners: 40%"}}) {
        ShowDetails(Add(fmt::format(R"({{"type": 2, "entry_type": 4, "entry": 100, "w_per": {}, "m_cnt": 20,
                                         "l_cnt": 4, "residents": 4, "p_reward": [{{"min": 1, "max": 20, "count": 1}}]}})",
                                    share)));
        EXPECT_EQ(TextOf("TournamentTabs/cashWinners"), shown);
        EXPECT_FALSE(IsShown("tooFew"));
        // One tap below the four players in is too few, and a share of winners would then have no
        // meaning.
        Tap("minus");
        EXPECT_FALSE(IsShown("TournamentTabs/cashWinners"));
        EXPECT_TRUE(IsShown("tooFew"));
        Back();
    }
}

// A hold steps by 1 up to 5 s, by 5 past 5 s, and by 10 from 10 s, and from exactly 5 s; it stays between the
// players in and the places.
TEST_F(EntryTest, HoldingTheSimulatorSpeedsUpAndStaysBetweenThePlayersAndThePlaces) {
    ShowDetails(Add(R"({"type": 2, "entry_type": 4, "entry": 100, "w_per": 25, "m_cnt": 60, "l_cnt": 4, "residents": 4,
                        "p_reward": [{"min": 1, "max": 60, "count": 1}]})"));
    // The long-press event is raised by hand below, so each step gets an exact holding time
    // instead of one that depends on frames.
    auto& plus = Find<ButtonLongPress>("plus");
    auto& minus = Find<ButtonLongPress>("minus");
    struct Step {
        ButtonLongPress* button;
        float held;
        const char* shown;
    };
    // From 4 players the steps run +1 to 5, +1 to 6, +10 to 16 at exactly 5 s, then +5 to 21 and
    // 26, and +10 from there. The step from 56 stops at the 60 places instead of reaching 66, and
    // on the way down the one from 10 stops at the 4 players in.
    for (const Step& step : {Step{&plus, 0.01f, "5"},
                             {&plus, 4.99f, "6"},
                             {&plus, 5, "16"},
                             {&plus, 5.01f, "21"},
                             {&plus, 9.99f, "26"},
                             {&plus, 10, "36"},
                             {&plus, 30, "46"},
                             {&plus, 30, "56"},
                             {&plus, 30, "60"},
                             {&plus, 30, "60"},
                             {&minus, 30, "50"},
                             {&minus, 5, "40"},
                             {&minus, 30, "30"},
                             {&minus, 30, "20"},
                             {&minus, 30, "10"},
                             {&minus, 30, "4"}}) {
        step.button->PointerLongPressEvent.Raise(step.held);
        Frame();
        EXPECT_EQ(TextOf("simulated"), step.shown) << step.held;
    }
    minus.PointerUpEvent.Raise();  // the end of a hold takes no step
    Frame();
    EXPECT_EQ(TextOf("simulated"), "4");
}

// Every rule is numbered and followed by a blank line, the last one too. Without any list the rules say that there
// are none; an empty list leaves them empty.
TEST_F(EntryTest, TheRulesAreNumberedAndAnEmptyListIsNotAMissingOne) {
    // The settings are handed out as const; the test writes the rules straight into the client's
    // own copy, so a reference is needed here and not a copy.
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    const std::string cup = Add(R"({"name": "Cash Cup", "type": 1})");
    // Puts the given rules into the settings first, then opens the details, as the text has to be
    // built from the new list.
    const auto rulesShown = [&](std::vector<TournamentRulesInfo> rules) {
        settings.mTournamentRules = std::move(rules);
        ShowDetails(cup);
        Tap("rulesTab");
        const std::string text = Find<ui::Label>("rulesText").Text();
        Back();
        return text;
    };
    // The first list names no type and the second one matches the tournament's. Both are used, and
    // the numbering runs on from one to the other.
    EXPECT_EQ(rulesShown({{.mRules = std::vector<std::string>{"trn_rule_fair_play"}},
                          {.mRules = std::vector<std::string>{"trn_rule_in_time"},
                           .mTypeOfTournament = TournamentType::eTournaments}}),
              "1. <indent=6%>" + GetLocalizedString("trn_rule_fair_play") + "</indent>\n\n2. <indent=6%>" +
                  GetLocalizedString("trn_rule_in_time") + "</indent>\n\n");
    EXPECT_EQ(rulesShown({}), GetLocalizedString("no_rules"));
    // One list without rules differs from no list at all: the text stays empty and the notice
    // isn't shown.
    EXPECT_EQ(rulesShown({{.mRules = std::vector<std::string>{}}}), "");
}

TEST_F(EntryTest, TheFirstCashTimerIsFirstWrittenAtItsFirstStep) {
    Host().SetSDKVisibleStatus(true);
    Host().DisplayUI(eFirstCashTrnt);
    Settle();
    // The name is there as soon as the reply has arrived, while the timer still has no text.
    ASSERT_EQ(TextOf("FirstCashTournamentUI/name"), "First Splash");
    EXPECT_EQ(TextOf("FirstCashTournamentUI/timer"), "");
    double waited = 0;
    ASSERT_TRUE(RunUntil([&] {
        waited += frameSeconds;
        return !TextOf("FirstCashTournamentUI/timer").empty();
    }));
    // The first text comes with the first step of the countdown, about a second later.
    EXPECT_GT(waited, 0.9);
}

// Once the tournament is over, a later display runs no countdown and leaves the timer as it stood.
TEST_F(EntryTest, AnEndedFirstCashTournamentLeavesTheTimerUnwritten) {
    Show(eFirstCashTrnt);
    // Long enough for the timer to have been written once; this text is the one that must survive.
    RunFor(1.5);
    const std::string written = TextOf("FirstCashTournamentUI/timer");
    ASSERT_FALSE(written.empty());
    Tap("FirstCashTournamentUI/close");
    Rest();
    // It began an hour ago and lasted half of one, so it has been over for 1,800 seconds when it
    // arrives.
    const json::Value ended = json::Parse(fmt::format(
        R"({{"status": 200, "trn_details": [{{"id": "ended", "cat": "first_cash", "name": "Gone Splash",
            "start": {}, "dur": 1800, "m_cnt": 10, "entry_type": 4}}]}})",
        server.Now() - 3600));
    server.Inject(Fault::Reply(ended), {.message = Message::eRegisterForFirstCashTournament});
    Show(eFirstCashTrnt);
    ASSERT_EQ(TextOf("FirstCashTournamentUI/name"), "Gone Splash");
    // Several steps would have passed by now if a countdown were running.
    RunFor(3);
    EXPECT_EQ(Top(), eFirstCashTrnt);
    // The old text shows that the later display neither wrote the timer nor cleared it.
    EXPECT_EQ(TextOf("FirstCashTournamentUI/timer"), written);
}

// Each step writes the time held before it; below a second left the offer waits five seconds and registers again.
TEST_F(EntryTest, TheFirstCashTimerCountsDownFromTenAndThenAsksAgain) {
    // Started 1,790 seconds ago with a length of 1,800, so ten seconds are left.
    const json::Value closing = json::Parse(fmt::format(
        R"({{"status": 200, "trn_details": [{{"id": "closing", "cat": "first_cash", "name": "Last Splash",
            "start": {}, "dur": 1800, "m_cnt": 10, "entry_type": 4}}]}})",
        server.Now() - 1790));
    server.Inject(Fault::Reply(closing), {.message = Message::eRegisterForFirstCashTournament});
    Show(eFirstCashTrnt);
    ASSERT_EQ(TextOf("FirstCashTournamentUI/name"), "Last Splash");
    // Includes the request of this opening, so the later checks look for exactly one more.
    const auto asked = server.Received(Message::eRegisterForFirstCashTournament).size();
    // The client reads the server's clock a part of a round trip late, so the count is followed from its first ten.
    for (int frame = 0; frame < 150 && TextOf("FirstCashTournamentUI/timer") != "10 Secs"; ++frame) RunFor(1.0 / 60);
    std::vector<std::string> shown{TextOf("FirstCashTournamentUI/timer")};
    for (int second = 1; second < 10; ++second) {
        RunFor(1);
        shown.push_back(TextOf("FirstCashTournamentUI/timer"));
    }
    // The text for ten is capitalised differently from the others, and the wait above relies on
    // that exact spelling.
    EXPECT_THAT(shown, ElementsAre("10 Secs", "9 secs", "8 secs", "7 secs", "6 secs", "5 secs", "4 secs", "3 secs",
                                   "2 secs", "1 secs"));
    RunFor(1);
    EXPECT_TRUE(IsShown("FirstCashTournamentUI/loading"));
    // With the second before it this makes 4.5 s, still short of the five; the next two seconds
    // pass them, and one request follows.
    RunFor(3.5);
    EXPECT_EQ(server.Received(Message::eRegisterForFirstCashTournament).size(), asked);
    RunFor(2);
    EXPECT_EQ(server.Received(Message::eRegisterForFirstCashTournament).size(), asked + 1);
    // The injected reply was used up by the first request, so the second one gets the sandbox's
    // own tournament.
    EXPECT_EQ(TextOf("FirstCashTournamentUI/name"), "First Splash");
}

TEST_F(EntryTest, TheFirstCashSparksSwellFromTheirSizeAndRestAtItOnceTheOfferClosesWithTheBackSound) {
    Show(eFirstCashTrnt);
    RunFor(4.5);  // past the longest delay
    Object& spark = Find("FirstCashTournamentUI/spark1").Owner();
    // The sparks grow from 1 up to 2.5 at most, and after the delay this one must be on its way.
    EXPECT_GT(spark.LocalScale().x, 1.0f);
    EXPECT_LE(spark.LocalScale().x, 2.5f);
    const int before = ButtonSounds();
    Tap("FirstCashTournamentUI/close");
    EXPECT_EQ(ButtonSounds(), before + 1);
    Rest();
    // Closing in the middle of the growth must not leave the spark at a size in between.
    EXPECT_EQ(spark.LocalScale(), Vec3(1));
}

TEST_F(EntryTest, TheFirstCashOfferRegistersByItselfOrEndsForGood) {
    // The offer registers as soon as it opens, so it is this request that meets the expired
    // session; no tap on the offer is needed to repeat it after the refresh.
    server.ExpireTokens();
    Show(eFirstCashTrnt);
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    Back();
    EXPECT_EQ(TextOf("FirstCashTournamentUI/name"), "First Splash");
    Tap("play");
    Rest();
    EXPECT_THAT(races, ElementsAre(Seeded("first")));
    // Playing does not finish the offer: the flag stays unset and the offer can be shown again.
    EXPECT_EQ(storage::prefs::GetInt("frst_trn_done"), 0);

    // Play before the reply of a later display takes the tournament that the earlier one showed.
    ShowList();
    // The held reply would keep any wait going for its full time, so patience is short until the
    // hold is lifted.
    patience = std::chrono::milliseconds(50);
    server.Inject(Fault::Hold(), {.message = Message::eRegisterForFirstCashTournament});
    // Opened without waiting, so that play can be tapped while the registration is still
    // unanswered.
    Host().DisplayUI(eFirstCashTrnt);
    Frames(2);
    Tap("FirstCashTournamentUI/play");
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    EXPECT_THAT(races, ElementsAre(Seeded("first"), Seeded("first")));

    ShowList();
    // An answer of 200 that brings no tournament closes the screen and stores that the offer is
    // done.
    server.Inject(Fault::Status(200), {.message = Message::eRegisterForFirstCashTournament});
    Show(eFirstCashTrnt);
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_EQ(storage::prefs::GetInt("frst_trn_done"), 1);
}

TEST_F(EntryTest, AFirstCashRefusalThatComesAfterTheScreenClosedStillEndsTheOffer) {
    OpenTheOfferWithItsRefusalLate();
    // The screen closes while the refusal is still on its way; clearing the faults then lets it
    // arrive with nobody there to show it.
    Tap("FirstCashTournamentUI/close");
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    EXPECT_EQ(Top(), eMainMenu);
    // The refusal is recorded even without its screen, or the offer would come back the next time.
    EXPECT_EQ(storage::prefs::GetInt("frst_trn_done"), 1);
}

// A refusal that comes while a dialog covers the offer leaves no spinning screen behind once the dialog closes.
TEST_F(EntryTest, AFirstCashRefusalUnderADialogClosesTheOfferOnceTheDialogHasGone) {
    OpenTheOfferWithItsRefusalLate();
    Host().DisplayUI(eSimpleDialogUI, SimpleDialogUIData{.mLocalizedHeader = "Notice", .mLocalizedYesBtnText = "OK"});
    Frames(2);
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    // The end of the offer is stored at once, while the dialog stays on top undisturbed.
    EXPECT_EQ(storage::prefs::GetInt("frst_trn_done"), 1);
    ASSERT_EQ(Top(), eSimpleDialogUI);
    Tap("SimpleDialogUI/yes");
    Rest();
    // The offer goes together with the dialog, so the player lands on the menu beneath both.
    EXPECT_EQ(Top(), eMainMenu);
}

// Which shares of the places win what, and the tickets that an entry earns, on the details screen.
// Bonus cash may pay part of an entry that is still open; the line beneath says how much, and goes once entered.
TEST_F(EntryTest, TheBonusLineStandsOverAnOpenCashEntryOnly) {
    struct Case {
        const char* tournament;
        bool entered;
        const char* line;
    };
    // The line needs a cash entry that allows bonus and hasn't been made yet. The last case has a
    // bonus limit too, but is paid in tokens.
    for (const Case& each : {
             Case{kCashCup.data(), false, "Pay up to ₹10 with bonus cash"},
             Case{kCashCup.data(), true, ""},
             // A running tournament shows it whatever the fee, one yet to start only with a fee.
             Case{R"({"entry_type": 4, "entry": 0, "bonus_cash": 10})", false, "Pay up to ₹10 with bonus cash"},
             Case{R"({"entry_type": 4, "entry": 0, "bonus_cash": 10, "starts_in": 60})", false, ""},
             Case{R"({"entry_type": 4, "entry": 40, "bonus_cash": 10, "starts_in": 60})", false,
                  "Pay up to ₹10 with bonus cash"},
             Case{R"({"entry_type": 2, "entry": 40, "bonus_cash": 10})", false, ""},
         }) {
        const std::string id = Add(each.tournament);
        // Entered on the server before the details open, so they show the state of an entrant from
        // the start.
        if (each.entered) Enter(id);
        ShowDetails(id);
        EXPECT_EQ(IsShown("TournamentDetailsUI/bonus") ? TextOf("TournamentDetailsUI/bonus") : "", each.line)
            << each.tournament << (each.entered ? " entered" : "");
        Back();
    }
}

// The time left turns orange once it is within the tournament's threshold, as the details are shown.
TEST_F(EntryTest, TheTimeLeftTurnsOrangeWithinItsThreshold) {
    struct Case {
        const char* tournament;
        bool entered;
        bool urgent;
    };
    // The time left lies between 3,000 and 3,600 seconds here, so the two thresholds fall on
    // either side of it. Before the entry the one for registration counts, afterwards the one for
    // the end, and before the start neither does.
    for (const Case& each : {
             Case{R"({"reg_threshold": 3600})", false, true},
             Case{R"({"reg_threshold": 3000})", false, false},
             Case{R"({"end_threshold": 3600})", true, true},
             Case{R"({"end_threshold": 3000, "reg_threshold": 3600})", true, false},
             Case{R"({"starts_in": 60, "reg_threshold": 3600, "end_threshold": 3600})", false, false},
         }) {
        const std::string id = Add(each.tournament);
        if (each.entered) Enter(id);
        ShowDetails(id);
        // Compares two truths, so a case that isn't urgent fails just as well if the colour
        // appears.
        EXPECT_EQ(PropertyOf("TournamentDetailsUI/status", "color") == "#ff592f", each.urgent)
            << each.tournament << (each.entered ? " entered" : "");
        Back();
    }
}

// The places after the last rewarded one get a row of their own without a prize; a stand-a-chance tournament
// describes its prizes in words instead.
TEST_F(EntryTest, ThePrizeBreakupEndsWithTheUnrewardedPlacesOrIsDescribed) {
    // The rewards reach rank 10 of 50, so a third row is added for ranks 11 to 50.
    ShowDetails(Add(R"({"m_cnt": 50, "reward": [{"min": 1, "max": 3, "type": 4, "count": 50},
                                                {"min": 4, "max": 10, "type": 4, "count": 5}]})"));
    ASSERT_EQ(Count("PrizeBreakupItem"), 3);
    EXPECT_EQ(TextOf("PrizeBreakupItem[2]/rank"), "Rank 11 - 50");
    EXPECT_EQ(TextOf("PrizeBreakupItem[2]/amount"), "--");
    Back();

    ShowDetails(Add(R"({"type": 8, "m_cnt": 50, "desc": "Ten lucky riders win a helmet",
                        "reward": [{"min": 1, "max": 10, "type": 4, "count": 5}]})"));
    // This tournament has a reward list too, but its description takes the place of the rows.
    EXPECT_EQ(Count("PrizeBreakupItem"), 0);
    EXPECT_TRUE(IsShown("standAChance"));
    EXPECT_EQ(TextOf("TournamentTabs/description"), "Ten lucky riders win a helmet");
}

TEST_F(EntryTest, TheDetailsShowTheWinnersSharesAndTheTicketsThatAnEntryEarns) {
    struct Shares {
        const char* rewards;
        const char* first;
        const char* second;
    };
    // Tokens take whichever line vouchers or cash left free, and none once both are taken.
    for (const Shares& each : {
             Shares{R"([{"min": 1, "max": 2, "type": 4, "count": 50}, {"min": 3, "max": 5, "type": 2, "count": 10}])",
                    "Token winners: 30%", "Cash winners: 20%"},
             Shares{R"([{"min": 1, "max": 1, "type": 32, "count": 1}, {"min": 2, "max": 3, "type": 4, "count": 5},
                       {"min": 4, "max": 4, "type": 2, "count": 10}])",
                    "Gift winners: 10%", "Cash winners: 20%"},
             Shares{R"([{"min": 1, "max": 5, "type": 2, "count": 10}])", "Token winners: 50%", ""},
         }) {
        ShowDetails(Add(fmt::format(R"({{"m_cnt": 10, "reward": {}}})", each.rewards)));
        EXPECT_EQ(IsShown("shares/first") ? TextOf("shares/first") : "", each.first) << each.rewards;
        EXPECT_EQ(IsShown("shares/second") ? TextOf("shares/second") : "", each.second) << each.rewards;
        Back();
    }

    // The same distribution as for the list rows: 0.99 tickets for an entry of 10 and 1.5 for one
    // of 20.
    server.ChangeSettings(json::Parse(R"({"ticket_dist": [{"amt": 10, "tick": [{"type": 1, "cnt": 0.99}]},
                                                          {"amt": 20, "tick": [{"type": 1, "cnt": 1.5}]}]})"));
    GoToBackground();
    ReturnToForeground();
    Rest();
    // Less than a whole ticket, or an entry that credits none, shows no reward.
    for (const auto& [tournament, shown] :
         {std::pair{R"({"entry_type": 4, "entry": 10, "tickets": 1})", ""},
          {R"({"entry_type": 4, "entry": 20, "tickets": 1})", "Join and get <sprite=2> 1.5"},
          {R"({"entry_type": 4, "entry": 20})", ""}}) {
        ShowDetails(Add(tournament));
        // The label is read even when hidden, but its text counts just when it is shown.
        const std::string text = Find<ui::Label>("TournamentDetailsUI/tickets").Text();
        EXPECT_EQ(IsShown("TournamentDetailsUI/tickets") ? text : "", shown) << tournament;
        Back();
    }
}

}  // namespace
}  // namespace wb::platform
