/*
 * Checks the menus' small parts one by one: text and number helpers, hue colours, the long press,
 * the blinking objective, the winners' banner, the picture cache and the objective cells. Pure
 * functions run as plain tests, while the rest use the menu fixture and move time on by frames or
 * seconds. The last tests define scenes from templates, in which simpler garage and objectives
 * pages take the place of the shipped ones under the same page names. Those tests tap the same
 * buttons in a row, and each expected text depends on the taps before it.
 */
#include <atomic>

#include "common/widgets/ButtonLongPress.h"
#include "engine/core/Template.h"
#include "engine/storage/Preferences.h"
#include "game/menus/garage/UpgradeAnimation.h"
#include "game/menus/objectives/ObjectiveCompletePanel.h"
#include "game/menus/objectives/ObjectivePage.h"
#include "game/menus/widgets/AutoScrollBannert.h"
#include "game/menus/widgets/ColorHSV.h"
#include "game/menus/widgets/Pulses.h"
#include "game/menus/widgets/Utility.h"
#include "game/menus/widgets/WWWTextureCache.h"
#include "tests/support/app/MenuTest.h"

namespace wb::game {
namespace {

// Adds to the menu fixture a way to swap in a scene with the simpler objectives page; tests that
// do not call it run on the ordinary menu.
class Widgets : public test::MenuTest {
protected:
    /// The simpler objectives page, in a scene of its own, for a player at that level.
    void OpenTheSimplerObjectivesPageAt(int level) {
        // The text passes through fmt, so each brace of the JSON is doubled; the one single pair,
        // after m_level, takes the level.
        Template::Define("Scenes/Goals", fmt::format(R"({{"children": [
            {{"template": "Prefabs/Audio/MenuAudio"}},
            {{"name": "MainStrip", "components": [{{"type": "MainStrip", "m_scaleSpeed": 1000}}]}},
            {{"name": "Goals", "components": [{{"type": "objectiveTest", "m_level": {}}}]}},
            {{"name": "MenuController", "components": [{{"type": "MenuController"}}]}}]}})",
                                                     level));
        Scenes::Load("Goals");
        // Lets the new scene run for three frames before a page is opened in it.
        Frames(3);
        Open(MS_OBJECTIVE_PAGE);
    }
};

TEST(MenuHelpers, NamesAreTrimmedAndTargetsRounded) {
    // Twelve characters are kept, the space included, and the dots come on top of them. The
    // shorter name below is not cut, but is put in lower case too.
    EXPECT_EQ(Utility::GetTrimmedName("Wilhelmina Jones", 12), "wilhelmina j...");
    EXPECT_EQ(Utility::GetTrimmedName("ABC", 12), "abc");
    // A tie goes down: 25 in tens gives 20 and 150 in hundreds gives 100, while 151 gives 200.
    // Values up to 10 stay as they are, so 8 does not become 10 and 10 in hundreds does not become
    // 0.
    for (const auto& [value, step, expected] : {std::tuple(23, 5, 25),
                                                {22, 5, 20},
                                                {25, 10, 20},
                                                {26, 10, 30},
                                                {8, 5, 8},
                                                {10, 100, 10},
                                                {150, 100, 100},
                                                {151, 100, 200}}) {
        EXPECT_EQ(Utility::ClosestMultiple(value, step), expected) << value;
    }
}

TEST(MenuHelpers, ColoursSurviveTheWayThroughHue) {
    // A grey, which has no hue, and one colour from each sixth of the hue circle, so that every
    // branch of the usual conversion is passed through.
    for (const char* hex : {"808080", "ff0000", "c8e020", "20e080", "2080e0", "8020e0", "e02080"}) {
        const Color color = *Color::FromHex(hex), back = ColorHSV(color).ToColor();
        EXPECT_LT(glm::distance(Vec3(color.r, color.g, color.b), Vec3(back.r, back.g, back.b)), 1e-5) << hex;
    }
    // -1 marks a colour without hue; 0 would mean red.
    EXPECT_EQ(ColorHSV(Color{0.5f, 0.5f, 0.5f, 1}).h, -1);
    EXPECT_EQ(ColorHSV(360, 1, 1).ToColor().b, 0);
    // A hue beyond the circle is cut to 360 and not wrapped round to 40.
    EXPECT_EQ(ColorHSV(400, 0.5f, 0.25f).ToString(), "h: 360.00, s: 0.50, v: 0.25, a: 1.00");
    // Hues are blended as plain numbers: halfway between 350 and 10 is 180, though the short way
    // round would pass through 0.
    EXPECT_EQ(ColorHSV::Lerp(ColorHSV(350, 1, 1), ColorHSV(10, 1, 1), 0.5f).h, 180) << "the long way round";
}

