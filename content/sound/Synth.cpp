/*
 * Mixes tones, bells and noise into one mono float buffer. Tone and Noise add to what the buffer
 * already holds, so sounds overlap by calling them with different start times, and Bell is three
 * Tones. Envelopes and vibrato are computed once as per-sample curves and looked up again by their
 * parameters. Echo and Normalize rework the whole buffer, so they belong after the notes they
 * should affect, with Normalize last because mixing and echo can push samples past 1.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bd {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kEnvelope = 0, kVibrato = 1;
// Curves kept per synth; a tune uses about four.
constexpr size_t kMaxCurves = 8;

// The fraction of a phase in turns (phases never go below zero).
float Turn(double phase) {
    // Casting to an integer drops the whole turns without a call to floor: 2.75 becomes 0.75. The
    // floor branch covers negative phases.
    float p = static_cast<float>(phase);
    return p >= 0 ? p - static_cast<float>(static_cast<int64_t>(p)) : p - std::floor(p);
}

// (1 - t / dur) ^ curve, multiplied out for whole curves.
float Fade(float x, float curve) {
    // Whole curves from 0 to 8 take the loop, the rest go through pow. With x = 0.5 and curve 3
    // the loop gives 0.125.
    if (curve < 0 || curve > 8 || curve != std::floor(curve)) return std::pow(x, curve);
    float r = 1;
    for (int k = static_cast<int>(curve); k > 0; --k)
        r *= x;
    return r;
}

// A linear rise over `attack` times the fade. With dur 1, attack 0.1 and curve 2, the value at t =
// 0.05 is 0.5 * 0.95^2, about 0.45. An attack of 0 starts at full level.
float Envelope(float t, float dur, float attack, float curve) {
    if (t < 0 || t >= dur) return 0;
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    return a * Fade(1 - t / dur, curve);
}

// Rounds down to whole samples: 0.5 s gives 11025. Zero or negative lengths give 0, which callers
// treat as nothing to play.
size_t SamplesOf(float dur) {
    return dur > 0 ? static_cast<size_t>(dur * Synth::kRate) : 0;
}

// cos and sin of an angle that grows by a fixed step per sample.
struct Rotor {
    // The angle-sum formulas replace a sine call per sample with four multiplications. Doubles
    // keep the rounding error that builds up over a long note small.
    double c, s, dc, ds;
    Rotor(double start, double step)
        : c(std::cos(start)), s(std::sin(start)), dc(std::cos(step)), ds(std::sin(step)) {}
    void Step() {
        // The new cosine waits in a temporary because the sine on the next line still needs the
        // old one.
        double nc = c * dc - s * ds;
        s = s * dc + c * ds;
        c = nc;
    }
};

// The samples of one note. The frequency starts at `freq` and is multiplied by `ratio` every sample,
// `vibrato` (null for none) multiplies it per sample; `shape` maps the phase in turns to the wave.
template <class Shape>
void ToneLoop(float* out, size_t n, double freq, double ratio, const float* vibrato, float amp,
              const float* envelope, Shape shape) {
    // The phase is summed step by step instead of computed as frequency times time, so the wave
    // stays continuous while a glide or vibrato changes the pitch.
    double phase = 0;
    for (size_t i = 0; i < n; ++i, freq *= ratio) {
        float f = static_cast<float>(freq);
        if (vibrato) f *= vibrato[i];
        phase += f / Synth::kRate;
        out[i] += shape(phase) * amp * envelope[i];
    }
}

} // namespace

Synth::Synth(float seconds) : buf_(static_cast<size_t>(std::max(0.0f, seconds) * kRate), 0.0f) {}

float Synth::Note(int midi) {
    // Twelve semitones double the frequency: note 81 gives 440 * 2 = 880 Hz.
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

const std::vector<float>* Synth::FindCurve(int kind, float dur, float a, float b) const {
    // Exact float comparison is enough here, as a hit needs the same arguments passed again.
    for (const Curve& c : curves_)
        if (c.kind == kind && c.dur == dur && c.a == a && c.b == b) return &c.values;
    return nullptr;
}

const std::vector<float>& Synth::KeepCurve(Curve curve) {
    // At eight curves the one stored first makes room, however recently it was used.
    if (curves_.size() >= kMaxCurves) curves_.erase(curves_.begin());
    curves_.push_back(std::move(curve));
    return curves_.back().values;
}

const std::vector<float>& Synth::EnvelopeOf(float dur, float attack, float curve) {
    if (const auto* found = FindCurve(kEnvelope, dur, attack, curve)) return *found;
    Curve c{kEnvelope, dur, attack, curve, std::vector<float>(SamplesOf(dur))};
    for (size_t i = 0; i < c.values.size(); ++i)
        c.values[i] = Envelope(static_cast<float>(i) / kRate, dur, attack, curve);
    return KeepCurve(std::move(c));
}

const std::vector<float>& Synth::VibratoOf(float dur, float depth) {
    if (const auto* found = FindCurve(kVibrato, dur, depth, 0)) return *found;
    Curve c{kVibrato, dur, depth, 0, std::vector<float>(SamplesOf(dur))};
    for (size_t i = 0; i < c.values.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The depth is in semitones, so a depth of 1 swings the factor between about 0.944 and
        // 1.059.
        c.values[i] = std::pow(2.0f, depth * std::sin(t * kTwoPi * 6) / 12.0f);
    }
    return KeepCurve(std::move(c));
}

void Synth::Tone(float at, float dur, float f0, float f1, Wave wave, float amp, float attack, float curve,
                 float vibrato) {
    // A negative start is moved to 0, and a note starting past the end of the buffer is dropped.
    size_t start = static_cast<size_t>(std::max(0.0f, at) * kRate);
    size_t n = SamplesOf(dur);
    if (start >= buf_.size() || n == 0) return;
    // A note that runs over the end is cut there. Its envelope still spans the full `dur`, so the
    // fade keeps its shape and just stops early.
    n = std::min(n, buf_.size() - start);
    float* out = buf_.data() + start;
    const float* env = EnvelopeOf(dur, attack, curve).data();
    const float* wobble = vibrato != 0 ? VibratoOf(dur, vibrato).data() : nullptr;
    // The glide f0 * (f1 / f0) ^ (t / dur) is a constant ratio from one sample to the next.
    const bool glide = f1 != f0;
    // Gliding from 220 to 440 Hz over one second gives 2^(1/22050), about 1.0000314 per sample.
    // Both frequencies must be above zero for the ratio to make sense.
    const double ratio =
        glide ? std::pow(static_cast<double>(f1) / f0, 1.0 / (static_cast<double>(dur) * kRate)) : 1.0;
    switch (wave) {
    case Wave::Sine:
        if (!glide && !wobble) {
            // A steady sine turns by the same angle every sample.
            const double angle = static_cast<double>(kTwoPi) * (f0 / static_cast<float>(kRate));
            // Starts one step in, not at 0, to match ToneLoop, which advances the phase before it
            // writes a sample.
            Rotor r(angle, angle);
            for (size_t i = 0; i < n; ++i, r.Step())
                out[i] += static_cast<float>(r.s) * amp * env[i];
        } else {
            ToneLoop(out, n, f0, ratio, wobble, amp, env,
                     [](double p) { return std::sin(Turn(p) * kTwoPi); });
        }
        break;
    // Square swings to 0.6 and saw to 0.7 either way, while sine and triangle reach 1, so the same
    // `amp` gives these two lower peaks.
    case Wave::Square:
        ToneLoop(out, n, f0, ratio, wobble, amp, env, [](double p) { return Turn(p) < 0.5f ? 0.6f : -0.6f; });
        break;
    case Wave::Saw:
        ToneLoop(out, n, f0, ratio, wobble, amp, env, [](double p) { return (2 * Turn(p) - 1) * 0.7f; });
        break;
    case Wave::Triangle:
        ToneLoop(out, n, f0, ratio, wobble, amp, env,
                 [](double p) { return 4 * std::fabs(Turn(p) - 0.5f) - 1; });
        break;
    }
}

void Synth::Bell(float at, float dur, float freq, float amp) {
    // The upper partials are quieter, shorter and fade on steeper curves, so the ring starts
    // bright and ends as a plain sine. A 100 Hz bell adds 276 and 540 Hz.
    Tone(at, dur, freq, freq, Wave::Sine, amp, 0.002f, 3);
    Tone(at, dur * 0.6f, freq * 2.76f, freq * 2.76f, Wave::Sine, amp * 0.35f, 0.002f, 4);
    Tone(at, dur * 0.35f, freq * 5.4f, freq * 5.4f, Wave::Sine, amp * 0.15f, 0.002f, 5);
}

void Synth::Noise(float at, float dur, float amp, float brightness, float attack, float curve) {
    size_t start = static_cast<size_t>(std::max(0.0f, at) * kRate);
    size_t n = SamplesOf(dur);
    if (start >= buf_.size() || n == 0) return;
    n = std::min(n, buf_.size() - start);
    const float* env = EnvelopeOf(dur, attack, curve).data();
    // `k` is the share of the way the output moves towards each new white value: 1 passes the
    // noise unfiltered, small values dull it.
    float k = std::clamp(brightness, 0.01f, 1.0f), y = 0;
    for (size_t i = 0; i < n; ++i) {
        // The unsigned product wraps by design. Each Synth starts from the same seed, so the same
        // calls give the same noise.
        seed_ = seed_ * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 up to just under 2, shifted to -1 up to just
        // under 1.
        float white = static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
        y += k * (white - y);
        buf_[start + i] += y * amp * env[i];
    }
}

void Synth::Echo(float delay, float feedback) {
    size_t d = static_cast<size_t>(delay * kRate);
    // With no whole sample of delay each sample would be added to itself.
    if (d == 0) return;
    // Running forwards in place makes echoes echo again: with feedback 0.5 a click returns at 0.5,
    // then 0.25. The buffer does not grow, so the tail ends with it.
    for (size_t i = d; i < buf_.size(); ++i)
        buf_[i] += buf_[i - d] * feedback;
}

void Synth::Normalize(float peak) {
    float m = 0;
    for (float v : buf_)
        m = std::max(m, std::fabs(v));
    // Leaves silence alone and avoids dividing by zero.
    if (m <= 1e-6f) return;
    // Works both ways: a loudest sample of 1.6 with peak 0.8 halves everything, and a quiet buffer
    // is raised.
    float k = peak / m;
    for (float& v : buf_)
        v *= k;
}

} // namespace bd
