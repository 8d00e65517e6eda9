// The program: start-up, one frame per display refresh, the exit.
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"
#include <climits>
#include <memory>
#include <string>
#include <unistd.h>

// The game runs in the folder that holds the program and its data.
static void enter_program_folder() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return;
    path[n] = '\0';
    std::string dir(path);
    size_t slash = dir.rfind('/');
    if (slash == std::string::npos) return;
    if (chdir(dir.substr(0, slash).c_str()) != 0) return;
}

int main() {
    CatchQuitSignals();
    enter_program_folder();
    auto g = std::make_unique<GameState>();
    int result = startup(*g);
    if (result != 0) return result;
    while (frame(*g)) {
    }
    if (g->exit_code != 0) return g->exit_code;
    return shutdown(*g);
}
