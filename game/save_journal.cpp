#include "game/save_journal.h"
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int (*save_step_hook)(const char* step, const char* path) = nullptr;

static int hook(const char* step, const char* path) { return save_step_hook ? save_step_hook(step, path) : 0; }

static const char* reason_of(int error) {
    if (error == NOT_AS_JOURNALED) return "not the version the save journaled";
    if (error == NOT_A_FILE) return "not a plain file";
    return std::strerror(error ? error : EIO);
}

void say_cannot_write(const char* path, int error) { std::fprintf(stderr, "cannot write %s: %s\n", path, reason_of(error)); }

void say_cannot_read(const char* path, int error) { std::fprintf(stderr, "cannot read %s: %s\n", path, reason_of(error)); }

bool suffixed(const char* path, const char* suffix, char* out, size_t size) {
    int n = std::snprintf(out, size, "%s%s", path, suffix);
    return n > 0 && (size_t)n < size;
}

// Whether something stands at the name: 0 (no), 1 (yes), or -1 with errno
// set where it cannot be told. Only "no such file" means it is not there.
// A look that is a step of its own asks the hook first.
static int exists(const char* path, const char* step = nullptr) {
    struct stat st;
    int error = step ? hook(step, path) : 0;
    if (!error && lstat(path, &st) == 0) return 1;
    if (!error) error = errno;
    if (error == ENOENT) return 0;
    errno = error;
    return -1;
}

int rename_step(const char* step, const char* from, const char* to) {
    int error = hook(step, to);
    if (error) return error;
    return std::rename(from, to) == 0 ? 0 : errno;
}

// Removes what stands at the name; 0 when nothing is there any more, or
// the reason it stays.
static int remove_step(const char* path, const char* look = nullptr) {
    int there = exists(path, look);
    if (there <= 0) return there == 0 ? 0 : errno;
    int error = hook("remove", path);
    if (!error && unlink(path) != 0 && errno != ENOENT) error = errno;
    return error;
}

// The journal removed: its look is a step of its own, as every look at it is.
static int remove_journal(const char* journal) { return remove_step(journal, "stat"); }

static void remove_leftovers(const char* path) {
    char leftover[SaveUnit::MAX_PATH + 8];
    for (const char* suffix : {".tmp", ".old"})
        if (suffixed(path, suffix, leftover, sizeof leftover)) remove_step(leftover);
}

bool JournalPlace::knows(const char* path) const {
    for (int i = 0; i < count; i++)
        if (std::strcmp(path, files[i]) == 0) return true;
    return false;
}

// ---- content -------------------------------------------------------------------------

uint64_t content_hash(const void* data, size_t n, uint64_t hash) {
    const unsigned char* bytes = (const unsigned char*)data;
    for (size_t i = 0; i < n; i++) hash = (hash ^ bytes[i]) * 1099511628211ULL;
    return hash;
}

static int write_all(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : EIO;
        data += w;
        n -= (size_t)w;
    }
    return 0;
}

int sync_file(int fd, const char* path) {
    int error = hook("sync", path);
    if (error) return error;
    return fsync(fd) == 0 ? 0 : errno;
}

int create_new(const char* path) {
    if (unlink(path) != 0 && errno != ENOENT) return -1;
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Opening without waiting matters only for what is not a plain file: on a
// plain file O_NONBLOCK changes nothing, so the descriptor is kept as it is.
int open_plain(const char* path, bool plain_only, int* fd) {
    *fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (plain_only ? O_NOFOLLOW : 0));
    if (*fd < 0) return plain_only && errno == ELOOP ? NOT_A_FILE : errno;
    struct stat st;
    int error = fstat(*fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : NOT_A_FILE;
    if (error) {
        close(*fd);
        *fd = -1;
    }
    return error;
}

// Hashes the bytes of an open file and, when `copy` is an open file, writes
// them to it too; 0 or the reason.
static int pass_through(int fd, uint64_t* hash, int copy) {
    char buffer[8192];
    *hash = HASH_START;
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        *hash = content_hash(buffer, (size_t)n, *hash);
        int error = copy >= 0 ? write_all(copy, buffer, (size_t)n) : 0;
        if (error) return error;
    }
}

// The hash of a plain file's content (see open_plain); with `copy_to`, a
// synced copy of it there, a new file (keep_old has cleared the name).
static int hash_file(const char* path, bool plain_only, uint64_t* hash, const char* copy_to = nullptr) {
    int fd = -1;
    int error = open_plain(path, plain_only, &fd);
    if (error) return error;
    int copy = copy_to ? open(copy_to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666) : -1;
    error = copy_to && copy < 0 ? errno : pass_through(fd, hash, copy);
    if (copy >= 0) {
        if (!error) error = sync_file(copy, copy_to);
        if (close(copy) != 0 && !error) error = errno;
    }
    close(fd);
    return error;
}

