// Whole tracks: a song's plan turned into a Standard MIDI File.
#pragma once
#include "song.h"
#include <vector>

// The file's bytes; seconds receives the playing time.
std::vector<unsigned char> compose_song(const Song& song, double* seconds);
