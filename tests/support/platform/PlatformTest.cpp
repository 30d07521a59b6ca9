/*
 * Runs the platform's screens for a test and walks through them by typing and tapping. The servers
 * have no clock of their own here: AfterFrame passes on the time that the frames took. Steps that
 * bring up a screen end in Rest, so that the next tap meets one that has settled. TearDown turns
 * recorded missing texts into a failure.
 */
#include "tests/support/platform/PlatformTest.h"

#include <cmath>

#include "engine/audio/Source.h"
#include "platform/ui/host/Sounds.h"

namespace wb::test {

int PlatformTest::PlayingTaps() {
    const Object& player = platform::Sounds().Owner();
    int playing = 0;
    for (int i = 0; i < player.ChildCount(); ++i) {
        const auto* source = player.Child(i).Get<audio::Source>();
        // Adds 1 or 0; a child without an audio source counts as silent.
        playing += source && source->IsPlaying() && source->GetClip().Name() == "eButtonTap";
    }
    return playing;
}

using namespace platform;

WB_REGISTER_COMPONENT(Opener);

void PlatformTest::AfterFrame() {
    WithWindow::AfterFrame();
    mServerLag += frameSeconds;
    // The servers take whole seconds, so parts of a second wait in `mServerLag`. The 1e-6 makes up
    // for rounding: sixty frames of 1/60 s may add up to 0.99999999, which still has to count as
    // one second.
    if (const double seconds = std::floor(mServerLag + 1e-6); seconds >= 1) {
        mServerLag -= seconds;
        server.Advance(static_cast<std::int64_t>(seconds));
        roomServer.Advance(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
    }
}

void PlatformTest::TearDown() {
    WithWindow::TearDown();
    // A blank entry is the empty key, looked up for a text that the server left out: no text is missing for it.
    const auto missing = storage::ReadFile(DataPath() / "MissingLocalizationKeys.txt");
    const bool namesAKey = missing && missing->find_first_not_of(" \n") != std::string::npos;
    if (namesAKey && !expectsMissingTexts) ADD_FAILURE() << "Texts are missing:\n" << *missing;
}

void PlatformTest::OpenPlatform() {
    Host().Open();
    Frames(2);
    Rest();
}

void PlatformTest::AskForCodeByTaps(const std::string& digits) {
    Type("RegistrationLoginScreen/number", digits);
    // Tapped only when it is off, since a tap on a toggle that is on would clear it.
    if (!Find<ui::Toggle>("RegistrationLoginScreen/terms").IsOn()) Tap("RegistrationLoginScreen/terms");
    Tap("RegistrationLoginScreen/submit");
    Tap("agreement/agree");
    Rest();
}

std::string PlatformTest::SignInByTaps(const std::string& digits) {
    AskForCodeByTaps(digits);
    // A phone may have read the code from its SMS already.
    if (!Host().IsLoggedIn()) {
        Type("RegistrationLoginScreen/code", std::to_string(server.LastCode("91" + digits)));
        Tap("RegistrationLoginScreen/verify");
    }
    Rest();
    Tap("RegistrationLoginScreen/proceed");
    Rest();
    return SDK().AccountId();
}

void PlatformTest::Show(UserinterfaceType type, const Payload& data) {
    Host().SetSDKVisibleStatus(true);
    GetWindow().SetScreenOrientation(ui::Orientation::Portrait);
    Host().DisplayUI(type, data);
    Rest();
}

void PlatformTest::Rest() {
    constexpr double kLongestEntryAnimation = 0.8;
    Settle();
    RunFor(kLongestEntryAnimation);
    // Waits for whatever was started during the 0.8 seconds above.
    Settle();
}

void PlatformTest::ShootInBothLanguages(const std::string& name, const std::function<void()>& show) {
    for (const std::string language : {"en", "hi"}) {
        Host().ChangeCurrentLanguage(language);
        show();
        Shoot(language == "en" ? name : name + '.' + language, ui::Theme::Platform);
        Stack().LeavePlatform();
    }
    // Back to English, so that the rest of the test does not go on in Hindi.
    Host().ChangeCurrentLanguage("en");
}

}  // namespace wb::test
