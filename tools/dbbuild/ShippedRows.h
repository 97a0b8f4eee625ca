// The rows qvdbbuild ships in the effect, overlay, trans-filter and
// transition databases: one per class of the engine's effect catalogue
// (its kind tables, so a class the engine lacks can never be listed) that
// the program's effect records name, under the program's id of the class,
// grouped into the tables the pages show as categories; and the object
// pages' presets: a shape per engine shape sub-id, a sticker per picture of
// the sticker pack (by folder), text styles in four tables; a background
// per engine background sub-id; and the sample pack's every sound in the
// three tables of its category row.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct SShippedRow {
    int type;    // effects: 0 colour, 1 video, 2 audio; backgrounds: the unit's sub-id; other units: 0
    int subType; // effects: the program's effect id of the class (its wrappers' and the pages' id,
                 // not the engine's kind); units: the preset's index; backgrounds: -1 (none)
    std::string title;
    int titleId; // the name's text id: the databases store it, the text tables hold the name
    std::string service; // the engine service of an effect's or background's class; empty for audio and other units
    int thumbId = 0;     // the PNG resource of its picture (ZE_SHIPPED_THUMBS on), 0 for none
};

struct SShippedTable {
    std::string name;
    std::vector<SShippedRow> rows;
};

// The shipped pictures' PNG resource ids (THUMB), a range no skin picture
// uses: a class's picture by its category and kind (an overlay shares its
// effect's), a shape's or background's by its sub-id, a sticker's by its
// index, a sample's by its number.
constexpr int ZE_SHIPPED_THUMBS = 20000;

// The tables of a preset database by its name; empty for the databases
// that ship without rows.
std::vector<SShippedTable> ZE_ShippedTables(const std::string& database);

// The name of every listed class by its text id (the text tables' lines).
std::vector<std::pair<int, std::string>> ZE_ShippedTexts();

// "CVXVEFilterColorLevel" -> "Color Level" (the prefix and digits split).
std::string ZE_TitleFromClassName(const std::string& className, const std::string& prefix);
