/*
 * Brings challenges to their end against a sandbox server and checks what the result screen and
 * the entry confirmation show, ask for and submit. A test usually calls Pair, lets the rival score
 * or quit, opens the result through FinishRace or ShowResult, and then reads widgets by path or
 * the messages the server received. The tables for bot scores, balance and prize lines call the
 * text and score functions directly, with no screen. ChallengeEntry is the same fixture under a
 * second name, so its tests share the set-up and the helpers.
 */
#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "platform/screens/challenges/result/ChallengeOutcome.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "tests/support/challenges/PairedChallengeTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum UserinterfaceType;
using json::Value;

class ChallengeResult : public PairedChallengeTest {
protected:
    void SetUp() override {
        // Has to be in place before the base class starts the platform. At 0 no rating dialog
        // comes up over the result, which would otherwise be the top screen in many of these
        // tests.
        server.ChangeSettings(Value::Object({{"chlgs_rating_count", 0}}));
        PairedChallengeTest::SetUp();
    }

    // Checks the polling period from both sides. It first waits for one poll, to measure from a
    // known moment; for 5 s it then expects silence up to 4.8 s and exactly one request by 5.2 s.
    void ExpectPollsEvery(float seconds) {
        const auto polls = [this] { return server.Received(ServerMessageType::eGetChallengeResult).size(); };
        Pair();
        FinishRace(900);
        // Drops the request made on opening, so that the wait below ends at a timed poll.
        server.ClearReceived();
        ASSERT_TRUE(RunUntil([&polls] { return polls() > 0; }, seconds + 1));
        server.ClearReceived();
        RunFor(seconds - 0.2f);
        EXPECT_EQ(polls(), 0u);
        RunFor(0.4f);
        EXPECT_EQ(polls(), 1u);
    }

    // Compares only the end of the text, as a currency picture may stand before the amount. The
    // blank belongs to the match: without it, "9" would also accept "19".
    bool RewardIs(const std::string& side, const std::string& amount) {
        return TextOf(side + "/reward").ends_with(" " + amount);
    }
};

TEST_F(ChallengeResult, WaitsForTheOpponentAndThenPaysTheWinner) {
    Pair();
    FinishRace(900);
    EXPECT_EQ(LastBody(ServerMessageType::eSetChallengeScoreNew)["dur"].AsInt(), 61);
    // After an ordinary finish only the player's own score is sent; the opponent's goes along only
    // in the message for aborted and bot races.
    EXPECT_FALSE(LastBody(ServerMessageType::eSetChallengeScoreNew).Contains("opp_score"));
    EXPECT_EQ(TextOf("notice/header"), "Score submitted");
    EXPECT_EQ(storage::prefs::GetInt("chlng_played"), 1);
    EXPECT_FALSE(IsShown("newMatch"));

    Show(eSimpleDialogUI);
    server.ClearReceived();
    // Six seconds is more than one polling period, so a poll falls due while the screen is
    // covered. It is held back and goes out within the two frames after the dialog closes, instead
    // of a full period later.
    RunFor(6);
    EXPECT_TRUE(server.Received(ServerMessageType::eGetChallengeResult).empty()) << "no polling under another screen";
    RivalScores(400);
    Stack().OnClose();
    Frame();
    Frame();
    Settle();
    EXPECT_EQ(server.Received(ServerMessageType::eGetChallengeResult).size(), 1u) << "the time under it counts";
    Rest();
    RunFor(3);
    EXPECT_EQ(TextOf("verdict"), "You won!");
    EXPECT_EQ(TextOf("opponent/score"), "400");
    EXPECT_TRUE(RewardIs("me", "9") && RewardIs("opponent", "0"));
    EXPECT_TRUE(IsShown("me/crown"));
    EXPECT_FALSE(IsShown("opponent/crown"));
    EXPECT_TRUE(TextOf("ChallengeResultUI/balance").ends_with(" 104"));
    EXPECT_TRUE(IsShown("newMatch"));

    server.ClearReceived();
    // Once the outcome is known the polling must end; six seconds would have held another request.
    RunFor(6);
    EXPECT_TRUE(server.Received(ServerMessageType::eGetChallengeResult).empty());
}

