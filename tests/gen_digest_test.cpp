// A wide net over the floor generator. The golden floors hold a few floors
// in full; a rule that acts on few floors (a trap's row gate, a draw's exact
// threshold) may change none of them. Here a few hundred floors (every floor
// on every difficulty with three seeds, the characters in turn, and chaos
// floors from the first to deep ones) are built, and a digest of each
// floor's whole result is stored in data/golden/floor-digests.txt, one line
// a floor: its draws, the three layers, every live object and the variables
// the generator sets, each part as the golden floors write it. A change on
// any floor fails and names the floor and the parts that differ.
//
// Set UPDATE_GOLDEN=1 to write the table again after a change of the
// generator that is meant.
#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "game/state.h"
#include "platform/headless.h"
#include "rooms/rooms.h"
#include "support/game_fixture.h"
#include "support/gen_golden.h"

namespace {

std::string floor_key(const FloorPick& s) {
    return "stage " + std::to_string(s.stage) + " diff " + std::to_string(s.diff) + " char " +
           std::to_string(s.mychar) + " chaos " + std::to_string(s.chaos_floor) + " seed " + std::to_string(s.seed);
}

// Floors 1..24 on the four difficulties, three seeds each, the character
// turning with the seed; chaos floors 0..29 twice and three deep ones.
std::vector<FloorPick> net_floors() {
    std::vector<FloorPick> out;
    for (int stage = 1; stage <= 24; stage++)
        for (int diff = 0; diff <= 3; diff++)
            for (int k = 0; k < 3; k++)
                out.push_back({stage, (uint64_t)(1000 * stage + 10 * diff + k), diff, (stage + diff + k) % 5, 0});
    for (int depth : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                      20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 40, 60, 90})
        for (int k = 0; k < 2; k++)
            out.push_back({101, (uint64_t)(90000 + 10 * depth + k), (depth + k) % 4, (depth + 2 * k) % 5, depth});
    return out;
}

// One floor's result in parts, each a digest of the lines the golden
// floors store for it.
struct NetLine {
    long draws = 0;  // how many
    int live = 0;
    std::vector<std::pair<std::string, std::string>> parts;  // name, digest

    std::string text() const {
        std::string t = "count=" + std::to_string(draws) + " live=" + std::to_string(live);
        for (const auto& p : parts) t += " " + p.first + "=" + p.second;
        return t;
    }
};

std::string lines_digest(const std::vector<std::string>& lines) {
    Fnv64 h;
    for (const std::string& l : lines) h.line(l);
    return h.hex(8);
}

std::string draws_digest(const std::vector<HeadlessDraw>& draws) {
    Fnv64 h;
    for (const HeadlessDraw& d : draws) {
        h.number(d.n);
        h.number(d.value);
    }
    return h.hex(8);
}

// The floor as it is entered, through the generator's own call.
NetLine build_net_floor(GameState& g, const FloorPick& pick) {
    GoldenFloor f{floor_key(pick), pick, {}};
    golden_entry_state(g, f);
    HeadlessSeed(pick.seed);
    HeadlessDrawLogEnable(true);
    stage_setup(g);
    stage_setup_extras(g);
    generate_floor(g);
    FloorRecord r = golden_record(g, f, {}, {});
    NetLine line;
    line.draws = (long)HeadlessDraws().size();
    line.live = (int)r.objects.size();
    line.parts = {{"draws", draws_digest(HeadlessDraws())}, {"map", lines_digest(r.layers[0])},
                  {"matp", lines_digest(r.layers[1])},  {"mcd", lines_digest(r.layers[2])},
                  {"objects", lines_digest(r.objects)}, {"vars", lines_digest(r.vars)}};
    HeadlessDrawLogEnable(false);
    return line;
}

std::string table_path() { return std::string(TEST_DATA_DIR) + "/golden/floor-digests.txt"; }

