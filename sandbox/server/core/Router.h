#pragma once

#include <map>
#include <string>

#include "sandbox/server/core/World.h"

namespace wb::sandbox {

/// One message being handled.
struct Call {
    /// A member of the body as text; empty when it is absent.
    std::string Text(std::string_view key) const { return body[key].ToText(); }

    World& world;
    Database& db;
    const json::Value& body;
    std::string me;     // the token's account; empty before sign-in
    std::string token;  // the SessionKey of the token that came with the request
};

/// Knows the handler of every message, and who may send it.
class Router {
public:
    /// Returns the reply's "message_data", whose status is Ok unless it says otherwise, or throws a Refusal.
    using Handler = json::Value (*)(Call&);

    /// For a message that needs a signed-in account.
    void Add(int message, Handler handler) { mRoutes[message] = {handler, false}; }
    void AddPublic(int message, Handler handler) { mRoutes[message] = {handler, true}; }

    /// Checks the bearer's token and the account that the body names, then handles the message.
    json::Value Handle(World& world, int message, const json::Value& body, const std::string& bearer) const;
    /// Handles a message, in a transaction of its own, for an account that is taken on trust.
    json::Value HandleAs(Call call, int message) const;

private:
    struct Route {
        Handler handler;
        bool isPublic;
    };

    std::map<int, Route> mRoutes;
};

}  // namespace wb::sandbox
