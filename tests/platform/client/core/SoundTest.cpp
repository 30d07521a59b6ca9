/*
 * Plays sounds through an SDKAudioManager spawned for each test and reads the outcome from the
 * audio sources that are children of its owner. Playing() turns those children into short strings,
 * so a test compares what sounds, how loud and in which child order, while ChildCount() shows
 * whether a source was added or reused.
 */
#include "platform/client/core/SDKAudioManager.h"
#include "platform/client/core/config/ConfigClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using enum SDKAudioClipType;
using testing::ElementsAre;

class Sounds : public test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        player = Spawn<SDKAudioManager>();
    }

    std::vector<std::string> Playing() const {
        std::vector<std::string> sounds;
        // Child order decides the order of the result, so the expected lists depend on which
        // source each sound took. One decimal hides float rounding in the volume.
        for (int i = 0; i < player->Owner().ChildCount(); ++i) {
            const auto* source = player->Owner().Child(i).Get<audio::Source>();
            if (source->IsPlaying())
                sounds.push_back(fmt::format("{} {:.1f}", source->GetClip().Name(), source->Volume()));
        }
        return sounds;
    }

    Handle<SDKAudioManager> player;
};

TEST_F(Sounds, OverlapAtTheServersVolumeAndReuseTheirSources) {
    player->PlaySFX(eButtonBack);
    player->PlaySFX(eWin, 0, true, 1);
    player->PlaySFX(eLost);
    player->PlaySFX(eSword, 0, false, 0);
    EXPECT_THAT(Playing(), ElementsAre("eButtonTap 0.5", "eWin 0.8"));

    RunFor(5);
    player->PlayOverridableSFX(eWin);
    EXPECT_THAT(Playing(), ElementsAre("eWin 0.8"));

    // Counted before eWin stops, so eReward has to fit into a source that is already there.
    const int sources = player->Owner().ChildCount();
    player->StopSFX(eWin);
    player->PlaySFX(eReward);
    EXPECT_THAT(Playing(), ElementsAre("eReward 0.7"));
    EXPECT_EQ(player->Owner().ChildCount(), sources);
}

TEST_F(Sounds, ASilentSoundStillTakesAFreeSource) {
    player->PlaySFX(eButtonTap);
    const int sources = player->Owner().ChildCount();
    player->PlaySFX(eLost);
    EXPECT_EQ(player->Owner().ChildCount(), sources + 1);
    // eLost added a source without being heard, and this call leaves the count as it is.
    player->PlaySFX(eSword, 0, false, 0);
    EXPECT_EQ(player->Owner().ChildCount(), sources + 1);
    player->PlaySFX(eWin);
    player->PlayOverridableSFX(eDialogSlideIn);
    EXPECT_EQ(player->Owner().ChildCount(), sources + 2);
    EXPECT_THAT(Playing(), ElementsAre("eButtonTap 0.5", "eWin 0.8"));
}

TEST_F(Sounds, AnOverridableSoundOnANewSourceTakesTheMainSourcesVolume) {
    // eWin reads 0.8 although 0.73 is passed, which would print as 0.7. eButtonTap reads 0.5
    // through PlaySFX, so its 0.8 below is the volume of eWin.
    player->PlaySFX(eWin, 0, true, 1, 0.73f);
    player->PlayOverridableSFX(eButtonTap);
    EXPECT_THAT(Playing(), ElementsAre("eWin 0.8", "eButtonTap 0.8"));
}

TEST_F(Sounds, AnOverridableSoundIsNotDoubledByAnIdleSourceAheadOfIt) {
    player->PlaySFX(eWin, 0, true, 1);
    player->PlaySFX(eSword, 0, true, 1);
    player->PlayOverridableSFX(eTimer, 0, true);
    // Leaves an idle source ahead of the one that plays eTimer. The second request must find the
    // running eTimer instead of starting another on the idle source.
    player->StopSFX(eSword);
    player->PlayOverridableSFX(eTimer, 0, true);
    const auto playing = Playing();
    EXPECT_EQ(std::ranges::count_if(playing, [](const std::string& each) { return each.starts_with("eTimer"); }), 1);
    EXPECT_EQ(playing.size(), 2u);
}

TEST_F(Sounds, ThePlayerOrTheServerCanSilenceThem) {
    player->MuteSFX();
    // Asked for while muted, so it must not be heard after the unmute either.
    player->PlaySFX(eWin);
    player->UnmuteSFX();
    server.ChangeSettings(json::Value::Object({{"disable_audio", true}}));
    Manager().Config().UpdateSettings();
    Settle();
    player->PlaySFX(eWin);
    player->PlayMusic(eWin, true);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

// Unmuting starts the music source again with what it holds, even while the server has audio off.
TEST_F(Sounds, UnmutingTheMusicRestartsItsTuneEvenWithAudioOff) {
    player->PlayMusic(eWin, true);
    player->MuteMusic();
    EXPECT_THAT(Playing(), testing::IsEmpty());
    server.ChangeSettings(json::Value::Object({{"disable_audio", true}}));
    Manager().Config().UpdateSettings();
    Settle();
    player->UnmuteMusic();
    EXPECT_THAT(Playing(), ElementsAre(testing::StartsWith("eWin")));
}

}  // namespace
}  // namespace wb::platform
