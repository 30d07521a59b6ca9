/*
 * Boots the whole app against a controllable server and checks what the player meets on the way to
 * the home dialog, into a race and back. Most tests wait for the home scene, then tap widgets,
 * raise platform events or restart, and read labels, visibility and stored preferences. Offers and
 * server faults have to be in place before the request that should meet them, which is either the
 * one made during the start or an explicit version check. What is stored outlives a restart within
 * a test, and several tests rest on that.
 */
#include "engine/codec/Codec.h"
#include "engine/codec/Json.h"
#include "engine/native/Bridge.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/UserInterfaces/KSHomeDialog.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {
namespace {

using namespace game;
using platform::Host;

/// A native side that only notes the addresses it is asked to open.
struct Browser : native::Host {
    bool HasClass(std::string_view) const override { return false; }
    std::optional<json::Value> Call(std::string_view, std::string_view, const json::Array&) override { return {}; }
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }

    std::vector<std::string> opened;
};

class Shell : public AppTest {
protected:
    // A failed assertion returns from this helper only, so the calling test still runs on. The
    // extra 1.5 s give the home dialog time to come up after its scene has loaded.
    void AwaitHome() {
        ASSERT_TRUE(AwaitScene("UI"));
        RunFor(1.5);
    }

    void RestartToHome() {
        Restart();
        AwaitHome();
    }

    void OfferUpgrade(int type, const char* nextVersion = "2.6", const char* link = "market://details?id=game",
                      const char* from = "2.5") {
        // The `{0}` in the reward text takes `reward_count`, so the prompt reads "Get 50 tokens".
        json::Value offer = json::Value::Object({{"upgrade_type", type},
                                                 {"next_version", nextVersion},
                                                 {"link", link},
                                                 {"upgrade_title", "Update"},
                                                 {"should_incentivise", 1},
                                                 {"reward_count", 50},
                                                 {"upgrade_reward_desc", "Get {0} tokens"}});
        // By default the list becomes `["2.4", "2.5"]`; a test changes only the second version, so
        // `from` "2.3" gives `["2.4", "2.3"]`.
        offer.Set("store_versions", json::Parse(fmt::format(R"(["2.4", "{}"])", from)));
        server.OfferUpgrade(offer);
    }

    static KSMainGameController& Game() { return KSMainGameController::SharedInstance(); }

    static constexpr int kGeneral = 0;
    static constexpr int kForced = 1;
};

TEST_F(Shell, BootsToTheHomeDialogAndComesBackToItAfterARace) {
    AwaitHome();
    // The pattern admits only the seconds 00 to 09, so the date has to be stored early in the run.
    EXPECT_THAT(storage::prefs::GetString("InstalledDate"),
                testing::MatchesRegex(R"(2026-03-14T14:30:0.\.[0-9]{7}\+05:30)"));
    EXPECT_EQ(TextOf("KSHomeDialog/contest"), "Play now");
    // Starts from another mode, so that endless mode afterwards can only come from the practice
    // button.
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeCheckPoint);
    Tap("KSHomeDialog/practice");
    ASSERT_TRUE(AwaitScene("LoadingScene"));
    ASSERT_TRUE(AwaitScene("ChunkTestBed"));
    EXPECT_EQ(ControlSystem::SharedInstance().Mode(), GameMode::kGameModeEndless);
    EXPECT_FALSE(KSHomeDialog::Current());

    // Straight to the menu, behind the black cover, not through the loading scene.
    Host().OnSDKOverlayClosed.Raise();
    EXPECT_TRUE(Find("BlackBGHolder/cover").IsVisible());
    // Steps one frame at a time, because a loading scene that came up briefly would slip through a
    // longer wait. The limit of 300 frames keeps a failed change of scene from looping forever.
    for (int frame = 0; frame < 300 && Scenes::Current() != "UI"; ++frame) {
        Frames(1);
        ASSERT_NE(Scenes::Current(), "LoadingScene");
    }
    AwaitHome();
    EXPECT_TRUE(CanTap("KSHomeDialog/practice"));
    EXPECT_EQ(Count("KSHomeDialog"), 1);
}

TEST_F(Shell, TheInstalledDateKeepsTheClocksTenthsOfAMicrosecond) {
    AwaitHome();
    // A frame length with digits below the millisecond makes the clock's time carry such digits
    // too.
    frameSeconds = 0.01234567;
    RunFor(1);
    storage::prefs::SetInt("FirstTimeLoading", 0);
    RestartToHome();
    const std::string installed = storage::prefs::GetString("InstalledDate");
    ASSERT_THAT(installed, testing::MatchesRegex(R"(2026-03-14T14:30:..\.[0-9]{7}\+05:30)"));
    // The fraction begins at index 20, so index 23 skips the milliseconds and takes the last four
    // of the seven digits. A clock cut to milliseconds would leave "0000" there.
    EXPECT_NE(installed.substr(23, 4), "0000") << installed;
}

