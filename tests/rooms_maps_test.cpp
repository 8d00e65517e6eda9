// The authored room maps: layout of the files, closed borders, the cells the
// set-up and the sign texts expect, and every feature reachable with the
// player's own moves (and in the practice stage with its ropes and bombs).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
bool open(const Map& m, int x, int y) { return !solid(m, x, y); }
bool ladder(int v) { return v == -5 || (v >= -9 && v <= -7); }

// ---- the player's moves, with the game's own numbers ----------------------------------

const double GRAVITY = 0.31;
const double JUMP_SPEED = 6.0;       // a standing jump
const double WALK_SPEED = 2.5;
const double HURT_LANDING = 12.2;    // landing faster than this knocks the player down
const double SPIKE_SPEED = 4.0;      // spikes pointing up hurt a player falling faster
const double ROPE_THROW = 10.0;      // a rope thrown up
const double ROPE_LET_DOWN = 3.0;    // a rope let down from a hang first rises this fast,
const double ROPE_UNROLL = 4.0;      // then falls from this speed, writing rope cells
const int ROPE_VISITS = 28;          // for at most this many frames
const double ROPE_HALF = 11.0;       // the rope's half height

int cell_of(double p) { return (int)((p + 16) / 32); }

// How high a standing jump rises above its take-off.
double jump_height() {
    double v = -JUMP_SPEED, y = 0, top = 0;
    while (v < 0) {
        v += GRAVITY;
        y += v;
        top = std::min(top, y);
    }
    return -top;
}
// The frames a standing jump takes to come back down to its take-off height.
int jump_frames() {
    double v = -JUMP_SPEED, y = 0;
    int n = 0;
    do {
        v += GRAVITY;
        y += v;
        n++;
    } while (y < 0);
    return n;
}
// The speed at which a fall of the given height, started at speed v, lands.
double landing_speed(double drop, double v) {
    for (double y = 0; y < drop;) {
        v += GRAVITY;
        y += v;
    }
    return v;
}

// How the player comes down into a cell, and so how fast it lands there when
// it lands `rows` rows below the row it started from.
enum Fall { WALK_OFF, JUMP_OFF, HANG_DROP, ROPE_END };
double landing(Fall f, int rows) {
    switch (f) {
    case WALK_OFF: return landing_speed(32.0 * rows, 0);                 // stood at 32r + 2
    case JUMP_OFF: return landing_speed(32.0 * rows + jump_height(), 0);
    case HANG_DROP: return landing_speed(32.0 * rows - 21, 0.01);        // hung at 32r + 18, dropped 5
    case ROPE_END: return landing_speed(32.0 * rows - 28, 1.0);          // left the rope at 32r + 30
    }
    return 0;
}

// What the player knows. Ropes and bombs are the room's: a rope is thrown up
// (ROPE) or let down from a hang (HANG: walked over an edge with down held,
// and the rope let down from there), a bomb placed where the player stands.
// DROP lets go of a hang with down and jump.
enum { LEDGE = 1, LADDER = 2, ROPE = 4, HANG = 8, BOMB = 16, JUMP = 32, DROP = 64, EVERY_MOVE = 127 };
struct Moves {
    int known = JUMP | LEDGE | LADDER | HANG | DROP;
    int ropes = 0, bombs = 0;
    std::vector<std::pair<int, int>> spikes;  // cells where spikes pointing up lie
    bool knows(int moves) const { return (known & moves) == moves; }
    bool spike(int x, int y) const {
        for (auto& c : spikes) if (c.first == x && c.second == y) return true;
        return false;
    }
};

// Where a player with these moves can be, from a start cell: standing on
// ground, or on a ladder or rope. A fall is taken only where it lands
// unhurt: gently enough on the ground, and onto spikes only slower than
// they hurt.
struct Reach {
    bool at[W][H] = {};
    std::vector<std::pair<int, int>> order;  // the cells in the order they were reached
    int ground = 0;                          // how many of them stand on ground
};

