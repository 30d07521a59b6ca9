/*
 * Checks the effects around the jet ski, the rocking of floating props and the stored quality
 * level. The race tests start on open water and then set speed, tilt or time directly, reading the
 * result from the particle effects, the sources or an object's active children. The quality tests
 * need no race and use the plain headless fixture.
 */
#include "engine/audio/Source.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/storage/Preferences.h"
#include "game/race/effects/CEffectsManager.h"
#include "game/race/effects/Qualitysettings.h"
#include "game/race/effects/Waves.h"
#include "game/race/jetski/CJS_SpeedLimiter.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class Effects : public test::RaceTest {
protected:
    // Counts active children only; ones that are switched off but still attached do not count.
    static int Showing(const Object& carrier) { return std::ranges::count_if(carrier.Children(), &Object::IsActive); }
};

TEST_F(Effects, EachBurstIsLentForItsOwnSecond) {
    StartOnOpenWater();
    Object& carrier = Object::Create("Carrier");
    CEffectsManager::SharedInstance()->PlayPowerUpCollectableEffect(carrier);
    RunFor(0.5);
    CEffectsManager::SharedInstance()->PlayPowerUpCollectableEffect(carrier);
    // The second burst starts 0.5 seconds after the first. The looks come at 0.5, 1.1 and 1.7
    // seconds: both showing, then only the second at an age of 0.6, then neither.
    for (const int expected : {2, 1, 0}) {
        EXPECT_EQ(Showing(carrier), expected);
        RunFor(0.6);
    }
}

TEST_F(Effects, ThereIsOneAuraHoweverOftenItIsSwitched) {
    StartOnOpenWater();
    CEffectsManager& effects = *CEffectsManager::SharedInstance();
    Object& carrier = Object::Create("Carrier");
    for (int round = 0; round < 3; ++round) {
        effects.PlayInvissibleEffect(carrier);
        // Each call is made twice, so a repeated show must not add an aura and a repeated hide
        // must do no harm.
        effects.PlayInvissibleEffect(carrier);
        EXPECT_EQ(Showing(carrier), 1);
        effects.HideInvissibleEffect();
        effects.HideInvissibleEffect();
        EXPECT_EQ(Showing(carrier), 0);
    }
    // One child after three rounds means the same object was used again each time.
    EXPECT_EQ(carrier.ChildCount(), 1);
}

TEST_F(Effects, AnAuraThatIsNoLongerShowingIsHandedOutAfresh) {
    StartOnOpenWater();
    CEffectsManager& effects = *CEffectsManager::SharedInstance();
    Object& carrier = Object::Create("Carrier");
    effects.PlayInvissibleEffect(carrier);
    // The aura is switched off behind the manager's back. The next call must notice that instead
    // of taking it as still showing.
    carrier.Child(0).SetActive(false);
    effects.PlayInvissibleEffect(carrier);
    EXPECT_EQ(Showing(carrier), 1);
    effects.HideInvissibleEffect();
    EXPECT_EQ(Showing(carrier), 0);
}

