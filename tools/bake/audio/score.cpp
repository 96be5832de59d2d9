/*
 * Turns a written score into timed notes for each part. The parts are set up first; then the
 * sections are walked in playing order, each spreading its chords over a grid of steps and
 * repeating every part's pattern until the section is full. Pitches may be drum names, note names,
 * or degrees that follow the chord sounding at that step. Times are counted in steps from the
 * start of the piece and become seconds as notes are stored.
 */
#include "bake/audio/score.h"

#include <charconv>

#include "bake/audio/signal.h"
#include "platform/core/codec.h"
#include "platform/core/random.h"

namespace bake {
namespace {

constexpr int kOctave = 12;
// Accent and unevenness keep velocities between 88 - 22 - 5 = 61 and 88 + 22 + 5 = 115. That stays
// within MIDI's range and away from 0, which would let a key go.
constexpr int kVelocity = 88;
constexpr int kAccent = 22;
constexpr int kUnevenness = 5;  // no player strikes two notes alike

const std::map<std::string_view, int> kDrumKeys{
    {"kick", 36},  {"stick", 37},   {"snare", 38}, {"floor", 41}, {"hat", 42},    {"tom", 45},     {"high", 48},
    {"crash", 49}, {"jingles", 54}, {"china", 52}, {"conga", 64}, {"shaker", 70}, {"triangle", 81}};

/// Semitones from a chord's root to its third and its fifth.
const std::map<std::string_view, std::pair<int, int>> kChordQualities{
    {"", {4, 7}}, {"m", {3, 7}}, {"dim", {3, 6}}, {"sus", {5, 7}}};

// Runs of separators count as one and empty words never come out. The words are views, so the text
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        words.push_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += words.back().size();
    }
    return words;
}

// The whole text must be a positive number: "4" gives 4, while "0", "-2", "4x", an empty text or
// one too large for an int give nothing.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && value > 0 ? std::optional(value) : std::nullopt;
}

/// The first key from `lowest` upwards with the same name as `key`.
int Above(int lowest, int key) {
    // The remainder is taken twice because C++ gives a negative one for keys under `lowest`. For
    // 48 and 7, -41 % 12 is -5, which becomes 7, so the result is 55.
    return lowest + ((key - lowest) % kOctave + kOctave) % kOctave;
}

struct Chord {
    static Chord Parse(std::string_view name, const Node& where) {
        // "F#m" splits into the root "F#" and the quality "m". The octave 0 added for parsing does
        // not matter, since roots are later moved by Above.
        const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
        const std::optional<int> root = ParseNoteName(fmt::format("{}0", name.substr(0, rootLength)));
        const auto quality = kChordQualities.find(name.substr(rootLength));
        if (!root || quality == kChordQualities.end()) where.Fail(fmt::format("unknown chord '{}'", name));
        return {*root, {0, quality->second.first, quality->second.second}};
    }

    /// Degrees 1, 3 and 5, and the same in higher octaves: 8, 10, 12, 15...
    std::optional<int> Key(int degree, int lowest) const {
        // Degrees repeat every seven, and just the first, third and fifth of each seven belong to
        // the chord. Degree 10 of a major chord whose root lands on 48 is 48 + 4 + 12 = 64;
        // degrees 2 and 7 give nothing.
        const int inOctave = (degree - 1) % 7;
        if (inOctave % 2 != 0 || inOctave > 4) return std::nullopt;
        return Above(lowest, root) + intervals[inOctave / 2] + kOctave * ((degree - 1) / 7);
    }

    int root;
    std::array<int, 3> intervals;
};

/// One word of a pattern: what is struck together, and for how long.
struct Stroke {
    std::string_view pitches;
    int steps;
    int accent;
};

class ScoreReader {
public:
    // The length of a step divides by m_barSteps, so that member must stay declared before
    // m_stepSeconds. A tempo of 120 with 4 beats and 8 steps gives 60 / 120 * 4 / 8 = 0.25
    // seconds.
    explicit ScoreReader(const Node& document)
        : m_document(document),
          m_barSteps(static_cast<int>(NumberIn(document, "steps", 8, 1, 96))),
          m_stepSeconds(60.0 / NumberIn(document, "tempo", 0, 20, 400) * NumberIn(document, "beats", 4, 1, 16) /
                        m_barSteps) {}

