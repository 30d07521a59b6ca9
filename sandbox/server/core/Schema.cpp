/*
 * Holds the SQL that lays out the world: Tables gives the stored tables, and Views the temporary
 * views that read them. Temporary views belong to one connection and are not saved in the file, so
 * each new connection has to create them again. Database derives a file's version from the whole
 * schema text it is given, so when that is the text of Tables, even a reworded SQL comment in it
 * makes existing files count as made for another schema.
 */
#include "sandbox/server/core/Schema.h"

#include <fmt/format.h>

namespace wb::sandbox {

// Times are Unix seconds and amounts hundredths. A column that goes out as it is has its wire key for a name.
std::string_view Tables() {
    // Declared types steer Database: pro, a BOOLEAN, reads as true or false, gender stays a
    // number, and saved is parsed as JSON. Defaults matter too: seen starts at 0 because Router's
    // "seen <> ?1" would never hold for NULL, while score has none, so NULL means not scored yet.
    // The ledger's UNIQUE rule lets an order book once per account and purse, though rows with a
    // NULL order_id never collide. AUTOINCREMENT keeps chat from reusing the id of a deleted
    // message.
    return R"sql(
CREATE TABLE counters (name TEXT PRIMARY KEY, value INT);

CREATE TABLE accounts (
    id TEXT PRIMARY KEY, kind TEXT,  -- player, resident (a seeded player), team or bot
    phone TEXT UNIQUE, name TEXT DEFAULT '', t_name TEXT, about TEXT, gender INT DEFAULT 0, dob TEXT,
    city TEXT, state TEXT, country TEXT, zipcode TEXT, address TEXT,
    picture TEXT, pic_hash TEXT, photo TEXT,
    pro BOOLEAN DEFAULT 0, official BOOLEAN DEFAULT 0, admin BOOLEAN DEFAULT 0, reviewed BOOLEAN DEFAULT 0,
    r_code TEXT UNIQUE, ri_code TEXT, u_code TEXT, utuber BOOLEAN DEFAULT 0,
    referrer TEXT, referral_counts BOOLEAN DEFAULT 0,
    kyc_status INT DEFAULT 0, kyc_type INT DEFAULT 0, kyc_mode INT DEFAULT 0, kyc_number TEXT, kyc_digest TEXT,
    kyc_reason TEXT, kyc_due INT, vd_kyc_count INT DEFAULT 0, vd_kyc_hash TEXT,
    ban INT DEFAULT 0, ban_at TEXT DEFAULT '0', t_fill INT DEFAULT 0,
    push_token TEXT, seen INT DEFAULT 0, always_online BOOLEAN DEFAULT 0,
    saved JSON TEXT DEFAULT '{}', saved_at INT DEFAULT 0);
-- A token is kept as its SHA-256, so that the file lends nobody a session.
CREATE TABLE tokens (token TEXT PRIMARY KEY, expires INT, account TEXT, signed_up BOOLEAN DEFAULT 0);
-- The wrong guesses belong to the number: a new code does not reset them.
CREATE TABLE codes (
    phone TEXT PRIMARY KEY, code INT, expires INT, failures INT DEFAULT 0, failed_since INT DEFAULT 0,
    device TEXT, used_by TEXT);
CREATE TABLE phone_messages (id INTEGER PRIMARY KEY, device TEXT, title TEXT, text TEXT, extra_data TEXT);

CREATE TABLE ledger (
    id INTEGER PRIMARY KEY, account TEXT, order_id TEXT, purse TEXT, amount INT,
    event INT, type INT, source INT, dest INT, quest_id INT, date INT,
    UNIQUE (account, order_id, purse));
CREATE TABLE payments (
    order_id TEXT PRIMARY KEY, account TEXT, gateway INT, amount INT, offer INT, created INT,
    state TEXT DEFAULT 'open',  -- open, pending, paid or failed
    clears INT, merchant TEXT, payment_id TEXT, signature TEXT);
CREATE TABLE coupons (account TEXT, coupon INT, "new" BOOLEAN DEFAULT 1, PRIMARY KEY (account, coupon));

CREATE TABLE tournaments (
    id TEXT PRIMARY KEY, series TEXT, details JSON TEXT, closes INT, ends INT,
    rewarded BOOLEAN DEFAULT 0, refund BOOLEAN DEFAULT 0);
CREATE TABLE entries (
    tournament TEXT, account TEXT, score INT, scored INT, won_rewards JSON TEXT, c_claim BOOLEAN DEFAULT 0,
    PRIMARY KEY (tournament, account));
CREATE INDEX entries_by_account ON entries (account);

CREATE TABLE matches (
    rid TEXT PRIMARY KEY, template TEXT, state INT DEFAULT 0, created INT, expires INT, pattern_id INT,
    public BOOLEAN, host TEXT, invitee TEXT, winner TEXT);
CREATE TABLE seats (
    rid TEXT, account TEXT, state INT, score INT DEFAULT 0, lev INT DEFAULT 0, dur INT DEFAULT 0,
    play_details JSON TEXT, time INT, PRIMARY KEY (rid, account));

CREATE TABLE relations (
    account TEXT, kind TEXT,  -- friend (a row each way), request, like or block
    other TEXT, time INT, PRIMARY KEY (account, kind, other));
CREATE TABLE chat (
    id INTEGER PRIMARY KEY AUTOINCREMENT, room TEXT, sender TEXT, recipient TEXT, type INT, text TEXT, date INT,
    challenge_id TEXT, challenge_rid TEXT, unread BOOLEAN DEFAULT 1);
CREATE INDEX chat_by_room ON chat (room);
CREATE TABLE reports (reporter TEXT, subject TEXT, reason TEXT, time INT);

CREATE TABLE errands (id INTEGER PRIMARY KEY, due INT, kind INT, resident TEXT, subject TEXT);

-- The game's older server.
CREATE TABLE game_scores (name TEXT, score INT, time INT);
CREATE TABLE game_challenges (id TEXT PRIMARY KEY, challenger TEXT, opponent TEXT, record JSON TEXT);
)sql";
}

std::string Views(std::string_view picturesUrl) {
    // The text is a format string, so a literal brace in it must be doubled, and the address lands
    // inside SQL quotes, so it must not contain a single quote. An account without a picture gets
    // a NULL pic_url, which Database leaves out of the row. Ranks are not shared: scores of 500 at
    // time 10, 500 at time 8 and 300 rank 2, 1 and 3, and rowid decides between equal times.
    return fmt::format(R"sql(
CREATE TEMP VIEW cards AS
    SELECT id AS account_id, IIF(name = '', t_name, name) AS name, '{}' || picture AS pic_url, pic_hash, pro, official
    FROM accounts;

-- Of equal scores the earlier one ranks higher.
CREATE TEMP VIEW standings AS
    SELECT tournament, account, score, won_rewards,
           ROW_NUMBER() OVER (PARTITION BY tournament ORDER BY score DESC, scored, rowid) AS rank
    FROM entries WHERE score IS NOT NULL;
)sql",
                       picturesUrl);
}

}  // namespace wb::sandbox
