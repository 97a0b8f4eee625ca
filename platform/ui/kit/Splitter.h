// SplitterWnd: the kit's static splitter (rows and columns of pane windows
// fixed at creation) with the bars between them. A press on a bar starts
// tracking; every pointer move is a size step that resizes the panes at
// once; the release accepts, Esc or a capture loss cancels and puts the old
// sizes back. Bars between rows hit-test as 101-115, bars between columns as
// 201-215. Subclasses hook tracking (StartTracking, StopTracking,
// TrackColumnSize, TrackRowSize), the pointer (OnTrackMouseMove) and the
// drawing (OnDrawSplitter). The pane windows belong to their creators; the
// splitter only places them. UI thread only.
#pragma once

#include <array>
#include <cstdint>

#include "gdi/Dc.h"
#include "ui/Wnd.h"

namespace ui::kit {

inline constexpr int kMaxSplitterPanes = 16;
inline constexpr int kFirstRowBarHit = 101;    // bar below row 0
inline constexpr int kFirstColumnBarHit = 201; // bar right of column 0

class SplitterWnd : public Wnd {
public:
    enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };

    SplitterWnd();

    // A child of parent with rows × columns panes (1..16 each).
    BOOL CreateStatic(Wnd* parent, int rows, int columns, uint32_t style = WS_CHILD | WS_VISIBLE, UINT id = 0);

    // Places hwnd (re-parented to the splitter) in the pane.
    BOOL SetPane(int row, int column, HWND hwnd);
    HWND GetPane(int row, int column) const;
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }

    // Ideal and minimum sizes; RecalcLayout applies them.
    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    // Current and minimum sizes.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    // Lays the panes out in the client area: each row and column at its
    // ideal size, the last taking what is left.
    virtual void RecalcLayout();

    // 0, or the hit code of the bar under a client point.
    int HitTest(POINT point) const;
    // The bar rectangle of a hit code (client coordinates); empty for 0.
    RECT GetBarRect(int hit) const;

    bool IsTracking() const { return m_tracking; }
    int GetTrackHit() const { return m_trackHit; }
    // The bar's rectangle at the tracked position.
    const RECT& GetTrackerRect() const { return m_trackerRect; }

    // Bar thickness and the border around the panes.
    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxBorder = 2;
    int m_cyBorder = 2;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Takes capture and remembers the sizes a cancel puts back.
    virtual void StartTracking(int hit);
    // Ends tracking; a cancel restores the sizes from the start.
    virtual void StopTracking(bool accept);
    // A size step: x (client) becomes the left edge of the bar right of
    // column, so column's width is x minus the column's left.
    virtual void TrackColumnSize(int x, int column);
    virtual void TrackRowSize(int y, int row);
    // A move while tracking with the pointer at point (client); the base
    // centres the bar on the pointer and makes a size step.
    virtual void OnTrackMouseMove(UINT flags, POINT point);
    // Draws one element; dc null means "invalidate rect".
    virtual void OnDrawSplitter(gdi::Dc* dc, ESplitType type, const RECT& rect);
    // WM_ERASEBKGND; the base fills the client area with the kit background.
    virtual LRESULT OnEraseBackground(gdi::Dc* dc);
    // A one-pixel frame: top and left edges in topLeft, bottom and right in
    // bottomRight.
    static void Draw3dRect(gdi::Dc* dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

    struct Extent {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    // The left (top) client coordinate of a column (row).
    int ColumnLeft(int column) const;
    int RowTop(int row) const;

    std::array<Extent, kMaxSplitterPanes> m_rowInfo{};
    std::array<Extent, kMaxSplitterPanes> m_columnInfo{};

private:
    void Paint();
    void LayoutAxis(std::array<Extent, kMaxSplitterPanes>& info, int count, int space, int border, int bar);

    int m_rows = 0;
    int m_columns = 0;
    std::array<HWND, kMaxSplitterPanes * kMaxSplitterPanes> m_panes{};
    bool m_tracking = false;
    int m_trackHit = 0;
    RECT m_trackerRect{};
    std::array<Extent, kMaxSplitterPanes> m_savedRows{};
    std::array<Extent, kMaxSplitterPanes> m_savedColumns{};
};

} // namespace ui::kit
