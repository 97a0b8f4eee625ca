// The rows qvdbbuild ships in the effect, overlay, trans-filter and
// transition databases: one per class of the engine's effect catalogue
// (its kind tables, so a class the engine lacks can never be listed),
// grouped into the tables the pages show as categories.
#pragma once

#include <string>
#include <vector>

struct SShippedRow {
    int type;    // effects: 0 colour, 1 video, 2 audio; units: 0
    int subType; // the class's kind
    std::string title;
};

struct SShippedTable {
    std::string name;
    std::vector<SShippedRow> rows;
};

// The tables of a preset database by its name; empty for the databases
// that ship without rows.
std::vector<SShippedTable> ZE_ShippedTables(const std::string& database);

// "CVXVEFilterColorLevel" -> "Color Level" (the prefix and digits split).
std::string ZE_TitleFromClassName(const std::string& className, const std::string& prefix);
