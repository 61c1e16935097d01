// Synthesis of clip recipes: oscillators and noise through an envelope and a state-variable
// filter, summed per layer, optionally saturated, then scaled to the recipe's peak.
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace longshot {

namespace {

// Renders a recipe by summing its notes into one buffer and then setting the level of the whole.
// synthesiseClip takes the length from clipTiming, so both agree on it, and calls renderNote for
// each note that is not a rest. Every note has its own phase, envelope, filter and noise state, so
// notes meet only in the buffer. Noise seeds derive from the recipe's name and the note's place in
// it, so renaming a recipe changes its noise.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Cheap repeatable white noise; each note gets its own seed so repeats do not sound copied.
class Noise {
public:
    // Shifts and xors can never leave a state of 0, which would make the noise a constant, so a
    // zero seed is replaced.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto -1..1: a state of 2147483648 gives 0.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

std::uint32_t hashName(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Unsigned bytes keep the hash, and so the noise, the same whether or not plain char is
    // signed.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Topology-preserving state-variable filter; stable under fast cutoff sweeps.
class Filter {
public:
    // k_ is the damping, the inverse of Q: a resonance of 0.707 gives about 1.414. The
    // coefficients start at 0, so setCutoff must be called before process.
    Filter(const LayerFilter& settings, int sampleRate)
        : settings_(settings), sampleRate_(sampleRate), k_(1.0f / settings.resonance) {}

    void setCutoff(double hz) {
        // The tangent below grows without bound as the cutoff nears half the sample rate, so the
        // cutoff stops short of it.
        const double limited = std::clamp(hz, 10.0, 0.45 * sampleRate_);
        const double g = std::tan(std::numbers::pi * limited / sampleRate_);
        a1_ = static_cast<float>(1.0 / (1.0 + g * (g + k_)));
        a2_ = static_cast<float>(g) * a1_;
        a3_ = static_cast<float>(g) * a2_;
    }

    float process(float in) {
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // ic1_ and ic2_ carry the filter's memory to the next sample, so a note's samples must
        // pass through in order, none skipped.
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (settings_.kind) {
            case FilterKind::LowPass:
                return v2;
            case FilterKind::HighPass:
                return in - k_ * v1 - v2;
            case FilterKind::BandPass:
                return v1;
            case FilterKind::None:
                break;
        }
        return in;
    }

private:
    LayerFilter settings_;
    int sampleRate_;
    float k_;
    float a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// sin(2π·phase) for phase in [0, 1), folded onto a quarter wave and taken from its Taylor
// series (error below 4e-6): several times cheaper than std::sin, which dominated start-up.
float sineOfPhase(double phase) {
    // Folding uses the sine's symmetry: phase 0.4 becomes 0.5 - 0.4 = 0.1, which has the same
    // sine, about 0.588. The series then only sees angles up to a quarter turn, where it is
    // accurate.
    double t = phase < 0.5 ? phase : phase - 1.0;  // -0.5..0.5
    if (t > 0.25)
        t = 0.5 - t;
    else if (t < -0.25)
        t = -0.5 - t;
    const double x = kTwoPi * t;
    const double x2 = x * x;
    return static_cast<float>(
        x * (1.0 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 / 362880)))));
}

float oscillator(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return sineOfPhase(phase);
        case Wave::Triangle:
            return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
        case Wave::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Wave::Noise:
            return noise.next();
    }
    return 0.0f;
}

// Adds one note of `layer`, shifted by `semitones`, into `out` from sample `first` on.
// Samples past the end wrap to the start when `wrap` is set and are dropped otherwise.
void renderNote(const ClipLayer& layer, float semitones, std::int64_t first, std::uint32_t seed,
                int sampleRate, bool wrap, std::vector<float>& out) {
    // Twelve semitones double the frequency: 440 Hz shifted by 12 plays at 880.
    const double shift = std::exp2(semitones / 12.0);
    const auto count = static_cast<std::int64_t>(layer.duration * sampleRate);
    const double startHz = layer.frequency * shift;
    const double endHz = (layer.sweepTo > 0 ? layer.sweepTo : layer.frequency) * shift;
    // Glides are exponential: a constant ratio per sample.
    const double hzRatio = std::pow(endHz / startHz, 1.0 / std::max<std::int64_t>(count, 1));
    const bool filtered = layer.filter.kind != FilterKind::None;
    const double cutoffStart = layer.filter.cutoff * shift;
    const double cutoffEnd =
        (layer.filter.cutoffTo > 0 ? layer.filter.cutoffTo : layer.filter.cutoff) * shift;
    const bool cutoffMoves = cutoffEnd != cutoffStart;
    constexpr int kCutoffUpdateSamples = 16;  // tan() per sample would dominate the cost

    const auto attackEnd = static_cast<std::int64_t>(layer.attack * sampleRate);
    const auto holdEnd = attackEnd + static_cast<std::int64_t>(layer.hold * sampleRate);
    // Capped at the note's length, so a long release fades across the whole note.
    const auto releaseLength =
        std::min(count, static_cast<std::int64_t>(layer.release * sampleRate));
    // Multiplied in once per sample, this brings the level down to 1/e, about 0.37, after `decay`
    // seconds.
    const float decayStep =
        layer.decay > 0 ? static_cast<float>(std::exp(-1.0 / (layer.decay * sampleRate))) : 1.0f;

    Noise noise(seed);
    Filter filter(layer.filter, sampleRate);
    if (filtered) filter.setCutoff(cutoffStart);
    const auto total = static_cast<std::int64_t>(out.size());
    double hz = startHz;
    double phase = 0.0;
    float decay = 1.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = first + i;
        if (at >= total) {
            if (!wrap) break;
            // total cannot be 0 here, because synthesiseClip returns early for an empty clip.
            at %= total;
        }
        if (filtered && cutoffMoves && i % kCutoffUpdateSamples == 0)
            filter.setCutoff(cutoffStart *
                             std::pow(cutoffEnd / cutoffStart, static_cast<double>(i) / count));
        float sample = oscillator(layer.wave, phase, noise);
        if (filtered) sample = filter.process(sample);

        float envelope = attackEnd > 0 && i < attackEnd ? static_cast<float>(i) / attackEnd : 1.0f;
        if (i >= holdEnd) decay *= decayStep;
        envelope *= decay;
        // The last sample has left = 1, so a release of 480 samples ends at 1/480 of the level,
        // close enough to silence to avoid a click.
        if (const std::int64_t left = count - i; left < releaseLength)
            envelope *= static_cast<float>(left) / releaseLength;
        out[static_cast<std::size_t>(at)] += layer.gain * envelope * sample;

        // Vibrato bends a copy, so the glide in hz continues undisturbed. A depth of 12 swings
        // between half and double the frequency.
        double stepHz = hz;
        if (layer.vibratoDepth > 0)
            stepHz *= std::exp2(layer.vibratoDepth / 12.0 *
                                std::sin(kTwoPi * layer.vibratoRate * i / sampleRate));
        phase += stepHz / sampleRate;
        // Oscillators need a phase in [0, 1). floor removes several cycles at once, since a high
        // note shifted upwards can advance by more than one per sample.
        if (phase >= 1.0) phase -= std::floor(phase);
        hz *= hzRatio;
    }
}

