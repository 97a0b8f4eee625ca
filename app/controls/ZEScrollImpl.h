// CZEScrollImpl: the scroll state a scrolling window embeds (page size,
// content size, position and line steps per axis). The window feeds it its
// size, scroll and wheel messages; the state sets the window's scroll bars
// and, when managed, scrolls the window's contents. Distances answered are
// old − new position (what the contents move by). The state belongs to its
// window object; UI thread only.
#pragma once

#include "ui/Wnd.h"

class CZEScrollImpl {
public:
    virtual ~CZEScrollImpl() = default;

    // Both axes from the window's client size; nothing without a window.
    void UpdateScrollBars();
    // Null arguments are left alone; a content size updates the bars.
    void SetScrollSizes(const ui::SIZE* page, const ui::SIZE* content, const ui::POINT* position);
    // Position clamped to [0, content − page + 1]; answers old − new.
    int ScrollTo(bool vertical, int position);
    // Brings rect (client coordinates) into view on the axis through a
    // WM_VSCROLL / WM_HSCROLL SB_THUMBPOSITION sent to the window; false when
    // it lies inside already (1 pixel of tolerance at the near edge).
    bool EnsureVisible(bool vertical, const ui::RECT& rect);
    // SB_* codes 0-5 on one axis; answers −change (0 when nothing moved).
    int StepHorz(int code);
    int StepVert(int code);
    // A wheel delta on SB_VERT or SB_HORZ; answers −change.
    int Wheel(int bar, int delta);
    // The bar's tracking position of window (null: the driven window).
    int GetTrackPos(int bar, ui::HWND window = nullptr) const;

    // Lines per wheel notch (the desktop's usual setting; -1 pages).
    static constexpr int kWheelLines = 3;

    ui::Wnd* m_pWnd = nullptr;
    ui::SIZE m_page{0, 0};
    ui::SIZE m_content{0, 0};
    ui::POINT m_pos{0, 0};
    ui::POINT m_line{10, 10};
    int m_bManaged = 1;

private:
    int Step(bool vertical, int code);
    void SetBar(bool vertical, bool redraw);
    void ScrollContents(int dx, int dy);
};
