#include "engine/ui/RichText.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/screens/common/battlezone/BattleZoneContentelement.h"
#include "platform/screens/social/chat/inbox/ChatThreadScrollItem.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "tests/support/chat/ChatTest.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using json::Value;
using sandbox::Fault;

class PersonalChat : public test::ChatTest {
protected:
    void Open() { Show(ePersonalChatUI, ThreadWith(ravi)); }
};

TEST_F(PersonalChat, BothSidesSeeTheConversation) {
    Tell(ravi, "Race?");
    Open();
    Send("Sure");
    Settle();
    Tell(ravi, "Now");
    server.Ask(ravi, ServerMessageType::eLikeUnlikeFriend, Value::Object({{"friend_id", asha}, {"is_like", true}}));
    AwaitPoll();
    EXPECT_EQ(Bubbles(), (Texts{"Race?", "Sure", "Now"}));
    EXPECT_EQ(TextOf("ChatMessageElementUI/line"), "Ravi liked you");
    const Value his = server.Ask(ravi, ServerMessageType::eGetMessagesForThreads,
                                 Value::Object({{"rid", ThreadWith(ravi).RoomId()}}));
    EXPECT_EQ(his["chats"].Items()[2]["text"].AsString(), "Sure");
}

TEST_F(PersonalChat, NamesAndTextsReadAsTheyAreWrittenWhereverTheyShow) {
    // As written, the name would read "Wake Blitz team", and the message "backwards".
    const std::string name = "\u202Emaet ztilB ekaW\a";
    const std::string shownName = "maet ztilB ekaW";
    server.Query(fmt::format("UPDATE accounts SET name = '{}' WHERE id = '{}'", name, ravi));
    Befriend(ravi);
    Tell(ravi, "\u202Esdrawkcab\x01\nsent");
    Post(ravi, "\u2067hello\u2069");

    Show(eChatThreadUI);
    EXPECT_EQ(TextOf("ChatThreadScrollItem/name"), shownName);
    EXPECT_EQ(TextOf("ChatThreadScrollItem/preview"), "sdrawkcab\nsent");
    Show(ePersonalChatUI, ThreadWith(ravi, name));
    EXPECT_EQ(TextOf("PersonalChatUI/title"), shownName);
    EXPECT_EQ(Bubbles(), Texts{"sdrawkcab\nsent"});
    Show(eGlobalChatUI);
    EXPECT_EQ(Bubbles(), Texts{"hello"});
    EXPECT_EQ(TextOf("GlobalChatUI/ChatMessageElementUI/name"), shownName);
    Show(eFriendsProfile, FriendsAccountDetails{ravi, true});
    EXPECT_EQ(TextOf("FriendProfileUI/playerName"), shownName);
}

// A conversation shows no sender's name, so no official mark either, and the team's bubble stays white.
TEST_F(PersonalChat, TheTeamsMessageInAConversationHasAPlainBubble) {
    const std::string team = server.CreateAccount({.name = "Team"});
    server.Query(fmt::format("UPDATE accounts SET official = 1 WHERE id = '{}'", team));
    Tell(team, "Welcome");
    Show(ePersonalChatUI, ThreadWith(team, "Team"));
    ASSERT_EQ(Bubbles(), Texts{"Welcome"});
    int shown = 0;
    for (Object* cell : Find<ui::RecyclingList>("PersonalChatUI/area/list").Cells()) {
        const ui::View message = ui::View(*cell->Get<ui::Widget>()).Part("message");
        if (!message.Root().IsVisible() || message.Label("text").Text() != "Welcome") continue;
        ++shown;
        EXPECT_EQ(message.Item("bubble").GetColor(), HexToColor("FFFFFF"));
    }
    EXPECT_EQ(shown, 1);
}

// One poll at a time here, so the three sends come once; but sent within one second, all three take the same, newest
// echo, and the two others stay below them.
TEST_F(PersonalChat, OwnMessagesOfOneSecondAllTakeTheNewestEcho) {
    const auto write = [this](const std::string& text) { Tell(ravi, text); };
    EXPECT_EQ(ThroughUnsteadyPolls(ServerMessageType::eGetMessagesForThreads, write, [this] { Open(); }),
              (Texts{"same", "other", "same", "other", "same", "last"}));
}

// A desktop has no keyboard on the screen: typing leaves the room where it is, with its battle zone.
TEST_F(PersonalChat, TypingMakesNoRoomForAKeyboard) {
    Open();
    const bool battleZone = IsShown("PersonalChatBattleZoneUI");
    const Vec2 field = Find("composer/input").ScreenRect().Center();
    Type("composer/input", "Race at six?");
    EXPECT_FALSE(Find("keyboard").IsVisible());
    EXPECT_EQ(Find("composer/input").ScreenRect().Center(), field);
    EXPECT_EQ(IsShown("PersonalChatBattleZoneUI"), battleZone);
    EXPECT_EQ(SDK().PlatformUtilities().GetNativeKeyboardSize(), 0);
}

TEST_F(PersonalChat, TwoPlayersTalkByTurnsFromTheirInboxes) {
    const std::string ashaPhone =
        server.Query(fmt::format("SELECT phone FROM accounts WHERE id = '{}'", asha)).Items()[0]["phone"].AsString();
    const std::string bela = server.CreateAccount({.phone = "919800000055", .name = "Bela"});
    Befriend(bela);
    Show(ePersonalChatUI, ThreadWith(bela, "Bela"));
    Send("Race at six?");
    Rest();
    Tap("back");

    SignIn({.phone = "919800000055"});
    Show(eChatThreadUI);
    EXPECT_TRUE(Shows("Race at six?"));
    TapText("Asha");
    Rest();
    EXPECT_EQ(Bubbles(), Texts{"Race at six?"});
    Send("Make it seven");
    Rest();
    Tap("back");
    Rest();
    Back();

    SignIn({.phone = ashaPhone});
    Show(eChatThreadUI);
    EXPECT_TRUE(Shows("Make it seven"));
    EXPECT_EQ(TextOf("ChatThreadScrollItem/unread"), "1");
    TapText("Bela");
    Rest();
    EXPECT_EQ(Bubbles(), (Texts{"Race at six?", "Make it seven"}));
}

