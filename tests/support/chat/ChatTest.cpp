/*
 * Drives the chats from two ends: Asha's side goes through the app's screens, while the others'
 * messages and relations go to the server, either as rows written by SQL or as requests in their
 * name. Rows and requests do not show up in the app by themselves; a test lets a polling period
 * pass and then compares the bubbles on screen with what the server stores.
 */
#include "tests/support/chat/ChatTest.h"

#include "engine/text/Text.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/screens/common/PlayerLinks.h"

namespace wb::test {

using json::Value;
using namespace platform;

void ChatTest::SetUp() {
    PlatformTest::SetUp();
    server.Query("DELETE FROM chat");
    ravi = server.CreateAccount({.name = "Ravi", .wallet = {.deposit = 100, .tokens = 500}});
    asha = SignIn({.name = "Asha", .wallet = {.tokens = 100}});
    Host().SetSDKVisibleStatus(true);
}

void ChatTest::Post(const std::string& sender, const std::string& text, const std::string& room) {
    // Quotes in the text are doubled, so "it's" goes in as "it''s" and stays one SQL literal.
    // Sender and room are put in as they are.
    server.Query(fmt::format("INSERT INTO chat (room, sender, type, text, date) VALUES ('{}', '{}', 1, '{}', {})", room,
                             sender, text::Replace(text, "'", "''"), server.Now()));
}

void ChatTest::Tell(const std::string& sender, const std::string& text) {
    server.Ask(sender, ServerMessageType::eSendMessagesForThreads,
               Value::Object({{"rid", PersonalRoomId(asha, sender)},
                              {"type", 1},
                              {"text", text},
                              {"from", Value::Object({{"account_id", sender}})}}));
}

std::string ChatTest::Challenge(const std::string& challengeId) {
    server.Advance(30);  // or the server takes it for a repeat of the last one
    // The match comes first because the chat message has to carry the id of its room.
    const Value match =
        server.Ask(ravi, ServerMessageType::eMatchmakingforChallenge, Value::Object({{"id", challengeId}}));
    server.Ask(ravi, ServerMessageType::eSendMessagesForThreads,
               Value::Object({{"rid", PersonalRoomId(asha, ravi)},
                              {"type", 4},
                              {"challenge_rid", match["rid"]},
                              {"from", Value::Object({{"account_id", ravi}})}}));
    return match["rid"].AsString();
}

void ChatTest::Befriend(const std::string& account) {
    // Friendship takes one row each way. The numbered placeholders use both ids twice: for Asha
    // "a" and account "b" the rows are (a, friend, b) and (b, friend, a). A block, below, is a
    // single row from the blocker.
    server.Query(
        fmt::format("INSERT INTO relations (account, kind, other) VALUES ('{0}', 'friend', '{1}'), "
                    "('{1}', 'friend', '{0}')",
                    asha, account));
}

void ChatTest::Block(const std::string& blocker, const std::string& blocked) {
    server.Query(
        fmt::format("INSERT INTO relations (account, kind, other) VALUES ('{}', 'block', '{}')", blocker, blocked));
}

ChatThreadInfo ChatTest::ThreadWith(const std::string& account, const std::string& name) const {
    // The room follows from whoever is signed in now, not from `asha`, so it stays right after a
    // change of account.
    return {.mSenderId = account, .mSenderName = name, .mRoomID = PersonalRoomId(Manager().AccountId(), account)};
}

TournamentChatRoomData ChatTest::TournamentRoom(int startsIn, int lasts) {
    // The start counts from the server's present time, so a negative `startsIn` gives a tournament
    // that has already begun. The server and the returned payload are filled from the same details
    // and so agree.
    const Value details = Value::Object({{"name", "Canal Cup"}, {"start", server.Now() + startsIn}, {"dur", lasts}});
    return {server.AddTournament(details), ChatRoomType::eTournamentChatRoom,
            json::FromValue<TournamentBasicDetails>(details)};
}

void ChatTest::Send(const std::string& text) {
    Type("composer/input", text);
    Tap("composer/send");
}

void ChatTest::AwaitPoll() {
    RunFor(static_cast<double>(Manager().MirvoSDKSettings().RefreshDuration()));
    Settle();
    Frame();
}

ChatTest::Texts ChatTest::ThroughUnsteadyPolls(ServerMessageType poll,
                                               const std::function<void(const std::string&)>& write,
                                               const std::function<void()>& open) {
    // Written before the room opens, so this message belongs to the history, while "second" can
    // only arrive by a later poll.
    write("first");
    open();
    server.Inject(sandbox::Fault::Status(500), {.message = poll});
    server.Inject(sandbox::Fault::Drop(), {.message = poll});
    write("second");
    // Three periods, one more than the two faults injected above.
    for (int polls = 0; polls < 3; ++polls) AwaitPoll();
    Tap("NoNetworkSDKUI/retry");
    Rest();

    // Three sends in one second, whose polls all ask from the same message.
    auto& input = Find<ui::Field>("composer/input");
    // No frame runs inside this loop, so virtual time stands still and all three sends are made
    // before the app can handle a reply. "same" is sent twice so that a client which took equal
    // texts for one message would show a bubble too few.
    for (const char* text : {"same", "other", "same"}) {
        input.SetText(text);
        input.Submitted.Raise();
    }
    server.Inject(sandbox::Fault::Delay(std::chrono::milliseconds(50)), {.message = poll, .times = 2});
    Settle();
    write("last");
    AwaitPoll();
    return Bubbles();
}

ChatTest::Texts ChatTest::Bubbles() {
    Texts texts;
    for (Object* cell : Find<ui::RecyclingList>("area/list").Cells()) {
        const ui::View row(*cell->Get<ui::Widget>());
        // Each text goes in at the front, which turns the order of the cells round: cells c, b, a
        // give a, b, c. Rows whose message part is hidden are passed over.
        if (row.Item("message").IsVisible()) texts.insert(texts.begin(), row.Label("text").Text());
    }
    return texts;
}

ChatTest::Texts ChatTest::Stored(const std::string& room) {
    Texts texts;
    // Sorted by id and not by date, since messages sent at the same moment share a date.
    const Value rows = server.Query(fmt::format("SELECT text FROM chat WHERE room = '{}' ORDER BY id", room));
    for (const Value& row : rows.Items()) texts.push_back(row["text"].AsString());
    return texts;
}

}  // namespace wb::test
