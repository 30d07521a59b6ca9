/*
 * Checks the client of the legacy game server, its reachability probe and the facades for sharing,
 * billing and ads, with a sandbox HTTP server giving the answers. A test first scripts a reply or
 * an address, then makes the call, then runs frames, during which the callbacks arrive. Route
 * handlers run on the server's own threads, so what they share with a test is guarded by a mutex
 * or passed through a future. Timeouts are measured by stepping game time rather than by the wall
 * clock. A fixture that holds requests back has to release them before the base class tears down.
 */
#include <condition_variable>
#include <future>

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "game/legacy/AdNetworks.h"
#include "game/legacy/AdsInterface.h"
#include "game/legacy/Invitations.h"
#include "game/legacy/Purchases.h"
#include "game/legacy/ServerInterface.h"
#include "game/legacy/ShareGameStates.h"
#include "game/legacy/TwitterInterface.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/game/legacy/LegacyTest.h"

namespace wb::game {
namespace {

using GameServer = test::ScriptedServerTest;
using Facades = test::ScriptedServerTest;

/// The lines that reach the console at the ordinary level or above.
struct Console {
    // Declared before the listener, so it is ready before the first message can arrive and is
    // destroyed after the listener. Messages come as views and are copied into strings to be kept.
    std::vector<std::string> printed;
    // The listener holds `this`, so a Console has to stay where it was constructed.
    log::Listener listener{[this](log::Level level, std::string_view message) {
        if (level >= log::Level::Info) printed.emplace_back(message);
    }};
};

/// A game server, and a public page, that keep every request waiting until the test ends.
class SilentServer : public test::ScriptedServerTest {
protected:
    // The base constructor has already pointed both settings at its own routes; this one redirects
    // them. Patience is short because neither route answers before TearDown.
    SilentServer() {
        patience = std::chrono::milliseconds(1);
        for (const char* path : {"/silent/tessaly/clientside_php/common.php", "/silent/page"}) {
            // The handler takes its own copy of the shared future, so several requests can block
            // on it at once and a single set_value releases them all.
            server.AddRoute(path, [answered = mAnswered](const sandbox::HttpRequest&) {
                answered.wait();
                return sandbox::HttpResponse{};
            });
        }
        // The client adds "/tessaly/clientside_php/common.php" to this address, which gives the
        // first path of the loop above.
        settings.Set("legacy.serverAddress", server.PlainUrl() + "/silent");
        settings.Set("legacy.probeAddress", server.PlainUrl() + "/silent/page");
    }

