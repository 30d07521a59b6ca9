/*
 * Drives a full client against two sandbox servers, the game's own and an engagement server
 * attached to it, and checks what play reports and what campaigns change. Tests act through
 * Manager(), let SettleBoth run the traffic, then read the messages received, the player's local
 * save or the last body sent to the game server. A campaign with an id changes the local save,
 * travels to the game server with the saved details, and is then reported with message 104. The
 * tests of the campaign store and PlayerLocalSave use no server and pin down merging, order and
 * JSON text.
 */
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/engagement/client/events/OVEventsManager.h"
#include "platform/engagement/client/statistics/GameLearningDataManager.h"
#include "sandbox/engagement/EngagementServer.h"
#include "tests/support/client/ClientTest.h"

namespace wb::test {
namespace {

using namespace platform;
using json::Value;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Engagement : public ClientTest {
protected:
    /// Campaigns go back and forth between the two servers.
    void SettleBoth() {
        // One server's answer can set off a request to the other, so a single Settle may stop
        // halfway through a chain. Three rounds leave room for several such hops.
        for (int round = 0; round < 3; ++round) {
            Frames(10);
            Settle();
        }
    }

    void Resume() {
        GoToBackground();
        ReturnToForeground();
        SettleBoth();
    }

    // Without an id the whole list is asked for, otherwise just that tournament. The answer is
    // read after Settle, so the request has to be finished by then.
    std::vector<TournamentBasicDetails> Tournaments(const std::string& id = {}) {
        Answer<TournamentsDetails> list;
        TournamentStore& store = Manager().TournamentLists();
        id.empty() ? store.GetTournamentsDetails(list) : store.GetTournamentDetails(id, list);
        Settle();
        return list->Tournaments();
    }

    // Fetches the list afresh at each call and keeps one entry per tournament, so a category
    // shared by two tournaments appears twice.
    std::vector<std::string> ListedCategories() {
        std::vector<std::string> categories;
        for (const TournamentBasicDetails& each : Tournaments()) categories.push_back(each.Category());
        return categories;
    }

    /// Returns the tournament's id.
    std::string PlayTournament() {
        // The order matters: the score belongs to the active tournament, which is taken from the
        // store's details of the tournament just registered for. If the store returns none, at(0)
        // throws and the test ends there.
        const std::string id = server.AddTournament(Value::Object());
        Manager().Tournaments().RegisterForTournament(id, {});
        Manager().Contest().SetActiveTournament(Tournaments(id).at(0));
        Answer<TournamentLeaderboard> result;
        Manager().Tournaments().SubmitTournamentScore(1200, 30, 0, {}, 0, 0, result);
        SettleBoth();
        EXPECT_TRUE(result.IsOk());
        return id;
    }

    // Doubled braces are literal ones for fmt. OfferCashPacks(77, 770) adds a campaign with "id":
    // 77, type 8 and "cash_packs": [770].
    void OfferCashPacks(int id, int amount) {
        engagement.AddCampaign(json::Parse(fmt::format(
            R"({{"id": {}, "what": {{"type": 8, "message": {{"text": {{"cash_packs": [{}]}}}}}}}})", id, amount)));
    }

    // Looked up anew at each call, because Restart and Launch replace the client and a reference
    // held across them could dangle.
    static PlayerLocalSave& Save() { return Manager().Campaigns().PlayerSaveDetail(); }

    static std::vector<std::string> EventNames(const sandbox::EngagementMessage& message) {
        std::vector<std::string> names;
        for (const Value& event : message.data["events"].Items()) names.push_back(event["name"].AsString());
        return names;
    }

    /// Where the first message that carries this event or detail stands among all that the server received.
    std::ptrdiff_t FirstArrival(const std::string& fact) const {
        // The search and the subtraction below must work on one and the same list, hence the local
        // variable: iterators of two separate lists cannot be combined.
        const auto messages = engagement.Received();
        const auto carries = [&](const sandbox::EngagementMessage& message) {
            return message.data["details"].Contains(fact) || std::ranges::count(EventNames(message), fact) > 0;
        };
        // A fact that never arrived gets the number of messages, which is later than any real
        // position. It therefore fails on the left of EXPECT_LT but would pass on the right.
        return std::ranges::find_if(messages, carries) - messages.begin();
    }

    sandbox::EngagementServer engagement{server};
};

TEST_F(Engagement, ASignInAndATournamentAreReported) {
    // Sent before anyone has signed in, so the engagement server must still have received nothing
    // after settling.
    Manager().OrvistanEvents().SendPlayerName("Nobody");
    SettleBoth();
    EXPECT_THAT(engagement.Received(), IsEmpty());

    const std::string account = SignIn();
    SettleBoth();
    EXPECT_EQ(engagement.Received().at(0).type, 100);
    EXPECT_EQ(engagement.Received(114).size(), 1u);
    const std::string tournament = PlayTournament();

    const Value facts = engagement.FactsOf(account);
    // Just these facts are compared; others that the server holds are ignored. The last one joins
    // the game id and the tournament id with an underscore.
    const Value expected = Value::Object({{"account_id", account},
                                          {"rl_sdk", "0.989"},
                                          {"platform", "Android"},
                                          {"Challenges_Screen", 1},
                                          {"visit_cashin_screen", 1},
                                          {"trn_played", 1},
                                          {"kyc_status", 0},
                                          {"last_trn", Manager().GameID() + "_" + tournament}});
    for (const auto& [key, value] : expected.Members()) EXPECT_EQ(facts[key], value) << key;
    EXPECT_EQ(engagement.Received(145).at(0).data["details"]["avg_pos_trn"], 1);

    // Each 110 message becomes one list of event names. One batch has to hold exactly the four
    // screen events in this order, while other batches may hold anything.
    std::vector<std::vector<std::string>> batches;
    for (const auto& batch : engagement.Received(110)) batches.push_back(EventNames(batch));
    EXPECT_THAT(batches, Contains(ElementsAre("visit_trn_screen", "visit_cashin_screen", "Challenges_Screen",
                                              "visit_challenge_screen")));
    // The three comparisons form a chain in which each left side must have arrived. The last right
    // side, avg_pos_trn, is covered by the check of message 145 above.
    EXPECT_LT(FirstArrival("account_id"), FirstArrival("trn_played"));
    EXPECT_LT(FirstArrival("trn_played"), FirstArrival("last_trn"));
    EXPECT_LT(FirstArrival("last_trn"), FirstArrival("avg_pos_trn"));
}

TEST_F(Engagement, ACampaignAddsATournamentAndFollowsThePlayerToANewInstallation) {
    // The same account details serve both sign-ins, so that the second installation belongs to the
    // same player.
    const sandbox::NewAccount player{.phone = "919876500001"};
    SignIn(player);
    PlayTournament();
    EXPECT_THAT(ListedCategories(), Not(Contains("insiders")));

    Resume();
    EXPECT_THAT(ListedCategories(), Contains("insiders"));
    EXPECT_EQ(engagement.Received(104).at(0).data["c_id"], 501);

    Restart();
    // The campaign's id is a number in message 104 but text in the save. Reading it after Restart
    // shows that it outlives the running client.
    EXPECT_EQ(Save().GetCampaignIdByCategory("insiders", Manager().GameID()), "501");

    Quit();
    // The files go while no client is running, between Quit and Launch, so nothing kept in memory
    // can be written back. Afterwards the category can only come from a server.
    std::filesystem::remove_all(DataPath());
    Launch();
    Settle();
    SignIn(player);
    Resume();
    EXPECT_THAT(ListedCategories(), Contains("insiders"));
}

TEST_F(Engagement, NewPacksAreNotUndoneByTheServersOlderCopy) {
    SignIn();
    // Two rounds with amounts 770 and 780. In the second, the game server still holds the details
    // of campaign 77 while 78 arrives.
    for (const int campaign : {77, 78}) {
        OfferCashPacks(campaign, campaign * 10);
        server.Advance(60);
        Manager().OrvistanEvents().OnGameLaunched();
        SettleBoth();
    }
    // 780 is 78 * 10. Seeing 770 here would mean that the older copy had overwritten the newer
    // packs.
    EXPECT_EQ(Save().OrvistanPoweredCashPacks().at(0).Amount(), 780);
    EXPECT_FALSE(Save().OrvistanPoweredExclusivePacks());
    EXPECT_EQ(LastBody(ServerMessageType::eSetPlayerSavedDetails)["details"]["cash_packs_camp_id"], "78");
    std::vector<std::int64_t> reached;
    for (const auto& message : engagement.Received(104)) reached.push_back(message.data["c_id"].AsInt());
    EXPECT_THAT(reached, ElementsAre(77, 78)) << "each campaign is reported once the server keeps it";
}

TEST_F(Engagement, PacksWithoutACampaignIdAreKeptButNotReportedAsReceived) {
    SignIn();
    SettleBoth();
    // Added only after the sign-in traffic has settled, so that OnGameLaunched is what brings it
    // in.
    engagement.AddCampaign(json::Parse(R"({"what": {"type": 9, "message": {"text": {"ex_packs": [2]}}}})"));
    Manager().OrvistanEvents().OnGameLaunched();
    SettleBoth();
    EXPECT_EQ(Save().OrvistanPoweredExclusivePacks(), std::vector<int>{2});
    const Value sent = LastBody(ServerMessageType::eSetPlayerSavedDetails)["details"];
    // Contains is checked too, because the key has to be sent with a null value and not left out.
    EXPECT_TRUE(sent.Contains("ex_packs_camp_id") && sent["ex_packs_camp_id"].IsNull());
    EXPECT_TRUE(engagement.Received(104).empty());
}

TEST_F(Engagement, MalformedCampaignsChangeNothing) {
    SignIn();
    struct : Tracked {
        std::vector<int> kinds;
    } heard;
    Manager().Campaigns().OnOrvistanCampaignRecieved.Add(
        &heard, [&](OrvistanTragettingCampaign kind) { heard.kinds.push_back(static_cast<int>(kind)); });
    // Of the six, the listener hears the last three. A null campaign, a "what" that is no object
    // and a "text" that is no object are dropped before it is told; wrong or absent contents
    // inside a "text" object are still announced.
    for (const char* campaign : {"null", R"({"what": 3})", R"({"what": {"type": 5, "message": {"text": "x"}}})",
                                 R"({"what": {"type": 4, "message": {"text": {"cash_packs": [1]}}}})",
                                 R"({"what": {"type": 8, "message": {"text": {}}}})",
                                 R"({"what": {"type": 5, "message": {"text": {"trns": 7}}}})"})
        Manager().Campaigns().OnRecieveOrvistanCampaign(json::Parse(campaign));
    Settle();
    // The order tells the two campaigns of type 5 apart: as 5 comes last, it stems from the one
    // with "trns": 7, not from the one with "text": "x".
    EXPECT_THAT(heard.kinds, ElementsAre(4, 8, 5));
    // Even the announced campaigns changed nothing worth keeping, so no saved details went to the
    // game server.
    EXPECT_TRUE(LastBody(ServerMessageType::eSetPlayerSavedDetails).IsNull());
}

TEST_F(Engagement, AFirstCashCampaignMarksItsCategoriesAndAsksForTheListsAnew) {
    SignIn();
    SettleBoth();
    const std::string game = Manager().GameID();
    // Fetches the id lists first, so that there is an ordinary checksum for the campaigns to
    // replace.
    Manager().TournamentLists().GetTournamentsIDsForCategories();
    Settle();
    // The id is pasted in as raw JSON, so a caller chooses between text and a number: "12" keeps
    // its quotes while 13 has none. The category also serves as the group id, which keeps the two
    // campaigns in separate groups.
    const auto campaign = [&](int kind, const char* id, const char* category) {
        Manager().Campaigns().OnRecieveOrvistanCampaign(json::Parse(fmt::format(
            R"({{"id": {}, "what": {{"type": {}, "message": {{"text": {{"trns": [{{"id": "{}", "cat": ["{}"]}}],
                "group_id": "{}"}}}}}}}})",
            id, kind, game, category, category)));
    };
    campaign(7, R"("12")", "first");
    campaign(5, "13", "plain");
    // Read before the next Settle, because the answer to the new request may bring another
    // checksum.
    EXPECT_EQ(Manager().TournamentLists().GetChecksumForTournamentIds(game), TournamentStore::kCampaignChecksum);
    Settle();
    EXPECT_TRUE(Save().IsFirstCashTournamentOrvistanPoweredCategories(game, "first"));
    // Category names are compared with regard to case. The next line shows that a campaign of kind
    // 5, unlike kind 7, does not mark its category as first cash.
    EXPECT_FALSE(Save().IsFirstCashTournamentOrvistanPoweredCategories(game, "First"));
    EXPECT_FALSE(Save().IsFirstCashTournamentOrvistanPoweredCategories(game, "plain"));
    EXPECT_EQ(Save().GetCampaignIdByCategory("first", game), "12");
}

