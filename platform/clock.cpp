// The local clock and chance. Window mode reads the real clock and seeds the
// generator from it; headless mode starts both where the caller says.
#include "platform/internal.h"
#include "platform/platform.h"
#include <ctime>

static const int FRAMES_PER_SECOND = 60;

// splitmix64: small, fast, and the same everywhere.
static uint64_t next_random() {
    uint64_t z = (g_settings.random_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void seed_random_for_session() {
    restart_draw_count();
    if (g_settings.headless)
        g_settings.random_state = g_settings.seed;
    else
        g_settings.random_state = SDL_GetPerformanceCounter() ^ ((uint64_t)std::time(nullptr) << 20);
}

// Uniform over 0..n: draws that would favour the low values are thrown back.
// n <= 0 answers 0 but still takes its draw, so a rule's draws keep their
// order whatever n comes to.
int RandomUpTo(int n) {
    if (n <= 0) {
        next_random();
        return note_draw(n, 0);
    }
    uint64_t range = (uint64_t)n + 1;
    uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t r;
    do r = next_random();
    while (r >= limit);
    return note_draw(n, (int)(r % range));
}

void reset_clock_for_session() { g_settings.frames_presented = 0; }

static void fill_date(const struct tm& t, int out[6]) {
    out[0] = t.tm_year + 1900;
    out[1] = t.tm_mon + 1;
    out[2] = t.tm_mday;
    out[3] = t.tm_hour;
    out[4] = t.tm_min;
    out[5] = t.tm_sec;
}

// Headless: the start date plus one second for every 60 frames presented,
// carried through minutes, hours, days, months and years.
static void headless_date(int out[6]) {
    const int* s = g_settings.clock_start;
    struct tm t = {};
    t.tm_year = s[0] - 1900;
    t.tm_mon = s[1] - 1;
    t.tm_mday = s[2];
    t.tm_hour = s[3];
    t.tm_min = s[4];
    t.tm_sec = s[5] + (int)(g_settings.frames_presented / FRAMES_PER_SECOND);
    time_t when = timegm(&t);
    struct tm norm = {};
    gmtime_r(&when, &norm);
    fill_date(norm, out);
}

int ReadLocalDateTime(int out[6]) {
    if (!out) return -1;
    if (g_settings.headless) {
        headless_date(out);
        return 0;
    }
    time_t now = std::time(nullptr);
    struct tm t = {};
    localtime_r(&now, &t);
    fill_date(t, out);
    return 0;
}
