/*
 * Turns the text of a score into a Score in one pass over its lines. An unindented line is a
 * statement that may open an instrument, phrase or track, and the indented lines below it add
 * layers or steps to whatever is open. Names are looked up as they are met, so instruments and
 * phrases must come before their use. Track times stay in beats until Parser::Finish, which lets
 * the tempo stand on any line. Errors travel as ScoreError, and ParseScore adds the number of the
 * line being read.
 */
#include "engine/audio/synth/Score.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>

#include <fmt/format.h>

namespace wb::audio {
namespace {

constexpr double kLongestSound = 300;  // seconds
// Limits one phrase or track. Phrases can repeat other phrases, so without it a few short lines
// could multiply into millions of steps.
constexpr std::size_t kMostSteps = 100'000;
constexpr int kConcertA = 69;
constexpr float kSoftStrength = 0.5f;

using Words = std::span<const std::string_view>;

[[noreturn]] void Reject(std::string_view what, std::string_view word) {
    throw ScoreError(fmt::format("{} '{}'", what, word));
}

// Without the separator the second part is empty, just as with a separator at the very end, so
// Read rejects both "level" and "level=".
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Empty parts are dropped, so "1,,2" gives two parts and callers may use front() on each. The
// parts view the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (std::size_t from = text.find_first_not_of(separators); from != std::string_view::npos;) {
        const std::size_t to = text.find_first_of(separators, from);
        parts.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return parts;
}

template <class T>
T Number(std::string_view word, double lowest, double highest) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "3x" fails. The range test is negated rather than
    // reversed so that a NaN, for which both comparisons are false, fails too.
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= lowest && value <= highest)) {
        Reject(fmt::format("expected a number from {} to {}, not", lowest, highest), word);
    }
    return value;
}

/// Where one number of an option goes, and what it may be.
struct Slot {
    float& value;
    double lowest;
    double highest;
};

Slot Seconds(float& value) {
    return {value, 0, kLongestSound};
}

Slot Share(float& value) {
    return {value, 0, 1};
}

Slot Hertz(float& value) {
    return {value, 0.01, 20'000};
}

/// Reads `a,b,c` into the slots. Numbers left out at the end keep their defaults.
void Read(std::string_view list, std::initializer_list<Slot> slots) {
    const auto numbers = Split(list, ",");
    if (numbers.empty() || numbers.size() > slots.size()) Reject("wrong count of numbers in", list);
    const Slot* slot = slots.begin();
    for (std::string_view number : numbers) {
        slot->value = Number<float>(number, slot->lowest, slot->highest);
        ++slot;
    }
}

template <class Map>
const auto& Named(const Map& map, std::string_view name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) Reject(fmt::format("unknown {}", kind), name);
    return found->second;
}

void ReadFilter(Layer& layer, Filter::Kind kind, std::string_view list) {
    // Replaces any filter set before, so a layer's last filter option wins and its resonance
    // starts from the default.
    Filter& filter = layer.filter.emplace(Filter{kind});
    Read(list, {Hertz(filter.hertz), {filter.resonance, 0.1, 50}});
}

void ReadLayerOption(Layer& layer, std::string_view option) {
    const auto [name, list] = Cut(option, '=');
    Envelope& env = layer.envelope;
    if (name == "level") return Read(list, {{layer.level, 0, 20}});
    if (name == "pan") return Read(list, {{layer.pan, -1, 1}});
    if (name == "delay") return Read(list, {Seconds(layer.delay)});
    if (name == "ratio") return Read(list, {{layer.ratio, 0.01, 64}});
    if (name == "hz") return Read(list, {Hertz(layer.hertz)});
    if (name == "drive") return Read(list, {{layer.drive, 0, 50}});
    if (name == "env") {
        return Read(list, {Seconds(env.attack), Seconds(env.decay), Share(env.sustain), Seconds(env.release)});
    }
    if (name == "bend") return Read(list, {{layer.bend.amount, -96, 96}, Seconds(layer.bend.time)});
    if (name == "vibrato") return Read(list, {Hertz(layer.vibrato.hertz), {layer.vibrato.depth, 0, 24}});
    if (name == "tremolo") return Read(list, {Hertz(layer.tremolo.hertz), Share(layer.tremolo.depth)});
    if (name == "fm") {
        return Read(
            list, {{layer.modulatorRatio, 0.01, 64}, {layer.modulation.amount, 0, 50}, Seconds(layer.modulation.time)});
    }
    if (name == "lowpass") return ReadFilter(layer, Filter::Kind::LowPass, list);
    if (name == "bandpass") return ReadFilter(layer, Filter::Kind::BandPass, list);
    if (name == "highpass") return ReadFilter(layer, Filter::Kind::HighPass, list);
    if (name == "sweep") return Read(list, {{layer.filterSweep.amount, -10, 10}, Seconds(layer.filterSweep.time)});
    Reject("unknown layer option", name);
}