// 0 when the file holds the content the hash was taken of; ENOENT when it
// is not there, NOT_AS_JOURNALED when it holds something else or is not a
// plain file (a leftover: not even a link).
static int holds(const char* path, bool leftover, uint64_t hash) {
    uint64_t found = 0;
    int error = hash_file(path, leftover, &found);
    if (error == NOT_A_FILE) return NOT_AS_JOURNALED;
    if (error) return error;
    return found == hash ? 0 : NOT_AS_JOURNALED;
}

// ---- the lock ------------------------------------------------------------------------

// The lock file, a plain file of its own: a link, a pipe or anything else
// at its name is removed first (a folder there cannot be: -1).
static int open_lock_file(const char* path) {
    struct stat st;
    if (lstat(path, &st) == 0 && !S_ISREG(st.st_mode) && unlink(path) != 0) return -1;
    int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    close(fd);
    return -1;
}

// The wait is a poll, so a quit asked for while another copy of the game
// holds the lock (stopped, or stuck on a dead mount) is heard.
static const int LOCK_LOOK_US = 20 * 1000;

int take_save_lock(const char* path, bool (*stop_waiting)()) {
    int fd = open_lock_file(path);
    if (fd < 0) return -1;
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (stop_waiting && stop_waiting()) {
            close(fd);
            return LOCK_STOPPED;
        }
        usleep(LOCK_LOOK_US);
    }
    close(fd);
    return -1;
}

