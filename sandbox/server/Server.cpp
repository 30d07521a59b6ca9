/*
 * Builds the test server out of a TLS key, an HTTP server and a Site, and turns the public
 * operations into calls on them. Most operations go through Site::Enter, which locks the world,
 * brings it up to its clock and returns a visit that keeps the lock. A visit used as a temporary
 * lasts until the end of its statement; operations that touch the world several times keep it in a
 * local instead, so that no request comes in between. The helpers on top share one table of purses
 * and look after the file that remembers the port.
 */
#include "sandbox/server/Server.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "sandbox/server/Site.h"
#include "sandbox/server/http/HttpServer.h"
#include "sandbox/server/http/TlsIdentity.h"
#include "sandbox/server/pages/WebPages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Seed.h"
#include "sandbox/server/world/Tournaments.h"

namespace wb::sandbox {
namespace {

// The upper bound for a number read from the port file; a file that holds 70000 counts as holding
// no port.
constexpr int kHighestPort = 65535;

// Ties a purse's name in the ledger to its member of Wallet. GrantIn and WalletOf both loop over
// kPurses, so a new member of Wallet needs a row there, or it is neither granted nor reported.
struct Purse {
    std::string_view name;
    double Wallet::*amount;
};

constexpr Purse kPurses[] = {{ledger::kBonus, &Wallet::bonus},
                             {ledger::kDeposit, &Wallet::deposit},
                             {ledger::kWinnings, &Wallet::winnings},
                             {ledger::kTokens, &Wallet::tokens},
                             {ledger::kTickets, &Wallet::tickets}};

// Books all purses under a single order, whose number makes each grant a separate entry. The
// caller must hold a visit to the world.
void GrantIn(World& world, std::string_view account, const Wallet& amounts) {
    const ledger::Order order{std::string(account), "gift/" + world.NextNumber("gift"), ledger::kGift};
    for (const Purse& purse : kPurses) ledger::Book(world, order, purse.name, ledger::ToMoney(amounts.*purse.amount));
}

std::string Origin(std::string_view scheme, int port) {
    return fmt::format("{}://127.0.0.1:{}", scheme, port);
}

/// 0 when the file is missing or holds no port.
int RememberedPort(const ServerOptions& options) {
    // With a fixed port the file is neither read here nor written by RememberPort, so a run on a
    // chosen port leaves the remembered one as it was.
    if (options.port != 0 || options.portFile.empty()) return 0;
    std::ifstream file(options.portFile);
    int port = 0;
    // A missing file, text that is no number and a number too large for an int all fail the
    // extraction and give 0.
    return file >> port && port > 0 && port <= kHighestPort ? port : 0;
}

/// As the key is written: private from the start, and whole or not at all.
void RememberPort(const ServerOptions& options, int port) {
    // After a restart on the remembered port the file already holds the right number and is left
    // alone.
    if (options.port != 0 || options.portFile.empty() || RememberedPort(options) == port) return;
    // The temporary file lies beside the real one, so the rename stays within one file system and
    // replaces the old file in one step. mkstemp overwrites the X's in this string, which then
    // holds the real name.
    std::string temporary = options.portFile.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return;  // only the next start's port is at stake
    const std::string text = std::to_string(port) + '\n';
    // A short write counts as a failure, so a truncated number never takes the place of a whole
    // one.
    const bool isWritten = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    std::error_code error;
    // The overloads with an error code do not throw: failing to remember a port must not keep the
    // server from starting.
    if (isWritten) std::filesystem::rename(temporary, options.portFile, error);
    if (!isWritten || error) std::filesystem::remove(temporary, error);
}

}  // namespace

// Time and seed stay unset, so Site follows the system clock and draws a random seed.
ServerOptions ServerOptions::InFolder(const std::filesystem::path& folder) {
    return {.databaseFile = folder / "world.sqlite", .keyFile = folder / "key.pem", .portFile = folder / "port"};
}

// The key's folder is found through the running executable, so it does not depend on the working
// directory. With databaseFile and portFile empty, nothing else is kept between runs.
ServerOptions ServerOptions::ForTests(std::int64_t now) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {.keyFile = folder / "sandbox-test-key.pem", .time = now, .seed = 1};
}

