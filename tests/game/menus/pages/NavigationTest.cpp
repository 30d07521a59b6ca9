/*
 * Walks through the menu as a player does, by button, back key and slider, and checks which page
 * is up, what it shows and what it leaves in the preferences. Follow, Open and GoBack are used
 * where the next page is to be complete, while Tap, Back and RequestState, with counted frames,
 * look into a switch that is still under way. Pages, scenes and tests meet in the stored
 * preferences: the start page is named there before the scene loads, and the options are read back
 * from there after a restart.
 */
#include "engine/codec/Codec.h"
#include "engine/core/Loop.h"
#include "engine/native/Device.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "game/menus/framework/TopBar.h"
#include "game/menus/pages/CheckPointPage.h"
#include "game/menus/pages/Options.h"
#include "game/menus/pages/TextPages.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/audio/AudioSourceComponent.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/CS_ScoreHandler.h"
#include "tests/support/app/MenuTest.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;

// Adds a way to load the menu scene afresh with a start page already named, as a race does on its
// way back.
class Navigation : public test::MenuTest {
protected:
    void ReloadWith(int startPage) {
        // Written before the load, because the menu takes the page from this preference as it
        // starts and then sets it back to 0.
        prefs::SetInt("StartWithPage", startPage);
        Scenes::Load("UI");
        AwaitSwitch();
    }
};

TEST_F(Navigation, EveryPageHidesTheHomeDialogAndLeadsBackToIt) {
    // Two of the ways lead to the same options page, from different parts of the main menu. Each
    // is taken twice, once back by the button and once by the key.
    const std::pair<const char*, eMenuStates> ways[] = {{"UIMainMenu/checkpoint", MS_CHECKPOINT_PAGE},
                                                        {"powerups", MS_POWERUPS},
                                                        {"coinStore", MS_STORE_PAGE},
                                                        {"UIMainMenu/profile", MS_PROFILE_PAGE},
                                                        {"objectives", MS_OBJECTIVE_PAGE},
                                                        {"UIMainMenu/options", MS_OPTIONS},
                                                        {"KSHomeDialog/settings", MS_OPTIONS},
                                                        {"KSHomeDialog/upgrade", MS_UPGRADE_PAGE}};
    for (const auto& [button, page] : ways) {
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(button);
            Follow(button);
            EXPECT_EQ(Page(), page);
            EXPECT_FALSE(IsShown("KSHomeDialog"));
            EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});
            byKey ? GoBack() : Follow("BackButton");
            EXPECT_EQ(Page(), MS_MAIN_MENU);
            // Coming home must bring the one dialog back and not add another on top of it.
            EXPECT_EQ(Count("KSHomeDialog"), 1);
            EXPECT_TRUE(CanTap("KSHomeDialog/contest"));
        }
    }
}

TEST_F(Navigation, ARaceCanNameTheFirstPageAndTheMenuStaysPlayable) {
    ReloadWith(static_cast<int>(MS_UPGRADE_PAGE));
    EXPECT_EQ(Page(), MS_UPGRADE_PAGE);
    // The wish is used up, so a later load without one begins on the main menu.
    EXPECT_EQ(prefs::GetInt("StartWithPage"), 0);
    GoBack();
    EXPECT_TRUE(CanTap("KSHomeDialog/contest"));

    // Naming the store as the start page opens it at the gems, not at the coins.
    ReloadWith(static_cast<int>(MS_STORE_PAGE));  // to buy gems for a save-me
    EXPECT_TRUE(IsShown("gempack1"));
    EXPECT_FALSE(IsShown("coinpack1"));

    // A number that belongs to no page falls back to the main menu and does not leave the screen
    // empty.
    ReloadWith(99);
    EXPECT_EQ(Page(), MS_MAIN_MENU);
}

TEST_F(Navigation, TheNewestRequestWinsWhateverFrameItComesIn) {
    // From 1 to 49 frames pass between the two requests, so the second one meets the first switch
    // at many different moments. ASSERT stops at the first count that fails, which names the frame
    // to look at.
    for (int frames = 1; frames < 50; ++frames) {
        MenuHandler::GetInstance().RequestState(MS_POWERUPS);
        Frames(frames);
        Open(MS_PROFILE_PAGE);
        ASSERT_TRUE(IsShown("ProfilePage")) << frames;
        ASSERT_FALSE(Find("PowerUps").IsVisible()) << frames;
    }
}