    void TearDown() override {
        // This has to come before the base teardown: a handler still blocked in wait() would keep
        // its server thread from finishing. A promise takes one value, so a second call would
        // throw.
        mAnswer.set_value();
        ScriptedServerTest::TearDown();
    }

private:
    // The promise must stay above the future, since members are initialised in the order of
    // declaration and the future is drawn from it.
    std::promise<void> mAnswer;
    std::shared_future<void> mAnswered = mAnswer.get_future().share();
};

TEST_F(GameServer, ARequestIsANumberAndAnEnvelope) {
    ServerInterface& client = ServerInterface::SharedInstance();
    // An empty callback is accepted. The frames that follow give the request time to reach the
    // server, where the fixture records it for Sent().
    client.getDailyLeaderBoard(1, 50, {});
    Frames(3);
    EXPECT_EQ(Sent("message_type"), "107");
    EXPECT_EQ(json::Write(SentPayload()), R"({"page_index":1,"limit":50})");
    // Just the start of the envelope is compared, because further members follow the app id. The
    // user id is empty, as nobody has signed in.
    EXPECT_TRUE(Sent("data").starts_with(R"({"common":{"user_id":"","version":"1.0","app_id":"com.Castrel.ZorvaT",)"));

    client.getAdsConfiguration({});
    Frames(3);
    EXPECT_EQ(Sent("data"), "");

    client.getSponsorConfiguration({});
    Frames(3);
    EXPECT_EQ(Sent("message_type"), "112");
    // A request without arguments still carries the common part but leaves "message_data" out
    // altogether, unlike the record query below, whose payload is an empty object.
    EXPECT_TRUE(json::Parse(Sent("data")).Contains("common"));
    EXPECT_FALSE(json::Parse(Sent("data")).Contains("message_data"));

    const Console console;
    // For the type "other" neither the id nor the type gets into the payload; the type shows up in
    // the log line alone.
    client.FCQueryRecord("7", "other", {});
    Frames(3);
    EXPECT_EQ(json::Write(SentPayload()), "{}");
    // No frame runs between these two calls and the check, so their lines have to be printed
    // within the calls themselves.
    client.FCCreateRecord(json::Value::Object(), {});
    client.FCUpdateRecord(json::Value::Object(), {});
    EXPECT_THAT(console.printed, testing::IsSupersetOf({"ServerInterface: Request : Query Record Type: other",
                                                        "ServerInterface: Request : Create Record",
                                                        "ServerInterface: Request : Update Record"}));
}

TEST_F(GameServer, EveryKindOfReplyReachesTheCallerOnce) {
    // A status may come as a number, as digits in a string or as 301.0. An empty body gives 0,
    // while a body that is not JSON, not an object or has no status counts as 302. An HTTP error
    // gives 320.
    const std::tuple<const char*, int, int> cases[] = {{R"({"message_data": {"status": 301}})", 200, 301},
                                                       {R"({"message_data": {"status": "302"}})", 200, 302},
                                                       {R"({"message_data": {"status": 301.0}})", 200, 301},
                                                       {"", 200, 0},
                                                       {"<html>", 200, 302},
                                                       {"[301]", 200, 302},
                                                       {R"({"message_data": {}})", 200, 302},
                                                       {"{}", 500, 320}};
    for (const auto& [body, httpStatus, expected] : cases) {
        // A fresh list for each case proves the count as well as the value: a callback made twice
        // would give {301, 301}, and one never made would leave it empty.
        std::vector<int> statuses;
        ReplyWith(body, httpStatus);
        // The callback refers to the local list, so the reply has to arrive within the five frames
        // below, before the list goes out of scope.
        ServerInterface::SharedInstance().getLeaderBoard(
            1, 50, [&](const ServerResponse& response) { statuses.push_back(static_cast<int>(response.m_status)); });
        Frames(5);
        EXPECT_EQ(statuses, std::vector{expected}) << body;
    }
}

TEST_F(GameServer, ProbesShareOneFlagThatEachClearsAsItStarts) {
    ServerInterface& client = ServerInterface::SharedInstance();
    std::vector<bool> results;
    auto& caller = Spawn<Component>();
    ServerInterface::CheckReachability(caller, [&](bool isReachable) { results.push_back(isReachable); });
    Frames(6);
    // CheckReachability is static, but its outcome is also kept in the shared client, where other
    // code can read it without a callback.
    EXPECT_TRUE(client.m_IsNetworkAvailable());

    settings.Set("legacy.probeAddress", server.PlainUrl() + "/missing");
    ServerInterface::CheckReachability(caller, [&](bool isReachable) { results.push_back(isReachable); });
    // Read before any frame has run: the earlier success is gone as soon as the second probe
    // starts, not when its answer comes.
    EXPECT_FALSE(client.m_IsNetworkAvailable());
    Frames(6);
    EXPECT_EQ(results, (std::vector{true, false}));
}

// The stock social network never answers with the player's details, so no score leaves; one that answers sends the
// full name and the last name in Base64 beside the run's figures.
TEST_F(GameServer, AScoreGoesOnlyWithThePlayersDetails) {
    ServerInterface& client = ServerInterface::SharedInstance();
    int answers = 0;
    // Nobody gives the player's details yet, so the call ends without a request and without an
    // answer. Sent() returns an empty string because no request of this test has reached the
    // server, so this part has to come first.
    client.postScoreToServer(1200, 61.5F, 3, 840, 25, 7, [&](const ServerResponse&) { ++answers; });
    Frames(3);
    EXPECT_EQ(Sent("message_type"), "");
    EXPECT_EQ(answers, 0);

    struct NamedFacebook : test::AnsweringFacebook {
        // The base constructor has already put in a user without these names; emplace replaces
        // that one.
        NamedFacebook() { m_loggedInUser.emplace("me", "Me", "", "Asha", "Rao", "en", 5.5F, true, 0); }
    };
    // Spawning the network is enough for the client to find it; it is not handed over. It answers
    // getMyDetails within the call, and the score request can follow.
    Spawn<NamedFacebook>();
    Succeed(R"("rank": 1)");
    client.postScoreToServer(1200, 61.5F, 3, 840, 25, 7, [&](const ServerResponse&) { ++answers; });
    Frames(3);
    EXPECT_EQ(Sent("message_type"), "104");
    // "first_name" holds the whole name: "QXNoYSBSYW8=" is "Asha Rao" and "UmFv" is "Rao". A
    // duration of 61.5 is exact in a float, so its text has no stray digits.
    EXPECT_EQ(json::Write(SentPayload()), R"({"first_name":"QXNoYSBSYW8=","last_name":"UmFv","score":1200,)"
                                          R"("duration":61.5,"gender":true,"level_num":3,"distance":840,)"
                                          R"("coins":25,"bonus":7})");
    // One answer in total, so the callback of the first, unsent score has not been called late
    // either.
    EXPECT_EQ(answers, 1);
}

// Names reach the server as Base64; what does not decode reads as no name at all.
TEST(GameServerTexts, NamesTravelAsBase64AndOnlyLatin1StaysPlain) {
    EXPECT_EQ(ServerInterface::ConvertToBase64("Asha Rao"), "QXNoYSBSYW8=");
    // "QXNoYQ" would be "Asha" with its two padding signs, but without them it is refused. The
    // caller gets an empty string for bad text and for empty text alike and cannot tell them
    // apart.
    const std::pair<const char*, const char*> decoded[] = {{"QXNoYSBSYW8=", "Asha Rao"},
                                                           {"4KSF4KSw4KSc4KWB4KSo", "\u0905\u0930\u091c\u0941\u0928"},
                                                           {"not base64!", ""},
                                                           {"QXNoYQ", ""},
                                                           {"", ""}};
    for (const auto& [text, name] : decoded) EXPECT_EQ(ServerInterface::ConvertFromBase64(text), name) << text;

    // The border lies between U+00FF, the last Latin-1 character, and U+0100. Characters have to
    // be judged and not bytes, since "é" takes two bytes in UTF-8. One wide character is enough to
    // make the whole text wide.
    const std::pair<const char*, bool> wide[] = {
        {"Asha", false}, {"Caf\u00e9 \u00ff", false}, {"\u0100", true}, {"Arjun \u0905", true}, {"", false}};
    for (const auto& [text, isWide] : wide) EXPECT_EQ(ServerInterface::ContainsUnicodeCharacter(text), isWide) << text;
}

TEST_F(SilentServer, ARequestGivesUpAfterFifteenSecondsAndAProbeAfterTen) {
    std::vector<ServerResponse> replies;
    // The request and the probe start at the same moment, so the steps below add up for both: 9.9,
    // 10.1 and then 14.8 seconds.
    ServerInterface::SharedInstance().getLeaderBoard(1, 50,
                                                     [&](const ServerResponse& reply) { replies.push_back(reply); });
    // Left empty until the callback comes, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> isReachable;
    ServerInterface::CheckReachability(Spawn<Component>(), [&](bool result) { isReachable = result; });

    RunFor(9.9);
    EXPECT_FALSE(isReachable.has_value());
    RunFor(0.2);
    EXPECT_EQ(isReachable, false);
    EXPECT_FALSE(ServerInterface::SharedInstance().m_IsNetworkAvailable());

    RunFor(4.7);
    EXPECT_TRUE(replies.empty());
    RunFor(0.2);
    ASSERT_EQ(replies.size(), 1u);
    // A timeout reaches the caller through the same callback as a reply, with a status of its own
    // and the reason as text in the data.
    EXPECT_EQ(replies[0].m_status, eResponseStatus::FailedToConnect);
    EXPECT_EQ(replies[0].m_data.AsString(), "ServerRequest: Time out");
}

// Waiting is counted in game time: exactly fifteen seconds still waits, and a paused game never gives up.
TEST_F(SilentServer, ARequestWaitsThroughFifteenSecondsOfGameTimeAndNotWhilePaused) {
    // A quarter of a second is exact in binary, so 60 frames add up to 15 with no rounding error
    // and the 61st, at 15.25, is clearly past the limit.
    frameSeconds = 0.25;
    Frame();
    std::vector<ServerResponse> replies;
    const auto ask = [&] {
        ServerInterface::SharedInstance().getLeaderBoard(
            1, 50, [&](const ServerResponse& reply) { replies.push_back(reply); });
    };
    ask();
    Frames(60);
    EXPECT_TRUE(replies.empty()) << "15 s is not yet more than 15 s";
    Frame();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].m_data.AsString(), "ServerRequest: Time out");

