// The floor generator's steps and the small words they share: the area of a
// floor, the gates of the chaos features, cell tests through the checked
// accessors, and cell patterns for placement by tries.
#pragma once
struct GameState;

// ---- areas and gates -----------------------------------------------------------

enum {
    AREA_NONE = -1, AREA_FIRST = 0, AREA_FOREST, AREA_ICE, AREA_WATER, AREA_GIMMICK, AREA_LAVA,
};
enum {
    IN_FIRST = 1 << AREA_FIRST, IN_FOREST = 1 << AREA_FOREST, IN_ICE = 1 << AREA_ICE,
    IN_WATER = 1 << AREA_WATER, IN_GIMMICK = 1 << AREA_GIMMICK, IN_LAVA = 1 << AREA_LAVA,
};

// The area (0..5) of a main floor, AREA_NONE for chaos floors and others.
int floor_area(const GameState& g);
bool is_chaos_stage(const GameState& g);   // stage 100..199
bool is_main_stage(const GameState& g);    // stage 1..99
// Feature k is on on a chaos floor when one of the five picks equals k.
bool chaos_feature(const GameState& g, int k);

// A group runs when the floor lies in one of its areas, when the group runs
// on every main floor or on every floor, or when its chaos feature (-1:
// none) is on.
enum { ON_GATE = 0, ON_EVERY_MAIN = 1, ON_EVERY_FLOOR = 2 };
struct Gate {
    int areas;
    int feature;
    int every;
};
bool gate_on(const GameState& g, const Gate& gate);

// ---- cells ---------------------------------------------------------------------------

// Outside the grid a terrain read answers a hard block: solid, never open.
enum { OUTSIDE = 2 };
int cell_at(const GameState& g, int x, int y);
bool open_at(const GameState& g, int x, int y);      // exactly 0
bool solid_at(const GameState& g, int x, int y);     // 1 or more
bool passable_at(const GameState& g, int x, int y);  // below 1

// A placement test: every listed cell, relative to the try's cell, must be
// open, solid or open with water; the object goes to the spawn offset.
enum { PAT_OPEN, PAT_SOLID, PAT_WATER };
struct PatCell {
    int dx, dy, kind;
};
struct CellPattern {
    int n;
    PatCell cells[5];
    int spawn_dx, spawn_dy;  // pixels from the cell centre
};
bool pattern_fits(const GameState& g, const CellPattern& p, int x, int y);

// The floor test of lying items and many creatures: a block with an open
// cell above it, the object in that cell.
extern const CellPattern PAT_FLOOR;

// One try: the column, then the row, each RandomUpTo(n) + base.
struct Draw {
    int col_n, col_base, row_n, row_base;
};
void draw_cell(const Draw& d, int& x, int& y);

// ---- the steps, in the order they run --------------------------------------------------

// The layout: terrain, ladders, doors, main path, companion and store.
void gen_layout(GameState& g);
void gen_terrain(GameState& g);
void gen_ladders(GameState& g);
void gen_entry_and_exit(GameState& g);
void gen_main_path(GameState& g);
void gen_companion(GameState& g);
void gen_store(GameState& g);
int gen_density(GameState& g);               // also the room box, shrine and theme picks
// The five theme picks gen_r, pick2..pick5, each RandomUpTo(n).
void draw_theme_picks(GameState& g, int n);
void gen_trap_cells(GameState& g, int n);
void gen_themes(GameState& g);
void gen_gimmicks(GameState& g, int n);
void gen_enemies(GameState& g, int n);
void gen_items(GameState& g);
void gen_cleanup(GameState& g);
