// The steps of a journaled save (files.h), shared by the save itself and by
// finish_save at the next start. A step gives 0 or the reason it failed and,
// through `at`, the unit's file it failed on.
#pragma once
#include "game/files.h"
#include <cstddef>
#include <cstdint>

// A reason of our own: a file is not the version the journal says it is.
const int NOT_AS_JOURNALED = -1;

// Prints "cannot write PATH: REASON" (an unknown reason as an I/O error).
void say_cannot_write(const char* path, int error);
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

// The lock on `path` (created when missing), held until let go; the second
// taker waits. -1 where it cannot be had (a read-only folder, a file system
// without locks): the caller goes on without it.
int take_save_lock(const char* path);
void let_go_save_lock(int fd);

// Notes the content of each new temporary file, then keeps each existing
// file as "<path>.old" (a second link, or a synced copy where the file
// system has no links) and notes its content.
int keep_old_versions(SaveUnit& u, int* at);
// The journal written whole and synced; false once it has said why.
bool write_journal(const char* journal, const SaveUnit& u, bool back);
// Marks the journal "back", then puts every old version back and ends the
// journal. false (the reason said) when the mark cannot be made lasting
// (nothing is put back, the journal stays as it was) or an old version
// cannot be put back (the "back" journal stays for the next start).
bool roll_back(const char* journal, const SaveUnit& u);
// Removes the journal and then the unit's .old and temporary files.
void end_journal(const char* journal, const SaveUnit& u);
// finish_save for a save that holds the place's lock already; the
// leftovers of the place's other files are left to the start.
bool finish_save_locked(const JournalPlace& place);