    Score Read() {
        m_score.loop = m_document.Get("loop", true);
        m_score.level = NumberIn(m_document, "level", -18.0f, -60.0f, 0.0f);
        m_score.roomSeconds = NumberIn(m_document, "room", 2.0f, 0.1f, 6.0f);
        // Parts come before the sections, which look them up by name. A section named several
        // times in the order is played anew each time, at the point reached so far.
        for (const auto& [name, node] : m_document.Require("parts").entries()) AddPart(name, node);
        for (const Node& name : m_document.Require("order").items()) {
            const Node& section = m_document.Require("sections")[name.text()];
            if (!section) name.Fail(fmt::format("unknown section '{}'", name.text()));
            AddSection(section);
        }
        if (m_score.parts.empty()) m_document.Fail("the piece has no parts");
        for (const Score::Part& part : m_score.parts) {
            if (part.notes.empty()) throw ContentError(part.source, fmt::format("part '{}' never plays", part.name));
        }
        // By now the section start has moved past the last section, so it holds the length of the
        // piece.
        m_score.seconds = m_sectionStart * m_stepSeconds;
        return std::move(m_score);
    }

private:
    void AddPart(const std::string& name, const Node& node) {
        // "lowest" and "hold" are accepted here but read in Play, as they shape the notes and are
        // not stored in the part.
        node.AllowOnly({"program", "drums", "level", "pan", "reverb", "lowest", "hold"});
        m_score.parts.push_back({.name = name,
                                 .source = node.source(),
                                 .program = static_cast<int>(NumberIn(node, "program", 0, 0, 127)),
                                 .drums = node.Get("drums", false),
                                 .level = NumberIn(node, "level", 0.0f, -60.0f, 20.0f),
                                 .pan = NumberIn(node, "pan", 0.0f, -1.0f, 1.0f),
                                 .reverb = NumberIn(node, "reverb", 0.4f, 0.0f, 2.0f)});
    }

    void AddSection(const Node& section) {
        // The chords set the section's length and the pitches of degrees, so they must be read
        // before any pattern, wherever they stand in the section.
        ReadChords(section.Require("chords"));
        for (const auto& [name, pattern] : section.entries()) {
            if (name == "chords") continue;
            const auto part = std::ranges::find(m_score.parts, name, &Score::Part::name);
            if (part == m_score.parts.end()) pattern.Fail(fmt::format("unknown part '{}'", name));
            const Node& patterns = m_document["patterns"];
            // The text is either the name of a shared pattern or, if none has that name, the
            // pattern itself.
            Play(*part, patterns && patterns[pattern.text()] ? patterns[pattern.text()] : pattern);
        }
        // Moved on only after all parts are placed, so that they start the section together.
        m_sectionStart += std::ssize(m_chordAtStep);
    }

    void ReadChords(const Node& chords) {
        m_chordAtStep.clear();
        for (const std::string_view bar : Split(chords.text(), " \n")) {
            const std::vector<std::string_view> names = Split(bar, "-");
            if (names.empty()) chords.Fail("a bar has no chord");
            for (int step = 0; step < m_barSteps; ++step) {
                // Chords share the bar as evenly as whole steps allow: two chords in 8 steps get 4
                // each, three get 3, 3 and 2.
                m_chordAtStep.push_back(Chord::Parse(names[step * names.size() / m_barSteps], chords));
            }
        }
    }

