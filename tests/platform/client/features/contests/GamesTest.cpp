/*
 * Checks how the client keeps its game records and what it sends to the server, with a fixture
 * that can restart the client, sign a player in and queue prepared replies. A reply has to be
 * injected before the request it is meant for, and where a test awaits an answer, Settle has to
 * run before the answer, the sent body or the held record is read.
 */
#include "engine/text/Text.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum ServerMessageType;
using sandbox::Fault;

using Games = ClientTest;

TEST_F(Games, TheCatalogueOutlastsTheRunAndAnUnchangedReply) {
    EXPECT_EQ(Manager().Games().GameDetail()->GameName(), "Wake Blitz");
    Restart();
    ASSERT_NE(Manager().Games().GetGameDetails(setup.mProductId), nullptr);

    Answer<AdvanceGameDetailsServerInfo> catalogue;
    Manager().Games().GetAllGamesGameDetails(catalogue);
    Settle();
    // The request names the held catalogue by its checksum. The answer still lists the games,
    // because it is filled from what the client holds.
    EXPECT_TRUE(LastBody(eGetAllGamesDetails).Contains("checksum"));
    ASSERT_TRUE(catalogue.IsOk());
    EXPECT_EQ(catalogue->AdvanceDetails().at(0).GameOrientation(), 3);
    EXPECT_EQ(catalogue->GamesViewOrder(), Manager().Games().GamesViewOrder());
    EXPECT_FALSE(catalogue->AllGamesChecksum()) << "the answer is the held list, not the reply";
}

// A first catalogue whose checksum is the empty text is still a catalogue: nothing was held before it.
class FirstCatalogue : public ClientTest {
protected:
    void StartClient() override {
        // Queued before the base class starts the client, because the catalogue is fetched during
        // that start; injected later, this reply would miss the request.
        server.Inject(Fault::Reply(json::Parse(
                          R"({"status": 200, "checksum": "", "details": [{"id": "other", "game_name": "Other"}],
                              "view_order": ["other"]})")),
                      {.message = eGetAllGamesDetails});
        ClientTest::StartClient();
    }
};

TEST_F(FirstCatalogue, WithAnEmptyChecksumIsHeld) {
    ASSERT_NE(Manager().Games().GetGameDetails(std::string("other")), nullptr);
    EXPECT_EQ(Manager().Games().GamesViewOrder(), std::vector<std::string>{"other"});
}

TEST(GameRecords, KeepTheirOrientationAndTypeThroughTheCatalogueFile) {
    AdvanceGameDetails game;
    EXPECT_TRUE(text::Contains(json::Serialize(game), R"("game_orientation":1,"game_type":1)"));
    // Zero differs from the default of 1, so it has to be written out: left out, it would read
    // back as 1.
    game.mGameOrientation = 0;
    game.mGameType = 0;
    const auto reread = json::Deserialize<AdvanceGameDetails>(json::Serialize(game));
    EXPECT_EQ(reread.GameOrientation(), 0);
    EXPECT_EQ(reread.GameType(), 0);
}

TEST_F(Games, ThePlayersRequestsWaitForASignIn) {
    push->token = "token-1";
    Answer<ServerBasicData> review;
    Manager().Games().ReviewGame(true, "Fun", review);
    Settle();
    // Before the sign-in the callback is not run at all, not even with an error.
    EXPECT_TRUE(review.statuses.empty());
    EXPECT_EQ(Manager().Games().QuestDetails(), nullptr);

    SignIn();
    Answer<PlayerSavedData> saved;
    Answer<ZorvaneTournamentWinnerServerInfo> winners;
    Manager().Games().UpdateQuestDetails();
    Manager().Games().ReviewGame(true, "Fun", review);
    Manager().Games().GetPlayerSavedDetails(saved);
    Manager().Games().GetZorvaneGameWinnersList(winners);
    Settle();
    EXPECT_TRUE(review.IsOk() && saved.IsOk());
    EXPECT_FALSE(winners->WinnersList().at(0).Prize().empty());
    EXPECT_EQ(Manager().Games().QuestDetails()->Quests().at(0).QuestType(), QuestsType::eAddProfilePic);
    // The test never sends the token itself: it was set on the push object before the sign-in and
    // has reached the server by now.
    EXPECT_EQ(LastBody(eRegisterPushToken)["push_token"], "token-1");
}

