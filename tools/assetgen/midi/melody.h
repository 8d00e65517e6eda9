// Tunes: eight-bar phrases built from a two-bar motif that returns over the
// changing chords, stepping mostly by scale steps and closing on the tonic.
#pragma once
#include "../snd/rng.h"
#include <vector>

struct MelodyNote {
    int at, len;    // eighth notes from the start of the bar
    int step;       // scale step above the tonic (7 = an octave up)
};
typedef std::vector<std::vector<MelodyNote>> Phrase;   // one list per bar

// prog: the phrase's 8 chord degrees; centre: the scale step the tune hovers
// around; busy: 0..2, how many short notes it favours.
Phrase make_phrase(Rng& rng, const int* prog, int beats, int centre, int busy);
