/*
 * Writes the floor generator's whole result as text and names the first place where two such
 * records differ. golden_profile runs the steps of GEN_STEPS one at a time. For each step it notes
 * the draw count where the step starts and how many objects are live after it, and it places the
 * scripted answers at absolute draw numbers. golden_record splits the headless draw list at those
 * marks and adds the variables, the three layers and the live objects. record_text and read_record
 * write and read that form, and pack_tokens and unpack_line are shared by the draw lines and the
 * layer rows. first_difference and first_draw_difference report only the first difference they
 * meet, in a fixed order.
 */
#include "support/gen_golden.h"
#include "game/state.h"
#include "objects/table.h"
#include "rooms/gen/gen.h"
#include "rooms/rooms.h"
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Ordered as the indices of FloorRecord::layers; the same words head the layer sections in the
// text and name the layer in messages, and read_record matches them exactly.
const char* const LAYER_NAMES[3] = {"map", "matp", "mcd"};

// The generator's steps in the order generate_floor runs them, after the
// stage set-up of the same frame.
struct GenStep {
    // Matched against StepScript::step to place scripts, and written as the mark's name.
    const char* name;
    // n is one int shared by every step of a single profile run: density writes it and trap-cells,
    // gimmicks and enemies read it.
    void (*run)(GameState& g, int& n);
};
// The order decides where each step's draws start, so the stored marks and draw lists depend on
// it; density must stay before the steps that read n.
const GenStep GEN_STEPS[] = {
    {"set-up", [](GameState& g, int&) { stage_setup(g); stage_setup_extras(g); }},
    {"terrain", [](GameState& g, int&) { gen_terrain(g); }},
    {"ladders", [](GameState& g, int&) { gen_ladders(g); }},
    {"entry-exit", [](GameState& g, int&) { gen_entry_and_exit(g); }},
    {"main-path", [](GameState& g, int&) { gen_main_path(g); }},
    {"companion", [](GameState& g, int&) { gen_companion(g); }},
    {"store", [](GameState& g, int&) { gen_store(g); }},
    {"density", [](GameState& g, int& n) { n = gen_density(g); }},
    {"trap-cells", [](GameState& g, int& n) { gen_trap_cells(g, n); }},
    {"themes", [](GameState& g, int&) { gen_themes(g); }},
    {"gimmicks", [](GameState& g, int& n) { gen_gimmicks(g, n); }},
    {"enemies", [](GameState& g, int& n) { gen_enemies(g, n); }},
    {"items", [](GameState& g, int&) { gen_items(g); }},
    {"clean-up", [](GameState& g, int&) { gen_cleanup(g); }},
};

// Counts any slot whose esw is non-zero, not just those equal to 1.
int live_objects(const GameState& g) {
    int n = 0;
    for (int s = 0; s < OBJ_MAX; s++) n += g.esw[s] != 0;
    return n;
}

// The shortest text that reads back as the same double.
std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    if (std::strtod(buf, nullptr) != v) std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Mixes the n and the value of each draw in [from, to), cut short at the end of d, each as eight
// bytes; an empty range gives the digest of the starting offset alone.
std::string values_digest(const std::vector<HeadlessDraw>& d, long from, long to) {
    Fnv64 h;
    for (long i = from; i < to && i < (long)d.size(); i++) {
        h.number(d[i].n);
        h.number(d[i].value);
    }
    return h.hex();
}

// ---- the n of the draws, packed: "a" once, "a*k" k times, "a,b*k" the
// group a b k times over -------------------------------------------------------

bool same_group(const std::vector<int>& v, size_t a, size_t b, size_t p) {
    for (size_t k = 0; k < p; k++)
        if (v[a + k] != v[b + k]) return false;
    return true;
}

