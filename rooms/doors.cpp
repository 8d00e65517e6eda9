#include "rooms/doors.h"
#include "rooms/rooms.h"
#include "game/state.h"

static bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

static bool exit_stage(int stage) {
    return in_range(stage, 1, 199) || in_range(stage, -1000, -500) || in_range(stage, 700, 799);
}

bool door_has_destination(const GameState& g, int code) {
    if (g.stage <= 0 && in_range(code, -999, -501)) return true;
    return code == -2 && exit_stage(g.stage);
}

int door_user_map(int code) {
    int n = -1;
    if (in_range(code, -699, -600)) n = -code - 600;
    if (in_range(code, -799, -700)) n = -code - 700;
    return in_range(n, 0, MD_MAPS - 1) ? n : -1;
}

void doors_and_exits(GameState&) {}
