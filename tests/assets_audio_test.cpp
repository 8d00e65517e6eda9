// The generated sounds and music: every sound effect the game loads decodes
// and has a length, every track is a well-formed Standard MIDI File of one to
// two minutes with its own tune, and the generator writes the same bytes on
// every run.
#include "game/music.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
typedef std::vector<unsigned char> Bytes;

const char* const SOUND_FILES[] = {
    "se/jump.wav",        "se/Shadow.wav",      "se/asi5.wav",        "se/se_pyuun.mp3",
    "se/se_zugan.mp3",    "se/se_coinget_1.mp3", "se/se_sys_04.wav",  "se/se_get_1.mp3",
    "se/shot03.wav",      "se/se_dosun_2.mp3",  "se/se_wall_1.mp3",   "se/slow2.wav",
    "se/power01.wav",     "se/clock00.wav",     "se/coin05.wav",      "se/shot04.wav",
    "se/mizu_in.wav",     "se/se_zugyan.mp3",   "se/armed.wav",       "se/buble03.wav",
    "se/se_kachi_1.mp3",  "se/pulselazer.wav",  "se/cons.wav",        "se/shot00.wav",
    "se/chari13_a.wav",   "se/check.wav",       "se/push.wav",        "se/cancel.wav",
    "se/coin07.wav",      "se/chari02.wav",     "se/crash04.wav",     "se/fire00.wav",
    "se/whip00.wav",      "se/tm2_wood001.wav", "se/pyoro57_a.wav",   "se/spell.wav",
    "se/bossdead.wav",    "se/score.wav",       "se/push56.wav",      "se/swing00.wav",
};

// Every asset path is taken relative to RUN_DIR, where the tests expect the built se/ and bgm/
// files; the generator test expects that same tree under each of its output directories.
std::string run_path(const std::string& name) { return std::string(RUN_DIR) + "/" + name; }

// An unreadable or missing file gives an empty buffer, which the tests report as a failure rather
// than a crash.
Bytes read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The title track, then the last floor's track, then the FLOOR_TRACKS floor tracks. The uniqueness
// test names the earlier file of this order when two openings clash.
std::vector<std::string> track_files() {
    std::vector<std::string> files = {TITLE_TRACK, LAST_FLOOR_TRACK};
    for (int n = 0; n < FLOOR_TRACKS; n++) files.push_back(floor_track(n));
    return files;
}

// Little-endian read of n bytes (at most 4) at offset at; bytes past the end count as 0, so a
// truncated header gives zeros instead of reading out of bounds. Example: bytes 44 AC give 0xAC44
// = 44100.
uint32_t le(const Bytes& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--) v = v << 8 | (at + i < b.size() ? b[at + i] : 0);
    return v;
}

// Big-endian counterpart, used for chunk ids and every MIDI field; for example, bytes 01 E0 give
// 480.
uint32_t be(const Bytes& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; i++) v = v << 8 | (at + i < b.size() ? b[at + i] : 0);
    return v;
}

// ---- sound effects -------------------------------------------------------------

struct SoundInfo {
    // Set only when the file parsed and held at least one sample or two frames; why then stays
    // empty.
    bool ok = false;
    std::string why;
    double seconds = 0.0;
    int peak = 0;           // WAV only: the loudest sample
};

// Walks the RIFF chunks from byte 12 and judges the data chunk by the fmt values read before it. A
// data chunk met before any fmt chunk sees format 0 and is rejected.
SoundInfo parse_wav(const Bytes& b) {
    SoundInfo info;
    if (b.size() < 44 || be(b, 0, 4) != 0x52494646u || be(b, 8, 4) != 0x57415645u) {
        info.why = "no RIFF/WAVE header";
        return info;
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t id = be(b, at, 4), size = le(b, at + 4, 4);
        if (id == 0x666d7420u) {   // "fmt "
            format = le(b, at + 8, 2);
            channels = le(b, at + 10, 2);
            rate = le(b, at + 12, 4);
            bits = le(b, at + 22, 2);
        } else if (id == 0x64617461u) {   // "data"
            if (format != 1 || channels != 1 || bits != 16 || (rate != 44100 && rate != 22050)) {
                info.why = "not 16-bit mono PCM at 44100 or 22050 Hz";
                return info;
            }
            // The declared data size is cut to the bytes really present, so an overlong size
            // counts only real samples; e.g. 4410 bytes at 22050 Hz give 2205 samples, 0.1 s.
            size_t samples = std::min<size_t>(size, b.size() - at - 8) / 2;
            for (size_t i = 0; i < samples; i++) {
                int s = static_cast<int16_t>(le(b, at + 8 + 2 * i, 2));
                info.peak = std::max(info.peak, std::abs(s));
            }
            info.seconds = static_cast<double>(samples) / rate;
            info.ok = samples > 0;
            if (!info.ok) info.why = "no samples";
            return info;
        }
        // A chunk of odd size is followed by a pad byte, so a chunk of size 9 advances 8 + 9 + 1 =
        // 18 bytes.
        at += 8 + size + (size & 1);
    }
    info.why = "no data chunk";
    return info;
}

