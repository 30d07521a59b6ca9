/*
 * Drives the game with seeded actions and checks after each one that nothing has failed. The
 * single test runs in rounds: a round acts, must then get back home, and compares the wallet the
 * client holds with the server's ledger. When the rounds are over, the files on disk are searched
 * for secrets. The fixture's helpers share the server, the request queue and the trail of actions,
 * which is printed with a failure to show what led to it.
 */
#include <cstdlib>

#include <fmt/ranges.h>

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "tests/monkey/Monkey.h"

namespace wb::test {
namespace {

constexpr int kActionsPerRound = 150;

/// For long runs: WAKEBLITZ_MONKEY_SEED=7 WAKEBLITZ_MONKEY_ACTIONS=200000 build/sanitizers/bin/tests_monkey
int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // Text that is no number becomes 0 through atoi, which as a count of actions means no rounds
    // at all.
    return value ? std::atoi(value) : otherwise;
}

class MonkeyTest : public Monkey {
protected:
    /// The monkey would hardly get past the one-time code by itself.
    void EnterThePlatform() {
        if (!Manager().IsLoggedIn()) {
            HealTheServer();
            SignIn({.phone = "919876543210",
                    .wallet = {.deposit = 500, .winnings = 500, .tokens = 5000},
                    .verified = true,
                    .welcomed = true});
        }
        Manager().SetLogEnableForUser(true);
        OpenPlatform();
    }

    // A fatal check in here leaves just this helper, so the test goes on to the next round, where
    // the check after the first action stops it.
    void ExpectTheWalletToMatchTheLedger() {
        if (!Manager().IsLoggedIn()) return;
        HealTheServer();
        using enum platform::RequestStatus;
        // A session that ran out, and whose question was cancelled, holds every request back, as it does the player's
        // until they refresh it.
        if (Queue().Count(ePaused) > 0) Manager().Session().RefreshSession();
        Manager().Balance().UpdateBalanceInfo();
        Settle();
        ASSERT_NE(Manager().Balance().HeldWallet(), nullptr)
            << fmt::format("No wallet came back; requests paused {}, failed {}, held for maintenance {}:\n",
                           Queue().Count(ePaused), Queue().Count(eFailed), Queue().Count(eServerMaintenance))
            << Trail();
        const platform::WalletBalanceInfo& held = *Manager().Balance().HeldWallet();
        EXPECT_EQ(
            server.WalletOf(Manager().AccountId()),
            (sandbox::Wallet{held.mCashBonus, held.mCashDeposit, held.mCashWinning, held.mToken, held.mGoldTicket}));
    }

    void ExpectNoSecretInTheClear() {
        std::vector<std::string> secrets;
        for (const char* key : {"platform.appSecret", "platform.cipherKey", "engagement.apiSecret", "saves.key"}) {
            secrets.push_back(storage::settings::Text(key));
        }
        const json::Value tokens = server.Query("SELECT token FROM tokens");
        for (const json::Value& row : tokens.Items()) secrets.push_back(row["token"].AsString());

        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath())) {
            if (!entry.is_regular_file()) continue;
            const std::string content = storage::ReadFile(entry.path()).value_or("");
            for (const std::string& secret : secrets) {
                EXPECT_EQ(content.find(secret), std::string::npos) << entry.path() << " holds " << secret;
            }
        }
    }
};

TEST_F(MonkeyTest, BreaksNothingAndAlwaysFindsTheWayHome) {
    Seed(static_cast<unsigned>(FromEnvironment("WAKEBLITZ_MONKEY_SEED", 1)));
    // Integer division drops a part round: 200000 actions make 1333 rounds, the default 600 make
    // 4, and fewer than 150 make none, which leaves just the search for secrets.
    const int rounds = FromEnvironment("WAKEBLITZ_MONKEY_ACTIONS", 4 * kActionsPerRound) / kActionsPerRound;
    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(1.5);

    for (int round = 0; round < rounds; ++round) {
        // Rounds 0, 1 and 2 of every four go back into the platform whenever the monkey has come
        // home; round 3 leaves it wherever its own actions take it.
        const bool staysInThePlatform = round % 4 != 3;
        for (int action = 0; action < kActionsPerRound; ++action) {
            if (staysInThePlatform && IsAtHome()) EnterThePlatform();
            Act();
            ASSERT_FALSE(HasFailure()) << "Round " << round << ":\n" << Trail();
        }
        ASSERT_TRUE(FindTheWayHome()) << "Round " << round << ":\n" << Trail();
        ExpectTheWalletToMatchTheLedger();
    }
    ExpectNoSecretInTheClear();

    // Plain numbers can be printed by fmt, and the ordered map lists the screens in rising order.
    std::map<int, int> byNumber;
    for (const auto& [screen, actions] : visits) byNumber[static_cast<int>(screen)] = actions;
    log::Info("Actions by platform screen: {}", byNumber);
}

}  // namespace
}  // namespace wb::test
