#include <fmt/format.h>

#include "engine/codec/Codec.h"
#include "engine/text/Text.h"
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Seed.h"

namespace wb::sandbox {
namespace {

using json::Value;

constexpr std::int64_t kTokenMinutes = 12 * 60;
constexpr std::int64_t kCodeSeconds = 5 * kMinute;
constexpr int kCodeAttempts = 5;
constexpr std::size_t kPhoneDigits = 12;

Value IssueToken(Call& call, const Value& account) {
    const std::string token = codec::HexEncode(codec::RandomBytes(24));
    call.db.Run("DELETE FROM tokens WHERE expires < ?", {call.world.now - 7 * kDay});
    call.db.Run("INSERT INTO tokens (token, expires, account) VALUES (?, ?, ?)",
                {token, call.world.now + kTokenMinutes * kMinute, account});
    return Value::Object({{"token", token},
                          {"tkn_exp", kTokenMinutes},
                          {"enable_cashin", call.world.settings["enable_cash_in"].AsBool()},
                          {"server_time", call.world.now}});
}

/// A resend names no device, and goes where the first code went.
Value SendCode(Call& call) {
    const std::string phone = call.Text("user_id");
    Require(text::IsDigits(phone) && phone.size() == kPhoneDigits, Status::Refused);
    const int code = call.world.Draw(1000, 9999);
    const std::string device = call.db.Text(R"(
        REPLACE INTO codes (phone, code, expires, device)
        VALUES (?1, ?2, ?3, COALESCE(NULLIF(?4, ''), (SELECT device FROM codes WHERE phone = ?1), ?1))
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
    Require(sent["expires"].AsInt() > call.world.now && sent["failures"].AsInt() < kCodeAttempts, Status::CodeExpired);
    if (sent["code"] != call.body["otp"]) {
        call.db.Run("UPDATE codes SET failures = failures + 1 WHERE phone = ?", {phone});
        return WithStatus(Status::WrongCode);
    }

    std::string account = accounts::WithPhone(call.world, phone);
    if (account.empty()) account = SignUp(call, phone);
    call.db.Run("UPDATE codes SET used_by = ? WHERE phone = ?", {call.token, phone});
    call.db.Run("UPDATE tokens SET account = ? WHERE token = ?", {account, call.token});
    return call.db.Row(R"(SELECT id AS account_id, name, signed_up AS new_user, signed_up AS first_play
                          FROM tokens JOIN accounts ON id = account WHERE token = ?)",
                       {call.token});
}

Value RefreshToken(Call& call) {
    Require(call.Text("app_secret") == call.world.appSecret, Status::Refused);
    const std::string account = call.Text("account_id");
    Require(!accounts::KindOf(call.world, account).empty(), Status::InvalidAccount);
    return IssueToken(call, account);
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
