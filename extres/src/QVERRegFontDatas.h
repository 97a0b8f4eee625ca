// The font registries: CQVERRegFontDatas holds the rows of one font group,
// CQVERRegNormalFonts (type 0) and CQVERRegExtraFonts (type 1) fill theirs
// from the compiled-in tables, and CQVERRegFontPool holds both, first then
// second. Owned by the font manager; used by the thread that loads fonts.
#pragma once

#include <cstdint>

#include "QVERRegFontData.h"
#include "QVExtRes.h"
#include "QVTPtrArray.h"

struct ST_QVER_FONT_TABLE;

class CQVERRegFontDatas : public CQVTPtrArray<CQVERRegFontData> {
public:
    virtual ~CQVERRegFontDatas() = default;
    virtual EQVER_FONT_TYPE GetFontType() const = 0;

protected:
    // Appends a row per table row; 1 when every row was appended.
    int Fill(const ST_QVER_FONT_TABLE& table);
};

class CQVERRegNormalFonts final : public CQVERRegFontDatas {
public:
    // 1 when the first table's rows were all appended.
    int Load();
    EQVER_FONT_TYPE GetFontType() const override { return EQVER_FONT_TYPE_NORMAL; }
};

class CQVERRegExtraFonts final : public CQVERRegFontDatas {
public:
    // 1 when the second table's rows were all appended.
    int Load();
    EQVER_FONT_TYPE GetFontType() const override { return EQVER_FONT_TYPE_EXTRA; }
};

class CQVERRegFontPool final : public CQVTPtrArray<CQVERRegFontDatas> {
public:
    // Fills both registries; 1 on success.
    int Load();
    // Removes the first row (first registry first, rows in order) whose name
    // hash is nameHash; 1 when one was removed.
    int RemoveFamily(uint32_t nameHash);
};
