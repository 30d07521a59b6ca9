#include <future>

#include "engine/codec/Codec.h"
#include "engine/core/Time.h"
#include "engine/native/Bridge.h"
#include "platform/engagement/client/OVUtilities.h"
#include "platform/engagement/client/events/OVEventsManager.h"
#include "platform/engagement/client/statistics/GameLearningDataManager.h"
#include "sandbox/engagement/EngagementServer.h"
#include "sandbox/server/Server.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::test {
namespace {

using namespace platform;
using json::Value;
using sandbox::EngagementServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Answers no native calls and reports the device as it finds it, except that isOffline makes the
// network unreachable. Tests flip the flag between two sends to choose which events have to wait.
struct Phone : native::Host {
    bool HasClass(std::string_view) const override { return false; }
    std::optional<Value> Call(std::string_view, std::string_view, const json::Array&) override { return {}; }
    void OpenUrl(std::string_view) override {}
    void Describe(native::DeviceInfo& device) const override {
        if (isOffline) device.reachability = native::Reachability::NotReachable;
    }

    bool isOffline = false;
};

class EngagementClient : public HeadlessTest {
protected:
    // The address and ids are set at launch and not in Register, so that tests can also use the
    // client before it is registered.
    void OnLaunched() override {
        Frame();
        Client().EnableServer(server.PlainUrl() + "/orvistan/api/common.php");
        Client().SetCustomUserID("device");
        Client().SetAccountId("asha");
    }

    static OVEventsManager& Client() { return OVEventsManager::Instance(); }
    void Settle() { Frames(20); }

    void Register() {
        Client().Init("com.Velquin.ralloons", storage::settings::Text("engagement.apiSecret"));
        Settle();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks may fail as well.
        ASSERT_TRUE(Client().IsInitialized());
    }

    void Send(std::initializer_list<const char*> names) {
        // The events are queued with no frame in between, so the answer to an earlier request
        // cannot come in before the last event is queued.
        for (const char* name : names) Client().SendEvent({.eventName = name});
        Settle();
    }

    /// One text per request of that type, with a member of each record in its list.
    std::vector<std::string> Batches(int type, const char* list = "events", const char* member = "name") const {
        std::vector<std::string> batches;
        for (const auto& message : engagement.Received(type)) {
            // The entry is made before the records are read, so a request with no records still
            // counts, as an entry without letters. Records a, b, c and d give the one text "abcd".
            std::string& batch = batches.emplace_back();
            for (const Value& record : message.data[list].Items()) batch += record[member].AsString();
        }
        return batches;
    }

    std::vector<std::string> Purchases(int type) const { return Batches(type, "purchases", "pack_id"); }

    /// A batch that the server turns away, then a restart: it goes again before the next one.
    void ExpectAFailedBatchSentAgainAfterARestart() {
        // The script covers one request. The server records requests that it turns away too, which
        // is why "abcd" is expected twice.
        engagement.Script(110, {.status = 503});
        Send({"a", "b", "c", "d"});
        Restart();
        Register();
        Send({"e", "f", "g", "h"});
        EXPECT_THAT(Batches(110), ElementsAre("abcd", "abcd", "efgh"));
    }