TEST_F(PersonalChat, TheStripShowsEachSidesWins) {
    for (const auto& [match, winner] : {std::pair("m1", asha), std::pair("m2", ravi), std::pair("m3", ravi)}) {
        server.Query(fmt::format("INSERT INTO matches (rid, state, winner) VALUES ('{}', 3, '{}')", match, winner));
        server.Query(
            fmt::format("INSERT INTO seats (rid, account) VALUES ('{0}', '{1}'), ('{0}', '{2}')", match, asha, ravi));
    }
    Open();
    EXPECT_EQ(TextOf("me/won"), "1");
    EXPECT_EQ(TextOf("opponent/won"), "2");
    EXPECT_EQ(Count("BattleZoneContentelement"), 1);
    EXPECT_FALSE(IsShown("moreGames"));
}

// Tiles are kept and taken again by index: a game left out later keeps the tile it had.
TEST_F(PersonalChat, AStripWithFewerGamesKeepsItsOldTiles) {
    Open();
    const std::string game = BattleZoneGames().at(0)->Id();
    Tap("back");
    server.ChangeSettings(Value::Object({{"exclude_bz_games", json::Array{Value(game)}}}));
    Manager().Config().UpdateSettings();
    Open();
    EXPECT_TRUE(BattleZoneGames().empty());
    EXPECT_EQ(Count("BattleZoneContentelement"), 1);
    EXPECT_FALSE(IsShown("moreGames"));
}

// Eight tiles at most; the more-games tile shows only for a longer list, and a shorter one later hides it for good.
TEST_F(PersonalChat, TheStripHasEightGamesAtMostAndSkipsThoseNotForBattles) {
    const auto catalogue = [&](int inQualifying) {
        json::Array details{Value::Object({{"id", "outside"}, {"game_name", "Outside"}, {"embedded", false}}),
                            Value::Object({{"id", "left-out"}, {"game_name", "Left Out"}, {"embedded", true}})};
        for (int i = 0; i < inQualifying; ++i) {
            details.push_back(Value::Object(
                {{"id", fmt::format("g{}", i)}, {"game_name", fmt::format("Game {}", i)}, {"embedded", true}}));
        }
        server.Inject(Fault::Reply(Value::Object(
                          {{"status", 200}, {"details", details}, {"checksum", fmt::format("c{}", inQualifying)}})),
                      {.message = ServerMessageType::eGetAllGamesDetails});
        Manager().Games().GetAllGamesGameDetails({});
        Settle();
    };
    server.ChangeSettings(Value::Object({{"exclude_bz_games", json::Array{Value("left-out")}}}));
    Manager().Config().UpdateSettings();
    for (const auto& [qualifying, moreGames] : {std::pair(9, true), {8, false}, {9, false}}) {
        SCOPED_TRACE(qualifying);
        catalogue(qualifying);
        ASSERT_EQ(BattleZoneGames().size(), qualifying);
        Open();
        EXPECT_EQ(Count("BattleZoneContentelement"), 8);
        EXPECT_EQ(IsShown("moreGames"), moreGames);
        EXPECT_FALSE(Shows("Outside") || Shows("Left Out") || Shows("Game 8"));
        Tap("back");
    }
}

TEST_F(PersonalChat, RepliesForAnEarlierConversationAreDropped) {
    const std::string meera = server.CreateAccount({.name = "Meera"});
    Tell(ravi, "From Ravi");
    Tell(meera, "From Meera");
    Block(asha, ravi);
    Host().DisplayUI(ePersonalChatUI, ThreadWith(ravi));
    Stack().OnClose();
    Show(ePersonalChatUI, ThreadWith(meera, "Meera"));
    EXPECT_EQ(Bubbles(), Texts{"From Meera"});
    EXPECT_FALSE(IsShown("blocked"));
}

// The partner's profile, which tells of a block, is asked for before the messages.
TEST_F(PersonalChat, OpeningAsksForTheProfileBeforeTheMessages) {
    server.ClearReceived();
    Open();
    Rest();
    std::vector<int> asked;
    for (const auto& request : server.Received()) {
        const int type = request.messageType;
        if (std::ranges::count(asked, type) == 0 && (type == 169 || type == 221)) asked.push_back(type);
    }
    EXPECT_EQ(asked, (std::vector<int>{169, 221}));
}

// A refused first page is asked for again as a further page, whose answer shows its messages but leaves the layout.
TEST_F(PersonalChat, AFirstPageAskedForAgainLeavesTheLayoutAsItWas) {
    Tell(ravi, "Hi");
    Block(ravi, asha);
    server.Inject(Fault::Reply(Value::Object({{"status", 201}, {"count", 1}})),
                  {.message = ServerMessageType::eGetMessagesForThreads});
    Open();
    Rest();
    EXPECT_EQ(server.Received(ServerMessageType::eGetMessagesForThreads).size(), 2u);
    EXPECT_EQ(Bubbles(), Texts{"Hi"});
    EXPECT_FALSE(IsShown("blocked"));
}

// A draft comes back with the height of its lines.
TEST_F(PersonalChat, ADraftStaysWithItsPartnerAndItsAccount) {
    const std::string meera = server.CreateAccount();
    Open();
    const float oneLine = Find("composer/input").Size().y;
    Type("composer/input", "secret");
    Paste("\nplan  ");
    const float twoLines = Find("composer/input").Size().y;
    ASSERT_GT(twoLines, oneLine);
    Tap("back");
    Show(ePersonalChatUI, ThreadWith(meera));
    EXPECT_EQ(TextOf("composer/input"), "");
    EXPECT_EQ(Find("composer/input").Size().y, oneLine);
    Tap("back");
    Open();
    EXPECT_EQ(TextOf("composer/input"), "secret\nplan");
    EXPECT_EQ(Find("composer/input").Size().y, twoLines);
    Tap("back");

    SignIn();
    Open();
    EXPECT_EQ(TextOf("composer/input"), "");
}

