/*
 * Turns scale steps into semitones above the tonic for a mode, and finds the nearest triad tones.
 * Steps split into an octave and a degree 0..6, so negative and high steps work too.
 */
#include "theory.h"

static const int SCALES[MODE_COUNT][7] = {
    {0, 2, 4, 5, 7, 9, 11},   // major
    {0, 2, 3, 5, 7, 8, 10},   // natural minor
    {0, 2, 3, 5, 7, 9, 10},   // dorian
    {0, 2, 4, 5, 7, 9, 10},   // mixolydian
};

// Division that rounds toward minus infinity: floor_div(-1, 7) is -((1 + 6) / 7) = -1, so step -1
// becomes degree 6, one octave down.
static int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int scale_semitones(const Harmony& h, int chord, int step) {
    int mode = h.mode >= 0 && h.mode < MODE_COUNT ? h.mode : MODE_MAJOR;
    int octave = floor_div(step, 7), degree = step - octave * 7;
    int semis = SCALES[mode][degree];
    if (h.harmonic && degree == 6 && ((chord % 7) + 7) % 7 == 4) semis += 1;
    return octave * 12 + semis;
}

static bool is_chord_step(int chord, int step) {
    int d = ((step - chord) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

int nearest_chord_step(int chord, int step) {
    for (int dist = 0; dist < 4; dist++) {
        if (is_chord_step(chord, step + dist)) return step + dist;
        if (is_chord_step(chord, step - dist)) return step - dist;
    }
    return step;
}