    // The engagement server is built on this one, so this must be declared first: members are
    // constructed in the order of declaration and destroyed in reverse.
    sandbox::Server server{sandbox::ServerOptions::ForTests()};
    EngagementServer engagement{server};
    Phone phone;
};

TEST_F(EngagementClient, TextsSurviveTheUnencodedForm) {
    Register();
    // Holds characters that carry meaning in a form or in JSON (& = + % quote and backslash),
    // letters outside ASCII and a very large number. All must come back unchanged.
    const Value details = Value::Object({{"name", "A&B=c+d %41 \"\\+ आशा"}, {"huge", 1e300}});
    Client().SendUserEvent({.details = details});
    Settle();
    const auto message = engagement.Received(107).at(0);
    EXPECT_EQ(message.data["details"], details);
    EXPECT_EQ(message.data["token"], Client().GetDeviceToken());
    // 19800 seconds are five and a half hours, the offset of UTC+5:30.
    EXPECT_EQ(message.common["timestamp"], 19800);
    EXPECT_EQ(message.common["device_id"], "device");
}

TEST_F(EngagementClient, EveryRequestEndsOnceWithItsStatus) {
    using enum eOVResponseStatus;
    // The cases cover byte order marks around the JSON, valid JSON that is no object, gzip with
    // the compressed flag, plain text with that flag, a default answer and an HTTP error. An array
    // still counts as Success; only the check for an object tells it apart.
    const struct {
        sandbox::HttpResponse answer;
        bool isCompressed;
        eOVResponseStatus status;
        bool isObject;
    } cases[] = {
        {{.body = "\uFEFF{}\uFEFF"}, false, Success, true},
        {{.body = "[]"}, false, Success, false},
        {{.body = codec::Gzip("{}")}, true, Success, true},
        {{.body = "{}"}, true, static_cast<eOVResponseStatus>(0), false},
        {{}, false, Failure, false},
        {{.status = 500}, false, FailedToConnect, false},
    };
    for (const auto& each : cases) {
        // Collects every call, so a callback that ran twice would show up as well as one that
        // never ran.
        std::vector<OVServerResponse> responses;
        engagement.Script(117, each.answer);
        OVServerInterface::Instance().RequestServer(
            eOVMessageType::eReq_Game_Sync, {}, [&](const auto& response) { responses.push_back(response); },
            each.isCompressed);
        Settle();
        ASSERT_THAT(responses, SizeIs(1)) << each.answer.body;
        EXPECT_EQ(responses[0].m_status, each.status) << each.answer.body;
        EXPECT_EQ(responses[0].m_data.IsObject(), each.isObject) << each.answer.body;
    }
}

TEST_F(EngagementClient, AnUnansweredRequestGivesUpAfterFifteenSecondsOfGameTime) {
    std::promise<void> answer;
    // Releases the server's waiting handler however the test ends, also when an ASSERT returns
    // early. Without it the handler would wait forever. It is declared after the promise and so is
    // destroyed before it.
    const struct Release {
        std::promise<void>& answer;
        ~Release() { answer.set_value(); }
    } release{answer};
    // A shared future can be copied along with the lambda and waited on by more than one request,
    // which a plain future does not allow.
    server.AddRoute("/silent", [answered = answer.get_future().share()](const sandbox::HttpRequest&) {
        answered.wait();
        return sandbox::HttpResponse{};
    });
    // The answer is withheld for the whole test, so waiting longer for it would only cost time.
    patience = std::chrono::milliseconds(1);
    OVServerInterface& transport = OVServerInterface::Instance();
    transport.SetServerType(server.PlainUrl() + "/silent");
    // Set to true beforehand, so that the false at the end can be put down to the timeout.
    transport.SetIsNetworkAvailable(true);
    std::vector<OVServerResponse> responses;
    transport.RequestServer(eOVMessageType::eReq_Game_Sync, {},
                            [&](const auto& response) { responses.push_back(response); });

    // With the scale at 0, thirty seconds add nothing to the wait. After that 14.9 is still below
    // the limit of 15, and 0.2 more makes 15.1 and ends the request.
    Time::SetScale(0);
    RunFor(30);
    EXPECT_THAT(responses, IsEmpty()) << "a paused game does not wait";
    Time::SetScale(1);
    RunFor(14.9);
    EXPECT_THAT(responses, IsEmpty());
    RunFor(0.2);
    ASSERT_THAT(responses, SizeIs(1));
    EXPECT_EQ(responses[0].m_status, eOVResponseStatus::FailedToConnect);
    EXPECT_EQ(responses[0].m_data, "ServerRequest: Time out");
    EXPECT_FALSE(transport.IsNetworkAvailable());
}

TEST_F(EngagementClient, TheServersListsDecideHowAnEventTravels) {
    engagement.SetConfig("events", json::Parse(R"({"triggers": ["T", "B"], "blocked": ["B"]})"));
    Register();
    // B is in both lists, and being blocked outweighs being a trigger.
    EXPECT_EQ(Client().SendEvent({.eventName = "B"}), OVResult::InvalidEvent);
    // T goes out at once in message 102 and does not count towards the batch, which now holds a
    // and b.
    Send({"a", "T", "b"});
    phone.isOffline = true;
    // Without a network the trigger joins the batch instead: a, b, T. That is three, so no 110
    // message yet; c makes it four and sends "abTc".
    Send({"T"});
    EXPECT_THAT(Batches(110), IsEmpty());
    phone.isOffline = false;
    Send({"c"});
    EXPECT_THAT(Batches(102), ElementsAre("T"));
    EXPECT_THAT(Batches(110), ElementsAre("abTc"));
}

TEST_F(EngagementClient, AFailedBatchIsSentAgainEvenAfterARestart) {
    Register();
    ExpectAFailedBatchSentAgainAfterARestart();
}

TEST_F(EngagementClient, ABatchFileThatCannotBeReadIsKeptAsideAndSavedAnew) {
    storage::CreateFolder("ovd/batchedEvents.dat");  // as a file that cannot be read
    // The restarted client meets the folder where its batch file should be and moves it aside.
    // That frees the path, and the shared check then shows that batches are saved again.
    Restart();
    Register();
    EXPECT_TRUE(storage::Exists("ovd/batchedEvents.dat.damaged"));
    ExpectAFailedBatchSentAgainAfterARestart();
}

TEST_F(EngagementClient, ARefusedBatchOrEventIsNotSentAgain) {
    engagement.SetConfig("events", json::Parse(R"({"triggers": ["T"]})"));
    Register();
    // A refusal is an answer from the server, unlike the 503 in the tests above, and it ends the
    // matter: "abcd" and T are each seen once, and the next batch holds only new events.
    engagement.Script(110, EngagementServer::Refusal(110));
    engagement.Script(102, EngagementServer::Refusal(102));
    Send({"a", "b", "c", "d", "T"});
    Send({"e", "f", "g", "h"});
    EXPECT_THAT(Batches(110), ElementsAre("abcd", "efgh"));
    EXPECT_THAT(Batches(102), ElementsAre("T"));
}

TEST_F(EngagementClient, BatchedEventsAndPurchasesReachTheBatchSizeTogether) {
    Register();
    phone.isOffline = true;
    // Purchases made offline wait with the events. Three of them and the event a make four, so
    // both lists are sent, in separate messages, and none of the purchases goes out singly as 101.
    for (const char* pack : {"x", "y", "z"}) Client().SendInAppEvent({.productID = pack});
    phone.isOffline = false;
    Send({"a"});
    EXPECT_THAT(Batches(110), ElementsAre("a"));
    EXPECT_THAT(Purchases(113), ElementsAre("xyz"));
    EXPECT_THAT(engagement.Received(101), IsEmpty());
}

TEST_F(EngagementClient, UserDetailsCarryOnlyTheIdsThatChanged) {
    // A call before registration fails and must not mark the id as sent, since gcid=g is expected
    // in the first message after it.
    EXPECT_EQ(Client().SendUserEvent({.gcID = "g"}), OVResult::SDKNotInitialized);
    Register();
    EXPECT_EQ(Client().SendUserEvent({.gcID = "g", .idfa = "x"}), OVResult::Success);
    // Nothing has changed since the last call, so it succeeds without a request.
    EXPECT_EQ(Client().SendUserEvent({.gcID = "g", .idfa = "x"}), OVResult::Success);
    // Both kinds of message share the memory of sent ids: g is already known, so only idfa=y
    // travels.
    Client().SendUserIncrementalEvent({.gcID = "g", .idfa = "y"});
    phone.isOffline = true;
    // Refused outright and not stored for later, as the count of 107 messages below stays at one.
    EXPECT_EQ(Client().SendUserEvent({.fbID = "f"}), OVResult::NoNetwork);
    Settle();
    const auto ids = [](const Value& data) {
        // A fixed order of keys makes the text comparable, and an absent key leaves no trace in
        // it.
        std::string present;
        for (const char* key : {"gcid", "fbid", "idfa", "idfv", "mid"}) {
            if (data.Contains(key)) present += std::string(key) + "=" + data[key].AsString() + " ";
        }
        return present;
    };
    ASSERT_THAT(engagement.Received(107), SizeIs(1)) << "a message with nothing new is not sent";
    EXPECT_EQ(ids(engagement.Received(107)[0].data), "gcid=g idfa=x ");
    ASSERT_THAT(engagement.Received(147), SizeIs(1));
    EXPECT_EQ(ids(engagement.Received(147)[0].data), "idfa=y ");
}

TEST_F(EngagementClient, UnacknowledgedFeedbackGoesFourTimesAndThenStartsOver) {
    EXPECT_EQ(Client().OVReached(9), OVResult::SDKNotInitialized);
    Register();
    // An invalid id is turned down before anything is sent or counted, so the six calls below
    // still start from zero.
    EXPECT_EQ(Client().OVReached(-1), OVResult::InvalidParameters);
    engagement.Script(104, EngagementServer::Refusal(104), 100);
    std::vector<OVResult> results;
    // Calls one to four are sent and refused. The fifth fails without a request and clears the
    // count, so the sixth is sent again: six calls, five messages.
    for (int call = 0; call < 6; ++call) {
        results.push_back(Client().OVReached(9));
        Settle();
    }
    using enum OVResult;
    EXPECT_THAT(results, ElementsAre(Success, Success, Success, Success, Failure, Success));
    EXPECT_THAT(engagement.Received(104), SizeIs(5)) << "a refused reach is not resent";
}

TEST_F(EngagementClient, AnAnswerWithoutATokenLeavesTheDeviceUnregistered) {
    const struct : Tracked {
    } listener;
    std::vector<bool> outcomes;
    OVEventsManager::OnSDKInitalizationComplete.Add(&listener, [&](bool success) { outcomes.push_back(success); });
    // An answer with a good status but no token. The script covers this one request, so the
    // Register further down gets the server's normal answer.
    engagement.Script(100, {.body = R"({"message_type": 200, "message_data": {"status": 301}})"});
    // Success here means only that the request was made; the outcome shows after Settle.
    EXPECT_EQ(Client().Init("com.Velquin.ralloons", storage::settings::Text("engagement.apiSecret")),
              OVResult::Success);
    Settle();
    EXPECT_FALSE(Client().IsInitialized());
    EXPECT_EQ(Client().GetDeviceToken(), -1);
    // The listener is not told of the failed attempt at all, not even with false.
    EXPECT_THAT(outcomes, IsEmpty());
    Register();
    // Once registered, a further Init is turned down, and the listener does not hear of a second
    // completion.
    EXPECT_EQ(Client().Init("com.Velquin.ralloons", "again"), OVResult::InvalidParameters);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(EngagementClient, ALongOutageLosesNoEvent) {
    constexpr int kEvents = 600;
    phone.isOffline = true;
    Send({"old"});
    // Queued before registration and without a network. The server's count has to reach 600, with
    // the single "old" event beside it, so none may be dropped or sent twice.
    for (int count = 0; count < kEvents; ++count) Client().SendEvent({.eventName = "new"});
    phone.isOffline = false;
    Register();
    EXPECT_EQ(engagement.FactsOf("asha"), Value::Object({{"old", 1}, {"new", kEvents}}));
}

TEST_F(EngagementClient, APurchaseGoesWithEveryPurchaseRequestUntilOneIsAnswered) {
    Register();
    Client().SendInAppEvent({.productID = "a"});
    // The request for a is still unanswered, so this one carries a again together with b.
    Client().SendInAppEvent({.productID = "b"});
    Settle();
    // Both requests are on the wire at once, so they may arrive in either order.
    EXPECT_THAT(Purchases(101), UnorderedElementsAre("a", "ab"));

    engagement.Script(101, EngagementServer::Refusal(101));
    Client().SendInAppEvent({.productID = "c"});
    Settle();
    // After its refusal c waits with the events. c, 1, 2 and 3 make four and go out; c is not yet
    // acknowledged, so it counts again with 4, 5 and 6.
    Send({"1", "2", "3", "4", "5", "6"});
    // By now c has been acknowledged and no longer counts, so it takes four events to fill this
    // batch and no purchase goes with it.
    Send({"7", "8", "9", "10"});
    EXPECT_THAT(Purchases(113), ElementsAre("c", "c"));
    EXPECT_THAT(Batches(110), UnorderedElementsAre("123", "456", "78910"));
}

TEST_F(EngagementClient, ConfigurationsAreAskedForUntilTheyHaveArrived) {
    // Counts only the 112 messages that ask for configurations, as the type is used for other
    // requests too.
    const auto configRequests = [&] {
        return std::ranges::count_if(engagement.Received(112),
                                     [](const auto& each) { return each.data.Contains("required_configs"); });
    };
    engagement.SetConfig("settings", Value::Object({{"cache_count", 2}}));
    // Lets the first 112 request through and fails the second, which is the one asking for
    // configurations.
    engagement.Script(112, {.status = 503}, 1, /*skip*/ 1);
    // The first start asks in vain (1), the second asks again and is answered (2), and the third
    // has what it needs (still 2).
    for (const int expected : {1, 2, 2}) {
        Register();
        EXPECT_EQ(configRequests(), expected);
        Restart();
    }
    // No Register follows the last Restart, so the batch size of two must come from what the
    // client kept on disk.
    Send({"a", "b"});
    EXPECT_THAT(Batches(110), ElementsAre("ab"));
}

TEST_F(EngagementClient, RefusedFeedbackIsResentThreeTimesWithItsTestGroup) {
    // Added before Register, so that the client already knows the campaign and its test group when
    // feedback is sent.
    engagement.AddCampaign(json::Parse(R"({"id": 7, "what": {"ab_test": 3}})"));
    Register();
    engagement.Script(105, EngagementServer::Refusal(105), 100);
    Client().OVViewed(7);
    Settle();
    // One message and three resends. OVReached, in contrast, is not resent by itself after a
    // refusal.
    ASSERT_THAT(engagement.Received(105), SizeIs(4));
    EXPECT_EQ(engagement.Received(105).back().data["ab_test"], 3);
}

TEST_F(EngagementClient, LogsThatCannotBeDeliveredAreNotLoggedInTurn) {
    // With a count of one, each log entry is sent at once, so a log about a failed log would start
    // an endless chain.
    engagement.SetConfig("settings", Value::Object({{"log_count", 1}}));
    Register();
    Client().EnableServerLogs(true);
    for (const bool isRefused : {false, true}) {
        // The second round adds to the messages of the first, so only the difference counts.
        const int before = std::ssize(engagement.Received(111));
        const sandbox::HttpResponse failure =
            isRefused ? EngagementServer::Refusal(111) : sandbox::HttpResponse{.dropped = true};
        engagement.Script(111, failure, 100);
        // The dropped sync request is what gives the client something to log.
        engagement.Script(117, {.dropped = true});
        Client().GameSyncCompleted("");
        // Enough frames for a chain of resent or newly written logs to show itself.
        Frames(200);
        EXPECT_EQ(std::ssize(engagement.Received(111)) - before, 1) << isRefused;
    }
}

TEST_F(EngagementClient, SecretsStayOutOfTheLogs) {
    Client().EnableDebugLogs(true);
    Register();
    Client().RegisterRemoteNotificationsWithDeviceToken("push-secret");
    Settle();
    EXPECT_EQ(engagement.Received(109).at(0).data["push_token"], "push-secret");
    // Shows that the request was logged at all; without it, the two absences below would prove
    // little.
    EXPECT_TRUE(Logged("eReq_Reg_PushToken"));
    EXPECT_FALSE(Logged("push-secret"));
    EXPECT_FALSE(Logged(storage::settings::Text("engagement.apiSecret")));
    EXPECT_THAT(*storage::Read("ovd/apiLogs.csv"), testing::StartsWith("100,eReq_InitSDK,"));
}

TEST_F(EngagementClient, TheDebugLogShowsTheAddressAsTheRequestLeavesAndACampaignAsItIsHandedOn) {
    Client().EnableDebugLogs(true);
    // The request is logged when it is made, but its address only on the next frame, when it
    // leaves. Hence the check on both sides of Frame.
    OVServerInterface::Instance().RequestServer(eOVMessageType::eReq_Game_Sync, Value::Object({{"a", 1}}), {});
    EXPECT_TRUE(Logged(R"(Request message eReq_Game_Sync with data : {"common":{"device_id":"device")"));
    EXPECT_FALSE(Logged("Url requested for message eReq_Game_Sync"));
    Frame();
    const std::string address = server.PlainUrl() + "/orvistan/api/common.php?message_type=117";
    EXPECT_TRUE(Logged("Url requested for message eReq_Game_Sync " + address + R"(&data={"common":)"));
    EXPECT_TRUE(Logged(R"("message_data":{"a":1}})"));

    const struct : Tracked {
    } listener;
    // Does nothing with the data; it only gives the client someone to hand the campaign to.
    OVEventsManager::OnDidRecieveOrvistanData.Add(&listener, [](const Value&) {});
    // Here "campaign" is text and not an object. The script has to be in place before Register,
    // which leads to the 103 request.
    engagement.Script(103, {.body = R"({"message_type": 203, "message_data": {"status": 301, "campaign": "x"}})"});
    Register();
    EXPECT_TRUE(Logged("getCampainInfo : campain dict dictionary null"));
}

TEST_F(EngagementClient, AManagerThatASceneBringsAlongIsSharedButNotSetUp) {
    OVServerInterface::Instance().Owner().Destroy();
    // Lets the destruction take effect before another manager is created.
    Frame();
    OVServerInterface& brought = Object::Create("Scene").Add<OVServerInterface>();
    ASSERT_EQ(&OVServerInterface::Instance(), &brought);
    // OnLaunched gave the address to the manager that is now gone, so this one has to be told.
    brought.SetServerType(server.PlainUrl() + "/orvistan/api/common.php");
    brought.RequestServer(eOVMessageType::eReq_Game_Sync, {}, {});
    Settle();
    // A manager that was set up sends 19800 here, as the first test shows.
    EXPECT_EQ(engagement.Received(117).at(0).common["timestamp"], 0)
        << "its set-up, which reads the time zone, never ran";
}

TEST_F(EngagementClient, SessionsAddUpUntilTheirReportIsAcknowledged) {
    // The clock moves while the game is in front, and going to the background then ends a session
    // of about that length.
    const auto session = [&](int seconds) {
        Loop::Current().ShiftWallClock(std::chrono::seconds(seconds));
        GoToBackground();
        ReturnToForeground();
        Settle();
    };
    session(100);
    // A clock set back must not shorten the total: the session is counted, with no length. The
    // first report thus shows 3 sessions and 100 + 0 + 20 = 120 seconds.
    session(-500);
    Register();
    session(20);
    session(5);
    const auto reports = engagement.Received(140);
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0].data["session"], 3);
    EXPECT_NEAR(reports[0].data["length"].AsDouble(), 120, 2);
    // The first report was acknowledged, so counting began again and only the last session is in
    // this one.
    EXPECT_EQ(reports[1].data["session"], 1);

