// Standard MIDI Files, format 1: a list of tracks of timed events.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum { TICKS_PER_BEAT = 480 };

struct MidiEvent {
    uint32_t tick;
    int order;                        // at one tick: lower first (note-offs before note-ons)
    std::vector<unsigned char> bytes; // status and data, or FF type len data
};

struct MidiTrack {
    std::vector<MidiEvent> events;

    void meta(uint32_t tick, int type, const std::string& data);
    void tempo(uint32_t tick, int bpm_times_100);
    void time_signature(uint32_t tick, int beats);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int number, int value);
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
};

// The file's bytes: header chunk, then each track sorted by time and closed
// with an End of Track event at end_tick (or after its last event).
std::vector<unsigned char> smf_bytes(std::vector<MidiTrack> tracks, uint32_t end_tick);
