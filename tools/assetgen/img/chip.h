// The two halves of chip.bmp.
#pragma once
#include "sheet.h"

void draw_terrain_cells(Sheet& chip);   // blocks, fixtures, trims, beams (tiles.cpp)
void draw_item_cells(Sheet& chip);      // things to pick up, icons, glyphs (items.cpp)
