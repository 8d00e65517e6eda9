/*
 * Writes empty sheets, each sized by its layout, for the enemy, effect and word files.
 * make_enemies stops at the first failed save; the other two write every file and return true.
 */
#include "parts.h"
#include "sheet.h"
static bool blank(const std::string& out, const char* file) { return Sheet(file).save(out); }
bool make_enemies(const std::string& o) { return blank(o, "e.bmp") && blank(o, "pkv4_wisp.png") && blank(o, "ExVireka.png"); }
bool make_effects(const std::string& o) {
    for (const char* f : {"baku.bmp", "kemuri.bmp", "haretu.bmp", "tatumaki.bmp", "shot_all.png", "NuclearRing4.png", "bust.bmp", "effect_tiny.png", "effect_circle_b.bmp", "mahou.bmp", "back08_03.bmp"}) blank(o, f);
    return true;
}
bool make_words(const std::string& o) {
    for (const char* f : {"word.bmp", "title.bmp", "num0.bmp", "num1.bmp"}) blank(o, f);
    return true;
}