// Greedy packing. At each position it tries group lengths 1 to 6, counts how often the group
// repeats back to back, and keeps the repeat that covers the most entries; on a tie the shorter
// group wins, because the test is strict. Example: 3 3 3 5 packs as "3*3" then "5"; 1 2 1 2 1 2
// gives p=1 no repeat and p=2 three repeats, so it packs as "1,2*3". With no repeat the single
// entry becomes its own token.
std::vector<std::string> pack_tokens(const std::vector<int>& v) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < v.size()) {
        size_t best_p = 1, best_r = 1;
        for (size_t p = 1; p <= 6 && i + p <= v.size(); p++) {
            size_t r = 1;
            while (i + (r + 1) * p <= v.size() && same_group(v, i, i + r * p, p)) r++;
            // A group that does not repeat is never chosen over p=1, so a run of different numbers
            // comes out one token each.
            if (r >= 2 && p * r > best_p * best_r) best_p = p, best_r = r;
        }
        std::string t;
        for (size_t k = 0; k < best_p; k++) t += (k ? "," : "") + std::to_string(v[i + k]);
        if (best_r > 1) t += "*" + std::to_string(best_r);
        out.push_back(t);
        i += best_p * best_r;
    }
    return out;
}

// Reverses pack_tokens and appends to v without clearing it, so several wrapped lines can fill one
// list. The part after '*' is the repeat count, 1 when there is none, and the part before it is
// split at commas.
void unpack_line(const std::string& line, std::vector<int>& v) {
    std::istringstream in(line);
    std::string t;
    while (in >> t) {
        size_t star = t.find('*');
        long times = star == std::string::npos ? 1 : std::atol(t.c_str() + star + 1);
        std::vector<int> group;
        std::istringstream g(t.substr(0, star));
        std::string one;
        while (std::getline(g, one, ',')) group.push_back(std::atoi(one.c_str()));
        for (long k = 0; k < times; k++) v.insert(v.end(), group.begin(), group.end());
    }
}

// ---- state as text -----------------------------------------------------------------------

void add_var(std::vector<std::string>& out, const char* name, const std::string& v) {
    out.push_back(std::string(name) + " " + v);
}

// One "name value" line per variable, in a fixed order; compare_lines compares by position, so
// reordering these lines reads as differences.
std::vector<std::string> var_lines(const GameState& g) {
    std::vector<std::string> v;
    add_var(v, "my_x", num(g.my_x));
    add_var(v, "my_y", num(g.my_y));
    add_var(v, "cam_x", num(g.cam_x));
    add_var(v, "cam_y", num(g.cam_y));
    add_var(v, "mysp", num(g.mysp_x) + "," + num(g.mysp_y));
    add_var(v, "myac", num(g.myac_x) + "," + num(g.myac_y));
    add_var(v, "mysize", std::to_string(g.mysize_x) + "," + std::to_string(g.mysize_y));
    add_var(v, "myang", std::to_string(g.myang));
    add_var(v, "mytime", std::to_string(g.mytime));
    std::string words;
    // All MYCD_N words go into one comma-joined value.
    for (int k = 0; k < MYCD_N; k++) words += (k ? "," : "") + std::to_string(g.mycd[k]);
    add_var(v, "mycd", words);
    const std::pair<const char*, int> ints[] = {
        {"exit_cx", g.exit_cx},   {"exit_cy", g.exit_cy},       {"shop_cx", g.shop_cx},
        {"shop_cy", g.shop_cy},   {"shop_angry", g.shop_angry}, {"shrine_angry", g.shrine_angry},
        {"room2_cx", g.room2_cx}, {"room2_cy", g.room2_cy},     {"e_next", g.e_next},
        {"gen_r", g.gen_r},       {"pick2", g.pick2},           {"pick3", g.pick3},
        {"pick4", g.pick4},       {"pick5", g.pick5},           {"walk_x", g.walk_x},
        {"walk_y", g.walk_y},     {"walk_dir", g.walk_dir},
    };
    for (const auto& p : ints) add_var(v, p.first, std::to_string(p.second));
    // The cfig words become the variables cfig0, cfig1, and so on.
    for (int k = 0; k < CFIG_N; k++) add_var(v, ("cfig" + std::to_string(k)).c_str(), std::to_string(g.cfig[k]));
    return v;
}

