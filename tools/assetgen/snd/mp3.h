// MP3 files through the LAME command-line encoder, run with a fixed argument
// list (no shell) so the same WAV always gives the same MP3 bytes.
#pragma once
#include <string>
#include <vector>

struct Mp3Job {
    std::string wav_path;   // input, removed once encoded
    std::string mp3_path;   // output
};

// Encodes every job side by side; false if lame is missing or any job fails.
bool encode_mp3s(const std::vector<Mp3Job>& jobs);