// MPEG-1 Layer III: walks the frames from the first sync word to the end of
// the file; every frame header must be valid and the frames must tile the file.
SoundInfo parse_mp3(const Bytes& b) {
    // Index 0 (free format) and index 15 hold 0, so both are rejected as bad headers.
    static const int KBPS[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int RATES[4] = {44100, 48000, 32000, 0};
    SoundInfo info;
    size_t at = 0;
    // The tag size is four 7-bit bytes plus the 10-byte tag header; e.g. size bytes 00 00 02 01
    // give 2 × 128 + 1 = 257, so frames start at byte 267.
    if (b.size() > 10 && be(b, 0, 3) == 0x494433u)   // an ID3v2 tag first
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    int frames = 0, rate = 0;
    while (at + 4 <= b.size()) {
        uint32_t h = be(b, at, 4);
        if (b.size() - at == 128 && be(b, at, 3) == 0x544147u) break;   // ID3v1 "TAG"
        bool sync = (h >> 21) == 0x7ff, mpeg1 = ((h >> 19) & 3) == 3, layer3 = ((h >> 17) & 3) == 1;
        int kbps = KBPS[(h >> 12) & 15];
        // The rate is taken from each frame in turn, so the length below uses the last frame's
        // rate.
        rate = RATES[(h >> 10) & 3];
        if (!sync || !mpeg1 || !layer3 || kbps == 0 || rate == 0) {
            info.why = "bad frame header at byte " + std::to_string(at);
            return info;
        }
        // Layer III frame length in bytes is 144 × bitrate / rate plus the padding bit; 128 kbps
        // at 44100 Hz gives 417, or 418 when padded.
        at += 144 * kbps * 1000 / rate + ((h >> 9) & 1);
        frames++;
    }
    // Each MPEG-1 Layer III frame holds 1152 samples; 38 frames at 44100 Hz give about 0.99 s.
    info.seconds = rate ? frames * 1152.0 / rate : 0.0;
    // A last frame that runs past the end leaves at beyond the size, so only an exact landing
    // passes.
    info.ok = frames >= 2 && at == b.size();
    if (!info.ok) info.why = "frames do not tile the file";
    return info;
}

TEST(AssetsAudio, EverySoundIsAShortCleanWavOrRealMp3) {
    for (const char* name : SOUND_FILES) {
        Bytes b = read_bytes(run_path(name));
        ASSERT_FALSE(b.empty()) << name;
        bool mp3 = ends_with(name, ".mp3");
        SoundInfo info = mp3 ? parse_mp3(b) : parse_wav(b);
        EXPECT_TRUE(info.ok) << name << ": " << info.why;
        EXPECT_GE(info.seconds, 0.04) << name;
        EXPECT_LE(info.seconds, 2.5) << name;
        if (!mp3) {
            // Peak-normalised to about -1 dBFS, and starting and ending at rest (no click).
            EXPECT_NEAR(info.peak, 29200, 400) << name;
            // Byte 44 is the first sample only when fmt is the sole chunk before data; the second
            // check reads the file's last two bytes.
            EXPECT_LT(std::abs(static_cast<int16_t>(le(b, 44, 2))), 200) << name;
            EXPECT_LT(std::abs(static_cast<int16_t>(le(b, b.size() - 2, 2))), 200) << name;
        }
    }
}

// Headless mode lets the platform open without a window or audio device; each sound must give a
// non-negative handle. Each track must start and report playing, and it is halted before the next
// starts.
TEST(AssetsAudio, EverySoundAndTrackLoadsThroughThePlatform) {
    HeadlessEnable(true);
    ASSERT_EQ(OpenPlatform(), 0);
    for (const char* name : SOUND_FILES) EXPECT_GE(LoadSoundFile(run_path(name).c_str(), 3, -1), 0) << name;
    for (const std::string& name : track_files()) {
        EXPECT_EQ(StartMusicFile(run_path(name).c_str(), 1), 0) << name;
        EXPECT_EQ(IsMusicPlaying(), 1) << name;
        HaltMusic();
    }
    ClosePlatform();
}

// ---- music -------------------------------------------------------------------------

struct SmfInfo {
    bool ok = false;
    std::string why;
    // format stays -1 until the header is read; tracks counts the chunks parsed so far and names
    // the failing one.
    int format = -1, tracks = 0;
    double seconds = 0.0;
    std::set<int> programmed_channels, note_channels;
    std::vector<int> melody;   // keys of the first track that has notes on channel 1
};

// Reads are bounded to the chunk's [at, end); a read past end sets failed and yields 0 instead of
// touching the next chunk's bytes.
struct TrackReader {
    const Bytes& b;
    size_t at, end;
    bool failed = false;
    int byte() {
        if (at >= end) {
            failed = true;
            return 0;
        }
        return b[at++];
    }
    // Variable-length quantity, 7 bits a byte with the high bit meaning more follow; e.g. 81 00
    // gives 128. A fifth continuation byte marks failure.
    uint32_t varlen() {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            int c = byte();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
        failed = true;
        return v;
    }
};

// One MTrk chunk: every event well-formed, every note-on matched by a
// note-off, and End of Track as the last event exactly at the chunk's end.
bool read_track(const Bytes& b, size_t at, size_t end, SmfInfo& info, std::map<uint32_t, uint32_t>& tempos,
                uint32_t& last_tick) {
    TrackReader r{b, at, end};
    uint32_t tick = 0;
    int status = 0;
    bool ended = false;
    std::map<int, int> open_notes;
    // tick sums the delta times, so it is the absolute tick of the current event.
    while (!ended && !r.failed && r.at < end) {
        tick += r.varlen();
        int c = r.byte();
        if (c == 0xff) {
            int type = r.byte();
            uint32_t len = r.varlen();
            // Set Tempo's three bytes are microseconds per beat, keyed by absolute tick; a later
            // track's tempo at the same tick replaces it.
            if (type == 0x51 && len == 3) tempos[tick] = be(b, r.at, 3);
            // End of Track must have length 0. The loop stops there, so the final r.at == end
            // check demands that it be the chunk's last bytes.
            if (type == 0x2f) ended = len == 0;
            r.at += len;
            continue;
        }
        // SysEx events are skipped by their length without being checked.
        if (c == 0xf0 || c == 0xf7) {
            r.at += r.varlen();
            continue;
        }
        // Running status: a data byte reuses the previous status and is stepped back over to be
        // read as d1. A data byte before any status byte leaves status 0, and the track fails.
        if (c & 0x80) status = c; else r.at--;
        if (!(status & 0x80)) return false;
        int kind = status & 0xf0, channel = status & 0x0f;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte; every other
        // channel message carries two.
        int d1 = r.byte(), d2 = (kind == 0xc0 || kind == 0xd0) ? 0 : r.byte();
        if ((d1 | d2) & 0x80) return false;
        if (kind == 0xc0) info.programmed_channels.insert(channel);
        // A note-on with velocity 0 is handled as a note-off. Keys are counted per channel × 128 +
        // key, and closing a key that is not open fails the track.
        if (kind == 0x90 && d2 > 0) {
            open_notes[channel * 128 + d1]++;
            info.note_channels.insert(channel);
            // Keys of channel 0 (channel 1 in the test messages) are gathered from every track in
            // file order, not from one track only.
            if (channel == 0) info.melody.push_back(d1);
        } else if (kind == 0x80 || kind == 0x90) {
            if (open_notes[channel * 128 + d1]-- <= 0) return false;
        }
    }
    // Every counter must be back at 0, so no note is left sounding at the track's end.
    for (const auto& n : open_notes)
        if (n.second != 0) return false;
    // The longest track's final tick gives the file's length.
    last_tick = std::max(last_tick, tick);
    return ended && !r.failed && r.at == end;
}

// Sums each stretch between tempo changes as ticks × µs per beat / 1e6 / division, using 500000 µs
// (120 bpm) before the first change; tempo changes after end_tick are ignored. Example: 960 ticks
// at division 480 with no tempo events give 1.0 s.
double seconds_of(const std::map<uint32_t, uint32_t>& tempos, uint32_t end_tick, int division) {
    double seconds = 0.0, us_per_beat = 500000.0;
    uint32_t from = 0;
    for (const auto& t : tempos) {
        if (t.first > end_tick) break;
        seconds += (t.first - from) * us_per_beat / 1e6 / division;
        from = t.first;
        us_per_beat = t.second;
    }
    return seconds + (end_tick - from) * us_per_beat / 1e6 / division;
}

SmfInfo parse_smf(const Bytes& b) {
    SmfInfo info;
    if (b.size() < 14 || be(b, 0, 4) != 0x4d546864u || be(b, 4, 4) != 6) {
        info.why = "no MThd header";
        return info;
    }
    info.format = be(b, 8, 2);
    int declared = be(b, 10, 2), division = be(b, 12, 2);
    // A set top bit means SMPTE timing, which seconds_of cannot convert; 0 would divide by zero.
    if (division == 0 || (division & 0x8000)) {
        info.why = "bad division";
        return info;
    }
    std::map<uint32_t, uint32_t> tempos;
    uint32_t last_tick = 0;
    size_t at = 14;
    // Every chunk after the header must be an MTrk that fits in the file; leftover bytes too few
    // for a chunk header leave at short of the size, and the check below fails.
    while (at + 8 <= b.size()) {
        size_t len = be(b, at + 4, 4);
        if (be(b, at, 4) != 0x4d54726bu || at + 8 + len > b.size() ||
            !read_track(b, at + 8, at + 8 + len, info, tempos, last_tick)) {
            info.why = "bad track " + std::to_string(info.tracks);
            return info;
        }
        at += 8 + len;
        info.tracks++;
    }
    info.seconds = seconds_of(tempos, last_tick, division);
    info.ok = at == b.size() && info.tracks == declared;
    if (!info.ok) info.why = "track count or trailing bytes";
    return info;
}

// Channel 9 is the General MIDI drum channel; channels 0, 2 and 3 must each both sound and have a
// program set.
TEST(AssetsAudio, EveryTrackIsAFormatOneGeneralMidiFileOfOneToTwoMinutes) {
    for (const std::string& name : track_files()) {
        SmfInfo info = parse_smf(read_bytes(run_path(name)));
        ASSERT_TRUE(info.ok) << name << ": " << info.why;
        EXPECT_EQ(info.format, 1) << name;
        EXPECT_GE(info.tracks, 5) << name;   // conductor, melody, chords, bass, drums at least
        EXPECT_GE(info.seconds, 60.0) << name;
        EXPECT_LE(info.seconds, 130.0) << name;
        EXPECT_TRUE(info.note_channels.count(9)) << name << ": no drums";
        for (int ch : {0, 2, 3}) {
            EXPECT_TRUE(info.note_channels.count(ch)) << name << ": channel " << ch + 1 << " silent";
            EXPECT_TRUE(info.programmed_channels.count(ch)) << name << ": channel " << ch + 1 << " has no instrument";
        }
        EXPECT_GE(info.melody.size(), 60u) << name;   // a tune, not a few notes
    }
}

// Openings are the first 24 melody keys, or the whole melody when it is shorter. A file that fails
// to parse still contributes the keys read before its failure.
TEST(AssetsAudio, EveryTrackHasATuneOfItsOwn) {
    std::map<std::vector<int>, std::string> openings;
    for (const std::string& name : track_files()) {
        std::vector<int> melody = parse_smf(read_bytes(run_path(name))).melody;
        melody.resize(std::min<size_t>(melody.size(), 24));
        auto seen = openings.emplace(melody, name);
        EXPECT_TRUE(seen.second) << name << " opens like " << seen.first->second;
    }
}

// ---- the same bytes on every run -----------------------------------------------------

std::map<std::string, Bytes> audio_files(const fs::path& dir) {
    // Keys such as "se/jump.wav" are relative names, so they can be compared with the build's
    // copies through run_path.
    std::map<std::string, Bytes> files;
    for (const char* sub : {"se", "bgm"})
        for (const auto& e : fs::directory_iterator(dir / sub))
            files[std::string(sub) + "/" + e.path().filename().string()] = read_bytes(e.path().string());
    return files;
}

// Two generator runs must give identical file sets, byte for byte, that also equal the build's
// files. Each run gets its own directory under a pid-named base, which is removed before the
// comparisons.
TEST(AssetsAudio, TheGeneratorWritesTheSameBytesOnEveryRun) {
    const std::string generator = std::string(RUN_DIR) + "/../tools/assetgen/assetgen";
    fs::path base = fs::temp_directory_path() / ("assets_audio_" + std::to_string(getpid()));
    std::map<std::string, Bytes> runs[2];
    for (int i = 0; i < 2; i++) {
        fs::path dir = base / std::to_string(i);
        fs::create_directories(dir);
        // Both paths are single-quoted for the shell, and all output is discarded.
        std::string command = "'" + generator + "' '" + dir.string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        runs[i] = audio_files(dir);
    }
    fs::remove_all(base);
    EXPECT_EQ(runs[0].size(), std::size(SOUND_FILES) + track_files().size());
    EXPECT_TRUE(runs[0] == runs[1]);
    for (const auto& f : runs[0]) EXPECT_EQ(f.second, read_bytes(run_path(f.first))) << f.first << " differs from the build's";
}

}  // namespace
