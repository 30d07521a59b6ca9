/*
 * Plays a whole visit, from first start through sign-in to a second start, once undisturbed and
 * then again and again with one request hit by a fault. The undisturbed visit supplies the
 * expected state and the number of requests, which is also how many disturbed visits each fault
 * needs. Every visit is a fixture object of its own, made by the test body, with its own server
 * and client.
 */
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/LoginClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using sandbox::Fault;

/// A player starts the app, signs in and starts it again, and presses retry whenever the network fails.
class Visit : public test::ClientTest {
public:
    // The test creates visits directly, so GoogleTest calls neither SetUp nor TearDown on them.
    // Play() launches the client and the destructor shuts it down.
    ~Visit() override { Quit(); }

    /// Returns what the client knows in the end.
    std::string Play(const std::optional<Fault>& inFault = {}, int inNth = 0) {
        server.CreateAccount({.phone = kPhone, .name = "Asha", .wallet = {.winnings = 40}});
        server.ChangeSettings(json::Value::Object({{"min_deposit", 77}}));
        if (inFault) {
            // Lets inNth requests pass and hits the next one; 0 hits the very first.
            server.Inject(*inFault, {.skip = inNth});
            // A fault that outlasts the client's patience would make each visit wait for the full
            // timeout, so the patience is cut to 250 ms.
            if (inFault->delay > patience) patience = std::chrono::milliseconds(250);
        }

        Launch();
        RetryUntilDone();
        Manager().Login().RegisterOrLoginWithMobileNo("", kPhone, {});
        RetryUntilDone();
        Manager().Login().VerifyOTP(server.LastCode(kPhone), kPhone, "India", {}, {}, {});
        RetryUntilDone();
        Manager().Login().PlayerRegistrationSucessful();
        RetryUntilDone();
        const std::string signedIn = State();
        Restart();
        RetryUntilDone();
        return signedIn + State();
    }

    int RequestCount() const { return static_cast<int>(server.Received().size()); }

private:
    // Needed to make the class concrete; the visit is driven through Play().
    void TestBody() override {}

    void RetryUntilDone() {
        EXPECT_TRUE(RunUntil(
            [] {
                // The condition is checked repeatedly and presses retry itself whenever something
                // has failed. It ends when the queue is empty, so each step of Play() begins with
                // nothing pending.
                if (Queue().Count(RequestStatus::eFailed) > 0) Queue().RetryAllQueuedRequestsOnNoNetwork({});
                return Queue().IsEmpty();
            },
            /*limitSeconds*/ 600));
    }

    std::string State() const {
        const PlayerProfileInfo* profile = Manager().Profile().PlayerProfileDetails();
        return fmt::format("signed in: {}, token: {}, name: {}, cash: {}, least deposit: {}, year: {}\n",
                           Manager().AccountId() == server.AccountOf(kPhone), Manager().Session().HasToken(),
                           profile ? profile->Name() : "", Manager().Balance().GetBalance(VirtualCurrency::eCash),
                           Manager().MirvoSDKSettings().MinCashDeposit(), Manager().CurrentTime().Year());
    }

    const std::string kPhone = "919876543210";
};

struct Mishap {
    const char* name;
    Fault fault;
};

using Recovery = testing::TestWithParam<Mishap>;

TEST_P(Recovery, WhicheverRequestIsHitARetryReachesTheSameState) {
    std::string expected;
    int requests = 0;
    {
        Visit undisturbed;
        expected = undisturbed.Play();
        requests = undisturbed.RequestCount();
    }
    // The result holds one line for the sign-in and one for the restart; the end of it is the
    // state after the restart.
    ASSERT_THAT(expected, testing::EndsWith(
                              "signed in: true, token: true, name: Asha, cash: 40, least deposit: 77, year: 2026\n"));
    for (int nth = 0; nth < requests; ++nth) {
        Visit visit;
        EXPECT_EQ(visit.Play(GetParam().fault, nth), expected) << "request " << nth;
        // A request that was hit must be sent again, so there are more than in the undisturbed
        // visit. Equal numbers would mean that the fault struck nothing.
        EXPECT_GT(visit.RequestCount(), requests);
    }
}

INSTANTIATE_TEST_SUITE_P(StartAndSignIn, Recovery,
                         testing::Values(Mishap{"Dropped", Fault::Drop()},
                                         Mishap{"ReplyLost", Fault::DropAfterEffect()},
                                         Mishap{"TimedOut", Fault::Hold()}, Mishap{"Garbled", Fault::Garbage()}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace wb::platform
