// Scales and chords: pitches as scale steps above a tonic, chords as the
// triad built on a scale degree.
#pragma once

enum Mode { MODE_MAJOR, MODE_MINOR, MODE_DORIAN, MODE_MIXOLYDIAN, MODE_COUNT };

struct Harmony {
    int mode;
    bool harmonic;    // minor with a raised seventh over the dominant chord
};

// Semitones above the tonic of scale step `step` (any integer, 7 = the octave)
// while chord degree `chord` sounds.
int scale_semitones(const Harmony& h, int chord, int step);
// The chord tone (step of degree chord, chord + 2 or chord + 4, any octave)
// nearest to step; ties go up.
int nearest_chord_step(int chord, int step);
