// CZETrackColumnWnd: what the timeline's two columns of rows share, the
// timeline window's rows and the header column beside them: each lays its
// rows out again at every size and paints only around the rows' windows,
// the band they stand in (their gaps) in one colour and the area below it in
// the face. UI thread.
#pragma once

#include <vector>

#include "ZEWnd.h"
#include "gdi/GdiTypes.h"

// The columns' colours: the gaps and the area below the rows.
inline constexpr gdi::COLORREF ZE_TRACKWND_GAP = 0x111111, ZE_TRACKWND_FACE = 0x1C1C1C;

class CZETrackColumnWnd : public CZEWnd {
public:
    // resized: laid out for a new size of the column (WM_SIZE).
    virtual void RecalcLayout(bool resized = false) = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    // The rows' rectangles and the band they stand in, as the last layout
    // left them (none: the face alone).
    std::vector<ui::RECT> m_rowRects;
    ui::RECT m_rcContent{};

private:
    void Paint();
};