    // These 40 seconds end with the restart, without a visit to the background. They still count:
    // 2 sessions, 40 + 5 = 45 seconds.
    Loop::Current().ShiftWallClock(std::chrono::seconds(40));
    Restart();  // as when the window is closed, which quits without going to the background
    Register();
    session(5);
    ASSERT_THAT(engagement.Received(140), SizeIs(3));
    EXPECT_EQ(engagement.Received(140).back().data["session"], 2);
    EXPECT_NEAR(engagement.Received(140).back().data["length"].AsDouble(), 45, 2);
}

TEST_F(EngagementClient, TheClientsFilesKeepTheirPlacesAndForms) {
    // Whole numbers lose their decimal point, and characters outside ASCII are written as escapes.
    EXPECT_EQ(OVUtilities::ToJson(json::Parse(R"({"a": 15.0, "b": 2.5, "c": "é\n\t\"\\", "d": null, "e": [true]})")),
              R"({"a":15,"b":2.5,"c":"\u00e9\n\t\"\\","d":null,"e":[true]})");
    // The tilde is the last character kept as it is; 7f is escaped like a control character. A
    // character beyond sixteen bits becomes a surrogate pair.
    EXPECT_EQ(OVUtilities::ToJson(Value("~\x7f\x01😀")), R"("~\u007f\u0001\ud83d\ude00")");

    OVUtilities::LogToAPIPerformanceFile(eOVMessageType::eReq_TrackEvent, 42, 0.25, "NA");
    OVUtilities::LogToAPIPerformanceFile(eOVMessageType::eReq_Game_Sync, 7, 1, "NA");
    // The second call appends. Each row starts with the number and the name of the message type
    // and is followed by a blank line.
    EXPECT_EQ(storage::Read("ovd/apiLogs.csv"), "102,eReq_TrackEvent,42,0.25,NA\n\n117,eReq_Game_Sync,7,1,NA\n\n");

    // The same name exists in the old place and in the ovd folder. DeleteFile removes the copy in
    // the old place, and reading then finds the one in ovd.
    storage::Write("settings.dat", "older");
    storage::Write("ovd/settings.dat", "own");
    OVUtilities::DeleteFile("settings.dat");
    EXPECT_FALSE(storage::Exists("settings.dat"));
    EXPECT_EQ(OVUtilities::ReadStringFromFile("settings.dat"), "own");
    storage::Write("eventlist.dat", "older");
    EXPECT_EQ(OVUtilities::ReadStringFromFile("eventlist.dat"), "older") << "an older build's copy is still found";
    OVUtilities::WriteStringToFile("", "empty.dat");
    EXPECT_EQ(OVUtilities::ReadStringFromFile("empty.dat"), std::nullopt);
}

