// The authored room maps: layout of the files, closed borders, the cells the
// set-up and the sign texts expect, and every feature reachable on foot.
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int W = 42, H = 34;
struct Map { int v[W][H]; };

Map load(const char* name) {
    std::string path = std::string(SOURCE_DIR) + "/data/sys/" + name;
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::string text = ss.str();
    Map m{};
    std::istringstream lines(text);
    std::string line;
    int y = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << name << " row " << y;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_EQ(line.back(), ' ') << name << " row " << y;
        std::istringstream row(line);
        int x = 0, v;
        while (row >> v) {
            if (x < W && y < H) m.v[x][y] = v;
            x++;
        }
        EXPECT_EQ(x, W) << name << " row " << y;
        y++;
    }
    EXPECT_EQ(y, H) << name;
    return m;
}

bool solid(const Map& m, int x, int y) { return x < 0 || x >= W || y < 0 || y >= H || m.v[x][y] >= 1; }
bool climb(const Map& m, int x, int y) { return !solid(m, x, y) && m.v[x][y] >= -9 && m.v[x][y] <= -5; }
bool open(const Map& m, int x, int y) { return !solid(m, x, y); }

// Where a player who walks, jumps (less than two cells up, up to three
// across) and climbs ladders can stand, from a start cell.
struct Reach { bool at[W][H] = {}; };

int land(const Map& m, int x, int y) {
    while (open(m, x, y + 1) && !climb(m, x, y) && !climb(m, x, y + 1)) y++;
    return y;
}

Reach reach(const Map& m, int sx, int sy) {
    Reach r;
    std::queue<std::pair<int, int>> q;
    auto push = [&](int x, int y) {
        if (!open(m, x, y)) return;
        y = land(m, x, y);
        if (y >= H - 1 || r.at[x][y]) return;
        r.at[x][y] = true;
        q.push({x, y});
    };
    push(sx, sy);
    while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop();
        if (climb(m, x, y) || climb(m, x, y + 1)) {
            if (climb(m, x, y - 1) || climb(m, x, y)) push(x, y - 1);
            if (open(m, x, y + 1)) push(x, y + 1);
        }
        for (int d : {-1, 1}) {
            push(x + d, y);
            bool head = open(m, x, y - 1);
            // jump: one cell up, or up to three across over open cells
            if (head && open(m, x + d, y - 1)) push(x + d, y - 1);
            for (int k = 2; k <= 3 && head; k++) {
                bool clear = true;
                for (int i = 1; i <= k; i++) clear = clear && open(m, x + d * i, y - 1);
                if (clear) push(x + d * k, y);
            }
        }
    }
    return r;
}

bool feature(int v) { return v <= -300 || v == -2 || (v >= -1000 && v <= -500); }

void expect_features_reachable(const char* name, const Map& m, int sx, int sy) {
    Reach r = reach(m, sx, sy);
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++)
            if (feature(m.v[x][y])) { EXPECT_TRUE(r.at[x][y]) << name << " cell " << x << "," << y << " = " << m.v[x][y]; }
}

// Closed: every cell of the border ring of the region the room uses is solid,
// apart from the cells named.
void expect_closed(const char* name, const Map& m, int w, int h, std::vector<std::pair<int, int>> gaps = {}) {
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) {
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            bool gap = false;
            for (auto& g : gaps) gap = gap || (g.first == x && g.second == y);
            if (edge && !gap) { EXPECT_GE(m.v[x][y], 1) << name << " border " << x << "," << y; }
        }
}

struct Cell { int x, y, code; };
void expect_cells(const char* name, const Map& m, std::vector<Cell> cells) {
    for (auto& c : cells) EXPECT_EQ(m.v[c.x][c.y], c.code) << name << " at " << c.x << "," << c.y;
}

