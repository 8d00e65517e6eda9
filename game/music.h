// Music files under bgm/: the title track, the last floor's track and the
// pool of floor tracks drawn at random.
#pragma once

#define TITLE_TRACK "bgm/title.mid"
#define LAST_FLOOR_TRACK "bgm/last.mid"
enum { FLOOR_TRACKS = 51 };
// "bgm/floorNN.mid" for NN = 0..50; null outside the pool.
const char* floor_track(int n);
