/*
 * Renders a Score into 16-bit samples. Perform mixes the layers of each track into the output
 * channels and two shared mono buses, echo and room, and only then runs the effects, which read
 * the finished buses. Synthesise folds or fades the end of each channel, and Quantise comes last,
 * so the peak is measured on the final signal.
 */
#include "engine/audio/synth/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/synth/Tone.h"

namespace wb::audio {
namespace {

constexpr double kLoopTail = 4;    // seconds of ringing that a loop carries over to its beginning
constexpr double kEndFade = 0.01;  // seconds
constexpr float kFullScale = 32'767;
// Added to what circulates in a delay line, so that it never decays into denormal numbers, which are very slow.
constexpr float kNoiseFloor = 1e-15f;

using Signal = std::vector<float>;

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Drops what would reach past the end of the target, which is how notes and their releases are cut
// at the length of the mix.
void Add(Signal& target, std::size_t at, const Signal& sound, float gain) {
    if (gain == 0 || at >= target.size()) return;
    const std::size_t count = std::min(sound.size(), target.size() - at);
    for (std::size_t index = 0; index < count; ++index) target[at + index] += sound[index] * gain;
}

struct Buses {
    std::vector<Signal> channels;
    Signal echo;
    Signal room;
};

float PanGain(float pan, std::size_t channel) {
    const float towards = std::clamp(channel == 0 ? -pan : pan, -1.0f, 1.0f);
    // The squares of the two gains add up to 2 at any pan, which keeps the power level: pan 0
    // gives 1 and 1, pan 1 gives 0 and 1.41. The clamp is needed because track and layer pans are
    // summed and can reach 2.
    return std::sqrt(1 + towards);
}

void PlayLayer(const Track& track, const Layer& layer, std::uint32_t seed, Buses& buses) {
    // A tune repeats few distinct notes many times.
    std::map<std::pair<int, std::size_t>, Signal> tones;
    const float pan = buses.channels.size() > 1 ? track.pan + layer.pan : 0;
    for (const Note& note : track.notes) {
        const auto [entry, isNew] = tones.try_emplace({note.key, Frames(note.duration)});
        // Strength is not part of the map's key because it is applied as gain while mixing. The
        // seed depends on layer and key, not on the single note, so a repeated note can reuse the
        // tone, noise included.
        if (isNew) entry->second = RenderTone(layer, note.key, note.duration, seed + note.key);
        const std::size_t at = Frames(note.start + layer.delay);
        const float gain = track.level * note.strength;
        for (std::size_t channel = 0; channel < buses.channels.size(); ++channel) {
            Add(buses.channels[channel], at, entry->second, gain * PanGain(pan, channel));
        }
        Add(buses.echo, at, entry->second, gain * track.echo);
        Add(buses.room, at, entry->second, gain * track.room);
    }
}

/// A delay line that feeds a duller copy of its output back in.
class Comb {
public:
    Comb(std::size_t frames, float feedback) : mLine(frames), mFeedback(feedback) {}

    float Process(float input) {
        constexpr float kBrightness = 0.6f;
        // Read before the slot is overwritten, so a value comes out exactly mLine.size() frames
        // after it went in. The line must hold at least one frame.
        const float output = mLine[mAt];
        mDulled += (output - mDulled) * kBrightness;
        mLine[mAt] = input + mDulled * mFeedback + kNoiseFloor;
        if (++mAt == mLine.size()) mAt = 0;
        return output;
    }

private:
    Signal mLine;
    float mFeedback;
    float mDulled = 0;
    std::size_t mAt = 0;
};

/// Smears a signal in time without colouring it.
class AllPass {
public:
    explicit AllPass(std::size_t frames) : mLine(frames) {}

