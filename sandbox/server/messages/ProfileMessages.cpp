/*
 * Serves the caller's own profile, photo and saved data, which are kept in their row of accounts.
 * Reading the profile starts from the public one and adds private fields and totals from
 * referrals, the ledger and entries. Editing ends with that same read, so its reply shows what is
 * now stored.
 */
#include <fmt/format.h>

#include "engine/codec/Codec.h"
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox {
namespace {

using json::Value;

constexpr std::size_t kLongestField = 1000;

Value Profile(Call& call) {
    // TOTAL gives a floating-point sum, and 0.0 when there are no rows, so an amount of 1250 comes
    // out as 12.5 and not 12. The two cash play counts take distinct order ids, so an order booked
    // from several purses counts once, and rows of the token purse are left out.
    const Value own = call.db.Row(R"(
        SELECT id AS account_id, zipcode, address, admin, r_code, ri_code, u_code, utuber, vd_kyc_count,
               (SELECT COUNT(*) FROM accounts WHERE referrer = ?1) AS t_ref,
               (SELECT COUNT(*) FROM accounts WHERE referrer = ?1 AND referral_counts) AS n_ref,
               (SELECT COUNT(*) FROM accounts WHERE referrer = ?1 AND u_code IS NOT NULL) AS u_ref,
               IIF(utuber, CAST(?6 AS TEXT), NULL) AS u_end,
               (SELECT TOTAL(amount) / 100 FROM ledger WHERE account = ?1 AND event = ?2) AS r_cash,
               (SELECT COUNT(*) FROM entries WHERE account = ?1 AND c_claim) AS c_claim,
               (SELECT COUNT(DISTINCT order_id) FROM ledger
                WHERE account = ?1 AND event = ?3 AND purse <> ?5) AS t_cash_play,
               (SELECT COUNT(DISTINCT order_id) FROM ledger
                WHERE account = ?1 AND event = ?4 AND purse <> ?5) AS c_cash_play
        FROM accounts WHERE id = ?1)",
                                  {call.me, ledger::kFriendReferral.event, ledger::kTournamentEntry.event,
                                   ledger::kChallengeEntry.event, ledger::kTokens, call.world.Today() + 30 * kDay});
    return Value::Object(
        {{"details", WithStatus(Status::Ok, Merged(accounts::PublicProfile(call.world, call.me), own))}});
}

/// A field that the request leaves out keeps its value.
Value EditProfile(Call& call) {
    for (const char* field : {"name", "city", "state", "country", "zipcode", "address", "dob", "about"}) {
        if (call.body[field].IsNull()) continue;
        // The limit is in bytes, so 500 two-byte letters just fit. An empty text passes and clears
        // the field.
        Require(call.Text(field).size() <= kLongestField, Status::Refused);
        // A column name cannot be a bound parameter, so it is formatted into the statement. It
        // must therefore come from the fixed list above and not from the request, whose value is
        // bound.
        call.db.Run(fmt::format("UPDATE accounts SET {} = ? WHERE id = ?", field), {call.Text(field), call.me});
    }
    // A value outside 1 to 3 is skipped without a refusal, and the rest of the edit stands.
    if (const std::int64_t gender = call.body["gender"].AsInt(); gender >= 1 && gender <= 3) {
        call.db.Run("UPDATE accounts SET gender = ? WHERE id = ?", {gender, call.me});
    }
    return Profile(call);
}

Value ChangePhoto(Call& call) {
    if (call.body["delete"].AsBool()) {
        call.db.Run("UPDATE accounts SET photo = NULL, picture = NULL, pic_hash = NULL WHERE id = ?", {call.me});
    } else {
        const std::string photo = call.Text("photo");
        // Decoding only tests that the text is base64 and not empty. The text itself is stored and
        // hashed, so pic_hash is the MD5 of the base64 form and not of the picture's bytes.
        Require(!codec::Base64Decode(photo).value_or("").empty(), Status::Refused);
        const std::string hash = codec::Md5Hex(photo);
        call.db.Run("UPDATE accounts SET photo = ?, picture = ?, pic_hash = ? WHERE id = ?",
                    {photo, hash + ".jpg", hash, call.me});
    }
    return call.db.Row("SELECT pic_url, pic_hash FROM cards WHERE account_id = ?", {call.me});
}

Value SavedData(Call& call) {
    return call.db.Row("SELECT saved AS details, CAST(saved_at AS TEXT) AS details_t FROM accounts WHERE id = ?",
                       {call.me});
}

/// The stamp always grows, also when two saves share a second.
Value SaveData(Call& call) {
    Require(call.body["details"].IsObject(), Status::Refused);
    // With saved_at at 100, a save at second 100 gets 101 and the next in that second 102, while
    // one at second 500 gets 500.
    call.db.Run("UPDATE accounts SET saved = ?, saved_at = MAX(saved_at + 1, ?) WHERE id = ?",
                {call.body["details"], call.world.now, call.me});
    return {};
}

}  // namespace

void AddProfileMessages(Router& router) {
    router.Add(102, Profile);
    router.Add(103, EditProfile);
    router.Add(116, SaveData);
    router.Add(121, ChangePhoto);
    router.Add(181, SavedData);
}

}  // namespace wb::sandbox
