// Sounds and music: every effect synthesised into se/ (MP3 ones through
// lame), every track composed into bgm/.
#include "assetgen.h"
#include "midi/compose.h"
#include "snd/effects.h"
#include "snd/mp3.h"
#include "snd/wav.h"
#include <cstdio>
#include <cstring>

// Every effect is scaled so that its loudest sample reaches this linear gain.
static const float PEAK = 0.891f;   // -1 dBFS

// A string shorter than the tail returns false before compare runs, so the offset never
// underflows.
static bool ends_with(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

static bool generate_sounds(const std::string& out_dir) {
    const std::vector<Effect>& table = effect_table();
    std::vector<Mp3Job> mp3s;
    bool ok = true;
    for (size_t i = 0; i < table.size(); i++) {
        std::vector<float> samples = render_tones(table[i].tones, i + 1);
        normalise_peak(samples, PEAK);
        std::string path = out_dir + "/se/" + table[i].file;
        bool mp3 = ends_with(path, ".mp3");
        // An MP3 effect is first written as a WAV beside its target, for example se/hit.mp3 as
        // se/hit.mp3.tmp.wav, then queued for encoding.
        std::string wav_path = mp3 ? path + ".tmp.wav" : path;
        if (!write_file(wav_path, wav_bytes(samples))) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", wav_path.c_str());
            // A failed write doesn't stop the loop, and that effect is never queued, so the other
            // effects are still produced.
            ok = false;
        } else if (mp3) {
            mp3s.push_back({wav_path, path});
        }
    }
    // Encoding is evaluated before ok, so the queued files are encoded even when some writes
    // failed.
    return encode_mp3s(mp3s) && ok;
}

static bool write_song(const std::string& path, const Song& song) {
    double seconds = 0.0;
    // The track length reported through seconds is not used here.
    if (write_file(path, compose_song(song, &seconds))) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
}

static bool generate_music(const std::string& out_dir) {
    bool ok = write_song(out_dir + "/bgm/title.mid", title_song());
    // The call comes before && ok so every track is written even after a failure.
    ok = write_song(out_dir + "/bgm/last.mid", last_song()) && ok;
    // Inclusive bound: 51 floor tracks, floor00.mid to floor50.mid.
    for (int n = 0; n <= 50; n++) {
        char name[32];
        std::snprintf(name, sizeof name, "/bgm/floor%02d.mid", n);
        ok = write_song(out_dir + name, floor_song(n)) && ok;
    }
    return ok;
}

bool generate_audio(const std::string& out_dir) {
    bool ok = generate_sounds(out_dir);
    return generate_music(out_dir) && ok;
}
