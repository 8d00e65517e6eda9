// Every picture file the game loads: its name, cell grid and cell size, and
// the rectangles cut out of the two sheets of loose pieces. The generator
// sizes its files by this table; the contact sheet and the tests read it too.
#pragma once

struct ImageLayout {
    const char* array;   // the handle array the cells fill
    const char* file;    // under img/
    int count, columns, rows, cell_w, cell_h;
};

struct ImageCut {
    const char* name;
    const char* file;
    int x, y, w, h;
};

inline constexpr ImageLayout IMAGE_LAYOUTS[] = {
    {"EGraph", "e.bmp", 84, 4, 21, 32, 32},
    {"ChipGraph", "chip.bmp", 120, 10, 12, 32, 32},
    {"ShotAllGraph", "shot_all.png", 1, 1, 1, 82, 337},
    {"ShGraph[4]", "NuclearRing4.png", 1, 1, 1, 128, 128},
    {"ShGraph[5]", "bust.bmp", 1, 1, 1, 64, 64},
    {"MyTGraph", "v8-tokina.png", 32, 4, 8, 32, 32},
    {"MyHGraph", "v8-hiruka.png", 32, 4, 8, 32, 32},
    {"MyFGraph", "v8-fuyaku.png", 32, 4, 8, 32, 32},
    {"MyDGraph", "pkv4_dekora.bmp", 16, 4, 4, 32, 32},
    {"MyEGraph", "pkv4_esuzu.bmp", 16, 4, 4, 32, 32},
    {"MyOGraph", "v8-ozefa.png", 32, 4, 8, 32, 32},
    {"MyZGraph", "v8-zumina.png", 32, 4, 8, 32, 32},
    {"EtcGraph", "etc.bmp", 32, 4, 8, 32, 32},
    {"Fa1Graph", "v8-fairy05.png", 32, 4, 8, 32, 32},
    {"Fa2Graph", "v8-fairy03.png", 32, 4, 8, 32, 32},
    {"Fa3Graph", "v8-fairy04.png", 32, 4, 8, 32, 32},
    {"Fa4Graph", "v8-fairy01.png", 32, 4, 8, 32, 32},
    {"EtamaGraph", "pkv4_wisp.png", 12, 3, 4, 24, 32},
    {"DollGraph", "doll.bmp", 16, 4, 4, 32, 32},
    {"VirekaGraph", "ExVireka.png", 16, 4, 4, 128, 128},
    {"WGraph", "word.bmp", 50, 1, 50, 160, 32},
    {"BakuGraph", "baku.bmp", 4, 4, 1, 96, 96},
    {"KemuriGraph", "kemuri.bmp", 8, 8, 1, 96, 96},
    {"HaretuGraph", "haretu.bmp", 5, 5, 1, 64, 64},
    {"TatumakiGraph", "tatumaki.bmp", 4, 4, 1, 32, 32},
    {"Num0Graph", "num0.bmp", 10, 10, 1, 32, 32},
    {"Num1Graph", "num1.bmp", 10, 10, 1, 5, 7},
    {"TitleGraph", "title.bmp", 1, 1, 1, 480, 160},
    {"MahouGraph", "mahou.bmp", 1, 1, 1, 128, 128},
    {"HokaGraph[3]", "effect_tiny.png", 1, 1, 1, 32, 208},
    {"HokaGraph[9]", "effect_circle_b.bmp", 1, 1, 1, 128, 128},
    {"BackGraph", "back08_03.bmp", 1, 1, 1, 256, 256},
};

inline constexpr ImageCut IMAGE_CUTS[] = {
    {"ShGraph[0]", "shot_all.png", 40, 317, 20, 20},
    {"ShGraph[1]", "shot_all.png", 73, 2, 9, 8},
    {"ShGraph[2]", "shot_all.png", 38, 120, 7, 16},
    {"ShGraph[3]", "shot_all.png", 0, 50, 29, 29},
    {"HokaGraph[4]", "effect_tiny.png", 2, 2, 19, 21},
    {"HokaGraph[5]", "effect_tiny.png", 0, 192, 16, 16},
    {"HokaGraph[6]", "effect_tiny.png", 0, 176, 12, 12},
    {"HokaGraph[7]", "effect_tiny.png", 16, 176, 12, 12},
    {"HokaGraph[8]", "effect_tiny.png", 2, 24, 30, 34},
};

// The layout of one file, or nullptr.
const ImageLayout* find_layout(const char* file);
