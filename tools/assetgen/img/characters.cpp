// The five playable characters, the two keepers, the four fairies, the doll
// and the sheet of their lying, hanging, crouching and looking-up poses.
#include "figure.h"
#include "fit.h"
#include "parts.h"
#include "sheet.h"

namespace {

struct Person {
    const char* file;
    Look look;
    int etc_base;     // first of hang, crouch, look up, lie in etc.bmp; -1: lying only
    int etc_lying;    // the lying cell in etc.bmp
};

const Rgba WHITE = {244, 240, 236, 255};

// Each told apart by hair colour and shape, headwear and outfit colour.
const Person PEOPLE[] = {
    {"v8-tokina.png", {hex(0x5A3020), hex(0xD83848), WHITE, hex(0x303040), HAIR_PONY, HEAD_RIBBON, hex(0xF8F0F0), true, false, {}, 1.0, false}, 0, 3},
    {"v8-hiruka.png", {hex(0xF0C848), hex(0x3050B0), WHITE, hex(0x282838), HAIR_LONG, HEAD_WITCH, hex(0x283070), true, false, {}, 1.0, false}, 8, 11},
    {"v8-fuyaku.png", {hex(0xA8E0F8), hex(0x70B8E8), WHITE, hex(0x506890), HAIR_BOB, HEAD_BAND, hex(0xFFFFFF), false, false, {}, 1.0, false}, 12, 15},
    {"v8-ozefa.png", {hex(0xF08830), hex(0x40A048), hex(0xF0E070), hex(0x604030), HAIR_TWIN, HEAD_NONE, {}, false, false, {}, 1.0, false}, 24, 27},
    {"v8-zumina.png", {hex(0xD8D8E8), hex(0x8040A8), hex(0xF0D0F8), hex(0x302838), HAIR_LONG, HEAD_RIBBON, hex(0x302040), true, false, {}, 1.0, false}, 28, 31},
    {"pkv4_dekora.bmp", {hex(0x804828), hex(0x388060), hex(0xE8C070), hex(0x403020), HAIR_SHORT, HEAD_CAP, hex(0xC03028), false, false, {}, 1.0, true}, -1, 19},
    {"pkv4_esuzu.bmp", {hex(0x282030), hex(0xF0F0F0), hex(0xC82830), hex(0xC82830), HAIR_LONG, HEAD_BAND, hex(0xC82830), true, false, {}, 1.0, false}, -1, 23},
    {"v8-fairy05.png", {hex(0xF8E060), hex(0xF0A020), WHITE, hex(0xF0D8B0), HAIR_SHORT, HEAD_NONE, {}, true, true, hex(0xFFE880), 0.8, false}, -1, 7},
    {"v8-fairy03.png", {hex(0xF890C0), hex(0xE04890), WHITE, hex(0xF0D8B0), HAIR_TWIN, HEAD_NONE, {}, true, true, hex(0xFFB0E0), 0.8, false}, -1, 6},
    {"v8-fairy04.png", {hex(0x78D060), hex(0x30A060), WHITE, hex(0xF0D8B0), HAIR_BOB, HEAD_NONE, {}, true, true, hex(0xB0F0A0), 0.8, false}, -1, 5},
    {"v8-fairy01.png", {hex(0x5080F0), hex(0x2858C0), WHITE, hex(0xF0D8B0), HAIR_LONG, HEAD_RIBBON, hex(0xFFFFFF), true, true, hex(0xA8D8FF), 0.8, false}, -1, 4},
};

// The doll: small, golden hair, red dress, a big bow.
const Look DOLL = {hex(0xF8D060), hex(0xD02838), WHITE, hex(0xF8F0F0), HAIR_BOB, HEAD_RIBBON, hex(0xE02848), true, false, {}, 0.62, false};

// Cells of a character sheet: 0-3 climbing, 4-7 and 8-11 walking, the rest
// standing; every cell moved down by dy.
void fill_sheet(Sheet& s, const Look& l, int dy = 0) {
    int n = s.layout->count;
    for (int k = 0; k < n; k++) {
        if (k < 4) s.put(k, moved(draw_figure(l, POSE_CLIMB, k), 0, dy));
        else if (k < 12) s.put(k, moved(draw_figure(l, POSE_WALK, k & 3), 0, dy));
        else if (k < 16) s.put(k, moved(draw_figure(l, POSE_STAND, 0), 0, dy));
    }
}

// The doll walks on a box of half height 8: its walking cycle stands on the
// box's last row. Every cell moves by the same amount, so the doll held in
// the hands, facing either way, keeps one height.
const int DOLL_HALF_H = 8;

void fill_doll(Sheet& s) {
    int lowest = -1;
    for (int f = 0; f < 4; f++) {
        LitBox b = lit_box(draw_figure(DOLL, POSE_WALK, f));
        if (b.bottom > lowest) lowest = b.bottom;
    }
    fill_sheet(s, DOLL, s.cell_h() / 2 + DOLL_HALF_H - 1 - lowest);
}

}  // namespace

bool make_characters(const std::string& out) {
    bool ok = true;
    Sheet etc("etc.bmp");
    for (const Person& p : PEOPLE) {
        Sheet s(p.file);
        fill_sheet(s, p.look);
        ok = s.save(out) && ok;
        if (p.etc_base >= 0) {
            etc.put(p.etc_base + 0, draw_figure(p.look, POSE_HANG, 0));
            etc.put(p.etc_base + 1, draw_figure(p.look, POSE_CROUCH, 0));
            etc.put(p.etc_base + 2, draw_figure(p.look, POSE_LOOK_UP, 0));
        }
        etc.put(p.etc_lying, draw_figure(p.look, POSE_LIE, 0));
    }
    Sheet doll("doll.bmp");
    fill_doll(doll);
    ok = doll.save(out) && ok;
    return etc.save(out) && ok;
}
