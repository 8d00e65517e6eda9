// Ways to make a save fail that work for root too: a folder where the
// temporary file must go, or the temporary file leading to a full disk.
#pragma once
#include <cerrno>
#include <filesystem>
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