TEST(RoomMaps, TitleRoom) {
    Map m = load("start.txt");
    expect_closed("start", m, 20, 15, {{1, 0}});
    EXPECT_TRUE(climb(m, 1, 0));  // the way out through the top
    expect_cells("start", m, {
        {6, 12, -501}, {11, 12, -520}, {14, 12, -515}, {17, 12, -510}, {17, 4, -539},
        {4, 4, -541}, {6, 4, -1},
        {11, 8, -1}, {14, 8, -1}, {17, 8, -1}, {11, 4, -1}, {14, 4, -1},  // shortcut doors, closed
        {10, 8, -1020}, {13, 8, -1021}, {16, 8, -1022}, {10, 4, -1023}, {13, 4, -1024},
        {16, 4, -1029}, {7, 4, -1030}, {2, 12, -1001}, {5, 12, -1010}, {10, 12, -1011},
        {13, 12, -1012}, {16, 12, -1013},
    });
    // the places the doors back put the player, and the figures' cells, are open
    for (auto p : std::vector<std::pair<int, int>>{{17, 12}, {14, 12}, {11, 12}, {6, 4}, {4, 4},
                                                    {12, 12}, {12, 8}, {18, 4}, {15, 4}, {13, 8}, {1, 12}})
        EXPECT_LE(m.v[p.first][p.second], 0);
    Map open_doors = m;
    for (auto c : std::vector<Cell>{{11, 8, -530}, {14, 8, -531}, {17, 8, -532}, {11, 4, -533}, {14, 4, -534}, {6, 4, -540}})
        open_doors.v[c.x][c.y] = c.code;
    expect_features_reachable("start", open_doors, 1, 12);
    Reach r = reach(m, 1, 12);
    EXPECT_TRUE(r.at[1][0]);
}

TEST(RoomMaps, OptionsAndRecords) {
    Map o = load("settei.txt");
    expect_closed("settei", o, 20, 15);
    expect_cells("settei", o, {{7, 12, -401}, {10, 12, -402}, {13, 12, -403}, {17, 12, -516}, {4, 12, -1201}, {15, 12, -1202}});
    expect_features_reachable("settei", o, 3, 12);
    Map s = load("seiseki.txt");
    expect_closed("seiseki", s, 20, 15);
    for (int b = 0; b < 9; b++) EXPECT_EQ(s.v[5 + b][12], -301 - b);
    expect_cells("seiseki", s, {{17, 12, -521}, {4, 12, -1211}, {15, 12, -1212}});
    expect_features_reachable("seiseki", s, 3, 12);
}

TEST(RoomMaps, BetweenFloorAndUserRooms) {
    Map r = load("result.txt");
    expect_closed("result", r, 20, 15);
    EXPECT_EQ(r.v[17][12], -2);
    for (int x : {3, 7, 8, 10, 11}) EXPECT_EQ(r.v[x][12], 0) << x;  // arrival and the figures
    expect_features_reachable("result", r, 3, 12);
    Map k = load("make_s.txt");
    expect_closed("make_s", k, 20, 15);
    // the cells the edit room and the play room write, with their doors
    Map edit = k, play = k;
    edit.v[17][12] = -542;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 6; j++) {
            EXPECT_LE(k.v[14 - 2 * j][12 - 3 * i], 0);
            EXPECT_LE(k.v[15 - 2 * j][12 - 3 * i], 0);
            EXPECT_GE(k.v[14 - 2 * j][13 - 3 * i], 1);  // a floor under every door
            edit.v[14 - 2 * j][12 - 3 * i] = -600 - (j + 6 * i);
        }
    play.v[2][12] = -543;
    for (int i = 0; i < 6; i++) play.v[5 + 2 * i][12] = -700 - i;
    expect_features_reachable("edit room", edit, 17, 12);
    expect_features_reachable("play room", play, 2, 12);
}

TEST(RoomMaps, PracticeStage) {
    Map m = load("rensyuu.txt");
    expect_closed("rensyuu", m, 42, 34);
    int signs = 0;
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++) {
            if (m.v[x][y] <= -1101 && m.v[x][y] >= -1113) signs++;
            if (m.v[x][y] == -511) { EXPECT_EQ(m.v[x][y + 1] >= 1, true); }
        }
    EXPECT_EQ(signs, 13);
    // the practice objects' cells are open
    for (auto p : std::vector<std::pair<int, int>>{{3, 8}, {21, 16}, {15, 16}, {6, 16}, {7, 16}, {8, 16}, {17, 15}})
        EXPECT_LE(m.v[p.first][p.second], 0) << p.first << "," << p.second;
    expect_features_reachable("rensyuu", m, 3, 8);
}

TEST(RoomMaps, LastFloor) {
    Map m = load("last.txt");
    expect_closed("last", m, 42, 34);
    int exits = 0;
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++) exits += m.v[x][y] == -2;
    EXPECT_EQ(exits, 1);
    for (int x = 1; x <= 40; x++) {  // the lava pit
        EXPECT_LE(m.v[x][31], 0);
        EXPECT_LE(m.v[x][32], 0);
    }
    EXPECT_LE(m.v[20][28], 0);
    EXPECT_GE(m.v[20][29], 1);  // the player starts on a floor
    // with the locked wall opened by the key, the exit is reachable
    Map opened = m;
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++)
            if (opened.v[x][y] == 47 || opened.v[x][y] == 48) opened.v[x][y] = 0;
    expect_features_reachable("last", opened, 20, 28);
}

}  // namespace