TEST_F(Widgets, ALongPressRepeatsUntilItIsLetGo) {
    std::vector<float> times;
    auto& press = Find("invite").Owner().Add<ButtonLongPress>();
    press.PointerLongPressEvent.Add(&press, [&](float time) { times.push_back(time); });
    std::vector<std::string> printed;  // what reaches the console at its ordinary level
    // Lines below Info are left out, so the exact count further down is not upset by debug output.
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Info) printed.emplace_back(line);
    });
    Press("invite");
    RunFor(2.5);
    Release();
    // A press that went on after the release would add calls during this second and break the
    // count.
    RunFor(1);
    ASSERT_NEAR(times.size(), 16, 1);
    // The first call comes with the press itself and not after a first interval.
    EXPECT_LT(times.front(), 0.05f);
    // One line for the click, one for each repeat and one for the release.
    ASSERT_EQ(printed.size(), times.size() + 2);
    EXPECT_EQ(printed.front(), "OnClick");
    EXPECT_TRUE(printed[1].starts_with("pointer press time : ")) << printed[1];
    EXPECT_EQ(printed.back(), "pointer up ");
}

// Past two half-periods it goes dark and comes back after one, while its check mark shows; the fourth time it stays.
TEST_F(Widgets, ACompletedObjectiveBlinksThreeTimesAndStaysShown) {
    Object& objective = Object::Create("Objective");
    auto& blink = Spawn<blinkingButton>("Blink");
    // The blinker sits on an object apart from the one it hides, so it stays active itself during
    // the dark phases.
    blink.m_Objective = &objective;
    blink.m_checkBox = &Find("invite");
    blink.m_duration = 0.5f;
    std::string seen;
    // Fifty samples a tenth of a second apart, so each row of the expected text is one second: a
    // second lit, three times half dark and half lit, then lit to the end.
    for (int tenth = 0; tenth < 50; ++tenth) {
        RunFor(0.1);
        seen += objective.IsActiveSelf() ? '#' : '.';
    }
    EXPECT_EQ(seen,
              "##########"
              ".....#####"
              ".....#####"
              ".....#####"
              "##########");
}

TEST_F(Widgets, TheWinnersBannerTurnsItsPagesAlsoAfterItWasHidden) {
    const ui::Pager& banner = *Object::FindComponent<ui::Pager>();
    RunFor(3);
    EXPECT_EQ(banner.Page(), 1);
    Follow("UIMainMenu/options");
    GoBack();
    // Read after the return and not assumed, since the check concerns the turning from here on,
    // not what happened while the banner was hidden.
    const int page = banner.Page();
    RunFor(3.5);
    EXPECT_EQ(banner.Page(), page + 1);
}

// A tap that drags nothing leaves the banner where it is until the platform's screens close, which turns a page and
// starts the turning again.
TEST_F(Widgets, ATapStopsTheWinnersBannerUntilThePlatformCloses) {
    const ui::Pager& banner = *Object::FindComponent<ui::Pager>();
    RunFor(0.5);
    Tap("winners");
    const int page = banner.Page();
    // Seven seconds would hold two of the usual turns of about three seconds, so an unchanged page
    // means the turning has stopped.
    RunFor(7);
    EXPECT_EQ(banner.Page(), page);

    Object::FindComponent<AutoScrollBannert>()->SdkClosed();
    RunFor(1);
    EXPECT_EQ(banner.Page(), page + 1);
    RunFor(3);
    EXPECT_EQ(banner.Page(), page + 2);
}

