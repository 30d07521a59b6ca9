/*
 * Describes the one game this server hosts, lists its biggest tournament wins and records that a
 * player has reviewed it. The game's description is put together afresh for every request from the
 * world's content and its live values. The three public handlers never read the caller's account;
 * only the review needs it.
 */
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Ledger.h"

namespace wb::sandbox {
namespace {

using json::Value;

constexpr int kWinnersShown = 10;

Value Game(const World& world) {
    return Merged(world.content["game"], Value::Object({{"id", world.gameId},
                                                        {"package_id", world.gameId},
                                                        {"sync", world.liveChallenges},
                                                        {"game_icon", world.picturesUrl + "game-icon.png"},
                                                        {"game_banner_url", world.picturesUrl + "game-banner.png"}}));
}

Value GameDetails(Call& call) {
    return Value::Object({{"details", Game(call.world)}});
}

Value AllGames(Call& call) {
    const Value games = Value::List({Game(call.world)});
    Value reply = Value::Object({{"checksum", ChecksumOf(games)}, {"view_order", Value::List({call.world.gameId})}});
    // The checksum covers the live challenges too, so a change there makes the client receive the
    // details again. Otherwise it gets just the checksum and the order.
    if (reply["checksum"] != call.body["checksum"]) reply.Set("details", games);
    return reply;
}

Value RecentWinners(Call& call) {
    // Grouping leaves one row per account, ranked by its largest single win and not by date.
    // Amounts are in hundredths and the division drops the rest: 12550 shows as ₹125.
    return Value::Object({{"winners", call.db.Rows(R"(
        SELECT cards.name, pic_url, cards.pic_hash, gender, state, city, '₹' || (MAX(amount) / 100) AS prize
        FROM ledger JOIN accounts ON accounts.id = account JOIN cards ON account_id = account
        WHERE event = ? AND purse = ? GROUP BY account ORDER BY MAX(amount) DESC LIMIT ?)",
                                                   {ledger::kTournamentWin.event, ledger::kWinnings, kWinnersShown})}});
}

Value ReviewGame(Call& call) {
    call.db.Run("UPDATE accounts SET reviewed = 1 WHERE id = ?", {call.me});
    return {};
}

}  // namespace

void AddCatalogueMessages(Router& router) {
    router.AddPublic(127, GameDetails);
    router.AddPublic(128, AllGames);
    router.AddPublic(141, RecentWinners);
    router.Add(219, ReviewGame);
}

}  // namespace wb::sandbox
