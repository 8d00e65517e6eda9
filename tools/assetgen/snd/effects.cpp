/*
 * Holds the table of sound effects: each entry pairs an output file name with the tones layered to
 * make it. A few shorthand helpers build the shapes that recur. The table is built once, on the
 * first call of effect_table, and the same vector is handed back after that.
 */
#include "effects.h"

// Short names for the table below.
static const Wave SIN = WAVE_SINE, SQR = WAVE_SQUARE, TRI = WAVE_TRIANGLE, SAW = WAVE_SAW,
                  NOI = WAVE_NOISE;
// Used as both glide ends of noise tones. Noise takes a new random value once per cycle of its
// frequency, and 44100 cycles a second at a 44100 Hz sample rate gives a fresh value every sample.
static const float WHITE = 44100.0f;

// One-letter wrapper over tone, so each table row stays short.
static Tone T(Wave w, float start, float length, float f0, float f1) {
    return tone(w, start, length, f0, f1);
}

// A short bright ping, for chimes and glass.
static Tone ping(float start, float hz, float decay, float gain) {
    // The length is five decay time constants, so the sine has fallen to about e^-5, under 1% of
    // its peak, when the 0.02 s release ends it. hz is used for both glide ends, so the pitch
    // stays put.
    return T(SIN, start, decay * 5.0f, hz, hz).env(0.002f, decay, 0.02f).level(gain);
}

// A dull knock of filtered noise, for steps and impacts.
static Tone knock(float start, float length, float lowpass, float gain) {
    // White noise through a lowpass only. Its decay is a third of its length, so about e^-3, near
    // 5%, is left at the end; knock(0.0f, 0.09f, 900, 1.0f), for example, decays with a 0.03 s
    // time constant.
    return T(NOI, start, length, WHITE, WHITE).env(0.002f, length / 3.0f, 0.02f)
        .filter(lowpass, 0.0f).level(gain);
}

// A sine falling fast, the body of a thud.
static Tone thump(float start, float length, float from, float to, float gain) {
    // The sine glides exponentially from `from` to `to` Hz over the length while decaying with a
    // time constant of a third of it. For example, thump(0.0f, 0.4f, 130, 42, 1.0f) falls from 130
    // to 42 Hz in 0.4 s.
    return T(SIN, start, length, from, to).env(0.003f, length / 3.0f, 0.03f).level(gain);
}

