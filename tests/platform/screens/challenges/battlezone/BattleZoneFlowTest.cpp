/*
 * Plays a paid two-player challenge that starts in a personal chat, and checks what the screens
 * show, which requests reach the sandbox server and what the wallets hold afterwards. The player
 * acts through taps and waits, while the rival's moves go straight to the server or into the
 * shared room. Faults are queued on the server by message kind, so a test has to inject one just
 * before the request that it should meet. The first fixture covers challenges that wait for an
 * answer in the chat; the second makes the game live, so both sides have to meet in a room and get
 * ready before the race.
 */
#include <fmt/format.h>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/screens/common/battlezone/BattleZoneFeesSelectionUI.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "tests/support/challenges/BattleZoneTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum UserinterfaceType;
using json::Value;
using sandbox::Fault;
using Kind = ServerMessageType;

// The rival's helpers speak to the server directly and not through a screen, so the player's side
// has to find out by itself what the rival did.
class BattleZone : public BattleZoneTest {
protected:
    // Reads the wallet that the server keeps, not the figure on a label, so a fee or refund counts
    // only once the server has booked it.
    double Tokens(const std::string& account) { return server.WalletOf(account).tokens; }

    // Joins through the same request a real opponent would send; the room goes under "rid" here,
    // but under "challenge_rid" when a challenge is called off.
    void RivalAccepts(const std::string& room) {
        server.Ask(rival, Kind::eJoinChallengeRoom, Value::Object({{"rid", room}}));
    }

    // Shares its message kind with the player's own cancel and differs by the decline flag.
    // Requests made through Ask do not turn up in server.Received: a later test declines this way
    // and still expects no cancel there.
    void RivalDeclines(const std::string& room) {
        server.Ask(rival, Kind::eCancelChallenge, Value::Object({{"challenge_rid", room}, {"decline", true}}));
    }

    // Call this last in a test, for it closes the chat. With a countdown still running, Back would
    // raise the cancel question and the stack would not be empty.
    void ExpectChatIsFree() {
        EXPECT_FALSE(IsShown("BattleZoneTimerUI"));
        EXPECT_TRUE(CanTap("BattleZoneContentelement"));
        Back();
        EXPECT_EQ(Top(), eNone);
    }
};

// The whole path with an opponent who joins in time: card and countdown in the chat, the match
// screen, the race, and then the prize for the higher score.
TEST_F(BattleZone, FromTheChatToThePrize) {
    OpenChat();
    const std::string room = SendChallenge();
    // This challenge costs 10 tokens and pays 18, the two figures that the wallet checks in these
    // tests are built from.
    EXPECT_EQ(LastBody(Kind::eMatchmakingforChallenge)["id"].AsString(), "zone-tokens-10");
    EXPECT_TRUE(IsShown("ChallengeCard"));
    EXPECT_TRUE(IsShown("BattleZoneTimerUI"));

    RivalAccepts(room);
    // The limit of three seconds shows that the rival's joining ends the wait early, as opposed to
    // the wait running out.
    ASSERT_TRUE(RunUntil([this] { return Top() == eChallengeMatchUI; }, 3));
    ASSERT_TRUE(RunUntil([this] { return racesStarted == 1; }));
    // The rival's 300 is on the server before the player's 500 goes in, so the match can be
    // decided as soon as the player submits.
    server.Ask(rival, Kind::eSetChallengeScoreNew, Value::Object({{"rid", room}, {"score", 300}}));
    Host().SubmitScore({.inScore = 500});
    Wait(5);

    EXPECT_EQ(TextOf("verdict"), "You won!");
    // The winner ends 8 tokens up (10 paid, 18 won), and the rival has lost just the fee of 10.
    EXPECT_EQ(Tokens(me), kTokens - 10 + 18);
    EXPECT_EQ(Tokens(rival), kTokens - 10);
}

// The wait starts as a plain number and then ticks in two digits, which the cancel question repeats.
TEST_F(BattleZone, TheCountdownTicksInTwoDigitsAndTheQuestionRepeatsIt) {
    OpenChat();
    SendChallenge();
    Wait(1);
    const std::string figure = Find<ui::Label>("BattleZoneTimerUI/seconds").Text();
    // The countdown takes its first second at once and another after the second waited above,
    // hence minus two: a wait of 30 would read 28, and one of 11 would read "09".
    const std::int64_t left = SDK().MirvoSDKSettings().BattleZoneWaitTimeInSeconds() - 2;
    EXPECT_EQ(figure, fmt::format("{:02}", left));
    // Label::Text gives the raw text with its markup, whereas TextOf leaves the tags out; the
    // colours and pictures can only be checked on the raw text.
    EXPECT_EQ(Find<ui::Label>("BattleZoneCancelPanel/seconds").Text(),
              "<alpha=#88>" + GetLocalizedString("bz_chlng_begins_in") + " : <alpha=#FF>" + figure);
    EXPECT_EQ(Find<ui::Label>("BattleZoneTimerUI/prize").Text(), GetLocalizedString("prize_pool") + " : <sprite=3> 18");
}

