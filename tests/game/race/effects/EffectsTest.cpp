#include "engine/audio/Source.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/storage/Preferences.h"
#include "game/race/effects/CEffectsManager.h"
#include "game/race/effects/Qualitysettings.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class Effects : public test::RaceTest {
protected:
    static int Showing(const Object& carrier) { return std::ranges::count_if(carrier.Children(), &Object::IsActive); }
};

TEST_F(Effects, EachBurstIsLentForItsOwnSecond) {
    StartOnOpenWater();
    Object& carrier = Object::Create("Carrier");
    CEffectsManager::SharedInstance()->PlayPowerUpCollectableEffect(carrier);
    RunFor(0.5);
    CEffectsManager::SharedInstance()->PlayPowerUpCollectableEffect(carrier);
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
        effects.PlayInvissibleEffect(carrier);
        EXPECT_EQ(Showing(carrier), 1);
        effects.HideInvissibleEffect();
        effects.HideInvissibleEffect();
        EXPECT_EQ(Showing(carrier), 0);
    }
    EXPECT_EQ(carrier.ChildCount(), 1);
}

TEST_F(Effects, AnAuraThatIsNoLongerShowingIsHandedOutAfresh) {
    StartOnOpenWater();
    CEffectsManager& effects = *CEffectsManager::SharedInstance();
    Object& carrier = Object::Create("Carrier");
    effects.PlayInvissibleEffect(carrier);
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

using Quality = test::HeadlessTest;

TEST_F(Quality, TheFirstLaunchStoresTheDefaultAndLaterOnesApplyTheChoice) {
    Spawn<Qualitysettings>();
    Frame();
    EXPECT_FLOAT_EQ(storage::prefs::GetFloat("QualityLevel"), 0.7f);

    const std::tuple<float, int, float> cases[] = {
        {0.25f, 0, 0.25f}, {0.3f, 1, 0.35f}, {0.75f, 2, 0.7f}, {0.8f, 3, 0.8f}};
    for (const auto& [chosen, level, stored] : cases) {
        Qualitysettings::SetQualtiySettings(chosen);
        Restart();
        Spawn<Qualitysettings>();
        Frame();
        EXPECT_EQ(render::QualityLevel(), level);
        EXPECT_FLOAT_EQ(storage::prefs::GetFloat("QualityLevel"), stored);
    }
}

}  // namespace
}  // namespace wb::game
