/*
 * Builds Standard MIDI File bytes. Each MidiTrack method appends an event with its absolute tick
 * and an order rank. smf_bytes sorts every track by tick, then rank, writes the gaps as delta
 * times and wraps the track in an MTrk chunk after the MThd header.
 */
#include "smf.h"
#include <algorithm>

static unsigned char byte(int v) { return static_cast<unsigned char>(v & 0xFF); }

void MidiTrack::meta(uint32_t tick, int type, const std::string& data) {
    std::vector<unsigned char> b = {0xFF, byte(type), byte(static_cast<int>(data.size()))};
    b.insert(b.end(), data.begin(), data.end());
    events.push_back({tick, 0, b});
}

void MidiTrack::tempo(uint32_t tick, int bpm_times_100) {
    // Converts hundredths of a bpm to microseconds per beat: 11200 gives 535714, written in three
    // big-endian bytes.
    int us = static_cast<int>(6000000000LL / bpm_times_100);  // microseconds per beat
    events.push_back({tick, 0, {0xFF, 0x51, 3, byte(us >> 16), byte(us >> 8), byte(us)}});
}

void MidiTrack::time_signature(uint32_t tick, int beats) {
    events.push_back({tick, 0, {0xFF, 0x58, 4, byte(beats), 2, 24, 8}});
}

void MidiTrack::program(uint32_t tick, int channel, int program) {
    events.push_back({tick, 1, {byte(0xC0 | channel), byte(program & 0x7F)}});
}

void MidiTrack::control(uint32_t tick, int channel, int number, int value) {
    events.push_back({tick, 1, {byte(0xB0 | channel), byte(number), byte(std::clamp(value, 0, 127))}});
}

void MidiTrack::note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    // Out-of-range keys and zero lengths are dropped; velocity is at least 1 because a velocity-0
    // note-on means note-off.
    if (key < 0 || key > 127 || length == 0) return;
    unsigned char k = byte(key), v = byte(std::clamp(velocity, 1, 127));
    // At one tick, rank 2 offs precede rank 3 ons, so a repeated key is struck again rather than
    // cut.
    events.push_back({tick, 3, {byte(0x90 | channel), k, v}});
    events.push_back({tick + length, 2, {byte(0x80 | channel), k, 0x40}});
}

static void put_u32(std::vector<unsigned char>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(byte(static_cast<int>(v >> s)));
}

// Seven bits per byte, highest group first, with 0x80 on all but the last: 200 gives 0x81 0x48.
static void put_varlen(std::vector<unsigned char>& out, uint32_t v) {
    unsigned char groups[5];
    int n = 0;
    do {
        groups[n++] = byte(static_cast<int>(v & 0x7F));
        v >>= 7;
    } while (v);
    while (n > 1) out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
}

static std::vector<unsigned char> track_chunk(MidiTrack& track, uint32_t end_tick) {
    // Stable, so events with equal tick and rank keep the order they were added.
    std::stable_sort(track.events.begin(), track.events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<unsigned char> body;
    uint32_t now = 0;
    for (const MidiEvent& e : track.events) {
        put_varlen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // A track with events past end_tick ends right after its last one.
    put_varlen(body, end_tick > now ? end_tick - now : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<unsigned char> chunk = {'M', 'T', 'r', 'k'};
    put_u32(chunk, static_cast<uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<unsigned char> smf_bytes(std::vector<MidiTrack> tracks, uint32_t end_tick) {
    std::vector<unsigned char> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(byte(static_cast<int>(tracks.size() >> 8)));
    out.push_back(byte(static_cast<int>(tracks.size())));
    out.push_back(byte(TICKS_PER_BEAT >> 8));
    out.push_back(byte(TICKS_PER_BEAT));
    for (MidiTrack& t : tracks) {
        std::vector<unsigned char> chunk = track_chunk(t, end_tick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}