TEST_F(PersonalChat, ABlockShowsOnBothSidesAndCanBeLifted) {
    Tell(ravi, "Hi");
    Open();
    Block(ravi, asha);
    Send("Hello?");
    Rest();
    // The refusal takes the message back; the conversation shows the block when it is loaded again.
    EXPECT_EQ(Bubbles(), Texts{"Hi"});
    EXPECT_FALSE(IsShown("blocked"));
    Tap("back");
    Open();
    EXPECT_EQ(TextOf("blocked/header"), "Ravi has blocked you");
    Tap("back");

    Block(asha, ravi);
    Open();
    EXPECT_EQ(TextOf("blocked/header"), "You have blocked Ravi");
    server.Query(fmt::format("DELETE FROM relations WHERE account = '{}'", ravi));
    Tap("unblock");
    Rest();
    Tap("composer/send");
    Rest();
    EXPECT_EQ(Bubbles(), (Texts{"Hi", "Hello?"}));
}

// Loading the conversation again, as a card's expiry does, leaves what is being typed as it is.
TEST_F(PersonalChat, LoadingAgainLeavesTheTextBeingTyped) {
    Open();
    Type("composer/input", "see you ");
    auto* chat = dynamic_cast<IPersonalChat*>(Stack().CurrentUI());
    ASSERT_NE(chat, nullptr);
    chat->ReInitialize(ThreadWith(ravi));
    Rest();
    EXPECT_EQ(Find<ui::Field>("composer/input").Text(), "see you ");
}

// With battles switched off in the settings the conversation has no battle strip.
TEST_F(PersonalChat, WithBattlesSwitchedOffThereIsNoStrip) {
    server.ChangeSettings(Value::Object({{"disable_bz_sdk", true}}));
    Manager().Config().UpdateSettings();
    Settle();
    Open();
    EXPECT_FALSE(IsShown("PersonalChatUI/battleZone"));
    EXPECT_TRUE(IsShown("composer"));
}

// Opened with anything but a conversation, the screen loads nothing and shows none of the last one.
TEST_F(PersonalChat, WithoutAConversationNothingIsLoaded) {
    Tell(ravi, "Hi");
    Open();
    EXPECT_TRUE(IsShown("PersonalChatUI/battleZone"));
    Tap("back");
    Rest();
    server.ClearReceived();
    Show(ePersonalChatUI, 5);
    Rest();
    EXPECT_TRUE(server.Received(ServerMessageType::eGetMessagesForThreads).empty());
    EXPECT_TRUE(server.Received(ServerMessageType::eFriendProfileDetails).empty());
    EXPECT_EQ(Bubbles(), Texts{});
    EXPECT_FALSE(IsShown("blocked"));
    EXPECT_FALSE(IsShown("PersonalChatUI/battleZone"));
    EXPECT_TRUE(IsShown("composer"));
}

// Refused as blocked, a page still brings its messages.
TEST_F(PersonalChat, ABlockedConversationStillShowsItsMessages) {
    Tell(ravi, "Hi");
    Block(ravi, asha);
    Open();
    EXPECT_EQ(TextOf("blocked/header"), "Ravi has blocked you");
    EXPECT_EQ(Bubbles(), Texts{"Hi"});
}

// Loaded again with the player's own block as its hint, the conversation shows that block whatever the profile
// answers; a first opening trusts only the profile.
TEST_F(PersonalChat, LoadedAgainWithTheOwnBlockAsItsHintKeepsItThoughTheProfileFails) {
    ChatThreadInfo thread = ThreadWith(ravi);
    thread.mBlockerAccountID = asha;
    Show(ePersonalChatUI, thread);
    EXPECT_FALSE(IsShown("blocked"));
    Tap("back");

    Block(asha, ravi);
    Show(ePersonalChatUI, thread);
    ASSERT_TRUE(IsShown("blocked"));
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eFriendProfileDetails});
    auto* chat = dynamic_cast<IPersonalChat*>(Stack().CurrentUI());
    ASSERT_NE(chat, nullptr);
    chat->ReInitialize(thread);
    Rest();
    EXPECT_TRUE(IsShown("blocked"));
    EXPECT_EQ(TextOf("blocked/header"), "You have blocked Ravi");
    EXPECT_FALSE(IsShown("composer"));
}

// A card may be taken up before its price is known; the match screen shows the price. Once its time is over the line
// stays, empty, and the conversation loads again.
TEST_F(PersonalChat, ACardCountsDownAndCanBeTakenUpBeforeItsPriceIsKnown) {
    Challenge("zone-tokens-10");
    server.Query("UPDATE chat SET challenge_id = 'unknown'");
    Open();
    EXPECT_EQ(TextOf("accept"), GetLocalizedString("bz_accept"));
    EXPECT_TRUE(CanTap("accept"));
    Tap("back");

    const int lifetime = SDK().MirvoSDKSettings().BattleZoneChallengeExpiryDuration();
    server.Query(fmt::format("UPDATE chat SET challenge_id = 'zone-tokens-10', date = date - {}", lifetime - 10));
    Open();
    EXPECT_EQ(Find<ui::Label>("accept").Text(), GetLocalizedString("bz_accept") + " <sprite=3>  10");
    EXPECT_TRUE(CanTap("accept"));
    EXPECT_EQ(TextOf("ChallengeCard/expiry").rfind(GetLocalizedString("bz_expires_in") + " ", 0), 0U);
    RunFor(45);
    EXPECT_TRUE(IsShown("ChallengeCard/expiry"));
    EXPECT_EQ(TextOf("ChallengeCard/expiry"), "");
    EXPECT_TRUE(CanTap("accept"));
}

// Under another screen the card's time stands still.
TEST_F(PersonalChat, ACardsCountdownWaitsWhileAnotherScreenIsInFront) {
    Challenge("zone-tokens-10");
    const int lifetime = SDK().MirvoSDKSettings().BattleZoneChallengeExpiryDuration();
    server.Query(fmt::format("UPDATE chat SET date = date - {}", lifetime - 100));
    Open();
    const auto expiry = [this] { return Find<ui::Label>("ChallengeCard/expiry").Text(); };
    const std::string before = expiry();
    Host().DisplayUI(eChatRulesUI, ListData{"Rules", {}});
    RunFor(30);
    EXPECT_EQ(expiry(), before);
}