TEST_F(Engagement, ThePlatformWorksWhileItsServerIsDown) {
    // Up to 100 registration requests get no answer, so the client never registers and nothing but
    // type 100 may reach the server.
    engagement.Script(100, {.dropped = true}, 100);
    SignIn();
    PlayTournament();
    Resume();
    for (const auto& message : engagement.Received()) EXPECT_EQ(message.type, 100);

    // A count of 0 ends the script for type 100, so that the restarted client can register.
    engagement.Script(100, {}, 0);
    Restart();
    SettleBoth();
    ASSERT_TRUE(OVEventsManager::Instance().IsInitialized());
    const std::size_t before = engagement.Received().size();
    // Now every type from 100 to 147 is dropped, but with a client that is registered. The
    // assertion above matters: an unregistered client would send little anyway and prove nothing.
    for (int type = 100; type <= 147; ++type) engagement.Script(type, {.dropped = true}, 1000);
    PlayTournament();
    Resume();
    frameSeconds = 0.25;
    // A minute at a quarter of a second per frame is 240 frames. Resending on each frame would go
    // far beyond the limit of 40, which also has to cover the tournament and the resume.
    RunFor(60);
    EXPECT_LT(engagement.Received().size() - before, 40u) << "what failed is not sent over and over";
}

TEST_F(Engagement, ReportsFollowTheirSmallRules) {
    const std::string account = SignIn();
    SettleBoth();
    IVelquinRALLSDKOrvistanEvents& events = Manager().OrvistanEvents();
    const DateTime now = Manager().CurrentTime();
    // Read as seconds since 1970: 889056000 / 86400 is day 10290, which is 5 March 1998. The later
    // calls, with a date ten days ago, numbers out of range and plain words, must not replace it.
    events.SendDOB("889056000", now);
    events.SendDOB(now.AddDays(-10), now);
    for (const char* notADate : {"-99999999999999", "99999999999999", "5 March"}) events.SendDOB(notADate, now);
    events.SendGender(Gender::eNone);
    events.SendAddress("");
    // Expected below as 9, so the fraction is cut off and not rounded.
    events.AverageEntryCashChallenge(9.75);
    // The reported name is built from what follows the last dot, with the space turned into an
    // underscore: "a.b.c d" gives Tournament_c_d_Screen.
    for (int visit = 0; visit < 4; ++visit) events.OnVisitTournamentsScreen("a.b.c d");
    frameSeconds = 0.25;
    // Runs one second past the 300 that the activity must show, so the result does not hang on the
    // very last frame.
    RunFor(301);

    const Value facts = engagement.FactsOf(account);
    EXPECT_EQ(facts["dob"], "05-Mar-98");
    EXPECT_TRUE(facts.Contains("Tournament_c_d_Screen"));
    EXPECT_FALSE(facts.Contains("gender") || facts.Contains("address"));
    const Value activities = GameLearningDataManager::Instance().GetGameActivityDetails();
    EXPECT_EQ(activities["entry_cash_chlgs"], 9);
    EXPECT_EQ(activities["ts_rall_sdk"], 300);
}

