// Tab-separated tables under tests/data: rows of fields, "#" lines skipped.
#pragma once
#include <string>
#include <vector>

using TableRow = std::vector<std::string>;

// The rows of tests/data/<name>; an unreadable file gives no rows.
std::vector<TableRow> read_table(const std::string& name);
// A field as an integer ("-" and anything unreadable give `otherwise`).
int table_int(const std::string& field, int otherwise = 0);