// Each prize currency has its own picture; an amount is rounded to two decimals, halves to the even one.
TEST_F(BattleZone, ThePrizeLineShowsTheCurrencysPictureAndTheRoundedAmount) {
    using enum VirtualCurrency;
    const std::string pool = GetLocalizedString("prize_pool");
    // 2.125 and 0.375 are exact in binary, so both are true ties: 2.125 goes down to 2.12 and
    // 0.375 up to 0.38, each time to an even last digit. Trailing zeros are dropped, as 18 and 7.5
    // show.
    for (const auto& [currency, amount, line] : {std::tuple{eCash, 18.0, " : <sprite=0> 18"},
                                                 {eCoupons, 2.125, " : <sprite=1> 2.12"},
                                                 {eGoldTicket, 7.5, " : <sprite=2> 7.5"},
                                                 {eRallToken, 0.375, " : <sprite=3> 0.38"}}) {
        EXPECT_EQ(PrizePoolLine(ChallengeDetails{.mRewardType = currency, .mRewardCount = amount}), pool + line);
    }
}

// Nobody answers here. When the wait ends the screen asks for the match again, is refused, and
// still starts the race in the room that the first request paid for.
TEST_F(BattleZone, RacesAloneWhenTheWaitRunsOutAndPaysOnceDespiteARefusal) {
    OpenChat();
    const std::string room = SendChallenge();
    // Injected after the challenge has gone out, so the refusal meets the repeat at the end of the
    // wait and not the first request.
    server.Inject(Fault::Status(404), {.message = Kind::eMatchmakingforChallenge});
    ASSERT_TRUE(RunUntil([this] { return racesStarted == 1; }, 60));
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), room);
    // The repeat names the room it already has. Without it the server could not tell the repeat
    // from a new challenge with a new fee.
    EXPECT_EQ(LastBody(Kind::eMatchmakingforChallenge)["rid"].AsString(), room);
    EXPECT_EQ(Tokens(me), kTokens - 10);

    Host().SubmitScore({.inScore = 500});
    Wait(3);
    // The rival has not played, so there is no verdict yet, but the card already names the partner
    // from the chat.
    EXPECT_EQ(TextOf("opponent/name"), kRivalName);
    EXPECT_EQ(TextOf("notice/header"), "Score submitted");
}

// Follows both answers to the cancel question, and a cancel that the server refuses at first.
TEST_F(BattleZone, BackAsksBeforeItCancelsAndRefunds) {
    OpenChat();
    SendChallenge();
    Back();
    // Continuing closes the question and leaves the challenge running, so the fee stays paid.
    Tap("BattleZoneCancelPanel/continue");
    EXPECT_EQ(Tokens(me), kTokens - 10);

    // The refusal is used up by the first cancel. The question is still up after it, which is why
    // the second tap needs no Back before it and goes through.
    server.Inject(Fault::Status(404), {.message = Kind::eCancelChallenge});
    Back();
    Tap("BattleZoneCancelPanel/cancel");
    Settle();
    ASSERT_TRUE(IsShown("BattleZoneTimerUI")) << "a refused cancel leaves the challenge open";
    Tap("BattleZoneCancelPanel/cancel");
    Rest();
    EXPECT_EQ(Tokens(me), kTokens);
    ExpectChatIsFree();
}

// In both halves the server does the work and the reply is lost, so the retry repeats something
// already done. It must neither charge a second fee nor refund twice.
TEST_F(BattleZone, LostRepliesTakeOneFeeAndGiveItBackOnce) {
    OpenChat();
    server.Inject(Fault::DropAfterEffect(), {.message = Kind::eMatchmakingforChallenge});
    const std::string room = SendChallenge();
    Tap("NoNetworkSDKUI/retry");
    Settle();
    EXPECT_TRUE(IsShown("ChallengeCard"));
    // One row means that the retry was matched to the first request's room and did not open
    // another.
    EXPECT_EQ(server.Query("SELECT rid FROM matches").Size(), 1);
    EXPECT_EQ(Tokens(me), kTokens - 10);

    server.Inject(Fault::DropAfterEffect(), {.message = Kind::eCancelChallenge});
    Back();
    Tap("BattleZoneCancelPanel/cancel");
    Settle();
    Tap("NoNetworkSDKUI/retry");
    Rest();
    // The repeated cancel has to name the same room, or the server could not recognise the refund
    // it has already given.
    EXPECT_EQ(LastBody(Kind::eCancelChallenge)["challenge_rid"].AsString(), room);
    EXPECT_EQ(Tokens(me), kTokens);
    ExpectChatIsFree();
}

