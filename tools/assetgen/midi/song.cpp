#include "song.h"
#include "../snd/rng.h"

// Eight-bar progressions as chord degrees per mode: "a" ones come home to the
// tonic, "b" ones end on a chord that leads back into an "a".
static const int MAJOR_A[][8] = {
    {0, 5, 3, 4, 0, 5, 4, 0}, {0, 4, 5, 4, 3, 0, 4, 0}, {0, 3, 0, 4, 0, 3, 4, 0},
    {0, 2, 3, 4, 0, 2, 4, 0}, {0, 1, 4, 0, 5, 1, 4, 0}, {0, 3, 4, 5, 3, 0, 4, 0},
};
static const int MAJOR_B[][8] = {
    {3, 4, 0, 5, 3, 4, 1, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, {3, 0, 3, 4, 5, 1, 3, 4}, {1, 4, 0, 5, 1, 4, 3, 4},
};
static const int MINOR_A[][8] = {
    {0, 5, 2, 6, 0, 5, 4, 0}, {0, 3, 4, 0, 0, 3, 4, 0}, {0, 6, 5, 6, 0, 6, 4, 0},
    {0, 5, 3, 4, 0, 5, 4, 0}, {0, 3, 6, 2, 5, 3, 4, 0},
};
static const int MINOR_B[][8] = {
    {5, 2, 6, 0, 5, 2, 3, 4}, {3, 4, 0, 5, 3, 4, 5, 4}, {5, 6, 2, 5, 3, 0, 3, 4}, {2, 6, 5, 3, 2, 6, 3, 4},
};
static const int DORIAN_A[][8] = {
    {0, 3, 0, 3, 0, 3, 6, 0}, {0, 6, 3, 0, 0, 6, 3, 0}, {0, 1, 2, 3, 0, 1, 6, 0},
};
static const int DORIAN_B[][8] = {
    {2, 3, 0, 6, 2, 3, 4, 6}, {3, 3, 6, 6, 2, 2, 3, 6},
};
static const int MIXO_A[][8] = {
    {0, 6, 3, 0, 0, 6, 3, 0}, {0, 3, 6, 3, 0, 3, 6, 0}, {0, 4, 6, 3, 0, 4, 6, 0},
};
static const int MIXO_B[][8] = {
    {5, 1, 6, 3, 5, 1, 3, 6}, {3, 3, 6, 6, 5, 5, 4, 6},
};

struct ProgressionPool {
    const int (*a)[8];
    int a_count;
    const int (*b)[8];
    int b_count;
};

#define POOL(A, B) {A, int(sizeof(A) / sizeof(A[0])), B, int(sizeof(B) / sizeof(B[0]))}
static const ProgressionPool POOLS[MODE_COUNT] = {
    POOL(MAJOR_A, MAJOR_B), POOL(MINOR_A, MINOR_B), POOL(DORIAN_A, DORIAN_B), POOL(MIXO_A, MIXO_B),
};
#undef POOL

static const int LEADS[] = {73, 80, 71, 68, 56, 81, 11, 24, 65, 40, 22, 8, 13, 0, 26, 79, 75, 82, 107, 64};
static const int COUNTERS[] = {48, 60, 71, 11, 70, 42, 69, 61, 57, 52};
static const int PADS[] = {48, 0, 4, 46, 89, 16, 25, 5, 88, 49, 27, 6};
static const int BASSES[] = {33, 34, 38, 32, 35, 39, 36};

template <int N>
static int pick(Rng& rng, const int (&list)[N]) { return list[rng.below(N)]; }

// Fields in order: seed, key, harmony, bpm, beats; lead, counter, pad, bass and
// extra programs; pad, bass, drum and extra styles; progressions; length; step up.
Song title_song() {
    // F major: flute over harp and horn, a brass call before the tune, stepping
    // up a tone for its last return.
    return {0x7171E, 5, {MODE_MAJOR, false}, 112, 4, 73, 60, 46, 32, 61, PAD_ARPEGGIO, BASS_ROOT_FIFTH, 5,
            EXTRA_FANFARE, MAJOR_A[4], MAJOR_B[0], 95, true};
}

Song last_song() {
    // D minor with a sharp leading note, fast: distorted guitar over choir,
    // string stabs, a driving synth bass and timpani.
    return {0x1A57, 2, {MODE_MINOR, true}, 168, 4, 30, 52, 48, 38, 47, PAD_STABS, BASS_PULSE, 3,
            EXTRA_TIMPANI, MINOR_A[3], MINOR_B[2], 110, false};
}

static int pick_mode(Rng& rng) {
    int r = rng.below(100);
    if (r < 36) return MODE_MAJOR;
    if (r < 70) return MODE_MINOR;
    if (r < 86) return MODE_DORIAN;
    return MODE_MIXOLYDIAN;
}

static int pick_drums(Rng& rng, int beats, int bpm) {
    static const int SLOW[] = {2, 4, 5}, FAST[] = {0, 1, 3, 5, 0};
    if (beats == 3) return 6 + rng.below(2);
    return bpm < 108 ? pick(rng, SLOW) : pick(rng, FAST);
}

Song floor_song(int n) {
    Rng rng(0xF100D000ull + static_cast<uint64_t>(n) * 7919);
    Song s{};
    s.seed = rng.next();
    s.key = rng.below(12);
    s.harmony.mode = pick_mode(rng);
    s.harmony.harmonic = s.harmony.mode == MODE_MINOR && rng.chance(50);
    s.beats = rng.chance(16) ? 3 : 4;
    s.bpm = 92 + rng.below(15) * 5;
    s.lead = pick(rng, LEADS);
    s.counter = pick(rng, COUNTERS);
    s.pad = pick(rng, PADS);
    s.bass = pick(rng, BASSES);
    s.extra = 0;
    s.pad_style = rng.below(PAD_STYLES);
    s.bass_style = rng.below(BASS_STYLES);
    s.drum_style = pick_drums(rng, s.beats, s.bpm);
    s.extra_style = EXTRA_NONE;
    const ProgressionPool& pool = POOLS[s.harmony.mode];
    s.prog_a = pool.a[rng.below(pool.a_count)];
    s.prog_b = pool.b[rng.below(pool.b_count)];
    s.target_seconds = 72 + rng.below(34);
    s.modulate = rng.chance(30);
    return s;
}
