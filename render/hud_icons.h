// Icons shared by the HUD and the floor result panel: one picture of one
// of the handle arrays, named by sheet and cell.
#pragma once
struct GameState;

enum Sheet {
    SHEET_NONE, SHEET_CHIP, SHEET_E, SHEET_SH, SHEET_HOKA, SHEET_DOLL,
    SHEET_MYD, SHEET_MYE, SHEET_ETAMA, SHEET_VIREKA,
    SHEET_FA1, SHEET_FA2, SHEET_FA3, SHEET_FA4,                   // fairies 54..57
    SHEET_MYT, SHEET_MYH, SHEET_MYF, SHEET_MYO, SHEET_MYZ,        // characters 0..4
};

struct Icon {
    int sheet;   // SHEET_NONE: no picture
    int cell;
};

// The handle of a sheet's cell; -1 for no sheet or a cell outside the array.
int icon_handle(const GameState& g, Icon icon);
// The ChipGraph cell of a pickup class (items row, equipment row); -1 for
// a class without one.
int pickup_cell(int cls);
// The picture of a defeated creature's class (creatures row).
Icon creature_icon(int cls);