struct Walker {
    const Map& m;
    const Moves& mv;
    Reach r;
    std::queue<std::pair<int, int>> q;

    bool climb(int x, int y) const { return open(m, x, y) && (m.v[x][y] == -6 || (mv.knows(LADDER) && ladder(m.v[x][y]))); }
    bool ground(int x, int y) const { return open(m, x, y) && solid(m, x, y + 1); }
    // Falling from (x, y): a held up catches a ladder or rope on the way.
    int land(int x, int y) const {
        while (open(m, x, y + 1) && !climb(x, y)) y++;
        return y;
    }
    void add(int x, int y) {
        if (y >= H - 1 || r.at[x][y]) return;
        r.at[x][y] = true;
        r.order.push_back({x, y});
        if (ground(x, y)) r.ground++;
        q.push({x, y});
    }
    // Into cell (x, y) and down from there, counting the fall from row `from`.
    void fall(int x, int y, Fall how, int from) {
        if (!open(m, x, y)) return;
        int to = land(x, y);
        double v = landing(how, to - from);
        if (v > HURT_LANDING || (mv.spike(x, to) && v > SPIKE_SPEED)) return;
        add(x, to);
    }
    void jumps(int x, int y) {
        if (!mv.knows(JUMP) || !open(m, x, y - 1)) return;
        int up = (int)(jump_height() / 32);                        // rows a jump climbs
        // a running jump from the far edge of its cell reaches the near edge
        // of a cell this many cells along
        int across = (int)((jump_frames() * WALK_SPEED + 48) / 32);
        for (int d : {-1, 1}) {
            for (int k = 1; k <= up; k++)
                if (open(m, x + d, y - k) && open(m, x, y - k)) fall(x + d, y - k, JUMP_OFF, y);
            bool clear = true;
            for (int i = 1; i <= across && clear; i++) {
                clear = open(m, x + d * i, y - 1);
                if (clear && i >= 2) fall(x + d * i, y, JUMP_OFF, y);
            }
        }
    }
    // A wall two high is grabbed at the top of a jump and climbed.
    void ledges(int x, int y) {
        // the edge is caught falling past 42..48 px above the take-off
        if (!mv.knows(LEDGE) || jump_height() < 32 + 12) return;
        for (int d : {-1, 1})
            if (solid(m, x + d, y) && solid(m, x + d, y - 1) && open(m, x + d, y - 2) &&
                open(m, x, y - 1) && open(m, x, y - 2))
                fall(x + d, y - 2, WALK_OFF, y - 2);
    }
    void step(int x, int y) {
        if (ground(x, y)) {
            for (int d : {-1, 1}) {
                fall(x + d, y, WALK_OFF, y);
                // over the edge with down held, hanging, then dropped
                if (mv.knows(HANG | DROP) && open(m, x + d, y) && open(m, x + d, y + 1)) fall(x + d, y + 1, HANG_DROP, y);
            }
            jumps(x, y);
            ledges(x, y);
        }
        if (climb(x, y)) {
            if (climb(x, y - 1)) add(x, y - 1);
            if (climb(x, y + 1)) add(x, y + 1);
            else fall(x, y + 1, ROPE_END, y);
            if (mv.knows(JUMP)) {
                for (int d : {-1, 1}) fall(x + d, y, JUMP_OFF, y);  // jumped off sideways
                jumps(x, y);
            }
        }
    }
};

Reach reach(const Map& m, int sx, int sy, const Moves& mv = Moves()) {
    Walker w{m, mv, Reach(), {}};
    w.fall(sx, sy, WALK_OFF, sy);
    while (!w.q.empty()) {
        auto [x, y] = w.q.front();
        w.q.pop();
        w.step(x, y);
    }
    return w.r;
}

// ---- ropes and bombs --------------------------------------------------------------------