// The result never tells the stack to stop drawing what lies under it.
TEST_F(ChallengeResult, TheScreenBelowStaysDrawn) {
    Pair();
    // The rival's score is in before the race ends, so the outcome is settled when the result
    // opens over the dialog.
    RivalScores(400);
    Show(eSimpleDialogUI);
    FinishRace(900);
    ASSERT_EQ(Top(), eChallengeResultUI);
    const ISDKUserInterface* below = Stack().Find(eSimpleDialogUI);
    ASSERT_NE(below, nullptr);
    EXPECT_TRUE(below->MainCanvas().IsEnabled());
}

TEST_F(ChallengeResult, ALostReplyPaysThePrizeOnce) {
    Pair();
    RivalScores(400);
    // The server books the score but its reply is lost, so the retry sends the same score again.
    // Winnings of 9, not 18, show that the second one is not paid.
    server.Inject(sandbox::Fault::DropAfterEffect(), {.message = ServerMessageType::eSetChallengeScoreNew});
    FinishRace(900);
    EXPECT_FALSE(Shows("You won!"));
    Tap("NoNetworkSDKUI/retry");
    RunFor(3.5f);
    Settle();
    EXPECT_EQ(TextOf("verdict"), "You won!");
    EXPECT_TRUE(RewardIs("me", "9"));
    EXPECT_EQ(server.WalletOf(me).winnings, 9);
}

TEST_F(ChallengeResult, ShowsALossAndATie) {
    Pair();
    // One point decides: 901 against 900 gives the rival the whole 9. Equal scores split it into
    // 4.5 each, and nobody wears the crown.
    RivalScores(901);
    FinishRace(900);
    EXPECT_EQ(TextOf("verdict"), "You lost");
    EXPECT_TRUE(RewardIs("me", "0") && RewardIs("opponent", "9"));
    EXPECT_TRUE(IsShown("opponent/crown"));
    Back();

    Pair();
    RivalScores(900);
    FinishRace(900);
    EXPECT_EQ(TextOf("verdict"), "It's a tie!");
    EXPECT_TRUE(RewardIs("me", "4.5") && RewardIs("opponent", "4.5"));
    EXPECT_EQ(Count("crown"), 0);
}

TEST_F(ChallengeResult, TheBackgroundFollowsTheReplyAndTheHeaderTheOutcomeAfterTheSword) {
    const auto look = [&](const char* property) { return PropertyOf("ChallengeResultUI", property) == "true"; };
    Pair();
    RivalScores(901);
    // Opened without the usual helper, which would run past the moment of interest: the reply has
    // already turned the background grey while the header still waits for the sword.
    Host().DisplayUI(eChallengeResultUI,
                     ChallengeResultUIData{.mChallengeInfo = match, .mScore = 900, .mShoulSubmitScore = true});
    ASSERT_TRUE(RunUntil([&] { return look("greyBackground"); }));
    EXPECT_FALSE(look("darkHeader")) << "before the sword is in";
    RunFor(1);
    EXPECT_TRUE(look("darkHeader"));
}

TEST_F(ChallengeResult, ANewMatchIsConfirmedAndReplacesTheResult) {
    Pair();
    RivalScores(400);
    FinishRace(900);
    Tap("newMatch");
    Rest();
    // Cancelling must lead back to the same result; only paying goes on.
    Tap("EntryPanel/cancel");
    ASSERT_EQ(Top(), eChallengeResultUI);

    Tap("newMatch");
    Rest();
    Tap("EntryPanel/pay");
    EXPECT_EQ(Top(), eChallengeMatchUI);
    // The old result is gone from the stack and not just covered, so going back from the new match
    // cannot bring it up again.
    EXPECT_EQ(Stack().Find(eChallengeResultUI), nullptr);
}

