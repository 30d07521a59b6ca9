/*
 * Prepares two accounts and shortens what tests of the friends screens repeat: tapping and
 * waiting, and reading or writing relations straight in the server's table. Such rows bypass the
 * app, which has to ask the server before it can show them.
 */
#include "tests/support/friends/FriendsTest.h"

#include <fmt/format.h>

#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::test {

void FriendsTest::SetUp() {
    PhoneTest::SetUp();
    other = server.CreateAccount({.phone = "919800000002", .name = "Bela Rao"});
    SignInAs({.phone = "919800000001", .name = "Asha Verma"});
}

void FriendsTest::SignInAs(const sandbox::NewAccount& account) {
    me = SignIn(account);
    RunFor(16);
}

void FriendsTest::ShowProfile(const std::string& accountId) {
    Show(Screen::eFriendsProfile, platform::FriendsAccountDetails{accountId});
}

void FriendsTest::Choose(std::string_view path) {
    Tap(path);
    Rest();
}

void FriendsTest::ChooseText(std::string_view text) {
    TapText(text);
    Rest();
}

void FriendsTest::Relate(const std::string& from, const std::string& kind, const std::string& to) {
    // Without a column list the values go by position: account, kind, other and the time.
    server.Query(fmt::format("INSERT INTO relations VALUES ('{}', '{}', '{}', {})", from, kind, to, server.Now()));
}

// Looks in one direction only, so a full friendship takes two calls, with the players swapped.
bool FriendsTest::AreRelated(const std::string& from, const std::string& kind, const std::string& to) {
    const std::string row = fmt::format("account = '{}' AND kind = '{}' AND other = '{}'", from, kind, to);
    return !server.Query("SELECT 1 FROM relations WHERE " + row).Items().empty();
}

void FriendsTest::MakeFriends(const std::string& one, const std::string& another) {
    Relate(one, "friend", another);
    Relate(another, "friend", one);
}

}  // namespace wb::test