// The order of the members matters. The HTTP server is built with the identity, and the site needs
// the port that the HTTP server has got, as its picture addresses contain it. Destruction runs the
// other way, so the site goes first.
struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : identity(options.keyFile),
          http(identity, options.port, RememberedPort(options)),
          site(options, Origin("http", http.Port())) {
        // Requests may come in as soon as this returns, so it has to wait until the site is
        // complete.
        http.Start(std::bind_front(&Site::Serve, &site));
        RememberPort(options, http.Port());
    }

    // Waiting replies are let go first, since one under Fault::Hold would otherwise keep its
    // handler for an hour. The HTTP server must stop before the members are destroyed, because its
    // handlers call into the site.
    ~Parts() {
        site.Faults().Clear();
        http.Stop();
    }

    TlsIdentity identity;
    HttpServer http;
    Site site;
};

Server::Server(const ServerOptions& options) : mParts(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr can only delete Parts where that type is complete.
Server::~Server() = default;

std::string Server::ApiUrl() const {
    return Origin("https", mParts->http.Port()) + kApiPath;
}

std::string Server::PlainUrl() const {
    return Origin("http", mParts->http.Port());
}

// Only the platform address uses TLS, and it comes with the key to pin. The others are plain HTTP
// on the same port, told apart by their paths.
json::Value Server::SettingsForGames() const {
    json::Value settings;
    settings.Set("platform", json::Value::Object({{"serverAddress", ApiUrl()}, {"pinnedKey", PinnedKey()}}));
    settings.Set("sandbox", json::Value::Object({{"address", PlainUrl()}}));
    settings.Set("legacy", json::Value::Object({{"serverAddress", PlainUrl()},
                                                {"probeAddress", PlainUrl() + "/"},
                                                {"pictureAddress", PlainUrl() + "/social"}}));
    settings.Set("links", json::Value::Object({{"webAddress", PlainUrl() + kWebPagesPath}}));
    settings.Set("sample", json::Value::Object({{"pictureAddress", PlainUrl() + "/pictures/game-icon.png"}}));
    settings.Set("engagement", json::Value::Object({{"liveHost", PlainUrl()}, {"developmentHost", PlainUrl()}}));
    return settings;
}

std::string Server::PinnedKey() const {
    return mParts->identity.PublicKeyHex();
}

void Server::AddRoute(std::string path, HttpHandler handler) {
    mParts->site.AddRoute(std::move(path), std::move(handler));
}

std::vector<PhoneMessage> Server::TakePhoneMessages(std::string_view device) {
    return mParts->site.TakePhoneMessages(device);
}

json::Value Server::Checkout(std::string_view orderId, CheckoutOutcome outcome) {
    return mParts->site.Checkout(orderId, outcome);
}

// Even asking for the time enters the world, so on a running clock it can set off updates that
// have come due.
std::int64_t Server::Now() const {
    return mParts->site.Enter()->now;
}

// This only sets the clock. The next Enter notices the new time and runs the updates before its
// caller sees the world.
void Server::SetTime(std::int64_t unixSeconds) {
    mParts->site.StopClockAt(unixSeconds);
}

// This also stops a clock that was running: at 1,800,000,000, advancing by 60 leaves it standing
// at 1,800,000,060.
void Server::Advance(std::int64_t seconds) {
    SetTime(Now() + seconds);
}

std::string Server::CreateAccount(const NewAccount& account) {
    const auto world = mParts->site.Enter();
    const std::string phone = account.phone.empty() ? "918000" + world->NextNumber("phone") : account.phone;
    const std::string id = accounts::Create(*world, "player", phone, account.name);
    world->db.Run(
        "UPDATE accounts SET country = 'India', admin = ?, kyc_status = ? WHERE id = ?",
        {account.admin, account.verified ? accounts::Identity::Accepted : accounts::Identity::NotSubmitted, id});
    // The wallet is granted on top of what the welcome gives, so a welcomed account can hold more
    // than `account.wallet` says.
    if (account.welcomed) Welcome(*world, id);
    GrantIn(*world, id, account.wallet);
    return id;
}

std::string Server::TokenFor(std::string_view accountId) {
    return accounts::OpenSession(*mParts->site.Enter(), accountId, accounts::kSessionSeconds);
}

std::string Server::AccountOf(std::string_view phone) const {
    return accounts::WithPhone(*mParts->site.Enter(), phone);
}

int Server::LastCode(std::string_view phone) const {
    return static_cast<int>(mParts->site.Enter()->db.Int("SELECT code FROM codes WHERE phone = ?", {phone}));
}

// All balances are read in one visit, so no booking can fall between two purses.
Wallet Server::WalletOf(std::string_view accountId) const {
    const auto world = mParts->site.Enter();
    Wallet wallet;
    for (const Purse& purse : kPurses) {
        wallet.*purse.amount = ledger::ToAmount(ledger::Balance(*world, accountId, purse.name));
    }
    return wallet;
}

void Server::Grant(std::string_view accountId, const Wallet& amounts) {
    GrantIn(*mParts->site.Enter(), accountId, amounts);
}

void Server::Ban(std::string_view accountId, int banType) {
    const auto world = mParts->site.Enter();
    // Lifting a ban also resets its time to 0.
    world->db.Run("UPDATE accounts SET ban = ?, ban_at = ? WHERE id = ?",
                  {banType, banType == 0 ? 0 : world->now, accountId});
}

std::string Server::AddTournament(const json::Value& details) {
    return tournaments::Open(*mParts->site.Enter(), details);
}

json::Value Server::Ask(std::string_view accountId, MessageNumber message, const json::Value& body) {
    return mParts->site.Ask(std::string(accountId), message.value, body);
}

json::Value Server::Query(std::string_view sql) {
    return mParts->site.Enter()->db.Rows(sql);
}

void Server::ChangeSettings(const json::Value& changes) {
    const auto world = mParts->site.Enter();
    world->settings = Merged(world->settings, changes);
}

void Server::SetConfig(const std::string& name, std::string text) {
    mParts->site.Enter()->configs[name] = std::move(text);
}

void Server::OfferUpgrade(const json::Value& upgrade) {
    mParts->site.Enter()->upgrade = upgrade;
}

void Server::SetLiveChallenges(bool live) {
    mParts->site.Enter()->liveChallenges = live;
}

void Server::ExpireTokens() {
    const auto world = mParts->site.Enter();
    // Only tokens that exist now are changed, so TokenFor gives a working one again right
    // afterwards. The expiry is put a whole kDay back rather than just before now.
    world->db.Run("UPDATE tokens SET expires = ?", {world->now - kDay});
}

void Server::SetMaintenance(std::optional<std::int64_t> backOn) {
    mParts->site.SetMaintenance(backOn);
}

void Server::SetOffline(bool offline) {
    mParts->site.SetOffline(offline);
}

void Server::Inject(Fault fault, FaultTarget target) {
    mParts->site.Faults().Add(std::move(fault), target);
}

void Server::ClearFaults() {
    mParts->site.Faults().Clear();
}

std::vector<ReceivedRequest> Server::Received(MessageNumber message) const {
    return mParts->site.Received(message);
}

void Server::ClearReceived() {
    mParts->site.ClearReceived();
}

int Server::ConnectionCount() const {
    return mParts->http.ConnectionCount();
}

}  // namespace wb::sandbox
