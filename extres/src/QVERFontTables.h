// The registry tables of the pack fonts, generated at build time from
// tools/fonts/QVEFonts.tsv, the same table the build renames the fonts by,
// so every family name exists once. Constant data; any thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"

struct ST_QVER_FONT_ROW {
    const char* pPackPath;        // "together/01.ttf"
    const VXWChar* pFamilyName;   // local family name, blanks included
    const VXWChar* pEnglishName;  // English family name
};

struct ST_QVER_FONT_TABLE {
    const ST_QVER_FONT_ROW* pRows;
    int32_t nRows;
};

extern const ST_QVER_FONT_TABLE g_QVEFDataFonts;  // first registry: 10 rows, font type 0
extern const ST_QVER_FONT_TABLE g_QVEPFDataFonts; // second registry: 5 rows, font type 1
