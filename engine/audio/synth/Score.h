#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

/// A sound as its score describes it. docs/sounds.md explains the text form. Times are in seconds.
namespace wb::audio {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Envelope {
    float attack = 0.002f;
    float decay = 0;  ///< Time to come within 1% of the sustain level.
    float sustain = 1;
    float release = 0.02f;
};

/// An offset that is full when the note starts and has died away after `time`.
struct Sweep {
    float amount = 0;
    float time = 0;
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

struct Filter {
    enum class Kind { LowPass, BandPass, HighPass };

    Kind kind = Kind::LowPass;
    float hertz = 1000;
    float resonance = 0.7f;
};

/// One oscillator with its filter and envelope.
struct Layer {
    Wave wave = Wave::Sine;
    float level = 1;
    float pan = 0;
    float delay = 0;
    float ratio = 1;  ///< Of the note's frequency.
    float hertz = 0;  ///< When set, replaces the note's frequency.
    float drive = 0;
    Envelope envelope;
    Sweep bend;      ///< Semitones.
    Wobble vibrato;  ///< Semitones.
    Wobble tremolo;  ///< Share of the level.
    float modulatorRatio = 1;
    Sweep modulation;  ///< Radians of phase.
    std::optional<Filter> filter;
    Sweep filterSweep;  ///< Octaves.
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    double duration = 0;
    int key = 69;  ///< Semitones; 69 is the A at 440 Hz.
    float strength = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float level = 1;
    float pan = 0;
    float echo = 0;  ///< Share sent to the echo.
    float room = 0;  ///< Share sent to the reverberation.
};

struct Score {
    double length = 0;
    bool loops = false;
    bool stereo = false;
    float peak = 0.8f;
    double echoDelay = 0.25;
    float echoFeedback = 0.35f;
    float roomDecay = 1.2f;
    std::vector<Track> tracks;
};

class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a ScoreError that names the line at fault.
Score ParseScore(std::string_view text);

}  // namespace wb::audio