TEST_F(Effects, TheSprayShowsAtSpeedAndStopsInAJump) {
    StartOnOpenWater();
    const Object& plume = *Ski().Trans().Find("WaterEffect/Left");
    SendOff(kMiddleLaneX, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(plume.Get<render::ParticleEffect>()->Tint().a, 0.6f);
    EXPECT_GT(plume.Get<audio::Source>()->Volume(), 0);
    Ski().StartJump();
    Frame();
    EXPECT_EQ(plume.Get<render::ParticleEffect>()->Tint().a, 0);
    EXPECT_EQ(plume.Get<audio::Source>()->Volume(), 0);
}

// The tint rises with the share of top speed up to seven tenths, and then steps up.
TEST_F(Effects, TheSprayClearsUpToSevenTenthsOfTopSpeedAndThenStepsUpAndTheSplashStopsRisingAtTwenty) {
    StartOnOpenWater();
    const auto& plume = *Ski().Trans().Find("WaterEffect/Left")->Get<render::ParticleEffect>();
    const float topSpeed = Ski().Trans().Get<CJS_SpeedLimiter>()->TopSpeed();
    Time::SetScale(0);  // no physics step comes between the speed set here and the spray that reads it
    // Up to a share of 0.7 the alpha is half the share, so 0.5 gives 0.25 and 0.7 gives 0.35. At
    // 0.71 it jumps to 0.6 and stays there, even above top speed.
    for (const auto& [share, alpha] :
         {std::pair{0.0f, 0.0f}, {0.5f, 0.25f}, {0.7f, 0.35f}, {0.71f, 0.6f}, {0.8f, 0.6f}, {1.2f, 0.6f}}) {
        SCOPED_TRACE(share);
        // With a top speed of 90, a share of 0.5 sets a velocity of 90 * 0.5 / 3.6 = 12.5.
        Ski().Rigidbody().SetVelocity(Ski().Trans().Forward() * (share * topSpeed / 3.6f));
        Frame();
        EXPECT_NEAR(plume.Tint().a, alpha, 1e-6);
    }
    // The splash on the surface behind follows the speed up to 20.
    const auto& splash = *Object::FindByName("WaterSurfaceSplash")->Get<render::ParticleEffect>();
    for (const auto& [speed, rate] : {std::pair{0.0f, 0.0f}, {12.5f, 12.5f}, {20.0f, 20.0f}, {31.0f, 20.0f}}) {
        Ski().Rigidbody().SetVelocity(Ski().Trans().Forward() * speed);
        Frame();
        // Both parts of the rate are the same number, so there is no random spread.
        EXPECT_EQ(splash.Style().rate, Vec2(rate)) << speed;
    }
    Time::SetScale(1);
}

TEST_F(Effects, APlumeOnTheInsideOfALeanDiesSoonerAndTheOtherLivesLonger) {
    StartOnOpenWater();
    // The styles are kept by reference, so the checks after the lean read the current values.
    const auto& left = Ski().Trans().Find("WaterEffect/Left")->Get<render::ParticleEffect>()->Style();
    const auto& right = Ski().Trans().Find("WaterEffect/Right")->Get<render::ParticleEffect>()->Style();
    Frame();
    EXPECT_EQ(left.lifetime.x, left.lifetime.y);
    EXPECT_EQ(right.lifetime, left.lifetime);

    input::feed::SetKey(input::Key::Left, true);
    RunFor(1.5);
    const float tilt = input::Tilt().x;
    ASSERT_LT(tilt, -0.2f);
    // A tilt of -0.5, for example, would leave the left plume 0.3, against 1.2 on the right. Only
    // the upper ends differ; the lower ends stay equal.
    EXPECT_FLOAT_EQ(left.lifetime.y, tilt + 0.8f);
    EXPECT_FLOAT_EQ(right.lifetime.y, 1.2f);
    EXPECT_EQ(left.lifetime.x, right.lifetime.x);
    input::feed::SetKey(input::Key::Left, false);
}

TEST_F(Effects, AFloatingPropRocksEveryFrameWhetherDrawnOrNot) {
    Buoyancee& prop = Spawn<Buoyancee>("Barrel");
    RunFor(0.3);
    // The rocking depends on the clock alone, so the expected angles can be worked out from the
    // current time without following earlier frames.
    const auto t = static_cast<float>(Time::Now());
    const float x = 0.2f * (2.58f * std::sin(5.5f * t) + 1.025f * std::sin(4.7f * t) + 2.125f * std::sin(7.3f * t));
    const float z = 2.015f * std::sin(5.5f * t) + 1.51f * std::sin(4.7f * t) + 1.53f * std::sin(7.3f * t);
    const Quat expected = FromEuler(x, 0, z);
    // A quaternion and its negative are the same rotation, hence the absolute value; 1 means the
    // two agree.
    EXPECT_NEAR(std::abs(glm::dot(prop.Owner().LocalRotation(), expected)), 1, 1e-5);
}

using Quality = test::HeadlessTest;

TEST_F(Quality, TheFirstLaunchStoresTheDefaultAndLaterOnesApplyTheChoice) {
    Spawn<Qualitysettings>();
    Frame();
    EXPECT_FLOAT_EQ(storage::prefs::GetFloat("QualityLevel"), 0.7f);

    // Chosen value, level applied, value stored. The stored value can differ from the choice: 0.3
    // gives level 1 and is kept as 0.35, and 0.75 is kept as 0.7. The levels do not simply rise,
    // since 0.8 gives 3 but 1.2 gives 2.
    const std::tuple<float, int, float> cases[] = {
        {0.25f, 0, 0.25f}, {0.3f, 1, 0.35f}, {0.75f, 2, 0.7f}, {0.8f, 3, 0.8f}, {1.2f, 2, 1.2f}};
    for (const auto& [chosen, level, stored] : cases) {
        Qualitysettings::SetQualtiySettings(chosen);
        // The choice has to survive a restart and be applied by a newly made component on its
        // first frame.
        Restart();
        Spawn<Qualitysettings>();
        Frame();
        EXPECT_EQ(render::QualityLevel(), level);
        EXPECT_FLOAT_EQ(storage::prefs::GetFloat("QualityLevel"), stored);
    }
}

}  // namespace
}  // namespace wb::game