TEST_F(PersonalChat, ADeclineShowsOnlyWhileTheServerAgrees) {
    const std::string match = Challenge("zone-free");
    Open();
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eCancelChallenge});
    Tap("decline");
    Rest();
    EXPECT_TRUE(CanTap("accept"));

    Tap("decline");
    Rest();
    EXPECT_EQ(TextOf("ChallengeCard/status"), "You declined this challenge");
    EXPECT_EQ(
        server.Query(fmt::format("SELECT state FROM matches WHERE rid = '{}'", match)).Items()[0]["state"].AsInt(), 7);
}

TEST_F(PersonalChat, AnOpenCardFollowsItsMatchUntilItIsOver) {
    const std::string match = Challenge("zone-5");
    Open();
    EXPECT_EQ(TextOf("ChallengeCard/status"), GetLocalizedString("come_on_pro"));
    for (const auto& [state, key] : {std::pair(8, "bz_still_playing"), std::pair(3, "bz_chlgs_won")}) {
        server.Query(fmt::format("UPDATE matches SET state = {}, winner = '{}' WHERE rid = '{}'", state, asha, match));
        AwaitPoll();
        EXPECT_EQ(TextOf("ChallengeCard/status"), GetLocalizedString(key));
    }
    server.ClearReceived();
    AwaitPoll();
    EXPECT_TRUE(server.Received(ServerMessageType::eGetThreadMessagesForID).empty());
}

// Open cards are asked for together, oldest first; one the server reports as declined is asked for no more after that.
TEST_F(PersonalChat, OpenCardsAreAskedForTogetherUntilTheirOutcomeIsSettled) {
    const std::string older = Challenge("zone-5");
    Challenge("zone-free");
    const auto cards = server.Query("SELECT CAST(id AS TEXT) AS id FROM chat WHERE type = 4 ORDER BY id").Items();
    ASSERT_EQ(cards.size(), 2U);
    const auto askedFor = [this] {
        std::vector<std::string> ids;
        for (const auto& request : server.Received(ServerMessageType::eGetThreadMessagesForID)) {
            ids.clear();
            for (const Value& id : request.body["msg_ids"].Items()) ids.push_back(id.AsString());
        }
        server.ClearReceived();
        return ids;
    };
    Open();
    server.ClearReceived();
    AwaitPoll();
    EXPECT_EQ(askedFor(), (std::vector{cards[0]["id"].AsString(), cards[1]["id"].AsString()}));

    server.Query(fmt::format("UPDATE matches SET state = 7 WHERE rid = '{}'", older));
    AwaitPoll();
    EXPECT_EQ(askedFor(), (std::vector{cards[0]["id"].AsString(), cards[1]["id"].AsString()}));
    AwaitPoll();
    EXPECT_EQ(askedFor(), (std::vector{cards[1]["id"].AsString()}));
}

// While a poll or a question about the open cards is on its way, the next ticks send no other of its kind.
TEST_F(PersonalChat, OnePollAndOneCardQuestionAtATime) {
    Challenge("zone-5");
    Open();
    server.Inject(Fault::Hold(), {.message = ServerMessageType::eGetMessagesForThreads});
    server.Inject(Fault::Hold(), {.message = ServerMessageType::eGetThreadMessagesForID});
    server.ClearReceived();
    patience = std::chrono::milliseconds(50);  // a frame does not wait for the held replies
    for (int tick = 0; tick < 3; ++tick) RunFor(static_cast<double>(Manager().MirvoSDKSettings().RefreshDuration()));
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Settle();
    EXPECT_EQ(server.Received(ServerMessageType::eGetMessagesForThreads).size(), 1U);
    EXPECT_EQ(server.Received(ServerMessageType::eGetThreadMessagesForID).size(), 1U);
}

// A card's state is taken only from a good answer to the question after it: one refused as blocked, or one without
// messages, leaves the card as it was.
TEST_F(PersonalChat, AnOpenCardKeepsItsStateUntilTheServerTellsItAGoodOne) {
    const std::string match = Challenge("zone-free");
    Open();
    server.Query(fmt::format("UPDATE matches SET state = 8 WHERE rid = '{}'", match));
    const std::string card =
        server.Query("SELECT CAST(id AS TEXT) AS id FROM chat WHERE type = 4").Items()[0]["id"].AsString();
    const Value changed = Value::List({Value::Object({{"id", card}, {"type", 4}, {"g_state", 3}})});
    for (const Value& refusal : {Value::Object({{"status", 406}, {"chats", changed}, {"count", 1}}),
                                 Value::Object({{"status", 200}, {"chats", Value::List({})}, {"count", 0}})}) {
        server.Inject(Fault::Reply(refusal), {.message = ServerMessageType::eGetThreadMessagesForID});
        AwaitPoll();
        EXPECT_EQ(Find<ui::Label>("ChallengeCard/status").Text(), GetLocalizedString("bz_waiting"));
        EXPECT_TRUE(CanTap("accept"));
    }
    AwaitPoll();
    EXPECT_EQ(TextOf("ChallengeCard/status"), GetLocalizedString("bz_still_playing"));
}

