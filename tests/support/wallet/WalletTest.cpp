/*
 * Sets up wallet state on the test server and drives the screens that show it. Changes to settings
 * and accounts are made on the server first, and only then does the client fetch them, so that the
 * fetch returns the new values.
 */
#include "tests/support/wallet/WalletTest.h"

namespace wb::test {

using namespace platform;

void WalletTest::ChangeSettings(std::string_view changes) {
    server.ChangeSettings(json::Parse(changes));
    Manager().Run({ClientStep::eGetSettings});
    Settle();
}

void WalletTest::ChangeAccount(std::string_view assignments) {
    server.Query(fmt::format("UPDATE accounts SET {} WHERE id = '{}'", assignments, player));
    Manager().Run({ClientStep::eGetBalance, ClientStep::eGetProfile});
    Settle();
}

CouponRewardDetails WalletTest::WinCoupons(int count) {
    const std::string tournament = server.AddTournament(json::Value::Object({{"residents", 0}}));
    // Doubled braces come out single, so a count of 3 is stored as [{"type": 64, "count": 3}].
    server.Query(fmt::format(R"(INSERT INTO entries (tournament, account, won_rewards)
                                VALUES ('{}', '{}', '[{{"type": 64, "count": {}}}]'))",
                             tournament, player, count));
    return {.mPartnerID = 1, .mTierID = 1, .mID = tournament, .mCouponsCount = static_cast<std::uint32_t>(count)};
}

void WalletTest::ShowAddCash(const Payload& data) {
    Show(UserinterfaceType::eAddCashUI, data);
    if (Shows("Allow")) TapText("Allow");
    Rest();
}

void WalletTest::TapAndRest(std::string_view path) {
    Tap(path);
    Rest();
}

void WalletTest::DoubleClick(std::string_view path) {
    // A failed check is recorded with the path but does not stop the clicks below.
    EXPECT_TRUE(CanTap(path)) << path;
    ui::Button& button = Find<ui::Button>(path);
    button.Click();
    button.Click();
    Rest();
}

}  // namespace wb::test
