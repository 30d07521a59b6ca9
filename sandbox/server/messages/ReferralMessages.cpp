/*
 * Ties a player to the owner of the code they claim, and rewards both. ClaimCode sets the referrer
 * and pays the newcomer; CountReferral, run at once or with a later entry depending on the
 * settings, marks the referral as counting and pays the referrer's tiers. Until then the referral
 * is listed but does not help to reach a tier.
 */
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox {
namespace {

using json::Value;

/// By a player's own code or a creator's special one, in any letter case.
Value OwnerOfCode(Call& call) {
    // Claiming a special code copies it into the claimer's own u_code, so the utuber test is what
    // tells the code's owner from those who used it. Leaving out the caller keeps players from
    // referring themselves.
    return Found(call.db.Row(R"(SELECT id, UPPER(?1) AS code, r_code <> UPPER(?1) AS "special?" FROM accounts
                                WHERE id <> ?2 AND (r_code = UPPER(?1) OR utuber AND u_code = UPPER(?1)))",
                             {call.Text("code"), call.me}));
}

void PayTiersReached(World& world, const std::string& referrer) {
    const std::int64_t referrals =
        world.db.Int("SELECT COUNT(*) FROM accounts WHERE referrer = ? AND referral_counts", {referrer});
    for (const Value& tier : world.settings["referral_rewards"].Items()) {
        if (tier["r_count"].AsInt() > referrals) continue;
        // With tiers at 1, 5 and 10 and six counted referrals, the first two are paid. Every call
        // goes through all the tiers reached, so the order id is built from the tier, as in
        // referrals/5, and stays the same from call to call.
        ledger::Reward(world, {referrer, "referrals/" + tier["r_count"].ToText(), ledger::kFriendReferral},
                       Value::Object({{"type", tier["type"]}, {"count", tier["reward_count"]}}));
    }
}

void CountReferral(Call& call) {
    // The mark has to be set before the tiers are paid, because PayTiersReached counts marked
    // referrals only.
    const std::string referrer = call.db.Text(
        "UPDATE accounts SET referral_counts = 1 WHERE id = ? AND referrer IS NOT NULL RETURNING referrer", {call.me});
    Require(!referrer.empty(), Status::NotFound);
    PayTiersReached(call.world, referrer);
}

Value CheckCode(Call& call) {
    return Value::Object({{"name", accounts::NameOf(call.world, OwnerOfCode(call)["id"].AsString())}});
}

Value ClaimCode(Call& call) {
    const Value owner = OwnerOfCode(call);
    // The test for a NULL referrer makes the first claim final: a later one changes no row and
    // ends in AlreadyDone before any reward is given.
    const int claims = call.db.Run(R"(UPDATE accounts SET referrer = ?1, ri_code = ?2, u_code = IIF(?3, ?2, u_code)
                                      WHERE id = ?4 AND referrer IS NULL)",
                                   {owner["id"], owner["code"], owner["special"], call.me});
    Require(claims == 1, Status::AlreadyDone);
    ledger::RewardAll(call.world, {call.me, "referred", ledger::kReferralBonus}, call.world.settings["ref_use_reward"]);
    if (call.world.settings["ref_bonus_creg"].AsBool()) CountReferral(call);
    return {};
}

/// Comes with an entry for cash. For a challenge the fee is taken only afterwards, so the client's word has to do.
Value ClaimWithEntry(Call& call) {
    CountReferral(call);
    return {};
}

Value ClaimInstallRewards(Call& call) {
    PayTiersReached(call.world, call.me);
    return {};
}

Value Referrals(Call& call) {
    return Value::Object(
        {{"referrals", call.db.Rows("SELECT id AS user, name, t_name FROM accounts WHERE referrer = ?", {call.me})}});
}

}  // namespace

void AddReferralMessages(Router& router) {
    router.AddPublic(161, CheckCode);
    router.Add(167, Referrals);
    router.Add(168, ClaimInstallRewards);
    router.Add(202, ClaimWithEntry);
    router.Add(203, ClaimCode);
}

}  // namespace wb::sandbox
