/*
 * Gives the server tests a fresh in-process server and short ways to create accounts and send
 * messages, without going through the network.
 */
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sandbox/server/Server.h"

namespace wb::sandbox {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Wallet`.
inline void PrintTo(const Wallet& wallet, std::ostream* out) {
    *out << "bonus " << wallet.bonus << ", deposit " << wallet.deposit << ", winnings " << wallet.winnings
         << ", tokens " << wallet.tokens << ", tickets " << wallet.tickets;
}

class SandboxTest : public testing::Test {
protected:
    // Verified, because an unverified account cannot withdraw.
    std::string Player(const Wallet& wallet = {}) { return server.CreateAccount({.wallet = wallet, .verified = true}); }

    json::Value Ask(const std::string& player, int message, std::initializer_list<json::Member> body = {}) {
        return server.Ask(player, message, json::Value::Object(body));
    }

    std::int64_t StatusOf(const std::string& player, int message, std::initializer_list<json::Member> body = {}) {
        return Ask(player, message, body)["status"].AsInt();
    }

    // One per test, so no state carries over.
    Server server{ServerOptions::ForTests()};
};

}  // namespace wb::sandbox
