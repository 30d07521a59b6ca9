/*
 * Takes pictures of the global, tournament and personal chats and of the two thread lists. Each
 * test first puts accounts, messages, challenges or bans on the test server and then opens a
 * screen through Shot, or through a callback when taps or typing must follow. State on the server
 * builds up within a test, so the order of the pictures matters: empty screens come first and bans
 * and blocks last.
 */
#include "tests/support/chat/ChatTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

class ChatGallery : public test::ChatTest {
protected:
    // Finds a resident's account by phone number: 1 is padded to 01 and gives 919000000001.
    std::string Resident(int number) { return server.AccountOf(fmt::format("9190000000{:02}", number)); }

    void Shot(const std::string& name, UserinterfaceType type, const Payload& data = 0) {
        ShootInBothLanguages(name, [&] { Show(type, data); });
    }

    void Converse(const std::string& room) {
        Post(Resident(1), "Anyone up for the evening cup?", room);
        // Moves the server's clock on, so that the messages after the first bear a later time.
        server.Advance(90);
        Post(Resident(2), "आज हेलिकॉप्टर ने बहुत परेशान किया 😀", room);
        Post(asha, "Count me in!", room);
        // The official account is found by its flag rather than by a fixed id; the server must
        // hold at least one, since the first row is taken.
        Post(server.Query("SELECT id FROM accounts WHERE official").Items()[0]["id"].AsString(),
             "Prizes are paid as soon as the tournament ends. Good luck, everyone!", room);
        Post(Resident(3), "Keep to the left after the second bridge, there is a ramp with a row of coins behind it.",
             room);
        Post(asha, "Thanks, that saved my run. New best score: 8,914", room);
    }
};

TEST_F(ChatGallery, Global) {
    Converse("global");
    Shot("GlobalChatUI", eGlobalChatUI);
    ShootInBothLanguages("GlobalChatUI.menu", [&] {
        Show(eGlobalChatUI);
        TapText("Anyone up for the evening cup?");
    });
    ShootInBothLanguages("ChatRulesUI", [&] {
        Show(eGlobalChatUI);
        Tap("rules");
    });
    ShootInBothLanguages("GlobalChatUI.typing", [&] {
        Show(eGlobalChatUI);
        Type("composer/input", "Who is in for the evening cup?");
        Paste("\nMeet at the second bridge.\nBring nitro!");
    });
    // Stands at the end because the ban lasts: the menu and typing pictures above need a player
    // who may still chat.
    server.Ban(asha, static_cast<int>(BanType::eTemporaryChatBan));
    Shot("GlobalChatUI.banned", eGlobalChatUI);
}

TEST_F(ChatGallery, HostileNamesAndTexts) {
    std::string marks;
    // Forty rounds of two combining marks stack 80 marks on the single letter Z in the message
    // below.
    for (int count = 0; count < 40; ++count) marks += "\u0301\u0316";
    // Each pair is a sender's name and a message. They try markup tags, a 300-letter word as a
    // name, line breaks and stacked marks, right-to-left overrides, and Hindi with emoji and HTML
    // entities.
    const std::pair<std::string, std::string> messages[] = {
        {"<sprite=1><size=900>Team", "<size=900><color=#FF0000>You won ₹10,000</color> <img src=x> {0}"},
        {std::string(300, 'W'), std::string(90, 'W')},
        {"Line\n\n\nbreaks", "Z" + marks + "algo"},
        {"\u202Emaet ztilB ekaW", "\u202Eplain text, backwards"},
        {"राजा 👑", "नमस्ते 😀 &amp; <b>bold</b>"},
    };
    for (const auto& [name, text] : messages) Post(server.CreateAccount({.name = name}), text);
    Shot("GlobalChatUI.hostile", eGlobalChatUI);
}

TEST_F(ChatGallery, Tournament) {
    // The two numbers decide the room's state: -60 with 3600 gives the open room, 600 with 3600
    // the locked one, and -600 with 60 the ended one.
    const TournamentChatRoomData room = TournamentRoom(-60, 3600);
    Converse(room.RoomId());
    Shot("TournamentChatUI", eTournamentChatUI, room);
    Shot("TournamentChatUI.locked", eTournamentChatUI, TournamentRoom(600, 3600));
    Shot("TournamentChatUI.ended", eTournamentChatUI, TournamentRoom(-600, 60));
}

TEST_F(ChatGallery, Personal) {
    Shot("PersonalChatUI.empty", ePersonalChatUI, ThreadWith(ravi));
    // Challenge runs first and its id goes into the query, which then settles that match in Asha's
    // favour without a race being played.
    server.Query(
        fmt::format("UPDATE matches SET state = 3, winner = '{}' WHERE rid = '{}'", asha, Challenge("zone-free")));
    Tell(ravi, "Well raced. Again?");
    Post(asha, "Any time!", ThreadWith(ravi).RoomId());
    Challenge("zone-tokens-10");
    Shot("PersonalChatUI", ePersonalChatUI, ThreadWith(ravi));
    server.Ask(ravi, ServerMessageType::eLikeUnlikeFriend,
               json::Value::Object({{"friend_id", asha}, {"is_like", true}}));
    // Follows the picture of the working conversation, which the block would change.
    Block(asha, ravi);
    Shot("PersonalChatUI.blocked", ePersonalChatUI, ThreadWith(ravi));
}

TEST_F(ChatGallery, Inbox) {
    Shot("ChatThreadUI.empty", eChatThreadUI);
    int number = 0;
    for (const char* text :
         {"See you in the final", "Good game!", "How do you get past the police boats so fast?", "Hi", "कल फिर खेलेंगे?"}) {
        // The count rises before the test, so the senders of the first three texts become friends
        // and those of the last two stay strangers, which fills both lists below.
        if (++number <= 3) Befriend(Resident(number));
        Tell(Resident(number), text);
        // Ages every stored message on each round, which spaces the texts out in order: after five
        // rounds the first has moved back by 300000 and the fifth by 60000.
        server.Query("UPDATE chat SET date = date - 60000");
    }
    Befriend(ravi);
    Challenge("zone-free");
    Shot("ChatThreadUI", eChatThreadUI);
    Shot("StrangerThreadUI", eStrangerThreadUI);
}

}  // namespace
}  // namespace wb::platform
