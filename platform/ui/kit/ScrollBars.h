// Window scroll bars: WS_VSCROLL / WS_HSCROLL bars in a window's non-client
// area, as in Win32.
// - WM_NCCALCSIZE (DefWindowProc) takes a bar's width off the client area
//   (the vertical bar on the left with WS_EX_LEFTSCROLLBAR);
// - SetScrollInfo keeps range, page and position per bar (the position
//   clamped to min … max - max(page - 1, 0)); a range that needs no
//   scrolling hides the bar (its style bit goes, the frame is recalculated),
//   unless SIF_DISABLENOSCROLL keeps it shown;
// - WM_NCHITTEST answers HTVSCROLL / HTHSCROLL over a bar; a left press there
//   sends WM_VSCROLL / WM_HSCROLL: SB_LINEUP/DOWN on the arrows and
//   SB_PAGEUP/DOWN on the track (both repeating while held, on a timer),
//   SB_THUMBTRACK per move of a dragged thumb and SB_THUMBPOSITION at the
//   release, then SB_ENDSCROLL. The press takes capture; the drag's pointer
//   input goes to the bar while it lasts (it passes pre-translation first);
// - WM_NCPAINT draws the bars with the window's owner-draw data (the kit's
//   internal wrapper: arrow pictures and thumb colours, normal and active,
//   and the background), pictures from the installed picture source, drawn
//   chevrons when a window has no pictures;
// - ScrollWindow / ScrollWindowEx move the client pixels, invalidate what
//   was uncovered and move the children.
// Process-wide state per window; UI thread only.
#pragma once

#include <functional>

#include <QImage>

#include "ui/Messages.h"
#include "ui/UiTypes.h"

namespace ui {

inline constexpr uint32_t WS_EX_LEFTSCROLLBAR = 0x00004000;

inline constexpr int SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3;
inline constexpr WPARAM SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
                        SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4,
                        SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8;
inline constexpr UINT SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8,
                      SIF_TRACKPOS = 0x10, SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
inline constexpr UINT SW_SCROLLCHILDREN = 0x1, SW_INVALIDATE = 0x2, SW_ERASE = 0x4;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Answers the new position; 0 for a bad handle or bar.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
// Answers the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
// Shows or hides a bar (SB_BOTH for both) by its style bit.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

// Moves the client pixels (rect null: the whole client area, children
// included) by dx, dy within clip (null: the client area) and invalidates
// the uncovered part.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip);
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip, RECT* update, UINT flags);

// The kit's owner-drawn look of a window's bar (SB_VERT or SB_HORZ):
// pictures of the first and second arrow and the thumb colour when idle,
// the same when active (pointer pressed on them), and the background.
// Picture id 0 leaves a part to the drawn chevron.
void SetScrollOwnerDrawData(HWND hwnd, int bar, int arrow1, int arrow2, COLORREF thumb, int activeArrow1,
                            int activeArrow2, COLORREF activeThumb, COLORREF background);
// Where pictures come from (the program's PNG resources); a null picture
// leaves that part undrawn.
void SetScrollPictureSource(std::function<QImage(int id)> source);

// The bar's parts in window coordinates, for tests and owner drawing: the
// whole bar, its two arrows and the thumb (empty when there is no room or
// nothing to scroll). False when the window shows no such bar.
struct ScrollBarParts {
    RECT bar, arrow1, arrow2, thumb;
};
bool GetScrollBarParts(HWND hwnd, int bar, ScrollBarParts* parts);

namespace detail {
// DefWindowProc's part (hit test, press, paint, cleanup); true when it
// handled the message.
bool ScrollBarsDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// Takes the bars off the client rectangle (WM_NCCALCSIZE).
void ScrollBarsCalcSize(HWND hwnd, uint32_t style, uint32_t exStyle, RECT* rect);
// A running thumb or arrow drag takes the pointer input; true when taken.
bool ScrollTrackFilter(MSG* msg);
} // namespace detail

} // namespace ui
