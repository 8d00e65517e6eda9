// The game's sound effects: file name under se/ and the tones that make it.
#pragma once
#include "synth.h"
#include <vector>

struct Effect {
    const char* file;          // under se/; .wav or .mp3
    std::vector<Tone> tones;
};

const std::vector<Effect>& effect_table();
