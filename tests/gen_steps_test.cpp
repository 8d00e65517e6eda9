// The generator's steps one at a time: terrain families, ladders, doors,
// the main path, the store, crates, themes, creatures and items.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/gen/gen.h"
#include "rooms/rooms.h"
#include "support/gen_check.h"

namespace {

// The state lives behind a unique_ptr with g bound to it once; fresh copies a new default state
// over the same object, so g stays valid across resets and every test must reset before reading g.
struct GenSteps : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
    static void SetUpTestSuite() { gen_open_platform(); }
    // Clears the whole state, sets stage, character and chaos floor, runs the stage set-up and
    // only then seeds, so the step under test draws from the start of the seeded stream whatever
    // stage_setup drew.
    void fresh(int stage, uint64_t seed, int mychar = 0, int chaos_floor = 0) {
        *gp = *std::make_unique<GameState>();
        g.stage = stage;
        g.mychar = mychar;
        g.chaos_floor = chaos_floor;
        stage_setup(g);
        HeadlessSeed(seed);
    }
    // Counts cells of layer 0 holding code over the whole MAP_W by MAP_H grid.
    int count(int code) const {
        int n = 0;
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) n += map_at(g, x, y, 0) == code;
        return n;
    }
    // True only when every cell of row y in layer 0 holds code; the first mismatch returns false.
    bool row_all(int y, int code) const {
        for (int x = 0; x < MAP_W; x++)
            if (map_at(g, x, y, 0) != code) return false;
        return true;
    }
};

TEST_F(GenSteps, TerrainFamilyByAreaAndChaosPick) {
    for (int seed = 1; seed <= 30; seed++) {
        HeadlessSeed(seed);
        // Seeding and drawing here predicts the chaos family: fresh reseeds with the same seed
        // after set-up, so gen_terrain's first RandomUpTo(2) must equal r and end up in gen_r.
        int r = RandomUpTo(2);
        fresh(101, seed);
        gen_terrain(g);
        EXPECT_EQ(g.gen_r, r);
        // Full plain rows at 9, 17 and 25 are the sign of the layer family; only r == 2 gives
        // them.
        bool layers = row_all(9, 1) && row_all(17, 1) && row_all(25, 1);
        EXPECT_EQ(layers, r == 2) << seed;
        EXPECT_FALSE(row_all(33, 2)) << "no chaos floor is a maze " << seed;

        fresh(13, seed);  // water area: the maze, closed all round
        gen_terrain(g);
        EXPECT_TRUE(row_all(0, 2) && row_all(33, 2));
        for (int y = 0; y < MAP_H; y++) EXPECT_TRUE(map_at(g, 0, y, 0) == 2 && map_at(g, 41, y, 0) == 2);

        // Even seeds give stage 1, odd seeds stage 21.
        fresh(1 + seed % 2 * 20, seed);  // first and lava areas: layers
        gen_terrain(g);
        EXPECT_TRUE(row_all(9, 1) && row_all(17, 1) && row_all(25, 1)) << seed;

        // Even seeds give stage 9 (ice), odd seeds stage 17 (gimmick); both keep hard corners but
        // no full hard bottom row.
        fresh(9 + seed % 2 * 8, seed);  // ice (clusters) and gimmick (scatter): open bottom
        gen_terrain(g);
        EXPECT_EQ(map_at(g, 0, 33, 0), 2);
        EXPECT_EQ(map_at(g, 41, 33, 0), 2);
        EXPECT_TRUE(row_all(0, 2));
        EXPECT_FALSE(row_all(33, 2));
    }
}