    // The scale stops game time while frames still run: 120 of them would be 30 seconds, twice the
    // request's limit and three times the probe's.
    Time::SetScale(0);
    ask();
    std::optional<bool> isReachable;
    ServerInterface::CheckReachability(Spawn<Component>(), [&](bool result) { isReachable = result; });
    Frames(120);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_FALSE(isReachable.has_value());
    Time::SetScale(1);
    // 62 frames are 15.5 seconds, past both limits. The waits begun during the pause were held,
    // not dropped, and each now ends with one answer.
    Frames(62);
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_EQ(isReachable, false);
}

// A public page that answers when the test lets it.
class GatedPage : public test::ScriptedServerTest {
protected:
    GatedPage() {
        // The handler blocks on a server thread until the test opens the gate, so the test chooses
        // the frame in which the page can arrive.
        server.AddRoute("/gated/page", [this](const sandbox::HttpRequest&) {
            std::unique_lock lock(mMutex);
            // The condition is checked under the lock, so a gate that was opened before the
            // request came lets it straight through, and a chance wake-up does not.
            mOpened.wait(lock, [this] { return mIsOpen; });
            return sandbox::HttpResponse{};
        });
        settings.Set("legacy.probeAddress", server.PlainUrl() + "/gated/page");
    }

    // Open(false) shuts the gate again. Waiting handlers are woken then too, but they find it shut
    // and go on waiting.
    void Open(bool isOpen = true) {
        const std::lock_guard lock(mMutex);
        mIsOpen = isOpen;
        mOpened.notify_all();
    }