TEST(LoadingBar, MovesInTenthsAndAHalfGoesToTheEvenTenth) {
    // In tenths, 2.5 goes to 2, 3.5 to 4 and 9.5 to 10, while 4.4 and 4.6 go to the nearest, 4 and
    // 5. Rounding halves up would turn 0.25 into 0.3.
    const struct {
        float progress, fill;
    } cases[] = {{0, 0}, {0.25f, 0.2f}, {0.35f, 0.4f}, {0.44f, 0.4f}, {0.46f, 0.5f}, {0.95f, 1}, {1, 1}};
    for (const auto& each : cases) EXPECT_FLOAT_EQ(SceneLoader::BarFill(each.progress), each.fill) << each.progress;
}

// The practice button comes and goes after the home dialog is up: the play button beside it must stay where it was.
TEST_F(Shell, ASignedInPlayerIsOfferedPracticeOnlyOfflineAndTheButtonsStayPut) {
    SignIn();
    AwaitHome();
    EXPECT_FALSE(IsShown("KSHomeDialog/practice"));
    const glm::vec2 playNow = Find("KSHomeDialog/contest").ScreenRect().Center();
    const std::string firstWinner = TextOf("winnersStrip/prize");
    // The strip must be seen turning to another winner while online; otherwise its absence later
    // would prove little.
    EXPECT_TRUE(RunUntil([&] { return TextOf("winnersStrip/prize") != firstWinner; }));

    // Nothing is expected to answer at this address. The trip to the background and back makes the
    // app notice that it is offline without a restart.
    settings.Set("legacy.probeAddress", "http://127.0.0.1:1/");
    GoToBackground();
    ReturnToForeground();
    RunFor(1);
    EXPECT_TRUE(CanTap("KSHomeDialog/practice"));
    EXPECT_FALSE(IsShown("winnersStrip"));
    const glm::vec2 now = Find("KSHomeDialog/contest").ScreenRect().Center();  // it pulses, about its centre
    EXPECT_NEAR(now.x, playNow.x, 1);
    EXPECT_NEAR(now.y, playNow.y, 1);
}

TEST_F(Shell, ThePlatformsStartLoadsAContestRaceAndItsCloseIsIgnored) {
    AwaitHome();
    Tap("KSHomeDialog/contest");
    EXPECT_TRUE(Host().IsSDKUIVisible());
    EXPECT_TRUE(Find("BlackBGHolder/cover").IsVisible());
    Host().CloseSDKUI();
    Host().OnSDKOverlayClosed.Raise();
    RunFor(1);
    EXPECT_TRUE(CanTap("KSHomeDialog/contest"));

    // Set to practice first, so that the contest mode read below must come from the platform's
    // start event.
    Game().SetGameMode(eGameMode::ePractice);
    Host().OnStartGameEvent.Raise(3);
    // The platform's screen closes after it has started the race. That close must not lead back to
    // the menu, as the same event does during a practice race.
    Host().OnSDKOverlayClosed.Raise();
    ASSERT_TRUE(AwaitScene("ChunkTestBed"));
    EXPECT_EQ(Game().GetGameMode(), eGameMode::eContest);
    EXPECT_FALSE(Find("BlackBGHolder/cover").IsVisible());
}

// A scene that brings its own controller loses it at the end of the frame; the first one keeps the launch mode and
// still answers the platform's start.
TEST_F(Shell, ASecondControllerGoesAndTheFirstKeepsItsModeAndItsSubscriptions) {
    AwaitHome();
    KSMainGameController& first = Game();
    first.SetGameMode(eGameMode::eContest);
    Object& other = Object::Create("KSMainGameController");
    // The handle turns empty when its object is destroyed, so it can still be asked after the
    // frame in which the reference `other` stops being valid.
    const Handle<Object> second = &other;
    other.Add<KSMainGameController>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Game(), &first);
    EXPECT_EQ(first.GetGameMode(), eGameMode::eContest);

    // The start is raised only after the second controller has gone, which shows that its removal
    // did not take the first one's subscriptions along.
    Host().OnStartGameEvent.Raise(0);
    Host().OnSDKOverlayClosed.Raise();
    EXPECT_TRUE(AwaitScene("ChunkTestBed"));
}