    /// The pattern's strokes. Every bar line, and the end, must fall on the end of a bar.
    std::vector<Stroke> ReadPattern(const Node& pattern) const {
        std::vector<Stroke> strokes;
        // A length holds until the next one is given, even across bar lines: in "1:2 3 5" all
        // three strokes last 2 steps.
        int steps = 1;
        int total = 0;
        for (const std::string_view bar : Split(pattern.text(), "|")) {
            const int barStart = total;
            for (std::string_view word : Split(bar, " \n")) {
                // The mark is cut off before the length is parsed, so "5:2!" is an accented fifth
                // of 2 steps.
                const int accent = word.ends_with('!') ? kAccent : word.ends_with('?') ? -kAccent : 0;
                if (accent != 0) word.remove_suffix(1);
                const size_t colon = word.find(':');
                if (colon != word.npos) {
                    steps = ParseCount(word.substr(colon + 1)).value_or(0);
                    if (steps == 0 || steps > std::ssize(m_chordAtStep)) {
                        pattern.Fail(fmt::format("'{}' has a bad length", word));
                    }
                }
                strokes.push_back({word.substr(0, colon), steps, accent});
                total += steps;
            }
            if (total % m_barSteps != 0) {
                pattern.Fail(fmt::format("bar {} has {} steps instead of {}", barStart / m_barSteps + 1,
                                         total - barStart, m_barSteps));
            }
        }
        // A pattern must repeat a whole number of times: four bars take one of 1, 2 or 4 bars, but
        // not 3. The test for zero comes first, as the remainder would otherwise divide by it.
        if (total == 0 || m_chordAtStep.size() % total != 0) {
            pattern.Fail(fmt::format("a pattern of {} bars does not fill a section of {}", total / m_barSteps,
                                     m_chordAtStep.size() / m_barSteps));
        }
        return strokes;
    }

    void Play(Score::Part& part, const Node& pattern) {
        const Node& settings = m_document["parts"][part.name];
        const std::optional<int> lowest = ParseNoteName(settings.Get<std::string>("lowest", "C3"));
        if (!lowest) settings["lowest"].Fail("'lowest' must be a note such as C3");
        const float hold = NumberIn(settings, "hold", 0.97f, 0.05f, 16.0f);

        const std::vector<Stroke> strokes = ReadPattern(pattern);
        // The strokes go round until the section is full. ReadPattern has made sure that they fill
        // it exactly, which keeps `step` within the chords.
        for (size_t step = 0, i = 0; step < m_chordAtStep.size(); ++i) {
            const Stroke& stroke = strokes[i % strokes.size()];
            const double start = (m_sectionStart + step) * m_stepSeconds;
            for (const std::string_view pitch : Split(stroke.pitches, "+")) {
                // A stroke takes the chord at its first step and keeps it, even if the chord
                // changes while it sounds.
                for (const int key : Keys(pitch, m_chordAtStep[step], *lowest, pattern)) {
                    // A hold above 1 lets notes ring into the next stroke. All parts draw from one
                    // random stream, so adding a note shifts the draws for every note placed after
                    // it.
                    part.notes.push_back({start, start + stroke.steps * hold * m_stepSeconds, key,
                                          kVelocity + stroke.accent + m_random.Range(-kUnevenness, kUnevenness)});
                }
            }
            step += stroke.steps;
        }
    }

    static std::vector<int> Keys(std::string_view pitch, const Chord& chord, int lowest, const Node& where) {
        // A rest gives no keys, but the caller still moves on by its length.
        if (pitch == "r") return {};
        if (pitch == "chord") {
            // Kept within one octave, so that the voices move little from chord to chord.
            std::vector<int> keys;
            keys.reserve(chord.intervals.size());
            // With `lowest` at 48, F major becomes 53, 57 and 48: the fifth drops below the root
            // instead of leaving the octave.
            for (const int interval : chord.intervals) keys.push_back(Above(lowest, chord.root + interval));
            return keys;
        }
        if (const auto drum = kDrumKeys.find(pitch); drum != kDrumKeys.end()) return {drum->second};
        // A number is a degree and follows the chord; anything else must be a note name, which is
        // played as written, whatever the chord or `lowest`.
        const std::optional<int> degree = ParseCount(pitch);
        const std::optional<int> key = degree ? chord.Key(*degree, lowest) : ParseNoteName(pitch);
        if (!key) where.Fail(fmt::format("unknown note '{}'", pitch));
        return {*key};
    }

    Node m_document;
    int m_barSteps;
    double m_stepSeconds;
    Score m_score;
    RandomStream m_random;
    int64_t m_sectionStart = 0;        // in steps
    std::vector<Chord> m_chordAtStep;  // of the section being read
};

}  // namespace

Score Score::Read(const Node& document) {
    document.AllowOnly({"tempo", "beats", "steps", "loop", "level", "room", "parts", "patterns", "sections", "order"});
    return ScoreReader(document).Read();
}

}  // namespace bake