TEST_F(ChallengeResult, AnUnusableReplyShowsNothingOfTheLastChallenge) {
    Pair();
    // A real win comes first, so that the screen has a verdict to forget. Had the bad replies left
    // the texts alone, "You won!" would still be there.
    Quits(rival);
    FinishRace(900);
    ASSERT_EQ(TextOf("verdict"), "You won!");
    Back();

    // A well-formed leaderboard that lists only the rival, so this player's own row cannot be
    // found.
    const Value withoutOwnRow = Value::Object(
        {{"status", 200}, {"leaderboard", Value::Object({{rival, Value::Object({{"account_id", rival}})}})}});
    // A failed request or one without a leaderboard only stops the spinner; a result without this player says so.
    const struct {
        sandbox::Fault fault;
        bool isNoticeShown;
    } cases[] = {{sandbox::Fault::Status(404), false},
                 {sandbox::Fault::Reply(Value::Object({{"status", 200}})), false},
                 {sandbox::Fault::Reply(withoutOwnRow), true}};
    for (const auto& [fault, isNoticeShown] : cases) {
        server.Inject(fault, {.message = ServerMessageType::eGetChallengeResult});
        ShowResult({.mChallengeInfo = match});
        EXPECT_EQ(Shows("No result yet"), isNoticeShown);
        EXPECT_FALSE(Shows("You won!"));
        EXPECT_FALSE(IsShown("ChallengeResultUI/loading"));
        Tap("ChallengeResultUI/back");
        EXPECT_EQ(Top(), eNone);
    }
}

TEST_F(ChallengeResult, ABotsScoreGoesWithThePlayers) {
    // The bot match is requested from the server directly, not through the match screen, so the
    // test fills in the room and the opponent itself.
    const Value reply =
        server.Ask(me, ServerMessageType::eMatchmakingforBOTChallenge, Value::Object({{"id", "duel-5"}}));
    match = {.mChallengeDetails = Challenge("duel-5"), .mRoomID = reply["rid"].AsString()};
    // The bot's account is not taken from the reply. It is the seat added last, hence the
    // descending order and the first row.
    match.mOpponentAccountId =
        server.Query("SELECT account FROM seats ORDER BY rowid DESC").Items().front()["account"].AsString();
    ShowResult({.mChallengeInfo = match, .mScore = 100, .mShoulSubmitScore = true, .mOpponentBotScore = 50});
    // Both scores travel in one message, the one otherwise used when a race was broken off.
    EXPECT_EQ(LastBody(ServerMessageType::eSetChallengeScoreOpponentAbort)["opp_score"].AsInt(), 50);
    EXPECT_EQ(TextOf("verdict"), "You won!");
}

// A player who left the race submits what the room knows of the opponent: -1 when the opponent shared no score.
TEST_F(ChallengeResult, APlayerWhoLeftTheRaceSubmitsTheOpponentsRoomScore) {
    Pair();
    ShowResult({.mChallengeInfo = match,
                .mScore = 300,
                .mShoulSubmitScore = true,
                .mTimeTakenInSecs = 12.5,
                .mPlayerAborted = true});
    const Value body = LastBody(ServerMessageType::eSetChallengeScoreOpponentAbort);
    EXPECT_EQ(body["score"].AsInt(), 300);
    EXPECT_EQ(body["dur"].AsInt(), 12);
    EXPECT_EQ(body["opp_score"].AsInt(), -1);
    // The two submitting messages exclude each other: a player who left sends the abort form and
    // no ordinary score.
    EXPECT_TRUE(server.Received(ServerMessageType::eSetChallengeScoreNew).empty());
}

// While the opponent races, the result is asked for every 5 s, or every 2.5 s in a real-time game.
TEST_F(ChallengeResult, AsksForTheResultEveryFiveSecondsWhileTheOpponentRaces) {
    ExpectPollsEvery(5);
}

TEST_F(ChallengeResult, AsksForTheResultEveryTwoAndAHalfSecondsInARealTimeGame) {
    // The game is made live before the players are paired, so the match runs as a real-time one
    // from its start.
    MakeGameLive();
    ExpectPollsEvery(2.5f);
}

