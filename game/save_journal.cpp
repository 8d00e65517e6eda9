#include "game/save_journal.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

int (*save_step_hook)(const char* step, const char* path) = nullptr;

static int hook(const char* step, const char* path) { return save_step_hook ? save_step_hook(step, path) : 0; }

void say_cannot_write(const char* path, int error) {
    std::fprintf(stderr, "cannot write %s: %s\n", path, std::strerror(error ? error : EIO));
}

bool suffixed(const char* path, const char* suffix, char* out, size_t size) {
    int n = std::snprintf(out, size, "%s%s", path, suffix);
    return n > 0 && (size_t)n < size;
}

static bool exists(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

int rename_step(const char* step, const char* from, const char* to) {
    int error = hook(step, to);
    if (error) return error;
    return std::rename(from, to) == 0 ? 0 : errno;
}

// Removes a file that is there; a removal that fails leaves only a leftover.
static void remove_step(const char* path) {
    if (exists(path) && hook("remove", path) == 0) unlink(path);
}

// ---- folders -------------------------------------------------------------------------

static void folder_of(const char* path, char* out, size_t size) {
    const char* slash = std::strrchr(path, '/');
    if (!slash) {
        std::snprintf(out, size, ".");
        return;
    }
    size_t len = slash == path ? 1 : (size_t)(slash - path);
    std::snprintf(out, size, "%.*s", (int)len, path);
}

// Makes the folder's entries (a rename) lasting; 0 or the reason it failed.
// A file system that cannot sync a folder (EINVAL) has nothing to sync.
static int sync_folder_of(const char* path) {
    char folder[SaveUnit::MAX_PATH];
    folder_of(path, folder, sizeof folder);
    int fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return errno;
    int error = (fsync(fd) == 0 || errno == EINVAL) ? 0 : errno;
    close(fd);
    return error;
}

int sync_unit_folders(const SaveUnit& u, int* at) {
    char folder[SaveUnit::MAX_PATH], synced[SaveUnit::MAX_PATH] = "";
    for (int i = 0; i < u.count; i++) {
        folder_of(u.paths[i], folder, sizeof folder);
        if (std::strcmp(folder, synced) == 0) continue;
        *at = i;
        int error = sync_folder_of(u.paths[i]);
        if (error) return error;
        std::snprintf(synced, sizeof synced, "%s", folder);
    }
    return 0;
}

// ---- the old versions ----------------------------------------------------------------

// A second link "<path>.old" to the file; a path that holds no file keeps
// nothing, nor one that holds a folder (its rename fails and the unit rolls
// back). A .old left over by an earlier save goes first.
static int keep_old(const char* path, bool* kept) {
    char old[SaveUnit::MAX_PATH + 8];
    *kept = false;
    if (!suffixed(path, ".old", old, sizeof old)) return ENAMETOOLONG;
    unlink(old);
    struct stat st;
    if (lstat(path, &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode)) return 0;
    int error = hook("keep", path);
    if (!error && link(path, old) != 0) error = errno;
    *kept = !error;
    return error;
}

int keep_old_versions(SaveUnit& u, int* at) {
    for (*at = 0; *at < u.count; ++*at) {
        int error = keep_old(u.paths[*at], &u.had_old[*at]);
        if (error) return error;
    }
    return 0;
}

// The old version back in place: a file that had one gets it (unless it is
// back already), a file that had none is removed (a folder stays).
static int put_back(const char* path, bool had_old) {
    char old[SaveUnit::MAX_PATH + 8];
    if (!suffixed(path, ".old", old, sizeof old)) return ENAMETOOLONG;
    if (had_old) return exists(old) ? rename_step("restore", old, path) : 0;
    struct stat st;
    if (lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return 0;
    int error = hook("restore", path);
    if (error) return error;
    return unlink(path) == 0 || errno == ENOENT ? 0 : errno;
}

// ---- the journal ------------------------------------------------------------------------
//
// "forward" or "back", the number of files, then a line "K PATH" for each
// file, K 1 when its old version was kept; CR LF ends each line.

bool write_journal(const char* journal, const SaveUnit& u, bool back) {
    AtomicSave save;
    FILE* fp = save.begin(journal);
    if (!fp) return false;
    std::fprintf(fp, "%s\r\n%d\r\n", back ? "back" : "forward", u.count);
    for (int i = 0; i < u.count; i++) std::fprintf(fp, "%d %s\r\n", u.had_old[i] ? 1 : 0, u.paths[i]);
    return save.end(fp) && save.commit();
}

// One whole line without its CR LF; false at the end, for a line that does
// not fit or holds a NUL.
static bool read_line(FILE* fp, char* out, size_t size) {
    if (!std::fgets(out, (int)size, fp)) return false;
    size_t n = std::strlen(out);
    if (n == 0 || out[n - 1] != '\n') return false;
    out[--n] = '\0';
    if (n > 0 && out[n - 1] == '\r') out[--n] = '\0';
    return true;
}

static bool parse_count(const char* text, int* count) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > SaveUnit::MAX_FILES) return false;
    *count = (int)v;
    return true;
}

