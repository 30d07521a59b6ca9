/*
 * Drives the race's banners, health bar, floating texts and damage flash, and checks what they
 * show over time. Health reaches them either as a raised update event or through the health
 * handler, and banners are asked for directly. Much of this is timed, so the waits are part of
 * each check, including those inside the fixture's Banner.
 */
#include "game/race/hud/BloodDamageEffect.h"
#include "game/race/hud/HealthBar.h"
#include "game/race/hud/UINotification.h"
#include "game/shell/state/CS_HealthHandler.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

using enum GameEventType;

class HudWidgets : public test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        StartOnOpenWater();
        banners = Object::FindComponent<UINotification>();
    }

    // Raises the event that the widgets listen to without changing the health held by the handler.
    static void ReportHealth(int health) {
        SaveTable info;
        info.Set("CurrentHealth", health);
        CS_HealthHandler::OnHealthUpdate.Raise(info);
    }

    // Each call uses up 0.6 seconds before it looks, which counts towards the time a short banner
    // has left. An empty string means that the plate is hidden.
    std::string Banner() {
        RunFor(0.6);
        return IsShown("eventPlate") ? TextOf("eventText") : "";
    }

    Handle<UINotification> banners;
};

TEST_F(HudWidgets, KeptBannersTakeTurnsAndShortOnesAreDropped) {
    // The last argument marks a short banner; with false it is kept until its animation is
    // completed. Removing ScoreMultiplier takes out the older of the two waiting, so second
    // survives.
    banners->DisplayGameEventNotification(Magnet, "first", false);
    banners->DisplayGameEventNotification(ScoreMultiplier, "removed", false);
    banners->DisplayGameEventNotification(ScoreMultiplier, "second", false);
    banners->DisplayGameEventNotification(NearMiss, "dropped", true);
    banners->RemoveGameEventFromPersistentList(ScoreMultiplier);
    // Three seconds are not enough to end a kept banner; first must still be there.
    RunFor(3);
    for (const char* expected : {"first", "second", ""}) {
        EXPECT_EQ(Banner(), expected);
        banners->CompleteGameEventAnimation();
    }

    banners->DisplayGameEventNotification(Gem, "short", true);
    // Unlike NearMiss above, a finished objective waits its turn even though it is short and
    // another banner is showing.
    banners->DisplayGameEventNotification(OnObjectiveFinished, "waits", true);
    EXPECT_EQ(Banner(), "short");
    RunFor(1.3);
    EXPECT_EQ(TextOf("finishedText"), "waits");
    EXPECT_NE(Object::FindByName("arcaneExplosionBase/Burst"), nullptr);
    RunFor(1.3);
    EXPECT_FALSE(banners->IsShowingGameEventNotification());
}

TEST_F(HudWidgets, TheLastHealthAndARestartClearTheBanners) {
    // Running out of health ends the objective line at once; a restart lets it go out by itself.
    const std::pair<std::function<void()>, bool> endings[] = {{[] { ReportHealth(0); }, false},
                                                              {[] { Race().ResetGame(); }, true}};
    for (const auto& [end, objectiveStays] : endings) {
        banners->DisplayGameEventNotification(Magnet, "shown", false);
        banners->DisplayGameEventNotification(ScoreMultiplier, "queued", false);
        banners->ShowObjectiveUIPNotifcation("objective");
        // One point of health left must not clear anything; only 0 does.
        ReportHealth(1);
        EXPECT_TRUE(banners->IsShowingGameEventNotification());
        end();
        Frames(3);
        EXPECT_FALSE(banners->IsShowingGameEventNotification());
        EXPECT_EQ(IsShown("objectiveBanner"), objectiveStays) << TextOf("objectiveText");
        // The wait gives the queued banner time to come up, had it outlived the clearing.
        RunFor(3);
        EXPECT_FALSE(banners->IsShowingGameEventNotification());
    }
}

// The warning panel drops from its rest at 400 to its anchor at 50 units a second, goes back up, and starts over.
TEST_F(HudWidgets, TheWarningPanelDropsToItsAnchorAndBackForEver) {
    Object& panel = Object::Create("NotificationPanel");
    Object::Create("TopAnchor").SetLocalPosition({0, 300, 0});
    panel.SetLocalPosition({0, 100, 0});
    // The driver is added last, when the panel and its anchor already exist. The height of 100
    // given to the panel has no effect on the result: after one second it is at 400 - 50 = 350.
    Object::Create("Warning").AddNamed("Notification");
    std::vector<float> heights;
    for (int second = 0; second < 6; ++second) {
        RunFor(1);
        heights.push_back(std::round(panel.LocalPosition().y));
    }
    EXPECT_THAT(heights, testing::ElementsAre(350, 300, 350, 400, 350, 300));
}

