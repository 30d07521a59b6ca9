/*
 * Finds the account behind a bearer token, checks that it may send the message, and runs the
 * handler in a transaction. Handle does the checks and passes on to HandleAs, which does none of
 * its own.
 */
#include "sandbox/server/core/Router.h"

#include "sandbox/server/world/Accounts.h"

namespace wb::sandbox {

json::Value Router::Handle(World& world, int message, const json::Value& body, const std::string& bearer) const {
    const std::string token = accounts::SessionKey(bearer);
    const json::Value session = world.db.Row("SELECT account, expires FROM tokens WHERE token = ?", {token});
    const std::string& account = session["account"].AsString();
    const bool expired = session["expires"].AsInt() <= world.now;

    // Public messages skip these checks, and an expired token leaves them without an account. An
    // unknown number passes too and gets NotFound from HandleAs.
    if (const auto route = mRoutes.find(message); route != mRoutes.end() && !route->second.isPublic) {
        if (account.empty()) return WithStatus(Status::InvalidToken);
        if (expired) return WithStatus(Status::SessionExpired);
        if (body.Contains("account_id") && body["account_id"].ToText() != account) {
            return WithStatus(Status::InvalidAccount);
        }
    }
    return HandleAs({world, world.db, body, expired ? "" : account, token}, message);
}

json::Value Router::HandleAs(Call call, int message) const {
    const auto route = mRoutes.find(message);
    if (route == mRoutes.end()) return WithStatus(Status::NotFound);
    try {
        Database::Transaction transaction(call.db);
        call.db.Run("UPDATE accounts SET seen = ?1 WHERE id = ?2 AND seen <> ?1", {call.world.now, call.me});
        // The handler's members are laid over Ok, so a status it returns wins and its work is
        // still committed. A thrown Refusal leaves the block first, which rolls the work back.
        json::Value reply = Merged(WithStatus(Status::Ok), route->second.handler(call));
        transaction.Commit();
        return reply;
    } catch (const Refusal& refusal) {
        return WithStatus(refusal.status);
    }
}

}  // namespace wb::sandbox
