/*
 * Checks, on a booted app, that events reach the recorder as tags, attributions and dimensions,
 * that the boot takes its set time, and that a config update makes the stored progress load.
 * AnalyticsWiring lets AppTest start the client, while Boot replaces that step to count frames.
 */
#include "app/App.h"
#include "engine/codec/Codec.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/config/ConfigManager.h"
#include "platform/engagement/analytics/UserAnalyticsProgressManager.h"
#include "sandbox/engagement/AnalyticsRecorder.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {
namespace {

using namespace platform;
using testing::Contains;

class AnalyticsWiring : public AppTest {
protected:
    // As a member it is constructed before GoogleTest calls SetUp.
    sandbox::AnalyticsRecorder recorder;
};

TEST_F(AnalyticsWiring, TheBootedAppReportsToBothServices) {
    Events().OnRegistrationSuccessful("asha");
    EXPECT_THAT(recorder.Tags(), Contains(R"(New Registration {"step":"4_registration_success_playnow"})"));
    EXPECT_THAT(recorder.Attributions(), Contains("Registration Success"));
    EXPECT_EQ(recorder.Dimensions().at(2), "SinglePlayer");

    game::KSMainGameController::SharedInstance().SetGameMode(game::eGameMode::eContest);
    // Another event follows the change of mode, so the dimension is read after a fresh report.
    Events().OnTapWalletButton();
    EXPECT_EQ(recorder.Dimensions().at(2), "Tournament");
}

/// Counts the boot scene's frames: the platform comes up after a tenth of a second, the loading scene a second later.
class Boot : public AppTest {
protected:
    void StartClient() override {
        app::Start();
        // The second loop goes on from the frame where the first stopped, so the two counts don't
        // overlap. The limits keep a boot that hangs from looping for ever; the test then fails on
        // the times.
        for (; !Object::FindComponent<VelquinMirvoSDK>() && framesToHost < 100; ++framesToHost) Frame();
        for (; Scenes::Current() != "LoadingScene" && framesToLoading < 200; ++framesToLoading) Frame();
    }

    int framesToHost = 0;
    int framesToLoading = 0;
};

TEST_F(Boot, ThePlatformComesUpAfterATenthOfASecondAndTheLoadingSceneASecondLater) {
    // One frame either way is allowed, and 1e-9 for rounding: with frames of 0.02 s, 4 to 6 of
    // them would pass.
    EXPECT_NEAR(framesToHost * frameSeconds, 0.1, frameSeconds + 1e-9);
    EXPECT_NEAR(framesToLoading * frameSeconds, 1, frameSeconds + 1e-9);
}

TEST_F(AnalyticsWiring, NewCollectablesReloadTheProgress) {
    const UserAnalyticsProgressManager& progress = UserAnalyticsProgressManager::SharedInstance();
    storage::prefs::SetInt("file_delete_userdata", 1);  // an older build's file is gone already
    // The file is written after the boot, so what is found below must have been read since. The
    // update's own content is an empty object and contributes no progress.
    storage::Write("anltycs_junk_data.json", R"({"TournamentsProgress": {"t1": {"Attempt": 2}}})");
    game::ConfigManager::SharedInstance().UpdateConfig("collectables", "hash", codec::Base64Encode(codec::Gzip("{}")));
    ASSERT_NE(progress.GetTournamentProgress("t1"), nullptr);
    EXPECT_EQ(progress.GetTournamentProgress("t1")->Attempt, 2);
}

}  // namespace
}  // namespace wb::test
