/*
 * Turns sheet-and-cell icons into image handles and maps object classes to their pictures.
 * sheet_of resolves a Sheet value to the matching handle array of GameState together with its
 * length, and icon_handle checks the cell against that length before indexing. pickup_cell and
 * creature_icon search fixed tables by class; creature_icon then falls back to class ranges where
 * consecutive classes map to consecutive sheets at cell 9.
 */
#include "render/hud_icons.h"
#include "game/state.h"

namespace {

struct SheetRef {
    const int* handles;
    int size;
};

// N is deduced from the array's declared type, so the stored size always equals that array's
// length.
template <int N>
SheetRef ref(const int (&a)[N]) {
    return SheetRef{a, N};
}

// Unlisted sheets, SHEET_NONE among them, give a null array of size 0, which icon_handle turns
// into -1.
SheetRef sheet_of(const GameState& g, int sheet) {
    switch (sheet) {
    case SHEET_CHIP: return ref(g.ChipGraph);
    case SHEET_E: return ref(g.EGraph);
    case SHEET_SH: return ref(g.ShGraph);
    case SHEET_HOKA: return ref(g.HokaGraph);
    case SHEET_DOLL: return ref(g.DollGraph);
    case SHEET_MYD: return ref(g.MyDGraph);
    case SHEET_MYE: return ref(g.MyEGraph);
    case SHEET_ETAMA: return ref(g.EtamaGraph);
    case SHEET_VIREKA: return ref(g.VirekaGraph);
    case SHEET_FA1: return ref(g.Fa1Graph);
    case SHEET_FA2: return ref(g.Fa2Graph);
    case SHEET_FA3: return ref(g.Fa3Graph);
    case SHEET_FA4: return ref(g.Fa4Graph);
    case SHEET_MYT: return ref(g.MyTGraph);
    case SHEET_MYH: return ref(g.MyHGraph);
    case SHEET_MYF: return ref(g.MyFGraph);
    case SHEET_MYO: return ref(g.MyOGraph);
    case SHEET_MYZ: return ref(g.MyZGraph);
    default: return SheetRef{nullptr, 0};
    }
}

struct PickupCell {
    int cls, cell;
};

const PickupCell PICKUPS[] = {
    {200, 5},   {201, 15},  {202, 21},  {203, 20},  {204, 6},   {228, 11},  {229, 10},
    {230, 26},  {231, 27},  {232, 38},  {233, 79},  {234, 97},  {235, 98},  {236, 89},
    {238, 96},  {239, 95},  {240, 100}, {241, 101}, {242, 102}, {243, 103}, {244, 104},
    {245, 105}, {246, 106}, {247, 107}, {290, 90},  {291, 91},  {292, 92},  {293, 93},
};

struct CreatureIcon {
    int cls;
    Icon icon;
};

const CreatureIcon CREATURES[] = {
    {0, {SHEET_E, 68}},      {1, {SHEET_E, 0}},       {2, {SHEET_E, 8}},
    {3, {SHEET_E, 72}},      {4, {SHEET_E, 16}},      {5, {SHEET_E, 80}},
    {6, {SHEET_E, 21}},      {7, {SHEET_E, 24}},      {8, {SHEET_E, 28}},
    {9, {SHEET_E, 32}},      {10, {SHEET_E, 36}},     {11, {SHEET_E, 40}},
    {12, {SHEET_E, 44}},     {13, {SHEET_E, 48}},     {14, {SHEET_E, 52}},
    {15, {SHEET_ETAMA, 4}},  {16, {SHEET_E, 56}},     {17, {SHEET_ETAMA, 4}},
    {18, {SHEET_ETAMA, 4}},  {49, {SHEET_VIREKA, 4}}, {51, {SHEET_MYD, 5}},
    {52, {SHEET_MYE, 5}},
};

}  // namespace

int icon_handle(const GameState& g, Icon icon) {
    SheetRef s = sheet_of(g, icon.sheet);
    // A cell equal to the size is already outside: on a 5-entry array, cell 5 gives -1.
    if (!s.handles || icon.cell < 0 || icon.cell >= s.size) return -1;
    return s.handles[icon.cell];
}

int pickup_cell(int cls) {
    for (const PickupCell& p : PICKUPS)
        if (p.cls == cls) return p.cell;
    return -1;
}

Icon creature_icon(int cls) {
    for (const CreatureIcon& c : CREATURES)
        if (c.cls == cls) return c.icon;
    // This relies on SHEET_FA1..SHEET_FA4 being consecutive in the enum: class 56 gives SHEET_FA1
    // + 2, which is SHEET_FA3, cell 9; the table above is searched first.
    if (cls >= 54 && cls <= 57) return Icon{SHEET_FA1 + (cls - 54), 9};   // fairies
    // In the same way, class 82 gives SHEET_MYT + 2, which is SHEET_MYF.
    if (cls >= 80 && cls <= 84) return Icon{SHEET_MYT + (cls - 80), 9};   // character figures
    return Icon{SHEET_NONE, 0};
}
