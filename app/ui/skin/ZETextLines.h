// Texts with emphasised parts: a marker text cuts a text into runs, the part
// between a pair of markers emphasised, each run measured with its font; and
// drawing such a text centred in a rectangle, emphasised runs brighter. Free
// functions; UI thread.
#pragma once

#include "gdi/Dc.h"
#include "VXArray.h"
#include "VXWString.h"

struct STZE_TEXT_RUN {
    bool emphasised = false;
    int width = 0; // pixels, measured with the run's font
    CVXWString text;
};

// Empties runs and cuts text at every marker: the first run is plain, and a
// run after a plain one is emphasised when another marker still follows, so
// a single trailing marker emphasises nothing. Runs between adjacent markers
// are kept (empty); a non-empty remainder after the last marker is a plain
// run. Each run is measured with plainFont or emphasisFont and its width
// added to size->cx (size may be null). Answers the number of runs (1: the
// text holds no emphasis); 0 for a null text or marker. An empty marker
// marks nothing.
int ZE_SplitTextToLines(const VXWChar* text, const VXWChar* marker, gdi::HFONT plainFont, gdi::HFONT emphasisFont,
                        gdi::SIZE* size, CVXArray<STZE_TEXT_RUN>& runs);

// Draws the runs of text side by side, centred as a whole in rect and each
// centred vertically: plain runs with normalFont in 0xAAAAAA, emphasised ones
// with highlightFont in 0xFFFFFF, on a transparent background (the mode is
// left so). rect's left and right end as the last run's cell. Nothing for a
// text with a single run or a null context or rectangle.
void ZE_DrawTextLinesCentered(gdi::Dc* dc, gdi::RECT* rect, const VXWChar* text, const VXWChar* marker,
                              gdi::HFONT normalFont, gdi::HFONT highlightFont);