Layer ReadLayer(Words words) {
    static const std::map<std::string_view, Wave> kWaves = {{"sine", Wave::Sine},
                                                            {"triangle", Wave::Triangle},
                                                            {"saw", Wave::Saw},
                                                            {"square", Wave::Square},
                                                            {"noise", Wave::Noise}};
    Layer layer{Named(kWaves, words.front(), "wave")};
    for (std::string_view option : words.subspan(1)) ReadLayerOption(layer, option);
    return layer;
}

/// `C4`, `F#2`, `Bb3`, or `x` for a drum.
int ReadKey(std::string_view name) {
    if (name == "x") return kConcertA;
    constexpr std::string_view kScale = "C D EF G A B";
    // The index in the string is the number of semitones above C, with spaces in place of the
    // black keys: F is 5, A is 9.
    const std::size_t degree = kScale.find(name.front());
    if (degree == std::string_view::npos || name.size() < 2) Reject("unknown note", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = Number<int>(name.substr(accidental == 0 ? 1 : 2), 0, 9);
    // Puts C4 at 60 and A4 at 69. F#2 gives 12 * 3 + 5 + 1 = 42, and Bb3 gives 12 * 4 + 11 - 1 =
    // 58.
    return 12 * (octave + 1) + static_cast<int>(degree) + accidental;
}

/// One slot of a track's grid: a rest, a note or chord, or the previous one held.
struct Step {
    std::vector<int> keys;
    float strength = 1;
    bool holds = false;
};

using Phrase = std::vector<Step>;

Step ReadStep(std::string_view word) {
    if (word == ".") return {};
    if (word == "-") return {.holds = true};
    Step step;
    // The mark softens the whole chord: C4+E4' has two keys and one strength of 0.5.
    if (word.ends_with('\'')) {
        step.strength = kSoftStrength;
        word.remove_suffix(1);
    }
    for (std::string_view name : Split(word, "+")) step.keys.push_back(ReadKey(name));
    return step;
}

/// A track while it is being read: its times are still in beats.
struct TrackDraft {
    Track track;
    Phrase steps;
    float stepBeats = 1;
    float firstBeat = 0;
    float gate = 1;

    // Each pass takes one step and the holds that follow it. For the steps C4 - . E4 with a step
    // time of 0.5 s, a gate of 0.8 and a first beat of 0, C4 starts at 0 and lasts (2 - 0 - 1 +
    // 0.8) * 0.5 = 0.9 s, the rest adds no note, and E4 starts at 1.5 s. The gate thus shortens
    // the last step of a note alone. Holds after a rest, or at the very start, lengthen the
    // silence.
    Track Finish(double secondsPerBeat) && {
        const double stepTime = stepBeats * secondsPerBeat;
        for (std::size_t first = 0, end = 1; first < steps.size(); first = end++) {
            while (end < steps.size() && steps[end].holds) ++end;
            const double start = firstBeat * secondsPerBeat + static_cast<double>(first) * stepTime;
            const double duration = (static_cast<double>(end - first - 1) + gate) * stepTime;
            for (int key : steps[first].keys) track.notes.push_back({start, duration, key, steps[first].strength});
        }
        return std::move(track);
    }
};

class Parser {
public:
    void ReadLine(std::string_view line) {
        // Bar lines count as spaces, and \r is there for lines that end in CRLF.
        auto words = Split(line, " \t\r|");
        // A word that starts with # opens a comment. F#2 stays, since its # is not in front.
        words.erase(std::ranges::find_if(words, [](std::string_view word) { return word.starts_with('#'); }),
                    words.end());
        // Blank and comment lines return before anything is closed, so they can stand between the
        // rows of a block.
        if (words.empty()) return;
        if (line.front() == ' ' || line.front() == '\t') return ReadRow(words);
        mOpenInstrument = nullptr;
        mOpenPhrase = nullptr;
        ReadStatement(words.front(), Words(words).subspan(1));
    }

    // A score without a length statement has 0 beats and is rejected here. At tempo 120 a beat is
    // 0.5 s, so a length of 16 beats comes to 8 s. Read keeps the tempo at 10 or more, so the
    // divisor is not zero.
    Score Finish() && {
        const double secondsPerBeat = 60.0 / mTempo;
        mScore.length = mBeats * secondsPerBeat;
        mScore.echoDelay = mEchoBeats * secondsPerBeat;
        if (mScore.length < 0.01 || mScore.length > kLongestSound) {
            throw ScoreError(fmt::format("the length must come to between 0.01 and {} seconds", kLongestSound));
        }
        for (TrackDraft& draft : mTracks) {
            const Track& track = mScore.tracks.emplace_back(std::move(draft).Finish(secondsPerBeat));
            // Notes are in order of start, so the last one decides for the track. It may ring past
            // the length but must begin before it.
            if (!track.notes.empty() && track.notes.back().start >= mScore.length) {
                throw ScoreError(fmt::format("track {} runs past the length", mScore.tracks.size()));
            }
        }
        return std::move(mScore);
    }

private:
    void ReadStatement(std::string_view keyword, Words arguments) {
        const std::string_view first = arguments.empty() ? std::string_view{} : arguments.front();
        if (keyword == "track") return OpenTrack(first, arguments);
        if (arguments.size() > 1) Reject("unexpected", arguments[1]);
        if (keyword == "tempo") return Read(first, {{mTempo, 10, 1000}});
        if (keyword == "length") return Read(first, {{mBeats, 0, 10'000}});
        if (keyword == "peak") return Read(first, {Share(mScore.peak)});
        if (keyword == "echo") return Read(first, {{mEchoBeats, 0.01, 8}, {mScore.echoFeedback, 0, 0.7}});
        if (keyword == "room") return Read(first, {{mScore.roomDecay, 0.1, 3}});
        if (keyword == "loop") {
            mScore.loops = true;
        } else if (keyword == "stereo") {
            mScore.stereo = true;
        } else if (keyword == "instrument") {
            // A repeated name reopens the same instrument and adds to its layers. Map entries stay
            // in place as others are added, so the pointer holds; the same goes for phrases.
            mOpenInstrument = &mInstruments[first];
        } else if (keyword == "phrase") {
            mOpenPhrase = &mPhrases[first];
        } else {
            Reject("unknown statement", keyword);
        }
    }

    // Copies the instrument, so layers added to it later do not reach this track. mOpenPhrase then
    // points into mTracks, whose elements move as it grows; ReadLine clears the pointer before
    // another track is opened.
    void OpenTrack(std::string_view instrument, Words arguments) {
        TrackDraft& draft = mTracks.emplace_back();
        draft.track.instrument = Named(mInstruments, instrument, "instrument");
        for (std::string_view option : arguments.subspan(1)) ReadTrackOption(draft, option);
        mOpenPhrase = &draft.steps;
    }

    static void ReadTrackOption(TrackDraft& draft, std::string_view option) {
        const auto [name, list] = Cut(option, '=');
        if (name == "step") return Read(list, {{draft.stepBeats, 0.001, 1000}});
        if (name == "at") return Read(list, {{draft.firstBeat, 0, 10'000}});
        if (name == "gate") return Read(list, {Share(draft.gate)});
        if (name == "level") return Read(list, {{draft.track.level, 0, 20}});
        if (name == "pan") return Read(list, {{draft.track.pan, -1, 1}});
        if (name == "echo") return Read(list, {Share(draft.track.echo)});
        if (name == "room") return Read(list, {Share(draft.track.room)});
        Reject("unknown track option", name);
    }

    void ReadRow(Words words) {
        if (mOpenInstrument) return mOpenInstrument->push_back(ReadLayer(words));
        if (!mOpenPhrase) Reject("no instrument, phrase or track is open for", words.front());
        for (std::string_view word : words) Append(word);
    }

    /// A step or a phrase's name, then `^n` to transpose it and `*n` to repeat it.
    void Append(std::string_view word) {
        // The count is cut off first, which fixes the order: riff^-5*4 plays riff five semitones
        // lower, four times over, while riff*4^-5 fails on the count "4^-5".
        const auto [transposed, count] = Cut(word, '*');
        const auto [name, shift] = Cut(transposed, '^');
        const auto known = mPhrases.find(name);
        // A copy, so that transposing leaves the stored phrase alone and a phrase can append
        // itself. Phrases are looked up first, so one named like a step hides that step.
        Phrase steps = known != mPhrases.end() ? known->second : Phrase{ReadStep(name)};
        const int semitones = shift.empty() ? 0 : Number<int>(shift, -48, 48);
        for (Step& step : steps) {
            for (int& key : step.keys) key += semitones;
        }
        for (int left = count.empty() ? 1 : Number<int>(count, 1, 1024); left > 0; --left) {
            if (mOpenPhrase->size() + steps.size() > kMostSteps) Reject("too many steps at", word);
            mOpenPhrase->insert(mOpenPhrase->end(), steps.begin(), steps.end());
        }
    }

    Score mScore;
    float mTempo = 60;
    float mBeats = 0;
    float mEchoBeats = 0.25f;
    // The keys view the text given to ParseScore, which outlives the parser.
    std::map<std::string_view, Instrument> mInstruments;
    std::map<std::string_view, Phrase> mPhrases;
    std::vector<TrackDraft> mTracks;
    Instrument* mOpenInstrument = nullptr;
    Phrase* mOpenPhrase = nullptr;
};

}  // namespace

Score ParseScore(std::string_view text) {
    Parser parser;
    for (int number = 1; !text.empty(); ++number) {
        const auto [line, rest] = Cut(text, '\n');
        try {
            parser.ReadLine(line);
        } catch (const ScoreError& error) {
            throw ScoreError(fmt::format("line {}: {}", number, error.what()));
        }
        // After a last line without a newline, rest is empty and the loop ends. Blank lines are
        // counted too, so the numbers match the text.
        text = rest;
    }
    return std::move(parser).Finish();
}

}  // namespace wb::audio
