/*
 * Divides a window into a grid of child panes parted by bars that the user can drag. Callers give
 * ideal sizes per row and column, and RecalcLayout turns them into current sizes, moves the panes
 * and invalidates what they leave bare. Positions, bar rectangles, hit tests and painting are
 * worked out from those current sizes, so a changed ideal shows only after a RecalcLayout. A drag
 * runs from StartTracking through OnTrackMouseMove to StopTracking under mouse capture; it lays
 * the panes out live and keeps a copy of the sizes for cancelling.
 */
#include "Splitter.h"

#include <algorithm>

#include <QRegion>

#include "KitColors.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "VXLog.h"

namespace ui::kit {

namespace {

const char16_t* SplitterClass()
{
    // Registration runs once, on the first call, and its outcome is kept. A class that already
    // exists under this name counts as success; after a failure every later call answers null too.
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ui::DefWindowProc;
        wc.lpszClassName = u"VXKitSplitter";
        return RegisterClass(&wc) != 0 || FindWindowClass(u"VXKitSplitter") != nullptr;
    }();
    return registered ? u"VXKitSplitter" : nullptr;
}

bool IsColumnHit(int hit)
{
    // N panes have N - 1 bars between them, so the range ends one short of the pane limit.
    // GetBarRect checks against the actual column count as well.
    return hit >= kFirstColumnBarHit && hit < kFirstColumnBarHit + kMaxSplitterPanes - 1;
}

bool IsRowHit(int hit)
{
    return hit >= kFirstRowBarHit && hit < kFirstRowBarHit + kMaxSplitterPanes - 1;
}

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

SplitterWnd::SplitterWnd() = default;

BOOL SplitterWnd::CreateStatic(Wnd* parent, int rows, int columns, uint32_t style, UINT id)
{
    if (!parent || rows < 1 || columns < 1 || rows > kMaxSplitterPanes || columns > kMaxSplitterPanes) {
        VXI_LogOut(EVX_LOG_ERROR, "SplitterWnd::CreateStatic: %d x %d panes under %p", rows, columns,
                   static_cast<void*>(parent));
        return FALSE;
    }
    const char16_t* cls = SplitterClass();
    if (!cls)
        return FALSE;
    // The counts are set before Create so that a WM_SIZE arriving while the window is being made
    // finds the right grid.
    m_rows = rows;
    m_columns = columns;
    return Create(cls, u"", style | WS_CHILD | WS_CLIPCHILDREN, nullptr, parent, id);
}

BOOL SplitterWnd::SetPane(int row, int column, HWND hwnd)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns || !IsWindow(hwnd) || !m_hWnd)
        return FALSE;
    if (ui::GetParent(hwnd) != m_hWnd)
        ui::SetParent(hwnd, m_hWnd);
    // The row stride is the fixed pane limit, not m_columns; GetPane must use the same formula.
    m_panes[size_t(row * kMaxSplitterPanes + column)] = hwnd;
    RecalcLayout();
    return TRUE;
}

HWND SplitterWnd::GetPane(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    return m_panes[size_t(row * kMaxSplitterPanes + column)];
}

void SplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    // The bound is the pane limit rather than m_rows, so sizes can be given before CreateStatic
    // sets the counts. The current size is carried over, and the new ideal waits for the next
    // RecalcLayout.
    if (row >= 0 && row < kMaxSplitterPanes)
        m_rowInfo[size_t(row)] = Extent{std::max(0, ideal), std::max(0, minimum), m_rowInfo[size_t(row)].current};
}

void SplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column >= 0 && column < kMaxSplitterPanes)
        m_columnInfo[size_t(column)] =
            Extent{std::max(0, ideal), std::max(0, minimum), m_columnInfo[size_t(column)].current};
}

void SplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    current = minimum = 0;
    if (row >= 0 && row < m_rows) {
        current = m_rowInfo[size_t(row)].current;
        minimum = m_rowInfo[size_t(row)].minimum;
    }
}

void SplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    current = minimum = 0;
    if (column >= 0 && column < m_columns) {
        current = m_columnInfo[size_t(column)].current;
        minimum = m_columnInfo[size_t(column)].minimum;
    }
}

// Hands out the space from the near border on: each pane gets its ideal size or what is left, and
// the last takes the remainder whatever its ideal. With space 300, border 2, bar 4 and ideals 100
// and 50 before a third pane, the sizes are 100, 50 and 298 - 160 = 138. With space 80 the first
// gets 76 and the others 0, since the remainder never goes below zero.
void SplitterWnd::LayoutAxis(std::array<Extent, kMaxSplitterPanes>& info, int count, int space, int border, int bar)
{
    int at = border;
    const int end = space - border;
    for (int i = 0; i < count; ++i) {
        const int left = std::max(0, end - at);
        info[size_t(i)].current = i == count - 1 ? left : std::min(info[size_t(i)].ideal, left);
        at += info[size_t(i)].current + bar;
    }
}