std::string joined(const std::vector<std::string>& tokens, const char* sep) {
    std::string s;
    for (const std::string& t : tokens) s += (s.empty() ? "" : sep) + t;
    return s;
}

// One line a row, packed as the draws are.
std::vector<std::string> layer_lines(const int (&layer)[MAP_W][MAP_H]) {
    std::vector<std::string> rows;
    for (int y = 0; y < MAP_H; y++) {
        std::vector<int> row;
        for (int x = 0; x < MAP_W; x++) row.push_back(layer[x][y]);
        rows.push_back(joined(pack_tokens(row), " "));
    }
    return rows;
}

// The slot, then its fields as name=value; a field at its usual value is
// left out (speeds and accelerations 0, facing 0, age 0, e0 at the
// position, edcd 0, trailing econd words 0).
std::string object_line(const GameState& g, int s) {
    auto pair = [](double a, double b) { return num(a) + "," + num(b); };
    std::string l = std::to_string(s) + " cls=" + std::to_string(g.eclass[s]) + " at=" + pair(g.e_x[s], g.e_y[s]);
    if (g.esp_x[s] != 0 || g.esp_y[s] != 0) l += " sp=" + pair(g.esp_x[s], g.esp_y[s]);
    if (g.eac_x[s] != 0 || g.eac_y[s] != 0) l += " ac=" + pair(g.eac_x[s], g.eac_y[s]);
    if (g.eang[s]) l += " ang=" + std::to_string(g.eang[s]);
    if (g.etime[s]) l += " time=" + std::to_string(g.etime[s]);
    l += " size=" + std::to_string(g.esize_x[s]) + "," + std::to_string(g.esize_y[s]);
    if (g.e0_x[s] != g.e_x[s] || g.e0_y[s] != g.e_y[s]) l += " e0=" + pair(g.e0_x[s], g.e0_y[s]);
    if (g.edcd[s] != 0) l += " dcd=" + num(g.edcd[s]);
    // Trims trailing zero words only; an econd of all zeros writes no ec field at all.
    int words = ECOND_N;
    while (words > 0 && g.econd[s][words - 1] == 0) words--;
    if (words) l += " ec=";
    for (int k = 0; k < words; k++) l += (k ? "," : "") + std::to_string(g.econd[s][k]);
    return l;
}

// The scripts are part of the head, so changing a script's step, offset or answer count shows up
// as the first difference.
std::string floor_head(const GoldenFloor& f) {
    const FloorPick& s = f.floor;
    std::string h = "floor " + f.name + ": stage " + std::to_string(s.stage) + " diff " + std::to_string(s.diff) +
                    " char " + std::to_string(s.mychar) + " chaos " + std::to_string(s.chaos_floor) + " seed " +
                    std::to_string(s.seed);
    for (const StepScript& sc : f.scripts)
        h += "; " + sc.step + "+" + std::to_string(sc.offset) + " answers " + std::to_string(sc.answers.size());
    return h;
}

// ---- reading ------------------------------------------------------------------------------

bool starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Parses "step NAME first F live L values D" from the text after "step ", and fails only when the
// first five fields do not read. The end mark carries no values and gets no draw list or digest,
// which matches golden_record. Every other step opens an empty draw list that the following lines
// of read_record fill.
bool read_step(const std::string& line, FloorRecord& r) {
    std::istringstream in(line.substr(5));
    StepMark m;
    std::string word, digest;
    in >> m.name >> word >> m.first_draw >> word >> m.live;
    if (!in) return false;
    in >> word >> digest;
    r.steps.push_back(m);
    if (m.name == "end") return true;
    r.step_ns.emplace_back();
    r.step_digests.push_back(digest);
    return true;
}

// ---- differences ------------------------------------------------------------------------------

