#include "engine/core/Time.h"
#include "engine/ui/Picture.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/DeviceIdentity.h"
#include "platform/client/core/account/LoginRecords.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/core/request/ServerMessageType.h"
#include "platform/client/core/request/Transport.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/social/ChatRecords.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/events/SDKEvents.h"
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

// The catalogue's mark holds only until the player has raced the game, in a tournament or in a challenge.
TEST_F(Services, AGameIsNewUntilThePlayerHasRacedIt) {
    server.Inject(Fault::Reply(json::Parse(R"({"status":200,"checksum":"marked","details":[
                      {"id":"raced","new_tag":true},{"id":"challenged","new_tag":true},
                      {"id":"listed","new_tag":true},{"id":"old"}]})")),
                  {.message = ServerMessageType::eGetAllGamesDetails});
    server.Inject(Fault::Reply(json::Parse(R"({"status":200,"details":{"play_details":[
                      {"game":"raced","t_played":1},{"game":"challenged","c_played":2},{"game":"listed"}]}})")),
                  {.message = ServerMessageType::eGetProfileDetails});
    SDK().Games().GetAllGamesGameDetails({});
    SDK().Profile().UpdatePlayerProfileInfo();
    Settle();
    for (const auto& [id, isNew] : std::vector<std::pair<std::string, bool>>{
             {"raced", false}, {"challenged", false}, {"listed", true}, {"old", false}, {"unknown", true}}) {
        EXPECT_EQ(Host().CanShowNewTag(id), isNew) << id;
    }

    // A profile that lists no games leaves the mark to the catalogue, and asks for no review yet.
    server.Inject(Fault::Reply(json::Parse(R"({"status":200,"details":{"play_details":[]}})")),
                  {.message = ServerMessageType::eGetProfileDetails});
    SDK().Profile().UpdatePlayerProfileInfo();
    Settle();
    EXPECT_TRUE(Host().CanShowNewTag("raced"));
    EXPECT_TRUE(Host().IsGameReviewed("raced"));
}

TEST_F(Services, AChatIsUnreadWhileTheWalletsTimeDiffersFromTheOneLastRead) {
    using Time = std::optional<std::string>;
    struct Case {
        Time wallet, lastRead;
        bool unread;
    };
    for (const auto& [wallet, lastRead, unread] : {
             Case{std::nullopt, "1700000000", false},
             {std::nullopt, std::nullopt, false},
             {"", std::nullopt, true},
             {"", "", false},
             {"1700000500", std::nullopt, true},
             {"1700000500", "1700000000", true},
             {"1700000500", "1700000500", false},
         }) {
        SDK().Balance().ReplaceWallet(
            {.mChatTime = wallet, .mStrangerChatTime = wallet, .mActiveReceivedChallenges = 1});
        SDK().CurrentUserPreference().SetChatTime(lastRead);
        SDK().CurrentUserPreference().SetStrangerChatTime(lastRead);
        EXPECT_EQ(Host().IsUnreadMessageExist(), unread) << wallet.value_or("none") << " " << lastRead.value_or("none");
        EXPECT_EQ(Host().isUnreadStrangerMessageExist(), unread);
        EXPECT_TRUE(Host().isUnreadChallengeExist());
    }
}

/// Hears the device report that follows a first registration.
struct DeviceWitness : IMirvoSDKEventObserver {
    void PlayerAdIDandSecureId(const std::string& inAccountId, const std::string& inAdId,
                               const std::string& inSecureId) override {
        heard.push_back(inAccountId + " " + inAdId + " " + inSecureId);
    }
    std::vector<std::string> heard;
};

