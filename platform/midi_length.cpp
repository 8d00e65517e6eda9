// The playing time of a Standard MIDI File, for headless music, which lasts
// its length in frames. The mixer cannot tell the length of MIDI music.
#include "platform/internal.h"
#include <algorithm>
#include <cstdio>

namespace {

// Only the first 4 << 20 = 4194304 bytes of a file are read. A track reaching past them is left
// out.
const long MAX_FILE = 4 << 20;
// Tempo changes past this count are not stored; they are skipped like other meta events.
const int MAX_TEMPOS = 512;

struct Tempo {
    long tick;
    long us_per_quarter;
};

// A bounded reader over the file's bytes; reading past the end gives 0 and
// marks it failed.
struct Reader {
    const unsigned char* p;
    long size, at;
    bool failed;
    int byte() {
        if (at >= size) {
            failed = true;
            return 0;
        }
        return p[at++];
    }
    long number(int bytes) {
        long v = 0;
        // Big-endian. Bytes past the end count as zero and mark the reader failed.
        for (int i = 0; i < bytes; i++) v = (v << 8) | byte();
        return v;
    }
    long varlen() {
        // A variable-length number: seven bits a byte, the high bit meaning more follow, at most
        // four bytes. For example, 0x81 0x00 gives 128.
        long v = 0;
        for (int i = 0; i < 4; i++) {
            int b = byte();
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) break;
        }
        return v;
    }
    void skip(long n) {
        // Comparing n with size - at avoids overflowing at + n. A bad length marks the reader
        // failed and moves it to the end, which stops every read loop.
        if (n < 0 || n > size - at) {
            failed = true;
            at = size;
        } else {
            at += n;
        }
    }
};

struct Song {
    Tempo tempos[MAX_TEMPOS];
    int tempo_count;
    long end_tick;
};

void meta_event(Reader& r, long tick, Song& song) {
    int type = r.byte();
    long len = r.varlen();
    // A set-tempo event (type 0x51, three bytes of microseconds per quarter note) is stored at its
    // tick. Every other meta event is skipped by its length.
    if (type == 0x51 && len == 3 && song.tempo_count < MAX_TEMPOS) {
        song.tempos[song.tempo_count++] = Tempo{tick, r.number(3)};
        return;
    }
    r.skip(len);
}

// One track chunk: every event's time, the tempo changes and the last tick.
void read_track(Reader r, Song& song) {
    long tick = 0;
    int status = 0;
    // The reader is this track's own copy, so the loop ends at the track's last byte or at the
    // first failed read.
    while (!r.failed && r.at < r.size) {
        tick += r.varlen();
        int b = r.byte();
        if (b == 0xff) {
            meta_event(r, tick, song);
        } else if (b == 0xf0 || b == 0xf7) {
            r.skip(r.varlen());
        } else {
            if (b & 0x80) status = b;
            else r.at--;  // running status: b was the first data byte
            int kind = status & 0xf0;
            // Program change and channel pressure carry one data byte, and the other channel
            // messages carry two.
            r.skip(kind == 0xc0 || kind == 0xd0 ? 1 : 2);
        }
        // A failed read leaves the end tick alone, so an event cut short is not counted.
        if (!r.failed) song.end_tick = std::max(song.end_tick, tick);
    }
}

double ticks_to_seconds(Song& song, int division) {
    // The high byte is minus the frames a second. For example, 0xE728 gives 256 - 0xE7 = 25 fps
    // and 40 ticks a frame, which is 1000 ticks a second.
    if (division & 0x8000) {  // frames a second and ticks a frame
        int fps = 256 - ((division >> 8) & 0xff);
        int per_frame = division & 0xff;
        return fps > 0 && per_frame > 0 ? (double)song.end_tick / (fps * per_frame) : -1.0;
    }
    if (division <= 0) return -1.0;
    // Tempos arrive track by track, and sorting by tick merges them. Being stable, the sort keeps
    // file order at equal ticks, so the later one takes effect.
    std::stable_sort(song.tempos, song.tempos + song.tempo_count,
                     [](const Tempo& a, const Tempo& b) { return a.tick < b.tick; });
    double seconds = 0;
    // Until the first tempo change, 500000 microseconds a quarter note applies.
    long tick = 0, us = 500000;
    for (int i = 0; i < song.tempo_count && song.tempos[i].tick < song.end_tick; i++) {
        // Each span counts at the tempo then in force. With division 480, 960 ticks at 500000
        // microseconds make one second.
        seconds += (double)(song.tempos[i].tick - tick) * us / division / 1e6;
        tick = song.tempos[i].tick;
        us = song.tempos[i].us_per_quarter;
    }
    return seconds + (double)(song.end_tick - tick) * us / division / 1e6;
}

double song_seconds(Reader r) {
    if (r.number(4) != 0x4d546864) return -1.0;  // "MThd"
    long header = r.number(4);
    r.number(2);
    int tracks = (int)r.number(2);
    int division = (int)r.number(2);
    // Skips any header bytes beyond the six read here.
    r.skip(header - 6);
    static Song song;
    // The static Song is reset on every call, so each file starts with no tempos and end tick 0.
    song = Song();
    for (int t = 0; t < tracks && !r.failed; t++) {
        long kind = r.number(4), len = r.number(4);
        // A chunk whose length runs past the data ends the scan. Tracks read so far still count.
        if (r.failed || len < 0 || len > r.size - r.at) break;
        if (kind == 0x4d54726b) read_track(Reader{r.p + r.at, len, 0, false}, song);  // "MTrk"
        r.skip(len);
    }
    // Gives -1 only when reading failed and no event time was found; a partial read with some
    // ticks still gives a length.
    return r.failed && song.end_tick == 0 ? -1.0 : ticks_to_seconds(song, division);
}

}  // namespace

double midi_file_seconds(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return -1.0;
    long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    std::rewind(f);
    // A size that cannot be told becomes 0. The buffer is then empty, and the header check gives
    // -1.
    std::vector<unsigned char> data((size_t)std::min(std::max(size, 0L), MAX_FILE));
    size = (long)std::fread(data.data(), 1, data.size(), f);
    std::fclose(f);
    return song_seconds(Reader{data.data(), size, 0, false});
}