// The rival's decline gives the fee back at the server, so the chat has to come free even though
// the player's own cancel is turned down.
TEST_F(BattleZone, ADeclinedChallengeFreesTheChatEvenWhenTheCancelFails) {
    OpenChat();
    RivalDeclines(SendChallenge());
    // Has to follow the decline, which is of the same message kind; placed here, the refusal can
    // only meet a cancel that the screen sends.
    server.Inject(Fault::Status(404), {.message = Kind::eCancelChallenge});
    // One second beyond the wait, so that its end has been handled before the checks. The cast is
    // there because the setting is wider than the int that Wait is given.
    Wait(static_cast<int>(SDK().MirvoSDKSettings().BattleZoneWaitTimeInSeconds()) + 1);
    EXPECT_EQ(racesStarted, 0);
    EXPECT_EQ(Tokens(me), kTokens);
    ExpectChatIsFree();
}

// A refusal that names no room leaves nothing to put on a card, unlike the full entry in the next
// test, whose answer does carry a room.
TEST_F(BattleZone, ARefusedChallengeSendsNoCard) {
    OpenChat();
    server.Inject(Fault::Status(404), {.message = Kind::eMatchmakingforChallenge});
    SendChallenge();
    EXPECT_FALSE(IsShown("ChallengeCard"));
    ExpectChatIsFree();
}

// A full entry still names its room: the card goes into the chat, the wait stands unpadded and nothing asks again.
TEST_F(BattleZone, AFullEntryLeavesTheCardAndAStoppedWait) {
    OpenChat();
    server.Inject(Fault::Reply(Value::Object({{"status", 204}, {"rid", "zone-room-full"}})),
                  {.message = Kind::eMatchmakingforChallenge});
    SendChallenge();
    EXPECT_EQ(LastBody(Kind::eSendMessagesForThreads)["challenge_rid"].AsString(), "zone-room-full") << "the card";
    // The label holds the plain length of the wait. A countdown that had started would already
    // have taken a second off, so equality proves that it never ran.
    EXPECT_EQ(TextOf("BattleZoneTimerUI/seconds"),
              std::to_string(SDK().MirvoSDKSettings().BattleZoneWaitTimeInSeconds()));
    // Compares with the number asked so far, so the check does not depend on how many requests
    // sending the challenge took.
    const auto asked = server.Received(Kind::eMatchmakingforChallenge).size();
    Wait(3);
    EXPECT_EQ(server.Received(Kind::eMatchmakingforChallenge).size(), asked);
    Back();
    EXPECT_EQ(Top(), eNone) << "no countdown runs, so back closes the chat";
}

// Opened for a battle, the games screen lies over its chat. Back closes both together, while
// sending a challenge closes the games alone and leaves the countdown in the chat.
TEST_F(BattleZone, TheGamesScreenHandsTheChallengeDownOrClosesItsChat) {
    OpenChat(/*forBattle*/ true);
    ASSERT_EQ(Top(), eBattleZoneAllGamesUI);
    EXPECT_EQ(TextOf("myWins"), "0");
    Back();
    EXPECT_EQ(Top(), eNone);

    OpenChat(/*forBattle*/ true);
    SendChallenge();
    EXPECT_EQ(Top(), ePersonalChatUI);
    EXPECT_TRUE(IsShown("BattleZoneTimerUI"));
}

// Opened straight from a conversation, the screen asks for the record itself: the other side's wins are my losses.
TEST_F(BattleZone, OpenedForItsGamesTheScreenAsksForEachSidesWins) {
    // One win for the player and two for the rival: swapped sides would read 2 and 1, so the
    // uneven figures tell them apart.
    for (const auto& [match, winner] : {std::pair("m1", me), std::pair("m2", rival), std::pair("m3", rival)}) {
        server.Query(fmt::format("INSERT INTO matches (rid, state, winner) VALUES ('{}', 3, '{}')", match, winner));
        // Seats both accounts in the match, since the record on show is the one between the two;
        // {0} reuses the match name for both rows.
        server.Query(
            fmt::format("INSERT INTO seats (rid, account) VALUES ('{0}', '{1}'), ('{0}', '{2}')", match, me, rival));
    }
    OpenChat(/*forBattle*/ true);
    ASSERT_EQ(Top(), eBattleZoneAllGamesUI);
    EXPECT_EQ(TextOf("myWins"), "1");
    EXPECT_EQ(TextOf("opponentWins"), "2");
}