// The main menu leaves in a tenth of a second; the next page fades in over half a second once its band has settled.
// A friend challenge's result page comes half a second after the menu.
TEST_F(Navigation, SwitchesKeepTheirTimesAndAChallengeResultComesHalfASecondLate) {
    // Both pages are looked up before the switch begins and watched by reference while it runs.
    Object& menu = Find("UIMainMenu").Owner();
    const auto& options = *Find("Options").Owner().Get<UIPageBase>();
    MenuHandler::GetInstance().RequestState(MS_OPTIONS);
    // Zero means "not seen yet". The clock below starts at one frame, so a moment that was really
    // seen is never zero.
    double left = 0;
    double enabled = 0;
    double opaque = 0;
    // Gives up after three seconds, so a switch that never ends fails the checks below and does
    // not hang the test.
    for (double now = kFrameSeconds; now < 3 && opaque == 0; now += kFrameSeconds) {
        Frames(1);
        if (left == 0 && !menu.IsActive()) left = now;
        if (enabled == 0 && options.CurrentState() == UIPageBase::eMenuPageState::MPS_ENABLED) enabled = now;
        if (enabled > 0 && options.RootWidget().Alpha() >= 1) opaque = now;
    }
    // The switch and the exit's own phase wait for up to a frame each.
    EXPECT_GE(left, 0.1);
    EXPECT_LE(left, 0.1 + 2 * kFrameSeconds + 1e-9);
    EXPECT_GT(enabled, left);
    EXPECT_NEAR(opaque - enabled, 0.5, 1.5 * kFrameSeconds);

    prefs::SetInt("StartWithPage", static_cast<int>(MS_FACEBOOKSENTCHALLENGERESULT_PAGE));
    Scenes::Load("UI");
    // Just short of the half second, so no page has been chosen yet; the preference is still to be
    // used.
    RunFor(0.45);
    EXPECT_EQ(Page(), MS_UNKNOWN);
    AwaitSwitch();
    EXPECT_EQ(Page(), MS_FACEBOOKSENTCHALLENGERESULT_PAGE);
    EXPECT_EQ(prefs::GetInt("StartWithPage"), 0);
}

TEST_F(Navigation, ClicksAreSilentDuringASwitch) {
    const auto& click = *AudioManager::SharedInstance()->Owner().Find("Button")->Get<AudioSourceComponent>();
    // Tap and two frames, not Follow, because the flag has to be read while the switch is still
    // going on.
    Tap("powerups");
    Frames(2);
    EXPECT_TRUE(click.m_playAudio);
    AwaitSwitch();
    EXPECT_FALSE(click.m_playAudio);
}

TEST_F(Navigation, TheTitleBandResizesByWholeStepsAndTheTopBarIgnoresANearFade) {
    // The scene's band grows 1200 units a second; a frame of 10.5 ms gives a step of 12.6, cut to 12.
    Open(MS_OPTIONS);
    frameSeconds = 0.0105;
    MenuHandler::GetInstance().RequestState(MS_UPGRADE_PAGE);
    std::vector<float> heights;
    for (int frame = 0; frame < 80; ++frame) {
        Frames(1);
        const float height = Find("MainStrip/band").Size().y;
        // Frames in which the band rests are skipped, so neighbouring entries differ by one step.
        if (heights.empty() || heights.back() != height) heights.push_back(height);
    }
    // The loop below needs three heights to check a single step; with fewer it would pass without
    // testing anything.
    ASSERT_GE(heights.size(), 3U);
    // The last step is left out, because it may be cut short to meet the final height. The
    // absolute value covers a band that shrinks as well as one that grows.
    for (std::size_t i = 1; i + 1 < heights.size(); ++i) EXPECT_EQ(std::abs(heights[i] - heights[i - 1]), 12) << i;
    EXPECT_EQ(Find("MainStrip/band").Size().x, 4086);
    frameSeconds = kFrameSeconds;
    AwaitSwitch();

    auto& topBar = *Object::FindByName("TopBar")->Get<TopBar>();
    // Puts the bar at a given alpha, asks for it to be shown or hidden, and gives the alpha a
    // second later.
    const auto alphaAfter = [&](bool isShown, float alpha) {
        topBar.RootWidget().SetAlpha(alpha);
        topBar.Enable(isShown);
        RunFor(1);
        return topBar.RootWidget().Alpha();
    };
    // At 0.95 the bar counts as shown and at 0.05 as hidden, so no fade starts and the value
    // stays. From 0.5 it fades the whole way to 0 or 1.
    EXPECT_FLOAT_EQ(alphaAfter(true, 0.95f), 0.95f);
    EXPECT_FLOAT_EQ(alphaAfter(false, 0.05f), 0.05f);
    EXPECT_FLOAT_EQ(alphaAfter(false, 0.5f), 0);
    EXPECT_FLOAT_EQ(alphaAfter(true, 0.5f), 1);
}

