/*
 * Reads and writes the game's integer data files. Reading goes through read_int, which parses one
 * decimal number per call; on any failure it pushes the stream to its end, so every later read
 * fails until rewind_stream resets it. read_settings and read_records rewind before each read.
 * Writing goes through AtomicSave: begin hands out a temporary file, end checks and syncs it,
 * commit renames every temporary file into place, and the destructor removes what was never
 * renamed and releases the lock. write_settings and write_records close the read stream, save the
 * whole array, then reopen the stream on the new file, quitting with result 1 on failure.
 */
#include "game/files.h"
#include "game/game.h"
#include "game/save_journal.h"
#include "game/state.h"
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// A failed read leaves the stream here, so every later read_int finds EOF at once until
// rewind_stream clears the indicator and seeks back to the start.
static void end_of_reading(FILE* fp) {
    std::fseek(fp, 0, SEEK_END);
    std::fgetc(fp);  // sets the end-of-file mark
}

static void skip_bom(FILE* fp) {
    // It acts only at offset 0, so calling it before every read skips the mark just once; a file
    // whose first bytes are not the full mark is read again from its first byte.
    if (std::ftell(fp) != 0) return;
    int a = std::fgetc(fp);
    if (a == 0xEF) {
        int b = std::fgetc(fp), c = std::fgetc(fp);
        if (b == 0xBB && c == 0xBF) return;
    }
    std::fseek(fp, 0, SEEK_SET);
}

bool read_int(FILE* fp, int* out) {
    if (!fp) return false;
    skip_bom(fp);
    int c = std::fgetc(fp);
    while (c != EOF && std::isspace(c)) c = std::fgetc(fp);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = (c == '-');
        c = std::fgetc(fp);
    }
    if (c == EOF || !std::isdigit(c)) {
        end_of_reading(fp);
        return false;
    }
    long long v = 0;
    while (c != EOF && std::isdigit(c)) {
        v = v * 10 + (c - '0');
        // INT_MAX + 1 is let through so that "-2147483648" reaches INT_MIN after negation;
        // "2147483648" passes here and is refused below. Stopping early also keeps a long run of
        // digits from overflowing v.
        if (v > (long long)INT_MAX + 1) {
            end_of_reading(fp);
            return false;
        }
        c = std::fgetc(fp);
    }
    // The character after the digits goes back, so the next call sees the separator in front of
    // the following number.
    if (c != EOF) std::ungetc(c, fp);
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) {
        end_of_reading(fp);
        return false;
    }
    *out = (int)v;
    return true;
}

// After one failed read the stream stays at its end, so that element and all later ones keep their
// old values.
void read_ints(FILE* fp, int* dst, int n) {
    for (int i = 0; i < n; i++) read_int(fp, &dst[i]);
}

void rewind_stream(FILE* fp) {
    if (!fp) return;
    std::clearerr(fp);
    std::fseek(fp, 0, SEEK_SET);
}

void close_stream(FILE*& fp) {
    if (fp) std::fclose(fp);
    fp = nullptr;
}

// ---- atomic saves ------------------------------------------------------------------

bool AtomicSave::fail(const char* path, int error) {
    say_cannot_write(path, error);
    failed_ = true;
    return false;
}

