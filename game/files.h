// Data files: integers read one at a time, files written whole and atomically.
#pragma once
#include <cstdint>
#include <cstdio>
struct GameState;

// Reads the next decimal integer. A value that cannot be read (end of file,
// a token that is not a number, a number outside the int range) leaves *out
// unchanged, returns false, and ends the reading of this stream: every later
// read finds nothing until the stream is rewound. A UTF-8 byte-order mark at
// the start of the file is skipped.
bool read_int(FILE* fp, int* out);
// Reads up to n values into dst[0..n-1] in order.
void read_ints(FILE* fp, int* dst, int n);

// Rewinds a stream (null is ignored).
void rewind_stream(FILE* fp);
// Closes a stream that is open and sets it to null.
void close_stream(FILE*& fp);

// Files written whole and atomically, one alone or several as one unit.
// Each file goes to "<path>.tmp" in its own folder, created anew (whatever
// stood at that name removed first, never written through a link; a folder
// there is the failure, named), and is flushed and synced to disk; only when
// every file of the unit is complete are they renamed over the old ones, in
// the order they were begun, and their folders synced. Any
// failure before the renames leaves every old file as it was and removes the
// unit's temporary files. Every failure prints one line on stderr,
// "cannot write PATH: REASON" (a folder's sync names the folder, an obstacle
// at a .tmp or .old name names that). A temporary file left over by a killed
// save is replaced by the next save of its file.
//
// A unit with a journal is one unit on disk too, whatever cuts it off. Its
// save holds the place's lock from its first file to its end, so two saves
// or recoveries never interleave. Before its first rename each old file is
// kept as "<path>.old" (a second link to it, or a synced copy where the file
// system has no links) and the journal is written atomically and synced: the
// unit's files, with a hash of each one's old and new content, and a check
// of the journal's own text. A rename that fails marks the journal "back"
// and, once that mark is lasting, every file gets its old version back; a
// mark that cannot be written leaves everything as the "forward" journal
// says. A kill at any point leaves the journal for finish_save, which the
// next start runs. The .old files and the journal go when the unit is over,
// either way.

// A journaled unit's place: its journal, its lock file, every file the
// journal may name, and what a wait for the lock asks every few
// milliseconds: true ends the wait (a quit asked for), touching nothing.
struct JournalPlace {
    const char* journal;
    const char* lock;
    const char* const* files;
    int count;
    bool (*stop_waiting)() = nullptr;
    bool knows(const char* path) const;
};

// The files of a unit, whether each had an old version kept, and the hashes
// of each one's old and new content.
struct SaveUnit {
    static const int MAX_FILES = 32;
    static const int MAX_PATH = 240;
    char paths[MAX_FILES][MAX_PATH] = {};
    bool had_old[MAX_FILES] = {};
    uint64_t old_hash[MAX_FILES] = {};
    uint64_t new_hash[MAX_FILES] = {};
    int count = 0;
};

class AtomicSave {
public:
    AtomicSave() = default;
    // A unit journaled in the place.
    explicit AtomicSave(const JournalPlace& place) : place_(&place) {}
    AtomicSave(const AtomicSave&) = delete;
    AtomicSave& operator=(const AtomicSave&) = delete;
    // Removes the temporary files that were not renamed (unless a journal
    // left for the next start still names them) and lets go of the lock.
    ~AtomicSave();

    // The next file's temporary file, open for writing; null on failure
    // (and after any earlier failure of the unit). A journaled unit first
    // takes its lock and finishes a save of its place that was cut off.
    FILE* begin(const char* path);
    // Checks every write of the file begun last, flushes, syncs and closes it.
    bool end(FILE* fp);
    // A whole file of "%d" lines, begun and ended.
    bool int_lines(const char* path, const int* v, int n);
    // Renames every file into place and syncs the folders.
    bool commit();

private:
    bool fail(const char* path, int error);
    bool place_all();
    bool synced();
    bool commit_journaled();
    SaveUnit unit_;
    int placed_ = 0;  // of the files, renamed into place
    bool failed_ = false;
    bool journal_left_ = false;  // the next start finishes the unit
    const JournalPlace* place_ = nullptr;
    int lock_ = -1;
};

// Finishes a journaled save that a kill, a crash or a power loss cut off,
// under the place's lock. Only a journal that is not there at all (ENOENT)
// means there is nothing to do. One that cannot be stat-ed, opened or read,
// or that is not a plain file, ends the recovery touching nothing ("cannot
// read JOURNAL: REASON"): false, and the next start tries again. A journal
// read whole whose check holds and that names only files the place knows is
// rolled forward: every temporary file it names that still holds the new
// content is renamed over its file, and a file whose temporary file is gone
// must hold the new content already. When it says "back", or a file cannot
// be brought forward, it is rolled back: every kept old version put back (a
// file whose .old is gone must hold the old content already), every file
// that had none removed when it holds the new content. Then the journal is
// removed. A journal read whole that is cut off, fails its check or names
// any other file is damaged: it is removed with a line saying so, and
// nothing else is touched. The .tmp and .old files left beside the place's
// files go only when there was no journal or the unit was finished. false
// (with the line on stderr) when the unit could not be made whole; the
// journal and every leftover then stay for the next start. A wait for the
// lock that stop_waiting ends gives false, says nothing and sets *stopped.
bool finish_save(const JournalPlace& place, bool* stopped = nullptr);

// Called, when set, before each change a save makes to its folders
// ("keep" a link, "copy" an old version, "rename", "restore", "remove",
// "sync" a file or a folder), with the path it changes, and before each
// look at a journal ("stat", "open", "read"); a non-zero result is taken as
// that step's failure reason. Tests use it to stop or fail a save at a
// chosen step.
extern int (*save_step_hook)(const char* step, const char* path);

// One file alone as "%d" lines, atomically.
bool write_int_lines(const char* path, const int* v, int n);
// Opens a data file for reading without ever waiting on it: a plain file
// (also through a link) is opened; a pipe, a socket, a device or a folder
// at its name is never read. A failure prints "cannot read PATH: REASON"
// ("not a plain file" for anything else there) and gives null.
FILE* open_data_file(const char* path);
// Closes fp and opens path for reading on it as above; false on failure.
bool reopen_for_reading(FILE*& fp, const char* path);

// Settings (sys/config.txt, 20 values) and records (sys/score.txt, 1080).
void read_settings(GameState& g);   // from fp_config's start
void read_records(GameState& g);    // from fp_score's start
// Writes the whole file, then reopens the stream on the new content.
// A failure ends the program with result 1 (quit_game).
void write_settings(GameState& g);
void write_records(GameState& g);
// Closes, reopens and reads sys/config.txt again (result 1 when it cannot).
void reread_settings(GameState& g);

// Two-digit groups per difficulty: group d of v is (v / 100^d) % 100.
int group_of(int v, int d);
// v with group d raised by one, unchanged when that group is already 99
// or d is outside 0..3.
int raise_group(int v, int d);

// The record cell of a board, category and field; null when any is out of range.
int* score_cell(GameState& g, int board, int category, int field);
