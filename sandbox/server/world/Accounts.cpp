#include "sandbox/server/world/Accounts.h"

#include <fmt/format.h>

#include "engine/codec/Codec.h"

#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox::accounts {
namespace {

constexpr std::int64_t kOnlineSeconds = kMinute;
// How long after its end a token may still renew the session.
constexpr std::int64_t kRenewalSeconds = 30 * kDay;
constexpr std::size_t kTokenBytes = 24;

json::Value Statistics(World& world, std::string_view account) {
    return world.db.Row(R"(
        SELECT ?2 AS game, reviewed,
               (SELECT COUNT(*) FROM entries WHERE account = ?1) AS t_played,
               (SELECT COUNT(won_rewards) FROM entries WHERE account = ?1) AS t_won,
               (SELECT COUNT(*) FROM seats WHERE account = ?1 AND state >= 3) AS c_played,
               (SELECT COUNT(*) FROM matches WHERE winner = ?1) AS c_won
        FROM accounts WHERE id = ?1)",
                        {account, world.gameId});
}

}  // namespace

std::string Create(World& world, std::string_view kind, std::string_view phone, std::string_view name) {
    const std::string number = world.NextNumber("account");
    const std::string id = kind == "bot" ? "bot_" + number : number;
    world.db.Run("INSERT INTO accounts (id, kind, phone, name, t_name, r_code) VALUES (?, ?, NULLIF(?, ''), ?, ?, ?)",
                 {id, kind, phone, name, "Rider" + number.substr(2), "WB" + number});
    return id;
}

std::string WithPhone(World& world, std::string_view phone) {
    return world.db.Text("SELECT id FROM accounts WHERE phone = ?", {phone});
}

std::string Team(World& world) {
    return world.db.Text("SELECT id FROM accounts WHERE kind = 'team'");
}

std::string KindOf(World& world, std::string_view account) {
    return world.db.Text("SELECT kind FROM accounts WHERE id = ?", {account});
}

bool IsAdmin(World& world, std::string_view account) {
    return world.db.Exists("SELECT 1 FROM accounts WHERE id = ? AND admin", {account});
}

bool IsVerified(World& world, std::string_view account) {
    return world.db.Exists("SELECT 1 FROM accounts WHERE id = ? AND kyc_status IN (?, ?)",
                           {account, Identity::Accepted, Identity::VideoAccepted});
}

Ban BanOf(World& world, std::string_view account) {
    return static_cast<Ban>(world.db.Int("SELECT ban FROM accounts WHERE id = ?", {account}));
}

std::string NameOf(World& world, std::string_view account) {
    return Card(world, account)["name"].AsString();
}

json::Value Card(World& world, std::string_view account) {
    return world.db.Row("SELECT * FROM cards WHERE account_id = ?", {account});
}

json::Value PublicProfile(World& world, std::string_view account) {
    json::Value profile = world.db.Row(R"(
        SELECT a.name, t_name, about, gender, dob, city, state, country, pic_url, a.pic_hash, a.pro, a.official,
               (SELECT COUNT(*) FROM relations WHERE kind = 'like' AND other = ?1) AS likes,
               (SELECT COUNT(*) FROM relations WHERE kind = 'friend' AND account = ?1) AS t_frnds,
               (SELECT TOTAL(amount) / 100 FROM ledger WHERE account = ?1 AND purse = ?2 AND type = ?3) AS total_w
        FROM accounts a JOIN cards ON account_id = id WHERE id = ?1)",
                                       {account, ledger::kWinnings, ledger::kTournamentWin.type});
    if (!profile.IsNull()) profile.Set("play_details", json::Value::List({Statistics(world, account)}));
    return profile;
}

std::string LastSeen(World& world, std::string_view account) {
    return fmt::to_string(world.db.Int("SELECT IIF(always_online OR seen > ?, ?, seen) FROM accounts WHERE id = ?",
                                       {world.now - kOnlineSeconds, world.now, account}));
}

std::string OpenSession(World& world, const json::Value& account, std::int64_t seconds) {
    const std::string token = codec::HexEncode(codec::RandomBytes(kTokenBytes));
    world.db.Run("DELETE FROM tokens WHERE expires < ?", {world.now - kRenewalSeconds});
    world.db.Run("INSERT INTO tokens (token, expires, account) VALUES (?, ?, ?)",
                 {SessionKey(token), world.now + seconds, account});
    return token;
}

std::string SessionKey(std::string_view token) {
    return codec::Sha256Hex(token);
}

bool HoldsSession(World& world, std::string_view token, std::string_view account) {
    return !account.empty() && world.db.Exists("SELECT 1 FROM tokens WHERE token = ? AND account = ? AND expires >= ?",
                                               {token, account, world.now - kRenewalSeconds});
}

void Review(World& world) {
    world.db.Run(R"(UPDATE accounts SET kyc_status = IIF(kyc_number LIKE '%0000', ?, ?), kyc_due = NULL,
                        kyc_reason = IIF(kyc_number LIKE '%0000', 'The picture of the document is not readable.', NULL)
                    WHERE kyc_due <= ?)",
                 {Identity::Rejected, Identity::Accepted, world.now});
    for (const auto& [ban, length] : {std::pair{Ban::TemporaryChat, "ban_dur_chat"}, {Ban::TemporaryGame, "ban_dur"}}) {
        world.db.Run("UPDATE accounts SET ban = 0, ban_at = '0' WHERE ban = ? AND ban_at + ? <= ?",
                     {ban, world.settings[length].AsInt(), world.now});
    }
}

}  // namespace wb::sandbox::accounts