static bool parse_entry(const char* text, KnownPath known, char* path, bool* had_old) {
    if ((text[0] != '0' && text[0] != '1') || text[1] != ' ' || !known(text + 2)) return false;
    *had_old = text[0] == '1';
    return suffixed(text + 2, "", path, SaveUnit::MAX_PATH);
}

static bool read_entries(FILE* fp, KnownPath known, SaveUnit& u, bool* back) {
    char line[SaveUnit::MAX_PATH + 8];
    if (!read_line(fp, line, sizeof line)) return false;
    *back = std::strcmp(line, "back") == 0;
    if (!*back && std::strcmp(line, "forward") != 0) return false;
    int count = 0;
    if (!read_line(fp, line, sizeof line) || !parse_count(line, &count)) return false;
    for (u.count = 0; u.count < count; u.count++)
        if (!read_line(fp, line, sizeof line) || !parse_entry(line, known, u.paths[u.count], &u.had_old[u.count]))
            return false;
    return std::fgetc(fp) == EOF;
}

// The whole journal, every path known; false for anything else.
static bool read_journal(const char* journal, KnownPath known, SaveUnit& u, bool* back) {
    FILE* fp = std::fopen(journal, "rb");
    if (!fp) return false;
    bool whole = read_entries(fp, known, u, back);
    std::fclose(fp);
    return whole;
}

// ---- the two ways to end ------------------------------------------------------------------

int roll_forward(const SaveUnit& u, int* at) {
    char tmp[SaveUnit::MAX_PATH + 8];
    for (*at = 0; *at < u.count; ++*at) {
        const char* path = u.paths[*at];
        if (!suffixed(path, ".tmp", tmp, sizeof tmp)) return ENAMETOOLONG;
        if (!exists(tmp)) continue;  // renamed already
        int error = rename_step("rename", tmp, path);
        if (error) return error;
    }
    return 0;
}

static int put_all_back(const SaveUnit& u, int* at) {
    for (*at = 0; *at < u.count; ++*at) {
        int error = put_back(u.paths[*at], u.had_old[*at]);
        if (error) return error;
    }
    return 0;
}

bool roll_back(const char* journal, const SaveUnit& u) {
    write_journal(journal, u, true);  // if it cannot be, a next start rolls forward and fails again
    int at = 0;
    int error = put_all_back(u, &at);
    if (!error) error = sync_unit_folders(u, &at);
    if (error) {
        say_cannot_write(u.paths[at], error);
        return false;
    }
    end_journal(journal, u);
    return true;
}

// The journal goes first: while it stands, every temporary file it names
// may still be renamed into place and every .old file may still be put back.
void end_journal(const char* journal, const SaveUnit& u) {
    remove_step(journal);
    sync_folder_of(journal);
    char leftover[SaveUnit::MAX_PATH + 8];
    for (int i = 0; i < u.count; i++)
        for (const char* suffix : {".tmp", ".old"})
            if (suffixed(u.paths[i], suffix, leftover, sizeof leftover)) remove_step(leftover);
}

bool finish_save(const char* journal, KnownPath known) {
    if (!exists(journal)) return true;
    SaveUnit u;
    bool back = false;
    if (!read_journal(journal, known, u, &back)) {
        remove_step(journal);  // names nothing it may touch
        return true;
    }
    int at = 0, error = 0;
    if (!back) {
        error = roll_forward(u, &at);
        if (!error) error = sync_unit_folders(u, &at);
        if (!error) {
            end_journal(journal, u);
            return true;
        }
        say_cannot_write(u.paths[at], error);
    }
    return roll_back(journal, u);
}