// A rope thrown up from (x, y) at the given speed: it rises until it stops
// or meets a ceiling, then unrolls downward into the open 0 cells it passes.
Map with_rope(Map m, int column, double y, double speed) {
    double v = -speed;
    while (v < 0) {
        v += GRAVITY;
        y += v;
        int top = cell_of(y - ROPE_HALF);
        if (solid(m, column, top)) {
            y = 32 * top + 16 + ROPE_HALF;
            break;
        }
    }
    v = ROPE_UNROLL;
    for (int visit = 0; visit <= ROPE_VISITS; visit++) {
        if (visit > 0 && m.v[column][cell_of(y)] == 0) m.v[column][cell_of(y)] = -6;
        if (visit == ROPE_VISITS || v <= 0) break;
        v += GRAVITY;
        y += v;
        int bottom = cell_of(y + ROPE_HALF);
        if (solid(m, column, bottom)) {
            y = 32 * bottom - 16 - ROPE_HALF;
            v = 0;
        }
    }
    return m;
}

// A bomb at (x, y): breakable blocks and every feature but doors and the exit
// within two steps are cleared; the map's outer ring is never touched.
Map with_blast(Map m, int x, int y) {
    for (int i = -2; i <= 2; i++)
        for (int j = -2; j <= 2; j++) {
            int c = x + i, r = y + j;
            if (std::abs(i) + std::abs(j) > 2 || c < 1 || c > W - 2 || r < 1 || r > H - 2) continue;
            int& v = m.v[c][r];
            bool door = v == -2 || (v >= -999 && v <= -500);
            if ((v >= 1 && v % 2 == 1) || (v < 0 && !door)) v = 0;
        }
    return m;
}

// The room crossed with its ropes and bombs: each is spent at the first
// place, in the order the places are reached, where it lets the player stand
// somewhere new.
struct Crossing {
    Reach r;
    int ropes = 0, bombs = 0;  // spent
};

Crossing cross(Map m, int sx, int sy, const Moves& mv) {
    Crossing c;
    for (;;) {
        c.r = reach(m, sx, sy, mv);
        std::vector<std::pair<Map, int>> tries;  // the changed map and the tool (0 rope, 1 bomb)
        bool spent = false;
        for (auto [x, y] : c.r.order) {
            if (open(m, x, y + 1)) continue;  // only where the player stands on ground
            tries.clear();
            if (mv.ropes > c.ropes && mv.knows(ROPE)) tries.push_back({with_rope(m, x, 32.0 * y + 2, ROPE_THROW), 0});
            for (int d : {-1, 1})
                if (mv.ropes > c.ropes && mv.knows(HANG) && open(m, x + d, y) && open(m, x + d, y + 1))
                    tries.push_back({with_rope(m, x + d, 32.0 * y + 18, ROPE_LET_DOWN), 0});
            if (mv.bombs > c.bombs && mv.knows(BOMB)) tries.push_back({with_blast(m, x, y), 1});
            for (auto& t : tries)
                if (reach(t.first, sx, sy, mv).ground > c.r.ground) {
                    m = t.first;
                    (t.second == 0 ? c.ropes : c.bombs)++;
                    spent = true;
                    break;
                }
            if (spent) break;
        }
        if (!spent) return c;
    }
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
    EXPECT_TRUE(ladder(m.v[1][0]));  // the way out through the top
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

// The practice stage as the player finds it: the ropes and bombs of a hub
// room with the lowest levels, and the set-up's three spikes fallen onto the
// floor under them.
const int ROOM_ROPES = 5, ROOM_BOMBS = 5;

Moves practice_moves(const Map& m, int known) {
    Moves mv;
    mv.known = known;
    mv.ropes = ROOM_ROPES;
    mv.bombs = ROOM_BOMBS;
    for (double x : {192.0, 224.0, 256.0}) {
        int c = cell_of(x), r = cell_of(512.0);
        while (open(m, c, r + 1)) r++;
        mv.spikes.push_back({c, r});
    }
    return mv;
}

std::pair<int, int> cell_with(const Map& m, int code) {
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++)
            if (m.v[x][y] == code) return {x, y};
    ADD_FAILURE() << "no cell holds " << code;
    return {0, 0};
}

