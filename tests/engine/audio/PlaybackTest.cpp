/*
 * Tests playback on two levels. Without a device, the tests step the loop and time how long a
 * source claims to play; with a loopback device attached to the mixer, they capture the mixed
 * sound and measure level and pitch. The loop's clock and the device's advance separately, so a
 * test that waits for a sound to end may have to move both.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Source.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/core/Loop.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/engine/audio/Measure.h"

namespace wb::audio {
namespace {

using namespace testing;

constexpr double kFrame = 0.02;
constexpr float kSilent = 0.001f;
// The clip is marked as a loop, but a source repeats it just when its own looping is switched on.
constexpr const char* kOneSecondOfA = "length 1\nloop\npeak 0.5\ninstrument a\n  sine env=0.1,0,1,0.1\ntrack a\n  A4";

class Silence : public Test {
protected:
    Silence() { source.SetClip(tone); }

    void Run(double seconds) {
        // Rounds to whole frames: 3.1 seconds are 155 frames.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) loop.RunFrame(kFrame);
    }

    /// Runs until the source falls silent and says how long that took.
    double RunToEnd() {
        double seconds = 0;
        // Gives up after 10 seconds, so that a source that never ends fails the comparison instead
        // of hanging the test.
        for (; source.IsPlaying() && seconds < 10; seconds += kFrame) loop.RunFrame(kFrame);
        return seconds;
    }

    // Built first and destroyed last, so the loop is there when the speaker is created.
    Loop loop;
    Clip tone = Clip::Define("Tone", kOneSecondOfA);
    Source& source = Object::Create("Speaker").Add<Source>();
};

TEST_F(Silence, PlayingLastsAsLongAsTheSoundWouldWhateverTheTimeScale) {
    // Scaled time stands still from here on, and the sound must end all the same.
    Time::SetScale(0);
    source.Play();
    EXPECT_NEAR(RunToEnd(), 1, 0.05);

    source.SetPitch(2);
    source.PlayDelayed(0.75f);
    // Pitch halves the sound but not the delay: 0.75 + 1 / 2 = 1.25.
    EXPECT_NEAR(RunToEnd(), 1.25, 0.07);

    source.Play();
    Listener::SetPaused(true);
    Run(3);
    Listener::SetPaused(false);
    // The three paused seconds don't count, which leaves the half second that one pass takes at
    // double pitch.
    EXPECT_NEAR(RunToEnd(), 0.5, 0.05);

    source.SetLooping(true);
    source.Play();
    Run(3.1);
    source.SetLooping(false);
    // A pass takes 0.5 s, so 3.1 s is six passes and 0.1 s of the seventh. With looping off, the
    // remaining 0.4 s still plays out.
    EXPECT_NEAR(RunToEnd(), 0.4, 0.05);
    EXPECT_FALSE(Mixer::Current().Load(tone)->samples.valid()) << "synthesised for nobody";
}

TEST_F(Silence, HidingStopsASourceAndOnlyAutoplayRestartsIt) {
    const Template siren = Template::Define(
        "Siren", R"({"components": [{"type": "AudioSource", "clip": "Tone", "loop": true, "autoplay": true}]})");
    // Taken from a clone, so the autoplay setting has to survive cloning.
    Source& automatic = *siren.Instantiate().Clone().Get<Source>();
    source.Play();
    for (Source* each : {&source, &automatic}) {
        EXPECT_TRUE(each->IsPlaying());
        each->Owner().SetActive(false);
        // Play on an inactive object does nothing and isn't remembered: the plain source stays
        // silent once its object is active again.
        each->Play();
        EXPECT_FALSE(each->IsPlaying());
        each->Owner().SetActive(true);
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(automatic.IsPlaying());
}

TEST_F(Silence, UnreadableSoundsAreReportedOnceByName) {
    std::vector<std::string> messages;
    const log::Listener listener([&](log::Level, std::string_view message) { messages.emplace_back(message); });
    EXPECT_EQ(Clip::Load("effects/Button").Name(), "Button");
    EXPECT_FALSE(Clip::Load("effects/Absent"));
    // Three clips but two messages: an empty clip is silent without a report, and the absent one,
    // already loaded above, isn't reported again.
    for (const Clip& clip : {Clip("effects/Absent"), Clip::Define("Broken", "tempo fast"), Clip()}) {
        source.SetClip(clip);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
    EXPECT_THAT(messages, ElementsAre(HasSubstr("effects/Absent"), AllOf(HasSubstr("Broken"), HasSubstr("line 1"))));
}

// Adds a device whose output can be read back, and a looping source so that there is sound for as
// long as a test listens.
class Loopback : public Silence {
protected:
    struct Heard {
        float left;
        float right;
        float hertz;
    };

    void SetUp() override {
        std::unique_ptr<Device> opened = Device::OpenLoopback();
        ASSERT_TRUE(opened);
        // The mixer takes ownership on the next line; this pointer is for capturing and is valid
        // while the mixer keeps the device.
        device = opened.get();
        Mixer::Current().Attach(std::move(opened));
        // Has to follow Attach: without a device no synthesis starts and there is no valid future
        // to wait on. Waiting here keeps the first capture from running ahead of the samples.
        Mixer::Current().Load(tone)->samples.wait();
        source.SetLooping(true);
    }

    /// A fifth of a second, after a change has settled. The main loop's clock stands still.
    Heard Capture() {
        device->Capture(kSampleRate / 20);
        const std::vector<float> stereo = device->Capture(kSampleRate / 5);
        const std::vector<float> left = Channel(stereo, 0, 2);
        return {Level(left), Level(Channel(stereo, 1, 2)), Frequency(left)};
    }

    // Runs one frame before capturing, so that changes made since the last one reach the mixer.
    Heard Listen() {
        loop.RunFrame(kFrame);
        return Capture();
    }

    Device* device = nullptr;
};

TEST_F(Loopback, PitchVolumeAndMuteChangeASoundWhileItPlays) {
    source.Play();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.hertz, 440, 6);
    EXPECT_GT(plain.left, 0.1f);
    EXPECT_NEAR(plain.left, plain.right, 0.001f);

    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    Listener::SetVolume(0.5f);
    const Heard changed = Listen();
    // 440 x 1.5 = 660.
    EXPECT_NEAR(changed.hertz, 660, 6);
    // The source's volume and the listener's multiply: 0.5 x 0.5 is a quarter.
    EXPECT_NEAR(changed.left, plain.left / 4, 0.003f);

    source.SetMuted(true);
    EXPECT_LT(Listen().left, kSilent);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Loopback, APositionalSoundPansAndFadesAroundTheListener) {
    Object& ears = Object::Create("Camera");
    ears.Add<Listener>();
    ears.SetPosition({100, 0, 100});
    source.SetPositional(Rolloff::Linear, 10, 30);
    // Ten units away is the near end of the rolloff, where the sound is still at full volume.
    source.Owner().SetPosition({110, 0, 100});
    source.Play();
    const Heard toTheRight = Listen();
    EXPECT_GT(toTheRight.right, 2 * toTheRight.left);

    // Facing the other way puts the same source on the left.
    ears.SetEuler({0, 180, 0});
    const Heard toTheLeft = Listen();
    EXPECT_GT(toTheLeft.left, 2 * toTheLeft.right);

    // Twenty lies midway between 10 and 30, so linear rolloff halves the level. Forty, below, is
    // past the far end.
    source.Owner().SetPosition({120, 0, 100});
    EXPECT_NEAR(Listen().left, toTheLeft.left / 2, 0.005f);
    source.Owner().SetPosition({140, 0, 100});
    EXPECT_LT(Listen().left, kSilent);
}

TEST_F(Loopback, DelayPauseBackgroundAndDestructionAreSilent) {
    source.PlayDelayed(0.5f);
    EXPECT_LT(Listen().left, kSilent);
    Run(0.5);
    EXPECT_GT(Listen().left, 0.1f);

    Listener::SetPaused(true);
    PlayOneShot(tone);
    EXPECT_LT(Listen().left, kSilent);
    Listener::SetPaused(false);
    Run(1.1);
    // Moves the device's clock on as well, so that the one-shot is over there too and what is
    // heard next is the looping source.
    device->Capture(2 * kSampleRate);
    EXPECT_GT(Listen().left, 0.1f);

    loop.SetInBackground(true);
    // Captures without running a frame: going to the background must silence the device by itself.
    EXPECT_LT(Capture().left, kSilent);
    loop.SetInBackground(false);
    EXPECT_GT(Listen().left, 0.1f);

    source.Owner().Destroy();
    EXPECT_LT(Listen().left, kSilent);
}

TEST_F(Loopback, ManySoundsAtOnceDoNotClipAndTheirVoicesComeBack) {
    // Each tone peaks at 0.5, so a plain sum could reach 200. The output has to stay within about
    // 1.
    for (int count = 0; count < 400; ++count) PlayOneShot(tone);
    Run(kFrame);
    const auto [lowest, highest] = std::ranges::minmax(device->Capture(kSampleRate + 4096));
    EXPECT_LE(std::max(-lowest, highest), 1.001f);
    Run(1.1);
    // Each restart needs a voice. If finished or replaced ones weren't returned, the source would
    // have none left, and the 880 Hz below would be missing.
    for (int count = 0; count < 400; ++count) {
        source.Play();
        Run(kFrame);
    }
    source.SetPitch(2);
    EXPECT_NEAR(Listen().hertz, 880, 6);
}

TEST_F(Silence, NoDeviceIsNoFailure) {
    setenv("ALSOFT_DRIVERS", "wave", 1);  // a back end that cannot open without a file to write to
    EXPECT_FALSE(OpenDevice());
    source.Play();
    EXPECT_NEAR(RunToEnd(), 1, 0.05);
}

}  // namespace
}  // namespace wb::audio