TEST_F(ChallengeResult, BotScores) {
    // An own score of 0 is sent as 1, and a proposal of -3 is raised to 0. A proposal below the
    // player's score stays, as 50 does against 100. One of 120 falls to 90 when the race has an
    // earlier point of 90 below the final 100. With two points both at 100 it lands from 91 to 95,
    // and with a single point it stays 120.
    const struct {
        std::int64_t own, proposal;
        std::vector<ScoreTimeHolder> points;
        // Two bounds instead of one value, because the case with two equal points may give a
        // range; in the other rows they coincide and so demand an exact score.
        std::int64_t sentOwn, leastBot, mostBot;
    } cases[] = {
        {0, 0, {}, 1, 0, 0},
        {100, -3, {{1, 100}}, 100, 0, 0},
        {100, 50, {{1, 90}, {2, 100}}, 100, 50, 50},
        {100, 120, {{1, 90}, {2, 100}}, 100, 90, 90},
        {100, 120, {{1, 100}, {2, 100}}, 100, 91, 95},
        {100, 120, {{1, 100}}, 100, 120, 120},
    };
    for (const auto& race : cases) {
        const SubmittedScores scores =
            ScoresAgainstBot({.mScore = race.own, .mPlayInfo = race.points, .mOpponentBotScore = race.proposal});
        EXPECT_EQ(scores.mOwn, race.sentOwn);
        EXPECT_GE(scores.mOpponent, race.leastBot);
        EXPECT_LE(scores.mOpponent, race.mostBot);
    }
}

TEST_F(ChallengeResult, TheBalanceShowsOnlyWholeFiguresFromAThousand) {
    // Below a thousand up to two decimals remain, as in 999.99 for 999.994; from a thousand on
    // only the whole part does, as in 1234 for 1234.567.
    const struct {
        double tokens, cash;
        const char* tokensText;
        const char* cashText;
    } cases[] = {
        {1234.567, 12.5, "1234", "12.5"},
        {999.996, 999.994, "999", "999.99"},  // the first rounds to 1000, so only its whole part shows
        {0, 1000, "0", "1000"},
    };
    for (const auto& wallet : cases) {
        // Tokens stand first with picture 2, cash second with picture 1, although the wallet names
        // cash first.
        EXPECT_EQ(ChallengeBalanceLine({.mCashDeposit = wallet.cash, .mToken = wallet.tokens}, true),
                  std::string("<alpha=#88>Balance:<alpha=#FF>      <size=50><sprite=2></size>  ") + wallet.tokensText +
                      "     <size=50><sprite=1></size>  " + wallet.cashText);
    }
}

TEST_F(ChallengeResult, ThePrizeLineShowsThePictureOfTheRewardsCurrency) {
    using enum VirtualCurrency;
    // These numbers belong to the prize line alone. Here cash is 0 and eRallToken 3, while on the
    // result's pool and new-match labels the same two are 1 and 2.
    for (const auto& [currency, sprite] : {std::pair{eCash, 0}, {eCoupons, 1}, {eGoldTicket, 2}, {eRallToken, 3}}) {
        EXPECT_EQ(PrizePoolLine({.mRewardType = currency, .mRewardCount = 12.5}),
                  fmt::format("Prize pool : <sprite={}> 12.5", sprite));
    }
}

TEST_F(ChallengeResult, ThePoolAndTheNewMatchFeeShowTheirCurrencysPicture) {
    using enum VirtualCurrency;
    const struct {
        VirtualCurrency currency;
        double reward, fee;
        const char* pool;
        const char* newMatch;
        // The shadow lies behind the fee and carries no picture, only blanks in its place; the
        // amounts must still agree.
        const char* shadow;
    } cases[] = {
        {eCash, 0.125, 2.5, "<size=50><sprite=1></size> 0.12", "New match <sprite=1> 2.5", "New match       2.5"},
        {eRallToken, 12, 10, "<size=57><sprite=2></size> 12", "New match <sprite=2> 10", "New match     10"},
    };  // the cash pool's half goes to even
    for (const auto& challenge : cases) {
        // Works on a copy, so the fixture's match keeps its own currency, reward and fee for the
        // next round.
        ChallengeInfo info = match;
        info.mChallengeDetails.mEntryType = info.mChallengeDetails.mRewardType = challenge.currency;
        info.mChallengeDetails.mRewardCount = challenge.reward;
        info.mChallengeDetails.mEntryCount = challenge.fee;
        ShowResult({.mChallengeInfo = info});
        // Reads the label's text with its tags, since the picture number within them is what is
        // being checked.
        EXPECT_EQ(Find<ui::Label>("ChallengeResultUI/pool/amount").Text(), challenge.pool);
        EXPECT_EQ(Find<ui::Label>("ChallengeResultUI/newMatch/fee").Text(), challenge.newMatch);
        EXPECT_EQ(Find<ui::Label>("ChallengeResultUI/newMatch/feeShadow").Text(), challenge.shadow);
        Back();
    }
}