// Opened for its games, the conversation shows them first and loads its partner and messages under them: both the
// strip and the games screen have asked for the record before the partner's profile is asked for.
TEST_F(BattleZone, OpenedForItsGamesTheConversationLoadsUnderTheGames) {
    // Drops what signing in has already asked, so that the list below begins with the opening of
    // the chat.
    server.ClearReceived();
    OpenChat(/*forBattle*/ true);
    ASSERT_EQ(Top(), eBattleZoneAllGamesUI);
    std::vector<Kind> asked;
    // The outer loop walks the requests in the order they arrived, and the inner one picks out the
    // two kinds of interest, so the list keeps their order.
    for (const auto& request : server.Received()) {
        for (const Kind kind : {Kind::eMutualChallengePlayedDetails, Kind::eFriendProfileDetails}) {
            if (request.messageType == static_cast<int>(kind)) asked.push_back(kind);
        }
    }
    EXPECT_THAT(asked, testing::ElementsAre(Kind::eMutualChallengePlayedDetails, Kind::eMutualChallengePlayedDetails,
                                            Kind::eFriendProfileDetails));
}

// The opponent's name comes from the opponent's entry; an entry without one leaves the name that the screen showed.
TEST_F(BattleZone, AnOpponentEntryWithoutANameKeepsTheShownName) {
    OpenChat(/*forBattle*/ true);
    ASSERT_EQ(Top(), eBattleZoneAllGamesUI);
    EXPECT_EQ(TextOf("BattleZoneAllGamesUI/opponent/name"), kRivalName);
    Back();
    ASSERT_EQ(Top(), eNone);

    // The thread carries a different name on purpose: if the screen fell back on the thread,
    // "Someone else" would appear.
    const ChatThreadInfo thread{.mSenderId = rival, .mSenderName = "Someone else"};
    // The first entry, the player's own, is missing, and the opponent's has an account but no
    // name; this case must leave the label alone.
    Show(eBattleZoneAllGamesUI,
         BattleZoneAllGamesUIData{{std::nullopt, ProfileDetails{.mSenderAccountId = rival}}, nullptr, thread});
    ASSERT_EQ(Top(), eBattleZoneAllGamesUI);
    EXPECT_EQ(TextOf("BattleZoneAllGamesUI/opponent/name"), kRivalName);
}

// Tiles that nobody sees fill the last row of games, so that one game stands in the first column, not in the middle.
TEST_F(BattleZone, TheLastRowOfGamesIsFilledWithInvisibleTiles) {
    OpenChat(/*forBattle*/ true);
    ASSERT_EQ(Count("BattleZoneAllGamesUI/BattleZoneContentelement"), 1);
    const ui::Widget& game = Find("BattleZoneAllGamesUI/BattleZoneContentelement");
    // Count takes in the one visible game, yet Find reaches the fillers too: index 3 is the fourth
    // and last tile of the row.
    const ui::Widget& last = Find("BattleZoneAllGamesUI/BattleZoneContentelement[3]");
    // The tile has to stay active to keep its place in the row. Alpha 0 and no interaction make it
    // unseen and untouchable instead.
    EXPECT_TRUE(last.Owner().IsActive());
    EXPECT_EQ(last.Alpha(), 0);
    EXPECT_FALSE(last.IsInteractable());
    EXPECT_LT(game.ScreenRect().Center().x, last.ScreenRect().Center().x);

    Tap("BattleZoneAllGamesUI/BattleZoneContentelement");
    Settle();
    // The fade after a tap must pass the fillers by, or they would turn up as faint empty tiles.
    EXPECT_EQ(last.Alpha(), 0) << "a tap fades the other games only";
}

