// Classes of the tile codes of map and mcd.
#pragma once

inline bool tile_solid(int code) { return code >= 1; }
inline bool tile_passable(int code) { return code <= 0; }
// Odd solid codes are cleared by an explosion.
inline bool tile_breakable(int code) { return code >= 1 && (code % 2) != 0; }
inline bool tile_climbable(int code) { return code >= -9 && code <= -5; }
inline bool tile_door(int code) { return code >= -999 && code <= -500; }
inline bool tile_board(int code) { return code >= -399 && code <= -300; }
inline bool tile_lever(int code) { return code >= -499 && code <= -400; }
// Codes that select a text bar when the player stands on them.
inline bool tile_sign_code(int code) { return (code >= -499 && code <= -300) || code <= -1000; }
// Kept by an explosion among the negative codes: the exit and the doors.
inline bool tile_blast_proof(int code) { return code == -2 || tile_door(code); }

enum {
    TILE_ENTRY = -1, TILE_EXIT = -2, TILE_NEST = -3, TILE_NEST_SPENT = -103,
    TILE_FAKE_CRATE = -4, TILE_LADDER = -5, TILE_ROPE = -6, TILE_STORE_SIGN = -57,
    MCD_WATER = -100, MCD_LAVA = -99,
};
inline bool mcd_water(int v) { return v == MCD_WATER; }
inline bool mcd_lava(int v) { return v == MCD_LAVA; }