TEST_F(ChallengeResult, ExplainsChallengesWithoutAWinner) {
    // Opens the result, reads its notice and closes it again, so the calls below do not pile up
    // screens. A history is passed only where the challenge is looked at from the past.
    const auto notice = [this](std::optional<ChallengeHistory> history = {}) {
        ShowResult({.mChallengeInfo = match, .mHistory = history});
        const std::string header = TextOf("notice/header");
        Back();
        return header;
    };
    // The order matters: with only this player gone the race is still open, and the rival's
    // leaving then turns the same match into one without a winner.
    Pair();
    Quits(me);
    EXPECT_EQ(notice(), "You left the race");
    Quits(rival);
    EXPECT_EQ(notice(), "No winner");

    EnterMatch();
    EXPECT_EQ(notice(), "Score submitted");
    // The same unfinished match reads differently as soon as a history is given: the state in the
    // history decides, not the leaderboard.
    EXPECT_EQ(notice(ChallengeHistory{.mState = ChallengeState::eRefund}), "Entry fee refunded");
    EXPECT_EQ(notice(ChallengeHistory{.mState = ChallengeState::eOverNoRefund}), "Challenge over");
}

// A player who left keeps asking while the opponent races; both having left ends in no winner, and the asking goes on.
TEST_F(ChallengeResult, APlayerWhoLeftWaitsForTheOpponentAndBothLeavingKeepsAsking) {
    const auto polls = [this] { return server.Received(ServerMessageType::eGetChallengeResult).size(); };
    Pair();
    Quits(me);
    ShowResult({.mChallengeInfo = match});
    EXPECT_EQ(TextOf("notice/header"), "You left the race");
    EXPECT_TRUE(PropertyOf("ChallengeResultUI", "darkHeader") == "true");

    Quits(rival);
    server.ClearReceived();
    // Slightly more than one five-second period, so that a poll has to fall inside the stretch.
    RunFor(5.2f);
    Settle();
    EXPECT_GE(polls(), 1u);
    EXPECT_EQ(TextOf("notice/header"), "No winner");
    EXPECT_EQ(Count("crown"), 0);
    server.ClearReceived();
    RunFor(5.2f);
    // Exactly one request in the next stretch: telling "No winner" neither stops the polling nor
    // speeds it up.
    EXPECT_EQ(polls(), 1u);
}

TEST_F(ChallengeResult, AsksForARatingAfterEverySecondChallenge) {
    // The fixture started the platform with a count of 0, so the new value needs the restart to be
    // taken up.
    server.ChangeSettings(Value::Object({{"chlgs_rating_count", 2}}));
    Restart();
    Settle();
    Pair();
    FinishRace(900);
    EXPECT_EQ(Top(), eChallengeResultUI);
    Back();
    // The first result stayed on top; this second display, though of the same match, brings the
    // rating dialog over it.
    ShowResult({.mChallengeInfo = match});
    EXPECT_EQ(Top(), eFeedBack);
}

using ChallengeEntry = ChallengeResult;