    void TearDown() override {
        // A probe may have given up while its handler still waits, so the gate is opened before
        // the server is torn down.
        Open();
        ScriptedServerTest::TearDown();
    }

private:
    std::mutex mMutex;
    std::condition_variable mOpened;
    bool mIsOpen = false;
};

// A page that arrives after exactly ten seconds of game time still counts; a quarter of a second later it does not.
TEST_F(GatedPage, AProbeAnsweredAtTenSecondsSaysTheNetworkIsThere) {
    // With 39 frames, 9.75 seconds have gone and the answer is taken in the next frame, at exactly
    // 10. With 40, that next frame is at 10.25, which is too late.
    for (const auto& [framesBeforeAnswer, expected] : {std::pair{39, true}, {40, false}}) {
        // The first pass leaves the gate open, so each pass shuts it before probing.
        Open(false);
        frameSeconds = 0.25;
        patience = std::chrono::milliseconds(1);
        Frame();
        std::optional<bool> isReachable;
        ServerInterface::CheckReachability(Spawn<Component>(), [&](bool result) { isReachable = result; });
        Frames(framesBeforeAnswer);
        // Holds in both passes: 40 frames make exactly ten seconds, and that alone does not yet
        // end the probe.
        EXPECT_FALSE(isReachable.has_value());
        Open();
        // Patience is real time. It is raised once the gate is open, so that the result hangs on
        // the game-time frame and not on how quickly the server's thread gets its turn.
        patience = std::chrono::seconds(20);
        Frames(3);
        EXPECT_EQ(isReachable, expected) << framesBeforeAnswer;
    }
}

