/*
 * Shows the coupons on offer and lets players claim, list and delete their own. The coupons
 * themselves live in the world's content; the coupons table records only who owns which. The right
 * to claim comes from a tournament entry whose won rewards include a coupon prize, and the entry's
 * c_claim flag marks it as used.
 */
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"

namespace wb::sandbox {
namespace {

using json::Value;

Value Describe(const World& world, const Value& coupon) {
    return Merged(coupon, Value::Object({{"m_logo", world.picturesUrl + coupon["m_logo"].AsString()}}));
}

/// The codes stay hidden until a coupon is claimed.
Value AvailableCoupons(Call& call) {
    Value offers = Value::List();
    for (const Value& coupon : call.world.content["coupons"].Items()) {
        // Push hands back the item inside the new list, so the removals below do not touch the
        // world's content.
        Value& offer = offers.Push(Describe(call.world, coupon));
        offer.Remove("c_offer_code");
        offer.Remove("c_aff_url");
    }
    return Value::Object({{"coupons", offers}});
}

// The result refers into the entry, which must live as long as it is used. It is null when the
// entry won no coupon.
const Value& CouponPrize(const Value& entry) {
    return ItemWith(entry["won_rewards"], "type", static_cast<int>(Currency::Coupon));
}

Value ClaimCoupons(Call& call) {
    const Value entry = call.db.Row("SELECT won_rewards, c_claim FROM entries WHERE tournament = ? AND account = ?",
                                    {call.Text("t_id"), call.me});
    const Value prize = Found(CouponPrize(entry));
    // Claiming again succeeds without adding coupons, so a repeated request does no harm.
    if (entry["c_claim"].AsBool()) return {};
    const json::Array& chosen = call.body["s_coupons"].Items();
    // The prize says how many coupons may be chosen, one if it gives no count. With a count of 3,
    // one to three ids pass, while none or four are refused.
    Require(!chosen.empty() && std::ssize(chosen) <= prize["count"].AsInt(1), Status::Refused);
    for (const Value& id : chosen) {
        Found(ItemWith(call.world.content["coupons"], "c_id", id));
        // If the row conflicts with one the player already has, it takes that one's place instead
        // of failing.
        call.db.Run("REPLACE INTO coupons (account, coupon) VALUES (?, ?)", {call.me, id});
    }
    // The entry is marked only after all the chosen ids were found in the catalogue.
    call.db.Run("UPDATE entries SET c_claim = 1 WHERE tournament = ? AND account = ?", {call.Text("t_id"), call.me});
    return {};
}

/// A coupon is new until it has been listed once.
Value OwnCoupons(Call& call) {
    Value coupons = Value::List();
    for (const Value& owned : call.db.Rows("SELECT * FROM coupons WHERE account = ? ORDER BY rowid DESC", {call.me})) {
        const Value& coupon = ItemWith(call.world.content["coupons"], "c_id", owned["coupon"]);
        // A coupon that has left the catalogue is skipped, though the player's row remains.
        if (!coupon.IsNull()) coupons.Push(Describe(call.world, coupon)).Set("new", owned["new"]);
    }
    // This must follow the loop, or the reply would never show a coupon as new.
    call.db.Run(R"(UPDATE coupons SET "new" = 0 WHERE account = ?)", {call.me});
    return Value::Object({{"coupons", coupons}});
}

Value DeleteCoupons(Call& call) {
    for (const Value& id : call.body["d_coupons"].Items()) {
        call.db.Run("DELETE FROM coupons WHERE account = ? AND coupon = ?", {call.me, id});
    }
    return {};
}

/// False makes the client point the player to a prize that waits to be collected.
Value FirstCouponClaimed(Call& call) {
    // The answer is also true for a player who never won a coupon: only an unclaimed entry with a
    // coupon prize makes it false.
    bool isWaiting = false;
    for (const Value& entry :
         call.db.Rows("SELECT won_rewards FROM entries WHERE account = ? AND NOT c_claim", {call.me})) {
        isWaiting = isWaiting || !CouponPrize(entry).IsNull();
    }
    return Value::Object({{"claimed", !isWaiting}});
}

}  // namespace

void AddCouponMessages(Router& router) {
    router.Add(205, AvailableCoupons);
    router.Add(206, ClaimCoupons);
    router.Add(207, OwnCoupons);
    router.Add(210, DeleteCoupons);
    router.Add(211, FirstCouponClaimed);
}

}  // namespace wb::sandbox
