/*
 * Renders tones into one float buffer. Each tone is made sample by sample from its oscillator or
 * held noise, its pitch glide and vibrato, an optional lowpass and highpass, and its envelope. The
 * result is then added into the buffer at the tone's start time.
 */
#include "synth.h"
#include "rng.h"
#include "wav.h"
#include <cmath>

static const double TAU = 6.283185307179586;

Tone tone(Wave wave, float start, float length, float f0, float f1) {
    Tone t;
    t.wave = wave;
    return t.at(start, length).glide(f0, f1);
}

// Two cascaded one-pole sections.
struct TwoPole {
    double a = 0.0, y1 = 0.0, y2 = 0.0;
    explicit TwoPole(float cutoff) {
        // With a cutoff of 1000 Hz, a = 1 - exp(-2π·1000/44100) ≈ 0.133. A cutoff of 0 leaves a at
        // 0, and render_tone runs the filter only when the cutoff is above 0.
        if (cutoff > 0.0f) a = 1.0 - std::exp(-TAU * cutoff / SAMPLE_RATE);
    }
    double low(double x) {
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        return y2;
    }
};

static double envelope(const Tone& t, double time) {
    // The floors keep the ramps from dividing by zero when attack or release is 0.
    double attack = std::fmax(t.attack, 0.002), release = std::fmax(t.release, 0.004);
    double e = time < attack ? time / attack : 1.0;
    double left = t.length - time;
    if (left < release) e *= std::fmax(0.0, left / release);
    if (t.decay > 0.0f) e *= std::exp(-std::fmax(0.0, time - attack) / t.decay);
    if (t.trem_rate > 0.0f) e *= 1.0 - t.trem_depth * 0.5 * (1.0 - std::cos(TAU * t.trem_rate * time));
    return e;
}

static double frequency(const Tone& t, double time) {
    double p = t.length > 0.0f ? time / t.length : 0.0;
    // With n steps, p becomes floor(p·n)/(n − 1), giving n levels 0, 1/(n − 1), … 1 across the
    // tone.
    if (t.steps > 1) p = std::floor(p * t.steps) / (t.steps - 1);
    p = std::fmin(p, 1.0);
    double f = t.f0 * std::pow(static_cast<double>(t.f1) / t.f0, p);
    if (t.vib_rate > 0.0f) f *= std::pow(2.0, t.vib_depth * std::sin(TAU * t.vib_rate * time) / 12.0);
    return f;
}

static double oscillator(Wave wave, double phase, float duty) {
    switch (wave) {
    case WAVE_SINE: return std::sin(TAU * phase);
    case WAVE_SQUARE: return (phase < duty ? 1.0 : -1.0) + 1.0 - 2.0 * duty;  // zero mean at any duty
    case WAVE_TRIANGLE: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case WAVE_SAW: return 2.0 * phase - 1.0;
    default: return 0.0;
    }
}

static void render_tone(const Tone& t, uint64_t seed, std::vector<float>& out) {
    Rng rng(seed);
    TwoPole lp(t.lowpass), hp(t.highpass);
    double phase = 0.0, held = rng.signed_unit();
    size_t first = static_cast<size_t>(t.start * SAMPLE_RATE);
    size_t count = static_cast<size_t>(t.length * SAMPLE_RATE);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    for (size_t i = 0; i < count; i++) {
        double time = static_cast<double>(i) / SAMPLE_RATE;
        // Noise holds one random value per cycle of the tone's frequency, drawn when the phase
        // wraps, so that frequency sets how coarse it sounds.
        double x = t.wave == WAVE_NOISE ? held : oscillator(t.wave, phase, t.duty);
        phase += frequency(t, time) / SAMPLE_RATE;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            held = rng.signed_unit();
        }
        if (t.lowpass > 0.0f) x = lp.low(x);
        // Subtracting the lowpassed signal leaves what lies above the cutoff, which makes the
        // highpass.
        if (t.highpass > 0.0f) x -= hp.low(x);
        out[first + i] += static_cast<float>(x * envelope(t, time) * t.gain);
    }
}

std::vector<float> render_tones(const std::vector<Tone>& tones, uint64_t seed) {
    std::vector<float> out;
    // Each tone gets its own noise seed, seed·64 + i + 1.
    for (size_t i = 0; i < tones.size(); i++) render_tone(tones[i], seed * 64 + i + 1, out);
    // Adds 441 zero samples, a hundredth of a second at 44100 Hz.
    out.resize(out.size() + SAMPLE_RATE / 100, 0.0f);  // a short silent tail
    return out;
}