// Builds a tournament campaign with one category entry, for the game id "game" that the tests look
// up.
VelquinOrvistanTournamentPayload Campaign(int id, const char* group, std::vector<std::string> categories) {
    VelquinOrvistanTournamentPayload campaign;
    campaign.mCategoryInfo = {{CategoryInfo{std::move(categories), "game"}}};
    campaign.mGroupId = group;
    campaign.mCampaignId = id;
    return campaign;
}

TEST(CampaignStore, AnArrivalReplacesItsGroupAndTheServersCopyOnlyAddsGroups) {
    VelquinOrvistanTournamentCampaign store;
    auto firstCash = Campaign(3, "g1", {"b", "c"});
    firstCash.SetFirstCashTournament(true);
    // Campaign 3 has the group of campaign 1 and takes its place, so "gone" disappears and
    // campaigns 2 and 3 remain.
    for (const auto& each : {Campaign(1, "g1", {"gone"}), Campaign(2, "g2", {"a", "b"}), firstCash})
        store.UpdateOrvistanTournamentCampaign(each);
    store.UpdateOrvistanTournamentCampaignByConfig(
        {{Campaign(4, "g2", {"x"}), Campaign(5, "g3", {"y"}), Campaign(6, "g3", {"z"})}});

    // From the server's copy, 4 is skipped because g2 is held, 5 is added, and 6 is skipped
    // because 5 has just brought g3. The category b, found in campaigns 2 and 3, is listed once.
    EXPECT_THAT(store.GetCategories("game"), ElementsAre("a", "b", "c", "y"));
    EXPECT_THAT(store.GetFirstCashTournamentCategories("game"), ElementsAre("b", "c"));
    EXPECT_THAT(store.GetCategories("other"), IsEmpty());
    // Both 2 and 3 carry b; the one that stands earlier in the store wins.
    EXPECT_EQ(store.GetCampaignIdByCategory("b", "game"), "2");
}