void SplitterWnd::RecalcLayout()
{
    if (!m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    LayoutAxis(m_columnInfo, m_columns, client.Width(), m_cxBorder, m_cxSplitter);
    LayoutAxis(m_rowInfo, m_rows, client.Height(), m_cyBorder, m_cySplitter);
    // The bars, borders and whatever no pane covers are drawn again; the
    // panes draw themselves, so what lies under them is left alone.
    QRegion uncovered(QRect(0, 0, client.Width(), client.Height()));
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const HWND pane = GetPane(row, column);
            // A pane's window may have been destroyed since SetPane, so the stored handle is
            // checked on each layout; its cell then counts as uncovered.
            if (!pane || !IsWindow(pane))
                continue;
            const QRect rect(ColumnLeft(column), RowTop(row), m_columnInfo[size_t(column)].current,
                             m_rowInfo[size_t(row)].current);
            ui::MoveWindow(pane, rect.x(), rect.y(), rect.width(), rect.height(), TRUE);
            // A hidden pane paints nothing, so its cell stays in the region to be redrawn.
            if (GetWindowLong(pane, GWL_STYLE) & WS_VISIBLE)
                uncovered -= rect;
        }
    }
    for (const QRect& rect : uncovered) {
        const RECT area = gdi::FromQRect(rect);
        ui::InvalidateRect(m_hWnd, &area, TRUE);
    }
}

// Sums the current sizes of the columns before this one, so it is valid only after LayoutAxis has
// run. With border 2, bar 4 and columns of 100 and 50, column 2 starts at 2 + 104 + 54 = 160.
int SplitterWnd::ColumnLeft(int column) const
{
    int x = m_cxBorder;
    for (int i = 0; i < column && i < m_columns; ++i)
        x += m_columnInfo[size_t(i)].current + m_cxSplitter;
    return x;
}

int SplitterWnd::RowTop(int row) const
{
    int y = m_cyBorder;
    for (int i = 0; i < row && i < m_rows; ++i)
        y += m_rowInfo[size_t(i)].current + m_cySplitter;
    return y;
}

// Bar i lies directly after pane i and runs across the whole client area, borders included. A hit
// code without a bar in this grid gives an empty rectangle.
RECT SplitterWnd::GetBarRect(int hit) const
{
    RECT client{};
    if (m_hWnd)
        ui::GetClientRect(m_hWnd, &client);
    if (IsColumnHit(hit) && hit - kFirstColumnBarHit < m_columns - 1) {
        const int column = hit - kFirstColumnBarHit;
        const int x = ColumnLeft(column) + m_columnInfo[size_t(column)].current;
        return RECT{x, 0, x + m_cxSplitter, client.bottom};
    }
    if (IsRowHit(hit) && hit - kFirstRowBarHit < m_rows - 1) {
        const int row = hit - kFirstRowBarHit;
        const int y = RowTop(row) + m_rowInfo[size_t(row)].current;
        return RECT{0, y, client.right, y + m_cySplitter};
    }
    return RECT{};
}

// Column bars are tested first, so a press where two bars cross drags the column. 0 means no bar,
// which WM_LBUTTONDOWN relies on.
int SplitterWnd::HitTest(POINT point) const
{
    for (int column = 0; column + 1 < m_columns; ++column) {
        if (GetBarRect(kFirstColumnBarHit + column).Contains(point))
            return kFirstColumnBarHit + column;
    }
    for (int row = 0; row + 1 < m_rows; ++row) {
        if (GetBarRect(kFirstRowBarHit + row).Contains(point))
            return kFirstRowBarHit + row;
    }
    return 0;
}

void SplitterWnd::StartTracking(int hit)
{
    if (m_tracking || !(IsColumnHit(hit) || IsRowHit(hit)))
        return;
    // Saved before the first move changes an ideal size; StopTracking restores from these copies
    // on a cancel.
    m_savedRows = m_rowInfo;
    m_savedColumns = m_columnInfo;
    m_trackHit = hit;
    m_trackerRect = GetBarRect(hit);
    m_tracking = true;
    ui::SetCapture(m_hWnd);
}