TEST_F(ChallengeEntry, ShowsTheFeeAndFollowsTheWallet) {
    Show(eEntryConfirmationChallengeUI, Challenge("duel-tokens"));
    EXPECT_TRUE(TextOf("EntryPanel/prize").ends_with(" 36"));
    EXPECT_TRUE(IsShown("earnTokens"));

    server.Grant(me, {.tokens = 1500});
    // The new balance is fetched now, but the open panel keeps its old figures until it is covered
    // and uncovered, which starts a new check.
    Host().GetBalanceInfo();
    Settle();
    EXPECT_TRUE(IsShown("earnTokens")) << "a new balance waits for the next check";
    Show(eSimpleDialogUI);
    Stack().OnClose();
    EXPECT_EQ(PropertyOf("checking/spinner", "degreesPerSecond"), "360") << "the check turns once a second";
    Rest();
    // For a fee the wallet can meet, this figure is what is left after paying. When cash falls
    // short, the same label shows the missing amount instead.
    EXPECT_EQ(TextOf("remaining/amount"), "1480");
    EXPECT_TRUE(CanTap("pay"));
    Tap("cancel");
    EXPECT_EQ(Top(), eNone);
}

// The prize line names the reward's currency by its sprite and the amount in plain form.
TEST_F(ChallengeEntry, ThePrizeLineShowsEachRewardsSprite) {
    ChallengeDetails challenge = Challenge("duel-5");
    // A third decimal shows how the amount is cut: 12.345 reads 12.34, not 12.35.
    challenge.mRewardCount = 12.345;
    for (const auto& [reward, sprite] : {std::pair{VirtualCurrency::eRallToken, 3},
                                         {VirtualCurrency::eCoupons, 1},
                                         {VirtualCurrency::eGoldTicket, 2},
                                         {VirtualCurrency::eCash, 0}}) {
        challenge.mRewardType = reward;
        Show(eEntryConfirmationChallengeUI, challenge);
        EXPECT_EQ(Find<ui::Label>("EntryPanel/prize").Text(),
                  fmt::format("{} : <sprite={}> 12.34", platform::GetLocalizedString("prize_pool"), sprite));
        Back();
    }
}

// A confirmed entry claims the video referral for a cash fee with that challenge, for any other with the active
// challenge when there is one; opened over no challenge screen, it goes on to the match screen.
TEST_F(ChallengeEntry, AConfirmedEntryClaimsTheReferralThroughTheChallengeItPaysForOrTheActiveOne) {
    // Lists all claims received so far as "template category". The server's record is not cleared
    // in between, so the expected list grows and a step that claims nothing leaves it unchanged.
    const auto claimed = [this] {
        std::vector<std::string> templates;
        for (const auto& each : server.Received(ServerMessageType::eClaimYoutubeReferralCode)) {
            EXPECT_EQ(each.body["is_challenge"].AsBool(), true);
            templates.push_back(each.body["tid"].AsString() + " " + each.body["category"].AsString());
        }
        return templates;
    };
    // The two challenges differ in template and category, so a claim tells which of them it was
    // made with.
    ChallengeDetails cash = Challenge("duel-5");
    cash.mEntryType = VirtualCurrency::eCash;
    cash.mEntryCount = 5;
    cash.mCategory = "cash";
    ChallengeDetails free = Challenge("duel-5");
    free.mEntryCount = 0;
    free.mTemplateID = "free-one";
    free.mCategory = "free";
    server.Grant(me, {.deposit = 20});
    Host().GetBalanceInfo();
    Settle();

    // One whole entry. The button depends on the fee, and the way back from the match screen
    // leaves nothing on the stack that the next entry would open over.
    const auto enter = [this](const ChallengeDetails& challenge) {
        Show(eEntryConfirmationChallengeUI, challenge);
        Rest();
        Tap(challenge.EntryCount() > 0 ? "pay" : "free");
        Rest();
        EXPECT_EQ(Top(), eChallengeMatchUI);
        Back();
        Rest();
    };
    enter(free);
    EXPECT_THAT(claimed(), testing::IsEmpty());
    enter(cash);
    EXPECT_THAT(claimed(), testing::ElementsAre(cash.ChallengeTemplateID() + " cash"));
    // From here the free entry claims too, but under the cash challenge's template, because that
    // one is active.
    const ChallengeInfo active{.mChallengeDetails = cash};
    Host().SetActiveChallenge(&active);
    enter(free);
    EXPECT_THAT(claimed(),
                testing::ElementsAre(cash.ChallengeTemplateID() + " cash", cash.ChallengeTemplateID() + " cash"));
}

