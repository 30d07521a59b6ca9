/*
 * Follows sound from score text to samples. Parsing is checked through the resulting notes and
 * error messages, synthesis through level, pitch and smoothness of the signal. The last test runs
 * each shipped sound through the same two steps and holds it to limits that depend on whether it
 * loops.
 */
#include <gmock/gmock.h>

#include "engine/storage/Resources.h"
#include "tests/engine/audio/Measure.h"

namespace wb::audio {
namespace {

using namespace testing;

// Scales integer samples to the range from -1 to 1: 16,384 becomes 0.5.
constexpr float kToUnit = 1.0f / 32'768;

TEST(Score, LaysOutPhrasesChordsHoldsAndRepeats) {
    const Score score = ParseScore(R"(tempo 120  # two beats a second
length 8
instrument beep
  sine
phrase call
  C4+F#4' - . | Bb3
track beep step=0.5 at=1 gate=0.5
  call call^12 x*2
)");
    // Eight beats at two a second.
    EXPECT_EQ(score.length, 4);
    // The fields are start, duration, key and loudness. A step is half a beat, 0.25 s, and the
    // track starts at beat 1, 0.5 s. The gate cuts the last step of a note to 0.125 s, so the held
    // chord lasts 0.25 + 0.125 = 0.375. Its quote mark halves its loudness. The rest leaves a gap
    // before Bb3 at 1.25, and ^12 repeats the phrase an octave higher from 1.5.
    EXPECT_THAT(score.tracks.at(0).notes, ElementsAre(FieldsAre(0.5, 0.375, 60, 0.5f), FieldsAre(0.5, 0.375, 66, 0.5f),
                                                      FieldsAre(1.25, 0.125, 58, 1), FieldsAre(1.5, 0.375, 72, 0.5f),
                                                      FieldsAre(1.5, 0.375, 78, 0.5f), FieldsAre(2.25, 0.125, 70, 1),
                                                      FieldsAre(2.5, 0.125, 69, 1), FieldsAre(2.75, 0.125, 69, 1)));
}

TEST(Score, NamesWhatIsWrong) {
    // Each text breaks one rule. In the case with too many steps, a thousand steps are repeated a
    // thousand times, so a short text can't ask for a million notes.
    const std::pair<std::string, std::string> cases[] = {
        {"", "length"},
        {"length 1\nlenght 2", "line 2: unknown statement 'lenght'"},
        {"length nan", "line 1: expected a number"},
        {"  C4", "line 1: no instrument, phrase or track"},
        {"instrument a\n  sine env=1,1,1,1,1", "line 2: wrong count"},
        {"instrument a\n  sine loud=1", "unknown layer option 'loud'"},
        {"track", "unknown instrument"},
        {"phrase a\n  H4", "unknown note 'H4'"},
        {"phrase a\n  x*1000\n  a*1000", "line 3: too many steps"},
        {"length 1\ninstrument a\ntrack a\n  x x", "track 1 runs past"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ParseScore(text); }, ThrowsMessage<ScoreError>(HasSubstr(message))) << text;
    }
}

TEST(Synthesiser, EveryWaveIsInTuneAndHoldsSteadyAcrossALoopsSeam) {
    for (std::string wave : {"sine", "triangle", "saw", "square"}) {
        const Score score = ParseScore("length 1\nloop\ninstrument a\n  " + wave + " env=0.1,0,1,0.1\ntrack a\n  A3");
        const std::vector<float> signal = Channel(Synthesise(score).values, 0, 1, kToUnit);
        EXPECT_NEAR(Frequency(signal), 220, 1.5) << wave;
        // The first tenth of a second is the attack, which alone would be quieter than the rest.
        // The levels agree because the release of the previous pass runs over the seam and fills
        // it up.
        EXPECT_NEAR(Level(std::span(signal).first(kSampleRate / 10)), Level(signal), 0.005) << wave;
    }
}

/// The second difference: large where a wave jumps or breaks.
float Kink(float before, float at, float after) {
    // Samples 0, 1, 2 on a straight line give 0, while a spike of 0, 1, 0 gives 2.
    return std::abs(before - 2 * at + after);
}

// Compares the bend at the seam with the sharpest bend in the hundredth of a second at either end,
// so that a saw's own edges are allowed for. The signal must be longer than that.
void ExpectSeamless(std::span<const float> signal) {
    const std::size_t last = signal.size() - 1;
    float nearby = 0;
    for (std::size_t at = 1; at < kSampleRate / 100; ++at) {
        nearby = std::max({nearby, Kink(signal[at - 1], signal[at], signal[at + 1]),
                           Kink(signal[last - at - 1], signal[last - at], signal[last - at + 1])});
    }
    EXPECT_LE(Kink(signal[last - 1], signal[last], signal[0]), 1.5f * nearby);
}

TEST(ShippedSounds, AreAudibleDoNotClipAndNeverClick) {
    const std::vector<std::string> files = storage::ListResources("sounds");
    // An empty list would let the loop below pass without checking a sound.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Score score = ParseScore(*storage::ReadResource("sounds/" + file));
        // The folder decides: sounds under music/ and loops/ must loop, and others must not.
        EXPECT_EQ(score.loops, file.starts_with("music/") || file.starts_with("loops/"));
        const Samples samples = Synthesise(score);
        for (int channel = 0; channel < samples.channels; ++channel) {
            const std::vector<float> signal = Channel(samples.values, channel, samples.channels, kToUnit);
            const auto [lowest, highest] = std::ranges::minmax(signal);
            EXPECT_LT(std::max(-lowest, highest), 0.95f);
            EXPECT_GT(Level(signal), 0.04f);
            if (score.loops) {
                ExpectSeamless(signal);
            } else {
                // A one-shot starts and ends next to silence, or it would click. A loop may start
                // at any value, as its seam is what matters.
                EXPECT_NEAR(signal.front(), 0, 0.001f);
                EXPECT_LT(Level(std::span(signal).last(kSampleRate / 50)), 0.005f) << "cut off while it still rings";
            }
        }
    }
}

}  // namespace
}  // namespace wb::audio
