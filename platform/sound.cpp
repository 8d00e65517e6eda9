// Sound effects with three voices each, and one music track played once.
// Headless mode opens the dummy audio driver: files still load and decode,
// nothing is heard, and music "plays" for its length in presented frames.
#include "platform/internal.h"
#include "platform/platform.h"
#include <cmath>

static const char* const SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
static const int FIRST_CHANNELS = 64;

bool open_sound() {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    // The sound font is handed to the mixer only when the file can be opened.
    if (SDL_RWops* f = SDL_RWFromFile(SOUND_FONT, "rb")) {
        SDL_RWclose(f);
        Mix_SetSoundFonts(SOUND_FONT);
    }
    // 44.1 kHz, 16-bit native order, stereo, 1024-sample buffer. On failure audio_open stays
    // false, and every sound and music call then does nothing.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_Log("platform: no audio: %s", Mix_GetError());
        return false;
    }
    g_session.audio_open = true;
    // Mix_AllocateChannels returns the count actually in place, which reserve_channels checks
    // against.
    g_session.channels_allocated = Mix_AllocateChannels(FIRST_CHANNELS);
    g_session.sounds.reserve(256);
    return true;
}

// Music and channels are halted before their data is freed, so nothing plays freed memory.
void close_sound() {
    if (g_session.audio_open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    if (g_session.music) Mix_FreeMusic(g_session.music);
    g_session.music = nullptr;
    for (const Sound& s : g_session.sounds) Mix_FreeChunk(s.chunk);
    g_session.sounds.clear();
    if (g_session.audio_open) Mix_CloseAudio();
    g_session.audio_open = false;
    Mix_Quit();
}

static Sound* find_sound(int handle) {
    // Handles exist only for chunks that loaded while audio was open.
    if (!g_session.open || handle < 0 || handle >= (int)g_session.sounds.size()) return nullptr;
    return &g_session.sounds[handle];
}

// Channels first_channel .. first_channel + voices - 1 belong to the sound.
static bool reserve_channels(int voices) {
    int need = g_session.channels_used + voices;
    if (need > g_session.channels_allocated) {
        // The allocation at least doubles. With 64 allocated and 62 used, three more voices need
        // 65, so 128 are asked for.
        int want = need > 2 * g_session.channels_allocated ? need : 2 * g_session.channels_allocated;
        g_session.channels_allocated = Mix_AllocateChannels(want);
    }
    // False when the mixer gave fewer channels than needed.
    return need <= g_session.channels_allocated;
}

static int load_sound(const char* path, int voices) {
    if (!g_session.audio_open || !path) return -1;
    // A voice count outside 1..MAX_VOICES becomes 3.
    int v = (voices >= 1 && voices <= MAX_VOICES) ? voices : 3;
    // Channels are reserved before the load, but channels_used moves only on success. A failed
    // load therefore leaves no block taken.
    if (!reserve_channels(v)) return -1;
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (!chunk) return -1;
    // Each sound's block starts at the channels used so far, so no two sounds' blocks overlap.
    g_session.sounds.push_back(Sound{chunk, g_session.channels_used, v, 0});
    g_session.channels_used += v;
    return (int)g_session.sounds.size() - 1;
}

int LoadSoundFile(const char* path, int voices, int unused) {
    int handle = load_sound(path, voices);
    log_call("LoadSoundFile %s voices=%d h=%d", path ? path : "", voices, handle);
    return handle;
}

// 10000 is full volume; each step below is 1/100 dB.
int SetSoundLevel(int level, int handle) {
    log_call("SetSoundLevel h=%d level=%d", handle, level);
    Sound* s = find_sound(handle);
    if (!s) return -1;
    int l = clamp_int(level, 0, 10000);
    // Every 2000 steps is 20 dB: level 10000 gives gain 1, 8000 gives 0.1, and 0 gives 0.00001.
    double gain = std::pow(10.0, (l - 10000) / 2000.0);
    // Scaled to the mixer's volume range: level 8000 gives 0.1 * 128 = 12.8, rounded to 13.
    Mix_VolumeChunk(s->chunk, (int)std::lround(gain * MIX_MAX_VOLUME));
    return 0;
}

// Plays on the sound's next voice in turn; that voice's old copy is cut.
int StartSound(int handle, int mode, int from_start) {
    Sound* s = find_sound(handle);
    if (!s) {
        log_call("StartSound h=%d voice=-1", handle);
        return -1;
    }
    int voice = s->next_voice;
    // Voices rotate: with three voices, starts go to voices 0, 1, 2, 0.
    s->next_voice = (voice + 1) % s->voices;
    log_call("StartSound h=%d voice=%d", handle, voice);
    // Playing on a fixed channel replaces whatever that channel had; mode and from_start do not
    // change this.
    Mix_PlayChannel(s->first_channel + voice, s->chunk, 0);
    return 0;
}

static void drop_music() {
    if (g_session.audio_open) Mix_HaltMusic();
    if (g_session.music) Mix_FreeMusic(g_session.music);
    g_session.music = nullptr;
    // End frame 0 makes headless IsMusicPlaying false.
    g_session.music_end_frame = 0;
}

// Headless music lasts its length in frames; a length the decoder cannot
// tell lasts until halted.
static void start_headless_music(const char* path) {
    double seconds = Mix_MusicDuration(g_session.music);
    // When the mixer cannot tell the length, the MIDI reader is tried.
    if (seconds <= 0) seconds = midi_file_seconds(path);
    // At 60 frames a second, 2.5 s becomes 150 frames. UINT64_MAX / 2 is never reached, and adding
    // it to frames_presented cannot overflow.
    uint64_t frames = seconds > 0 ? (uint64_t)std::ceil(seconds * 60.0) : UINT64_MAX / 2;
    g_session.music_end_frame = g_settings.frames_presented + frames;
}

int StartMusicFile(const char* path, int mode) {
    log_call("StartMusicFile %s", path ? path : "");
    // Earlier music is dropped even when the new file fails, so a failure leaves silence.
    drop_music();
    if (!g_session.audio_open || !path) return -1;
    g_session.music = Mix_LoadMUS(path);
    if (!g_session.music) return -1;
    if (g_settings.headless) {
        start_headless_music(path);
        return 0;
    }
    return Mix_PlayMusic(g_session.music, 0) == 0 ? 0 : -1;  // 0: once, no loop
}

int HaltMusic() {
    log_call("HaltMusic");
    drop_music();
    return 0;
}

int IsMusicPlaying() {
    if (!g_session.audio_open || !g_session.music) return 0;
    // Headless music counts presented frames instead of asking the mixer.
    if (g_settings.headless) return g_settings.frames_presented < g_session.music_end_frame;
    return Mix_PlayingMusic();
}

int SetMusicLevel(int level) {
    log_call("SetMusicLevel %d", level);
    if (!g_session.audio_open) return -1;
    // 0..255 maps onto 0..MIX_MAX_VOLUME: 128 gives 128 * 128 / 255 = 64.
    Mix_VolumeMusic(clamp_int(level, 0, 255) * MIX_MAX_VOLUME / 255);
    return 0;
}
