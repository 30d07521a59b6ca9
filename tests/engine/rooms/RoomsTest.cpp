/*
 * Runs several clients against a room server in the same process and checks which events each of
 * them gets. A Guest notes its events as words or error numbers; Heard lets messages pass between
 * the server and all guests, then returns the notes and empties them, so each check covers just
 * what happened since the last one. The fixture's server has a clock that stands still until a
 * test advances it, which lets time limits be checked to the second.
 */
#include <deque>

#include <gmock/gmock.h>

#include "engine/rooms/Client.h"
#include "engine/rooms/Link.h"
#include "sandbox/rooms/RoomServer.h"

namespace wb::rooms {
namespace {

using namespace std::chrono_literals;
using json::Value;
using testing::ElementsAre;
using testing::IsEmpty;

// Time limits used below: a player's seat is kept for 60 seconds, and an empty room for 300.
const RoomOptions kPair{.maxPlayers = 2, .playerTtl = 60s, .emptyRoomTtl = 300s};

/// A client that writes down its events.
struct Guest : Client, Tracked {
    Guest() {
        Joined.Add(this, [this] { heard.push_back("joined"); });
        JoinFailed.Add(this,
                       [this](JoinError error, const std::string&) { heard.push_back(std::to_string(int(error))); });
        PlayerEntered.Add(this, [this](const Player&) { heard.push_back("entered"); });
        PlayerLeft.Add(this, [this](const Player&) { heard.push_back("left"); });
        LeftRoom.Add(this, [this] { heard.push_back("out"); });
        Disconnected.Add(this, [this](DisconnectCause cause) {
            // The cause's number picks the word, so the three words must stay in the order of the
            // enumeration, and a further cause would need a word here.
            heard.push_back(std::array{"asked", "unreachable", "lost"}[int(cause)]);
        });
    }

    std::vector<std::string> heard;
};

class Rooms : public testing::Test {
protected:
    Guest& Arrive(std::string_view version = "1") {
        guests.emplace_back().Connect(server.Address(), version);
        Exchange();
        return guests.back();
    }

    // Each round lets what was sent arrive before the guests are polled. What a guest sends while
    // being polled travels in the next round, which is why one round isn't enough. A failed ASSERT
    // leaves only this function, not the test that called it.
    void Exchange() {
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(Settle());
            for (Guest& guest : guests) guest.Poll();
        }
    }

    std::vector<std::string> Heard(Guest& guest) {
        Exchange();
        return std::exchange(guest.heard, {});
    }

    // Ends with both guests in R1, the host first, and with both lists of events emptied.
    void Meet(Guest& host, Guest& visitor) {
        host.CreateRoom("R1", kPair);
        ASSERT_THAT(Heard(host), ElementsAre("joined"));
        visitor.JoinRoom("R1");
        ASSERT_THAT(Heard(visitor), ElementsAre("joined"));
        ASSERT_THAT(Heard(host), ElementsAre("entered"));
    }

