/*
 * Renders a sound described by a YAML document into one channel and encodes it as Ogg. RenderSound
 * builds a Layer for each entry of 'layers', and each adds its strikes to one shared signal, which
 * is then freed of its offset, given an echo, trimmed, levelled and limited. The order matters:
 * the echo has to be there before the tail is trimmed and the loudness measured, and the limiter
 * comes last because levelling can raise the peaks. Within a layer, Strike runs the oscillators,
 * filters, distortion and envelope anew for every blow.
 */
#include "bake/audio/audio_recipes.h"
#include "bake/audio/ogg_writer.h"
#include "platform/core/codec.h"
#include "platform/core/random.h"

namespace bake {
namespace {

constexpr int kRate = 32000;
constexpr float kLongestSeconds = 5.0f;
constexpr float kDefaultLevel = -13.0f;
// A blow's peak is rounded off well under full scale, where it leaves room for the music and the other blows.
constexpr float kPeakCeiling = 0.5f;
constexpr float kLevelSeconds = 0.1f;
constexpr float kAudibleShareOfPeak = 0.004f;
constexpr float kLowestHertz = 15.0f;
constexpr int kControlSamples = 16;  // pitches and filters are retuned this often
constexpr float kTurn = 2.0f * math::kPi;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

size_t ToSamples(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

/// Frequencies spread evenly over a layer's length, with glides between them.
class Sweep {
public:
    explicit Sweep(const Node& node) {
        for (const Node& point : node.IsScalar() ? std::span(&node, 1) : node.items()) {
            const std::optional<int> note = ParseNoteName(point.text());
            // Note names are tried first: "C4" is 60, which gives 440 * 2^(-9/12), about 261.6
            // hertz.
            m_hertz.push_back(note ? 440.0f * SemitonesToRatio(*note - 69.0f) : point.As<float>());
            if (!(m_hertz.back() > 0.0f)) point.Fail("a frequency must be above 0");
        }
    }

    explicit operator bool() const { return !m_hertz.empty(); }

    // Glides by ratio, so that equal times cover equal musical intervals: halfway between 100 and
    // 400 hertz lies 100 * 4^0.5 = 200. The sweep must have at least one point, and `progress`
    // runs from 0 to 1.
    float At(float progress) const {
        const float place = progress * (m_hertz.size() - 1);
        const auto before = static_cast<size_t>(place);
        const size_t after = std::min(before + 1, m_hertz.size() - 1);
        return m_hertz[before] * std::pow(m_hertz[after] / m_hertz[before], place - before);
    }

private:
    std::vector<float> m_hertz;
};

/// Smooths a wave's jump over two samples, which would otherwise fold back as false tones.
float EdgeCorrection(float phase, float step) {
    // With a step of 0.1, a phase of 0.05 yields -0.25, which lifts the raw saw from -0.9 to
    // -0.65; a phase of 0.95 lowers it from 0.9 to 0.65. A step of 0 reaches neither division.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0.0f;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

/// `phase` and `step` are in turns.
float Oscillate(Wave wave, float phase, float step, RandomStream& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        // The ramps of two saws half a turn apart cancel out. At phase 0.25 this is -0.5 - 0.5 =
        // -1, at 0.75 it is 0.5 + 0.5 = 1.
        case Wave::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
        case Wave::Noise: return random.Range(-1.0f, 1.0f);
        // Here the pitch sets how often a click falls, not a tone: 200 hertz makes the step
        // 0.00625, and a higher pitch crackles more densely.
        case Wave::Crackle: return random.Value() < step ? random.Range(-1.0f, 1.0f) : 0.0f;
    }
    return 0.0f;
}

/// One voice of a sound: a wave through filters and an envelope, struck once or several times.
class Layer {
public:
    // Members are initialised in the order of their declaration, so m_wave must stay declared
    // before m_pitch, which depends on it. Noise may do without a pitch; the other waves may not.
    Layer(const Node& node, uint64_t seed)
        : m_node(node),
          m_random(seed),
          m_wave(node.Require("wave").As<Wave>()),
          m_pitch(m_wave == Wave::Noise ? node["pitch"] : node.Require("pitch")),
          m_samples(ToSamples(NumberIn(node, "length", 0.0f, 0.002f, kLongestSeconds))) {
        node.AllowOnly({"wave",    "pitch", "length",  "at",      "gain",     "attack",   "decay",     "partials",
                        "vibrato", "rough", "tremolo", "lowpass", "bandpass", "highpass", "resonance", "formants",
                        "drive",   "notes", "repeat",  "every",   "scatter",  "fade"});
        if (m_wave != Wave::Noise && !m_pitch) node.Fail("the wave needs a pitch");
    }

    void MixInto(Signal& sound) {
        const auto notes = m_node.Get("notes", std::vector<float>{0.0f});
        if (notes.empty()) m_node["notes"].Fail("'notes' must not be empty");
        // Without 'repeat' each note is struck once. With it the notes go round: 5 strikes of [0,
        // 7] play 0, 7, 0, 7, 0.
        const auto strikes = static_cast<size_t>(NumberIn(m_node, "repeat", notes.size(), 1, 64));
        const float start = NumberIn(m_node, "at", 0.0f, 0.0f, kLongestSeconds);
        const float every = NumberIn(m_node, "every", 0.0f, 0.0f, kLongestSeconds);
        const float scatter = NumberIn(m_node, "scatter", 0.0f, 0.0f, 24.0f);
        float gain = m_node.Get("gain", 1.0f);
        for (size_t i = 0; i < strikes; ++i) {
            const float semitones = notes[i % notes.size()] + scatter * m_random.Range(-1.0f, 1.0f);
            // The first strike stays on time. Later ones move by at most 0.4 of the interval, so
            // they keep their order and their offset cannot become negative.
            const float late = scatter > 0.0f && i > 0 ? m_random.Range(-0.4f, 0.4f) : 0.0f;
            // The prefix is needed because this method hides the free function of the same name.
            bake::MixInto(sound, Strike(SemitonesToRatio(semitones)), ToSamples(start + every * (i + late)), gain);
            gain *= m_node.Get("fade", 1.0f);
        }
    }

private:
    float Progress(size_t sample) const { return static_cast<float>(sample) / m_samples; }

    Signal Strike(float transposition) {
        Signal signal(m_samples);
        const auto partials = m_node.Get("partials", std::vector<float>{1.0f});
        for (size_t i = 0; i < partials.size(); ++i) AddPartial(signal, partials[i] * transposition, i);
        ShapeVowel(signal);
        const float resonance = NumberIn(m_node, "resonance", 0.8f, 0.3f, 50.0f);
        Pass(signal, Filter::Pass::Low, Sweep(m_node["lowpass"]), transposition, resonance);
        Pass(signal, Filter::Pass::Band, Sweep(m_node["bandpass"]), transposition, resonance);
        Pass(signal, Filter::Pass::High, Sweep(m_node["highpass"]), transposition, resonance);
        // Filters change the level by an unknown amount. Bringing the peak to 1 first gives
        // 'drive' the same effect on every layer.
        Normalize(signal);
        if (const float drive = m_node.Get("drive", 0.0f); drive > 0.0f) {
            for (float& sample : signal) sample = std::tanh(sample * drive);
        }
        // Follows the distortion, which would otherwise flatten the attack and the decay. The
        // second Normalize leaves the strike's height to 'gain' and 'fade' alone.
        ApplyEnvelope(signal);
        Normalize(signal);
        return signal;
    }

    /// As in a struck body, each further partial is weaker and dies sooner.
    void AddPartial(Signal& signal, float ratio, size_t rank) {
        constexpr float kPartialDamping = 0.7f;
        constexpr float kRoughnessInertia = 0.8f;
        const auto vibrato = m_node.Get("vibrato", Vector2());
        const float rough = m_node.Get("rough", 0.0f);
        float phase = 0.0f, step = 0.0f, level = 0.0f, waver = 0.0f;
        for (size_t i = 0; i < m_samples; ++i) {
            if (i % kControlSamples == 0) {
                // A random walk that leaks a fifth of its value at each step, so the pitch wanders
                // but stays within 5 * rough semitones.
                waver = waver * kRoughnessInertia + rough * m_random.Range(-1.0f, 1.0f);
                const float bend = waver + vibrato.y * std::sin(kTurn * vibrato.x * i / kRate);
                if (m_pitch) step = m_pitch.At(Progress(i)) * ratio * SemitonesToRatio(bend) / kRate;
                // At half the sample rate and above, a partial would fold back as a false tone, so
                // it is muted. The partial of rank 1 starts at 0.707 and has fallen to about 0.35
                // by the end.
                level = step < 0.5f ? std::exp(-kPartialDamping * rank * Progress(i)) / std::sqrt(1.0f + rank) : 0.0f;
            }
            signal[i] += level * Oscillate(m_wave, phase, step, m_random);
            // The phase is accumulated, not computed from the time, so the wave does not jump when
            // the pitch changes.
            phase = glm::fract(phase + step);
        }
    }

    void ShapeVowel(Signal& signal) const {
        constexpr float kFormantResonance = 6.0f;
        if (!m_node["formants"]) return;
        Signal vowel(m_samples);
        for (const Node& formant : m_node["formants"].items()) {
            // Each formant filters its own copy and the results are added up; in a chain, each
            // would remove what the others let through. Formants ignore the transposition, so the
            // vowel stays the same on every note.
            Signal band = signal;
            Pass(band, Filter::Pass::Band, Sweep(formant), 1.0f, kFormantResonance);
            bake::MixInto(vowel, band, 0, 1.0f);
        }
        signal = std::move(vowel);
    }

    void Pass(Signal& signal, Filter::Pass pass, const Sweep& sweep, float transposition, float resonance) const {
        if (!sweep) return;
        Filter filter(pass, kRate);
        for (size_t i = 0; i < m_samples; ++i) {
            if (i % kControlSamples == 0) filter.Tune(sweep.At(Progress(i)) * transposition, resonance);
            signal[i] = filter(signal[i]);
        }
    }

    void ApplyEnvelope(Signal& signal) const {
        const float seconds = static_cast<float>(m_samples) / kRate;
        const float attack = NumberIn(m_node, "attack", 0.001f, 0.0f, seconds) / seconds;
        const float decay = NumberIn(m_node, "decay", 3.0f, 0.1f, 20.0f);
        const auto tremolo = m_node.Get("tremolo", Vector2());
        for (size_t i = 0; i < m_samples; ++i) {
            const float t = Progress(i);
            // An attack of 0 skips the first branch, and one as long as the layer skips the
            // second, so neither divides by zero. With a decay of 3 and a negligible attack, an
            // eighth of the height is left halfway through.
            signal[i] *= t < attack ? (t / attack) * (t / attack) : std::pow((1 - t) / (1 - attack), decay);
            signal[i] *= 1 - tremolo.y * (0.5f - 0.5f * std::cos(kTurn * tremolo.x * t * seconds));
        }
    }

    void Normalize(Signal& signal) const {
        const float peak = Peak(signal);
        if (!(peak > 1e-6f)) m_node.Fail("the layer is silent");
        Amplify(signal, 1.0f / peak);
    }

    Node m_node;
    RandomStream m_random;
    Wave m_wave;
    Sweep m_pitch;
    size_t m_samples;
};

void TrimSilence(Signal& sound) {
    constexpr float kFadeSeconds = 0.01f;
    const float audible = Peak(sound) * kAudibleShareOfPeak;
    while (!sound.empty() && std::abs(sound.back()) < audible) sound.pop_back();
    // The fade is twice as long as the added silence, so it begins within the last audible samples
    // and ends on zero.
    sound.resize(sound.size() + ToSamples(kFadeSeconds / 2));
    FadeOut(sound, ToSamples(kFadeSeconds));
}

}  // namespace

Recording RenderSound(const Node& document) {
    document.AllowOnly({"level", "reverb", "room", "layers"});
    Signal sound;
    uint64_t seed = 0;
    // Fixed seeds make the same document render the same sound each time, while the layers still
    // differ from one another.
    for (const Node& layer : document.Require("layers").items()) Layer(layer, ++seed).MixInto(sound);
    // Layers cannot be silent themselves, but a gain of 0 can make their sum so, and levelling
    // below would divide by a loudness of zero.
    if (Peak(sound) == 0.0f) document.Fail("the sound is silent");

    Filter centre(Filter::Pass::High, kRate);
    centre.Tune(kLowestHertz, 0.7f);
    std::ranges::transform(sound, sound.begin(), std::ref(centre));
    if (const float reverb = NumberIn(document, "reverb", 0.0f, 0.0f, 2.0f); reverb > 0.0f) {
        MixInto(sound, Reverberate(sound, kRate, NumberIn(document, "room", 0.7f, 0.1f, kLongestSeconds)), 0, reverb);
    }
    TrimSilence(sound);
    const float level = DecibelsToGain(NumberIn(document, "level", kDefaultLevel, -60.0f, 0.0f));
    // The default of -13 decibels is a gain of about 0.224, so a sound with a loudness of 0.1 is
    // raised about 2.24 times.
    Amplify(sound, level / Loudness(sound, kRate, kLevelSeconds));
    Limit(sound, kPeakCeiling);
    return {kRate, {std::move(sound)}};
}

void BakeSound(Job& job) {
    job.Write(job.NameWith(".ogg"), EncodeOgg(RenderSound(job.ReadYaml(job.name()))));
}

}  // namespace bake