TEST_F(Services, TheHostsOwnWrappersAskWhatTheyShouldAndPassAnswersOn) {
    const auto photo = ui::Picture::Filled(32, 32, {});
    Host().UpdateProfilePhoto(photo, {});
    Host().RemoveProfilePhoto({});
    Settle();
    const auto photos = server.Received(ServerMessageType::eUpdateProfilePhoto);
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_TRUE(photos[0].body.Contains("photo"));
    EXPECT_FALSE(photos[0].body.Contains("delete")) << "a new picture never deletes";
    EXPECT_FALSE(photos[1].body.Contains("photo"));
    EXPECT_EQ(photos[1].body["delete"], json::Value(true));

    // An empty answer to a verification reaches the caller with its status, and no reply is made up for it.
    std::vector<std::pair<RequestStatus, bool>> verified;
    server.Inject(Fault::Text(""), {.message = ServerMessageType::eVerifyOTP});
    Host().VerifyOTP(1234, "919876543210", "India", {}, {}, [&](RequestStatus status, const VerifyOTPResponse* reply) {
        verified.emplace_back(status, reply != nullptr);
    });
    Settle();
    EXPECT_THAT(verified, testing::ElementsAre(std::pair(RequestStatus::eSuccess, false)));

    // Only a new player's device is reported, once, under the account that is signed in then.
    const auto witness = std::make_shared<DeviceWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    Host().PlayerRegistrationSucessful(false);
    Host().PlayerRegistrationSucessful(true);
    Settle();
    EXPECT_THAT(witness->heard, testing::ElementsAre(SDK().AccountId() + " " + DeviceUID() + " " +
                                                     SDK().PlatformUtilities().GetAndroidSecureUniqueId()));
    Host().UnRegisterFromMirvoSDKEvents(*witness);
}

TEST_F(Services, OneTournamentsHistoryIsTheFirstPageOfOne) {
    Host().GetTournamentHistoryForID("T100001", {});
    Settle();
    const json::Value body = server.Received(ServerMessageType::eGetTournamentHistoryDetail).back().body;
    EXPECT_EQ(body.Find("page") ? body["page"].AsInt() : 0, 0);
    EXPECT_EQ(body["count"].AsInt(), 1);
    EXPECT_THAT(json::Write(body), testing::HasSubstr("T100001"));
}

// The banner for the platform's own app is offered only while neither of its editions is on the phone; the second
// is asked about only when the first is missing.
TEST_F(Services, ThePromotionBannerIsForPhonesWithoutThePlatformsApp) {
    using Apps = std::vector<std::string>;
    const std::string app = "com.Velquin.rallapp", pro = "com.Velquin.rallapp_pro";
    for (const auto& [installed, enabled, asked] :
         {std::tuple{Apps{}, true, Apps{app, pro}}, std::tuple{Apps{app}, false, Apps{app}},
          std::tuple{Apps{pro}, false, Apps{app, pro}}}) {
        device.installedApps = {installed.begin(), installed.end()};
        device.askedApps.clear();
        EXPECT_EQ(Host().PromoBannerEnabled(), enabled) << installed.size();
        EXPECT_EQ(device.askedApps, asked);
    }
}

// A player's report is remembered on the phone; an administrator's deletion is not a report of theirs.
TEST_F(Services, OnlyAPlayersReportMarksTheMessageAsReported) {
    Host().ReportChatMessage("room", /*inDelete*/ true, ChatRoomType::eGlobalChatRoom, "deleted", {});
    Host().ReportChatMessage("room", /*inDelete*/ false, ChatRoomType::eGlobalChatRoom, "reported", {});
    Settle();
    EXPECT_EQ(server.Received(ServerMessageType::eReportMessage).size(), 2u);
    EXPECT_FALSE(SDK().CurrentUserPreference().IsMessageReported("deleted", "room"));
    EXPECT_TRUE(SDK().CurrentUserPreference().IsMessageReported("reported", "room"));
}

TEST_F(Services, AVideoReferralClaimTakesTheCategoryBeforeTheTournament) {
    Host().ClaimYoutubeReferralCode("VLOG7", "mega", "T100001", true, {});
    Settle();
    ASSERT_EQ(server.Received(ServerMessageType::eClaimYoutubeReferralCode).size(), 1u);
    EXPECT_THAT(json::Write(server.Received(ServerMessageType::eClaimYoutubeReferralCode).at(0).body),
                testing::HasSubstr(R"("code":"VLOG7",)"));
    EXPECT_THAT(json::Write(server.Received(ServerMessageType::eClaimYoutubeReferralCode).at(0).body),
                testing::HasSubstr(R"("is_challenge":true,"tid":"T100001","category":"mega"})"));
}

TEST_F(Services, RequestsServedAreCountedPerSecondSinceTheStart) {
    const auto served = [] { return SDK().Network().TotalAPIsServedPerSecond() * Time::Unscaled(); };
    ASSERT_LT(Time::Unscaled(), 1);
    EXPECT_EQ(SDK().Network().TotalAPIsServedPerSecond(), 0);
    RunFor(1);
    const double before = served();
    EXPECT_GT(before, 0.5);
    Host().GetBalanceInfo();
    Settle();
    EXPECT_NEAR(served() - before, 1, 0.01);
}

}  // namespace
}  // namespace wb::platform
