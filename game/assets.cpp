// Every image and sound, loaded once at start-up in the table's order.
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"


// N comes from the size of the handle array, so the cell count passed to LoadImageCells always
// matches the array. Columns x rows gives the grid of the sheet, such as e.bmp's 4 x 21 grid of
// 32-pixel cells.
template <int N>
static void cells(const char* path, int (&handles)[N], int columns, int rows, int w, int h) {
    LoadImageCells(path, N, columns, rows, w, h, handles, 0);
}

static void load_images(GameState& g) {
    cells("img/e.bmp", g.EGraph, 4, 21, 32, 32);
    cells("img/chip.bmp", g.ChipGraph, 10, 12, 32, 32);
    // The shot sheet is loaded whole before the first four ShGraph entries are cut from it by x,
    // y, width and height. The cuts need its handle, so this load must come first.
    g.ShotAllGraph = LoadImageFile("img/shot_all.png", 0);
    g.ShGraph[0] = CutSubImage(40, 317, 20, 20, g.ShotAllGraph);
    g.ShGraph[1] = CutSubImage(73, 2, 9, 8, g.ShotAllGraph);
    g.ShGraph[2] = CutSubImage(38, 120, 7, 16, g.ShotAllGraph);
    g.ShGraph[3] = CutSubImage(0, 50, 29, 29, g.ShotAllGraph);
    g.ShGraph[4] = LoadImageFile("img/NuclearRing4.png", 0);
    g.ShGraph[5] = LoadImageFile("img/bust.bmp", 0);
    cells("img/v8-tokina.png", g.MyTGraph, 4, 8, 32, 32);
    cells("img/v8-hiruka.png", g.MyHGraph, 4, 8, 32, 32);
    cells("img/v8-fuyaku.png", g.MyFGraph, 4, 8, 32, 32);
    cells("img/pkv4_dekora.bmp", g.MyDGraph, 4, 4, 32, 32);
    cells("img/pkv4_esuzu.bmp", g.MyEGraph, 4, 4, 32, 32);
    cells("img/v8-ozefa.png", g.MyOGraph, 4, 8, 32, 32);
    cells("img/v8-zumina.png", g.MyZGraph, 4, 8, 32, 32);
    cells("img/etc.bmp", g.EtcGraph, 4, 8, 32, 32);
    cells("img/v8-fairy05.png", g.Fa1Graph, 4, 8, 32, 32);
    cells("img/v8-fairy03.png", g.Fa2Graph, 4, 8, 32, 32);
    cells("img/v8-fairy04.png", g.Fa3Graph, 4, 8, 32, 32);
    cells("img/v8-fairy01.png", g.Fa4Graph, 4, 8, 32, 32);
    cells("img/pkv4_wisp.png", g.EtamaGraph, 3, 4, 24, 32);
    cells("img/doll.bmp", g.DollGraph, 4, 4, 32, 32);
    cells("img/ExVireka.png", g.VirekaGraph, 4, 4, 128, 128);
    cells("img/word.bmp", g.WGraph, 1, 50, 160, 32);
    cells("img/baku.bmp", g.BakuGraph, 4, 1, 96, 96);
    cells("img/kemuri.bmp", g.KemuriGraph, 8, 1, 96, 96);
    cells("img/haretu.bmp", g.HaretuGraph, 5, 1, 64, 64);
    cells("img/tatumaki.bmp", g.TatumakiGraph, 4, 1, 32, 32);
    cells("img/num0.bmp", g.Num0Graph, 10, 1, 32, 32);
    cells("img/num1.bmp", g.Num1Graph, 10, 1, 5, 7);
    g.TitleGraph = LoadImageFile("img/title.bmp", 0);
    g.MahouGraph = LoadImageFile("img/mahou.bmp", 0);
    // A blank 640 x 480 offscreen image rather than a file.
    g.FadeGraph = CreateOffscreenImage(640, 480, 0);
    // Loaded before entries 4 to 8, which are cut from its handle.
    g.HokaGraph[3] = LoadImageFile("img/effect_tiny.png", 0);
    g.HokaGraph[4] = CutSubImage(2, 2, 19, 21, g.HokaGraph[3]);
    g.HokaGraph[5] = CutSubImage(0, 192, 16, 16, g.HokaGraph[3]);
    g.HokaGraph[6] = CutSubImage(0, 176, 12, 12, g.HokaGraph[3]);
    g.HokaGraph[7] = CutSubImage(16, 176, 12, 12, g.HokaGraph[3]);
    g.HokaGraph[8] = CutSubImage(2, 24, 30, 34, g.HokaGraph[3]);
    g.HokaGraph[9] = LoadImageFile("img/effect_circle_b.bmp", 0);
    g.BackGraph = LoadImageFile("img/back08_03.bmp", 0);
}

// One sound file and the level that SetSoundLevel gives it after loading.
struct SoundLoad {
    const char* path;
    int level;
};

// Index = the SE_ number; index 10 holds no sound.
static const SoundLoad SOUND_TABLE[SE_COUNT] = {
    {"se/jump.wav", 9000},        {"se/Shadow.wav", 8500},      {"se/asi5.wav", 10000},
    {"se/se_pyuun.mp3", 8400},    {"se/se_zugan.mp3", 9500},    {"se/se_coinget_1.mp3", 9000},
    {"se/se_sys_04.wav", 8800},   {"se/se_get_1.mp3", 9000},    {"se/shot03.wav", 9000},
    {"se/se_dosun_2.mp3", 9000},  {nullptr, 0},                 {"se/se_wall_1.mp3", 9000},
    {"se/slow2.wav", 8300},       {"se/power01.wav", 8700},     {"se/clock00.wav", 9000},
    {"se/coin05.wav", 9000},      {"se/shot04.wav", 8500},      {"se/mizu_in.wav", 9000},
    {"se/se_zugyan.mp3", 9000},   {"se/armed.wav", 9000},       {"se/buble03.wav", 9000},
    {"se/se_kachi_1.mp3", 9000},  {"se/pulselazer.wav", 9000},  {"se/cons.wav", 9800},
    {"se/shot00.wav", 8500},      {"se/chari13_a.wav", 9000},   {"se/check.wav", 9000},
    {"se/push.wav", 9000},        {"se/cancel.wav", 9000},      {"se/coin07.wav", 9000},
    {"se/chari02.wav", 9800},     {"se/crash04.wav", 9000},     {"se/fire00.wav", 9000},
    {"se/whip00.wav", 9000},      {"se/tm2_wood001.wav", 9500}, {"se/pyoro57_a.wav", 8500},
    {"se/spell.wav", 9000},       {"se/bossdead.wav", 8000},    {"se/score.wav", 9500},
    {"se/push56.wav", 8500},      {"se/swing00.wav", 9000},
};

static void load_sounds(GameState& g) {
    for (int i = 0; i < SE_COUNT; i++) {
        // A null path, as at index 10, skips the slot and leaves that SeSound entry untouched.
        if (!SOUND_TABLE[i].path) continue;
        g.SeSound[i] = LoadSoundFile(SOUND_TABLE[i].path, 3, -1);
        SetSoundLevel(SOUND_TABLE[i].level, g.SeSound[i]);
    }
}

// Images are loaded first and sounds second. Each loader writes only its own handle arrays.
void load_assets(GameState& g) {
    load_images(g);
    load_sounds(g);
}

void play_se(const GameState& g, int se) {
    // An se outside 0..SE_MAX - 1 plays nothing instead of indexing past SeSound.
    if (se < 0 || se >= SE_MAX) return;
    StartSound(g.SeSound[se], 1, 1);
}