TEST_F(GenSteps, LaddersDoorsAndPath) {
    for (int seed = 1; seed <= 48; seed++) {
        // Over 48 seeds this covers stages 1..24 twice, and the steps run in the generator's order
        // because the path reads the entry and exit the previous step set.
        int stage = 1 + seed % 24;
        fresh(stage, seed);
        gen_terrain(g);
        gen_ladders(g);
        // The no-ladder check for the gimmick area is made right after gen_ladders, before later
        // steps can add cells.
        if (floor_area(g) == AREA_GIMMICK) { EXPECT_EQ(count(-5), 0) << stage; }
        gen_entry_and_exit(g);
        // Snapshot of the map before the path, compared afterwards only on water floors.
        int before[MAP_W][MAP_H];
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) before[x][y] = g.map[x][y];
        gen_main_path(g);
        int ex = cell_of(g.my_x), ey = cell_of(g.my_y);
        // Entry tries draw rows RandomUpTo(4) + 3 and columns RandomUpTo(36) + 3.
        EXPECT_GE(ey, 2);
        EXPECT_LE(ey, 6);
        EXPECT_GE(ex, 2);
        EXPECT_LE(ex, 39);
        EXPECT_GE(g.exit_cy, 29);
        EXPECT_LE(g.exit_cy, 31);
        int entry = map_at(g, ex, ey, 99);
        EXPECT_TRUE(entry == -1 || entry == 0) << "the entry, or dug open by the tracer: " << entry;
        // The entry stands on a plain block (1) and the exit, code -2, on a hard block (2).
        EXPECT_EQ(map_at(g, ex, ey + 1, 0), 1);
        EXPECT_EQ(map_at(g, g.exit_cx, g.exit_cy, 0), -2);
        EXPECT_EQ(map_at(g, g.exit_cx, g.exit_cy + 1, 0), 2);
        // matp marks the cells the path passed; the entry cell must carry the mark.
        EXPECT_EQ(matp_at(g, ex, ey, 0), 1) << "the path starts at the entry";
        if (floor_area(g) != AREA_WATER) continue;
        // The wall follower marks cells only: the map changes in the two
        // cells of the closing step at most.
        int changed = 0;
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) {
                // Only the cells under the entry and under the exit may differ from the snapshot.
                bool closing = (x == ex && y == ey + 1) || (x == g.exit_cx && y == g.exit_cy + 1);
                if (!closing) changed += before[x][y] != g.map[x][y];
            }
        EXPECT_EQ(changed, 0);
    }
}

// The tracer opens what it digs whatever the cell held: standing under the
// entry picture with open cells beside it, it steps up through the entry
// cell and leaves it open.
TEST_F(GenSteps, TracerStepsUpThroughTheEntryCell) {
    for (int seed = 1; seed <= 4; seed++) {
        fresh(1, seed);
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) g.map[x][y] = x > 0 && x < 41 && y > 0 && y < 33 ? 1 : 2;
        g.map[9][4] = g.map[11][4] = 0;
        g.map[10][4] = -1;
        g.map[10][5] = 0;
        g.walk_x = 10;
        g.walk_y = 5;
        // my_x 960 and my_y 64 put the player at cell (30, 2), away from the walker's column 10.
        g.my_x = 32 * 30;
        g.my_y = 32 * 2;
        g.exit_cx = 20;
        g.exit_cy = 30;
        gen_main_path(g);
        // The entry cell now reads open and is on the path, so the walker climbed through it.
        EXPECT_EQ(map_at(g, 10, 4, 99), 0) << seed;
        EXPECT_EQ(matp_at(g, 10, 4, 0), 1) << seed;
    }
}

TEST_F(GenSteps, StoreRoomBoxGoodsAndKeeper) {
    // Expected store room read through layer 99, indexed [row][column] from the store's top-left
    // cell: 7 is the wall, with two special codes at fixed spots.
    static const int BOX[5][7] = {
        {0, 7, 7, 7, 7, 7, 7}, {0, 7, 0, 0, 0, 0, 7}, {0, -57, 0, 0, 0, 0, 7},
        {-1051, 0, 0, 0, 0, 0, 7}, {7, 7, 7, 7, 7, 7, 7},
    };
    int stores = 0;
    for (int seed = 1; seed <= 40; seed++) {
        // Odd seeds play character 4, so the doll in slot 4 (class 348, at the player) is checked
        // on half the floors.
        fresh(1 + seed % 24, seed, seed % 2 ? 4 : 0);
        // A non-zero value shows that gen_layout resets it to 0.
        g.shop_angry = 5;
        gen_layout(g);
        EXPECT_EQ(g.shop_angry, 0);
        if (g.mychar == 4) {
            EXPECT_EQ(g.esw[4], 1);
            EXPECT_EQ(g.eclass[4], 348);
            EXPECT_EQ(g.e_x[4], g.my_x);
            EXPECT_EQ(g.e_y[4], g.my_y);
        }
        // A store at (1, 1) means none was placed; those floors are skipped, and more than 20 of
        // the 40 must still have one.
        if (g.shop_cx == 1 && g.shop_cy == 1) continue;
        stores++;
        int sx = g.shop_cx, sy = g.shop_cy;
        for (int r = 0; r < 5; r++)
            for (int c = 0; c < 7; c++) {
                EXPECT_EQ(map_at(g, sx + c, sy + r, 99), BOX[r][c]);
                EXPECT_EQ(matp_at(g, sx + c, sy + r, 0), 0);
            }
        int first = g.mychar == 4 ? 5 : 11;  // set-up moved the cursor from 10 to 11; the doll to 5
        for (int j = 0; j < 3; j++) {
            int s = first + j;
            // Goods sit 32 pixels apart from 64 right of the room's left edge; a store at cell (5,
            // 10) puts them at x 224, 256, 288 and y 416.
            EXPECT_EQ(g.e_x[s], 32 * sx + 64 + 32 * j);
            EXPECT_EQ(g.e_y[s], 32 * sy + 96);
            EXPECT_GE(g.econd[s][EC_PRICE], 100);
            bool book = g.eclass[s] >= 314 && g.eclass[s] <= 317;
            if (book) { EXPECT_EQ(g.econd[s][EC_USES], 30); }
            if (book) { EXPECT_EQ(g.econd[s][EC_PRICE], 5000); }
        }
        // The slot after the three goods is the keeper, class 51, 160 pixels right of the left
        // edge, facing 2.
        int k = first + 3;
        EXPECT_EQ(g.eclass[k], 51);
        EXPECT_EQ(g.e_x[k], 32 * sx + 160);
        EXPECT_EQ(g.eang[k], 2);
        EXPECT_EQ(g.econd[k][EC_HP], 30);
        EXPECT_EQ(g.econd[k][EC_MODE], 30);
    }
    EXPECT_GT(stores, 20);
}