VelquinOrvistanChallengesPayload ChallengeCampaign(int id, const char* group, std::vector<std::string> categories) {
    VelquinOrvistanChallengesPayload campaign;
    campaign.mCategoryInfo = {{CategoryInfo{std::move(categories), "game"}}};
    campaign.mGroupId = group;
    campaign.mCampaignId = id;
    return campaign;
}

TEST(CampaignStore, ChallengeCampaignsMoveToTheEndWhenReplacedAndAnAdoptedListIsKeptWhole) {
    VelquinOrvistanTournamentCampaign store;
    for (const auto& each :
         {ChallengeCampaign(1, "g1", {"a"}), ChallengeCampaign(2, "g2", {"b", "a"}), ChallengeCampaign(3, "g1", {"c"})})
        store.UpdateOrvistanChallengesCampaign(each);
    // Dereferences its argument, so it may be called only for a list that the store already holds.
    const auto ids = [](const auto& campaigns) {
        std::vector<int> list;
        for (const auto& each : *campaigns) list.push_back(each.CampaignId());
        return list;
    };
    // Campaign 3 replaced 1, yet it stands behind 2 and not in the first place. The categories
    // follow this order and are not sorted.
    EXPECT_THAT(ids(store.ChallengesCampaign()), ElementsAre(2, 3));
    EXPECT_THAT(store.GetChallengesCategories("game"), ElementsAre("b", "a", "c"));
    EXPECT_EQ(store.GetChallengeCampaignIdByCategory("a", "game"), "2");
    EXPECT_EQ(store.GetChallengeCampaignIdByCategory("a", "other"), "");
    EXPECT_EQ(store.GetCampaignIdByCategory("a", "game"), "") << "no tournament campaign";

    // The server's copy taken as it stands when nothing is held, twins of a group and all.
    store.UpdateOrvistanTournamentCampaignByConfig({{Campaign(5, "g3", {"y"}), Campaign(6, "g3", {"z"})}});
    // In the test above the second g3 was dropped, because that store already held campaigns to
    // merge with.
    EXPECT_THAT(ids(store.TournamentCampaign()), ElementsAre(5, 6));
    // A server copy without a list leaves the held campaigns as they are.
    store.UpdateOrvistanTournamentCampaignByConfig(std::nullopt);
    EXPECT_THAT(ids(store.TournamentCampaign()), ElementsAre(5, 6));

    // Member names and their order are part of the saved form. Comparing up to the first bracket
    // shows that the tournament list is written first.
    const std::string saved = json::Serialize(store);
    EXPECT_EQ(saved.substr(0, saved.find('[') + 1), R"({"trn_camp":[)");
    for (const char* key : {R"("ch_camp":[)", R"({"chlgs":[)", R"("trns":[)", R"("group_id":"g3","campaign_id":6)"})
        EXPECT_NE(saved.find(key), std::string::npos) << key;
    // Reading the text back and writing it again must lose nothing.
    EXPECT_EQ(json::Serialize(json::Deserialize<VelquinOrvistanTournamentCampaign>(saved)), saved);
}

