// The game-state record: every variable of the game, for the whole run.
// Fixed-size arrays and scalars only; nothing here is allocated while a
// frame runs. Field names are the game's own.
#pragma once
#include <cstdio>

// ---- sizes ---------------------------------------------------------------
enum {
    MAP_W = 42, MAP_H = 34,         // tile grid, indexed [column][row]
    OBJ_MAX = 500,                  // object slots
    ECOND_N = 10,
    CFIG_N = 20, SCOH_N = 1080,
    MD_MAPS = 24, MD_N = 20,
    MYCD_N = 20, MYEQ_N = 20,
    SE_MAX = 50,
};

// ---- player condition words (mycd) ----------------------------------------
enum {
    MC_INVULN = 0, MC_CLIMB = 1, MC_STATE = 2, MC_HELD = 3, MC_HELD_TIME = 4,
    MC_LIFE = 5, MC_BOMBS = 6, MC_ROPES = 7, MC_MONEY = 8, MC_HELD_HP = 9,
    MC_GLIDE = 10, MC_RIDE = 11, MC_HELD_SIZE = 12, MC_HELD_PRICE = 13,
    MC_POWER = 14, MC_EXP = 15, MC_HELD_USES = 16, MC_EQUIP = 17, MC_JUMPS = 18,
};

// ---- object condition words (econd) ---------------------------------------
enum {
    EC_HIT = 0, EC_HP = 1, EC_HURT = 2, EC_PRICE = 3, EC_RIDE = 4,
    EC_FROZEN = 5, EC_USES = 6, EC_SUB = 8, EC_MODE = 9,
};

// ---- settings and progress (cfig) -----------------------------------------
enum {
    CF_DIFFICULTY = 0, CF_WINDOW = 1, CF_DEBUG = 2, CF_LEVELS = 8,
    CF_POWER_EXP = 9, CF_MONEY = 10, CF_UNLOCKS = 11, CF_REACHED = 12,
    CF_CLEARS = 17,
};

// ---- records (scoh[120 * board + 20 * category + field]) -------------------
enum {
    SC_BEST_TIME = 0, SC_RESCUED = 1, SC_KILLS = 2, SC_GOLD = 3,
    SC_RUNS = 4, SC_GAME_OVERS = 5, SC_CLEARS = 6,
    SC_BOARDS = 9, SC_CATEGORIES = 6, SC_FIELDS = 20,
    SC_CAT_CHAOS = 5,
};

// ---- user-map settings (m_d[n][...]) ---------------------------------------
enum {
    MD_START_X = 2, MD_START_Y = 3, MD_INIT_LIFE = 11, MD_INIT_BOMB = 12,
    MD_INIT_ROPE = 13, MD_INIT_MONEY = 14, MD_INIT_POWER = 15, MD_SPARE = 16,
    MD_PLAY_CHAR = 17, MD_ABILITY_LOCK = 18,
};

// ---- sound table (SeSound) -------------------------------------------------
enum {
    SE_JUMP = 0, SE_SHOT_HOMING, SE_DOOR, SE_THROW, SE_EXPLOSION, SE_COIN,
    SE_GEM, SE_HURT, SE_ARROW, SE_FALL_DAMAGE, SE_NONE_10, SE_HIT,
    SE_SHOT_BIG, SE_POWER_UP, SE_CLICK, SE_BUY, SE_VOLLEY, SE_SPLASH,
    SE_SHATTER, SE_SPIKE_BREAK, SE_BUBBLE, SE_BOMB_SET, SE_CRUSH,
    SE_BOSS_STOP, SE_ENEMY_SHOT, SE_UNLOCK, SE_MENU_MOVE, SE_MENU_OK,
    SE_MENU_CANCEL, SE_SHOT_ICE, SE_FREEZE, SE_ICE_BREAK, SE_FIRE_BOOK,
    SE_WIND_BOOK, SE_BLOCK, SE_DOLL, SE_BOSS_PHASE, SE_BOSS_DEFEATED,
    SE_SCORE_ITEM, SE_GUARD, SE_FAKE_CRATE,
    SE_COUNT  // 41 loaded slots (10 stays empty)
};

// ---- rooms and scenes --------------------------------------------------------
enum {
    STAGE_TITLE = 0, STAGE_OPTIONS = -1, STAGE_RECORDS = -2, STAGE_EDIT_ROOM = -4,
    STAGE_USER_ROOM = -5, STAGE_PRACTICE = -10, STAGE_LAST = 25, STAGE_CLEARED = 26,
    STAGE_CHAOS = 101,
};
enum { SCENE_PLAY = 0, SCENE_PAUSE = 1, SCENE_EDIT_MENU = 2 };

// v lies within lo..hi, both ends included (the game's range tests).
inline bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

struct GameState {
    // ---- frame, clock and scene
    int scene = 0;
    int ticks = 0;
    int in_play = 0;
    int debug_mode = 0;
    int Date[6] = {};
    int sec_now = 0, sec_old = 0;
    int fade = 0;
    int pad = 0;
    int col = 0;

