// What makes one track its own: key, mode, tempo, metre, instruments, the
// accompaniment's styles, the chord progressions and the seed of its tunes.
#pragma once
#include "theory.h"
#include <cstdint>

enum PadStyle { PAD_SUSTAIN, PAD_ARPEGGIO, PAD_STABS, PAD_HALVES, PAD_STYLES };
enum BassStyle { BASS_ROOTS, BASS_ROOT_FIFTH, BASS_PULSE, BASS_WALK, BASS_SYNCOPATED, BASS_STYLES };
enum ExtraStyle { EXTRA_NONE, EXTRA_FANFARE, EXTRA_TIMPANI };

struct Song {
    uint64_t seed;
    int key;                 // tonic pitch class 0..11
    Harmony harmony;
    int bpm;
    int beats;               // per bar: 3 or 4
    int lead, counter, pad, bass, extra;   // General MIDI programs
    int pad_style, bass_style, drum_style, extra_style;
    const int* prog_a;       // 8 chord degrees, ending home
    const int* prog_b;       // 8 chord degrees, leading back
    int target_seconds;
    bool modulate;           // the last tune a whole step higher
};

Song title_song();
Song last_song();
Song floor_song(int n);
