/*
 * Builds generated floors in the headless game and checks them. build_floor seeds the headless
 * random source and runs the stage set-up and generator on a record. floor_faults gathers one line
 * of text for each broken rule about the outer ring, the doors, the objects and the liquids.
 * doors_joined searches from the player's cell to the exit. floor_text and floor_picture turn a
 * floor into text, one for comparing runs and one for showing a person.
 */
#include "support/gen_check.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/rooms.h"
#include "rooms/tiles.h"
#include <sstream>

void gen_open_platform() {
    // A process-wide flag: the platform is opened on the first call only, and later calls return
    // at once.
    static bool open = false;
    if (open) return;
    HeadlessEnable(true);
    OpenPlatform();
    open = true;
}

void build_floor(GameState& g, const FloorPick& floor) {
    g.stage = floor.stage;
    g.diff = floor.diff;
    g.mychar = floor.mychar;
    g.chaos_floor = floor.chaos_floor;
    g.stage_time = 0;
    // The seed goes in before the set-up and generator calls, so the same FloorPick starts them
    // all from the same random state.
    HeadlessSeed(floor.seed);
    stage_setup(g);
    stage_setup_extras(g);
    generate_floor(g);
}

// Counts the layer-0 cells holding code. cx and cy end at the last match in x-then-y order and
// stay as passed in when nothing matches.
static int find_cells(const GameState& g, int code, int& cx, int& cy) {
    int n = 0;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (map_at(g, x, y, 0) == code) {
                n++;
                cx = x;
                cy = y;
            }
    return n;
}

// Breadth-first search over the four neighbours of each cell. A neighbour is open when its layer-2
// code is passable, or breakable when blasting is true. The result is true once the exit cell
// comes off the queue.
bool doors_joined(const GameState& g, bool blasting) {
    static const int DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
    bool seen[MAP_W][MAP_H] = {};
    int queue[MAP_W * MAP_H];
    int head = 0, tail = 0;
    int sx = cell_of(g.my_x), sy = cell_of(g.my_y);
    if (!in_grid(sx, sy)) return false;
    seen[sx][sy] = true;
    // Cells are packed as x * MAP_H + y and unpacked with / and %. Each cell is queued at most
    // once, so MAP_W * MAP_H slots are enough.
    queue[tail++] = sx * MAP_H + sy;
    while (head < tail) {
        int x = queue[head] / MAP_H, y = queue[head] % MAP_H;
        head++;
        if (x == g.exit_cx && y == g.exit_cy) return true;
        for (int k = 0; k < 4; k++) {
            int nx = x + DX[k], ny = y + DY[k];
            int code = map_at(g, nx, ny, 2);
            bool way = tile_passable(code) || (blasting && tile_breakable(code));
            if (!in_grid(nx, ny) || seen[nx][ny] || !way) continue;
            seen[nx][ny] = true;
            queue[tail++] = nx * MAP_H + ny;
        }
    }
    return false;
}

static void ring_faults(const GameState& g, std::vector<std::string>& out) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            // The two side columns and the top row must be solid in layer 1. The bottom row is not
            // part of this check.
            bool side = x == 0 || x == MAP_W - 1 || y == 0;
            if (side && !tile_solid(map_at(g, x, y, 1)))
                out.push_back("open ring cell " + std::to_string(x) + "," + std::to_string(y));
        }
}

static void door_faults(const GameState& g, std::vector<std::string>& out) {
    // The path tracer may dig the entry picture open: the player's cell then
    // holds 0 and the map no entry at all.
    int ex = cell_of(g.my_x), ey = cell_of(g.my_y), xx = -1, xy = -1;
    // px and py start on the player's cell. If no entry is found they stay there, so the
    // player-on-entry check below still passes.
    int px = ex, py = ey;
    int entries = find_cells(g, TILE_ENTRY, px, py);
    // Zero entries pass only when the player's cell reads 0, which is what the path tracer leaves
    // when it digs the entry open.
    if (entries > 1 || (entries == 0 && map_at(g, ex, ey, 99) != 0)) out.push_back("entry count is not 1");
    if (find_cells(g, TILE_EXIT, xx, xy) != 1) out.push_back("exit count is not 1");
    // The player must stand exactly on the cell's corner: for example, cell 4 means x = 128.
    if (px != ex || py != ey || g.my_x != 32 * ex || g.my_y != 32 * ey) out.push_back("player not on the entry");
    if (g.cam_x != g.my_x || g.cam_y != g.my_y) out.push_back("camera not on the player");
    if (xx != g.exit_cx || xy != g.exit_cy) out.push_back("exit cell not at exit_cx, exit_cy");
    if (!tile_solid(map_at(g, ex, ey + 1, 0))) out.push_back("no block under the entry");
    if (!tile_solid(map_at(g, g.exit_cx, g.exit_cy + 1, 0))) out.push_back("no block under the exit");
}