TEST_F(Games, EachRequestWritesOnlyWhatItSets) {
    const std::string me = SignIn();
    GamesClient& games = Manager().Games();
    // Each case is a call, the message type it sends and the body expected. The callbacks are
    // empty because only the body matters here.
    const std::vector<RequestCase> cases = {
        // $me and $game stand for the player's and the game's ids
        {[&] { games.GetGameDetails({}); }, eGetGameDetail, R"({"game_id":"$game"})"},
        {[&] { games.GetQuestDetails({}); }, eQuestDetails, R"({"account_id":"$me","game_id":"$game"})"},
        {[&] { games.GetPlayerSavedDetails({}); }, eGetPlayerSavedDetails, R"({"account_id":"$me","game_id":"$game"})"},
        {[&] { games.GetZorvaneGameWinnersList({}); }, eZorvaneWinnersDetail,
         R"({"account_id":"$me","game_id":"$game"})"},
        {[&] { games.SendPushTokenToServer("tok", {}); }, eRegisterPushToken,
         R"({"account_id":"$me","push_token":"tok"})"},
        {[&] { games.ReviewGame(true, "Fun", {}); }, eReviewGame,
         R"({"account_id":"$me","game_id":"$game","feedback":"Fun","liked":true})"},
        // What the player typed is sent also when it is nothing; a false flag is left out.
        {[&] { games.ReviewGame(false, "", {}); }, eReviewGame,
         R"({"account_id":"$me","game_id":"$game","feedback":""})"},
    };
    ExpectBodies(cases, me);
}

TEST_F(Games, AGoodReplyWithoutTheGameEmptiesItsRecordAndSaysSo) {
    ASSERT_NE(Manager().Games().GameDetail(), nullptr);
    std::vector<bool> told;  // whether each raise carried a record
    Manager().Games().OnGameBasicDetailUpdate.Add(&Manager(),
                                                  [&](const BasicGameDetails* game) { told.push_back(game); });

    // A failed request changes nothing: no update is raised and the old record stays.
    server.Inject(Fault::Status(500), {.message = eGetGameDetail});
    Manager().Games().UpdateGameDetails();
    Settle();
    EXPECT_TRUE(told.empty());
    ASSERT_NE(Manager().Games().GameDetail(), nullptr);

    // A good status with no game in it is different: the record is dropped and listeners get a
    // null pointer, stored here as false.
    server.Inject(Fault::Status(200), {.message = eGetGameDetail});
    Manager().Games().UpdateGameDetails();
    Settle();
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(Manager().Games().GameDetail(), nullptr);

    // Nothing is injected this time, so the server's ordinary reply brings the record back and the
    // second raise carries it.
    Manager().Games().UpdateGameDetails();
    Settle();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(Manager().Games().GameDetail()->GameName(), "Wake Blitz");
}

TEST_F(Games, TheServersSavedDataIsTakenOnlyWhenItIsNewerThanTheLocalSave) {
    SignIn();
    PlayerLocalSave& save = Manager().Campaigns().PlayerSaveDetail();
    struct Case {
        std::string local, remote, stampAfter;
        int namesChangedAfter;
    };
    // Equal stamps of 200 leave the local save alone; only 300 against 200 replaces it, moving the
    // stamp to 300 and the count from 1 to 5.
    for (const Case& each : {Case{"200", "100", "200", 1}, {"200", "200", "200", 1}, {"200", "300", "300", 5}}) {
        // One save serves all the rounds, so each starts by setting the count back to 1 and the
        // stamp to the local one.
        save.UpdateDetails(json::Parse(R"({"name_c_count": 1})"), each.local);
        server.Inject(Fault::Reply(json::Parse(fmt::format(
                          R"({{"status": 200, "details": {{"name_c_count": 5}}, "details_t": "{}"}})", each.remote))),
                      {.message = eGetPlayerSavedDetails});
        Manager().Run({ClientStep::eGetSavedData});
        Settle();
        EXPECT_EQ(save.TimeStamp(), each.stampAfter) << each.local << " against " << each.remote;
        EXPECT_EQ(save.TotalNumberNamesChanged(), each.namesChangedAfter) << each.local << " against " << each.remote;
    }
}

TEST_F(Games, PushMessagesAreRelayed) {
    std::string received;
    Manager().Notifications().OnPushNotificationReceivedInForeground.Add(
        &Manager(), [&](const auto& message) { received = message.EXTRA_DATA; });
    // No Settle is needed, as the message is passed on during the raise itself.
    push->OnPushNotificationMessageReceivedInForeground.Raise({.ID = 1, .EXTRA_DATA = "extra"});
    EXPECT_EQ(received, "extra");
}

}  // namespace
}  // namespace wb::test
