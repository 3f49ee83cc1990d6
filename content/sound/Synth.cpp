#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float Shape(Synth::Wave w, float phase) {
    float p = phase - std::floor(phase);
    switch (w) {
    case Synth::Wave::Sine: return std::sin(p * kTwoPi);
    case Synth::Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    case Synth::Wave::Saw: return (2 * p - 1) * 0.7f;
    case Synth::Wave::Triangle: return 4 * std::fabs(p - 0.5f) - 1;
    }
    return 0;
}

float Envelope(float t, float dur, float attack, float curve) {
    if (t < 0 || t >= dur) return 0;
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    return a * std::pow(1 - t / dur, curve);
}

} // namespace

Synth::Synth(float seconds) : buf_(static_cast<size_t>(std::max(0.0f, seconds) * kRate), 0.0f) {}

float Synth::Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

void Synth::Tone(float at, float dur, float f0, float f1, Wave wave, float amp, float attack, float curve, float vibrato) {
    size_t start = static_cast<size_t>(std::max(0.0f, at) * kRate);
    size_t n = static_cast<size_t>(dur * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && start + i < buf_.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float k = dur > 0 ? t / dur : 0;
        float f = f0 * std::pow(f1 / f0, k);
        if (vibrato != 0) f *= std::pow(2.0f, vibrato * std::sin(t * kTwoPi * 6) / 12.0f);
        phase += f / kRate;
        buf_[start + i] += Shape(wave, static_cast<float>(phase)) * amp * Envelope(t, dur, attack, curve);
    }
}

void Synth::Bell(float at, float dur, float freq, float amp) {
    Tone(at, dur, freq, freq, Wave::Sine, amp, 0.002f, 3);
    Tone(at, dur * 0.6f, freq * 2.76f, freq * 2.76f, Wave::Sine, amp * 0.35f, 0.002f, 4);
    Tone(at, dur * 0.35f, freq * 5.4f, freq * 5.4f, Wave::Sine, amp * 0.15f, 0.002f, 5);
}

void Synth::Noise(float at, float dur, float amp, float brightness, float attack, float curve) {
    size_t start = static_cast<size_t>(std::max(0.0f, at) * kRate);
    size_t n = static_cast<size_t>(dur * kRate);
    float k = std::clamp(brightness, 0.01f, 1.0f), y = 0;
    for (size_t i = 0; i < n && start + i < buf_.size(); ++i) {
        seed_ = seed_ * 1664525u + 1013904223u;
        float white = static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
        y += k * (white - y);
        float t = static_cast<float>(i) / kRate;
        buf_[start + i] += y * amp * Envelope(t, dur, attack, curve);
    }
}

void Synth::Echo(float delay, float feedback) {
    size_t d = static_cast<size_t>(delay * kRate);
    if (d == 0) return;
    for (size_t i = d; i < buf_.size(); ++i) buf_[i] += buf_[i - d] * feedback;
}

void Synth::Normalize(float peak) {
    float m = 0;
    for (float v : buf_) m = std::max(m, std::fabs(v));
    if (m <= 1e-6f) return;
    float k = peak / m;
    for (float& v : buf_) v *= k;
}

} // namespace bd
