/*
 * Reads tab-separated tables from the test data folder into rows of string fields, skipping blank
 * and "#" lines, and turns a field into an integer with a fallback.
 */
#include "support/tables.h"
#include <cstdlib>
#include <fstream>

std::vector<TableRow> read_table(const std::string& name) {
    std::vector<TableRow> rows;
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        TableRow row;
        size_t at = 0;
        // A field ends at each tab and the rest of the line is the last one, so "a\t\tb" gives
        // three fields with an empty middle.
        for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            row.push_back(line.substr(at, tab - at));
        row.push_back(line.substr(at));
        rows.push_back(row);
    }
    return rows;
}

int table_int(const std::string& field, int otherwise) {
    if (field.empty() || field == "-") return otherwise;
    char* end = nullptr;
    long v = std::strtol(field.c_str(), &end, 10);
    // Trailing text, as in "12x", gives `otherwise`.
    return *end == '\0' ? (int)v : otherwise;
}