void SplitterWnd::StopTracking(bool accept)
{
    if (!m_tracking)
        return;
    // Cleared first: releasing capture sends WM_CAPTURECHANGED back here.
    m_tracking = false;
    // Capture may already have passed to another window, which must keep it.
    if (ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    // An accepted drag needs no work here, as each move has already been laid out. A cancel puts
    // back only the ideals and lets RecalcLayout derive the current sizes from them.
    if (!accept) {
        for (int i = 0; i < kMaxSplitterPanes; ++i) {
            m_rowInfo[size_t(i)].ideal = m_savedRows[size_t(i)].ideal;
            m_columnInfo[size_t(i)].ideal = m_savedColumns[size_t(i)].ideal;
        }
        RecalcLayout();
    }
    m_trackHit = 0;
}

// The left edge depends only on earlier columns, so it stays put while this one is resized.
// Dragging past it gives 0, not a negative size.
void SplitterWnd::TrackColumnSize(int x, int column)
{
    if (column >= 0 && column < m_columns)
        m_columnInfo[size_t(column)].ideal = std::max(0, x - ColumnLeft(column));
}

void SplitterWnd::TrackRowSize(int y, int row)
{
    if (row >= 0 && row < m_rows)
        m_rowInfo[size_t(row)].ideal = std::max(0, y - RowTop(row));
}

void SplitterWnd::OnTrackMouseMove(UINT /*flags*/, POINT point)
{
    // Half the bar's width is taken off to keep the bar centred under the pointer. With border 2,
    // bar 4 and the pointer at 120, column 0 gets 118 - 2 = 116 and its bar covers 118 to 122.
    if (IsColumnHit(m_trackHit))
        TrackColumnSize(point.x - m_cxSplitter / 2, m_trackHit - kFirstColumnBarHit);
    else
        TrackRowSize(point.y - m_cySplitter / 2, m_trackHit - kFirstRowBarHit);
    RecalcLayout();
    // Read after the layout, because GetBarRect uses the current sizes.
    m_trackerRect = GetBarRect(m_trackHit);
}

void SplitterWnd::Draw3dRect(gdi::Dc* dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!dc || rect.IsEmpty())
        return;
    // The top and left lines stop one pixel short, leaving the top right and bottom left corners
    // to the second colour.
    dc->FillSolidRect(RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    dc->FillSolidRect(RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    dc->FillSolidRect(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    dc->FillSolidRect(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void SplitterWnd::OnDrawSplitter(gdi::Dc* dc, ESplitType type, const RECT& rect)
{
    // Without a device context this only asks for a repaint of the rectangle, leaving the panes
    // out.
    if (!dc) {
        RedrawWindow(&rect, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    const KitColors& colors = GetKitColors();
    if (type == splitBorder)
        Draw3dRect(dc, rect, colors.darkShadow, colors.border);
    else
        dc->FillSolidRect(rect, colors.barFace);
}

LRESULT SplitterWnd::OnEraseBackground(gdi::Dc* dc)
{
    if (dc) {
        RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, GetKitColors().background);
    }
    return 1;
}

void SplitterWnd::Paint()
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    // Each frame reaches outwards from its pane by the border width. The bars come afterwards and
    // cover the parts of the frames that fall on them.
    if (m_cxBorder > 0 || m_cyBorder > 0) {
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                const int x = ColumnLeft(column), y = RowTop(row);
                OnDrawSplitter(dc, splitBorder,
                               RECT{x - m_cxBorder, y - m_cyBorder, x + m_columnInfo[size_t(column)].current + m_cxBorder,
                                    y + m_rowInfo[size_t(row)].current + m_cyBorder});
            }
        }
    }
    for (int column = 0; column + 1 < m_columns; ++column)
        OnDrawSplitter(dc, splitBar, GetBarRect(kFirstColumnBarHit + column));
    for (int row = 0; row + 1 < m_rows; ++row)
        OnDrawSplitter(dc, splitBar, GetBarRect(kFirstRowBarHit + row));
    // Crossings come last because both a column bar and a row bar have already painted them.
    for (int row = 0; row + 1 < m_rows; ++row) {
        const RECT across = GetBarRect(kFirstRowBarHit + row);
        for (int column = 0; column + 1 < m_columns; ++column) {
            const RECT down = GetBarRect(kFirstColumnBarHit + column);
            OnDrawSplitter(dc, splitIntersection, RECT{down.left, across.top, down.right, across.bottom});
        }
    }
    EndPaint(m_hWnd, &ps);
}

LRESULT SplitterWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        RecalcLayout();
        break;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground(reinterpret_cast<gdi::Dc*>(wParam));
    case WM_LBUTTONDOWN:
        if (!m_tracking) {
            if (const int hit = HitTest(PointOf(lParam)))
                StartTracking(hit);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (m_tracking)
            OnTrackMouseMove(UINT(wParam), PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (m_tracking)
            StopTracking(true);
        return 0;
    case WM_KEYDOWN:
        // Escape cancels only a running drag; other keys go on to the base class.
        if (m_tracking && wParam == WPARAM(VK_ESCAPE)) {
            StopTracking(false);
            return 0;
        }
        break;
    case WM_CANCELMODE:
        if (m_tracking)
            StopTracking(false);
        break;
    case WM_CAPTURECHANGED:
        // Losing capture to another window cancels the drag. StopTracking's own release does not
        // get this far, since m_tracking is already false by then.
        if (m_tracking && reinterpret_cast<HWND>(lParam) != m_hWnd)
            StopTracking(false);
        break;
    default:
        break;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

} // namespace ui::kit
