// The asset generator's two halves: pictures, and sounds with music.
#pragma once
#include <string>

// Writes every image of the load table under out_dir/img. false on failure.
bool generate_images(const std::string& out_dir);
// Writes every sound effect under out_dir/se and every track under out_dir/bgm.
bool generate_audio(const std::string& out_dir);