// Every draw with the step it belongs to.
struct FlatDraws {
    std::vector<int> n;
    // The index into the marks of the step that holds each draw.
    std::vector<int> step;
    // Each draw's position within its step.
    std::vector<long> within;
};

// Flattens the per-step lists in order, keeping each draw's step and its position in that step.
FlatDraws flatten(const std::vector<std::vector<int>>& by_step) {
    FlatDraws f;
    for (size_t s = 0; s < by_step.size(); s++)
        for (size_t k = 0; k < by_step[s].size(); k++) {
            f.n.push_back(by_step[s][k]);
            f.step.push_back((int)s);
            f.within.push_back((long)k);
        }
    return f;
}

// Puts each draw in the last step whose first_draw is at or before it; the last real step also
// takes every draw past the end mark. Example: marks start at 0, 4 and 9, with end at 12; draws 10
// and 15 both land in step 2. With no marks, nothing is kept.
FlatDraws flatten(const std::vector<HeadlessDraw>& d, const std::vector<StepMark>& marks) {
    std::vector<std::vector<int>> by_step(marks.size() > 0 ? marks.size() - 1 : 0);
    for (long i = 0; i < (long)d.size(); i++) {
        size_t s = 0;
        while (s + 1 < by_step.size() && i >= marks[s + 1].first_draw) s++;
        if (!by_step.empty()) by_step[s].push_back(d[i].n);
    }
    return flatten(by_step);
}

// Past the end of the list it reports how many draws there are instead of a draw.
std::string draw_label(const FlatDraws& f, const std::vector<StepMark>& marks, long i) {
    if (i >= (long)f.n.size()) return "no draw (" + std::to_string(f.n.size()) + " in all)";
    return "RandomUpTo(" + std::to_string(f.n[i]) + "), draw " + std::to_string(f.within[i]) + " of step " +
           marks[f.step[i]].name;
}

// Shows up to six draws on either side of i, clipped to the list, with draw i in brackets.
std::string draws_around(const FlatDraws& f, long i) {
    std::string s;
    for (long k = std::max(0L, i - 6); k < std::min((long)f.n.size(), i + 7); k++)
        s += (k == i ? " [" : " ") + std::to_string(f.n[k]) + (k == i ? "]" : "");
    return s;
}

// With `whole`, b must end where a ends; else b may go on past it.
std::string compare_draws(const FlatDraws& a, const std::vector<StepMark>& am, const FlatDraws& b,
                          const std::vector<StepMark>& bm, bool whole) {
    long n = (long)a.n.size();
    for (long i = 0; i < n; i++) {
        if (i < (long)b.n.size() && a.n[i] == b.n[i]) continue;
        return "draw " + std::to_string(i) + " differs: stored " + draw_label(a, am, i) + ", now " +
               draw_label(b, bm, i) + "\n  n stored:" + draws_around(a, i) + "\n  n now:   " + draws_around(b, i);
    }
    if (!whole || (long)b.n.size() == n) return "";
    return "draw " + std::to_string(n) + " differs: stored none (" + std::to_string(n) + " in all), now " +
           draw_label(b, bm, n);
}

// Called only once every n has matched; it compares the per-step digests up to the shorter of the
// two lists.
std::string compare_digests(const FloorRecord& stored, const std::vector<std::string>& now) {
    for (size_t s = 0; s < stored.step_digests.size() && s < now.size(); s++)
        if (stored.step_digests[s] != now[s])
            return "the draws of step " + stored.steps[s].name +
                   " have the same n but other values: the random source answers otherwise";
    return "";
}

// Pads the shorter list with "(none)", so an extra or missing line is reported at its index.
std::string compare_lines(const char* what, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        std::string la = i < a.size() ? a[i] : "(none)", lb = i < b.size() ? b[i] : "(none)";
        if (la != lb) return std::string(what) + " line " + std::to_string(i) + ":\n  stored: " + la + "\n  now:    " + lb;
    }
    return "";
}

