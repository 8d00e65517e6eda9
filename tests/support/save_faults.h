// Ways to make a save fail that work for root too: a folder where the
// temporary file must go (the line names it), or the temporary file's sync
// failing as on a full disk (the line names the file). And what a save of
// user map 3 changes, and the files it leaves.
#pragma once
#include "game/files.h"
#include "game/state.h"
#include "support/game_fixture.h"
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

// The temporary file whose sync finds the disk full (its path ends so).
inline std::string full_disk_at;
inline int full_disk_step(const char* step, const char* path) {
    size_t n = std::strlen(path);
    bool at = full_disk_at.size() >= n && full_disk_at.compare(full_disk_at.size() - n, n, path) == 0;
    return at && std::strcmp(step, "sync") == 0 ? ENOSPC : 0;
}

struct SaveFault {
    const char* name;
    int error;             // the reason the save reports
    bool names_temporary;  // the line names the temporary file, not the file
    void (*make)(const std::string& tmp);
};

inline const SaveFault SAVE_FAULTS[] = {
    {"folder in the way", EISDIR, true, [](const std::string& tmp) { std::filesystem::create_directory(tmp); }},
    {"full disk", ENOSPC, false,
     [](const std::string& tmp) {
         full_disk_at = tmp;
         save_step_hook = full_disk_step;
     }},
};

// A fault planted for one save, undone at the end of its scope.
struct PlantedFault {
    PlantedFault(const SaveFault& fault, const std::string& tmp) { fault.make(tmp); }
    ~PlantedFault() {
        save_step_hook = nullptr;
        full_disk_at.clear();
    }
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