    sandbox::RoomServer server{{.clockStandsStill = true}};
    // A deque keeps references to its elements valid when more are added at the end, and the tests
    // hold several at once. Declared after the server, the guests are destroyed before it.
    std::deque<Guest> guests;
};

TEST_F(Rooms, ANamedJoinFailsWithTheCodeOfItsReason) {
    Guest &ann = Arrive(), &bob = Arrive(), &cat = Arrive(), &stranger = Arrive("2");
    Meet(ann, bob);

    cat.JoinRoom("R2");
    EXPECT_THAT(Heard(cat), ElementsAre("32758"));
    // A client of another version gets the same answer as for a room that doesn't exist.
    stranger.JoinRoom("R1");
    EXPECT_THAT(Heard(stranger), ElementsAre("32758"));
    // The room exists, so nothing is created, and both of its seats are taken.
    cat.JoinOrCreateRoom("R1", kPair);
    EXPECT_THAT(Heard(cat), ElementsAre("32765"));
    cat.CreateRoom("R1", kPair);
    EXPECT_THAT(Heard(cat), ElementsAre("32766"));
    ann.SetRoomOpen(false);
    Exchange();
    // The room is now both closed and full, and being closed is what gets reported.
    cat.JoinRoom("R1");
    EXPECT_THAT(Heard(cat), ElementsAre("32764"));
    cat.CreateRoom("R3", {.maxPlayers = 1000});
    EXPECT_THAT(Heard(cat), ElementsAre("-2"));
}

TEST_F(Rooms, ARandomJoinFindsOnlyAListedRoomWithSomebodyInIt) {
    const Value duel = Value::Object({{"kind", "duel"}});
    Guest &ann = Arrive(), &bob = Arrive(), &stranger = Arrive("2");
    RoomOptions options = kPair;
    // Only the properties named for the lobby can be searched for, so the second one must not lead
    // to a match.
    options.properties = Value::Object({{"kind", "duel"}, {"unlisted", 1}});
    options.lobbyProperties = {"kind"};
    ann.CreateRoom("R1", options);
    const auto search = [this](Guest& guest, const Value& expected, int size = 2) {
        // Delivers the requests made before, such as hiding or leaving the room, so that the
        // search meets their result.
        Exchange();
        guest.JoinRandomRoom(expected, size);
        return Heard(guest).at(0);
    };

    EXPECT_EQ(search(bob, Value::Object({{"kind", "relay"}})), "32760");
    EXPECT_EQ(search(bob, Value::Object({{"unlisted", 1}})), "32760");
    EXPECT_EQ(search(bob, duel, 3), "32760");
    EXPECT_EQ(search(stranger, duel), "32760");
    ann.SetRoomVisible(false);
    EXPECT_EQ(search(bob, duel), "32760");
    ann.SetRoomVisible(true);
    // The empty room still exists and can be joined by name, as happens below, but a random join
    // passes over it.
    ann.LeaveRoom();
    EXPECT_EQ(search(bob, duel), "32760");
    ann.JoinRoom("R1");
    EXPECT_EQ(search(bob, duel), "joined");
    EXPECT_EQ(bob.CurrentRoom()->properties["kind"], "duel");
}

TEST_F(Rooms, ADroppedPlayerKeepsSeatAndPropertiesUntilTheirTimeIsUp) {
    Guest &ann = Arrive(), &bob = Arrive(), &cat = Arrive();
    Meet(ann, bob);
    ann.SetOwnProperties(Value::Object({{"score", 12.5}}));
    Exchange();
    EXPECT_TRUE(ann.IsMasterClient());
    EXPECT_FALSE(bob.IsMasterClient());

    server.Drop(1);
    EXPECT_THAT(Heard(ann), ElementsAre("out", "lost"));
    EXPECT_THAT(Heard(bob), ElementsAre("left"));
    EXPECT_TRUE(bob.IsMasterClient());
    EXPECT_EQ(bob.CurrentRoom()->PlayerCount(), 1);
    EXPECT_EQ(bob.Players()[0].properties["score"], 12.5);
    // The player count has gone down to 1, but the dropped player's seat is still held, so the
    // room is full for anybody else.
    cat.JoinRoom("R1");
    EXPECT_THAT(Heard(cat), ElementsAre("32765"));

    // One second short of the limit the seat can still be taken back.
    server.Advance(59s);
    ann.ReconnectAndRejoin();
    EXPECT_THAT(Heard(ann), ElementsAre("joined"));
    EXPECT_THAT(Heard(bob), ElementsAre("entered"));
    EXPECT_TRUE(ann.Players()[0].isLocal);

    ann.Disconnect();
    EXPECT_THAT(Heard(ann), ElementsAre("out", "asked"));
    // The time counts from the second departure, and reaching 60 seconds exactly is already too
    // late.
    server.Advance(60s);
    ann.ReconnectAndRejoin();
    EXPECT_THAT(Heard(ann), ElementsAre("32748"));
    // This was heard when the player disconnected. The end of the seat's time brings no second
    // event; the player just disappears from the list.
    EXPECT_THAT(Heard(bob), ElementsAre("left"));
    EXPECT_EQ(bob.Players().size(), 1u);

    bob.LeaveRoom();
    // The room has to be seen as empty before the clock moves, or the 300 seconds wouldn't start
    // here.
    Exchange();
    server.Advance(299s);
    EXPECT_FALSE(server.Room("R1").IsNull());
    server.Advance(1s);
    EXPECT_TRUE(server.Room("R1").IsNull());
}

TEST_F(Rooms, BadRequestsChangeNothingAndNobodyWritesAnothersProperties) {
    Guest& ann = Arrive();
    ann.CreateRoom("R1", kPair);
    Exchange();
    ann.SetOwnProperties(Value::Object({{"name", "Ann"}}));
    // Neither the overlong name nor the list is accepted, so the first name has to stay.
    ann.SetOwnProperties(Value::Object({{"name", std::string(3000, 'x')}}));
    ann.SetOwnProperties(Value::Object({{"name", Value::List({1})}}));

    // A bare link can send text that a Client would never write.
    Link intruder(server.Address());
    Exchange();
    for (const std::string& request :
         std::vector<std::string>{"", "{", "[1]", std::string(500, '['), R"({"op": 5})", R"({"op": "leave"})",
                                  R"({"op": "join", "name": "R1"})", R"({"op": "set_room", "open": false})",
                                  R"({"op": "join", "name": "R1", "version": "1", "key": "guess"})",
                                  R"({"op": "set_player", "number": 1, "player": 1, "properties": {"name": "Eve"}})"}) {
        intruder.Send(request);
    }
    // A single arrival is heard: of the two joins, only the one that gives a version gets in.
    EXPECT_THAT(Heard(ann), ElementsAre("joined", "entered"));
    EXPECT_EQ(ann.Players()[0].properties, Value::Object({{"name", "Ann"}}));
    // The numbers in the request name the first player, but the change goes to the sender's own
    // properties.
    EXPECT_EQ(ann.Players()[1].properties["name"], "Eve");
    EXPECT_THAT(json::Write(server.Room("R1")), testing::Not(testing::HasSubstr("guess")));
}

TEST_F(Rooms, AnUnusableAddressOrAGoneServerEndsInADisconnection) {
    Guest& ann = guests.emplace_back();
    for (const char* address : {"", "127.0.0.1", "127.0.0.1:x", "127.0.0.1:99999"}) {
        ann.Connect(address, "1");
        // Even an unusable address is not reported from within Connect; the event comes with a
        // later poll.
        EXPECT_THAT(ann.heard, IsEmpty());
        EXPECT_THAT(Heard(ann), ElementsAre("unreachable")) << address;
    }
    {
        // The server lives only in this block, so the connection is lost at its closing brace.
        const sandbox::RoomServer shortLived;
        ann.Connect(shortLived.Address(), "1");
        Exchange();
        EXPECT_TRUE(ann.IsInLobby());
    }
    EXPECT_THAT(Heard(ann), ElementsAre("lost"));
}

}  // namespace
}  // namespace wb::rooms
