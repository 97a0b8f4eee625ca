// CZEScrollImpl: the scroll state a window embeds (page and content sizes,
// position, line steps) and drives from its size, scroll and wheel messages.
// It sets the window's scroll bars and, while managed, scrolls the window's
// contents. The driven window is only referred to. UI thread only.
#pragma once

#include "ui/Wnd.h"

class CZEScrollImpl {
public:
    CZEScrollImpl() = default;
    explicit CZEScrollImpl(ui::Wnd* window) : m_pWnd(window) {}
    virtual ~CZEScrollImpl() = default;

    // Both axes again from the window's client size: an axis whose content
    // exceeds the room scrolls (its position keeps its proportion when the
    // page changes), any other axis rests at 0.
    void UpdateScrollBars();
    // Null arguments are left alone; a content size updates the bars when the
    // window exists; a position is then applied to both axes (ScrollTo).
    void SetScrollSizes(const ui::RECT* page, const ui::RECT* content, const ui::POINT* position);
    // Clamps to [0, content - page + 1], sets the bar and scrolls the
    // contents; answers old - new.
    int ScrollTo(bool vertical, int position);
    // Scrolls by the amount that brings rect's far (or near) edge into the
    // client on that axis, through a WM_VSCROLL / WM_HSCROLL SB_THUMBPOSITION
    // sent to the window; 0 when it is inside already.
    int EnsureVisible(bool vertical, const ui::RECT& rect);
    // SB_LINE*, SB_PAGE*, SB_THUMBPOSITION and SB_THUMBTRACK within
    // [0, content - page]; answers the negative of the change (0 for none or
    // for codes above 5).
    int StepHorz(int code) { return Step(false, code); }
    int StepVert(int code) { return Step(true, code); }
    // A wheel turn on bar (SB_HORZ or SB_VERT): wheel lines per notch times
    // the line step, or a page when the system scrolls by pages; answers the
    // negative of the change.
    int Wheel(int bar, int delta);
    // The bar's tracking position of window (null: the driven window).
    int GetTrackPos(int bar, ui::Wnd* window = nullptr) const;

    ui::Wnd* m_pWnd = nullptr;
    ui::SIZE m_sizePage{0, 0};
    ui::SIZE m_sizeAll{0, 0};
    ui::POINT m_ptPos{0, 0};
    ui::POINT m_ptLine{10, 10};
    int m_bManaged = 1;

private:
    int Step(bool vertical, int code);
    bool HasWindow() const { return m_pWnd && m_pWnd->GetSafeHwnd(); }
    bool BarsDiffer(int hMax, int hPage, int hPos, int vMax, int vPage, int vPos) const;
    void ScrollContents(int dx, int dy);
};

// The system's wheel setting: lines per notch, -1 for a page per notch.
// Tests replace it (0 or below other than -1 restores the system's).
int ZE_GetWheelScrollLines();
void ZE_SetWheelScrollLinesForTest(int lines);