TEST_F(Navigation, TheBackKeyAsksBeforeQuitting) {
    GoBack();
    EXPECT_FALSE(IsShown("KSHomeDialog"));
    // Tap does not wait for the page to change, which lets the next line see the dialog before the
    // switch is over.
    Tap("ExitGameAlart/no");
    EXPECT_TRUE(Find("KSHomeDialog").Owner().IsActive()) << "back at once, before the main menu has come";
    AwaitSwitch();
    EXPECT_TRUE(CanTap("KSHomeDialog/contest"));
    EXPECT_FALSE(Loop::Current().IsQuitRequested());
    GoBack();
    Tap("ExitGameAlart/yes");
    // "Yes" sets a request on the loop and does not end the process, so the test can still look at
    // it.
    EXPECT_TRUE(Loop::Current().IsQuitRequested());
}

TEST_F(Navigation, TheStatisticsPagesSpellOutTheLifetimeFiguresAndShowStarsInFives) {
    CumulativeScore& lifetime = Object::FindComponent<CS_ScoreHandler>(Search::All)->CumulativeScore();
    // The whole record is replaced through the reference, so members not named here go back to
    // their defaults. 3000000000 is more than a signed 32-bit integer holds but exact in a float,
    // so a conversion through int would show.
    lifetime = {.TotalDistanceCovered = 5432.5f,
                .TotalCoinsCollected = 250,
                .SessionCount = 12,
                .MaxDistanceCoveredInSingleRun = 812.5f,
                .MaxCoinsInSingleRun = 77,
                .MaxScoreInSingleRun = 3000000000.f};
    Object::FindComponent<CS_ScoreHandler>(Search::All)->SetTotalStars(7);

    Open(MS_PROFILE_PAGE);
    // The halves are dropped: 5432.5 reads 5432 and 812.5 reads 812. The runs of spaces belong to
    // the texts and are compared too.
    const std::pair<const char*, const char*> lines[] = {
        {"highScore", "High score:  3000000000"}, {"longestRun", "longest run:  812m"},
        {"mostCoins", "Most coins:     77"},      {"totalGames", "Total games: 12"},
        {"totalCoins", "Total coins:     250"},   {"totalDistance", "total distance:  5432m"}};
    for (const auto& [line, text] : lines) EXPECT_EQ(TextOf(std::string("ProfilePage/lines/") + line), text);

    Open(MS_STATES_PAGE);
    EXPECT_EQ(TextOf("States/lines/longestRun"), "longest run:  812");
    EXPECT_EQ(TextOf("States/level"), fmt::format("Level {}", Game().GetCurrentLevel()));
    // Seven stars are a full five and two more, so stars 1 and 2 are lit and 3 to 5 are not.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(IsShown(fmt::format("States/stars/star{}", star)), star <= 2) << star;
}

// Only one earlier page is kept: a second back press while the question leaves brings it back, as a press on the
// main menu would.
TEST_F(Navigation, BackIsHeardWhileAPageLeaves) {
    GoBack();
    ASSERT_EQ(Page(), MS_EXITGAME);
    Back();
    Frames(3);
    // Three frames in, the main menu already counts as the current page although the question is
    // still leaving. That is the moment the second press has to hit.
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    Back();
    AwaitSwitch();
    EXPECT_EQ(Page(), MS_EXITGAME);
    EXPECT_TRUE(IsShown("ExitGameAlart"));
    Tap("ExitGameAlart/no");
    AwaitSwitch();
    EXPECT_TRUE(CanTap("KSHomeDialog/contest"));
}

TEST_F(Navigation, ASignedInPlayerStillPractisesThroughEndless) {
    SignIn();
    Tap("endless");
    // Being signed in must not send the press elsewhere: the race scene still loads, in endless
    // mode.
    EXPECT_TRUE(AwaitScene("ChunkTestBed"));
    EXPECT_EQ(Game().Mode(), GameMode::kGameModeEndless);
}