TEST_F(Facades, CarrierBillingKnowsTheNetworksOfTheFirstPriceOnly) {
    // The country is matched in either case, the network code as a whole: "0010" is the beginning
    // of "00102" and still fails.
    const std::tuple<const char*, const char*, bool> cases[] = {{"in", "00102", true},
                                                                {"IN", "99901", true},
                                                                {"in", "0010", false},
                                                                {"in", "00103", false},
                                                                {"de", "00101", false}};
    for (const auto& [country, sim, expected] : cases) {
        EXPECT_EQ(FortumoInAppInterface::IsMyOperatorSupportService("FortumoCoinService.xml", country, sim), expected)
            << sim;
    }
    // A price list that cannot be found means "not supported" and is not an error for the caller.
    EXPECT_FALSE(FortumoInAppInterface::IsMyOperatorSupportService("Missing.xml", "in", "00101"));
}

TEST_F(Facades, SharingPostsTheRunOrSaysThatThereIsNoNetwork) {
    // The mode is set before the page is built, because the widgets used below are those of the
    // escape mode.
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeCheckPoint);
    const ui::View page = ui::LoadView(Object::Create("Page"), "SharingPage", ui::Theme::Game);
    auto& panel = page.Item("slot").Add<ShareGameStates>();

    server.SetOffline(true);
    Tap("EscapeMode/fb");
    Frames(6);
    // A share that could not be sent must not be marked as posted.
    EXPECT_FALSE(IsShown("EscapeMode/fb/posted"));
    panel.Owner().SetActive(false);  // the result screen closes and opens again
    panel.Owner().SetActive(true);
    Frame();
    EXPECT_TRUE(IsShown("noConnection"));
    Tap("noConnection/ok");
    EXPECT_FALSE(IsShown("noConnection"));

    server.SetOffline(false);
    // The network is connected after the panel was built, so the panel has to look for it at the
    // moment of the press.
    const auto& facebook = Spawn<test::AnsweringFacebook>();
    Tap("EscapeMode/fb");
    EXPECT_TRUE(facebook.shared.starts_with("I just earned 0 Stars in Escape Track 1 of")) << facebook.shared;
    EXPECT_TRUE(IsShown("EscapeMode/fb/posted"));
    panel.Reset();
    EXPECT_TRUE(IsShown("EscapeMode/fb/share"));

    // The run's time is told with its decimal point as a colon; the track is counted from 1.
    ControlSystem& game = ControlSystem::SharedInstance();
    // Level 4 is counted from 0 and is told as track 5. The session is started before 2000 and
    // 12.5 are reported, the latter being the "12:5" of the message.
    auto& checkPoints = *game.Owner().Get<CS_CheckPointHandler>();
    checkPoints.UnlockLevel(4);
    game.SetCheckPointLevel(4);
    checkPoints.OnSessionStart();
    checkPoints.Scheduler(2000, 12.5f);
    const int stars = game.GetCurrentCheckPointStarsEarned();
    // No frame is needed before the checks, since AnsweringFacebook stores the text and completes
    // within the call.
    panel.PostMessageOnFacebookWall();
    EXPECT_EQ(facebook.shared, fmt::format("I just earned {} Stars in Escape Track 5 of #Zorvane3Wakeblitz , with a "
                                           "time of 12:5 ! {}",
                                           stars, storage::settings::WebPage("links.storePage")));
    // The whole dictionary is compared, so entries left over from an earlier event would fail
    // here.
    EXPECT_EQ(FlurryInterface::FlurryDict(),
              (FlurryInterface::Attributes{{"Shares", fmt::format("Level{}", game.GetCurrentLevel() + 1)}}));
    panel.Reset();

    // A challenge race has nothing to brag about, and no marker of its own.
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeChallenge);
    // The text of the previous share is still stored, so finding it empty proves that a message
    // was passed on, with nothing in it.
    panel.PostMessageOnFacebookWall();
    EXPECT_EQ(facebook.shared, "");
    EXPECT_TRUE(IsShown("EscapeMode/fb/share"));
    EXPECT_FALSE(IsShown("EscapeMode/fb/posted"));
}