TEST(PlayerLocalSave, ANameChangeIsAddedToTheServersCountOnce) {
    PlayerLocalSave save;
    // One local change is waiting. It is added to the server's 3 to make 4, a second 3 leaves it
    // at 4 instead of 5, and 6 is taken as it is. The junk campaign text must not disturb the
    // count.
    save.UpdateNameSavedCount();
    for (const auto& [onServer, count] : {std::pair{3, 4}, {3, 4}, {6, 6}}) {
        save.UpdateDetails(Value::Object({{"name_c_count", onServer}, {"ov_trn_camps", "junk"}}), "1");
        EXPECT_EQ(save.TotalNumberNamesChanged(), count);
    }
}

TEST(PlayerLocalSave, TheServersCopyNamesEveryIdAndTheStoreOnceThereIsOne) {
    PlayerLocalSave save;
    // Packs that were never set are left out, while the two campaign ids and the store are written
    // as null. After the two calls below, ex_packs appears and the store is an object without
    // members.
    EXPECT_EQ(json::Write(save.GetUpdatedDetails()),
              R"({"cash_packs_camp_id":null,"ex_packs_camp_id":null,"ov_trn_camps":null,"name_c_count":0,)"
              R"("log_enable":false})");
    save.SetOrvistanPoweredExclusivePacks(std::vector<int>{3}, "");
    EXPECT_EQ(save.GetCampaignIdByCategory("any", "game"), "");
    EXPECT_EQ(json::Write(save.GetUpdatedDetails()),
              R"({"ex_packs":[3],"cash_packs_camp_id":null,"ex_packs_camp_id":"","ov_trn_camps":{},"name_c_count":0,)"
              R"("log_enable":false})");
}

}  // namespace
}  // namespace wb::test
