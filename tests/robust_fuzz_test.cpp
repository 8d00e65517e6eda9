// Robustness: damaged data files and random pad input over many frames must
// never crash the game or reach outside its arrays (run under the sanitizers).
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Rng {
    uint64_t s;
    uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    int below(int n) { return (int)(next() % (uint64_t)n); }
};

// A value a damaged file might hold: small codes, edge values, garbage words.
std::string wild_token(Rng& r) {
    static const char* const words[] = {"0", "1", "-1", "2147483647", "-2147483648", "99999999999",
                                         "-999", "-1600", "-1699", "-799", "-624", "-700", "x", "", "\xEF\xBB\xBF"};
    switch (r.below(4)) {
    case 0: return words[r.below(sizeof words / sizeof *words)];
    case 1: return std::to_string(r.below(2000) - 1000);
    case 2: return std::to_string((int)r.next());
    default: return std::to_string(r.below(60) - 30);
    }
}

std::string wild_file(Rng& r, int values) {
    std::string text;
    int n = r.below(values + 10);
    for (int i = 0; i < n; i++) text += wild_token(r) + (r.below(3) ? "\r\n" : " ");
    return text;
}

const char* const DATA_FILES[] = {"sys/config.txt", "sys/score.txt", "sys/start.txt", "sys/settei.txt",
                                  "sys/seiseki.txt", "sys/rensyuu.txt", "sys/result.txt", "sys/last.txt",
                                  "sys/make_s.txt", "edit/m_d00.txt", "edit/m_m00.txt", "edit/m_c00.txt",
                                  "edit/m_e00.txt", "edit/m_d05.txt", "edit/m_m05.txt"};

// Random holds of random pad bits, never Esc.
void random_play(HeadlessGame& game, Rng& r, int frames) {
    for (int done = 0; done < frames;) {
        int hold = 1 + r.below(40);
        int bits = (int)(r.next() & 0xFF);
        HeadlessSetKey(KEY_P, r.below(50) == 0);
        if (!game.step(bits, hold)) return;
        done += hold;
    }
}

// Seeds split over several tests so that they run side by side.
void damaged_files_run(uint64_t first, uint64_t last) {
    for (uint64_t seed = first; seed <= last; seed++) {
        Rng r{seed * 0x9E3779B97F4A7C15ull};
        HeadlessGame game;
        for (const char* file : DATA_FILES)
            if (r.below(2) == 0) write_text(game.path(file), wild_file(r, 1500));
        int result = game.start(seed);
        ASSERT_TRUE(result == 0 || result == 1) << "seed " << seed;
        if (result == 0) random_play(game, r, 900);
        HeadlessSetKey(KEY_P, false);
    }
}

TEST(Robustness, DamagedDataFilesA) { damaged_files_run(1, 3); }
TEST(Robustness, DamagedDataFilesB) { damaged_files_run(4, 6); }
TEST(Robustness, DamagedDataFilesC) { damaged_files_run(7, 9); }

TEST(Robustness, LongRandomPlayWithGoodFiles) {
    for (uint64_t seed = 100; seed < 102; seed++) {
        Rng r{seed};
        HeadlessGame game;
        ASSERT_EQ(game.start(seed), 0);
        random_play(game, r, 3000);
        HeadlessSetKey(KEY_P, false);
        const GameState& g = *game.g;
        EXPECT_GE(g.e_next, 0);
        EXPECT_LT(g.e_next, OBJ_MAX);
    }
}

}  // namespace