// Four games to a row, in the catalogue's order, without the games that run elsewhere or that the settings leave out;
// invisible tiles fill the last row, and a later display with more games takes them first.
TEST_F(BattleZone, TheGamesStandFourToARowInTheCataloguesOrder) {
    ChangeSettings(Value::Object({{"exclude_bz_games", json::Array{Value("left-out")}}}));
    // Has the server answer with the given number of games, loads that catalogue and opens the
    // screen on it. For five games the list runs g0, g1, elsewhere, g2, left-out, g3, g4, of which
    // five may be shown.
    const auto showCatalogue = [this](int games) {
        json::Array details;
        for (int i = 0; i < games; ++i) {
            details.push_back(Value::Object(
                {{"id", fmt::format("g{}", i)}, {"game_name", fmt::format("Game {}", i)}, {"embedded", true}}));
            // This entry has no "embedded" flag, and that alone keeps it off the screen.
            if (i == 1) details.push_back(Value::Object({{"id", "elsewhere"}, {"game_name", "Elsewhere"}}));
            if (i == 2)
                details.push_back(Value::Object({{"id", "left-out"}, {"game_name", "Left out"}, {"embedded", true}}));
        }
        // The checksum follows the count (c5, c2, c6), so no catalogue can be taken for the one
        // loaded before it.
        server.Inject(Fault::Reply(Value::Object(
                          {{"status", 200}, {"checksum", fmt::format("c{}", games)}, {"details", details}})),
                      {.message = Kind::eGetAllGamesDetails});
        SDK().Games().GetAllGamesGameDetails({});
        Settle();
        const ChatThreadInfo thread{.mSenderId = rival, .mSenderName = kRivalName};
        Show(eBattleZoneAllGamesUI,
             BattleZoneAllGamesUIData{{std::nullopt, ProfileDetails{.mSenderAccountId = rival}}, nullptr, thread});
    };
    // Indexes games and fillers alike, in the order in which they stand.
    const auto tile = [this](int i) -> const ui::Widget& {
        return Find(fmt::format("BattleZoneAllGamesUI/BattleZoneContentelement[{}]", i));
    };
    // Count leaves the invisible tiles out, so the list ends at the last real game.
    const auto names = [this] {
        std::vector<std::string> shown;
        for (int i = 0; i < Count("BattleZoneAllGamesUI/BattleZoneContentelement"); ++i)
            shown.push_back(TextOf(fmt::format("BattleZoneAllGamesUI/BattleZoneContentelement[{}]/name", i)));
        return shown;
    };

    showCatalogue(5);
    EXPECT_THAT(names(), testing::ElementsAre("Game 0", "Game 1", "Game 2", "Game 3", "Game 4"));
    EXPECT_FLOAT_EQ(tile(4).ScreenRect().Center().x, tile(0).ScreenRect().Center().x) << "the fifth opens a row";
    // Screen y grows upwards, so a smaller y means the row beneath.
    EXPECT_LT(tile(4).ScreenRect().Center().y, tile(0).ScreenRect().Center().y);
    // Five games leave tiles 5 to 7 as fillers. Each stands under the tile four places before it,
    // so tile 5 is under tile 1.
    for (int i = 5; i < 8; ++i) {
        EXPECT_TRUE(tile(i).Owner().IsActive() && tile(i).Alpha() == 0 && !tile(i).IsInteractable()) << i;
        EXPECT_FLOAT_EQ(tile(i).ScreenRect().Center().x, tile(i - 4).ScreenRect().Center().x) << i;
    }
    Back();

    // Fewer games than before: the three left over from the first display must be gone from the
    // list.
    showCatalogue(2);
    EXPECT_THAT(names(), testing::ElementsAre("Game 0", "Game 1"));
    Back();

    // The sixth game takes a tile that was a filler before, so it must be visible again and stand
    // in the second column.
    showCatalogue(6);
    EXPECT_THAT(names(), testing::ElementsAre("Game 0", "Game 1", "Game 2", "Game 3", "Game 4", "Game 5"));
    EXPECT_FLOAT_EQ(tile(5).ScreenRect().Center().x, tile(1).ScreenRect().Center().x);
}

// From the chat's strip the screen shows the record that the strip brought, and closing it leaves the chat open.
TEST_F(BattleZone, FromTheStripTheGamesScreenShowsItsRecordAndLeavesTheChatOpen) {
    OpenChat();
    ASSERT_EQ(Top(), ePersonalChatUI);
    // From here on a request for the record could come only from the games screen, which is what
    // the check for none relies on.
    server.ClearReceived();
    const ChatThreadInfo thread{.mSenderId = rival, .mSenderName = kRivalName};
    Show(eBattleZoneAllGamesUI, BattleZoneAllGamesUIData{{ProfileDetails{.mChallengeWonCount = 3},
                                                          ProfileDetails{.mChallengeWonCount = 12, .mName = "Zed"}},
                                                         nullptr,
                                                         thread});
    EXPECT_EQ(TextOf("myWins"), "3");
    EXPECT_EQ(TextOf("opponentWins"), "12");
    // The entry's name wins over the thread's, which holds the rival's usual name.
    EXPECT_EQ(TextOf("BattleZoneAllGamesUI/opponent/name"), "Zed");
    EXPECT_TRUE(server.Received(Kind::eMutualChallengePlayedDetails).empty()) << "the strip has the record already";
    Back();
    EXPECT_EQ(Top(), ePersonalChatUI);

    // Before the strip has its record, the conversation tells who the opponent is, and the chat still stays open.
    Show(eBattleZoneAllGamesUI, BattleZoneAllGamesUIData{{}, nullptr, thread});
    // The screen last showed "Zed", so the rival's name can only come from the thread. With no
    // entry at all the thread is used; an entry that merely lacks a name leaves the label as it
    // was.
    EXPECT_EQ(TextOf("BattleZoneAllGamesUI/opponent/name"), kRivalName);
    Back();
    EXPECT_EQ(Top(), ePersonalChatUI);
}

