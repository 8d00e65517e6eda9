// 16-bit mono PCM WAV files.
#pragma once
#include <string>
#include <vector>

enum { SAMPLE_RATE = 44100 };

// Scales the samples so the loudest one stands at peak (0..1).
void normalise_peak(std::vector<float>& samples, float peak);
// The whole file as bytes: RIFF header, fmt chunk, data chunk.
std::vector<unsigned char> wav_bytes(const std::vector<float>& samples);
bool write_file(const std::string& path, const std::vector<unsigned char>& bytes);