TEST_F(Widgets, PicturesShareOneDownloadAndRetryOnlyFailedOnesFourTimes) {
    // Atomic and shared because the route's handler counts the requests and may do so on another
    // thread; its own copy of the pointer keeps the counter alive as long as the route.
    const auto requests = std::make_shared<std::atomic<int>>();
    server.AddRoute("/photos/", [requests, png = ui::Picture::Filled(4, 4, Color()).EncodePng()](
                                    const sandbox::HttpRequest& request) {
        ++*requests;
        if (request.path.ends_with("text")) return sandbox::HttpResponse{.body = "not a picture"};
        return request.path.ends_with("good") ? sandbox::HttpResponse{.body = png}
                                              : sandbox::HttpResponse{.status = 404};
    });
    std::vector<ui::Picture> pictures;
    auto& cache = WWWTextureCache::InstantiateGlobal("WebTextureCache");
    // A failed fetch calls back as well, with an empty picture, so the size of pictures counts
    // finished fetches and not successes.
    const auto fetch = [&](const char* name) {
        cache.StartRoutine(cache.GetTexture(server.PlainUrl() + "/photos/" + name,
                                            [&](const ui::Picture& picture) { pictures.push_back(picture); }));
    };
    fetch("good");
    // Asked for while the first fetch is still open, so it has to join that download. The third
    // fetch, a second later, is served from the cache.
    fetch("good");
    RunFor(1);
    fetch("good");
    fetch("bad");
    fetch("text");  // a reply that came is not asked for again, picture or not
    RunFor(1);
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_TRUE(pictures[0] && pictures[0] == pictures[1] && pictures[0] == pictures[2]);
    EXPECT_FALSE(pictures[3]);
    EXPECT_FALSE(pictures[4]);
    // One request for the good picture, four for the missing one and one for the text.
    EXPECT_EQ(*requests, 1 + 4 + 1);

    fetch("bad");  // failures are not remembered
    RunFor(1);
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_FALSE(pictures[5]);
    // The second fetch of the missing picture makes four new requests, which brings the total from
    // 6 to 10.
    EXPECT_EQ(*requests, 1 + 4 + 1 + 4);
}

TEST_F(Widgets, AnObjectiveShowsWhatIsLeftAndWhatASkipCosts) {
    Game().SetCurrentLevelNumber(2);
    auto& cell = Spawn<ObjectiveCompletePanel>().GetView().Item("cells").Add<ObjectiveCell>();
    // The target of 23 is shown as 25, and what is left is counted from that: 25 less 4.5 is 20.5,
    // shown as 21. Counting from 23 would leave 18.5.
    SaveTable record{{"title", "Collect {0} Coins"},
                     {"numericTarget", 23},
                     {"curState", 1},
                     {"inProgressTargetData", 4.5f},
                     {"complexity", 2}};
    cell.SetContent(record, 0);
    EXPECT_EQ(TextOf("ObjectiveCell/title"), "collect 25 coins");
    EXPECT_EQ(TextOf("remaining"), "21 to go");
    EXPECT_EQ(TextOf("skipCost"), "750");

    // State 2 is a completed objective: the check mark appears and there is nothing left to skip.
    record.Set("curState", 2);
    cell.SetContent(record, 0);
    EXPECT_TRUE(IsShown("checkmark"));
    EXPECT_FALSE(IsShown("ObjectiveCell/skip"));
}

TEST_F(Widgets, AnObjectivesTargetKeepsUpToTenAndOtherwiseGoesToTheClosestFive) {
    auto& cell = Spawn<ObjectiveCompletePanel>().GetView().Item("cells").Add<ObjectiveCell>();
    // 8 and 10 are kept, 12 and 22 go down, 13 and 23 go up. With no progress made, the remaining
    // count must equal the rounded target, not the one in the record.
    for (const auto& [target, shown] :
         {std::pair{8, "8"}, {10, "10"}, {22, "20"}, {23, "25"}, {13, "15"}, {12, "10"}}) {
        cell.SetContent(SaveTable{{"title", "Ride {0} m"},
                                  {"numericTarget", target},
                                  {"curState", 1},
                                  {"inProgressTargetData", 0},
                                  {"complexity", 1}},
                        0);
        EXPECT_EQ(TextOf("ObjectiveCell/title"), std::string("ride ") + shown + " m") << target;
        EXPECT_EQ(TextOf("remaining"), std::string(shown) + " to go") << target;
    }
}