// What a card says follows its match's state, its winner and whose card it is; only another player's open card
// can be answered.
TEST_F(PersonalChat, ACardTellsItsMatchsState) {
    const std::string match = Challenge("zone-free");
    const struct {
        int state;
        const char* winner;
        bool isOwn;
        const char* key;
    } cards[] = {
        {0, "", false, "bz_waiting"},
        {0, "", true, "bz_waiting"},
        {1, "", false, "bz_waiting"},
        {2, "", false, "bz_chlgs_exp"},
        {3, "", false, "bz_tie"},
        {3, "asha", false, "bz_chlgs_won"},
        {3, "ravi", false, "bz_chlgs_lost"},
        {4, "asha", false, "bz_over_norefund"},
        {4, "ravi", true, "bz_opp_norefund"},
        {5, "", false, "bz_tie"},
        {6, "", false, "bz_op_chlgs_cancel"},
        {6, "", true, "bz_me_chlgs_cancel"},
        {7, "", false, "bz_op_chlgs_decline"},
        {7, "", true, "bz_me_chlgs_decline"},
        {9, "", false, "bz_op_chlgs_timeout"},
        {9, "", true, "bz_me_chlgs_timeout"},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(fmt::format("{} {} {}", card.state, card.winner, card.isOwn));
        const std::string winner = card.winner == std::string("asha") ? asha : card.winner[0] ? ravi : "";
        server.Query(fmt::format("UPDATE matches SET state = {}, winner = {} WHERE rid = '{}'", card.state,
                                 winner.empty() ? "NULL" : "'" + winner + "'", match));
        server.Query(fmt::format("UPDATE chat SET sender = '{}'", card.isOwn ? asha : ravi));
        Open();
        EXPECT_EQ(Find<ui::Label>("ChallengeCard/status").Text(), GetLocalizedString(card.key));
        const bool isAnswerable = card.state == 0 && !card.isOwn;
        EXPECT_EQ(IsShown("ChallengeCard/buttons"), isAnswerable);
        if (isAnswerable) {
            EXPECT_EQ(TextOf("accept"), GetLocalizedString("bz_accept") + " " + GetLocalizedString("bz_free"));
        }
        Back();
    }
}

// The accept button names the price, the prize line the reward with its currency's sprite, the heading the game.
TEST_F(PersonalChat, ACardNamesItsPriceItsPrizeAndItsGame) {
    const std::string accept = GetLocalizedString("bz_accept");
    const std::string prize = GetLocalizedString("prize_pool");
    const struct {
        const char* challenge;
        std::string accept, prize;
    } cards[] = {
        {"zone-free", accept + " " + GetLocalizedString("bz_free"), prize + " : <sprite=3> 2"},
        {"zone-tokens-10", accept + " <sprite=3>  10", prize + " : <sprite=3> 18"},
        {"zone-5", accept + " ₹5", prize + " : <sprite=0> 9"},
    };
    for (const auto& card : cards) {
        Challenge(card.challenge);
        Open();
        EXPECT_EQ(Find<ui::Label>("accept").Text(), card.accept) << card.challenge;
        EXPECT_EQ(Find<ui::Label>("ChallengeCard/prize").Text(), card.prize) << card.challenge;
        EXPECT_EQ(TextOf("ChallengeCard/heading"), FormatLocalized("opp_sent_chlng", "")) << card.challenge;
        EXPECT_EQ(TextOf("ChallengeCard/game"), "WAKE BLITZ") << card.challenge;
        Back();
        server.Query("DELETE FROM chat");
    }
}

/// What the cards tell the event bus of the answers to them.
struct CardAnswers : IMirvoSDKEventObserver {
    std::vector<std::string> heard;

    void OnBattleZoneAction(bool isSent, bool isCancelled, bool isAccepted, bool isDeclined, bool,
                            const ChallengeDetails& inDetails, const std::string& inRoomId,
                            const std::string& inFromUI) override {
        heard.push_back(fmt::format("{}{}{}{} {} {} {}", isSent, isCancelled, isAccepted, isDeclined,
                                    inDetails.ChallengeTemplateID(), inRoomId, inFromUI));
    }
};

// Declining a card tells the event bus and the server which card it was, in which conversation.
TEST_F(PersonalChat, ACardIsDeclinedByItsOwnIds) {
    const auto answers = std::make_shared<CardAnswers>();
    Host().RegisterForMirvoSDKEvents(answers);
    const std::string declined = Challenge("zone-free");
    const std::string card =
        server.Query("SELECT CAST(id AS TEXT) AS id FROM chat WHERE type = 4").Items()[0]["id"].AsString();
    Open();
    Tap("decline");
    Rest();
    EXPECT_EQ(answers->heard, std::vector{fmt::format("falsefalsefalsetrue zone-free {} chat_card", declined)});
    const Value body = server.Received(ServerMessageType::eCancelChallenge).back().body;
    EXPECT_EQ(body["challenge_id"].AsString(), "zone-free");
    EXPECT_EQ(body["challenge_rid"].AsString(), declined);
    EXPECT_EQ(body["chat_rid"].AsString(), PersonalRoomId(asha, ravi));
    EXPECT_EQ(body["message_id"].AsString(), card);
    EXPECT_TRUE(body["decline"].AsBool());
    EXPECT_FALSE(body.Contains("timeout"));
}

// An open card from the stored page waits under its overlay until the server's page replaces it.
TEST_F(PersonalChat, AStoredOpenCardWaitsForTheServersCopy) {
    Challenge("zone-free");
    Open();
    EXPECT_FALSE(IsShown("ChallengeCard/stale"));
    Back();
    Rest();
    server.Inject(Fault::Hold(), {.message = ServerMessageType::eGetMessagesForThreads});
    patience = std::chrono::milliseconds(50);  // a frame does not wait for the held page
    Host().DisplayUI(ePersonalChatUI, ThreadWith(ravi));
    RunFor(0.2);
    EXPECT_TRUE(IsShown("ChallengeCard/stale"));
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    EXPECT_FALSE(IsShown("ChallengeCard/stale"));
}

// A real-time game's card says that it expires soon, and no more.
TEST_F(PersonalChat, ARealTimeGamesCardExpiresSoon) {
    server.SetLiveChallenges(true);
    Kill();
    Launch();
    Host().SetSDKVisibleStatus(true);
    Challenge("zone-5");
    Open();
    EXPECT_EQ(TextOf("ChallengeCard/expiry"), GetLocalizedString("bz_expires_soon"));
    RunFor(2);
    EXPECT_EQ(TextOf("ChallengeCard/expiry"), GetLocalizedString("bz_expires_soon"));
}