TEST_F(BattleZone, OffersTokenFeesOnlyAndKeepsTheLastChoiceUntilANewOne) {
    Show(eBattleZoneNewFeesUI, BZFeesData{});
    ASSERT_EQ(Count("BattleZoneFeesItem"), 2);
    Tap("BattleZoneFeesItem[1]");
    EXPECT_EQ(TextOf("start/fee"), "Start for   50");  // two spaces, the token, one more
    Back();

    // With the list refused there is nothing to choose from, so the 50 shown next must have been
    // kept from the first opening.
    server.Inject(Fault::Status(404), {.message = Kind::eGetAvailableChallengesForCategories});
    Show(eBattleZoneNewFeesUI, BZFeesData{});
    EXPECT_TRUE(IsShown("empty"));
    EXPECT_EQ(TextOf("start/fee"), "Start for   50");  // two spaces, the token, one more
    Tap("BattleZoneNewFeesUI/start");
    Rest();
    EXPECT_EQ(Top(), eEntryConfirmationChallengeUI);
    Back();  // not confirmed: the choice stands
    Rest();
    EXPECT_EQ(Top(), eBattleZoneNewFeesUI);
    EXPECT_EQ(TextOf("start/fee"), "Start for   50");
}

// With no fee on offer and none chosen earlier, Start names no amount, and tapping it must not
// lead to the confirmation.
TEST_F(BattleZone, BeforeAnyChoiceStartIsOnShowAndDoesNothing) {
    server.Inject(Fault::Status(404), {.message = Kind::eGetAvailableChallengesForCategories});
    Show(eBattleZoneNewFeesUI, BZFeesData{});
    EXPECT_EQ(TextOf("start/fee"), "Start for");
    Tap("BattleZoneNewFeesUI/start");
    Rest();
    EXPECT_EQ(Top(), eBattleZoneNewFeesUI);
}

// Each fee goes to its list, and only the token list is on show: 0.5 tokens has no whole part, so it is a free fee.
TEST_F(BattleZone, OnlyTokenFeesWithAWholePartAreOfferedThoughEveryFeeHasItsButton) {
    // The token fee of 20 is the one shown. 0.5 tokens, the gold tickets and the zero fee go to
    // the free list in the server's order, and the 10.126 in cash goes to the cash list, where the
    // button rounds it to 10.13.
    const Value fees = json::Parse(R"({"status": 200, "challenges": [
        {"id": "c10", "type": 64, "entry_type": 4, "entry": 10.126},
        {"id": "t05", "type": 64, "entry_type": 2, "entry": 0.5},
        {"id": "t20", "type": 64, "entry_type": 2, "entry": 20},
        {"id": "g05", "type": 64, "entry_type": 1, "entry": 5},
        {"id": "f00", "type": 64, "entry_type": 2, "entry": 0}]})");
    server.Inject(Fault::Reply(fees), {.message = Kind::eGetAvailableChallengesForCategories});
    Show(eBattleZoneNewFeesUI, BZFeesData{});
    ASSERT_EQ(Count("BattleZoneFeesItem"), 1);
    EXPECT_EQ(TextOf("BattleZoneFeesItem/fee"), "  20");
    // Start names the single token fee without a tap.
    EXPECT_EQ(TextOf("start/fee"), "Start for   20");
    EXPECT_EQ(Find<ui::Label>("freeFees/BattleZoneFeesItem[0]/fee").Text(), "<sprite=2>  0.5");
    EXPECT_EQ(Find<ui::Label>("freeFees/BattleZoneFeesItem[1]/fee").Text(), "<sprite=2>  5") << "gold tickets";
    EXPECT_EQ(Find<ui::Label>("freeFees/BattleZoneFeesItem[2]/fee").Text(), "Free");
    EXPECT_EQ(Find<ui::Label>("cashFees/BattleZoneFeesItem/fee").Text(), "₹ 10.13");

    // Chosen, the cash fee is named unrounded; a fee of another kind leaves the line; a free one says so.
    const std::pair<const char*, const char*> choices[] = {{"cashFees/BattleZoneFeesItem", "Start for ₹ 10.126"},
                                                           {"freeFees/BattleZoneFeesItem[1]", "Start for ₹ 10.126"},
                                                           {"freeFees/BattleZoneFeesItem[2]", "Start for free"}};
    // The order matters, for each line depends on the choice before it: the gold tickets are
    // expected to leave the cash fee standing, and the zero fee then replaces it.
    for (const auto& [fee, line] : choices) {
        // Clicks the button itself, because a tap could not reach a list that is hidden.
        Find<ui::Button>(fee).Click();
        EXPECT_EQ(Find<ui::Label>("start/fee").Text(), line) << fee;
    }
}

