/*
 * Renders one note of one layer as mono floats. RenderTone goes sample by sample: it works out the
 * pitch, reads the oscillator at the accumulated phase, then applies filter, drive, tremolo, level
 * and envelope. Phases are counted in cycles and wrapped to between 0 and 1, and the increment is
 * the number of cycles per sample.
 */
#include "engine/audio/synth/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/synth/Synthesiser.h"

namespace wb::audio {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half the sample rate, where the filter's tan would grow without bound. It also keeps
// increments under 0.5, so the two windows of JumpCorrection do not overlap.
constexpr double kHighestFrequency = 0.45 * kSampleRate;
constexpr double kTimeConstantsToSettle = 4.6;  // e^-4.6 is 1%

/// Falls from 1 to 1% in `span`. With no span it stays at 1.
double Fall(double time, double span) {
    return span > 0 ? std::exp(-kTimeConstantsToSettle * time / span) : 1;
}

double At(const Sweep& sweep, double time) {
    // With no time the offset lasts: a bend of 12 alone plays the whole note an octave higher.
    return sweep.amount == 0 ? 0 : sweep.amount * Fall(time, sweep.time);
}

double At(const Wobble& wobble, double time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kTurn * wobble.hertz * time);
}

/// Attack and release are straight lines, so a note that is released as its twin attacks keeps a steady level.
double At(const Envelope& envelope, double time, double duration) {
    const double attack = time < envelope.attack ? time / envelope.attack : 1;
    // With a sustain of 0.5 the level is 0.505 once the decay time is over. A decay of 0 keeps it
    // at 1, whatever the sustain.
    const double decay = Fall(std::max(0.0, time - envelope.attack), envelope.decay);
    // With a release of 0, RenderTone's samples end before time can exceed duration, so the
    // division is not reached.
    const double release = time > duration ? std::max(0.0, 1 - (time - duration) / envelope.release) : 1;
    return attack * std::lerp(static_cast<double>(envelope.sustain), 1.0, decay) * release;
}

double Fraction(double value) {
    return value - std::floor(value);
}

/// Rounds off a wave's jump at phase 0 over two samples, which removes most of its aliasing.
double JumpCorrection(double phase, double increment) {
    // Pulls both sides of the saw's jump to the middle: just before the wrap 1 - 1 = 0, and at
    // phase 0 -1 + 1 = 0.
    if (phase < increment) return -std::pow(phase / increment - 1, 2);
    if (phase > 1 - increment) return std::pow((phase - 1) / increment + 1, 2);
    return 0;
}

double Saw(double phase, double increment) {
    return 2 * phase - 1 - JumpCorrection(phase, increment);
}

double Oscillate(Wave wave, double phase, double increment, std::mt19937& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
        case Wave::Saw: return Saw(phase, increment);
        // Two saws half a cycle apart make the square: 0.5 + 0.5 = 1 at phase 0.25, and -0.5 - 0.5
        // = -1 at phase 0.75.
        case Wave::Square: return Saw(Fraction(phase + 0.5), increment) - Saw(phase, increment);
        case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class SweptFilter {
public:
    double Process(double input, const Filter& filter, double octaves) {
        const double hertz = std::min(filter.hertz * std::exp2(octaves), kHighestFrequency);
        const double gain = std::tan(std::numbers::pi * hertz / kSampleRate);
        const double damping = 1.0 / filter.resonance;
        const double band = (mBand + gain * (input - mLow)) / (1 + gain * (gain + damping));
        const double low = mLow + gain * band;
        // mBand and mLow carry the state to the next sample, so each tone needs a filter of its
        // own and must pass its samples in order.
        mBand = 2 * band - mBand;
        mLow = 2 * low - mLow;
        switch (filter.kind) {
            case Filter::Kind::LowPass: return low;
            case Filter::Kind::BandPass: return damping * band;
            case Filter::Kind::HighPass: break;
        }
        return input - damping * band - low;
    }

private:
    double mBand = 0;
    double mLow = 0;
};

}  // namespace

std::vector<float> RenderTone(const Layer& layer, int key, double duration, std::uint32_t seed) {
    // Key 81 gives 880 Hz. The ratio scales a fixed hertz as well.
    const double hertz = layer.ratio * (layer.hertz > 0 ? layer.hertz : 440 * std::exp2((key - 69) / 12.0));
    std::vector<float> samples(static_cast<std::size_t>((duration + layer.envelope.release) * kSampleRate));
    std::mt19937 noise(seed);
    SweptFilter filter;
    double cycles = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double semitones = At(layer.bend, time) + At(layer.vibrato, time);
        const double increment = std::min(hertz * std::exp2(semitones / 12), kHighestFrequency) / kSampleRate;
        const double modulation = At(layer.modulation, time);
        // The division turns radians into cycles. The modulator runs on the accumulated cycles, so
        // it follows bend and vibrato.
        const double shift = modulation == 0 ? 0 : modulation * std::sin(kTurn * cycles * layer.modulatorRatio) / kTurn;
        double value = Oscillate(layer.wave, Fraction(cycles + shift), increment, noise);
        // Adding up increments, rather than multiplying time by frequency, keeps the phase
        // unbroken while the pitch moves.
        cycles += increment;

        if (layer.filter) value = filter.Process(value, *layer.filter, At(layer.filterSweep, time));
        if (layer.drive > 0) value = std::tanh(value * (1 + layer.drive));
        // Swings between 1 and 1 - depth, so tremolo only lowers the level: a depth of 0.5 goes
        // from 1 down to 0.5.
        const double tremolo = 1 - (layer.tremolo.depth - At(layer.tremolo, time)) / 2;
        samples[index] = static_cast<float>(value * tremolo * layer.level * At(layer.envelope, time, duration));
    }
    return samples;
}

}  // namespace wb::audio