TEST_F(Widgets, TheSimplerPagesCanStandInForTheShippedOnes) {
    Template::Define("Scenes/Simple", R"({"children": [
        {"template": "Prefabs/Audio/MenuAudio"},
        {"name": "MainStrip", "components": [{"type": "MainStrip", "m_scaleSpeed": 1000}]},
        {"name": "Garage", "components": [{"type": "UpgradeAnimation"}]},
        {"name": "Second", "components": [{"type": "UpgradeAnimation"}]},
        {"name": "Goals", "components": [{"type": "objectiveTest"}]},
        {"name": "MenuController", "components": [{"type": "MenuController"}]}]})");
    Scenes::Load("Simple");
    Frames(3);
    // Two objects offer the same garage page. The second is turned down with this message, and the
    // steps below work with the object named Garage.
    EXPECT_TRUE(Logged("Page already there MS_UPGRADE_PAGE"));

    Open(MS_UPGRADE_PAGE);
    Follow("Garage/right");
    Follow("Garage/Nitro");
    EXPECT_TRUE(Object::FindByName("Boat1(Clone)"));
    // The length is stored under the jet ski's index, which is 1 after the step to the right.
    EXPECT_EQ(storage::prefs::GetInt("NitroBarLength1"), 25);

    // The bar grows by a whole pixel at most once a frame, and no faster than a hundred a second.
    frameSeconds = 1.0 / 200;
    // At 200 frames a second the limit of a hundred pixels a second allows half a pixel a frame,
    // so growing from 25 to 50 takes about 50 frames.
    Tap("Garage/Nitro");
    int frames = 0;
    // The stored length changes when the bar has arrived, which ends the loop; the cap of 200
    // frames ends it too if that never happens.
    for (; storage::prefs::GetInt("NitroBarLength1") == 25 && frames < 200; ++frames) Frame();
    EXPECT_EQ(storage::prefs::GetInt("NitroBarLength1"), 50);
    EXPECT_NEAR(frames, 50, 3);
    frameSeconds = kFrameSeconds;

    Open(MS_OBJECTIVE_PAGE);
    Tap("objective1");
    EXPECT_EQ(TextOf("objective1"), "Collect X coins 3");
}

TEST_F(Widgets, TheSimplerObjectivesPageDrawsItsTextsByItsLevel) {
    OpenTheSimplerObjectivesPageAt(4);
    // Above level 3 a change never stops early, and the third button has no texts to draw from.
    Tap("objective1");
    EXPECT_EQ(TextOf("objective1"), "Cover X m in single ride 5");
    Tap("objective3");
    EXPECT_EQ(TextOf("objective3"), "Collect X coins in a ride 2");
}

TEST_F(Widgets, AtLevelThreeTheSimplerObjectivesPageDrawsBothKindsFromOneCounter) {
    OpenTheSimplerObjectivesPageAt(3);
    EXPECT_EQ(TextOf("objective3"), "Use Nitro X times 7 ");
    // The counter stands at 2: the first hard draw is the first hard text, already shown.
    Tap("objective3");
    EXPECT_EQ(TextOf("objective3"), "Use Nitro X times 7 ");
    // The next hard draw moves the shared counter on from text 7 to text 8, where the easy draw
    // below finds it.
    Tap("objective3");
    EXPECT_EQ(TextOf("objective3"), "Use SaveMe X times 8 ");
    // From a hard text the easy draw goes round to the first; the first two labels then differ.
    Tap("objective1");
    EXPECT_EQ(TextOf("objective1"), "Cover X m distance 0");
    Tap("objective2");
    EXPECT_EQ(TextOf("objective2"), "Earn X score 1");
    // The easy draws have taken the shared counter back below the hard texts, so this draw begins
    // again at 7 and does not go on from 8.
    Tap("objective3");
    EXPECT_EQ(TextOf("objective3"), "Use Nitro X times 7 ");
}

}  // namespace
}  // namespace wb::game