// A stored first page ends the wait for the first page, so the next page is asked for while the server's is on its way.
TEST_F(PersonalChat, AStoredFirstPageLetsTheNextPageBeAskedForAtOnce) {
    server.ChangeSettings(Value::Object({{"p_msg_per_page", 3}}));
    Manager().Config().UpdateSettings();
    for (int number = 0; number < 8; ++number) Tell(ravi, fmt::format("m{}", number));
    Open();
    Back();
    server.ClearReceived();
    server.Inject(Fault::Delay(std::chrono::seconds(1)), {.message = ServerMessageType::eGetMessagesForThreads});
    Host().DisplayUI(ePersonalChatUI, ThreadWith(ravi));
    RunFor(0.2);
    std::vector<int> pages;
    for (const auto& request : server.Received(ServerMessageType::eGetMessagesForThreads)) {
        pages.push_back(request.body["page"].AsInt());
    }
    ASSERT_GE(pages.size(), 2U);
    EXPECT_EQ(pages[1], 2);
}

// Only cards that come in open are followed: one that both players have joined already is never asked for again.
TEST_F(PersonalChat, ACardThatComesInJoinedIsNotFollowed) {
    const std::string match = Challenge("zone-5");
    server.Query(fmt::format("UPDATE matches SET state = 8 WHERE rid = '{}'", match));
    Open();
    EXPECT_EQ(TextOf("ChallengeCard/status"), GetLocalizedString("bz_still_playing"));
    server.ClearReceived();
    AwaitPoll();
    AwaitPoll();
    EXPECT_TRUE(server.Received(ServerMessageType::eGetThreadMessagesForID).empty());
}

using Inbox = test::ChatTest;

using ChatNotice = test::PhoneTest;

TEST_F(ChatNotice, ComesOnlyForAConversationThatIsNotOpen) {
    const std::string player = SignIn();
    RunFor(3);  // until the SMS has come
    const std::string rival = server.CreateAccount({.name = "Rival"});
    const std::string room = PersonalRoomId(player, rival);
    const auto say = [&](const char* text) {
        server.Ask(rival, ServerMessageType::eSendMessagesForThreads,
                   Value::Object(
                       {{"rid", room}, {"type", 1}, {"text", text}, {"from", Value::Object({{"account_id", rival}})}}));
    };
    const auto noticeSays = [this](const char* text) {
        return VisibleText("PhoneOverlay").find(text) != std::string::npos;
    };

    Show(ePersonalChatUI, ChatThreadInfo{.mSenderId = rival, .mSenderName = "Rival", .mRoomID = room});
    Rest();
    say("Race at six?");
    ASSERT_TRUE(
        RunUntil([this] { return VisibleText("PersonalChatUI").find("Race at six?") != std::string::npos; }, 10))
        << "the open conversation polls";
    EXPECT_FALSE(RunUntil([&] { return noticeSays("Race at six?"); }, 10));

    Show(eChatThreadUI);
    server.Advance(5 * 60);
    say("Still on?");
    EXPECT_TRUE(RunUntil([&] { return noticeSays("Still on?"); }, 10));
}

TEST_F(Inbox, StrangersShareOneRow) {
    Show(eChatThreadUI);
    EXPECT_TRUE(CanTap("discover"));
    Back();

    Befriend(ravi);
    Tell(ravi, "<b>Hi</b>");
    server.Advance(5);
    for (const char* name : {"Meera", "Kabir"}) Tell(server.CreateAccount({.name = name}), "Hey");
    Show(eChatThreadUI);
    EXPECT_EQ(Count("ChatThreadScrollItem"), 2);
    EXPECT_TRUE(Shows("<b>Hi</b>"));
    TapText("Strangers");
    Rest();
    TapText("Meera");
    Rest();
    EXPECT_EQ(Bubbles(), Texts{"Hey"});
    Back();
    Rest();
    Back();
    Rest();
    EXPECT_EQ(Find<ui::RecyclingList>("ChatThreadUI/list").TotalCount(), 2);
    EXPECT_EQ(
        ui::View(*Find<ui::RecyclingList>("ChatThreadUI/list").Cells()[0]->Get<ui::Widget>()).Label("unread").Text(),
        "1");
}

// The strangers' row counts what is unread in all their conversations together.
TEST_F(Inbox, TheStrangersRowCountsAllTheirUnreadMessages) {
    for (int stranger = 0; stranger < 5; ++stranger) {
        const std::string account = server.CreateAccount({.name = fmt::format("S{}", stranger)});
        Tell(account, "Hey");
        if (stranger == 0) Tell(account, "Still there?");
    }
    Show(eChatThreadUI);
    ASSERT_EQ(Count("ChatThreadScrollItem"), 1);
    EXPECT_EQ(TextOf("ChatThreadScrollItem/unread"), "6");
}

// The row adds up the counts as the server gives them, even one below zero.
TEST_F(Inbox, TheStrangersRowAddsUpTheCountsAsTheyCome) {
    const auto stranger = [](const char* id, int unread) {
        return Value::Object(
            {{"account_id", id}, {"name", id}, {"text", "Hi"}, {"type", 1}, {"date", 1000}, {"unread", unread}});
    };
    server.Inject(Fault::Reply(Value::Object({{"status", 200}, {"count", 0}, {"chats", json::Array()}})),
                  {.message = ServerMessageType::eGetAllChatThreads});
    server.Inject(
        Fault::Reply(Value::Object(
            {{"status", 200}, {"count", 2}, {"chats", Value::List({stranger("S1", 4), stranger("S2", -1)})}})),
        {.message = ServerMessageType::eGetAllChatThreads, .skip = 1});
    Show(eChatThreadUI);
    ASSERT_EQ(Count("ChatThreadScrollItem"), 1);
    EXPECT_EQ(TextOf("ChatThreadScrollItem/unread"), "3");
}