double layerEnd(const ClipLayer& layer) {
    // The last note starts count - 1 steps in: start 0.5, four notes every 0.25 and duration 0.1
    // end at 0.5 + 0.75 + 0.1 = 1.35 seconds.
    return layer.start + (layer.count - 1) * layer.every + layer.duration;
}

}  // namespace

AudioClip clipTiming(const ClipRecipe& recipe, int sampleRate) {
    double seconds = recipe.length;
    // A given length wins even when notes run past it; otherwise the layer that ends last decides.
    if (seconds <= 0)
        for (const ClipLayer& layer : recipe.layers) seconds = std::max(seconds, layerEnd(layer));
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = sampleRate;
    clip.loopable = recipe.loopable;
    clip.timingFrames = static_cast<std::size_t>(std::ceil(seconds * sampleRate));
    return clip;
}

AudioClip synthesiseClip(const ClipRecipe& recipe, int sampleRate) {
    AudioClip clip = clipTiming(recipe, sampleRate);
    clip.samples.assign(clip.timingFrames, 0.0f);
    clip.timingFrames = 0;
    if (clip.samples.empty()) return clip;

    std::uint32_t seed = hashName(recipe.name);
    for (const ClipLayer& layer : recipe.layers) {
        for (int n = 0; n < layer.count; ++n) {
            // Counted before the rest check, so turning a note into a rest leaves the noise of the
            // others unchanged.
            ++seed;
            float semitones = 0.0f;
            if (!layer.notes.empty()) {
                // The pattern repeats: five notes over a list of two use entries 0, 1, 0, 1, 0.
                const std::optional<float>& note = layer.notes[n % layer.notes.size()];
                if (!note) continue;  // a rest
                semitones = *note;
            }
            const auto first =
                static_cast<std::int64_t>((layer.start + n * layer.every) * sampleRate);
            renderNote(layer, semitones, first, seed * 2654435761u, sampleRate, recipe.loopable,
                       clip.samples);
        }
    }

    // Saturation before scaling: the drive shapes the sound, the peak sets its level.
    if (recipe.drive > 0)
        for (float& s : clip.samples) s = std::tanh(s * recipe.drive);
    float loudest = 0.0f;
    for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
    // A silent clip has no peak to scale by and stays silent. Otherwise quiet clips are raised as
    // well as loud ones lowered: a loudest sample of 2.0 with a peak of 0.8 scales by 0.4.
    if (loudest > 0.0f) {
        const float scale = recipe.peak / loudest;
        for (float& s : clip.samples) s *= scale;
    }
    return clip;
}

}  // namespace longshot