TEST_F(Navigation, OnlyAnUnlockedEscapeTrackStarts) {
    Follow("UIMainMenu/checkpoint");
    EXPECT_EQ(VisibleText("CheckPointCell[0]"), "escape track 01\nfirst splash\nbeat 500 m.\nin 0:40 min.\n");
    Follow("CheckPointCell[1]");
    // A press on a locked track changes nothing, so the menu scene is still the current one.
    EXPECT_EQ(Scenes::Current(), "UI");

    auto& cell = *Find("CheckPointCell[0]").Owner().Get<CheckPointCell>();
    cell.SetStars(1);
    cell.SetStars(4);  // more than it can show: left as it was
    // The one star earned is at full brightness and the other two at half; equal red and blue mean
    // no tint.
    for (const auto& [star, shade] : {std::pair{"star1", 1.0f}, {"star2", 0.5f}, {"star3", 0.5f}}) {
        const Color colour = Find(std::string("CheckPointCell[0]/") + star).GetColor();
        EXPECT_NEAR(colour.r, shade, 0.01) << star;
        EXPECT_EQ(colour.r, colour.b) << star << " is grey";
    }
    // Seconds take two digits, the track number at least two; every line is in lower case.
    Find("CheckPointCell[2]")
        .Owner()
        .Get<CheckPointCell>()
        ->SetContent(SaveTable{{"Title", "Night Run"}, {"Distance", 1250}, {"TimeHigh", 125}, {"Stars", 0}, {"id", 9}});
    // The id counts from 0, so 9 is told as track 10. 125 seconds are 2 minutes and 5 seconds, and
    // the 5 is padded to "05".
    EXPECT_EQ(VisibleText("CheckPointCell[2]"), "escape track 10\nnight run\nbeat 1250 m.\nin 2:05 min.\n");

    // Steps of 160; both buttons show past 150, only "up" below 10, and "up" hides only past 2710.
    const auto& list = Find<ui::ScrollView>("CheckPointPage/list");
    EXPECT_FALSE(IsShown("CheckPointPage/down"));
    Follow("CheckPointPage/up");
    EXPECT_EQ(list.Scrolled().y, 160);
    EXPECT_TRUE(IsShown("CheckPointPage/up") && IsShown("CheckPointPage/down"));
    // Six more steps would lead to 160 + 6 * 160 = 1120, past the end, so the list stops at its
    // range.
    for (int step = 0; step < 6; ++step) Follow("CheckPointPage/up");
    EXPECT_EQ(list.Scrolled().y, list.ScrollRange().y);  // the last step stops at the end of the list
    EXPECT_TRUE(IsShown("CheckPointPage/up"));
    // The figures below depend on this range: four steps back from 748 leave 748 - 640 = 108. If
    // the list gets more or taller cells, this line fails first and says why.
    ASSERT_EQ(list.ScrollRange().y, 748);
    for (int step = 0; step < 4; ++step) Follow("CheckPointPage/down");
    EXPECT_EQ(list.Scrolled().y, 108);  // between 10 and 150 the buttons stay as they were
    EXPECT_TRUE(IsShown("CheckPointPage/down"));
    Follow("CheckPointPage/down");
    // 108 is less than a whole step, so the list stops at 0 and does not go below it.
    EXPECT_EQ(list.Scrolled().y, 0);
    EXPECT_FALSE(IsShown("CheckPointPage/down"));
    // The arrow keys press the buttons; up does nothing while its button is hidden.
    Key(input::Key::Up);
    RunFor(1);
    EXPECT_EQ(list.Scrolled().y, 0);
    // The keys are crossed with the buttons' names: Down scrolls on by 160 like the button "up",
    // and Up scrolls back like the button "down". At the top "down" is hidden, which is why the Up
    // key did nothing there.
    Key(input::Key::Down);
    RunFor(1);
    EXPECT_EQ(list.Scrolled().y, 160);
    Key(input::Key::Up);
    RunFor(1);
    EXPECT_EQ(list.Scrolled().y, 0);

    Tap("CheckPointCell[0]");
    EXPECT_TRUE(AwaitScene("ChunkTestBed"));
    EXPECT_EQ(Game().Mode(), GameMode::kGameModeCheckPoint);
}

// The text rolls up until it is 4000 units up and stands there; shown again, it starts over from -150.
TEST_F(Navigation, TheAboutTextRollsUpTo4000AndStartsOverAtTheNextVisit) {
    Follow("UIMainMenu/options");
    Follow("Options/about");
    Object& roll = Find<RollingText>("AboutPage/roll").Owner();
    // The text is already moving when the page has come, so the test can only say that it has left
    // its start at -150.
    EXPECT_GT(roll.LocalPosition().y, -150);
    EXPECT_EQ(TextOf("AboutPage/version"), "VERSION " + Loop::AppVersion());
    EXPECT_EQ(TextOf("AboutPage/about").substr(0, 19), "one jet ski, one ca") << "lower-cased";
    // Set just short of the end to skip the long roll. The last step may overshoot 4000, but by
    // less than one unit.
    roll.SetLocalPosition({0, 3999.9f, 0});
    RunFor(1);
    EXPECT_GE(roll.LocalPosition().y, 4000);
    EXPECT_LT(roll.LocalPosition().y, 4001);
    // Exactly 4000 already counts as the end, so a whole second must not move it at all.
    roll.SetLocalPosition({0, 4000, 0});
    RunFor(1);
    EXPECT_EQ(roll.LocalPosition().y, 4000);
    GoBack();
    Follow("Options/about");
    EXPECT_LT(roll.LocalPosition().y, 0);
}