std::vector<int> row_cells(const std::vector<std::string>& rows, int y) {
    std::vector<int> cells;
    if (y < (int)rows.size()) unpack_line(rows[y], cells);
    return cells;
}

// Unpacks both rows before comparing, so the same cells packed differently do not count. The first
// differing cell is found row by row, then column by column, and cells past MAP_W are not read.
std::string compare_layer(int k, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (int y = 0; y < MAP_H; y++) {
        std::vector<int> ra = row_cells(a, y), rb = row_cells(b, y);
        for (int x = 0; x < MAP_W; x++) {
            std::string ta = x < (int)ra.size() ? std::to_string(ra[x]) : "(none)";
            std::string tb = x < (int)rb.size() ? std::to_string(rb[x]) : "(none)";
            if (ta != tb)
                return std::string(LAYER_NAMES[k]) + " cell (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): stored " + ta + ", now " + tb;
        }
    }
    return "";
}

// An object line as its slot and its fields, the ones left out at their
// usual values.
struct ObjectFields {
    int slot = -1;
    // Every known field, always in the order of `usual`, so two lines can be compared field by
    // field.
    std::vector<std::pair<std::string, std::string>> fields;
};

// Fills each field that was left out with its usual value, so a line that omits a field and a line
// that writes it at that value compare equal. A null usual value stands for e0, which defaults to
// the position. Tokens without '=' and unknown names are ignored.
ObjectFields object_fields(const std::string& line) {
    ObjectFields o;
    std::istringstream in(line);
    std::string t;
    in >> o.slot;
    std::map<std::string, std::string> given;
    while (in >> t) {
        size_t eq = t.find('=');
        if (eq != std::string::npos) given[t.substr(0, eq)] = t.substr(eq + 1);
    }
    const std::pair<const char*, const char*> usual[] = {
        {"cls", ""}, {"at", ""}, {"sp", "0,0"}, {"ac", "0,0"}, {"ang", "0"}, {"time", "0"},
        {"size", ""}, {"e0", nullptr}, {"dcd", "0"}, {"ec", ""},
    };
    for (const auto& u : usual) {
        auto it = given.find(u.first);
        std::string v = it != given.end() ? it->second : u.second ? u.second : given["at"];
        o.fields.push_back({u.first, v});
    }
    return o;
}

// Walks both lists as a merge by ascending slot, the order golden_record writes them in. A slot
// found on only one side is reported as freed or newly live. Example: stored slots 3 and 7 against
// now 3 and 5 report "slot 5: stored free, now live".
std::string compare_objects(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        ObjectFields oa = i < a.size() ? object_fields(a[i]) : ObjectFields();
        ObjectFields ob = j < b.size() ? object_fields(b[j]) : ObjectFields();
        if (ob.slot < 0 || (oa.slot >= 0 && oa.slot < ob.slot))
            return "object slot " + std::to_string(oa.slot) + ": stored live, now free\n  stored: " + a[i];
        if (oa.slot < 0 || ob.slot < oa.slot)
            return "object slot " + std::to_string(ob.slot) + ": stored free, now live\n  now:    " + b[j];
        for (size_t f = 0; f < oa.fields.size(); f++)
            if (oa.fields[f].second != ob.fields[f].second)
                return "object slot " + std::to_string(oa.slot) + " field " + oa.fields[f].first + ": stored " +
                       oa.fields[f].second + ", now " + ob.fields[f].second + "\n  stored: " + a[i] +
                       "\n  now:    " + b[j];
        i++;
        j++;
    }
    return "";
}

// A mark matches only when its name, first draw and live count are all equal; a mark that exists
// on one side only is shown as "(none)".
std::string compare_marks(const std::vector<StepMark>& a, const std::vector<StepMark>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        if (i < a.size() && i < b.size() && a[i].name == b[i].name && a[i].first_draw == b[i].first_draw &&
            a[i].live == b[i].live)
            continue;
        auto text = [](const std::vector<StepMark>& m, size_t i) {
            return i < m.size() ? m[i].name + " from draw " + std::to_string(m[i].first_draw) + " with " +
                                      std::to_string(m[i].live) + " live objects after it"
                                : std::string("(none)");
        };
        return "step " + std::to_string(i) + ": stored " + text(a, i) + ", now " + text(b, i);
    }
    return "";
}

}  // namespace

