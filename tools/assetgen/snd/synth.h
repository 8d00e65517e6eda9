// Sound effects built from layered tones: each tone is one oscillator or
// noise source with a pitch glide, an envelope and optional filters.
#pragma once
#include <cstdint>
#include <vector>

enum Wave { WAVE_SINE, WAVE_SQUARE, WAVE_TRIANGLE, WAVE_SAW, WAVE_NOISE };

struct Tone {
    Wave wave = WAVE_SINE;
    float start = 0.0f, length = 0.1f;    // seconds
    float f0 = 440.0f, f1 = 440.0f;       // Hz, gliding from f0 to f1; noise: its hold rate
    int steps = 0;                        // > 1: the glide moves in this many even steps
    float attack = 0.003f, release = 0.01f;  // linear ramps at both ends
    float decay = 0.0f;                   // > 0: exponential fall with this time constant
    float gain = 1.0f;
    float duty = 0.5f;                    // square waves
    float lowpass = 0.0f, highpass = 0.0f;   // cut-off Hz, 0 = off (two poles each)
    float vib_rate = 0.0f, vib_depth = 0.0f; // Hz, semitones
    float trem_rate = 0.0f, trem_depth = 0.0f;  // Hz, 0..1

    // Chained setters keep the effect table readable.
    Tone& at(float s, float len) { start = s; length = len; return *this; }
    Tone& glide(float from, float to) { f0 = from; f1 = to; return *this; }
    Tone& env(float a, float d, float r) { attack = a; decay = d; release = r; return *this; }
    Tone& level(float g) { gain = g; return *this; }
    Tone& stepped(int n) { steps = n; return *this; }
    Tone& pulse(float d) { duty = d; return *this; }
    Tone& filter(float lp, float hp) { lowpass = lp; highpass = hp; return *this; }
    Tone& vibrato(float rate, float depth) { vib_rate = rate; vib_depth = depth; return *this; }
    Tone& tremolo(float rate, float depth) { trem_rate = rate; trem_depth = depth; return *this; }
};

Tone tone(Wave wave, float start, float length, float f0, float f1);

// Mixes the tones into one buffer at SAMPLE_RATE; the noise of tone i is
// seeded from seed and i.
std::vector<float> render_tones(const std::vector<Tone>& tones, uint64_t seed);