// A tap in the chat's strip opens the fee screen and also passes the game to a fee panel inside
// the chat, which takes the name but stays hidden and asks for no fees.
TEST_F(BattleZone, TheChatsStripGivesItsHiddenFeePanelTheTappedGame) {
    OpenChat();
    server.ClearReceived();
    Tap("BattleZoneContentelement");
    Settle();
    EXPECT_EQ(Top(), eBattleZoneNewFeesUI);
    EXPECT_EQ(server.Received(Kind::eGetAvailableChallengesForCategories).size(), 1u) << "only the fee screen asks";
    EXPECT_FALSE(IsShown("PersonalChatUI/BattleZoneFeesSelectionUI"));
    EXPECT_EQ(Find<ui::Label>("PersonalChatUI/BattleZoneFeesSelectionUI/gameName").Text(), "Wake Blitz");
}

TEST_F(BattleZone, EachTapOnAGameAlsoFillsTheHiddenFeePanel) {
    OpenChat(/*forBattle*/ true);
    server.ClearReceived();
    Tap("BattleZoneContentelement");
    Settle();
    // Here the hidden panel loads the fees as well as the fee screen, so one tap makes two
    // requests; the same tap in the chat's strip makes one.
    EXPECT_EQ(server.Received(Kind::eGetAvailableChallengesForCategories).size(), 2u);
    EXPECT_FALSE(IsShown("feesSelection"));
    // Every fee the server offers, cash and free ones too, beside the two token fees on show.
    EXPECT_EQ(
        Find<BattleZoneFeesSelectionUI>("BattleZoneAllGamesUI/BattleZoneFeesSelectionUI").ChallengeDetials().size(),
        5u);
    for (const char* below : {"PersonalChatUI", "BattleZoneAllGamesUI"})
        EXPECT_TRUE(Find<SDKUserInterface>(below).MainCanvas().IsEnabled()) << below << " stays drawn beneath";

    // The way back must find the games usable again, with the filled panel still out of sight.
    Back();
    EXPECT_EQ(Top(), eBattleZoneAllGamesUI);
    EXPECT_FALSE(IsShown("feesSelection"));
    EXPECT_TRUE(CanTap("BattleZoneContentelement"));
}

// For a live game the race needs both players in one room. The game is made live before the chat
// opens, so that the chat meets it as a live one; the tests then begin in the open chat.
class LiveBattleZone : public BattleZone {
protected:
    void SetUp() override {
        BattleZone::SetUp();
        MakeGameLive();
        OpenChat();
    }
};

TEST_F(LiveBattleZone, StartsWhenTheOpponentIsReady) {
    const std::string room = SendChallenge();
    EXPECT_TRUE(IsShown("ChallengeCard"));
    RivalEntersRoom(room);
    // Gives the pair time to be registered, which comes about half a second after the rival
    // enters.
    Wait(2);
    EXPECT_TRUE(LastBody(Kind::eSynchronousMatch)["initiator"].AsBool());
    // Registered but not ready: the chat stays on top until the rival is ready as well.
    EXPECT_EQ(Top(), ePersonalChatUI);

    RivalGetsReady();
    ASSERT_TRUE(RunUntil([this] { return racesStarted == 1; }));
    EXPECT_EQ(Tokens(me), kTokens - 10);
    EXPECT_TRUE(server.Received(Kind::eCancelChallenge).empty());
}

TEST_F(LiveBattleZone, ALostRegistrationIsPaidOnce) {
    const std::string room = SendChallenge();
    // The rival's entry sets off the registration, so the fault has to be in place before it.
    server.Inject(Fault::DropAfterEffect(), {.message = Kind::eSynchronousMatch});
    RivalEntersRoom(room);
    Wait(1);
    Tap("NoNetworkSDKUI/retry");
    Settle();
    RivalGetsReady();
    ASSERT_TRUE(RunUntil([this] { return racesStarted == 1; }));
    // The lost registration and its repeat both reached the server, yet the fee was taken once.
    EXPECT_EQ(server.Received(Kind::eSynchronousMatch).size(), 2u);
    EXPECT_EQ(Tokens(me), kTokens - 10);
}

// Two endings in one chat: a decline ends the wait without a cancel from the player, while a wait
// that runs out sends a cancel marked as a time-out.
TEST_F(LiveBattleZone, EndsWithADeclineOrATimeOut) {
    RivalDeclines(SendChallenge());
    Wait(4);
    EXPECT_FALSE(IsShown("BattleZoneTimerUI"));
    EXPECT_TRUE(server.Received(Kind::eCancelChallenge).empty());

    SendChallenge();
    // Live challenges wait by a setting of their own, not by the one used for challenges without a
    // room.
    Wait(static_cast<int>(SDK().MirvoSDKSettings().ChallengeSyncWaitTimeInSeconds()) + 1);
    EXPECT_TRUE(LastBody(Kind::eCancelChallenge)["timeout"].AsBool());
    EXPECT_FALSE(Host().SynchronousPhotonChallenge().IsConnected());
    ExpectChatIsFree();
}