TEST(RoomMaps, PracticeStage) {
    Map m = load("rensyuu.txt");
    expect_closed("rensyuu", m, 42, 34);
    int signs = 0, hidden = 0;
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++) {
            if (m.v[x][y] <= -1101 && m.v[x][y] >= -1113) signs++;
            if (m.v[x][y] == -511) { EXPECT_EQ(m.v[x][y + 1] >= 1, true); }
            hidden += ladder(m.v[x][y]) && m.v[x][y] != -5;
        }
    EXPECT_EQ(signs, 13);
    EXPECT_EQ(hidden, 0);  // no ladder the player cannot see
    // the practice objects' cells are open
    for (auto p : std::vector<std::pair<int, int>>{{3, 8}, {21, 16}, {15, 16}, {6, 16}, {7, 16}, {8, 16}, {17, 15}})
        EXPECT_LE(m.v[p.first][p.second], 0) << p.first << "," << p.second;
    // from the door's arrival cell every sign and the way back, with two
    // ropes (up out of the pit, down the shaft) and one bomb (the wall)
    Crossing c = cross(m, 3, 8, practice_moves(m, EVERY_MOVE));
    for (int x = 0; x < W; x++)
        for (int y = 0; y < H; y++)
            if (feature(m.v[x][y])) { EXPECT_TRUE(c.r.at[x][y]) << "cell " << x << "," << y << " = " << m.v[x][y]; }
    EXPECT_EQ(c.ropes, 2);
    EXPECT_EQ(c.bombs, 1);
}

// The lessons in the order of their signs, each with the move it teaches (0
// for none the map needs: walking, looking down, fighting, the stone) and the
// ropes and bombs its own way on spends. The way back follows the last.
struct Lesson { int sign, taught, ropes, bombs; };
const Lesson LESSONS[] = {
    {-1101, 0, 0, 0},     {-1102, JUMP, 0, 0},   {-1103, LEDGE, 0, 0}, {-1104, LADDER, 0, 0},
    {-1105, ROPE, 1, 0},  {-1106, 0, 0, 0},      {-1107, HANG, 1, 0},  {-1108, BOMB, 0, 1},
    {-1109, 0, 0, 0},     {-1110, 0, 0, 0},      {-1111, 0, 0, 0},     {-1112, DROP, 0, 0},
    {-1113, 0, 0, 0},
};
const int WAY_BACK = -511;

// Each lesson stands where its move is needed. From the lesson's sign, with
// only the moves the signs before it taught and the tools its own way on
// spends, the next sign (after the last, the way back) is out of reach; once
// the lesson's move is known it is in reach. A move taught later is never
// known before its sign: the rope down the shaft is reached without the drop
// from a hang that the spikes teach. (A rope let down over the spikes would
// also do; the drop needs none.)
TEST(RoomMaps, PracticeLessonsStandWhereTheirMovesAreNeeded) {
    Map m = load("rensyuu.txt");
    int known = 0;
    const int n = sizeof LESSONS / sizeof LESSONS[0];
    for (int i = 0; i < n; i++) {
        const Lesson& l = LESSONS[i];
        SCOPED_TRACE(l.sign);
        auto [sx, sy] = cell_with(m, l.sign);
        auto [nx, ny] = cell_with(m, i + 1 < n ? LESSONS[i + 1].sign : WAY_BACK);
        Moves mv = practice_moves(m, known);
        mv.ropes = l.ropes;
        mv.bombs = l.bombs;
        if (l.taught != 0) { EXPECT_FALSE(cross(m, sx, sy, mv).r.at[nx][ny]); }
        mv.known = known |= l.taught;
        EXPECT_TRUE(cross(m, sx, sy, mv).r.at[nx][ny]);
    }
    EXPECT_EQ(known, EVERY_MOVE);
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
