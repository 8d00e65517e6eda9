/*
 * Gives each object test its own world. The camera, stage, time and next slot are fixed, and the
 * sound handles are 1000 + se so that logged StartSound calls map back to SE ids. The headless
 * platform is opened with seed 7 and the call log is turned on; TearDown turns the log off and
 * closes the platform. put writes a slot directly with e0 at the position and etime 20, and count
 * and find only treat slots whose esw is exactly 1 as live.
 */
#include "support/objects_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include <cstdlib>
#include <string>

void ObjectsWorld::SetUp() {
    g.cam_x = 640;
    g.cam_y = 512;
    g.stage = 3;
    g.stage_time = 10;
    g.e_next = 100;
    for (int se = 0; se < SE_MAX; se++) g.SeSound[se] = 1000 + se;
    HeadlessEnable(true);
    HeadlessSeed(7);
    // ASSERT_EQ ends the set-up, and so the test, when opening fails.
    ASSERT_EQ(OpenPlatform(), 0);
    HeadlessLogEnable(true);
    HeadlessLogClear();
}

void ObjectsWorld::TearDown() {
    HeadlessLogEnable(false);
    HeadlessLogClear();
    ClosePlatform();
}

int ObjectsWorld::put(int s, int cls, double x, double y, double sp_x, double sp_y,
                      int size_x, int size_y, double ac_y) {
    g.esw[s] = 1;
    g.eclass[s] = cls;
    g.e_x[s] = g.e0_x[s] = x;
    g.e_y[s] = g.e0_y[s] = y;
    g.esp_x[s] = sp_x;
    g.esp_y[s] = sp_y;
    g.eac_x[s] = 0;
    g.eac_y[s] = ac_y;
    g.eang[s] = 0;
    g.etime[s] = 20;
    g.esize_x[s] = size_x;
    g.esize_y[s] = size_y;
    for (int& w : g.econd[s]) w = 0;
    return s;
}

void ObjectsWorld::cells(int c0, int r0, int c1, int r1, int code) {
    for (int c = c0; c <= c1; c++)
        for (int r = r0; r <= r1; r++) g.map[c][r] = code;
}

std::vector<int> ObjectsWorld::sounds() {
    std::vector<int> out;
    const std::string head = "StartSound h=";
    for (const std::string& line : HeadlessLog())
        if (line.rfind(head, 0) == 0) out.push_back(std::atoi(line.c_str() + head.size()) - 1000);
    // Clearing the log means the next call returns only sounds played after this one.
    HeadlessLogClear();
    return out;
}

int ObjectsWorld::count(int cls) const {
    int n = 0;
    for (int s = 0; s < OBJ_MAX; s++) n += g.esw[s] == 1 && g.eclass[s] == cls;
    return n;
}

// Starts after `from`, so the default -1 starts at slot 0; passing the slot just found returns the
// next one.
int ObjectsWorld::find(int cls, int from) const {
    for (int s = from + 1; s < OBJ_MAX; s++)
        if (g.esw[s] == 1 && g.eclass[s] == cls) return s;
    return -1;
}