// "key: rest" lines, by key.
std::map<std::string, std::string> read_table(const std::string& text) {
    std::map<std::string, std::string> rows;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        size_t colon = line.find(": ");
        if (colon != std::string::npos) rows[line.substr(0, colon)] = line.substr(colon + 2);
        at = end + 1;
    }
    return rows;
}

// The parts named in `now` whose digest differs from the stored line's.
std::string changed_parts(const std::string& stored, const std::string& now) {
    std::string out;
    size_t a = 0, b = 0;
    while (a < stored.size() && b < now.size()) {
        size_t ea = stored.find(' ', a), eb = now.find(' ', b);
        std::string ta = stored.substr(a, ea - a), tb = now.substr(b, eb - b);
        if (ta != tb) out += (out.empty() ? "" : ", ") + tb.substr(0, tb.find('=')) + " (stored " +
                             ta.substr(ta.find('=') + 1) + ", now " + tb.substr(tb.find('=') + 1) + ")";
        if (ea == std::string::npos || eb == std::string::npos) break;
        a = ea + 1;
        b = eb + 1;
    }
    return out;
}

struct GenDigest : ::testing::Test {
    static void SetUpTestSuite() { gen_open_platform(); }
};

TEST_F(GenDigest, EveryFloorOfTheNetAsStored) {
    std::vector<std::pair<std::string, std::string>> now;
    std::unique_ptr<GameState> gp;
    for (const FloorPick& pick : net_floors()) {
        gp = std::make_unique<GameState>();
        now.push_back({floor_key(pick), build_net_floor(*gp, pick).text()});
    }
    if (std::getenv("UPDATE_GOLDEN")) {
        std::string t;
        for (const auto& row : now) t += row.first + ": " + row.second + "\n";
        write_text(table_path(), t);
    }
    std::map<std::string, std::string> stored = read_table(read_text(table_path()));
    ASSERT_FALSE(stored.empty()) << table_path() << " (UPDATE_GOLDEN=1 writes it)";
    std::vector<std::string> changed;
    for (const auto& row : now) {
        auto it = stored.find(row.first);
        if (it == stored.end()) changed.push_back(row.first + ": not in the table");
        else if (it->second != row.second) changed.push_back(row.first + ": " + changed_parts(it->second, row.second));
    }
    EXPECT_EQ(stored.size(), now.size()) << "the table holds other floors than the net";
    std::string report;
    for (size_t i = 0; i < changed.size() && i < 25; i++) report += "\n  " + changed[i];
    if (changed.size() > 25) report += "\n  and " + std::to_string(changed.size() - 25) + " more";
    EXPECT_TRUE(changed.empty()) << changed.size() << " of " << now.size() << " floors differ from "
                                 << table_path() << report
                                 << "\nTo look at one: build_floor(FloorPick{stage, seed, diff, char, chaos}) and floor_picture.";
}

// What the net is for: between them its floors hold every rival figure, the
// doll, every enemy feature of the chaos floors and each fitting store.
TEST_F(GenDigest, TheNetReachesTheRareCases) {
    std::set<int> classes, features;
    int stores = 0;
    auto gp = std::make_unique<GameState>();
    for (const FloorPick& pick : net_floors()) {
        *gp = *std::make_unique<GameState>();
        GameState& g = *gp;
        build_net_floor(g, pick);
        for (int s = 0; s < OBJ_MAX; s++)
            if (g.esw[s]) classes.insert(g.eclass[s]);
        stores += g.shop_cx != 1 || g.shop_cy != 1;
        if (pick.stage != 101) continue;
        for (int pick : {g.gen_r, g.pick2, g.pick3, g.pick4, g.pick5}) features.insert(pick);
    }
    for (int cls : {81, 82, 83, 84, 348}) EXPECT_TRUE(classes.count(cls)) << "class " << cls;
    for (int k = 0; k <= 20; k++) EXPECT_TRUE(features.count(k)) << "enemy feature " << k;
    EXPECT_GT(stores, 100);
}

}  // namespace
