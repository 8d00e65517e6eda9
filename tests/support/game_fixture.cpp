#include "support/game_fixture.h"
#include "game/files.h"
#include "game/game.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

// Under $TMPDIR when it is set, so that a suite can be run on another file
// system (a FAT stick, a network mount); /tmp otherwise.
std::string test_folder_root() {
    const char* root = std::getenv("TMPDIR");
    return root && *root ? root : "/tmp";
}

// A folder's files and folders, contents only: a file system without modes
// (FAT) cannot take the copy of a folder's attributes that fs::copy makes.
static void copy_tree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        fs::path target = to / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directory(target);
        else
            write_text(target.string(), read_text(e.path().string()));
    }
}

// The assets are linked in where the file system has links, copied where not.
static void share_assets(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directory_symlink(from, to, ec);
    if (ec) copy_tree(from, to);
}

std::string make_run_folder() {
    std::string tmpl = test_folder_root() + "/gametest-XXXXXX";
    std::string dir = mkdtemp(tmpl.data());
    // The data as shipped, not the build's run folder: its settings,
    // records and user maps may have been changed by playing.
    fs::path data = fs::path(SOURCE_DIR) / "data";
    fs::path run(RUN_DIR);
    copy_tree(data / "sys", fs::path(dir) / "sys");
    copy_tree(data / "edit", fs::path(dir) / "edit");
    for (const char* sub : {"img", "se", "bgm"})
        if (fs::exists(run / sub)) share_assets(run / sub, fs::path(dir) / sub);
    return dir;
}

void remove_run_folder(const std::string& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

HeadlessGame::HeadlessGame() : dir(make_run_folder()) {
    char cwd[4096];
    old_dir = getcwd(cwd, sizeof cwd) ? cwd : ".";
}

HeadlessGame::~HeadlessGame() {
    ClosePlatform();
    for (FILE** fp : {&g->fp_config, &g->fp_start, &g->fp_result, &g->fp_rensyuu, &g->fp_settei,
                      &g->fp_seiseki, &g->fp_score, &g->fp_last, &g->fp_m_d, &g->fp_m_m,
                      &g->fp_m_c, &g->fp_m_e, &g->fp_make}) {
        if (*fp) std::fclose(*fp);
        *fp = nullptr;
    }
    if (chdir(old_dir.c_str()) != 0) std::abort();
    remove_run_folder(dir);
}

int HeadlessGame::start(unsigned long long seed) {
    if (chdir(dir.c_str()) != 0) return -99;
    HeadlessEnable(true);
    HeadlessSeed(seed);
    HeadlessSetClock(2026, 12, 14, 10, 0, 0);
    HeadlessSetPad(0);
    HeadlessSetKey(KEY_ESC, false);
    HeadlessSetKey(KEY_P, false);
    HeadlessSetClosed(false);
    started = startup(*g);
    return started;
}

bool HeadlessGame::step(int pad, int frames) {
    if (pad_script) *pad_script += std::to_string(frames) + " " + std::to_string(pad) + "\n";
    HeadlessSetPad(pad);
    for (int i = 0; i < frames; i++)
        if (!frame(*g)) return false;
    return true;
}

std::vector<std::string> HeadlessGame::logged_step(int pad, bool* running) {
    HeadlessLogEnable(true);
    HeadlessLogClear();
    bool on = step(pad);
    if (running) *running = on;
    HeadlessLogEnable(false);
    return HeadlessLog();
}

GameState HeadlessGame::saved_files() const {
    GameState back;
    back.fp_config = std::fopen(path("sys/config.txt").c_str(), "rb");
    back.fp_score = std::fopen(path("sys/score.txt").c_str(), "rb");
    read_settings(back);
    read_records(back);
    std::fclose(back.fp_config);
    std::fclose(back.fp_score);
    back.fp_config = back.fp_score = nullptr;
    return back;
}
