// The accompaniment: chords, bass line, drums and the extra colour part.
#include "arrange.h"
#include <algorithm>

int key_of(const Arrangement& a, const BarPlan& bar, int step) {
    // (key + 6) % 12 − 6 maps keys 0–5 to 0–5 and 6–11 to −6…−1, so the tonic sits within six
    // semitones of middle C: key 5 gives 65, key 7 gives 55, plus 2 in stepped-up bars.
    int tonic = 60 + (a.song.key + 6) % 12 - 6 + bar.transpose;
    return tonic + scale_semitones(a.song.harmony, bar.chord, step);
}

// Shifts by whole octaves: key 67 with low 53 becomes 55; key 20 with low 36 becomes 44.
int fold_into(int key, int low) {
    while (key < low) key += 12;
    while (key >= low + 12) key -= 12;
    return key;
}

std::vector<int> triad(const Arrangement& a, const BarPlan& bar, int low) {
    std::vector<int> keys;
    for (int i = 0; i < 3; i++) keys.push_back(fold_into(key_of(a, bar, bar.chord + 2 * i), low));
    // Each tone is folded on its own, so the chord can come out in any inversion; sorting makes
    // v[0] the lowest key.
    std::sort(keys.begin(), keys.end());
    return keys;
}

static bool is_final(const BarPlan& bar) { return bar.section == SECTION_FINAL; }
// Held through both final bars, ending an eighth early: in 4/4, 2 × 1920 − 240 = 3600 ticks.
static uint32_t final_length(const Arrangement& a) { return 2 * a.bar_ticks - a.eighth; }

// ---- chords ----------------------------------------------------------------

static void pad_bar(const Arrangement& a, const BarPlan& bar, MidiTrack& t) {
    std::vector<int> v = triad(a, bar, 53);
    uint32_t e = a.eighth, bar_len = a.bar_ticks;
    int beats = a.song.beats;
    switch (a.song.pad_style) {
    case PAD_ARPEGGIO: {
        // 3 stands for the lowest tone an octave up. A 4/4 bar plays eighths 0 1 2 3 2 1 0 1 at 70
        // on the beat and 58 between, and a 3/4 bar plays the six once.
        static const int ORDER[] = {0, 1, 2, 3, 2, 1};
        for (int i = 0; i < beats * 2; i++) {
            int idx = ORDER[i % 6];
            t.note(bar.tick + i * e, e, CH_PAD, idx == 3 ? v[0] + 12 : v[idx], i % 2 ? 58 : 70);
        }
        break;
    }
    case PAD_STABS:
        for (int i = beats == 3 ? 2 : 1; i < beats * 2; i += 2)  // off-beats; beats 2 and 3 of a waltz
            for (int k : v) t.note(bar.tick + i * e, e / 2, CH_PAD, k, 66);
        break;
    case PAD_HALVES:
        // Two chords per bar, each cut a 32nd (e / 4) short so they sound again rather than tie.
        for (int half = 0; half < 2; half++)
            for (int k : v) t.note(bar.tick + half * bar_len / 2, bar_len / 2 - e / 4, CH_PAD, k, 62);
        break;
    default:
        for (int k : v) t.note(bar.tick, bar_len - e / 4, CH_PAD, k, 60);
    }
}

void pad_part(const Arrangement& a, MidiTrack& t) {
    for (const BarPlan& bar : a.bars) {
        if (is_final(bar)) {
            // Only the first final bar plays; its chord lasts through the second.
            if (bar.bar_in_section == 0)
                for (int k : triad(a, bar, 53)) t.note(bar.tick, final_length(a), CH_PAD, k, 70);
            continue;
        }
        pad_bar(a, bar, t);
    }
}

// ---- bass ------------------------------------------------------------------

enum BassTone { B_ROOT, B_THIRD, B_FIFTH, B_OCTAVE, B_APPROACH };
struct BassStep {
    int at, len, tone;   // eighths
};
struct BassPattern {
    std::vector<BassStep> four, three;
};

// One pattern per bass_style: a 4/4 bar whose steps fill eight eighths and a 3/4 bar filling six.
static const BassPattern BASS_PATTERNS[BASS_STYLES] = {
    {{{0, 2, B_ROOT}, {2, 2, B_ROOT}, {4, 2, B_ROOT}, {6, 2, B_ROOT}},
     {{0, 2, B_ROOT}, {2, 2, B_ROOT}, {4, 2, B_ROOT}}},
    {{{0, 4, B_ROOT}, {4, 4, B_FIFTH}}, {{0, 4, B_ROOT}, {4, 2, B_FIFTH}}},
    {{{0, 1, B_ROOT}, {1, 1, B_ROOT}, {2, 1, B_ROOT}, {3, 1, B_ROOT}, {4, 1, B_ROOT}, {5, 1, B_ROOT},
      {6, 1, B_OCTAVE}, {7, 1, B_OCTAVE}},
     {{0, 1, B_ROOT}, {1, 1, B_ROOT}, {2, 1, B_ROOT}, {3, 1, B_ROOT}, {4, 1, B_OCTAVE}, {5, 1, B_OCTAVE}}},
    {{{0, 2, B_ROOT}, {2, 2, B_THIRD}, {4, 2, B_FIFTH}, {6, 2, B_APPROACH}},
     {{0, 2, B_ROOT}, {2, 2, B_FIFTH}, {4, 2, B_APPROACH}}},
    {{{0, 3, B_ROOT}, {3, 3, B_ROOT}, {6, 2, B_OCTAVE}}, {{0, 3, B_ROOT}, {3, 3, B_FIFTH}}},
};

