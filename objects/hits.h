// Shared pieces of the object rules: the two windows, hits on creatures,
// the sparkles and drops of a hit, the chest and jar spills, and the rest
// rule of things in flight. Every object rule that needs one of these uses
// the one here.
#pragma once
struct GameState;

// Strictly inside the activity window: cam_x - 352 < x < cam_x + 352 and
// cam_y - 304 < y < cam_y + 272.
bool in_activity_window(const GameState& g, double x, double y);
bool slot_active(const GameState& g, int k);   // esw 1 and centre in the activity window
// The second slot of a pair: cam_x - 352 <= x < cam_x + 352 and
// cam_y - 272 <= y < cam_y + 272.
bool in_block_window(const GameState& g, int l);

// The box of k reaches strictly into the zone x1..x2 across, y1..y2 down:
// x1 < e_x + esize_x and e_x - esize_x < x2, and the same down the screen.
bool box_reaches(const GameState& g, int k, double x1, double x2, double y1, double y2);
// The box of k overlaps the box of l, strictly on both axes.
bool boxes_overlap(const GameState& g, int k, int l);
// The box of k overlaps the square of cell (i, j): 32i - 16 .. 32i + 16 across.
bool box_on_cell(const GameState& g, int k, int i, int j);

// The sword digit of MC_EQUIP: (MC_EQUIP / 10000) % 10 == 1.
bool sword_owned(const GameState& g);
// A hit for n: EC_HIT := 1 and EC_HP -= n (the hit sequence follows in pass 1).
void hit_creature(GameState& g, int k, int n);
// The same, one more when the sword is owned.
void hit_creature_upgraded(GameState& g, int k, int n);


// Random speeds of sparkles and drops: RandomUpTo(80) x 0.1 - 4, x first;
// drawn also when the spawn found no slot (s -1), which then gets nothing.
void random_burst_speed(GameState& g, int s);
// esize_x - 3 sparkles (591) at the centre of k.
void spawn_sparkles(GameState& g, int k);
// One small pickup at the centre of k: 234 for an even slot, 235 for odd.
void spawn_small_drop(GameState& g, int k);
// s_down[s_down_n] := cls, the ring index moves on (0..498), kill_total + 1.
void log_kill(GameState& g, int cls);

// A spark (600) at the centre of k, nothing moving, half size 1 x 1.
void spawn_spark(GameState& g, int k);
// A chest in flight (118) struck hard: it becomes 119 and spills its loot.
void open_chest(GameState& g, int k);
// A jar in flight (110..113) struck hard: freed, four debris, a loot jar's find.
void break_jar(GameState& g, int k);
// A crusher stopped with force (|speed| > 0.5 and an acceleration on that
// axis): SE_CRUSH and etime 100, the start of its rest.
void crusher_crash(GameState& g, int k, double speed, double accel);
// A bubble bursts against cell (i, j): it becomes 601 in its own slot, at
// rest, and an odd (breakable) code there becomes open water.
void burst_bubble(GameState& g, int k, int i, int j);
// The rest rule of a thing (100..399) bouncing on a block or platform.
void come_to_rest(GameState& g, int k);
// A thing in flight that comes to rest against a cell, a block or a
// platform takes its resting form, class + 200; a thrown rope (121) has
// none: it stays a rope in flight and turns and unrolls once it no longer
// rises.
bool takes_resting_form(int cls);