TEST_F(Navigation, OptionsAreKeptAcrossARestart) {
    Follow("UIMainMenu/options");
    // The button shows the present state, so pressing "on" turns the music off, and "off" is what
    // has to be there after the restart.
    Tap("music/on");
    Tap("Options/tap");
    Find<ui::Slider>("sensitivity").SetValue(0.25f);
    Find<ui::Slider>("quality").SetValue(0.44f);
    EXPECT_EQ(AudioManager::MusicVolume(), 0);
    // The page is left before the restart, as a player would do, so whatever it stores on leaving
    // is stored too.
    GoBack();

    Restart();
    AwaitMenu();
    Follow("UIMainMenu/options");
    EXPECT_TRUE(IsShown("music/off"));
    // Sound effects were not touched, so switching the music off must not have taken them along.
    EXPECT_TRUE(IsShown("sfx/on"));
    EXPECT_TRUE(Find("Options/tap").IsSelected());
    // The slider's 0.25 comes back as a sensitivity of 1.25, and the quality of 0.44 as the stored
    // value of its level, 0.35.
    EXPECT_FLOAT_EQ(Game().SteerSensitivity(), 1.25f);
    EXPECT_FLOAT_EQ(Find<ui::Slider>("quality").Value(), 0.35f);
}

TEST_F(Navigation, QualityIsTakenInTenthsRoundedToEvenAndStoredPerLevel) {
    const struct {
        float slider, stored;
        int level;
        // 0.25 and 0.75 are exact in a float and so are true ties: 2.5 tenths go down to 2, 7.5 go
        // up to 8. 0.44 becomes 0.4, which is logged, while 0.35 is stored for level 1.
        const char* logged;
    } cases[] = {{0.44f, 0.35f, 1, "0.4"}, {0.25f, 0.2f, 0, "0.2"}, {0.8f, 0.8f, 3, "0.8"}, {0.75f, 0.8f, 3, "0.8"}};
    for (const auto& [slider, stored, level, logged] : cases) {
        Follow("UIMainMenu/options");
        Find<ui::Slider>("quality").SetValue(slider);
        // Preference, render level and logged value are read after the page has been left, not
        // while the slider is being moved.
        GoBack();
        EXPECT_FLOAT_EQ(prefs::GetFloat("QualityLevel"), stored) << slider;
        EXPECT_EQ(render::QualityLevel(), level) << slider;
        EXPECT_EQ(FlurryInterface::FlurryDict().at("Quality"), logged) << slider;
    }
}

TEST_F(Navigation, SupportWritesAMailWithTheDeviceAndMoreGamesNamesTheStore) {
    Tap("UIMainMenu/moreGames");
    // Links are collected and not opened. ASSERT guards the index on the next line.
    ASSERT_EQ(openedLinks.size(), 1u);
    EXPECT_EQ(openedLinks[0], storage::settings::WebPage("links.moreGames") + "?apptype=Tessalygoogleplay");

    Follow("UIMainMenu/options");
    Tap("Options/support");
    ASSERT_EQ(openedLinks.size(), 2u);
    const std::string start = "mailto:" + storage::settings::Text("links.supportMail") +
                              "?subject=Android%3A%20Talk%20To%20Us%20Zorvane%3A3%20Wake%20Blitz&body=";
    // Has to hold before the body is cut off by length, or the comparison below would start at the
    // wrong place.
    ASSERT_TRUE(openedLinks[1].starts_with(start)) << openedLinks[1];
    const native::DeviceInfo device = native::Device();
    // The body is decoded and compared as plain text, with the version and device figures taken
    // from the machine that runs the test.
    EXPECT_EQ(
        codec::UrlDecode(openedLinks[1].substr(start.size())),
        text::Format("-------------------------- \nMessage: \n-------------------------- \n\n***to be typed here** \n\n"
                     "-------------------------- \n--We need the following details to assist you further -- \n"
                     "-------------------------------------------------------- \nGame Name   : Zorvane:3 Wake Blitz\n"
                     "Game Version  :    {0}\nOS Version  :     {1}\nDevice Name  :    {2}\n"
                     "Device Model   :   {3}\n--------------------------------------------------------\n",
                     Loop::AppVersion(), device.operatingSystem, device.name, device.model));
}

}  // namespace
}  // namespace wb::game