static int bass_key(const Arrangement& a, const BarPlan& bar, const BarPlan* next, int tone) {
    // Root in the octave from 36; third and fifth add key_of's own distance from the root to it
    // rather than being folded apart.
    int root = fold_into(key_of(a, bar, bar.chord), 36);
    switch (tone) {
    case B_THIRD: return root + key_of(a, bar, bar.chord + 2) - key_of(a, bar, bar.chord);
    case B_FIFTH: return root + key_of(a, bar, bar.chord + 4) - key_of(a, bar, bar.chord);
    case B_OCTAVE: return root + 12;
    case B_APPROACH: {
        // A semitone below the next bar's root when that lies higher, else a semitone above: root
        // 38 with target 43 gives 42, and with target 36 gives 37. The last bar, with no next,
        // uses root + 7.
        if (!next) return root + 7;
        int target = fold_into(key_of(a, *next, next->chord), 36);
        return target > root ? target - 1 : target + 1;
    }
    default: return root;
    }
}

void bass_part(const Arrangement& a, MidiTrack& t) {
    const BassPattern& p = BASS_PATTERNS[a.song.bass_style % BASS_STYLES];
    const std::vector<BassStep>& steps = a.song.beats == 3 ? p.three : p.four;
    // Each step sounds its eighths less 40 ticks (eighth / 6) so notes detach, and the bar's first
    // note is louder; the final's two bars get one held root.
    for (size_t i = 0; i < a.bars.size(); i++) {
        const BarPlan& bar = a.bars[i];
        const BarPlan* next = i + 1 < a.bars.size() ? &a.bars[i + 1] : nullptr;
        if (is_final(bar)) {
            if (bar.bar_in_section == 0) t.note(bar.tick, final_length(a), CH_BASS, bass_key(a, bar, next, B_ROOT), 100);
            continue;
        }
        for (const BassStep& s : steps)
            t.note(bar.tick + s.at * a.eighth, s.len * a.eighth - a.eighth / 6, CH_BASS,
                   bass_key(a, bar, next, s.tone), s.at == 0 ? 104 : 90);
    }
}

// ---- drums -----------------------------------------------------------------

enum { KICK = 36, CRASH = 49, TOM_HIGH = 48, TOM_MID = 45, TOM_LOW = 41, FILL_SNARE = 38 };

// One bar in sixteenths per voice: 'X' accent, 'x' plain, 'o' ghost.
struct DrumStyle {
    const char* kick;
    const char* snare;
    const char* hat;
    int snare_key, hat_key;
};

// Styles 0–5 are sixteen steps long for 4/4, and 6 and 7 are twelve for 3/4; floor songs pick 6 or
// 7 exactly when they have three beats.
static const DrumStyle DRUM_STYLES[] = {
    {"x.......x.x.....", "....X.......X...", "x.x.x.x.x.x.x.x.", 38, 42},
    {"X...x...X...x...", "....X.......X...", "..x...x...x...x.", 39, 46},
    {"x.........x.....", "........X.......", "x.x.x.x.x.x.x.x.", 38, 42},
    {"X..x..x...x..x..", "....X..o....X..x", "xoxoxoxoxoxoxoxo", 38, 42},
    {"x.......x.......", "............x...", "x...x...x...x...", 37, 51},
    {"x.......x.......", "....x.o.....x.oo", "x...x...x...x...", 38, 42},
    {"x...........", "....x...x...", "x.x.x.x.x.x.", 38, 42},
    {"x...........", "........o...", "x...x...x...", 37, 51},
};

// Any other character, '.' included, gives 0, meaning no hit.
static int hit_velocity(char c) { return c == 'X' ? 112 : c == 'x' ? 90 : c == 'o' ? 52 : 0; }

static void drum_line(const Arrangement& a, const BarPlan& bar, const char* line, int key, int last_step,
                      MidiTrack& t) {
    uint32_t sixteenth = a.eighth / 2;
    // Stops at the string's end or at last_step, whichever comes first; a fill bar passes steps −
    // 6 to leave room for the fill.
    for (int s = 0; line[s] && s < last_step; s++) {
        int v = hit_velocity(line[s]);
        if (v) t.note(bar.tick + s * sixteenth, sixteenth, CH_DRUMS, key, v);
    }
}

