#include "platform/client/core/request/ServerMessageType.h"
#include "platform/ui/host/VelquinMirvoSDK.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using sandbox::Fault;

class Services : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        SignIn();
        Settle();
        game = SDK().GameID();
        ASSERT_NE(Host().PlayerProfile(), nullptr);
    }

    /// Notes the reply's status, or 0 without one.
    void Review() {
        Host().ReviewGame(true, "Great fun", [this](RequestStatus, const ServerBasicData* reply) {
            statuses.push_back(reply ? static_cast<int>(reply->Status()) : 0);
        });
        Settle();
    }

    std::string game;
    std::vector<int> statuses;
};

TEST_F(Services, AGameCountsAsReviewedOnlyOnceTheServerHasTakenTheReview) {
    EXPECT_FALSE(Host().IsGameReviewed(game));
    // The profile lists this game only, so another one has not been reviewed either.
    EXPECT_FALSE(Host().IsGameReviewed("another game"));

    server.Inject(Fault::Status(406), {.message = ServerMessageType::eReviewGame});
    Review();
    EXPECT_FALSE(Host().IsGameReviewed(game));

    Review();
    EXPECT_THAT(statuses, testing::ElementsAre(406, 200));
    EXPECT_TRUE(Host().IsGameReviewed(game));
}

}  // namespace
}  // namespace wb::platform