void let_go_save_lock(int fd) {
    if (fd >= 0) close(fd);  // closing lets go of the lock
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

// Makes a folder's entries (a rename) lasting; 0 or the reason it failed.
// A file system that cannot sync a folder (EINVAL) has nothing to sync.
static int sync_folder(const char* folder) {
    int error = hook("sync", folder);
    if (error) return error;
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    error = (fsync(fd) == 0 || errno == EINVAL) ? 0 : errno;
    close(fd);
    return error;
}

static int sync_folder_of(const char* path) {
    char folder[SaveUnit::MAX_PATH];
    folder_of(path, folder, sizeof folder);
    return sync_folder(folder);
}

int sync_unit_folders(const SaveUnit& u, char* failed, size_t size) {
    char folder[SaveUnit::MAX_PATH], synced[SaveUnit::MAX_PATH] = "";
    for (int i = 0; i < u.count; i++) {
        folder_of(u.paths[i], folder, sizeof folder);
        if (std::strcmp(folder, synced) == 0) continue;
        int error = sync_folder(folder);
        if (error) {
            std::snprintf(failed, size, "%s", folder);
            return error;
        }
        std::snprintf(synced, sizeof synced, "%s", folder);
    }
    return 0;
}

// ---- the old versions ----------------------------------------------------------------

// link() cannot make a second name on this file system (FAT and exFAT,
// some network and FUSE mounts); ENOTSUP is EOPNOTSUPP on Linux.
static bool links_unsupported(int error) {
    for (int reason : {EPERM, EOPNOTSUPP, ENOTSUP, EXDEV, EMLINK, ENOSYS})
        if (error == reason) return true;
    return false;
}

// A second link to the file at `old`: 0, the reason it failed, or
// COPY_INSTEAD where the file system has no links, or where the file is
// itself a link (a .old is always a plain file of its own).
static const int COPY_INSTEAD = -3;
static int link_old(const char* path, const char* old, bool is_link) {
    if (is_link) return COPY_INSTEAD;
    int error = hook("keep", path);
    if (!error && link(path, old) != 0) error = errno;
    return links_unsupported(error) ? COPY_INSTEAD : error;
}

// "<path>.old" as a second link to the file, or a synced copy of it where
// the file system has no links or the file is a link, and the hash of its
// content. A path that holds no file keeps nothing, nor a link to nothing,
// nor one that holds a folder (its rename fails and the unit rolls back). Whatever stands at the .old name (a
// leftover of an earlier save, a link) goes first; what cannot be removed
// there (a folder) is the failure, with *in_the_way set.
static int keep_old(const char* path, bool* kept, uint64_t* hash, bool* in_the_way) {
    char old[SaveUnit::MAX_PATH + 8];
    *kept = false;
    if (!suffixed(path, ".old", old, sizeof old)) return ENAMETOOLONG;
    *in_the_way = unlink(old) != 0 && errno != ENOENT;
    if (*in_the_way) return errno;
    struct stat st;
    if (lstat(path, &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode)) return 0;
    bool is_link = S_ISLNK(st.st_mode);
    if (is_link && stat(path, &st) != 0 && errno == ENOENT) return 0;  // a dangling link is a missing file
    int error = link_old(path, old, is_link);
    if (error == COPY_INSTEAD) {
        error = hook("copy", path);
        if (!error) error = hash_file(path, false, hash, old);
    } else if (!error) {
        error = hash_file(path, false, hash);
    }
    *kept = !error;
    return error;
}

int keep_old_versions(SaveUnit& u, char* failed, size_t size) {
    char tmp[SaveUnit::MAX_PATH + 8];
    for (int i = 0; i < u.count; i++) {
        const char* path = u.paths[i];
        bool in_the_way = false;
        int error = suffixed(path, ".tmp", tmp, sizeof tmp) ? hash_file(tmp, true, &u.new_hash[i]) : ENAMETOOLONG;
        if (!error) error = keep_old(path, &u.had_old[i], &u.old_hash[i], &in_the_way);
        if (error) {
            std::snprintf(failed, size, "%s%s", path, in_the_way ? ".old" : "");
            return error;
        }
    }
    return 0;
}

// The old version back in place: a file that had one gets it unless it
// holds it still (never renamed, or put back already), a file that had none
// is removed when it holds the new content (one never renamed is not there;
// a folder stays).
static int put_back(const char* path, bool had_old, uint64_t old_hash, uint64_t new_hash) {
    char old[SaveUnit::MAX_PATH + 8];
    if (!suffixed(path, ".old", old, sizeof old)) return ENAMETOOLONG;
    if (had_old) {
        int error = holds(path, false, old_hash);
        if (error == 0) return 0;
        int there = exists(old);
        if (there <= 0) return there == 0 ? error : errno;
        error = holds(old, true, old_hash);
        return error ? error : rename_step("restore", old, path);
    }
    struct stat st;
    if (lstat(path, &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode)) return 0;
    int error = holds(path, false, new_hash);
    if (error == ENOENT) return 0;  // a dangling link the save never replaced
    if (!error) error = hook("restore", path);
    if (error) return error;
    return unlink(path) == 0 || errno == ENOENT ? 0 : errno;
}

// ---- the journal ------------------------------------------------------------------------
//
// "forward" or "back", the number of files, then a line "K OLD NEW PATH" for
// each file (K 1 when its old version was kept, OLD and NEW the hashes of
// its old and new content in 16 hex digits), then "check HASH", the hash of
// every byte before it; CR LF ends each line.

static const size_t JOURNAL_MAX = SaveUnit::MAX_FILES * (SaveUnit::MAX_PATH + 48) + 64;

static int format_journal(char* out, size_t size, const SaveUnit& u, bool back) {
    int n = std::snprintf(out, size, "%s\r\n%d\r\n", back ? "back" : "forward", u.count);
    for (int i = 0; i < u.count && n > 0 && (size_t)n < size; i++)
        n += std::snprintf(out + n, size - n, "%d %016" PRIx64 " %016" PRIx64 " %s\r\n", u.had_old[i] ? 1 : 0,
                           u.old_hash[i], u.new_hash[i], u.paths[i]);
    if (n > 0 && (size_t)n < size)
        n += std::snprintf(out + n, size - n, "check %016" PRIx64 "\r\n", content_hash(out, (size_t)n));
    return n > 0 && (size_t)n < size ? n : -1;
}

bool write_journal(const char* journal, const SaveUnit& u, bool back) {
    static char text[JOURNAL_MAX];
    int n = format_journal(text, sizeof text, u, back);
    if (n < 0) {
        say_cannot_write(journal, ENAMETOOLONG);
        return false;
    }
    AtomicSave save;
    FILE* fp = save.begin(journal);
    if (!fp) return false;
    std::fwrite(text, 1, (size_t)n, fp);  // end sees a failed write
    return save.end(fp) && save.commit();
}

// Reads up to `size` bytes; their number, or -1 with errno set.
static long read_up_to(int fd, char* out, size_t size) {
    size_t n = 0;
    while (n < size) {
        ssize_t r = read(fd, out + n, size - n);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        n += (size_t)r;
    }
    return (long)n;
}

// The journal's text, read whole into out: 0 with its length in *n (-1 when
// it is longer than any journal), or the reason it cannot be read. ENOENT
// only when there is none: it is stat-ed first, and a pipe, a link or a
// folder at its name is NOT_A_FILE.
static int read_whole(const char* journal, char* out, size_t size, long* n) {
    struct stat st;
    int error = hook("stat", journal);
    if (!error && lstat(journal, &st) != 0) error = errno;
    if (error) return error;
    if (!S_ISREG(st.st_mode)) return NOT_A_FILE;
    int fd = -1;
    error = hook("open", journal);
    if (!error) error = open_plain(journal, true, &fd);
    if (error) return error == ENOENT ? EIO : error;  // it was there a moment ago
    error = hook("read", journal);
    *n = error ? 0 : read_up_to(fd, out, size);
    if (!error && *n < 0) error = errno;
    close(fd);
    if (!error && *n == (long)size) *n = -1;
    return error;
}

// Walks the journal's text line by line.
struct Lines {
    const char* at;
    const char* end;
    // The next line without its CR LF, NUL-terminated in out; false at the
    // end, for a line without CR LF, one that does not fit or holds a NUL.
    bool next(char* out, size_t size) {
        const char* eol = (const char*)std::memchr(at, '\n', (size_t)(end - at));
        if (!eol || eol == at || eol[-1] != '\r') return false;
        size_t n = (size_t)(eol - 1 - at);
        if (n >= size || std::memchr(at, '\0', n)) return false;
        std::memcpy(out, at, n);
        out[n] = '\0';
        at = eol + 1;
        return true;
    }
};

static bool parse_count(const char* text, int* count) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > SaveUnit::MAX_FILES) return false;
    *count = (int)v;
    return true;
}