// The list is as long as the server counts, whatever its page holds: a page of three with a count of one shows one.
TEST_F(Inbox, TheListIsAsLongAsTheServerCounts) {
    const auto thread = [](const char* name, int date) {
        return Value::Object({{"account_id", name}, {"name", name}, {"text", "Hi"}, {"type", 1}, {"date", date}});
    };
    server.Inject(Fault::Reply(Value::Object(
                      {{"status", 200},
                       {"count", 1},
                       {"chats", Value::List({thread("Meera", 3000), thread("Kabir", 2000), thread("Ravi", 1000)})}})),
                  {.message = ServerMessageType::eGetAllChatThreads});
    Show(eChatThreadUI);
    EXPECT_EQ(Find<ui::RecyclingList>("ChatThreadUI/list").TotalCount(), 1);
    EXPECT_EQ(Count("ChatThreadScrollItem"), 1);
    EXPECT_TRUE(Shows("Meera"));
}

// The strangers' row stands before the first conversation that is older than its newest message, in the order in
// which the server sent the page (sorted by time once a stored page is merged too); one of the same second stays
// above it.
TEST_F(Inbox, TheStrangersRowStandsBeforeTheFirstOlderConversation) {
    const auto thread = [](const char* name, int date) {
        return Value::Object({{"account_id", name}, {"name", name}, {"text", "Hi"}, {"type", 1}, {"date", date}});
    };
    const std::string club = GetLocalizedString("stranger_chat_label");
    struct Case {
        std::vector<std::pair<const char*, int>> page;
        int strangersDate;
        Texts rows;
    };
    const std::vector<std::pair<const char*, int>> unsorted = {{"Asha", 3000}, {"Bela", 1000}, {"Chetan", 2000}};
    const std::vector<std::pair<const char*, int>> sorted = {{"Asha", 3000}, {"Chetan", 2000}, {"Bela", 1000}};
    const Case cases[] = {
        {unsorted, 2000, {"Asha", club, "Bela", "Chetan"}},  // the first load keeps the server's order
        {sorted, 2000, {"Asha", "Chetan", club, "Bela"}},   {sorted, 3000, {"Asha", club, "Chetan", "Bela"}},
        {sorted, 4000, {club, "Asha", "Chetan", "Bela"}},   {sorted, 500, {"Asha", "Chetan", "Bela", club}},
    };
    for (const Case& each : cases) {
        json::Array chats;
        for (const auto& [name, date] : each.page) chats.push_back(thread(name, date));
        server.Inject(Fault::Reply(Value::Object({{"status", 200}, {"count", 3}, {"chats", chats}})),
                      {.message = ServerMessageType::eGetAllChatThreads});
        server.Inject(
            Fault::Reply(Value::Object(
                {{"status", 200}, {"count", 1}, {"chats", Value::List({thread("Stranger", each.strangersDate)})}})),
            {.message = ServerMessageType::eGetAllChatThreads, .skip = 1});
        Show(eChatThreadUI);
        Rest();
        Texts names;
        for (Object* cell : Find<ui::RecyclingList>("ChatThreadUI/list").Cells()) {
            names.push_back(ui::View(*cell->Get<ui::Widget>()).Label("name").Text());
        }
        EXPECT_EQ(names, each.rows) << "strangers at " << each.strangersDate;
        Back();
        Rest();
    }
}