// Keeps the leading digits of the 16-digit hex form, with the count clamped to 1..16; hex(8) gives
// the first eight characters.
std::string Fnv64::hex(int digits) const {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", h);
    return std::string(buf).substr(0, digits < 1 ? 1 : digits > 16 ? 16 : digits);
}

void golden_entry_state(GameState& g, const GoldenFloor& f) {
    g.stage = f.floor.stage;
    g.diff = f.floor.diff;
    g.mychar = f.floor.mychar;
    g.chaos_floor = f.floor.chaos_floor;
    g.stage_time = 0;
    g.scene = SCENE_PLAY;
    g.in_play = 1;
}

// Replays with scripts that golden_profile has already turned into absolute draw numbers.
void golden_seed(const GoldenFloor& f, const std::vector<ScriptAt>& scripts) {
    HeadlessSeed(f.floor.seed);
    for (const ScriptAt& s : scripts) HeadlessScriptDraws(s.first, s.answers);
}

// Seeds with no scripts, then places each step's scripts just before that step runs, at the
// current draw count plus the offset. A script's absolute position therefore depends on how many
// draws the earlier steps took. The placed scripts are returned in `scripts` so that golden_seed
// can reproduce the same run. The final end mark records the total draw count and the live objects
// after the last step.
std::vector<StepMark> golden_profile(GameState& g, const GoldenFloor& f, std::vector<ScriptAt>& scripts) {
    scripts.clear();
    golden_seed(f, scripts);
    std::vector<StepMark> marks;
    int n = 0;
    for (const GenStep& step : GEN_STEPS) {
        for (const StepScript& s : f.scripts)
            if (s.step == step.name) {
                scripts.push_back({HeadlessDrawCount() + s.offset, s.answers});
                HeadlessScriptDraws(scripts.back().first, s.answers);
            }
        StepMark m;
        m.name = step.name;
        m.first_draw = HeadlessDrawCount();
        step.run(g, n);
        m.live = live_objects(g);
        marks.push_back(m);
    }
    StepMark end;
    end.name = "end";
    end.first_draw = HeadlessDrawCount();
    end.live = live_objects(g);
    marks.push_back(end);
    return marks;
}

// Each step's draws run from its mark's first_draw to the next mark's, cut short at the end of
// draws. The end mark closes the last step but gets no list of its own, so step_ns and
// step_digests hold one entry fewer than steps.
FloorRecord golden_record(const GameState& g, const GoldenFloor& f, const std::vector<StepMark>& marks,
                          const std::vector<HeadlessDraw>& draws) {
    FloorRecord r;
    r.head = floor_head(f);
    r.steps = marks;
    for (size_t s = 0; s + 1 < marks.size(); s++) {
        long from = marks[s].first_draw, to = marks[s + 1].first_draw;
        r.step_ns.emplace_back();
        for (long i = from; i < to && i < (long)draws.size(); i++) r.step_ns.back().push_back(draws[i].n);
        r.step_digests.push_back(values_digest(draws, from, to));
    }
    r.vars = var_lines(g);
    r.layers[0] = layer_lines(g.map);
    r.layers[1] = layer_lines(g.matp);
    r.layers[2] = layer_lines(g.mcd);
    for (int s = 0; s < OBJ_MAX; s++)
        if (g.esw[s]) r.objects.push_back(object_line(g, s));
    return r;
}