// The endless run's tweet goes out a second of game time after the press, and not while the game stands still; it
// is one of the two brags about the score.
TEST_F(Facades, TheEndlessTweetWaitsASecondOfGameTime) {
    // The valid session lets the panel tweet straight away. The completion is never called, so the
    // test rests on the text alone.
    struct AnsweringTwitter : TwitterInterface {
        bool isSessionValid() const override { return true; }
        void tweetMessage(const std::string& message, Completion) override { tweets.push_back(message); }
        std::vector<std::string> tweets;
    };
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeEndless);
    const ui::View page = ui::LoadView(Object::Create("Page"), "SharingPage", ui::Theme::Game);
    page.Item("slot").Add<ShareGameStates>();
    const auto& twitter = Spawn<AnsweringTwitter>();

    // Paused before the press, so that none of the one-second delay can pass early. The steps
    // after the pause reach 0.8 and then 1.1 seconds.
    Time::SetScale(0);
    Tap("EndlessMode/twitter");
    RunFor(3);
    EXPECT_TRUE(twitter.tweets.empty());
    Time::SetScale(1);
    RunFor(0.8);
    EXPECT_TRUE(twitter.tweets.empty());
    RunFor(0.3);
    ASSERT_EQ(twitter.tweets.size(), 1u);

    const std::string score = std::to_string(ControlSystem::SharedInstance().GetSessionScore());
    const std::string store = storage::settings::WebPage("links.storePage");
    // Which of the two texts is picked is not under the test's control, so either is accepted, but
    // in full.
    EXPECT_THAT(twitter.tweets.front(),
                testing::AnyOf("The Game's Not Over! Download " + store + " and beat my Score of " + score +
                                   " in #Zorvane3Wakeblitz !",
                               "I don't think anyone can beat my score of " + score +
                                   " in #Zorvane3Wakeblitz Endless Mode! Try & prove me wrong! " + store));
}

// The load indicator spins about the world's backward axis however it is turned; the invite button goes once the
// player has invited friends.
TEST_F(Facades, TheIndicatorSpinsAndTheInviteButtonGoesAfterAnInvitation) {
    auto& indicator = Spawn<AdLoadIndicator>();
    // Turned a quarter first, so that its own backward axis no longer matches the world's and a
    // spin about the wrong one would show.
    indicator.Owner().SetRotation(AngleAxis(90, kUp));
    Frame();
    const Quat start = indicator.Owner().Rotation();
    constexpr int kFrames = 10;
    Frames(kFrames);
    // The spin is 200 degrees a second. Multiplying it from the left applies it in world axes;
    // from the right it would turn about the indicator's own.
    const Quat expected = AngleAxis(200 * kFrames * Time::Delta(), -kForward) * start;
    // A quaternion and its negative are the same rotation, hence the absolute value. The bound
    // allows for an error of about half a degree.
    EXPECT_GT(std::abs(glm::dot(indicator.Owner().Rotation(), expected)), 0.99999f);

    auto& invite = Spawn<FBInviteButton>();
    Frame();
    EXPECT_TRUE(invite.Owner().IsActive());
    // The key must be spelled exactly as the button reads it. The button looks at the preference
    // as frames pass, so no event is needed.
    storage::prefs::SetInt("HasInvitedFreinds", 1);
    Frame();
    EXPECT_FALSE(invite.Owner().IsActive());
}