TEST_F(Shell, AnOfferThatMayBeDismissedStaysSoOnAStartWithoutNetwork) {
    OfferUpgrade(kGeneral);
    AwaitHome();
    EXPECT_EQ(TextOf("prompt/reward"), "Get 50 tokens");
    // The back key is enough to dismiss an offer of this type; a forced one stays up.
    Back();
    RunFor(1);
    EXPECT_TRUE(CanTap("KSHomeDialog/contest"));

    // The address is changed both in the setup and in the stored settings, so that the restarted
    // app meets a server it can't reach.
    setup.mServerAddress = "https://127.0.0.1:1/";
    settings.Set("platform.serverAddress", setup.mServerAddress);
    RestartToHome();
    // The prompt comes back from the stored offer, but without the reward line.
    EXPECT_FALSE(IsShown("prompt/reward"));
    Tap("prompt/close");
    EXPECT_FALSE(Game().IsVersionUpgradeInView());
}

TEST_F(Shell, AForcedOfferIsDismissableOnAStartWithoutNetworkAndAnOfferForNoVersionChangesNothing) {
    OfferUpgrade(kForced);
    AwaitHome();
    EXPECT_FALSE(IsShown("prompt/close"));

    setup.mServerAddress = "https://127.0.0.1:1/";
    settings.Set("platform.serverAddress", setup.mServerAddress);
    RestartToHome();
    ASSERT_TRUE(Game().IsVersionUpgradeInView());
    // The close button, hidden while the server could be reached, is there after the start without
    // network. Dismissing the prompt keeps the stored version, as the last check shows.
    Tap("prompt/close");
    EXPECT_FALSE(Game().IsVersionUpgradeInView());
    EXPECT_EQ(storage::prefs::GetString("version_to_upgrade"), "2.6");
}

TEST_F(Shell, AnOfferWithoutStoreVersionsLeavesTheStoredOfferAndThePrompt) {
    OfferUpgrade(kGeneral);
    AwaitHome();
    Back();
    RunFor(1);
    ASSERT_FALSE(Game().IsVersionUpgradeInView());

    // No `store_versions` here: even a forced offer of 2.7 then neither shows the prompt nor
    // replaces the stored 2.6.
    server.OfferUpgrade(json::Value::Object({{"upgrade_type", kForced}, {"next_version", "2.7"}}));
    Game().CheckForVersionUpgrade();
    Settle();
    EXPECT_FALSE(Game().IsVersionUpgradeInView());
    EXPECT_EQ(storage::prefs::GetString("version_to_upgrade"), "2.6");
}

// Texts without the play-now line leave the home dialog's own labels as they are when it shows; a later copy of the
// texts reaches it while it is up.
TEST_F(Shell, TheHomeDialogTakesTheGamesTextsOnlyWithAPlayNowLineOrFromALaterCopy) {
    // Config texts travel gzipped and then base64-encoded, so the two steps have to be in this
    // order.
    const auto packed = [](std::string_view texts) { return codec::Base64Encode(codec::Gzip(texts)); };
    AwaitHome();
    ConfigManager& configs = ConfigManager::SharedInstance();
    configs.UpdateConfig("localization_details_en", "1", packed(R"({"zorvane_contest_title":"Big races"})"));
    // Written out before the restart, as the next start has to find this copy among its stored
    // configs.
    configs.SaveAllConfigFiles();
    RestartToHome();
    EXPECT_EQ(TextOf("KSHomeDialog/contestTitle"), "Contests");
    EXPECT_EQ(TextOf("KSHomeDialog/contest"), "Play now");

    ConfigManager::SharedInstance().UpdateConfig(
        "localization_details_en", "2", packed(R"({"zorvane_play_now":"Race","zorvane_contest_title":"Big races"})"));
    RunFor(0.1);
    EXPECT_EQ(TextOf("KSHomeDialog/contestTitle"), "Big races");
    EXPECT_EQ(TextOf("KSHomeDialog/contest"), "Race");
}

TEST_F(Shell, TheBannerOpensThePortalWhenThePlatformsTextsNameNoPage) {
    const std::string settings = codec::Base64Encode(codec::Gzip(R"({"enable_plazoro_promotion": true})"));
    // Doubled braces come out of the format string as single ones, and the lone `{}` takes the
    // packed settings. The reply is bound to the config message, and it has to be injected before
    // the start sends that message.
    server.Inject(
        sandbox::Fault::Reply(json::Parse(fmt::format(
            R"({{"status": 200, "configs": {{"game_settings": "{}"}}, "checksum": {{"game_settings": "2"}}}})",
            settings))),
        {.message = platform::AppServerMessageType::eGetwakeblitzConfigs});
    AwaitHome();
    // Constructing the object is enough to receive the calls, so it must exist before the tap.
    Browser browser;
    Tap("KSHomeDialog/banner");
    EXPECT_THAT(browser.opened, testing::ElementsAre(storage::settings::WebPage("links.portal")));
}

