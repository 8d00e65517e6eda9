// Ways to make a save fail that work for root too: a folder where the
// temporary file must go, or the temporary file leading to a full disk.
// And what a save of user map 3 changes, and the files it leaves.
#pragma once
#include "game/state.h"
#include "support/game_fixture.h"
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

struct SaveFault {
    const char* name;
    int error;  // the reason the save reports
    void (*make)(const std::string& tmp);
};

inline const SaveFault SAVE_FAULTS[] = {
    {"folder in the way", EISDIR, [](const std::string& tmp) { std::filesystem::create_directory(tmp); }},
    {"full disk", ENOSPC, [](const std::string& tmp) { std::filesystem::create_symlink("/dev/full", tmp); }},
};

// Every plain file under edit/, by name, with its content.
inline std::map<std::string, std::string> map_files(const HeadlessGame& h) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(h.path("edit")))
        if (entry.is_regular_file() && !entry.is_symlink())
            files[entry.path().filename().string()] = read_text(entry.path().string());
    return files;
}

// A save changes all four kinds of file of map 3.
inline void change_every_kind(GameState& g) {
    g.map[7][7] = 153;
    g.mcd[2][2] = -99;
    for (int k = 0; k < MD_MAPS; k++) g.m_d[k][MD_SPARE] = 1000 + k;
    g.esw[11] = 1;
    g.eclass[11] = 316;
    g.e_x[11] = 5 * 32;
    g.e_y[11] = 3 * 32;
    g.econd[11][EC_USES] = 0;
}