// The digest of the day's activities goes with the device token each time the game goes to the background; the
// session digest waits for a second day of play.
TEST_F(EngagementClient, ActivitiesAreReportedInTheBackgroundAndTheAnswerIsShown) {
    Register();
    std::vector<std::string> printed;
    // Keeps only messages of level Info and above that contain a spaced colon, the form in which
    // the answers are printed.
    const log::Listener listener{[&](log::Level level, std::string_view message) {
        if (level >= log::Level::Info && message.find(" : ") != std::string_view::npos) printed.emplace_back(message);
    }};
    GameLearningDataManager& statistics = GameLearningDataManager::Instance();
    // Two names come out of one tracked value: x with the sum 2, and x_SmpCnt__ with the number of
    // samples, 1.
    statistics.SetCustomActivityReportingAlgorithm("x", eAlgorithm::eSum);
    statistics.TrackCustomGameActivity("x", 2);
    GoToBackground();
    Settle();
    // Set after the first report has been answered, so the refusal meets only the second. That
    // report is sent although nothing new was tracked in between.
    engagement.Script(145, EngagementServer::Refusal(145));
    ReturnToForeground();
    Frame();
    GoToBackground();
    Settle();

    const auto reports = engagement.Received(145);
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0].data["details"], json::Parse(R"({"x": 2, "x_SmpCnt__": 1})"));
    EXPECT_EQ(reports[0].data["token"], Client().GetDeviceToken());
    EXPECT_THAT(engagement.Received(144), IsEmpty());
    EXPECT_THAT(printed, ElementsAre("GameActivity : SUCCESS", "GameActivity : FAILED"));
}

}  // namespace
}  // namespace wb::test