TEST_F(LiveBattleZone, AnOpponentWhoNeverGetsReadyCostsNobodyTheFee) {
    const std::string room = SendChallenge();
    RivalEntersRoom(room);
    Wait(2);
    ASSERT_EQ(Tokens(me), kTokens - 10);
    // Registers the rival as the rival's own device would, so that both fees are taken and both
    // have to come back.
    server.Ask(rival, Kind::eSynchronousMatch,
               Value::Object({{"rid", room}, {"id", "zone-tokens-10"}, {"players", Value::List({rival, me})}}));
    ASSERT_EQ(Tokens(rival), kTokens - 10);

    // Two seconds of the wait have passed already, so its full length from here runs beyond the
    // end.
    Wait(static_cast<int>(SDK().MirvoSDKSettings().ChallengeSyncWaitTimeInSeconds()));
    EXPECT_EQ(racesStarted, 0);
    EXPECT_TRUE(LastBody(Kind::eCancelChallenge)["timeout"].AsBool());
    EXPECT_EQ(Tokens(me), kTokens);
    EXPECT_EQ(Tokens(rival), kTokens);
    ExpectChatIsFree();
}

// The opponent who entered is registered half a second later even when gone again; the wait's end gives the fee back.
TEST_F(LiveBattleZone, AnOpponentWhoLeavesAtOnceIsRegisteredAndTheTimeOutRefunds) {
    const std::string room = SendChallenge();
    RivalEntersRoom(room);
    rivalRoom.LeaveRoom();
    Wait(2);
    // The registration goes out although the rival has left, so a fee is paid that the time-out
    // has to return.
    EXPECT_EQ(server.Received(Kind::eSynchronousMatch).size(), 1u);

    Wait(static_cast<int>(SDK().MirvoSDKSettings().ChallengeSyncWaitTimeInSeconds()));
    EXPECT_EQ(racesStarted, 0);
    EXPECT_TRUE(LastBody(Kind::eCancelChallenge)["timeout"].AsBool());
    EXPECT_EQ(Tokens(me), kTokens);
    ExpectChatIsFree();
}

TEST_F(LiveBattleZone, AReturnFromTheBackgroundCancelsOnceARoomHasBeenJoinedOnThePanel) {
    // The frame in between lets the game run once in the background before it returns, and the
    // second afterwards leaves time for the cancel to go out.
    const auto leaveAndReturn = [this] {
        GoToBackground();
        Frame();
        ReturnToForeground();
        Wait(1);
    };
    SendChallenge();
    leaveAndReturn();
    EXPECT_FALSE(IsShown("BattleZoneTimerUI"));
    ASSERT_EQ(server.Received(Kind::eCancelChallenge).size(), 1u);

    // The panel remembers the joined room: the next challenge is called off before it has a room of its own.
    server.Inject(Fault::Status(404), {.message = Kind::eGetRoomIdForSynchronous});
    SendChallenge();
    leaveAndReturn();
    // The count runs on from the first challenge, so two means exactly one cancel for each.
    ASSERT_EQ(server.Received(Kind::eCancelChallenge).size(), 2u);
    EXPECT_TRUE(LastBody(Kind::eCancelChallenge)["timeout"].AsBool());
}

// When the server refuses the time-out's cancel, the panel stays at zero. The countdown is over by
// then, so Back closes the chat without asking.
TEST_F(LiveBattleZone, ARefusedTimeOutLeavesTheStoppedCountdown) {
    SendChallenge();
    server.Inject(Fault::Status(404), {.message = Kind::eCancelChallenge});
    Wait(static_cast<int>(SDK().MirvoSDKSettings().ChallengeSyncWaitTimeInSeconds()) + 1);
    EXPECT_TRUE(LastBody(Kind::eCancelChallenge)["timeout"].AsBool());
    EXPECT_TRUE(IsShown("BattleZoneTimerUI"));
    EXPECT_EQ(TextOf("BattleZoneTimerUI/seconds"), "00");
    Back();
    EXPECT_EQ(Top(), eNone);
}

// The panel has joined a room here too, but that challenge has been raced. A return from the
// background must not call it off and undo a match already played.
TEST_F(LiveBattleZone, AFinishedChallengeIsNotCancelledByAReturn) {
    const std::string room = SendChallenge();
    RivalEntersRoom(room);
    Wait(2);
    RivalGetsReady();
    ASSERT_TRUE(RunUntil([this] { return racesStarted == 1; }));
    OpenChat();
    ASSERT_EQ(Top(), ePersonalChatUI);
    GoToBackground();
    Frame();
    ReturnToForeground();
    Wait(1);
    EXPECT_TRUE(server.Received(Kind::eCancelChallenge).empty());
}

}  // namespace
}  // namespace wb::test
