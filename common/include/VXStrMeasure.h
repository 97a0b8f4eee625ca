// CVXStrMeasure: measures strings (widths, heights, ascent, descent) in one
// realised font for line breaking and layout; VXI_CreateStrMeasure makes the
// Qt measurer, which measures at the fixed 96 dpi with no screen involved.
// Owned by its caller; the font is not owned and must outlive the measurer.
// One thread at a time (any thread).
#pragma once

#include "VXBase.h"
#include "VXDefs.h"
#include "VXGeometry.h"

class CVXFont;
class CVXWString;

class VX_API CVXStrMeasure : public CVXBase {
public:
    CVXStrMeasure() = default;
    CVXStrMeasure(const CVXStrMeasure&) = delete;
    CVXStrMeasure& operator=(const CVXStrMeasure&) = delete;

    // Every measure answers 0 (and {0, 0}) when the font realised nothing.
    // A zero width answers half the width of "_", a zero height the height
    // of "A"; trailing spaces count.
    virtual float GetCharWidth(VXWChar ch) = 0;
    virtual float GetStrWidth(const VXWChar* text, int length) = 0;
    virtual float GetStrHeight(const VXWChar* text, int length) = 0;
    // 1 with size measured; 0 and {0, 0} for no text.
    virtual int GetStrSize(const VXWChar* text, int length, ST_FSIZE& size) = 0;
    virtual int GetStrSize(const CVXWString* text, ST_FSIZE& size) = 0;
    // Top of the line cell to the baseline, and baseline to its bottom.
    virtual float GetAscent() = 0;
    virtual float GetDescent() = 0;
    // The font's GetFontMargin.
    virtual float GetFontMargin() = 0;
};

// A new measurer for font (null allowed: it measures 0), the caller's.
VX_API CVXStrMeasure* VXI_CreateStrMeasure(CVXFont* font);
