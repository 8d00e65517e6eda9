#include "game/files.h"
#include "game/game.h"
#include "game/state.h"
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

static void end_of_reading(FILE* fp) {
    std::fseek(fp, 0, SEEK_END);
    std::fgetc(fp);  // sets the end-of-file mark
}

static void skip_bom(FILE* fp) {
    if (std::ftell(fp) != 0) return;
    int a = std::fgetc(fp);
    if (a == 0xEF) {
        int b = std::fgetc(fp), c = std::fgetc(fp);
        if (b == 0xBB && c == 0xBF) return;
    }
    std::fseek(fp, 0, SEEK_SET);
}

bool read_int(FILE* fp, int* out) {
    if (!fp) return false;
    skip_bom(fp);
    int c = std::fgetc(fp);
    while (c != EOF && std::isspace(c)) c = std::fgetc(fp);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = (c == '-');
        c = std::fgetc(fp);
    }
    if (c == EOF || !std::isdigit(c)) {
        end_of_reading(fp);
        return false;
    }
    long long v = 0;
    while (c != EOF && std::isdigit(c)) {
        v = v * 10 + (c - '0');
        if (v > (long long)INT_MAX + 1) {
            end_of_reading(fp);
            return false;
        }
        c = std::fgetc(fp);
    }
    if (c != EOF) std::ungetc(c, fp);
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) {
        end_of_reading(fp);
        return false;
    }
    *out = (int)v;
    return true;
}

void read_ints(FILE* fp, int* dst, int n) {
    for (int i = 0; i < n; i++) read_int(fp, &dst[i]);
}

void rewind_stream(FILE* fp) {
    if (!fp) return;
    std::clearerr(fp);
    std::fseek(fp, 0, SEEK_SET);
}

void close_stream(FILE*& fp) {
    if (fp) std::fclose(fp);
    fp = nullptr;
}

static void tmp_name(const char* path, char* out, size_t size) {
    std::snprintf(out, size, "%s.tmp", path);
}

FILE* atomic_begin(const char* path) {
    char tmp[1024];
    tmp_name(path, tmp, sizeof tmp);
    return std::fopen(tmp, "wb");
}

bool atomic_commit(FILE* tmp, const char* path) {
    if (!tmp) return false;
    char name[1024];
    tmp_name(path, name, sizeof name);
    bool ok = !std::ferror(tmp);
    ok = (std::fflush(tmp) == 0) && ok;
    ok = (std::fclose(tmp) == 0) && ok;
    if (ok) ok = (std::rename(name, path) == 0);
    if (!ok) std::remove(name);
    return ok;
}

bool write_int_lines(const char* path, const int* v, int n) {
    FILE* fp = atomic_begin(path);
    if (!fp) return false;
    bool ok = true;
    for (int i = 0; i < n && ok; i++) ok = std::fprintf(fp, "%d\r\n", v[i]) > 0;
    if (!ok) {
        std::fclose(fp);
        char name[1024];
        tmp_name(path, name, sizeof name);
        std::remove(name);
        return false;
    }
    return atomic_commit(fp, path);
}

static const char* const CONFIG_PATH = "sys/config.txt";
static const char* const SCORE_PATH = "sys/score.txt";

void read_settings(GameState& g) {
    rewind_stream(g.fp_config);
    read_ints(g.fp_config, g.cfig, CFIG_N);
}

void read_records(GameState& g) {
    rewind_stream(g.fp_score);
    read_ints(g.fp_score, g.scoh, SCOH_N);
}

// Writes the values, then reopens the stream on the new file.
static void write_and_reopen(GameState& g, const char* path, const int* v, int n, FILE*& stream) {
    close_stream(stream);
    if (!write_int_lines(path, v, n)) {
        quit_game(g, 1);
        return;
    }
    stream = std::fopen(path, "rb");
    if (!stream) quit_game(g, 1);
}

void write_settings(GameState& g) { write_and_reopen(g, CONFIG_PATH, g.cfig, CFIG_N, g.fp_config); }
void write_records(GameState& g) { write_and_reopen(g, SCORE_PATH, g.scoh, SCOH_N, g.fp_score); }

void reread_settings(GameState& g) {
    close_stream(g.fp_config);
    g.fp_config = std::fopen(CONFIG_PATH, "rb");
    if (!g.fp_config) {
        quit_game(g, 1);
        return;
    }
    read_settings(g);
}

static int power100(int d) {
    int p = 1;
    for (int i = 0; i < d; i++) p *= 100;
    return p;
}

int group_of(int v, int d) {
    if (d < 0 || d > 3) return 0;
    return (v / power100(d)) % 100;
}

int raise_group(int v, int d) {
    if (d < 0 || d > 3) return v;
    if (group_of(v, d) >= 99) return v;
    long long r = (long long)v + power100(d);
    if (r > INT_MAX) return v;
    return (int)r;
}

int* score_cell(GameState& g, int board, int category, int field) {
    if (board < 0 || board >= SC_BOARDS) return nullptr;
    if (category < 0 || category >= SC_CATEGORIES) return nullptr;
    if (field < 0 || field >= SC_FIELDS) return nullptr;
    return &g.scoh[120 * board + 20 * category + field];
}
