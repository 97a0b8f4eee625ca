/*
 * Splits a text at a marker string into plain and emphasised runs, and draws such runs side by
 * side, centred as one line. The splitter measures a run in the font chosen for its kind, and the
 * drawing code selects the same font again, so the widths fit what is drawn. The markers
 * themselves do not appear in the runs.
 */
#include "ZETextLines.h"

#include <string_view>

#include "ZEUIFont.h"

namespace {

constexpr gdi::COLORREF kNormalColor = 0xAAAAAA;
constexpr gdi::COLORREF kHighlightColor = 0xFFFFFF;

void AddRun(std::u16string_view part, bool emphasised, gdi::HFONT font, gdi::SIZE* size,
            CVXArray<STZE_TEXT_RUN>& runs)
{
    STZE_TEXT_RUN run;
    run.emphasised = emphasised;
    run.text = CVXWString(part.data(), int(part.size()));
    run.width = ZE_GetTextWidth(run.text.GetString(), font);
    // Adds to the caller's cx rather than setting it, so a value already there is part of the
    // total; cy is not touched.
    if (size)
        size->cx += run.width;
    runs.Add(run);
}

// A string that never held text has no buffer.
std::u16string_view View(const CVXWString& text)
{
    const VXWChar* units = text.GetString();
    return units ? std::u16string_view(units, size_t(text.GetLength())) : std::u16string_view();
}

} // namespace

int ZE_SplitTextToLines(const VXWChar* text, const VXWChar* marker, gdi::HFONT plainFont, gdi::HFONT emphasisFont,
                        gdi::SIZE* size, CVXArray<STZE_TEXT_RUN>& runs)
{
    if (!text || !marker)
        return 0;
    runs.RemoveAll();
    const std::u16string_view whole(text);
    const std::u16string_view mark(marker);
    size_t start = 0;
    bool emphasised = false;
    // An empty marker would be found at the same place forever.
    for (size_t at = mark.empty() ? whole.npos : whole.find(mark); at != whole.npos; at = whole.find(mark, start)) {
        AddRun(whole.substr(start, at - start), emphasised, emphasised ? emphasisFont : plainFont, size, runs);
        start = at + mark.size();
        // Emphasis starts only if a closing marker follows. With marker "*", "a*b*c" gives plain
        // a, emphasised b, plain c, while "a*b" gives two plain runs. The loop therefore ends with
        // emphasis off, and the tail below can be added as plain.
        emphasised = !emphasised && whole.find(mark, start) != whole.npos;
    }
    if (start < whole.size())
        AddRun(whole.substr(start), false, plainFont, size, runs);
    return runs.GetCount();
}

void ZE_DrawTextLinesCentered(gdi::Dc* dc, gdi::RECT* rect, const VXWChar* text, const VXWChar* marker,
                              gdi::HFONT normalFont, gdi::HFONT highlightFont)
{
    if (!dc || !rect)
        return;
    CVXArray<STZE_TEXT_RUN> runs;
    gdi::SIZE total;
    // A text without a marker makes at most one run, so nothing is drawn and dc and rect stay as
    // they were.
    if (ZE_SplitTextToLines(text, marker, normalFont, highlightFont, &total, runs) < 2)
        return;
    dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::HFONT previousFont = dc->GetCurrentFont();
    // A rectangle from 0 to 200 with runs totalling 120 starts at 40. Runs wider than the
    // rectangle start left of it.
    int x = rect->left + (rect->Width() - total.cx) / 2;
    for (const STZE_TEXT_RUN& run : runs) {
        // The caller's rectangle is reused for the runs, so on return its left and right are those
        // of the last run.
        rect->left = x;
        rect->right = x + run.width;
        dc->SelectObject(run.emphasised ? highlightFont : normalFont);
        dc->SetTextColor(run.emphasised ? kHighlightColor : kNormalColor);
        dc->DrawText(View(run.text), rect, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        x = rect->right;
    }
    // Just the font is put back; the transparent mode and the last text colour stay set.
    dc->SelectObject(previousFont);
}
