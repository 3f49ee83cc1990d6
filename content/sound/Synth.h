#pragma once

#include <cstdint>
#include <vector>

namespace bd {

// A tiny synthesiser for the procedural sounds: notes with sweeps and envelopes, filtered noise,
// echo. Mono, kRate samples per second, samples in -1..1.
class Synth final {
public:
    static constexpr int kRate = 22050;
    enum class Wave { Sine, Square, Saw, Triangle };

    explicit Synth(float seconds);

    // A note from `at` for `dur` seconds gliding from f0 to f1 Hz; `curve` shapes the fade (1 linear,
    // higher is more percussive); `vibrato` is a depth in semitones at 6 Hz.
    void Tone(float at, float dur, float f0, float f1, Wave wave, float amp, float attack = 0.005f,
              float curve = 2, float vibrato = 0);
    // A bell: a sine with two inharmonic partials.
    void Bell(float at, float dur, float freq, float amp);
    // White noise through a one-pole low-pass (`brightness` 0..1), fading with `curve`.
    void Noise(float at, float dur, float amp, float brightness, float attack = 0.002f, float curve = 3);
    // Feeds back delayed copies of the whole buffer.
    void Echo(float delay, float feedback);
    // Scales so the loudest sample is `peak` (nothing for silence).
    void Normalize(float peak = 0.8f);

    const std::vector<float>& samples() const { return buf_; }
    std::vector<float> Take() { return std::move(buf_); }

    // Equal-tempered frequency of a MIDI note number (69 = 440 Hz).
    static float Note(int midi);

private:
    // Per-sample values of a note's envelope or vibrato, kept while the synth lives: the notes of a
    // tune share a few of them.
    struct Curve {
        int kind;
        float dur, a, b;
        std::vector<float> values;
    };
    const std::vector<float>& EnvelopeOf(float dur, float attack, float curve);
    const std::vector<float>& VibratoOf(float dur, float depth);
    const std::vector<float>* FindCurve(int kind, float dur, float a, float b) const;
    const std::vector<float>& KeepCurve(Curve curve);

    std::vector<float> buf_;
    std::vector<Curve> curves_;
    uint32_t seed_ = 0x9e3779b9u;
};

} // namespace bd
