/*
 * Takes a player's proof of identity, as a document number or a video check, and reports how it
 * stands. Both submissions write the same kyc columns of the caller's account, so the later one
 * replaces the status, mode and reason of the earlier. A document goes into review with a due
 * time, while a video check gets its verdict at once and clears that time.
 */
#include <algorithm>

#include "engine/codec/Codec.h"
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"

namespace wb::sandbox {
namespace {

using accounts::Identity;
using json::Value;

constexpr int kByVideo = 1;
constexpr int kByDocument = 2;
constexpr std::int64_t kReviewSeconds = 10;
constexpr std::size_t kShownCharacters = 4;
constexpr std::string_view kFailedCheck = "rejected";  // how the phone's hash of a failed check begins

std::string Masked(std::string number) {
    // The subtraction is unsigned, so the number must have at least four characters, which
    // SubmitDocument checks first. "ABCDE1234F" becomes "XXXXXX234F".
    std::fill_n(number.begin(), number.size() - kShownCharacters, 'X');
    return number;
}

Value IdentityStatus(Call& call) {
    return Value::Object({{"details", call.db.Row(R"(
        SELECT kyc_status, kyc_type, kyc_mode, kyc_number AS name, kyc_reason AS reason FROM accounts WHERE id = ?)",
                                                  {call.me})}});
}

/// Neither the picture nor the whole number is kept.
Value SubmitDocument(Call& call) {
    const std::string number = call.Text("id");
    Require(number.size() >= kShownCharacters && !call.Text("photo").empty(), Status::Refused);
    // The digest finds the same number on another account without the number being stored. The
    // caller's own row is left out of the search, so they can submit again.
    const std::string digest = codec::Sha256Hex(number);
    Require(!call.db.Exists("SELECT 1 FROM accounts WHERE kyc_digest = ? AND id <> ?", {digest, call.me}),
            Status::AlreadyDone);
    call.db.Run(R"(UPDATE accounts SET kyc_status = ?, kyc_mode = ?, kyc_type = ?, kyc_number = ?, kyc_digest = ?,
                       kyc_reason = NULL, kyc_due = ?
                   WHERE id = ?)",
                {Identity::InReview, kByDocument, call.body["id_type"].AsInt(), Masked(number), digest,
                 call.world.now + kReviewSeconds, call.me});
    return {};
}

/// Each check has a hash of its own, so one that is sent again after a lost reply is counted once.
Value SubmitVideoCheck(Call& call) {
    const std::string hash = call.Text("hash");
    Require(!call.Text("user_id").empty() && !hash.empty(), Status::Refused);
    const bool passed = !hash.starts_with(kFailedCheck);
    // IS NOT also holds while vd_kyc_hash is still NULL, so a first check is counted, where <>
    // would match no row. A repeat changes nothing, and the query below answers with what is
    // stored.
    call.db.Run(R"(UPDATE accounts SET kyc_status = ?, kyc_mode = ?, kyc_reason = ?, kyc_due = NULL,
                       vd_kyc_count = vd_kyc_count + 1, vd_kyc_hash = ?
                   WHERE id = ? AND vd_kyc_hash IS NOT ?)",
                {passed ? Identity::VideoAccepted : Identity::VideoRejected, kByVideo,
                 passed ? Value() : Value("Your face could not be seen clearly."), hash, call.me, hash});
    return call.db.Row("SELECT kyc_status, kyc_reason AS reason, state FROM accounts WHERE id = ?", {call.me});
}

}  // namespace

void AddIdentityMessages(Router& router) {
    router.Add(145, SubmitDocument);
    router.Add(146, IdentityStatus);
    router.Add(224, SubmitVideoCheck);
}

}  // namespace wb::sandbox
