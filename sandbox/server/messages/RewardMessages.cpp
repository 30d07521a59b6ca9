/*
 * Pays out quests and offers through the ledger. A claim is an order whose id is built from the
 * quest or offer, and whether that order is booked tells if the claim was already made, so no
 * other record of claims is kept here. The free token quest can be claimed again and again, and is
 * paced by a time stamp on the account instead.
 */
#include <fmt/format.h>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox {
namespace {

using json::Value;

constexpr int kFreeTokenQuest = 6;

ledger::Order QuestOrder(const Call& call, const Value& quest) {
    const int id = static_cast<int>(quest["id"].AsInt());
    return {call.me, fmt::format("quest/{}", id), ledger::kQuest, id};
}

Value Quests(Call& call) {
    json::Array quests = call.world.content["quests"].Items();
    for (Value& quest : quests) quest.Set("claimed", ledger::IsBooked(call.world, QuestOrder(call, quest)));
    return Value::Object({{"quests", quests}});
}

/// The quests 1 to 5 each ask for a field of the profile.
bool IsCompleted(Call& call, const Value& quest) {
    // The CASE has no ELSE, so a quest outside 1 to 5 gives NULL, and so does a field that is
    // itself NULL.
    return call.db.Int(R"(SELECT CASE ? WHEN 1 THEN picture <> '' WHEN 2 THEN name <> '' WHEN 3 THEN gender <> 0
                                        WHEN 4 THEN dob <> '' WHEN 5 THEN state <> '' END
                          FROM accounts WHERE id = ?)",
                       {quest["id"], call.me}) != 0;
}

/// The wait is the server's own, whatever the request says it is.
void TakeFreeTokenTurn(Call& call) {
    const std::int64_t now = call.world.now;
    // The test and the new stamp are one statement, so two requests cannot both take the same
    // turn. With token_dur at 3600 and the time at 10000, a t_fill of 6400 passes and 6401 is
    // refused. The next wait runs from now, so missed turns do not add up.
    const int turns = call.db.Run("UPDATE accounts SET t_fill = ? WHERE id = ? AND t_fill <= ?",
                                  {now, call.me, now - call.world.settings["token_dur"].AsInt()});
    Require(turns == 1, Status::AlreadyDone);
}

Value ClaimQuest(Call& call) {
    Require(call.body["event"].AsInt() == ledger::kQuest.event, Status::NotFound);
    const Value quest = Found(ItemWith(call.world.content["quests"], "id", call.body["quest_id"]));
    ledger::Order order = QuestOrder(call, quest);
    if (order.quest == kFreeTokenQuest) {
        TakeFreeTokenTurn(call);
        // The added number gives the turn an order id of its own, such as quest/6/41, where the
        // plain quest/6 would be the same every time.
        order.id += "/" + call.world.NextNumber("free tokens");
    } else {
        Require(!ledger::IsBooked(call.world, order), Status::AlreadyDone);
        Require(IsCompleted(call, quest), Status::Refused);
    }
    ledger::Reward(call.world, order, quest);
    // This is read after the turn is taken, so for free tokens t_fill is already the new stamp
    // from which the next wait runs.
    return call.db.Row("SELECT ? AS currency, ? AS amount, t_fill FROM accounts WHERE id = ?",
                       {quest["type"], quest["count"], call.me});
}

/// Fetching an offer claims it. The client shows a refusal only when it comes with a list of rewards.
Value ClaimOffer(Call& call) {
    const Value& offer = ItemWith(call.world.content["offers"], "offer_id", call.Text("offer_id"));
    if (offer.IsNull()) return WithStatus(Status::NotFound, Value::Object({{"details", Value::List()}}));
    const ledger::Order order{call.me, "offer/" + call.Text("offer_id"), ledger::kOffer};
    // The ledger must be asked before the rewards are booked under this order, or a first claim
    // would look like a repeat.
    const Status status = ledger::IsBooked(call.world, order) ? Status::AlreadyDone : Status::Ok;
    ledger::RewardAll(call.world, order, offer["details"]);
    return WithStatus(status, Merged(offer, Value::Object({{"e_date", call.world.Today() + 7 * kDay}})));
}

}  // namespace

void AddRewardMessages(Router& router) {
    router.Add(119, ClaimQuest);
    router.AddPublic(138, Quests);
    router.Add(230, ClaimOffer);
}

}  // namespace wb::sandbox