TEST_F(GenSteps, CratesStayInsideAndFollowTheirGates) {
    for (int seed = 1; seed <= 40; seed++) {
        bool chaos = seed % 2 == 0;
        // Even seeds are chaos floors with chaos_floor seed % 10; diff is set after fresh, so
        // set-up ran with diff 0.
        fresh(chaos ? 101 : 1 + seed % 24, seed, 0, seed % 10);
        g.diff = seed % 4;
        gen_layout(g);
        int n = gen_density(g);
        // gen_density's result is passed on as the trap step's count.
        gen_trap_cells(g, n);
        EXPECT_EQ(g.room2_cx, 1);
        EXPECT_EQ(g.room2_cy, 1);
        bool arrows = !chaos || chaos_feature(g, 5);
        bool bombs = floor_area(g) == AREA_WATER || chaos_feature(g, 6);
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) {
                int c = map_at(g, x, y, 0);
                // Codes 151..172 are the crates checked; the rest are skipped.
                if (c < 151 || c > 172) continue;
                // tries draw RandomUpTo(37) + 2 and RandomUpTo(29) + 2: never the border
                EXPECT_TRUE(x >= 2 && x <= 39 && y >= 2 && y <= 31) << x << "," << y;
                if (c == 153 || c == 155) { EXPECT_TRUE(arrows); }
                if (c == 169) { EXPECT_TRUE(bombs); }
                // Codes 161..168 carry a value 0..99 in layer -1 of mcd.
                if (c >= 161 && c <= 168) { EXPECT_TRUE(mcd_at(g, x, y, -1) >= 0 && mcd_at(g, x, y, -1) <= 99); }
            }
        // Chaos floor 0 places none of the crates 151, 153 and 155.
        if (chaos && g.chaos_floor == 0) { EXPECT_EQ(count(151) + count(153) + count(155), 0); }
    }
}

TEST_F(GenSteps, ThemesByArea) {
    for (int seed = 1; seed <= 25; seed++) {
        int stage = 1 + seed % 24;
        build_floor(g, {stage, (uint64_t)seed, seed % 4, 0, 0});
        int area = floor_area(g);
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) {
                int c = map_at(g, x, y, 0), m = mcd_at(g, x, y, 0);
                bool plain = c >= 1 && c <= 6;
                bool themed = area == AREA_FOREST || area == AREA_ICE || area == AREA_GIMMICK || area == AREA_LAVA;
                // Themed areas keep no plain codes 1..6.
                EXPECT_FALSE(themed && plain) << stage << " " << x << "," << y;
                // On water, every open cell from row 8 down carries mcd -100; -100 appears only on
                // water and forest, and -99 only on lava.
                if (area == AREA_WATER && y >= 8 && c <= 0) { EXPECT_EQ(m, -100) << x << "," << y; }
                if (area != AREA_WATER && area != AREA_FOREST) { EXPECT_NE(m, -100); }
                if (area == AREA_WATER && y < 8) { EXPECT_NE(m, -100); }
                if (area != AREA_LAVA) { EXPECT_NE(m, -99); }
            }
    }
    for (int seed = 1; seed <= 10; seed++) {  // chaos: even kinds keep the plain look
        build_floor(g, {101, (uint64_t)seed, 0, 0, 3});
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) {
                int c = map_at(g, x, y, 0);
                // On chaos floor 3, codes 11..46 other than 27, 37 and 39 must be odd.
                if (c >= 11 && c <= 46 && c != 27 && c != 37 && c != 39) { EXPECT_NE(c % 2, 0) << c; }
            }
    }
}

