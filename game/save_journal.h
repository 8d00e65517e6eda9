// The steps of a journaled save (files.h), shared by the save itself and by
// finish_save at the next start. A step gives 0 or the reason it failed and,
// through `at`, the unit's file it failed on.
#pragma once
#include "game/files.h"
#include <cstddef>

// Prints "cannot write PATH: REASON" (an unknown reason as an I/O error).
void say_cannot_write(const char* path, int error);
// "<path><suffix>" into out; false when it does not fit.
bool suffixed(const char* path, const char* suffix, char* out, size_t size);
// Renames from over to, after asking the step hook.
int rename_step(const char* step, const char* from, const char* to);
// Makes every folder of the unit lasting (each run of one folder once).
int sync_unit_folders(const SaveUnit& u, int* at);

// Links each existing file to "<path>.old" and notes which had one.
int keep_old_versions(SaveUnit& u, int* at);
// The journal written whole and synced; false once it has said why.
bool write_journal(const char* journal, const SaveUnit& u, bool back);
// Renames every temporary file of the unit that is still there.
int roll_forward(const SaveUnit& u, int* at);
// Marks the journal "back", puts every old version back and ends the
// journal; false (the journal kept, the reason said) when one cannot be.
bool roll_back(const char* journal, const SaveUnit& u);
// Removes the journal and then the unit's .old and temporary files.
void end_journal(const char* journal, const SaveUnit& u);
