#include "engine/rooms/Client.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::rooms {

/// Plays the room server to a client that is joining a room: one message a line, each as the link would deliver it.
struct ClientFeed {
    static void Feed(std::string_view lines) {
        struct : Tracked {
        } listener;
        Client client;
        client.Joined.Add(&listener, [&client] { Check(client); });
        client.PlayerEntered.Add(&listener, [&client](const Player&) { Check(client); });
        client.mState = Client::State::Joining;
        while (!lines.empty()) {
            const std::size_t end = std::min(lines.find('\n'), lines.size());
            client.OnMessage(json::TryParse(lines.substr(0, end)).value_or(json::Value()));
            if (client.mState == Client::State::InLobby) client.mState = Client::State::Joining;
            lines.remove_prefix(std::min(end + 1, lines.size()));
        }
    }

    static void Check(const Client& client) {
        if (!client.CurrentRoom()) fuzz::Broken("A client in a room has none");
        (void)client.IsMasterClient();
        (void)client.CurrentRoom()->PlayerCount();
    }
};

}  // namespace wb::rooms

namespace wb::fuzz {

void Rooms(std::string_view bytes) {
    rooms::ClientFeed::Feed(bytes);
}

}  // namespace wb::fuzz