// 16 lower-case hex digits and then a space.
static bool parse_hash(const char* text, uint64_t* hash) {
    for (int i = 0; i < 16; i++)
        if (!std::strchr("0123456789abcdef", text[i]) || text[i] == '\0') return false;
    if (text[16] != ' ') return false;
    *hash = std::strtoull(text, nullptr, 16);
    return true;
}

// Whether one of the unit's first n files is `path`.
static bool listed(const SaveUnit& u, int n, const char* path) {
    for (int i = 0; i < n; i++)
        if (std::strcmp(u.paths[i], path) == 0) return true;
    return false;
}

// One entry; a file the place does not know, or one named before, makes the
// journal damaged (a second entry could undo what the first put back).
static bool parse_entry(const char* text, const JournalPlace& place, SaveUnit& u, int i) {
    if ((text[0] != '0' && text[0] != '1') || text[1] != ' ') return false;
    if (!parse_hash(text + 2, &u.old_hash[i]) || !parse_hash(text + 19, &u.new_hash[i])) return false;
    const char* path = text + 36;
    if (!place.knows(path) || listed(u, i, path)) return false;
    u.had_old[i] = text[0] == '1';
    return suffixed(path, "", u.paths[i], SaveUnit::MAX_PATH);
}

// The text before the check line, when the check line holds its hash.
static bool checked(const char* text, long n, long* body) {
    const long CHECK_LEN = 6 + 16 + 2;  // "check " HASH CR LF
    if (n < CHECK_LEN) return false;
    *body = n - CHECK_LEN;
    char expected[32];
    std::snprintf(expected, sizeof expected, "check %016" PRIx64 "\r\n", content_hash(text, (size_t)*body));
    return std::memcmp(text + *body, expected, (size_t)CHECK_LEN) == 0;
}

static bool parse_journal(const char* text, long n, const JournalPlace& place, SaveUnit& u, bool* back) {
    long body = 0;
    if (!checked(text, n, &body)) return false;
    Lines lines = {text, text + body};
    char line[SaveUnit::MAX_PATH + 48];
    if (!lines.next(line, sizeof line)) return false;
    *back = std::strcmp(line, "back") == 0;
    if (!*back && std::strcmp(line, "forward") != 0) return false;
    int count = 0;
    if (!lines.next(line, sizeof line) || !parse_count(line, &count)) return false;
    for (u.count = 0; u.count < count; u.count++)
        if (!lines.next(line, sizeof line) || !parse_entry(line, place, u, u.count)) return false;
    return lines.at == lines.end;
}

// What the place's journal is.
enum class Found { NONE, WHOLE, DAMAGED, UNREADABLE };

