// The headless draw log and scripted answers of RandomUpTo, for tests that
// pin what the game draws. Draws are counted from the last seeding.
#include "platform/headless.h"
#include "platform/internal.h"
#include <map>

namespace {
struct DrawControls {
    long count = 0;
    bool log_on = false;
    std::vector<HeadlessDraw> log;
    std::map<long, int> script;  // draw number -> answer
};
DrawControls draws;
}  // namespace

int note_draw(int n, int value) {
    long k = draws.count++;
    if (!draws.script.empty()) {
        auto it = draws.script.find(k);
        if (it != draws.script.end()) value = n <= 0 || it->second < 0 ? 0 : it->second > n ? n : it->second;
    }
    if (draws.log_on) draws.log.push_back({n, value});
    return value;
}

void restart_draw_count() {
    draws.count = 0;
    draws.log.clear();
}

void HeadlessDrawLogEnable(bool on) {
    draws.log_on = on;
    draws.log.clear();
}

const std::vector<HeadlessDraw>& HeadlessDraws() { return draws.log; }
long HeadlessDrawCount() { return draws.count; }

void HeadlessScriptDraws(long first, const std::vector<int>& answers) {
    for (size_t k = 0; k < answers.size(); k++) draws.script[first + (long)k] = answers[k];
}

void end_draw_script() { draws.script.clear(); }
