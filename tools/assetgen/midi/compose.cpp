/*
 * Turns a Song into a MIDI file. arrange lays out every bar as a BarPlan: a four-bar intro,
 * eight-bar A and B sections sized to the target length, a two-bar outro and a two-bar final.
 * compose_song then draws two tunes, fills a conductor track and six part tracks bar by bar, and
 * passes them to smf_bytes. Every random draw comes from generators seeded by the song's seed, so
 * the same Song gives the same bytes.
 */
#include "compose.h"
#include "arrange.h"
#include <cmath>

// ---- the tune and its second voice ---------------------------------------------

static const Phrase& tune_of(const BarPlan& bar, const Phrase& tune_a, const Phrase& tune_b) {
    return bar.section == SECTION_B ? tune_b : tune_a;
}

static void play_bar(const Arrangement& a, const BarPlan& bar, const std::vector<MelodyNote>& notes, int channel,
                     int octave, int velocity, Rng& rng, MidiTrack& t) {
    for (const MelodyNote& n : notes) {
        // Downbeats get 10 more and each note a shift of rng.below(9) − 4; notes end a fifth of an
        // eighth (48 ticks) early.
        int v = velocity + (n.at == 0 ? 10 : 0) + rng.below(9) - 4;
        uint32_t len = n.len * a.eighth - a.eighth / 5;
        t.note(bar.tick + n.at * a.eighth, len, channel, key_of(a, bar, n.step) + 12 * octave, v);
    }
}

static void final_note(const Arrangement& a, const BarPlan& bar, int key, int channel, MidiTrack& t) {
    if (bar.section == SECTION_FINAL && bar.bar_in_section == 0)
        t.note(bar.tick, 2 * a.bar_ticks - a.eighth, channel, key, 100);
}

void lead_part(const Arrangement& a, const Phrase& tune_a, const Phrase& tune_b, MidiTrack& t) {
    Rng rng(a.song.seed ^ 0x1EAD);
    for (const BarPlan& bar : a.bars) {
        // final_note sounds only in the first final bar; step 7 is the tonic an octave up.
        final_note(a, bar, key_of(a, bar, 7), CH_LEAD, t);
        if (bar.section != SECTION_A && bar.section != SECTION_B) continue;
        const Phrase& tune = tune_of(bar, tune_a, tune_b);
        play_bar(a, bar, tune[bar.bar_in_section % 8], CH_LEAD, 0, 92, rng, t);
    }
}

// Long chord tones under the tune, moving as little as they can; on the
// third and later returns of the first tune it doubles the tune an octave down.
void counter_part(const Arrangement& a, const Phrase& tune_a, MidiTrack& t) {
    Rng rng(a.song.seed ^ 0xC0DA);
    int step = 2;
    for (const BarPlan& bar : a.bars) {
        final_note(a, bar, key_of(a, bar, 2), CH_COUNTER, t);
        bool doubling = bar.section == SECTION_A && bar.occurrence >= 2;
        // First A: silent; second A and each B: held chord tones; third A onward: the tune an
        // octave down.
        bool holding = bar.section == SECTION_B || (bar.section == SECTION_A && bar.occurrence == 1);
        if (doubling) play_bar(a, bar, tune_a[bar.bar_in_section % 8], CH_COUNTER, -1, 74, rng, t);
        if (!holding) continue;
        int halves = bar.section == SECTION_B ? 2 : 1;
        for (int h = 0; h < halves; h++) {
            // step carries over between bars, so each chord tone is the nearest to the last. A B
            // bar's second half first nudges it a step either way, and the wrap keeps it in −3…6.
            step = nearest_chord_step(bar.chord, step + (h ? (rng.chance(50) ? 1 : -1) : 0));
            if (step > 6) step -= 7;
            if (step < -3) step += 7;
            uint32_t len = a.bar_ticks / halves;
            t.note(bar.tick + h * len, len - a.eighth / 4, CH_COUNTER, key_of(a, bar, step), 70);
        }
    }
}

// ---- the form --------------------------------------------------------------------

static void add_section(Arrangement& a, int section, const int* chords, int count, int transpose, int occurrence) {
    for (int i = 0; i < count; i++) {
        // Ticks follow from the bar count, so sections must be added in playing order.
        uint32_t tick = static_cast<uint32_t>(a.bars.size()) * a.bar_ticks;
        a.bars.push_back({tick, chords[i], transpose, section, i, count, occurrence});
    }
}

// A, then mostly A and B by turns, always ending on A: A B A, A A B A, A A B A B A ...
static std::vector<int> form(int sections) {
    std::vector<int> kinds(sections, SECTION_A);
    // 5 sections give A A B A A; with 3 the loop never runs, hence the next line.
    for (int i = 2; i < sections - 1; i += 2) kinds[i] = SECTION_B;
    if (sections == 3) kinds[1] = SECTION_B;
    return kinds;
}