// No ad network is connected: the facade keeps its defaults, shows nothing, and its waits run in game time.
TEST_F(Facades, AdsKeepTheirDefaultsAndWaitInGameTime) {
    AdsInterface& ads = AdsInterface::SharedInstance();
    EXPECT_EQ(ads.sponsorType(), 1);
    EXPECT_EQ(ads.sponsorGulfPlaces(), 15);
    EXPECT_TRUE(ads.rotationBasedAdSelection());
    EXPECT_EQ(ads.GetNextAdType(), eAdsType::Invalid);
    EXPECT_FALSE(ads.isChartBoostEnabled());

    bool hasShown = false;
    ads.StartRoutine([&]() -> Routine {
        // The flag after this line is set once the wait is over. With nothing to show the two
        // seconds still have to pass: 1.9 is too early, 2.1 is enough.
        co_await ads.ShowInterstitial(2);
        hasShown = true;
    });
    Time::SetScale(0);
    RunFor(5);
    EXPECT_FALSE(hasShown);
    Time::SetScale(1);
    RunFor(1.9);
    EXPECT_FALSE(hasShown);
    RunFor(0.2);
    EXPECT_TRUE(hasShown);

    // Any component can run this static routine. It raises the flag in its first step, before
    // StartRoutine returns, and one frame later the flag is down again.
    Spawn<Component>().StartRoutine(AdMobiManager::admobShow());
    EXPECT_TRUE(AdMobiManager::isCheckingForAdMobShow());
    Frame();
    EXPECT_FALSE(AdMobiManager::isCheckingForAdMobShow());

    const auto& reward = Spawn<SonyReward>();
    EXPECT_TRUE(reward.Owner().IsActive());
    Frame();
    EXPECT_FALSE(reward.Owner().IsActive());
}

// Nothing raises these events here, but a network's plug-in that did would see them on the console.
TEST_F(Facades, ThePlugInsEventsAreWrittenToTheConsole) {
    const Console console;
    // The handlers are called by hand, as a plug-in would call them. The console has to be
    // listening before that, or the lines are lost.
    Spawn<AdMobiManager>().failedToReceiveAdEvent("no fill");
    Spawn<AdOnLaunch>().interstitialFailedToReceiveAdEvent("timeout");
    Spawn<InMobManager>().PresentInMobIIOS();
    FacebookInterface::SharedInstance().completionHandler("", json::Value::Object({{"id", "7"}}));
    FortumoInAppInterface::IsMyOperatorSupportService("FortumoCoinService.xml", "zz", "00101");
    FortumoInAppInterface& billing = FortumoInAppInterface::SharedInstance();
    billing.PurchaseCoins();
    billing.PurchaseGems();
    EXPECT_FALSE(billing.isOperatorSupportCoins() || billing.isOperatorSupportGems());
    EXPECT_THAT(console.printed, testing::IsSupersetOf({"FortumoInAppInterface - PurchaseCoins make request",
                                                        "FortumoInAppInterface - PurchaseGems make request"}));
    EXPECT_THAT(console.printed,
                testing::IsSupersetOf({"failedToReceiveAdEvent: no fill",
                                       "AdOnLaunch : interstitialFailedToReceiveAdEvent: timeout",
                                       "***************************", "session s from server", R"({"id":"7"})",
                                       "FortumoInAppInterface -  IsMyOperatorSupported *******************"}));

    // 3 and -1 lie just outside the known modes at either end; both get a text and neither is an
    // error.
    const std::pair<int, const char*> modes[] = {{0, "(ENDLESS MODE)"},
                                                 {1, "(CHECKPOINT MODE)"},
                                                 {2, "(CHALLENGE MODE)"},
                                                 {3, "(UNDEFINED MODE)"},
                                                 {-1, "(UNDEFINED MODE)"}};
    for (const auto& [mode, name] : modes) EXPECT_EQ(FacebookInterface::FormattedStringOfGameMode(mode), name);
}

TEST_F(Facades, TheFriendGridFillsItself) {
    const ui::View page = ui::LoadView(Object::Create("Page"), "SharingPage", ui::Theme::Game);
    // No social network has been spawned, yet one frame is enough for ten cells to appear.
    page.Attach<FriendPrefabhandler>("slot");
    Frame();
    EXPECT_EQ(page.Item("slot").Owner().ChildCount(), 10);
}

}  // namespace
}  // namespace wb::game