TEST_F(GenSteps, CreaturesWhereTheyBelong) {
    for (int seed = 1; seed <= 40; seed++) {
        bool chaos = seed % 5 == 0;
        int stage = chaos ? 101 : 1 + seed % 24;
        build_floor(g, {stage, (uint64_t)seed + 300, seed % 4, 0, 2});
        int area = floor_area(g);
        // n follows the difficulty seed % 4: 20, 40, 60, or 120 on Lunatic; chaos uses 18. Tough
        // class 3 (hp 6) stays within n / 10, e.g. 12 on Lunatic.
        int n = chaos ? 18 : (seed % 4 == 3 ? 120 : 20 * (seed % 4 + 1));
        int tough = 0;
        for (int s = 0; s < OBJ_MAX; s++) {
            if (!g.esw[s]) continue;
            int c = g.eclass[s], cx = cell_of(g.e_x[s]), cy = cell_of(g.e_y[s]);
            if (c == 1 && !chaos) { EXPECT_LE(stage, 8); }
            if ((c == 9 || c == 10) && !chaos) { EXPECT_TRUE(area == AREA_WATER || area == AREA_FOREST); }
            if (c == 9 || c == 10) { EXPECT_EQ(mcd_at(g, cx, cy, 0), -100); }
            if (c == 3 && g.econd[s][EC_HP] == 6) tough++;
        }
        if (chaos) { EXPECT_EQ(tough, 0); }
        else { EXPECT_LE(tough, n / 10); }
        if (area != AREA_LAVA) continue;
        // A leaper over every lava cell with room above it (the top-left box aside).
        for (int x = 1; x <= 40; x++)
            for (int y = 1; y <= 32; y++) {
                // A spot is a -99 cell below with layer 1 open at the cell and above it; boxed
                // excludes the 32..224 by 32..160 pixel region.
                bool spot = mcd_at(g, x, y + 1, 0) == -99 && map_at(g, x, y, 1) <= 0 && map_at(g, x, y - 1, 1) <= 0;
                bool boxed = 32 * x >= 32 && 32 * x <= 224 && 32 * y >= 32 && 32 * y <= 160;
                if (!spot || boxed) continue;
                bool found = false;
                for (int s = 0; s < OBJ_MAX; s++)
                    found |= g.esw[s] && g.eclass[s] == 13 && g.e_x[s] == 32 * x && g.e_y[s] == 32 * y;
                EXPECT_TRUE(found) << x << "," << y;
            }
    }
}

TEST_F(GenSteps, BooksAndRival) {
    for (int seed = 1; seed <= 40; seed++) {
        int mychar = seed % 5;
        // Every third seed is chaos; characters cycle 0..4.
        int stage = seed % 3 == 0 ? 101 : 1 + seed % 24;
        build_floor(g, {stage, (uint64_t)seed + 700, seed % 4, mychar, 0});
        int rivals = 0, lying_books = 0;
        for (int s = 0; s < OBJ_MAX; s++) {
            if (!g.esw[s]) continue;
            int c = g.eclass[s];
            // Unpriced books lying on the floor appear only for character 3, each with 1 to 20
            // uses.
            if (c >= 314 && c <= 317 && g.econd[s][EC_PRICE] == 0) {
                lying_books++;
                EXPECT_GE(g.econd[s][EC_USES], 1);
                EXPECT_LE(g.econd[s][EC_USES], 20);
            }
            // At most one rival, never class 80 or 80 + mychar, with mode 20 and facing 2.
            if (c >= 80 && c <= 84) {
                rivals++;
                EXPECT_NE(c, 80 + mychar);
                EXPECT_NE(c, 80);
                EXPECT_EQ(g.econd[s][EC_MODE], 20);
                EXPECT_EQ(g.eang[s], 2);
            }
        }
        EXPECT_LE(rivals, 1);
        if (mychar != 3) { EXPECT_EQ(lying_books, 0); }
    }
    // On Easy floor 1, character 2's rival is 81 and character 0's is 82.
    for (int mychar : {0, 2}) {  // Easy floor 1: the lowest tier only
        for (int seed = 1; seed <= 5; seed++) {
            build_floor(g, {1, (uint64_t)seed, 0, mychar, 0});
            for (int s = 0; s < OBJ_MAX; s++)
                if (g.esw[s] && g.eclass[s] >= 80 && g.eclass[s] <= 84) { EXPECT_EQ(g.eclass[s], mychar == 2 ? 81 : 82); }
        }
    }
}

}  // namespace
