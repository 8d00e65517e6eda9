// Data files: integers read one at a time, files written whole and atomically.
#pragma once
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

// Atomic write: begin opens "<path>.tmp" in the same folder; commit checks
// every write, flushes, and renames it over path. false on any failure (the
// temporary file is removed and the old file stays as it was).
FILE* atomic_begin(const char* path);
bool atomic_commit(FILE* tmp, const char* path);
// The whole file as "%d\n" lines, atomically.
bool write_int_lines(const char* path, const int* v, int n);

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