static int section_count(const Song& s) {
    double bar_seconds = 60.0 * s.beats / s.bpm;
    // Title song: 112 bpm in 4 gives 2.14 s bars, and (95 − 8.5 × 2.14) / (8 × 2.14) = 4.48, so 4
    // sections and 40 bars in all.
    int n = static_cast<int>(std::lround((s.target_seconds - 8.5 * bar_seconds) / (8 * bar_seconds)));
    return n < 3 ? 3 : (n > 9 ? 9 : n);
}

static Arrangement arrange(const Song& s) {
    Arrangement a;
    a.song = s;
    a.eighth = TICKS_PER_BEAT / 2;
    a.bar_ticks = TICKS_PER_BEAT * s.beats;
    add_section(a, SECTION_INTRO, s.prog_a, 4, 0, 0);
    std::vector<int> kinds = form(section_count(s));
    int seen[3] = {0, 0, 0};
    for (size_t i = 0; i < kinds.size(); i++) {
        bool last = i + 1 == kinds.size();
        // Only the last body section steps up; the outro and final keep the 2 so the end stays in
        // the new key.
        int transpose = s.modulate && last ? 2 : 0;
        add_section(a, kinds[i], kinds[i] == SECTION_B ? s.prog_b : s.prog_a, 8, transpose, seen[kinds[i]]++);
    }
    static const int HOME[2] = {0, 0};
    // prog_b + 6 plays the B progression's last two chords.
    add_section(a, SECTION_OUTRO, s.prog_b + 6, 2, s.modulate ? 2 : 0, 0);
    add_section(a, SECTION_FINAL, HOME, 2, s.modulate ? 2 : 0, 0);
    a.end_tick = static_cast<uint32_t>(a.bars.size()) * a.bar_ticks;
    return a;
}

// ---- the file ----------------------------------------------------------------------

struct PartSetup {
    const char* name;
    int channel, program, volume, pan;
};

static MidiTrack part_track(const PartSetup& p) {
    MidiTrack t;
    t.meta(0, 0x03, p.name);
    // Channel index 9 is percussion and takes no program; controllers 7, 10 and 91 set volume, pan
    // and reverb send.
    if (p.channel != CH_DRUMS) t.program(0, p.channel, p.program);
    t.control(0, p.channel, 7, p.volume);
    t.control(0, p.channel, 10, p.pan);
    t.control(0, p.channel, 91, 48);
    return t;
}

// The conductor: metre and tempo, easing off over the last four bars.
static MidiTrack conductor(const Arrangement& a, double* seconds) {
    MidiTrack t;
    t.time_signature(0, a.song.beats);
    int bpm100 = a.song.bpm * 100;
    t.tempo(0, bpm100);
    size_t n = a.bars.size();
    static const int EASE[4] = {96, 90, 80, 70};   // percent of the tempo in the last four bars
    double total = 0.0;
    for (size_t i = 0; i < n; i++) {
        // The last four bars run at 96, 90, 80 and 70 percent, each with its own tempo event; at
        // 112 bpm the last bar lasts 4 × 60 / 78.4 = 3.06 s.
        int percent = i + 4 >= n ? EASE[i + 4 - n] : 100;
        if (percent != 100) t.tempo(a.bars[i].tick, bpm100 * percent / 100);
        total += a.song.beats * 60.0 / (a.song.bpm * percent / 100.0);
    }
    *seconds = total;
    return t;
}

std::vector<unsigned char> compose_song(const Song& s, double* seconds) {
    Arrangement a = arrange(s);
    Rng rng(s.seed);
    bool calm_b = rng.chance(40);
    // The draw order here fixes both tunes; the B tune centres two steps higher and is never
    // busier than level 1.
    Phrase tune_a = make_phrase(rng, s.prog_a, s.beats, 7, s.bpm < 120 ? 2 : 1);
    Phrase tune_b = make_phrase(rng, s.prog_b, s.beats, 9, calm_b ? 0 : 1);
    const PartSetup setups[] = {
        {"Melody", CH_LEAD, s.lead, 104, 64},   {"Counter", CH_COUNTER, s.counter, 78, 40},
        {"Chords", CH_PAD, s.pad, 76, 88},      {"Bass", CH_BASS, s.bass, 100, 64},
        {"Colour", CH_EXTRA, s.extra, 90, 30},  {"Drums", CH_DRUMS, 0, 92, 64},
    };
    // The part calls index tracks in setups' order after the conductor, so the Colour track is
    // erased only once all parts are written.
    std::vector<MidiTrack> tracks = {conductor(a, seconds)};
    for (const PartSetup& p : setups) tracks.push_back(part_track(p));
    lead_part(a, tune_a, tune_b, tracks[1]);
    counter_part(a, tune_a, tracks[2]);
    pad_part(a, tracks[3]);
    bass_part(a, tracks[4]);
    extra_part(a, tracks[5]);
    drum_part(a, tracks[6]);
    if (s.extra_style == EXTRA_NONE) tracks.erase(tracks.begin() + 5);
    return smf_bytes(tracks, a.end_tick);
}