// Writes the head, then one line per step. Each step that has draws adds its digest and its packed
// n values wrapped across lines. The vars section, the three layer sections and the objects
// section follow, each under its header line.
std::string record_text(const FloorRecord& r) {
    std::string t = r.head + "\n";
    for (size_t s = 0; s < r.steps.size(); s++) {
        const StepMark& m = r.steps[s];
        t += "step " + m.name + " first " + std::to_string(m.first_draw) + " live " + std::to_string(m.live);
        if (s >= r.step_ns.size()) {
            t += "\n";
            continue;
        }
        t += " values " + r.step_digests[s] + "\n";
        std::string line;
        for (const std::string& tok : pack_tokens(r.step_ns[s])) {
            // Starts a new line once adding the token would bring the line to 100 characters; a
            // longer token still goes alone on its line.
            if (!line.empty() && line.size() + tok.size() >= 100) {
                t += line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + tok;
        }
        if (!line.empty()) t += line + "\n";
    }
    t += "vars\n";
    for (const std::string& v : r.vars) t += v + "\n";
    for (int k = 0; k < 3; k++) {
        t += std::string(LAYER_NAMES[k]) + "\n";
        for (const std::string& row : r.layers[k]) t += row + "\n";
    }
    t += "objects\n";
    for (const std::string& o : r.objects) t += o + "\n";
    return t;
}

// The first line must start with "floor ". A step line closes any open section and opens that
// step's draw list, and a header opens its section. Other lines go into the open section or,
// failing that, are unpacked into the last step's draw list. A plain line seen before any step or
// section makes the read fail, and so does a record with no step lines.
bool read_record(const std::string& text, FloorRecord& r) {
    r = FloorRecord();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || !starts(line, "floor ")) return false;
    r.head = line;
    std::vector<std::string>* section = nullptr;
    while (std::getline(in, line)) {
        if (starts(line, "step ")) {
            if (!read_step(line, r)) return false;
            section = nullptr;
            continue;
        }
        if (line == "vars") section = &r.vars;
        else if (line == "map") section = &r.layers[0];
        else if (line == "matp") section = &r.layers[1];
        else if (line == "mcd") section = &r.layers[2];
        else if (line == "objects") section = &r.objects;
        else if (section) section->push_back(line);
        else if (!r.step_ns.empty()) unpack_line(line, r.step_ns.back());
        else return false;
    }
    return !r.steps.empty();
}

// Checks in this order, stopping at the first difference: head, draw n, per-step value digests,
// marks, variables, the three layers in order, and objects. Because draws come before marks, a
// shifted draw is reported as that draw rather than as a moved mark.
std::string first_difference(const FloorRecord& stored, const FloorRecord& now) {
    if (stored.head != now.head) return "the floor is described otherwise:\n  stored: " + stored.head + "\n  now:    " + now.head;
    std::string d = compare_draws(flatten(stored.step_ns), stored.steps, flatten(now.step_ns), now.steps, true);
    if (d.empty()) d = compare_digests(stored, now.step_digests);
    if (d.empty()) d = compare_marks(stored.steps, now.steps);
    if (d.empty()) d = compare_lines("variable", stored.vars, now.vars);
    for (int k = 0; k < 3 && d.empty(); k++) d = compare_layer(k, stored.layers[k], now.layers[k]);
    if (d.empty()) d = compare_objects(stored.objects, now.objects);
    return d;
}

// Today's draws are split into steps by now_marks and may run past the stored ones. The value
// digests, however, are rebuilt over the stored marks' ranges, so each covers the same draws as
// the stored digest of that step.
std::string first_draw_difference(const FloorRecord& stored, const std::vector<StepMark>& now_marks,
                                  const std::vector<HeadlessDraw>& frame_draws) {
    FlatDraws a = flatten(stored.step_ns);
    std::string d = compare_draws(a, stored.steps, flatten(frame_draws, now_marks), now_marks, false);
    if (!d.empty()) return d;
    std::vector<std::string> digests;
    for (size_t s = 0; s + 1 < stored.steps.size(); s++)
        digests.push_back(values_digest(frame_draws, stored.steps[s].first_draw, stored.steps[s + 1].first_draw));
    return compare_digests(stored, digests);
}