// Times are seconds from the start of the effect, and tones may overlap because render_tones sums
// them. In env(attack, decay, release), a decay of 0 means no exponential fall, so the tone holds
// full level until its release ramp. In filter(lowpass, highpass), a 0 turns that filter off, so
// filter(0, 3000) is a highpass alone. pulse sets the fraction of each square cycle spent high.
static std::vector<Effect> build() {
    // stepped(n) splits the glide into n held levels. In "power01.wav", stepped(9) over 0.48 s
    // holds nine pitches of about 0.053 s each, from 440 to 1760 Hz, each about 1.19 times the
    // last, since k/8 for k = 0..8 becomes the exponent of 1760/440. For noise, f0 and f1 are the
    // hold rate, so a glide from 9000 down to 900 makes the noise coarser as it goes. Vibrato
    // depth is in semitones and tremolo depth runs 0..1.
    return {
        {"jump.wav", {T(SQR, 0, 0.16f, 240, 720).pulse(0.25f).env(0.003f, 0.09f, 0.03f).filter(6000, 0)}},
        {"Shadow.wav", {T(TRI, 0, 0.4f, 300, 1300).vibrato(28, 1.0f).env(0.02f, 0, 0.12f),
                        T(SIN, 0.03f, 0.37f, 620, 2500).vibrato(31, 0.8f).env(0.02f, 0, 0.12f).level(0.4f),
                        T(NOI, 0, 0.35f, 4000, 12000).filter(7000, 1500).env(0.05f, 0, 0.2f).level(0.25f)}},
        {"asi5.wav", {knock(0.0f, 0.09f, 900, 1.0f), thump(0.0f, 0.1f, 110, 60, 0.8f),
                      knock(0.24f, 0.09f, 800, 0.9f), thump(0.24f, 0.1f, 105, 58, 0.7f),
                      knock(0.48f, 0.09f, 850, 0.8f), thump(0.48f, 0.1f, 100, 55, 0.6f),
                      T(SAW, 0.05f, 0.4f, 180, 140).filter(900, 120).vibrato(7, 1.5f).env(0.08f, 0, 0.15f).level(0.18f)}},
        {"se_pyuun.mp3", {T(SIN, 0, 0.3f, 1700, 560).vibrato(14, 0.4f).env(0.004f, 0, 0.08f),
                          T(TRI, 0, 0.3f, 850, 280).env(0.004f, 0, 0.08f).level(0.3f)}},
        {"se_zugan.mp3", {T(NOI, 0, 1.1f, 9000, 900).filter(3000, 0).env(0.002f, 0.25f, 0.2f),
                          T(SIN, 0, 1.0f, 75, 32).env(0.004f, 0.35f, 0.25f).level(0.9f),
                          knock(0.0f, 0.08f, 9000, 0.6f),
                          T(NOI, 0.06f, 0.8f, 700, 200).filter(500, 0).env(0.01f, 0.3f, 0.2f).level(0.7f)}},
        {"se_coinget_1.mp3", {T(SQR, 0, 0.075f, 988, 988).env(0.002f, 0, 0.01f).level(0.6f).filter(7000, 0),
                              T(SQR, 0.07f, 0.4f, 1319, 1319).env(0.002f, 0.12f, 0.05f).level(0.6f).filter(7000, 0)}},
        {"se_sys_04.wav", {ping(0.0f, 1568, 0.08f, 0.7f), ping(0.05f, 2093, 0.08f, 0.7f),
                           ping(0.10f, 2637, 0.09f, 0.7f), ping(0.15f, 3136, 0.12f, 0.7f),
                           T(SIN, 0.15f, 0.5f, 4186, 4186).tremolo(22, 0.8f).env(0.01f, 0.15f, 0.1f).level(0.25f)}},
        {"se_get_1.mp3", {T(SQR, 0, 0.32f, 700, 140).tremolo(28, 0.6f).env(0.002f, 0.15f, 0.05f).filter(5000, 0),
                          knock(0.0f, 0.06f, 4000, 0.5f)}},
        {"shot03.wav", {T(NOI, 0, 0.24f, 12000, 2500).filter(6000, 600).env(0.02f, 0, 0.12f),
                        T(TRI, 0, 0.09f, 330, 210).env(0.002f, 0.03f, 0.02f).level(0.6f)}},
        {"se_dosun_2.mp3", {thump(0.0f, 0.4f, 130, 42, 1.0f), knock(0.0f, 0.18f, 450, 0.8f)}},
        {"se_wall_1.mp3", {knock(0.0f, 0.09f, 3000, 0.9f), T(SQR, 0, 0.1f, 220, 90).env(0.002f, 0.035f, 0.02f).filter(2500, 0).level(0.6f)}},
        {"slow2.wav", {T(SAW, 0, 0.7f, 120, 70).filter(1400, 0).vibrato(9, 0.5f).env(0.01f, 0.3f, 0.15f),
                       T(SAW, 0, 0.7f, 181, 105).filter(1400, 0).env(0.01f, 0.3f, 0.15f).level(0.6f),
                       T(NOI, 0, 0.55f, 2500, 800).filter(1800, 0).env(0.005f, 0.2f, 0.1f).level(0.6f)}},
        {"power01.wav", {T(SQR, 0, 0.48f, 440, 1760).stepped(9).pulse(0.25f).env(0.003f, 0, 0.1f).filter(7000, 0).level(0.7f),
                         T(TRI, 0, 0.48f, 220, 880).stepped(9).env(0.003f, 0, 0.1f).level(0.5f)}},
        {"clock00.wav", {T(NOI, 0, 0.02f, WHITE, WHITE).filter(0, 3000).env(0.001f, 0.004f, 0.01f),
                         ping(0.0f, 2200, 0.008f, 0.6f)}},
        {"coin05.wav", {knock(0.0f, 0.05f, 6000, 0.5f), ping(0.03f, 2093, 0.06f, 0.6f),
                        ping(0.09f, 2637, 0.12f, 0.7f), ping(0.09f, 3136, 0.12f, 0.4f)}},
        {"shot04.wav", {T(SQR, 0, 0.11f, 1300, 320).pulse(0.125f).env(0.002f, 0.05f, 0.02f).filter(6000, 0),
                        T(SQR, 0.07f, 0.11f, 1200, 300).pulse(0.125f).env(0.002f, 0.05f, 0.02f).filter(6000, 0).level(0.8f),
                        T(SQR, 0.14f, 0.11f, 1100, 280).pulse(0.125f).env(0.002f, 0.05f, 0.02f).filter(6000, 0).level(0.65f)}},
        {"mizu_in.wav", {T(NOI, 0, 0.55f, WHITE, WHITE).filter(2600, 200).env(0.008f, 0.14f, 0.15f),
                         T(SIN, 0.06f, 0.07f, 500, 1300).env(0.004f, 0, 0.03f).level(0.4f),
                         T(SIN, 0.16f, 0.06f, 650, 1500).env(0.004f, 0, 0.03f).level(0.3f),
                         T(SIN, 0.27f, 0.06f, 560, 1400).env(0.004f, 0, 0.03f).level(0.22f)}},
        {"se_zugyan.mp3", {T(NOI, 0, 0.5f, 9000, 3000).filter(4000, 300).env(0.002f, 0.1f, 0.15f),
                           thump(0.0f, 0.2f, 160, 70, 0.6f), knock(0.08f, 0.05f, 2500, 0.5f),
                           knock(0.17f, 0.05f, 2200, 0.4f), knock(0.27f, 0.04f, 2000, 0.3f)}},
        {"armed.wav", {T(SQR, 0, 0.28f, 190, 80).env(0.002f, 0.09f, 0.05f).filter(2000, 0),
                       knock(0.0f, 0.25f, 3500, 0.7f), ping(0.0f, 1730, 0.06f, 0.4f), ping(0.0f, 2470, 0.05f, 0.3f)}},
        {"buble03.wav", {T(SIN, 0, 0.09f, 380, 1400).env(0.005f, 0, 0.03f),
                         T(SIN, 0.11f, 0.08f, 480, 1700).env(0.005f, 0, 0.03f).level(0.7f)}},
        {"se_kachi_1.mp3", {T(NOI, 0, 0.02f, WHITE, WHITE).filter(0, 2500).env(0.001f, 0.005f, 0.01f),
                            ping(0.0f, 1500, 0.01f, 0.5f),
                            T(NOI, 0.08f, 0.025f, WHITE, WHITE).filter(0, 2000).env(0.001f, 0.006f, 0.01f),
                            ping(0.08f, 1250, 0.012f, 0.6f)}},
        {"pulselazer.wav", {thump(0.0f, 0.45f, 90, 40, 1.0f), knock(0.0f, 0.2f, 1500, 0.8f),
                            ping(0.0f, 523, 0.09f, 0.4f), ping(0.0f, 784, 0.07f, 0.3f),
                            T(SQR, 0.0f, 0.4f, 110, 80).tremolo(25, 0.9f).filter(900, 0).env(0.003f, 0.12f, 0.1f).level(0.4f)}},
        {"cons.wav", {T(SAW, 0, 0.32f, 420, 100).filter(2200, 0).env(0.003f, 0.12f, 0.06f),
                      thump(0.18f, 0.25f, 100, 45, 0.9f), knock(0.18f, 0.12f, 900, 0.6f)}},
        {"shot00.wav", {T(SQR, 0, 0.11f, 950, 420).pulse(0.125f).env(0.002f, 0.04f, 0.02f).filter(6500, 0)}},
        {"chari13_a.wav", {T(NOI, 0, 0.02f, WHITE, WHITE).filter(0, 2500).env(0.001f, 0.005f, 0.01f),
                           ping(0.0f, 2900, 0.05f, 0.5f), ping(0.12f, 3500, 0.06f, 0.5f),
                           T(NOI, 0.12f, 0.02f, WHITE, WHITE).filter(0, 3000).env(0.001f, 0.005f, 0.01f),
                           ping(0.16f, 4400, 0.05f, 0.35f), ping(0.2f, 3900, 0.06f, 0.3f)}},
        {"check.wav", {T(SQR, 0, 0.05f, 1200, 1200).env(0.002f, 0.02f, 0.01f).filter(5000, 0)}},
        {"push.wav", {T(SQR, 0, 0.07f, 880, 880).env(0.002f, 0, 0.01f).filter(6000, 0),
                      T(SQR, 0.065f, 0.12f, 1320, 1320).env(0.002f, 0.05f, 0.02f).filter(6000, 0)}},
        {"cancel.wav", {T(SQR, 0, 0.07f, 660, 660).env(0.002f, 0, 0.01f).filter(4000, 0),
                        T(SQR, 0.065f, 0.13f, 440, 440).env(0.002f, 0.05f, 0.02f).filter(4000, 0)}},
        {"coin07.wav", {T(TRI, 0, 0.16f, 1500, 2600).env(0.003f, 0.06f, 0.03f).level(0.6f),
                        ping(0.04f, 2637, 0.07f, 0.6f), ping(0.08f, 3520, 0.08f, 0.5f), ping(0.12f, 5274, 0.06f, 0.3f)}},
        {"chari02.wav", {T(NOI, 0, 0.55f, WHITE, WHITE).filter(0, 4500).tremolo(38, 0.9f).env(0.01f, 0.2f, 0.1f).level(0.6f),
                         T(SIN, 0, 0.55f, 2800, 4200).vibrato(17, 0.7f).env(0.02f, 0.2f, 0.1f).level(0.5f),
                         ping(0.0f, 1976, 0.1f, 0.4f)}},
        {"crash04.wav", {T(NOI, 0, 0.45f, WHITE, WHITE).filter(9000, 1800).env(0.002f, 0.1f, 0.1f),
                         ping(0.0f, 3100, 0.06f, 0.5f), ping(0.04f, 4200, 0.05f, 0.45f),
                         ping(0.09f, 5200, 0.04f, 0.4f), ping(0.14f, 3700, 0.05f, 0.3f)}},
        {"fire00.wav", {T(NOI, 0, 0.65f, 3500, 1200).filter(2200, 80).tremolo(17, 0.6f).env(0.05f, 0.3f, 0.2f),
                        T(SAW, 0, 0.6f, 160, 95).filter(600, 0).env(0.03f, 0.3f, 0.2f).level(0.5f)}},
        {"whip00.wav", {T(NOI, 0, 0.5f, 1500, 11000).filter(3500, 200).env(0.18f, 0, 0.25f),
                        T(NOI, 0.1f, 0.35f, 2500, 8000).filter(6000, 1500).env(0.1f, 0, 0.2f).level(0.5f)}},
        {"tm2_wood001.wav", {T(SIN, 0, 0.12f, 720, 520).env(0.001f, 0.03f, 0.02f),
                             T(TRI, 0, 0.15f, 360, 300).env(0.001f, 0.05f, 0.03f).level(0.6f),
                             knock(0.0f, 0.04f, 2500, 0.6f)}},
        {"pyoro57_a.wav", {T(SIN, 0, 0.38f, 800, 1700).vibrato(9, 2.0f).env(0.01f, 0, 0.1f),
                           T(TRI, 0, 0.38f, 1600, 3400).vibrato(9, 2.0f).env(0.01f, 0, 0.1f).level(0.2f)}},
        {"spell.wav", {T(SAW, 0, 1.4f, 110, 110).filter(1500, 0).vibrato(5, 0.15f).env(0.3f, 0, 0.4f).level(0.6f),
                       T(SAW, 0, 1.4f, 165, 165).filter(1500, 0).vibrato(5.5f, 0.15f).env(0.3f, 0, 0.4f).level(0.5f),
                       T(SIN, 0.1f, 1.2f, 400, 1800).tremolo(12, 0.5f).env(0.2f, 0, 0.3f).level(0.5f),
                       T(NOI, 0, 1.3f, WHITE, WHITE).filter(9000, 3000).env(0.8f, 0, 0.4f).level(0.3f)}},
        {"bossdead.wav", {T(NOI, 0, 0.8f, 9000, 900).filter(3000, 0).env(0.002f, 0.25f, 0.2f),
                          T(NOI, 0.3f, 0.8f, 8000, 800).filter(2800, 0).env(0.002f, 0.25f, 0.2f).level(0.9f),
                          T(NOI, 0.65f, 1.2f, 7000, 500).filter(2500, 0).env(0.002f, 0.35f, 0.3f).level(0.9f),
                          T(SIN, 0, 1.9f, 70, 28).env(0.005f, 0.6f, 0.4f).level(0.9f),
                          T(SQR, 0.65f, 1.2f, 880, 110).filter(2500, 0).env(0.01f, 0.4f, 0.3f).level(0.25f)}},
        {"score.wav", {T(SQR, 0, 0.07f, 1760, 2637).stepped(2).env(0.002f, 0.03f, 0.015f).filter(7000, 0).level(0.7f)}},
        {"push56.wav", {ping(0.0f, 1800, 0.07f, 0.7f), ping(0.0f, 2700, 0.05f, 0.5f), ping(0.0f, 4100, 0.03f, 0.3f),
                        T(NOI, 0, 0.03f, WHITE, WHITE).filter(0, 3000).env(0.001f, 0.01f, 0.01f).level(0.6f)}},
        {"swing00.wav", {T(NOI, 0, 0.28f, 2500, 9000).filter(4500, 400).env(0.08f, 0, 0.15f),
                         knock(0.2f, 0.15f, 1200, 0.5f)}},
    };
}

// Returns one shared table. The function-local static is filled by build on the first call, C++
// runs that initialisation once even with several threads, and every later call returns a
// reference to the same vector.
const std::vector<Effect>& effect_table() {
    // The file names are string literals, so the pointers in the table stay valid for the whole
    // run.
    static const std::vector<Effect> table = build();
    return table;
}
