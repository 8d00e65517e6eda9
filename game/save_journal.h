// The steps of a journaled save (files.h), shared by the save itself and by
// finish_save at the next start. A step gives 0 or the reason it failed and,
// through `at`, the unit's file it failed on.
#pragma once
#include "game/files.h"
#include <cstddef>
#include <cstdint>

// Reasons of our own: a file is not the version the journal says it is;
// something other than a plain file (a link, a pipe, a folder) stands at a
// name the save reads.
const int NOT_AS_JOURNALED = -1;
const int NOT_A_FILE = -2;

// Prints "cannot write PATH: REASON" (an unknown reason as an I/O error).
void say_cannot_write(const char* path, int error);
// The same as "cannot read PATH: REASON".
void say_cannot_read(const char* path, int error);
// "<path><suffix>" into out; false when it does not fit.
bool suffixed(const char* path, const char* suffix, char* out, size_t size);
// Renames from over to, after asking the step hook.
int rename_step(const char* step, const char* from, const char* to);
// Makes every folder of the unit lasting (each run of one folder once); on a
// failure the folder's name goes to `failed`.
int sync_unit_folders(const SaveUnit& u, char* failed, size_t size);

// FNV-1a (64 bits) over n bytes, going on from `hash`.
const uint64_t HASH_START = 1469598103934665603ULL;
uint64_t content_hash(const void* data, size_t n, uint64_t hash = HASH_START);

// Makes an open file's content lasting, after asking the step hook ("sync"
// with the file's path); 0 or the reason.
int sync_file(int fd, const char* path);
// A file open for reading that never waits on a pipe or a device: anything
// but a plain file is NOT_A_FILE, and so is a link when `plain_only` (a
// leftover of a save is always a plain file of its own). 0 or the reason.
int open_plain(const char* path, bool plain_only, int* fd);
// A new file at `path`, open for writing: whatever stood at the name (a
// leftover, a link, a pipe) is removed first and the file is created anew,
// never through a link. -1 with errno set (EISDIR for a folder in the way).
int create_new(const char* path);

// The lock on `path` (created when missing; anything but a plain file there
// is replaced), held until let go; the second taker waits, asking
// `stop_waiting` (when set) every few milliseconds. -1 where it cannot be had
// (a read-only folder, a file system without locks, a folder at its name):
// the caller goes on without it. LOCK_STOPPED when stop_waiting said so.
const int LOCK_STOPPED = -2;
int take_save_lock(const char* path, bool (*stop_waiting)());
void let_go_save_lock(int fd);

// Notes the content of each new temporary file, then keeps each existing
// file as "<path>.old" (a second link, or a synced copy where the file
// system has no links) and notes its content. On a failure the path to name
// (the file, or a .old that cannot be cleared away) goes to `failed`.
int keep_old_versions(SaveUnit& u, char* failed, size_t size);
// The journal written whole and synced; false once it has said why.
bool write_journal(const char* journal, const SaveUnit& u, bool back);
// Marks the journal "back", then puts every old version back and ends the
// journal. false (the reason said) when the mark cannot be made lasting
// (nothing is put back, the journal stays as it was) or an old version
// cannot be put back (the "back" journal stays for the next start).
bool roll_back(const char* journal, const SaveUnit& u);
// Removes the journal and then the unit's .old and temporary files. A
// journal that cannot be looked at or removed is named ("cannot write
// JOURNAL: REASON") and stays with everything beside it: false.
bool end_journal(const char* journal, const SaveUnit& u);
// What finish_save_locked found and did.
enum class Recovery {
    NO_JOURNAL,  // nothing to do
    FINISHED,    // a cut-off save ended, forward or back
    DAMAGED,     // a damaged journal removed, nothing else touched
    NOT_WHOLE,   // the journal cannot be read or its unit cannot be made whole
};
// finish_save for a save that holds the place's lock already; the
// leftovers of the place's other files are left to the start.
Recovery finish_save_locked(const JournalPlace& place);