TEST_F(HudWidgets, TheHealthBarRoundsUpAndChangesColour) {
    HealthBar& bar = *Object::FindComponent<HealthBar>();
    // Level, lit segments, green. The level times 14 is rounded up: 0.51 gives 7.14 and so 8,
    // exactly 0.5 gives 7, and 0.29 gives 4.06 and so 5.
    const std::tuple<float, int, float> cases[] = {
        {1, 14, 1}, {0.51f, 8, 1}, {0.5f, 7, 0.92f}, {0.29f, 5, 0}, {0, 0, 0}};
    for (const auto& [level, segments, green] : cases) {
        bar.SetHealthLevel(level);
        EXPECT_EQ(Count("HealthBar/segment"), segments);
        EXPECT_NEAR(Find("segments/segment").GetColor().g, green, 0.01);
    }
}

// Health counts in fourteenths, rounded half to even: 72 and 75 both make 10 of them, 50 makes 7. A change of that
// count hides and shows the bar four times in 0.9 s and leaves it shown.
TEST_F(HudWidgets, TheBarBlinksWhenItsCountOfSegmentsChanges) {
    CS_HealthHandler& health = *Object::FindComponent<CS_HealthHandler>();
    const Object& fill = Find("HealthBar/segments").Owner();
    const auto blinks = [&](int to) {
        health.SetHealthSystemParameter(ControlSystemConstants::kHealthSystemCurrentHealth, to);
        std::string seen;
        // Starting 0.05 seconds in puts each look midway between two steps of 0.1 seconds, clear
        // of the moments when the bar switches.
        RunFor(0.05);
        for (int step = 0; step < 10; ++step, RunFor(0.1)) seen += fill.IsActive() ? '+' : '-';
        return seen;
    };
    EXPECT_EQ(blinks(72), "-+-+-+-+++");
    // 75 is 10.5 fourteenths of 100, which goes to the even 10, the same count as for 72. Rounding
    // halves up would give 11 and a blink.
    EXPECT_EQ(blinks(75), "++++++++++");
    EXPECT_EQ(blinks(50), "-+-+-+-+++");
}

// A floating text takes its size and keeps the way it is mirrored; with a zero it is not mirrored at all.
TEST_F(HudWidgets, AFloatingTextKeepsItsMirroring) {
    // The size is always 0.8 and the depth 1; only the signs of x and y carry over. In the last
    // case the zero in x also drops the mirroring in y.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-2, -3, 5}, {-0.8f, -0.8f, 1}}, {{-2, 3, 5}, {-0.8f, 0.8f, 1}}, {{2, -3, 5}, {0.8f, -0.8f, 1}},
        {{2, 3, 5}, {0.8f, 0.8f, 1}},     {{0, -3, 5}, {0.8f, 0.8f, 1}},
    };
    for (const auto& [scale, expected] : cases) {
        Object& text = Object::Create("FloatingText");
        text.SetLocalScale(scale);
        text.AddNamed("FloatingTextDriver");
        Frame();
        EXPECT_EQ(text.LocalScale(), expected) << scale.x << " " << scale.y;
    }
}

TEST_F(HudWidgets, AHealthNoticeStartedOverARunningOneStillEnds) {
    auto& notice = *Object::FindComponent<healthbarnotification>();
    const auto& widget = *notice.Owner().Get<ui::Widget>();
    RunFor(6);  // past the notice that each race starts with
    notice.ShowNotification();
    // The first notice is still running when the second starts, so two runs could get in each
    // other's way.
    RunFor(0.15);
    notice.ShowNotification();
    RunFor(4);
    EXPECT_EQ(notice.count, 0);
    EXPECT_EQ(widget.Alpha(), 0);
    RunFor(2);
    EXPECT_EQ(widget.Alpha(), 0) << "and never again";
}

TEST_F(HudWidgets, TheCornersFlashForDamageOnly) {
    const auto full = static_cast<int>(State().GetJetSkiUpgradeCurrentValue(UpgradeType::kUpgradeHealth));
    // The reported health is cut to whole points before it is compared.
    const std::pair<float, bool> updates[] = {{full, false},     {full + 0.7f, false}, {-1, false},   {-1.5f, false},
                                              {full - 20, true}, {full - 0.5f, true},  {-0.5f, true}, {0, true}};
    for (const auto& [health, flashes] : updates) {
        SCOPED_TRACE(health);
        // The table is filled here because ReportHealth takes an int and would cut the fraction
        // before the event is raised.
        SaveTable info;
        info.Set("CurrentHealth", health);
        CS_HealthHandler::OnHealthUpdate.Raise(info);
        RunFor(0.2);
        EXPECT_EQ(IsShown("BloodDamageEffect/corners"), flashes);
    }
    RunFor(1);
    EXPECT_FALSE(IsShown("BloodDamageEffect/corners"));

    ReportHealth(full - 40);
    RunFor(0.2);
    auto& vignette = *Object::FindComponent<BloodDamageEffect>();
    // Switching the component off must hide the corners at once; no frame runs before the check.
    vignette.SetEnabled(false);
    EXPECT_FALSE(IsShown("BloodDamageEffect/corners")) << "switched off in the middle of a flash";
    vignette.SetEnabled(true);
}

}  // namespace
}  // namespace wb::game
