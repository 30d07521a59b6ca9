#include <fmt/format.h>

#include "engine/text/Text.h"
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Seed.h"

namespace wb::sandbox {
namespace {

using json::Value;

constexpr std::int64_t kCodeSeconds = 5 * kMinute;
// Wrong guesses that a number is allowed within the window, however many codes it is sent.
constexpr int kCodeAttempts = 5;
constexpr std::int64_t kGuessWindowSeconds = kHour;
constexpr std::size_t kPhoneDigits = 12;

Value IssueToken(Call& call, const Value& account) {
    const std::string token = accounts::OpenSession(call.world, account, accounts::kSessionSeconds);
    return Value::Object({{"token", token},
                          {"tkn_exp", accounts::kSessionSeconds / kMinute},
                          {"enable_cashin", call.world.settings["enable_cash_in"].AsBool()},
                          {"server_time", call.world.now}});
}

/// A resend names no device, and goes where the first code went.
Value SendCode(Call& call) {
    const std::string phone = call.Text("user_id");
    Require(text::IsDigits(phone) && phone.size() == kPhoneDigits, Status::Refused);
    const int code = call.world.Draw(1000, 9999);
    call.db.Run("DELETE FROM codes WHERE expires <= ?1 AND failed_since <= ?1 - ?2",
                {call.world.now, kGuessWindowSeconds});
    const std::string device = call.db.Text(R"(
        INSERT INTO codes (phone, code, expires, device) VALUES (?1, ?2, ?3, COALESCE(NULLIF(?4, ''), ?1))
        ON CONFLICT (phone) DO UPDATE
            SET code = excluded.code, expires = excluded.expires, used_by = NULL,
                device = COALESCE(NULLIF(?4, ''), device)
        RETURNING device)",
                                            {phone, code, call.world.now + kCodeSeconds, call.Text("secure_id")});
    call.world.SendSms(device, fmt::format("{} is your Wake Blitz code. Do not share it with anyone.", code));
    return {};
}

/// The token belongs to nobody until a code has been verified with it.
Value Register(Call& call) {
    SendCode(call);
    return IssueToken(call, nullptr);
}

std::string SignUp(Call& call, const std::string& phone) {
    const std::string account = accounts::Create(call.world, "player", phone, "");
    call.db.Run("UPDATE accounts SET country = ? WHERE id = ?", {call.Text("country"), account});
    call.db.Run("UPDATE tokens SET signed_up = 1 WHERE token = ?", {call.token});
    Welcome(call.world, account);
    return account;
}

/// A code is spent on the token that first verifies it, so that only that token can ask again after a lost reply.
Value VerifyCode(Call& call) {
    Require(call.Text("app_secret") == call.world.appSecret, Status::Refused);
    Require(call.db.Exists("SELECT 1 FROM tokens WHERE token = ?", {call.token}), Status::Refused);
    const std::string phone = call.Text("user_id");
    const Value sent =
        call.db.Row("SELECT * FROM codes WHERE phone = ?1 AND IFNULL(used_by, ?2) = ?2", {phone, call.token});
    Require(!sent.IsNull(), Status::WrongCode);
    const bool isWindowOpen = sent["failed_since"].AsInt() + kGuessWindowSeconds > call.world.now;
    const bool isLocked = isWindowOpen && sent["failures"].AsInt() >= kCodeAttempts;
    Require(sent["expires"].AsInt() > call.world.now && !isLocked, Status::CodeExpired);
    if (sent["code"] != call.body["otp"]) {
        call.db.Run(isWindowOpen ? "UPDATE codes SET failures = failures + 1 WHERE phone = ?1"
                                 : "UPDATE codes SET failures = 1, failed_since = ?2 WHERE phone = ?1",
                    {phone, call.world.now});
        return WithStatus(Status::WrongCode);
    }

    std::string account = accounts::WithPhone(call.world, phone);
    if (account.empty()) account = SignUp(call, phone);
    call.db.Run("UPDATE codes SET used_by = ?, failures = 0 WHERE phone = ?", {call.token, phone});
    call.db.Run("UPDATE tokens SET account = ? WHERE token = ?", {account, call.token});
    return call.db.Row(R"(SELECT id AS account_id, name, signed_up AS new_user, signed_up AS first_play
                          FROM tokens JOIN accounts ON id = account WHERE token = ?)",
                       {call.token});
}

/// The app secret ships with every copy of the game and account ids are public, so a refresh also needs a token that
/// was given to the account, expired or not: the one that the client sends with every request. Without one the
/// account counts as unknown, which signs the client out rather than asking it to refresh again.
Value RefreshToken(Call& call) {
    Require(call.Text("app_secret") == call.world.appSecret, Status::Refused);
    Require(accounts::HoldsSession(call.world, call.token, call.Text("account_id")), Status::InvalidAccount);
    return IssueToken(call, call.Text("account_id"));
}

/// Public, because a client that has forgotten its account cannot renew an expired token.
Value Logout(Call& call) {
    call.db.Run("UPDATE accounts SET push_token = NULL WHERE id = (SELECT account FROM tokens WHERE token = ?)",
                {call.token});
    call.db.Run("DELETE FROM tokens WHERE token = ?", {call.token});
    return {};
}

Value CheckSession(Call& call) {
    return Value::Object({{"server_time", call.world.now}});
}

/// Tells nothing about a number that the caller has not proved to be theirs.
Value BirthDetails(Call& call) {
    return call.db.Row("SELECT state, dob FROM accounts WHERE phone = ? AND id = ?", {call.Text("user_id"), call.me});
}

Value RegisterPushToken(Call& call) {
    call.db.Run("UPDATE accounts SET push_token = IIF(id = ?2, ?1, NULL) WHERE id = ?2 OR push_token = ?1",
                {call.Text("push_token"), call.me});
    return {};
}

Value NoteDevice(Call&) {
    return {};
}

}  // namespace

void AddSessionMessages(Router& router) {
    router.AddPublic(100, Register);
    router.AddPublic(101, VerifyCode);
    router.AddPublic(104, RefreshToken);
    router.AddPublic(105, Logout);
    router.AddPublic(106, SendCode);
    router.Add(118, RegisterPushToken);
    router.AddPublic(140, NoteDevice);
    router.Add(142, CheckSession);
    router.AddPublic(143, BirthDetails);
}

}  // namespace wb::sandbox