    float Process(float input) {
        constexpr float kFeedback = 0.6f;
        const float delayed = mLine[mAt];
        const float stored = input + delayed * kFeedback + kNoiseFloor;
        mLine[mAt] = stored;
        if (++mAt == mLine.size()) mAt = 0;
        return delayed - stored * kFeedback;
    }

private:
    Signal mLine;
    std::size_t mAt = 0;
};

/// The second channel's delays are a little longer, which is what makes both effects sound wide.
void AddEffects(const Score& score, const Buses& buses, std::size_t channel, Signal& output) {
    constexpr std::array<std::size_t, 6> kWallFrames = {1123, 1289, 1427, 1601, 1777, 1951};
    constexpr float kWallGain = 0.2f;
    std::vector<Comb> walls;
    for (std::size_t frames : kWallFrames) {
        frames += channel * 31;
        const float passes = score.roomDecay * kSampleRate / static_cast<float>(frames);
        // Makes the echoes of each wall fall to 0.001, or by 60 dB, in roomDecay seconds whatever
        // its length. With 1.2 s and 1123 frames that takes 47.1 passes at about 0.86 each.
        walls.emplace_back(frames, std::pow(0.001f, 1 / passes));
    }
    std::array diffusers = {AllPass(557 + channel * 20), AllPass(347 + channel * 20), AllPass(131)};
    Comb echo(Frames(score.echoDelay) + channel * 400, score.echoFeedback);

    for (std::size_t index = 0; index < output.size(); ++index) {
        float room = 0;
        for (Comb& wall : walls) room += wall.Process(buses.room[index]);
        for (AllPass& diffuser : diffusers) room = diffuser.Process(room);
        output[index] += room * kWallGain + echo.Process(buses.echo[index]);
    }
}

void FoldTail(Signal& signal, std::size_t frames) {
    // A loop shorter than its tail is wrapped round more than once: with a length of 1.5 s, what
    // sounds at 3.2 s lands at 0.2 s. Sources lie at or past frames and targets before it, so no
    // sum is folded again.
    for (std::size_t index = frames; index < signal.size(); ++index) signal[index % frames] += signal[index];
    signal.resize(frames);
}

void FadeOut(Signal& signal) {
    const std::size_t frames = std::min(signal.size(), Frames(kEndFade));
    for (std::size_t fromEnd = 0; fromEnd < frames; ++fromEnd) {
        // The last sample becomes 0, and in a full fade of 441 frames the factor is 440/441 where
        // the fade begins.
        signal[signal.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(frames);
    }
}

Samples Quantise(const std::vector<Signal>& channels, float peak) {
    float loudest = 0;
    for (const Signal& signal : channels) {
        for (float value : signal) loudest = std::max(loudest, std::abs(value));
    }
    constexpr float kSilence = 1e-6f;
    // One scale for all channels keeps their balance. With a peak of 0.8 and a loudest value of 2
    // the scale is 13106.8, and that value becomes 26213. Near silence the scale is 0; otherwise a
    // score without notes would have its noise floor raised to the peak.
    const float scale = loudest > kSilence ? peak * kFullScale / loudest : 0;
    Samples samples{static_cast<int>(channels.size())};
    samples.values.reserve(channels.size() * channels.front().size());
    for (std::size_t index = 0; index < channels.front().size(); ++index) {
        for (const Signal& signal : channels) {
            samples.values.push_back(static_cast<std::int16_t>(signal[index] * scale));
        }
    }
    return samples;
}

std::vector<Signal> Perform(const Score& score, std::size_t frames) {
    Buses buses{std::vector<Signal>(score.stereo ? 2 : 1), Signal(frames), Signal(frames)};
    for (Signal& signal : buses.channels) signal.resize(frames);
    std::uint32_t seed = 0;
    for (const Track& track : score.tracks) {
        // Seeds lie 1000 apart and PlayLayer adds the key, so two layers on one key get different
        // noise: key 60 has 1060 in the first layer and 2060 in the second.
        for (const Layer& layer : track.instrument) PlayLayer(track, layer, seed += 1000, buses);
    }
    for (std::size_t channel = 0; channel < buses.channels.size(); ++channel) {
        AddEffects(score, buses, channel, buses.channels[channel]);
    }
    return std::move(buses.channels);
}

}  // namespace

Samples Synthesise(const Score& score) {
    std::vector<Signal> channels = Perform(score, Frames(score.length + (score.loops ? kLoopTail : 0)));
    for (Signal& signal : channels) {
        if (score.loops) {
            FoldTail(signal, Frames(score.length));
        } else {
            FadeOut(signal);
        }
    }
    return Quantise(channels, score.peak);
}

}  // namespace wb::audio