    // ---- hold counters
    int key1 = 0, key2 = 0, key3 = 0, key4 = 0;
    int key_r = 0, key_l = 0, key_d = 0, key_u = 0, key_p = 0;

    // ---- stage, floor and camera
    int stage = 0;
    int stage_time = 0;
    int stage_len = 4;
    int diff = 0;
    double cam_x = 304.0, cam_y = 224.0;
    int exit_cx = 0, exit_cy = 0;
    int my_cx = 0, my_cy = 0;
    int sign_code = 0;

    // ---- player
    double my_x = 32.0, my_y = 384.0;
    double mysp_x = 0.0, mysp_y = 0.0;
    double myac_x = 0.0, myac_y = 0.31;
    int myang = 0;
    int mytime = 0;
    int mychar = 0, mychar_save = 0;
    int mysize_x = 8, mysize_y = 14;
    double my_x0 = 0.0, my_y0 = 0.0;
    int no_jump = 0, no_carry = 0, no_hang = 0;
    int mycd[MYCD_N] = {};
    int myeq[MYEQ_N] = {};

    // ---- run and floor statistics
    int time_floor = 0, time_total = 0;
    int s_get[OBJ_MAX] = {};
    int s_get_n = 0;
    int s_down[OBJ_MAX] = {};
    int s_down_n = 0;
    int gold_floor = 0, gold_total = 0;
    int kill_total = 0;
    int rescued = 0, rescued_cls = 0;
    int chaos_floor = 0;

    // ---- store, shrine and generator work values
    int shop_cx = 0, shop_cy = 0, shop_angry = 0, shrine_angry = 0;
    int walk_x = 0, walk_y = 0, walk_dir = 1;
    int room2_cx = 0, room2_cy = 0;
    int gen_r = 0, pick2 = 0, pick3 = 0, pick4 = 0, pick5 = 0;

    // ---- title and records room
    int start_cnt = 0, rec_board = 0, rec_cat = 0;

    // ---- editor
    int ed_x = 0, ed_y = 0, ed_menu = 0, ed_chip = 0, ed_chip2 = -100, ed_obj = 0;
    int ed_set = 1, ed_last = 10, ed_help = 0, obj_cnt = 0;

    // ---- object table: 500 slots of parallel arrays
    int esw[OBJ_MAX] = {};
    int eclass[OBJ_MAX] = {};
    double e_x[OBJ_MAX] = {}, e_y[OBJ_MAX] = {};
    double esp_x[OBJ_MAX] = {}, esp_y[OBJ_MAX] = {};
    double eac_x[OBJ_MAX] = {}, eac_y[OBJ_MAX] = {};
    double edcd[OBJ_MAX] = {};
    double e0_x[OBJ_MAX] = {}, e0_y[OBJ_MAX] = {};
    int eang[OBJ_MAX] = {};
    int etime[OBJ_MAX] = {};
    int esize_x[OBJ_MAX] = {}, esize_y[OBJ_MAX] = {};
    int econd[OBJ_MAX][ECOND_N] = {};
    int e_next = 10;

    // ---- tile layers [column][row]
    int map[MAP_W][MAP_H] = {};
    int matp[MAP_W][MAP_H] = {};
    int mcd[MAP_W][MAP_H] = {};

    // ---- settings, records, user-map settings
    int cfig[CFIG_N] = {};
    int scoh[SCOH_N] = {};
    int m_d[MD_MAPS][MD_N] = {};

    // ---- data-file streams (null = never opened)
    FILE* fp_config = nullptr;
    FILE* fp_start = nullptr;
    FILE* fp_result = nullptr;
    FILE* fp_rensyuu = nullptr;
    FILE* fp_settei = nullptr;
    FILE* fp_seiseki = nullptr;
    FILE* fp_score = nullptr;
    FILE* fp_last = nullptr;
    FILE* fp_m_d = nullptr;
    FILE* fp_m_m = nullptr;
    FILE* fp_m_c = nullptr;
    FILE* fp_m_e = nullptr;
    FILE* fp_make = nullptr;

    // ---- image and sound handles (-1 = not loaded)
    int EGraph[84];
    int ChipGraph[120];
    int ShGraph[6];
    int MyTGraph[32], MyHGraph[32], MyFGraph[32], MyOGraph[32], MyZGraph[32];
    int MyDGraph[16], MyEGraph[16];
    int EtcGraph[32];
    int Fa1Graph[32], Fa2Graph[32], Fa3Graph[32], Fa4Graph[32];
    int EtamaGraph[12];
    int DollGraph[16];
    int VirekaGraph[16];
    int WGraph[50];
    int BakuGraph[4], KemuriGraph[8], HaretuGraph[5], TatumakiGraph[4];
    int Num0Graph[10], Num1Graph[10];
    int HokaGraph[10];
    int ShotAllGraph = -1, TitleGraph = -1, MahouGraph = -1, FadeGraph = -1, BackGraph = -1;
    int SeSound[SE_MAX];

    // ---- program end: set by a stretch that ends the program mid-frame
    int quit = 0;        // 1 = leave the main loop now, nothing more of this frame
    int exit_code = 0;   // the program's result when quit is set

    GameState();
};
