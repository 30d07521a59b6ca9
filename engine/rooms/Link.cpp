#include "engine/rooms/Link.h"

#include <charconv>
#include <deque>
#include <vector>

#include <enet/enet.h>

namespace wb::rooms {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = Link::Arrival::Kind;

constexpr std::size_t kMaxMessageBytes = 64 << 10;

// Long enough to sit out the loading of a scene.
constexpr enet_uint32 kShortestSilenceMs = 10'000;
constexpr enet_uint32 kLongestSilenceMs = 15'000;

// The server sends this one back, behind everything that it sent before.
constexpr std::string_view kEcho = "echo";

std::optional<ENetAddress> Resolve(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    ENetAddress address{};
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), address.port);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    if (enet_address_set_host(&address, std::string(text.substr(0, colon)).c_str()) != 0) return std::nullopt;
    return address;
}

std::vector<Link::State*>& LiveLinks() {
    static std::vector<Link::State*> links;
    return links;
}

}  // namespace

struct Link::State {
    bool IsOpen() const { return peer && peer->state == ENET_PEER_STATE_CONNECTED; }

    void Send(std::string_view message) {
        if (!IsOpen()) return;
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
        enet_host_flush(host);
    }

    /// Takes one event off the wire; false when none came in that time.
    bool Service(enet_uint32 waitMs) {
        ENetEvent event;
        if (!peer || enet_host_service(host, &event, waitMs) <= 0) return false;
        if (event.type == ENET_EVENT_TYPE_CONNECT) arrivals.push_back({Kind::Opened, {}});
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) End();
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Take({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        }
        return true;
    }

    void Take(std::string_view message) {
        if (message == kEcho) {
            awaitsEcho = false;
        } else {
            arrivals.push_back({Kind::Message, std::string(message)});
        }
    }

    void End() {
        peer = nullptr;
        arrivals.push_back({Kind::Closed, {}});
    }

    bool AwaitEcho(Clock::time_point deadline) {
        constexpr enet_uint32 kLookEveryMs = 50;
        bool isAsked = false;
        while (peer && (!isAsked || awaitsEcho)) {
            if (Clock::now() > deadline) return false;
            if (!isAsked && IsOpen()) {
                isAsked = awaitsEcho = true;
                Send(kEcho);
            }
            Service(kLookEveryMs);
        }
        return true;
    }

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;  // null once it has ended
    std::deque<Arrival> arrivals;
    bool awaitsEcho = false;
};

Link::Link(std::string_view address) : mState(std::make_unique<State>()) {
    static const bool isAvailable = enet_initialize() == 0;
    LiveLinks().push_back(mState.get());
    const std::optional<ENetAddress> server = isAvailable ? Resolve(address) : std::nullopt;
    if (server) mState->host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (mState->host) mState->peer = enet_host_connect(mState->host, &*server, 1, 0);
    if (!mState->peer) {
        mState->End();
        return;
    }
    mState->host->maximumPacketSize = kMaxMessageBytes;
    enet_peer_timeout(mState->peer, 0, kShortestSilenceMs, kLongestSilenceMs);
}

Link::~Link() {
    std::erase(LiveLinks(), mState.get());
    if (mState->peer) enet_peer_disconnect_now(mState->peer, 0);
    if (mState->host) enet_host_destroy(mState->host);
}

void Link::Send(std::string_view message) {
    mState->Send(message);
}

void Link::Close() {
    if (mState->IsOpen()) return enet_peer_disconnect_later(mState->peer, 0);
    if (!mState->peer) return;
    enet_peer_disconnect_now(mState->peer, 0);
    mState->End();
}

std::optional<Link::Arrival> Link::Receive() {
    while (mState->arrivals.empty()) {
        if (!mState->Service(0)) return std::nullopt;
    }
    Arrival arrival = std::move(mState->arrivals.front());
    mState->arrivals.pop_front();
    return arrival;
}

bool Settle(std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;

    // The first round gets every request handled; the second fetches what one link's request means for the others.
    const int rounds = LiveLinks().size() > 1 ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (Link::State* link : LiveLinks()) {
            if (!link->AwaitEcho(deadline)) return false;
        }
    }
    return true;
}

}  // namespace wb::rooms
