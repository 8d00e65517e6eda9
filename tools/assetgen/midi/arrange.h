// The bar-by-bar plan of one track and the parts played over it.
#pragma once
#include "melody.h"
#include "smf.h"
#include "song.h"
#include <vector>

enum Section { SECTION_INTRO, SECTION_A, SECTION_B, SECTION_OUTRO, SECTION_FINAL };
enum Channel { CH_LEAD = 0, CH_COUNTER = 1, CH_PAD = 2, CH_BASS = 3, CH_EXTRA = 4, CH_DRUMS = 9 };

struct BarPlan {
    uint32_t tick;
    int chord;            // degree of the bar's chord
    int transpose;        // semitones: 2 once the tune has stepped up
    int section;
    int bar_in_section, section_bars;
    int occurrence;       // earlier sections of the same kind
};

struct Arrangement {
    Song song;
    std::vector<BarPlan> bars;
    uint32_t bar_ticks, eighth;
    uint32_t end_tick;
};

// MIDI key of scale step `step` above the tonic near middle C, over the bar's chord.
int key_of(const Arrangement& a, const BarPlan& bar, int step);
// MIDI key of semitones above the tonic, folded into [low, low + 12).
int fold_into(int key, int low);
// The bar's triad (chord, chord + 2, chord + 4), each folded into [low, low + 12), low to high.
std::vector<int> triad(const Arrangement& a, const BarPlan& bar, int low);

void pad_part(const Arrangement& a, MidiTrack& t);
void bass_part(const Arrangement& a, MidiTrack& t);
void drum_part(const Arrangement& a, MidiTrack& t);
void extra_part(const Arrangement& a, MidiTrack& t);
void counter_part(const Arrangement& a, const Phrase& tune_a, MidiTrack& t);
void lead_part(const Arrangement& a, const Phrase& tune_a, const Phrase& tune_b, MidiTrack& t);