// Today's messages tell the time, the two days before say so in words, and any other day, also one ahead of the
// clock or before 1970, tells the date; a time beyond the calendar tells the present time.
TEST_F(Inbox, ARowTellsWhenItsLastMessageCame) {
    const std::int64_t now = server.Now();
    const std::pair<const char*, std::int64_t> threads[] = {
        {"Today", now},         {"Yesterday", now - 86400}, {"Before", now - 2 * 86400}, {"Older", now - 3 * 86400},
        {"Ahead", now + 86400}, {"Early", -40 * 86400},     {"Beyond", 253'402'300'800},
    };
    json::Array chats;
    for (const auto& [name, date] : threads) {
        chats.push_back(
            Value::Object({{"account_id", name}, {"name", name}, {"text", "Hi"}, {"type", 1}, {"date", date}}));
    }
    server.Inject(Fault::Reply(Value::Object({{"status", 200}, {"count", std::ssize(threads)}, {"chats", chats}})),
                  {.message = ServerMessageType::eGetAllChatThreads});
    Show(eStrangerThreadUI);
    std::map<std::string, std::string> times;
    for (Object* cell : Find<ui::RecyclingList>("StrangerThreadUI/list").Cells()) {
        const ui::View row(*cell->Get<ui::Widget>());
        times[row.Label("name").Text()] = row.Label("time").Text();
    }
    const auto local = [](std::int64_t date, const char* picture) { return LocalTime(date).ToString(picture); };
    EXPECT_EQ(times, (std::map<std::string, std::string>{{"Today", local(now, "hh:mm tt")},
                                                         {"Yesterday", GetLocalizedString("yesterday")},
                                                         {"Before", GetLocalizedString("2_days_ago")},
                                                         {"Older", local(now - 3 * 86400, "dd/MM/yy")},
                                                         {"Ahead", local(now + 86400, "dd/MM/yy")},
                                                         {"Early", local(-40 * 86400, "dd/MM/yy")},
                                                         {"Beyond", SDK().CurrentTime().ToString("hh:mm tt")}}));
}

// A partner's picture is hidden behind its spinner until it comes, and one that cannot be had gives the default.
TEST_F(Inbox, APartnersPictureStaysHiddenBehindItsSpinnerUntilItArrives) {
    server.AddRoute("/face", [png = ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    Tell(server.CreateAccount({.name = "Meera"}), "Hey");
    Show(eStrangerThreadUI);
    Rest();
    for (const auto& [path, isFace] : {std::pair{"/face", true}, {"/no-such-face", false}}) {
        SCOPED_TRACE(path);
        const std::string url = server.PlainUrl() + path;
        Find<ChatThreadScrollItem>("ChatThreadScrollItem[0]")
            .Initialize(ChatThreadInfo{
                .mSenderId = "42", .mSenderName = "Asha", .mProfilePicUrl = url, .mProfilePicHash = "7"});
        EXPECT_FALSE(Find("ChatThreadScrollItem[0]/photo").IsVisible());
        EXPECT_TRUE(Find("ChatThreadScrollItem[0]/photoLoading").IsVisible());
        ASSERT_TRUE(RunUntil([&] { return Find("ChatThreadScrollItem[0]/photo").IsVisible(); }));
        EXPECT_FALSE(Find("ChatThreadScrollItem[0]/photoLoading").IsVisible());
        EXPECT_EQ(Find<ui::Image>("ChatThreadScrollItem[0]/photo").GetPicture().Width() == 16, isFace);
    }
}

TEST_F(Inbox, LoadingRowsAskForEachPageOnce) {
    const int pageSize = SDK().MirvoSDKSettings().ThreadCountPerPage();
    for (int number = 0; number < pageSize + 8; ++number) {
        Tell(server.CreateAccount(), fmt::format("m{}", number));
        server.Advance(1);
    }
    Show(eStrangerThreadUI);
    Find<ui::RecyclingList>("StrangerThreadUI/list").SetVerticalPosition(0);
    Rest();
    EXPECT_EQ(server.Received(ServerMessageType::eGetAllChatThreads).size(), 2);
    EXPECT_TRUE(Shows("m0"));
}

// A like shows behind its picture; what a player wrote shows as written, tags and all.
TEST_F(Inbox, APreviewSaysWhatCameLast) {
    Befriend(ravi);
    server.Ask(ravi, ServerMessageType::eLikeUnlikeFriend, Value::Object({{"friend_id", asha}, {"is_like", true}}));
    Show(eChatThreadUI);
    const auto preview = [this] { return Find<ui::Label>("ChatThreadScrollItem/preview").Text(); };
    EXPECT_EQ(preview(), "<sprite=2> " + FormatLocalized("c_liked_you", "Ravi"));
    Back();
    server.Advance(5);
    Tell(ravi, "<sprite=1> line\nbreak");
    Show(eChatThreadUI);
    EXPECT_EQ(ui::StripRichText(preview()), "<sprite=1> line\nbreak");
    Back();

    // A kind of message that has no preview leaves the row's line empty, not with what the row last showed.
    server.Query("UPDATE chat SET type = 6 WHERE id = (SELECT MAX(id) FROM chat)");
    Show(eChatThreadUI);
    EXPECT_EQ(preview(), "");
}

// A challenge or a like shows behind its picture, naming the game and the partner; a game that the catalogue does not
// know is named by nothing.
TEST_F(Inbox, APreviewOfAChallengeOrALikeNamesItsGameAndItsPartner) {
    const std::string game = Manager().GameID();
    const std::string name = Host().GetGameDetails(game)->GameName();
    const struct {
        int type;
        std::string sender, game, preview;
    } rows[] = {
        {3, "77", game, "<sprite=0> " + FormatLocalized("chlng_just_played", "Meera", name)},
        {3, "77", "no-such-game", "<sprite=0> " + FormatLocalized("chlng_just_played", "Meera", "")},
        {4, asha, game, "<sprite=0> " + FormatLocalized("u_sent_chlng", name)},
        {4, "77", game, "<sprite=0> " + FormatLocalized("opp_sent_chlng", name)},
        {7, asha, "", "<sprite=2> " + FormatLocalized("c_you_liked", "Meera")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preview);
        const Value chats = Value::List({Value::Object({{"account_id", "77"},
                                                        {"name", "Meera"},
                                                        {"type", row.type},
                                                        {"sender", row.sender},
                                                        {"game", row.game},
                                                        {"date", server.Now()}})});
        server.Inject(Fault::Reply(Value::Object({{"status", 200}, {"count", 1}, {"chats", chats}})),
                      {.message = ServerMessageType::eGetAllChatThreads});
        Show(eStrangerThreadUI);
        EXPECT_EQ(Find<ui::Label>("ChatThreadScrollItem/preview").Text(), row.preview);
        Back();
        Rest();
    }
}

// Opening the inbox marks as seen, with the wallet's times, the conversations in which nothing is left unread: those
// with friends and known players, and those with strangers, each kind apart.
TEST_F(Inbox, WhatHasBeenReadKeepsTheWalletsChatTimes) {
    const auto page = [](int unread, bool hasThread) {
        json::Array chats;
        if (hasThread) {
            chats.push_back(Value::Object({{"account_id", "77"},
                                           {"name", "Meera"},
                                           {"text", "Hi"},
                                           {"type", 1},
                                           {"date", 1000},
                                           {"unread", unread}}));
        }
        return Value::Object({{"status", 200}, {"count", std::ssize(chats)}, {"chats", chats}});
    };
    using Time = std::optional<std::string>;
    struct Case {
        int friendsUnread, strangersUnread;
        bool hasStrangers;
        Time chatTime, strangerChatTime;
    };
    for (const auto& [friendsUnread, strangersUnread, hasStrangers, chatTime, strangerChatTime] : {
             Case{0, 2, true, "1700000100", std::nullopt},
             {1, 0, true, std::nullopt, "1700000200"},
             {0, 0, false, "1700000100", "1700000200"},
             {3, 1, true, std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(fmt::format("unread {} {}, strangers {}", friendsUnread, strangersUnread, hasStrangers));
        SDK().CurrentUserPreference().SetChatTime(std::nullopt);
        SDK().CurrentUserPreference().SetStrangerChatTime(std::nullopt);
        server.Inject(Fault::Reply(page(friendsUnread, true)), {.message = ServerMessageType::eGetAllChatThreads});
        server.Inject(Fault::Reply(page(strangersUnread, hasStrangers)),
                      {.message = ServerMessageType::eGetAllChatThreads, .skip = 1});
        SDK().Balance().ReplaceWallet({.mChatTime = "1700000100", .mStrangerChatTime = "1700000200"});
        Show(eChatThreadUI);
        Rest();
        EXPECT_EQ(SDK().CurrentUserPreference().ChatTime(), chatTime);
        EXPECT_EQ(SDK().CurrentUserPreference().StrangerChatTime(), strangerChatTime);
        Back();
        Rest();
    }
}

}  // namespace
}  // namespace wb::platform