static void drum_fill(const Arrangement& a, const BarPlan& bar, int steps, MidiTrack& t) {
    static const int FILL[] = {FILL_SNARE, FILL_SNARE, TOM_HIGH, TOM_MID, TOM_LOW, TOM_LOW};
    uint32_t sixteenth = a.eighth / 2;
    // Snare, snare, then toms high to low on the bar's last six sixteenths, louder each time from
    // 80 to 110; in 4/4 these are steps 10–15.
    for (int i = 0; i < 6; i++) t.note(bar.tick + (steps - 6 + i) * sixteenth, sixteenth, CH_DRUMS, FILL[i], 80 + i * 6);
}

void drum_part(const Arrangement& a, MidiTrack& t) {
    // % 8 keeps any drum_style inside the eight styles; steps is 16 in 4/4 and 12 in 3/4.
    const DrumStyle& d = DRUM_STYLES[a.song.drum_style % 8];
    int steps = a.song.beats * 4;
    for (const BarPlan& bar : a.bars) {
        bool starts = bar.bar_in_section == 0;
        if (is_final(bar)) {
            if (starts) {
                t.note(bar.tick, a.eighth, CH_DRUMS, CRASH, 118);
                t.note(bar.tick, a.eighth, CH_DRUMS, KICK, 118);
            }
            continue;
        }
        if (starts && bar.section != SECTION_INTRO) t.note(bar.tick, a.eighth, CH_DRUMS, CRASH, 104);
        // Every section's last bar has a fill except the outro's, which leads into the final
        // crash.
        bool fill = bar.bar_in_section == bar.section_bars - 1 && bar.section != SECTION_OUTRO;
        int last = fill ? steps - 6 : steps;
        // Intro bars 0 and 1 of four play only the hat line.
        bool quiet_intro = bar.section == SECTION_INTRO && bar.bar_in_section < bar.section_bars / 2;
        drum_line(a, bar, d.hat, d.hat_key, last, t);
        if (quiet_intro) continue;
        drum_line(a, bar, d.kick, KICK, last, t);
        drum_line(a, bar, d.snare, d.snare_key, last, t);
        if (fill) drum_fill(a, bar, steps, t);
    }
}

// ---- colour: a brass fanfare or timpani strokes --------------------------------

static void fanfare_bar(const Arrangement& a, const BarPlan& bar, MidiTrack& t) {
    // BassStep is reused for at and len in eighths, and tone is ignored: eighth, eighth, quarter,
    // half.
    static const BassStep CALL[] = {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {4, 4, 0}};
    std::vector<int> v = triad(a, bar, 60);
    bool intro = bar.section == SECTION_INTRO;
    // Even intro bars sound the call, while odd intro bars and each B section's first bar get a
    // half-bar chord and the first final bar a held chord; other bars are silent.
    if (intro && bar.bar_in_section % 2 == 0) {
        for (const BassStep& s : CALL)
            for (int k : v) t.note(bar.tick + s.at * a.eighth, s.len * a.eighth - a.eighth / 4, CH_EXTRA, k, 96);
    } else if (intro || (bar.section == SECTION_B && bar.bar_in_section == 0)) {
        for (int k : v) t.note(bar.tick, a.bar_ticks / 2, CH_EXTRA, k, 88);
    } else if (is_final(bar) && bar.bar_in_section == 0) {
        for (int k : v) t.note(bar.tick, final_length(a), CH_EXTRA, k, 100);
    }
}

static void timpani_bar(const Arrangement& a, const BarPlan& bar, MidiTrack& t) {
    // Intro, B and outro bars get the root plus, half a bar later, the key five semitones under
    // it; A sections strike the root alone, on even bars only.
    int root = fold_into(key_of(a, bar, bar.chord), 41);
    bool strong = bar.section == SECTION_INTRO || bar.section == SECTION_B || bar.section == SECTION_OUTRO;
    if (is_final(bar)) {
        if (bar.bar_in_section == 0) t.note(bar.tick, a.bar_ticks, CH_EXTRA, root, 120);
        return;
    }
    if (!strong && bar.bar_in_section % 2) return;
    t.note(bar.tick, a.eighth * 2, CH_EXTRA, root, 110);
    if (strong) t.note(bar.tick + a.bar_ticks / 2, a.eighth * 2, CH_EXTRA, root - 5, 96);
}

void extra_part(const Arrangement& a, MidiTrack& t) {
    for (const BarPlan& bar : a.bars) {
        // EXTRA_NONE matches neither, so such songs write no notes here.
        if (a.song.extra_style == EXTRA_FANFARE) fanfare_bar(a, bar, t);
        if (a.song.extra_style == EXTRA_TIMPANI) timpani_bar(a, bar, t);
    }
}
