// The picture families; each writes its files under out_dir/img.
#pragma once
#include <string>

bool make_tiles(const std::string& out_dir);        // chip.bmp
bool make_enemies(const std::string& out_dir);      // e.bmp, pkv4_wisp.png, ExVireka.png
bool make_characters(const std::string& out_dir);   // the five, keepers, fairies, doll, etc.bmp
bool make_effects(const std::string& out_dir);      // explosions, smoke, glows, shots, circles, background
bool make_words(const std::string& out_dir);        // word.bmp, title.bmp, num0.bmp, num1.bmp
