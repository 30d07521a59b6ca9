/*
 * Puts a RoomDirectory on the network through ENet, on the loopback address. A thread in Parts
 * waits for traffic, moves the directory's clock and passes events on, while the public methods
 * may be called from other threads and take the same mutex to reach the shared state. The
 * directory knows connections by number, and the peers map leads from there to the ENet peer. Both
 * must forget a connection together, which is the work of Forget.
 */
#include "sandbox/rooms/RoomServer.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <enet/enet.h>
#include <fmt/format.h>

#include "sandbox/rooms/RoomDirectory.h"

namespace wb::sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using Connection = RoomDirectory::Connection;
using Host = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxConnections = 64;
constexpr std::size_t kMaxMessageBytes = 64 << 10;
constexpr enet_uint32 kTickMs = 20;
constexpr enet_uint32 kShortestSilenceMs = 10'000;
constexpr enet_uint32 kLongestSilenceMs = 15'000;

Host Listen(int port) {
    ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
    const bool isReady = enet_initialize() == 0 && enet_address_set_host_ip(&address, kLoopback) == 0;
    Host host(isReady ? enet_host_create(&address, kMaxConnections, 1, 0, 0) : nullptr, enet_host_destroy);
    if (!host) throw std::runtime_error(fmt::format("The room server cannot listen on port {}", port));
    host->maximumPacketSize = kMaxMessageBytes;
    return host;
}

}  // namespace

struct RoomServer::Parts {
    explicit Parts(const RoomServerOptions& serverOptions) : options(serverOptions), host(Listen(options.port)) {}

    // The thread has to end first, because the peers are then used without the lock and the host
    // is destroyed with the members.
    ~Parts() {
        thread.request_stop();
        thread.join();
        for (const auto& [connection, peer] : peers) enet_peer_disconnect_now(peer, 0);
    }

    void Serve(std::stop_token stop) {
        while (!stop.stop_requested()) {
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
            // Waits without the lock, so that other threads can get in. After at most 20 ms the
            // host is serviced even if nothing came, since ENet also sends queued packets and
            // notices timeouts there.
            enet_socket_wait(host->socket, &condition, kTickMs);
            const std::scoped_lock lock(mutex);
            UpdateClock();
            for (ENetEvent event; enet_host_service(host.get(), &event, 0) > 0;) Handle(event);
        }
    }

    // Needs the mutex. With a clock that stands still, only skipped counts: advancing by 5000 ms
    // and then 2000 ms gives 7000.
    void UpdateClock() {
        const Clock::duration passed = options.clockStandsStill ? Clock::duration() : Clock::now() - startedAt;
        directory.SetTime(std::chrono::duration_cast<std::chrono::milliseconds>(passed + skipped).count());
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) return Accept(event.peer);
        const auto known = std::ranges::find_if(peers, [&](const auto& each) { return each.second == event.peer; });
        if (known != peers.end() && event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Forget(known->first);
        } else if (known != peers.end() && event.type == ENET_EVENT_TYPE_RECEIVE) {
            Answer(known->first, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
        }
        // Done last, as Answer reads the packet's own bytes, and done for unknown peers too, since
        // ENet leaves a received packet to the receiver.
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }

    void Accept(ENetPeer* peer) {
        if (isRefusing) return enet_peer_disconnect_now(peer, 0);
        enet_peer_timeout(peer, 0, kShortestSilenceMs, kLongestSilenceMs);
        // Numbers start at 1 and are not reused, so connectionCount is the total accepted so far,
        // not the number still open.
        peers[++connectionCount] = peer;
    }

    void Answer(Connection connection, std::string_view text) {
        if (text == "echo") return Send(connection, text);
        directory.Handle(connection, text);
    }

    // The peer can go first because the directory clears the seat's connection before it tells the
    // others; Send would throw at peers.at for a number that is gone.
    void Forget(Connection connection) {
        peers.erase(connection);
        directory.Disconnect(connection);
    }

    void Send(Connection connection, std::string_view text) {
        ENetPacket* packet = enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet takes over the packet only when the send succeeds; otherwise it must be destroyed
        // here.
        if (enet_peer_send(peers.at(connection), 0, packet) != 0) enet_packet_destroy(packet);
    }

    const RoomServerOptions options;
    const Host host;
    const Clock::time_point startedAt = Clock::now();

    std::mutex mutex;  // guards the host and everything below
    Clock::duration skipped{};
    std::map<Connection, ENetPeer*> peers;
    int connectionCount = 0;
    bool isRefusing = false;
    RoomDirectory directory{[this](Connection to, const json::Value& message) { Send(to, json::Write(message)); }};

    // Stays the last member: the thread starts during construction and uses the members above at
    // once.
    std::jthread thread{[this](std::stop_token stop) { Serve(stop); }};
};

RoomServer::RoomServer(const RoomServerOptions& options) : mParts(std::make_unique<Parts>(options)) {}

RoomServer::~RoomServer() = default;

std::string RoomServer::Address() const {
    return fmt::format("{}:{}", kLoopback, mParts->host->address.port);
}

json::Value RoomServer::SettingsForGames() const {
    return json::Value::Object({{"rooms", json::Value::Object({{"address", Address()}})}});
}

// Moves the clock right away, so expired seats and rooms are gone on return. Messages about them
// are queued and leave when the thread next services the host.
void RoomServer::Advance(std::chrono::milliseconds time) {
    const std::scoped_lock lock(mParts->mutex);
    mParts->skipped += time;
    mParts->UpdateClock();
}

json::Value RoomServer::Room(std::string_view name) const {
    const std::scoped_lock lock(mParts->mutex);
    return mParts->directory.Describe(name);
}

int RoomServer::ConnectionCount() const {
    const std::scoped_lock lock(mParts->mutex);
    return mParts->connectionCount;
}

void RoomServer::Drop(int connection) {
    const std::scoped_lock lock(mParts->mutex);
    const auto peer = mParts->peers.find(connection);
    if (peer == mParts->peers.end()) return;
    enet_peer_disconnect_now(peer->second, 0);
    // ENet raises no disconnect event after enet_peer_disconnect_now, so the seat has to be given
    // up here.
    mParts->Forget(connection);
}

void RoomServer::SetRefusing(bool refusing) {
    const std::scoped_lock lock(mParts->mutex);
    mParts->isRefusing = refusing;
}

}  // namespace wb::sandbox