static void object_faults(const GameState& g, std::vector<std::string>& out) {
    for (int s = 0; s < OBJ_MAX; s++) {
        if (!g.esw[s]) continue;
        std::string name = "slot " + std::to_string(s) + " class " + std::to_string(g.eclass[s]);
        if (g.e0_x[s] != g.e_x[s] || g.e0_y[s] != g.e_y[s]) out.push_back(name + ": e0 is not its position");
        if (!tile_passable(map_at(g, cell_of(g.e_x[s]), cell_of(g.e_y[s]), 1)))
            out.push_back(name + ": inside solid terrain");
        // Slots 0 and 499 must stay empty.
        if (s == 0 || s == 499) out.push_back(name + ": a slot the cursor never names");
    }
}

static void liquid_faults(const GameState& g, std::vector<std::string>& out) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            int m = mcd_at(g, x, y, 0);
            // matp value 1 marks the main path. Lava there counts only where the cell is passable.
            if (mcd_lava(m) && matp_at(g, x, y, 0) == 1 && tile_passable(map_at(g, x, y, 0)))
                out.push_back("lava on the main path");
            if ((mcd_lava(m) || mcd_water(m)) && tile_solid(map_at(g, x, y, 0)))
                out.push_back("liquid in a solid cell");
        }
}

std::vector<std::string> floor_faults(const GameState& g) {
    std::vector<std::string> out;
    ring_faults(g, out);
    door_faults(g, out);
    object_faults(g, out);
    liquid_faults(g, out);
    return out;
}

std::string floor_text(const GameState& g) {
    // One line of every cell's map, mcd and matp, then one line for each live object, then the
    // player and the exit. Two floors match only when their texts are equal.
    std::ostringstream s;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            s << g.map[x][y] << ',' << g.mcd[x][y] << ',' << g.matp[x][y] << ' ';
    for (int i = 0; i < OBJ_MAX; i++)
        if (g.esw[i])
            s << '\n' << i << ':' << g.eclass[i] << '@' << g.e_x[i] << ',' << g.e_y[i] << ' '
              << g.esp_x[i] << ',' << g.esp_y[i] << ' ' << g.etime[i] << ' ' << g.econd[i][EC_HP]
              << ' ' << g.econd[i][EC_PRICE];
    s << "\nplayer " << g.my_x << ',' << g.my_y << " exit " << g.exit_cx << ',' << g.exit_cy;
    return s.str();
}

// One character a cell: '#' solid, '.' open, 'E' entry, 'X' exit, 'H'
// ladder, '~' water, '^' lava, '*' the main path, '@' the player, '?' other.
std::string floor_picture(const GameState& g) {
    std::string s;
    for (int y = 0; y < MAP_H; y++) {
        for (int x = 0; x < MAP_W; x++) {
            int c = map_at(g, x, y, 0), m = mcd_at(g, x, y, 0);
            char ch = tile_solid(c) ? '#' : c == 0 ? '.' : c == TILE_ENTRY ? 'E' : c == TILE_EXIT ? 'X'
                    : c == TILE_LADDER ? 'H' : '?';
            // Only '.' is replaced in these steps, so a main-path mark beats water and lava. The
            // player's '@' beats everything.
            if (ch == '.' && matp_at(g, x, y, 0)) ch = '*';
            if (ch == '.' && mcd_water(m)) ch = '~';
            if (ch == '.' && mcd_lava(m)) ch = '^';
            if (x == cell_of(g.my_x) && y == cell_of(g.my_y)) ch = '@';
            s += ch;
        }
        s += '\n';
    }
    return s;
}
