// Doors and floor exits: what taking a door does, asked before the door
// state begins.
#pragma once
struct GameState;

// True when the door step takes the door or exit with this code in the
// current stage at the end of the door state: every hub door code
// (-999..-501) in the stages 0 and below (a code without a destination of
// its own, or a user-map door beyond the 24 maps, rebuilds the room), and
// the exit (-2) on floors, in the between-floor room and in a test play.
// False for every other code (-500, the exit in a hub room, a door on a
// floor): entering such a cell would wait forever.
bool door_has_destination(const GameState& g, int code);
// The user map a door code -600 - n or -700 - n names, or -1 when it names
// none of the 24 maps (or is not such a code).
int door_user_map(int code);
