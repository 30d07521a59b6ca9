#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"
#include "sandbox/server/Fault.h"
#include "sandbox/server/http/Http.h"

namespace wb::sandbox {

struct ServerOptions {
    /// Keeps the world and the TLS key in `folder`, and follows the system clock.
    static ServerOptions InFolder(const std::filesystem::path& folder);

    /// A world in memory, a fixed seed and a clock that stands at `now` until it is moved. The TLS key is shared by
    /// all runs of the executable's folder, because making one takes longer than most tests.
    static ServerOptions ForTests(std::int64_t now = 1'800'000'000);

    std::filesystem::path databaseFile;  // empty: in memory
    std::filesystem::path keyFile;       // made at first start; empty: a fresh key that is not kept
    int port = 0;                        // 0: any free port
    std::optional<std::int64_t> time;    // Unix seconds; when set, the clock moves only by SetTime and Advance
    std::optional<std::uint32_t> seed;
    bool liveChallenges = false;  // lists the game as a real-time one, which has no tournaments
    bool residentsPlay = true;    // seeded players take up challenges, accept friend requests and answer chat
    /// With port 0, the port of the last run is kept here and taken again while it is free, so that the addresses that
    /// a game keeps from an earlier run, such as the pictures of its matched contacts, still answer.
    std::filesystem::path portFile;
};

/// Rupees, tokens and gold tickets.
struct Wallet {
    double bonus = 0;
    double deposit = 0;
    double winnings = 0;
    double tokens = 0;
    double tickets = 0;

    bool operator==(const Wallet&) const = default;
};

struct NewAccount {
    std::string phone;  // with its prefix, "919876543210"; empty: an unused number
    std::string name;
    Wallet wallet;
    bool verified = false;  // has passed the identity check
    bool admin = false;
    bool welcomed = false;  // also gets what a real sign-up gets: the bonus, a past tournament, friends and chat
};

struct ReceivedRequest {
    int messageType = 0;
    HttpRequest http;
    json::Value common;  // deciphered; null when the envelope was refused
    json::Value body;    // the deciphered "message_data"
};

/// An SMS or a push notification on its way to a phone.
struct PhoneMessage {
    enum class Kind { Sms, Push };

    Kind kind = Kind::Sms;
    std::string title;
    std::string text;
    std::string extraData;  // of a push: {"type", "data"} as JSON text
};

enum class CheckoutOutcome { Paid, Failed, Pending };

/// The stand-in for the platform server; see docs/sandbox.md. It serves on loopback from its own threads for as long
/// as it lives. Every operation may be called from any thread.
class Server {
public:
    /// Throws std::runtime_error when the port, the key or the database cannot be had.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// The address of the platform API, "https://127.0.0.1:<port>/rall_oons/api/common.php".
    std::string ApiUrl() const;

    /// "http://127.0.0.1:<port>": the same port without TLS, for the connectivity page ("/"), pictures, the phone's
    /// entry points and added routes.
    std::string PlainUrl() const;

    /// The key to pin: the RSA public key's DER encoding as 540 upper-case hexadecimal digits.
    std::string PinnedKey() const;

    /// The settings that point a game at this server, in the shape of resources/settings.json.
    json::Value SettingsForGames() const;

    /// Serves another service at `path`, with and without TLS. A path that ends in '/' takes everything below it.
    /// Handlers run on the server's threads, several at a time.
    void AddRoute(std::string path, HttpHandler handler);

    // The phone's side. Both are also served over loopback, for a phone in another process.

    /// Takes the waiting messages of a device: SMS go to the "secure_id" that asked for the code, pushes to the push
    /// token that the account registered. GET /phone/messages?device=...
    std::vector<PhoneMessage> TakePhoneMessages(std::string_view device);

    /// Ends the checkout of a pre-ordered payment, and returns the "response" object of the gateway's answer; null for
    /// an unknown order. A pending payment clears after 30 s. POST /phone/checkout with the form fields order_id and
    /// outcome (paid, failed, pending).
    json::Value Checkout(std::string_view orderId, CheckoutOutcome outcome);

    // Controls for tests.

    std::int64_t Now() const;
    /// Stops the clock at this time. Whatever has become due happens at once: tournaments pay, matches expire.
    void SetTime(std::int64_t unixSeconds);
    void Advance(std::int64_t seconds);

    /// Returns the new account's id.
    std::string CreateAccount(const NewAccount& account = {});
    /// A new token of the account, as a sign-in gives it.
    std::string TokenFor(std::string_view accountId);
    /// The account of a phone number; empty when there is none.
    std::string AccountOf(std::string_view phone) const;
    /// The one-time code last sent to a number; 0 when there is none.
    int LastCode(std::string_view phone) const;
    Wallet WalletOf(std::string_view accountId) const;
    /// Adds to a wallet, or takes from it with negative amounts.
    void Grant(std::string_view accountId, const Wallet& amounts);
    /// Sets the wallet's "ban"; 0 lifts it.
    void Ban(std::string_view accountId, int banType);

    /// Opens a tournament that is not renewed, and returns its id. `details` are wire keys laid over a free tournament
    /// for 100 that starts now, lasts an hour and has no prizes; "residents" is how many seeded players are in it.
    std::string AddTournament(const json::Value& details);

    /// Handles a message as that account would send it, without the wire, and returns the reply's "message_data".
    json::Value Ask(std::string_view accountId, MessageNumber message, const json::Value& body = {});

    /// Runs one SQL statement on the world (see core/Schema.cpp) and returns its rows as an array of objects.
    json::Value Query(std::string_view sql);

    /// Lays keys over the platform settings that the server sends and obeys.
    void ChangeSettings(const json::Value& changes);
    /// Sets a configuration's text: "cpn_cfg", "app_cfg", "en" or "hi" of message 113, or else one of the game's (152).
    void SetConfig(const std::string& name, std::string text);
    /// Sets the "version_upgrade" of messages 150 and 152; null withdraws it.
    void OfferUpgrade(const json::Value& upgrade);
    /// As `ServerOptions::liveChallenges`.
    void SetLiveChallenges(bool live);

    /// Every token given out so far is answered with 401 from now on.
    void ExpireTokens();
    /// Answers every message with 407 and this "server_back_on", until it is called with std::nullopt.
    void SetMaintenance(std::optional<std::int64_t> backOn);
    /// Drops every exchange on every route.
    void SetOffline(bool offline);

    /// Spoils coming API requests: `Inject(Fault::DropAfterEffect(), {.message = 133})`.
    void Inject(Fault fault, FaultTarget target = {});
    /// Forgets the faults that have not struck yet, and lets held and delayed replies go.
    void ClearFaults();

    /// The API requests that arrived, oldest first, spoiled ones included; of one kind when `message` is given.
    /// Only the latest thousand are kept.
    std::vector<ReceivedRequest> Received(MessageNumber message = {}) const;
    void ClearReceived();
    /// How many connections were accepted so far.
    int ConnectionCount() const;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}  // namespace wb::sandbox
