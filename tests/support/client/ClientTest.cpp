/*
 * Starts a sandbox server and points the platform client at it, then offers the steps that tests
 * build on: sign in, let requests finish, and look at what the server received. Requests are
 * answered only while frames run, so a call is followed by Settle before its effect is read.
 */
#include "tests/support/client/ClientTest.h"

#include <gtest/gtest.h>

#include "engine/codec/Json.h"
#include "engine/text/Text.h"

#include "platform/client/core/account/LoginClient.h"

namespace wb::test {

using namespace platform;

// The server's clock starts at the same moment as the app's default wall clock.
ClientTest::ClientTest() : server(sandbox::ServerOptions::ForTests(kWallClockStart.time_since_epoch().count())) {
    // Must come before `setup` is filled, as the product id, secret and version are read back from
    // these settings.
    settings.Apply(server.SettingsForGames());
    setup = {.mProductId = storage::settings::Text("platform.productId"),
             .mAppSecret = storage::settings::Text("platform.appSecret"),
             .mStoreVersion = storage::settings::Text("app.version"),
             .mServerAddress = server.ApiUrl(),
             .mPushNotificationReceiver = push,
             .mPlatformUtilities = &device};
}

void ClientTest::SetUp() {
    Launch();
    Settle();
}

void ClientTest::OnLaunched() {
    // As in the app, the client starts after the first frame, which counts as a return to the foreground.
    Frame();
    StartClient();
}

void ClientTest::Settle() {
    const auto isQuiet = [] { return Queue().Count(RequestStatus::eWaiting) == 0 && !Queue().APIQueueInProcessing(); };
    do {
        ASSERT_TRUE(RunUntil(isQuiet)) << "the request queue does not come to rest";
        // Handling the last reply may queue further requests in this frame, so the queue is
        // checked once more after it.
        Frame();
    } while (!isQuiet());
}

std::string ClientTest::SignIn(sandbox::NewAccount account) {
    // The counter gives each account without a phone a number of its own, ending in 00001, then
    // 00002. A phone the server already knows signs in to its existing account, and the other
    // fields of `account` go unused.
    if (account.phone.empty()) account.phone = fmt::format("9198765{:05}", ++mAccountsMade);
    std::string id = server.AccountOf(account.phone);
    if (id.empty()) id = server.CreateAccount(account);

    LoginClient& login = Manager().Login();
    login.RegisterOrLoginWithMobileNo("", account.phone, {});
    Settle();
    // The code can be read only once the request before it has settled.
    login.VerifyOTP(server.LastCode(account.phone), account.phone, "India", {}, {}, {});
    Settle();
    login.PlayerRegistrationSucessful();
    Settle();
    EXPECT_EQ(Manager().AccountId(), id);
    return id;
}

std::vector<int> ClientTest::SentKinds() const {
    std::vector<int> kinds;
    for (const sandbox::ReceivedRequest& request : server.Received()) kinds.push_back(request.messageType);
    return kinds;
}

json::Value ClientTest::LastBody(ServerMessageType kind) const {
    const auto requests = server.Received(kind);
    return requests.empty() ? json::Value() : requests.back().body;
}

void ClientTest::ExpectBodies(const std::vector<RequestCase>& cases, const std::string& me,
                              const std::map<std::string, std::string>& names) {
    for (const RequestCase& each : cases) {
        each.call();
        Settle();
        std::string expected = each.body;
        // Names are replaced in the map's sorted order, so none may be the beginning of another:
        // "$room" would also change the front of "$room2".
        for (const auto& [name, value] : names) expected = text::Replace(expected, name, value);
        expected = text::Replace(text::Replace(expected, "$me", me), "$game", Manager().GameID());
        EXPECT_EQ(json::Write(LastBody(each.kind)), expected) << static_cast<int>(each.kind);
    }
}

}  // namespace wb::test
