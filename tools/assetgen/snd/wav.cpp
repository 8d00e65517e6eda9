/*
 * Scales samples to a peak, packs them into the bytes of a 16-bit mono PCM WAV file and writes
 * that file out whole.
 */
#include "wav.h"
#include <cmath>
#include <cstdio>

void normalise_peak(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (float s : samples) top = std::fmax(top, std::fabs(s));
    // Silence or an empty buffer is left as it is, which avoids dividing by zero.
    if (top <= 0.0f) return;
    float k = peak / top;
    for (float& s : samples) s *= k;
}

// Little-endian, lowest byte first, as RIFF requires.
static void put_u32(std::vector<unsigned char>& out, unsigned v) {
    for (int i = 0; i < 4; i++) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

static void put_u16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

static void put_tag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

std::vector<unsigned char> wav_bytes(const std::vector<float>& samples) {
    unsigned data_size = static_cast<unsigned>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + data_size);
    put_tag(out, "RIFF");
    // The RIFF size counts everything after these 8 bytes: the 36 header bytes that follow plus
    // the data.
    put_u32(out, 36 + data_size);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);                 // PCM
    put_u16(out, 1);                 // mono
    put_u32(out, SAMPLE_RATE);
    put_u32(out, SAMPLE_RATE * 2);   // bytes per second
    put_u16(out, 2);                 // block align
    put_u16(out, 16);                // bits per sample
    put_tag(out, "data");
    put_u32(out, data_size);
    for (float s : samples) {
        // Clamps to −1..1 before scaling, so samples land in −32767..32767.
        long v = std::lrint(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f);
        put_u16(out, static_cast<unsigned>(v) & 0xFFFFu);
    }
    return out;
}

bool write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked too, since buffered data can fail to reach the file only when it is
    // closed.
    return std::fclose(f) == 0 && ok;
}
