#include "melody.h"
#include "theory.h"
#include <cstddef>

// Bar rhythms in eighth notes; a negative length is a rest.
static const std::vector<std::vector<int>> FOUR_CALM = {
    {2, 2, 4}, {4, 2, 2}, {3, 1, 4}, {2, 2, 2, 2}, {6, 2}, {4, 4}, {3, 3, 2},
};
static const std::vector<std::vector<int>> FOUR_BUSY = {
    {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {1, 1, 2, 1, 1, 2}, {1, 1, 1, 1, 2, 2},
    {2, -1, 1, 2, 2}, {3, 3, 2}, {2, 1, 1, 4},
};
static const std::vector<std::vector<int>> FOUR_HALF_CADENCE = {{4, 4}, {2, 2, 4}, {6, -2}, {3, 1, 4}};
static const std::vector<std::vector<int>> FOUR_END = {{8}, {6, -2}, {2, 6}};
static const std::vector<std::vector<int>> THREE_CALM = {{2, 4}, {4, 2}, {2, 2, 2}, {3, 1, 2}, {6}};
static const std::vector<std::vector<int>> THREE_BUSY = {{2, 2, 2}, {3, 1, 2}, {2, 1, 1, 2}, {1, 1, 2, 2}, {2, -1, 1, 2}};
static const std::vector<std::vector<int>> THREE_HALF_CADENCE = {{2, 4}, {4, 2}, {6}};
static const std::vector<std::vector<int>> THREE_END = {{6}, {4, -2}};

enum BarRole { MOTIF_0, MOTIF_1, FRESH, HALF_CADENCE, END };

// Which bar of the motif or what else each of the eight bars plays.
static const BarRole PLANS[][8] = {
    {MOTIF_0, MOTIF_1, MOTIF_0, HALF_CADENCE, MOTIF_0, MOTIF_1, FRESH, END},
    {MOTIF_0, MOTIF_1, FRESH, HALF_CADENCE, MOTIF_0, MOTIF_1, FRESH, END},
    {MOTIF_0, MOTIF_0, MOTIF_1, HALF_CADENCE, MOTIF_0, MOTIF_0, FRESH, END},
    {MOTIF_0, MOTIF_1, MOTIF_0, MOTIF_1, FRESH, FRESH, HALF_CADENCE, END},
};

static const std::vector<int>& pick_rhythm(Rng& rng, const std::vector<std::vector<int>>& list) {
    return list[rng.below(static_cast<int>(list.size()))];
}

static const std::vector<int>& bar_rhythm(Rng& rng, BarRole role, int beats, int busy) {
    bool three = beats == 3;
    if (role == HALF_CADENCE) return pick_rhythm(rng, three ? THREE_HALF_CADENCE : FOUR_HALF_CADENCE);
    if (role == END) return pick_rhythm(rng, three ? THREE_END : FOUR_END);
    bool busy_bar = rng.below(3) < busy;
    if (three) return pick_rhythm(rng, busy_bar ? THREE_BUSY : THREE_CALM);
    return pick_rhythm(rng, busy_bar ? FOUR_BUSY : FOUR_CALM);
}

// Where the tune stands and how it last moved.
struct Walker {
    int step, last_move, centre;
};

// The next step: mostly a step, sometimes a skip; a leap only after a step,
// and a leap is followed by a step back. It turns back towards the centre
// when it strays.
static int walk(Rng& rng, Walker& w) {
    static const int MOVES[] = {-1, -1, -1, 1, 1, 1, -2, 2, 0, -1, 1, 3, -3, 2};
    int move = MOVES[rng.below(14)];
    if (w.last_move >= 3 || w.last_move <= -3) move = w.last_move > 0 ? -1 : 1;
    if (w.step + move > w.centre + 4 || w.step + move < w.centre - 4) move = -move;
    w.last_move = move;
    w.step += move;
    return w.step;
}

static std::vector<MelodyNote> walk_bar(Rng& rng, const std::vector<int>& rhythm, int chord, Walker& w) {
    std::vector<MelodyNote> notes;
    int at = 0;
    for (std::size_t i = 0; i < rhythm.size(); i++) {
        int len = rhythm[i];
        if (len > 0) {
            int before = w.step, step = walk(rng, w);
            if (i == 0 || len >= 3) {
                w.step = step = nearest_chord_step(chord, step);
                w.last_move = step - before;
            }
            notes.push_back({at, len, step});
        }
        at += len < 0 ? -len : len;
    }
    return notes;
}

// The motif bar moved by the change of chord root, its strong notes set back
// onto the new chord.
static std::vector<MelodyNote> shift_bar(const std::vector<MelodyNote>& motif, int from_chord, int to_chord) {
    int shift = ((to_chord - from_chord) % 7 + 7) % 7;
    if (shift > 3) shift -= 7;
    std::vector<MelodyNote> notes = motif;
    for (std::size_t i = 0; i < notes.size(); i++) {
        notes[i].step += shift;
        if (i == 0 || notes[i].len >= 3) notes[i].step = nearest_chord_step(to_chord, notes[i].step);
    }
    return notes;
}

// The closing bar lands on the tonic nearest the centre, or on the last
// chord when the phrase leads on into another.
static void close_phrase(std::vector<MelodyNote>& notes, int last_chord, int centre) {
    if (notes.empty()) return;
    int tonic = (centre + 3) / 7 * 7;
    notes.back().step = last_chord == 0 ? tonic : nearest_chord_step(last_chord, notes.back().step);
}

Phrase make_phrase(Rng& rng, const int* prog, int beats, int centre, int busy) {
    const BarRole* plan = PLANS[rng.below(4)];
    Walker w = {nearest_chord_step(prog[0], centre), 0, centre};
    std::vector<MelodyNote> motif[2];
    for (int m = 0; m < 2; m++) motif[m] = walk_bar(rng, bar_rhythm(rng, FRESH, beats, busy), prog[m], w);
    Phrase phrase(8);
    for (int bar = 0; bar < 8; bar++) {
        BarRole role = plan[bar];
        if (role == MOTIF_0 || role == MOTIF_1) {
            int m = role == MOTIF_0 ? 0 : 1;
            phrase[bar] = shift_bar(motif[m], prog[m], prog[bar]);
        } else {
            phrase[bar] = walk_bar(rng, bar_rhythm(rng, role, beats, busy), prog[bar], w);
        }
        if (role == END) close_phrase(phrase[bar], prog[7], centre);
    }
    return phrase;
}