// The highlight rests where it is for 3 s, first two banner widths to the left, then sweeps across in 1.6 s.
TEST_F(Shell, TheBannersShineRestsWhereTheLastSweepLeftIt) {
    const std::string settings = codec::Base64Encode(codec::Gzip(R"({"enable_plazoro_promotion": true})"));
    server.Inject(
        sandbox::Fault::Reply(json::Parse(fmt::format(
            R"({{"status": 200, "configs": {{"game_settings": "{}"}}, "checksum": {{"game_settings": "2"}}}})",
            settings))),
        {.message = platform::AppServerMessageType::eGetwakeblitzConfigs});
    // Waits for the scene only: the 1.5 s that `AwaitHome()` adds would use up an unknown part of
    // the first rest. The time below counts from the first frame in which the shine is visible.
    ASSERT_TRUE(AwaitScene("UI"));
    ui::Widget& shine = Find("KSHomeDialog/shine");
    for (int frame = 0; frame < 300 && !shine.IsVisible(); ++frame) Frames(1);
    ASSERT_TRUE(shine.IsVisible());
    const float width = Find("KSHomeDialog/banner").Size().x;
    const float top = shine.Offset().y;

    RunFor(2.9);
    EXPECT_FLOAT_EQ(shine.Offset().x, -2 * width);
    // Now 3.8 s in, the sweep is 0.8 s old, half of its 1.6 s. A tenth of the width is allowed for
    // the frame steps.
    RunFor(0.9);
    EXPECT_NEAR(shine.Offset().x, 0, 0.1 * width) << "halfway across";
    // At 5 s the sweep has been over for 0.4 s, and the next rest holds the shine one width to the
    // right instead of sending it back to the left.
    RunFor(1.2);
    EXPECT_FLOAT_EQ(shine.Offset().x, width) << "resting where the sweep ended";
    EXPECT_FLOAT_EQ(shine.Offset().y, top);
}

TEST_F(Shell, AForcedOfferStaysAndOpensOnlyWebAndStoreLinks) {
    AwaitHome();
    Browser browser;
    // Both links are tapped, yet one address is expected below: the file link must open nothing.
    // The back key is pressed before each tap to show that it can't dismiss a forced offer.
    for (const char* link : {"file:///etc/passwd", "market://details?id=game"}) {
        OfferUpgrade(kForced, "2.6", link);
        Game().CheckForVersionUpgrade();
        Settle();
        Back();
        RunFor(0.5);
        EXPECT_FALSE(IsShown("prompt/close"));
        Tap("prompt/install");
    }
    EXPECT_THAT(browser.opened, testing::ElementsAre("market://details?id=game"));

    OfferUpgrade(kForced, "2.6", "", /*from*/ "2.3");
    Game().CheckForVersionUpgrade();
    Settle();
    EXPECT_FALSE(IsShown("prompt"));

    // The next version is itself among the store versions, 2.4 and 2.5. After these two offers no
    // stored version is left, whereas an offer without `store_versions` keeps it.
    OfferUpgrade(kForced, /*nextVersion*/ "2.5");
    Game().CheckForVersionUpgrade();
    Settle();
    EXPECT_FALSE(IsShown("prompt"));
    EXPECT_FALSE(storage::prefs::Has("version_to_upgrade"));
}

TEST_F(Shell, TheVersionIsCheckedAgainAtMostTwice) {
    AwaitHome();
    for (int comeback = 0; comeback < 4; ++comeback) {
        GoToBackground();
        ReturnToForeground();
        RunFor(2);
    }
    constexpr int kAppConfigMessage = 150;
    // The start sends one and the four comebacks only two more, which makes three.
    EXPECT_EQ(std::ranges::count(SentKinds(), kAppConfigMessage), 3);
}

TEST_F(Shell, TheGameVersionCountsAsChangedOnlyOnItsFirstRun) {
    for (const bool isFirstRun : {true, false}) {
        ApplicationManager::SharedInstance().Init();
        EXPECT_EQ(ApplicationManager::SharedInstance().m_GameVersionChanged(), isFirstRun);
        // The restart ends each pass, so the second `Init()` belongs to a new run that finds what
        // the first one stored.
        Restart();
    }
}

}  // namespace
}  // namespace wb::test