TEST_F(ChallengeEntry, ACashFeeWithoutBonusIsPaidAsItStandsAndTheRestIsRounded) {
    ChallengeDetails challenge = Challenge("duel-5");
    challenge.mEntryType = VirtualCurrency::eCash;
    // The half cent tells the two labels apart: the amount to pay keeps 10.005, while the fee
    // beside it is rounded to 10.01.
    challenge.mEntryCount = 10.005;
    challenge.mMaxBonusCash = 0;
    server.Grant(me, {.deposit = 20});
    Host().GetBalanceInfo();
    Settle();
    Show(eEntryConfirmationChallengeUI, challenge);
    ASSERT_TRUE(IsShown("EntryPanel/pay"));
    EXPECT_EQ(TextOf("paying/amount"), "10.005");
    EXPECT_EQ(TextOf("fee/amount"), "10.01");
    Back();

    // Short of cash, the extra is exact, so adding it is enough.
    const WalletBalanceInfo wallet = Host().UserWalletInfo();
    challenge.mEntryCount = 10000.005;
    Show(eEntryConfirmationChallengeUI, challenge);
    ASSERT_TRUE(IsShown("EntryPanel/addAndPay"));
    // The subtraction is written out with the bonus of 0.0 and in this order because the texts are
    // compared digit by digit, and another grouping of floating-point steps could change the last
    // digits.
    EXPECT_EQ(TextOf("remaining/amount"),
              text::ToString(10000.005 - 0.0 - (wallet.CashDeposit() + wallet.CashWinning())));
    EXPECT_EQ(TextOf("addAndPay/amount"), TextOf("remaining/amount"));
}

TEST_F(ChallengeEntry, TheRemainingTokensPictureTakesTheColourOfItsFigure) {
    ChallengeDetails challenge = Challenge("duel-5");
    challenge.mEntryType = VirtualCurrency::eRallToken;
    server.Grant(me, {.tokens = 50});
    Host().GetBalanceInfo();
    Settle();
    // A fee of 10 is covered and gives a black picture; 60 is more than the wallet holds and gives
    // the warning colour of the figure.
    for (const auto& [fee, colour] : {std::pair{10.0, "000000"}, {60.0, "E85528"}}) {
        challenge.mEntryCount = fee;
        Show(eEntryConfirmationChallengeUI, challenge);
        ASSERT_TRUE(IsShown("EntryPanel/remaining"));
        EXPECT_EQ(Find("EntryPanel/remaining/icon").GetColor(), HexToColor(colour)) << fee;
        Back();
    }
    // Follows the tinted case on purpose: a cash fee has to set the picture back to white, which
    // leaves its own colours alone.
    challenge.mEntryType = VirtualCurrency::eCash;
    challenge.mEntryCount = 1;
    Show(eEntryConfirmationChallengeUI, challenge);
    EXPECT_EQ(Find("EntryPanel/remaining/icon").GetColor(), HexToColor("FFFFFF"));
}

TEST_F(ChallengeEntry, OffersNoFeeWhenTheServerRefuses) {
    server.Inject(sandbox::Fault::Status(204), {.message = ServerMessageType::ePendingChallengesInfo});
    Show(eEntryConfirmationChallengeUI, Challenge("duel-5"));
    EXPECT_EQ(TextOf("alert/header"), "Finish your challenges first");
    EXPECT_FALSE(IsShown("pay"));
    // With neither pay nor close on offer, the alert's own button is the way out.
    EXPECT_FALSE(IsShown("close"));
    Tap("alert/ok");
    EXPECT_EQ(Top(), eNone);

    // Any other answer shows neither a panel nor the alert; the pop-up still closes.
    for (const bool byBackKey : {false, true}) {
        server.Inject(sandbox::Fault::Status(404), {.message = ServerMessageType::ePendingChallengesInfo});
        Show(eEntryConfirmationChallengeUI, Challenge("duel-5"));
        EXPECT_FALSE(IsShown("alert"));
        EXPECT_FALSE(IsShown("entry"));
        EXPECT_FALSE(IsShown("checking"));
        byBackKey ? Back() : Tap("close");
        EXPECT_EQ(Top(), eNone) << byBackKey;
    }
}

}  // namespace
}  // namespace wb::test