// The journal read whole, its check holding and every path known: WHOLE,
// with its unit and way. UNREADABLE has said why.
static Found read_journal(const JournalPlace& place, SaveUnit& u, bool* back) {
    static char text[JOURNAL_MAX];
    long n = 0;
    int error = read_whole(place.journal, text, sizeof text, &n);
    if (error == ENOENT) return Found::NONE;
    if (error) {
        say_cannot_read(place.journal, error);
        return Found::UNREADABLE;
    }
    return n >= 0 && parse_journal(text, n, place, u, back) ? Found::WHOLE : Found::DAMAGED;
}

// ---- the two ways to end ------------------------------------------------------------------

// Every file brought to its new version: its temporary file renamed over it
// when that holds the new content, or, with the temporary file gone, the
// file itself holding it already.
static int roll_forward(const SaveUnit& u, int* at) {
    char tmp[SaveUnit::MAX_PATH + 8];
    for (*at = 0; *at < u.count; ++*at) {
        const char* path = u.paths[*at];
        if (!suffixed(path, ".tmp", tmp, sizeof tmp)) return ENAMETOOLONG;
        int pending = exists(tmp);
        if (pending < 0) return errno;
        int error = holds(pending ? tmp : path, pending, u.new_hash[*at]);
        if (!error && pending) error = rename_step("rename", tmp, path);
        if (error) return error;
    }
    return 0;
}

static int put_all_back(const SaveUnit& u, int* at) {
    for (*at = 0; *at < u.count; ++*at) {
        int error = put_back(u.paths[*at], u.had_old[*at], u.old_hash[*at], u.new_hash[*at]);
        if (error) return error;
    }
    return 0;
}

// The folders synced; false once it has said why.
static bool unit_synced(const SaveUnit& u) {
    char folder[SaveUnit::MAX_PATH];
    int error = sync_unit_folders(u, folder, sizeof folder);
    if (error) say_cannot_write(folder, error);
    return !error;
}

bool roll_back(const char* journal, const SaveUnit& u) {
    if (!write_journal(journal, u, true)) return false;
    int at = 0;
    int error = put_all_back(u, &at);
    if (error) {
        say_cannot_write(u.paths[at], error);
        return false;
    }
    return unit_synced(u) && end_journal(journal, u);
}

// The journal goes first, lasting: while it stands, every temporary file it
// names may still be renamed into place and every .old file may still be
// put back. Where its removal cannot be made lasting the leftovers stay for
// the next start.
bool end_journal(const char* journal, const SaveUnit& u) {
    int error = remove_journal(journal);
    if (error) {
        say_cannot_write(journal, error);
        return false;
    }
    if (sync_folder_of(journal) != 0) return true;  // it is gone; the next start has nothing to end
    remove_leftovers(journal);
    for (int i = 0; i < u.count; i++) remove_leftovers(u.paths[i]);
    return true;
}

// The unit brought forward or, where it cannot be, back.
static bool finish_unit(const char* journal, const SaveUnit& u, bool back) {
    if (back) return roll_back(journal, u);
    int at = 0;
    int error = roll_forward(u, &at);
    if (error) {
        say_cannot_write(u.paths[at], error);
        return roll_back(journal, u);
    }
    // every file is new: where the folder or the journal fails, the next start ends it
    return unit_synced(u) && end_journal(journal, u);
}

Recovery finish_save_locked(const JournalPlace& place) {
    SaveUnit u;
    bool back = false;
    switch (read_journal(place, u, &back)) {
    case Found::NONE: return Recovery::NO_JOURNAL;
    case Found::UNREADABLE: return Recovery::NOT_WHOLE;
    case Found::DAMAGED:  // it names nothing it may touch
        std::fprintf(stderr, remove_journal(place.journal) == 0 ? "%s was damaged: removed it, touching nothing else\n"
                                                                : "%s is damaged: left it, touching nothing\n",
                     place.journal);
        return Recovery::DAMAGED;
    case Found::WHOLE: break;
    }
    return finish_unit(place.journal, u, back) ? Recovery::FINISHED : Recovery::NOT_WHOLE;
}

// Once the place is whole, what cut-off saves left beside its files goes;
// not in a start that removed a damaged journal, which touches nothing else.
bool finish_save(const JournalPlace& place, bool* stopped) {
    int lock = take_save_lock(place.lock, place.stop_waiting);
    if (stopped) *stopped = lock == LOCK_STOPPED;
    if (lock == LOCK_STOPPED) return false;
    Recovery found = finish_save_locked(place);
    if (found == Recovery::NO_JOURNAL || found == Recovery::FINISHED) {
        remove_leftovers(place.journal);
        for (int i = 0; i < place.count; i++) remove_leftovers(place.files[i]);
    }
    let_go_save_lock(lock);
    return found != Recovery::NOT_WHOLE;
}