FILE* AtomicSave::begin(const char* path) {
    if (failed_) return nullptr;
    // Only the unit's first begin takes the place's lock and finishes a cut-off save, so the lock
    // covers every file of the unit until the destructor lets it go.
    if (place_ && unit_.count == 0) {
        lock_ = take_save_lock(place_->lock, place_->stop_waiting);
        if (lock_ == LOCK_STOPPED) {
            fail(path, EINTR);  // a quit came while another copy of the game saved
            return nullptr;
        }
        if (finish_save_locked(*place_) == Recovery::NOT_WHOLE) {
            failed_ = true;  // it has said why
            return nullptr;
        }
    }
    if (unit_.count == SaveUnit::MAX_FILES) {
        fail(path, EMFILE);
        return nullptr;
    }
    char tmp[SaveUnit::MAX_PATH + 8];
    // The ".tmp" name needs the larger buffer; a path that fits neither buffer is refused as
    // ENAMETOOLONG.
    if (!suffixed(path, "", unit_.paths[unit_.count], SaveUnit::MAX_PATH) || !suffixed(path, ".tmp", tmp, sizeof tmp)) {
        fail(path, ENAMETOOLONG);
        return nullptr;
    }
    int fd = create_new(tmp);
    FILE* fp = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!fp) {
        fail(fd < 0 ? tmp : path, errno);  // what stands in the way is named
        if (fd >= 0) close(fd);
        return nullptr;
    }
    // The path was already copied into paths[count], but count rises only here, so a failed begin
    // registers nothing.
    unit_.count++;
    errno = 0;  // a failed write below leaves its own reason
    return fp;
}

bool AtomicSave::end(FILE* fp) {
    if (!fp) return false;  // begin has told why
    // end works on the file begun last, so each begin must be ended before the next one.
    const char* path = unit_.paths[unit_.count - 1];
    char tmp[SaveUnit::MAX_PATH + 8];
    suffixed(path, ".tmp", tmp, sizeof tmp);
    // The first failure wins: a write error seen by ferror, then the flush, then the fsync. fclose
    // runs in every case and reports only when nothing failed before it.
    int error = std::ferror(fp) ? (errno ? errno : EIO) : 0;
    if (!error && std::fflush(fp) != 0) error = errno;
    if (!error) error = sync_file(fileno(fp), tmp);
    if (std::fclose(fp) != 0 && !error) error = errno;
    return error ? fail(path, error) : true;
}

bool AtomicSave::int_lines(const char* path, const int* v, int n) {
    FILE* fp = begin(path);
    if (!fp) return false;
    for (int i = 0; i < n; i++) std::fprintf(fp, "%d\r\n", v[i]);  // end sees a failed write
    return end(fp);
}

bool AtomicSave::place_all() {
    char tmp[SaveUnit::MAX_PATH + 8];
    // placed_ persists across calls, so the destructor knows which temporary files were never
    // renamed; a failed rename stops the loop and leaves the later files unplaced.
    for (; placed_ < unit_.count; placed_++) {
        const char* path = unit_.paths[placed_];
        suffixed(path, ".tmp", tmp, sizeof tmp);
        int error = rename_step("rename", tmp, path);
        if (error) return fail(path, error);
    }
    return true;
}

bool AtomicSave::synced() {
    char folder[SaveUnit::MAX_PATH];
    int error = sync_unit_folders(unit_, folder, sizeof folder);
    return error ? fail(folder, error) : true;
}

// Old versions kept and the journal written before the first rename; a
// rename that fails rolls the unit back. A roll-back that cannot begin, a
// failed sync after the renames or a journal that cannot be removed at the
// end leaves the journal for the next start, which ends the unit.
bool AtomicSave::commit_journaled() {
    char failed[SaveUnit::MAX_PATH + 8];
    int error = keep_old_versions(unit_, failed, sizeof failed);
    if (error) fail(failed, error);
    // The .old versions are made lasting in their folders before the journal that relies on them
    // is written. Any failure here goes to end_journal, which removes the journal and, when its
    // folder syncs, the .tmp and .old leftovers.
    if (error || !synced() || !write_journal(place_->journal, unit_, false)) {
        failed_ = true;
        end_journal(place_->journal, unit_);
        return false;
    }
    journal_left_ = true;
    if (!place_all()) {
        // A completed roll-back clears journal_left_; a failed one leaves it set, so the
        // destructor keeps the temporary files the journal names.
        journal_left_ = !roll_back(place_->journal, unit_);
        return false;
    }
    if (!synced()) return false;
    if (!end_journal(place_->journal, unit_)) {
        failed_ = true;  // it has said why; the journal stays for the next start
        return false;
    }
    journal_left_ = false;
    return true;
}

bool AtomicSave::commit() {
    if (failed_) return false;
    if (place_) return commit_journaled();
    // Without a place the unit has no journal and no lock: files are renamed in begin order, then
    // their folders are synced.
    return place_all() && synced();
}

AtomicSave::~AtomicSave() {
    char tmp[SaveUnit::MAX_PATH + 8];
    for (int i = placed_; i < unit_.count && !journal_left_; i++)
        if (suffixed(unit_.paths[i], ".tmp", tmp, sizeof tmp)) std::remove(tmp);
    // lock_ stays -1 for a unit that never took a lock, and let_go_save_lock ignores that value.
    let_go_save_lock(lock_);
}

bool write_int_lines(const char* path, const int* v, int n) {
    AtomicSave save;
    // The destructor runs either way, removing the temporary file when int_lines or commit fails.
    return save.int_lines(path, v, n) && save.commit();
}

FILE* open_data_file(const char* path) {
    int fd = -1;
    int error = open_plain(path, false, &fd);
    FILE* fp = error ? nullptr : fdopen(fd, "rb");
    // errno is read before close, which could overwrite it.
    if (!fp && !error) {
        error = errno;
        close(fd);
    }
    if (!fp) say_cannot_read(path, error);
    return fp;
}

bool reopen_for_reading(FILE*& fp, const char* path) {
    // Because fp is closed first, it is null rather than dangling when the open fails.
    close_stream(fp);
    fp = open_data_file(path);
    return fp != nullptr;
}

// ---- settings and records -------------------------------------------------------------

static const char* const CONFIG_PATH = "sys/config.txt";
static const char* const SCORE_PATH = "sys/score.txt";

void read_settings(GameState& g) {
    // Rewinding clears the end-of-file state that a failed read left, so reading starts again at
    // the first value.
    rewind_stream(g.fp_config);
    read_ints(g.fp_config, g.cfig, CFIG_N);
}

void read_records(GameState& g) {
    rewind_stream(g.fp_score);
    read_ints(g.fp_score, g.scoh, SCOH_N);
}

// Writes the values, then reopens the stream on the new file.
static void write_and_reopen(GameState& g, const char* path, const int* v, int n, FILE*& stream) {
    // The read stream is closed before rename replaces the file, and it is reopened on the new
    // file afterwards.
    close_stream(stream);
    if (!write_int_lines(path, v, n) || !reopen_for_reading(stream, path)) quit_game(g, 1);
}

void write_settings(GameState& g) { write_and_reopen(g, CONFIG_PATH, g.cfig, CFIG_N, g.fp_config); }
void write_records(GameState& g) { write_and_reopen(g, SCORE_PATH, g.scoh, SCOH_N, g.fp_score); }

void reread_settings(GameState& g) {
    if (!reopen_for_reading(g.fp_config, CONFIG_PATH)) {
        quit_game(g, 1);
        return;
    }
    read_settings(g);
}

static int power100(int d) {
    int p = 1;
    for (int i = 0; i < d; i++) p *= 100;
    return p;
}

int group_of(int v, int d) {
    if (d < 0 || d > 3) return 0;
    // Example: v = 50304, d = 1 gives 50304 / 100 = 503, and 503 % 100 = 3.
    return (v / power100(d)) % 100;
}

int raise_group(int v, int d) {
    if (d < 0 || d > 3) return v;
    // A group at 99 is not raised, so no carry reaches the next group; v = 50304, d = 1 gives
    // 50404.
    if (group_of(v, d) >= 99) return v;
    long long r = (long long)v + power100(d);
    // A sum past INT_MAX keeps v instead of wrapping.
    if (r > INT_MAX) return v;
    return (int)r;
}

int* score_cell(GameState& g, int board, int category, int field) {
    if (board < 0 || board >= SC_BOARDS) return nullptr;
    if (category < 0 || category >= SC_CATEGORIES) return nullptr;
    if (field < 0 || field >= SC_FIELDS) return nullptr;
    // Each board spans 120 cells and each category 20: board 1, category 2, field 3 is cell 120 +
    // 40 + 3 = 163.
    return &g.scoh[120 * board + 20 * category + field];
}
