/*
 * Lays out, paints and operates a scrolling grid of object tiles, or a single column of rows in
 * mode 0. SetViewMode fixes the sizes; UpdateLayout then derives the client area, the column
 * count, the content height with the scroll offset, and the first visible index, each step needing
 * the one before. GetItemRect turns an index into a rectangle from these values, and painting, hit
 * tests and scrolling to an item rely on it. WindowProc feeds the mouse handlers, whose presses go
 * through HitTest to SetSelection; that edits the ranges through SZEListRanges and then renews the
 * tile marks and the m_current and m_last records.
 */
#include "ZEObjListCtrl.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ZEHoverTimer.h"
#include "ZEImageHelpers.h"
#include "ZEItemData.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowItems.h"

namespace {

using zeui::FontSizeBase;
using zeui::Text;

// A try-lock held for one handler.
class TryLock {
public:
    // The mutex is recursive, so a handler entered again on the same thread still gets it; only
    // another thread's hold makes this fail. The handler then gives up instead of waiting.
    explicit TryLock(std::recursive_mutex& lock) : m_lock(lock), m_held(lock.try_lock()) {}
    ~TryLock()
    {
        if (m_held)
            m_lock.unlock();
    }
    explicit operator bool() const { return m_held; }

private:
    std::recursive_mutex& m_lock;
    bool m_held;
};

} // namespace

ui::POINT ZE_PlaceHoverTip(ui::POINT point, ui::SIZE tip, const ui::RECT& monitor)
{
    const int s10 = ZE_ScaleInt(10), s20 = ZE_ScaleInt(20);
    ui::POINT at{point.x + s10, point.y + s20};
    // Flips to the other side of the pointer when the tip would cross the edge. Unscaled, a point
    // at x = 1900 with a tip 200 wide and a right edge of 1920 gives 1910, which does not fit, so
    // the tip goes to 1690.
    if (at.x + tip.cx > monitor.right)
        at.x = point.x - s10 - tip.cx;
    if (at.y + tip.cy > monitor.bottom)
        at.y = point.y - tip.cy - s10;
    return at;
}

CZEObjListCtrl::CZEObjListCtrl(int kind, bool scrollBars)
    : m_nKind(kind), m_strNoticeTitle(Text(7068)), m_strNoticeText(Text(7069)),
      m_pRanges(std::make_unique<CQFSelRangeList>())
{
    m_scroll.m_pWnd = this;
    m_scroll.m_bManaged = scrollBars ? 1 : 0;
    m_hCaptionFont = ZE_GetUIFont(FontSizeBase() + 9, 0);
    SetScrollBarColors(0x222222);
}

CZEObjListCtrl::~CZEObjListCtrl()
{
    HideTip();
    if (!(m_nFlags & ZE_OBJ_KEEP_RANGES))
        ReleaseRanges(false);
    // The records point into m_items, so they are emptied before the tiles are destroyed.
    m_hover = CZEObjTrack{};
    m_current = CZEObjSelect{};
    m_last = CZEObjSelect{};
    m_items.clear();
    m_pRanges.reset();
    // Messages sent while the window goes find an empty list and a null m_pRanges, which
    // SetSelection and the range helpers test for. Overrides in derived classes no longer run at
    // this point.
    DestroyWindow();
}

bool CZEObjListCtrl::Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id)
{
    return ZE_CreateWndOfClassPrefix(this, u"CZEObjListCtrl", style | ui::WS_CHILD, &rect, parent, id) != ui::FALSE;
}

// A hook for derived lists. The base's 0 is the one state in which kind 8 offers badge 3.
int CZEObjListCtrl::QueryObjectState(CZEItemData* data) { return (void)data, 0; }

// An empty path means no animation, so tiles stay still unless a derived list answers with a file.
std::u16string CZEObjListCtrl::GetAnimatedImagePath(CZEItemData* data) { return (void)data, std::u16string(); }

std::unique_ptr<ui::Wnd> CZEObjListCtrl::MakeTipWindow(CZEObjItem* item) { return (void)item, nullptr; }

void CZEObjListCtrl::HideTip()
{
    if (m_pTip) {
        m_pTip->DestroyWindow();
        m_pTip.reset();
    }
}

void CZEObjListCtrl::UpdateTip(int index, ui::POINT screen)
{
    // While the main window is not the active one, a tip is neither made, moved nor hidden.
    const ui::HWND main = ZE_GetThreadMainWindow();
    if (!main || ui::GetActiveWindow() != main)
        return;
    CZEObjItem* item = GetItem(index);
    if (!item) {
        HideTip();
        return;
    }
    // A tip is made for one tile, so moving to another tile destroys it and a new one is made
    // below. On the same tile the tip only follows the pointer.
    if (index != m_nTipIndex) {
        HideTip();
        m_nTipIndex = index;
    }
    const auto place = [&](ui::Wnd& tip) {
        ui::RECT r;
        tip.GetWindowRect(&r);
        ui::Monitor monitor;
        // Without a monitor an area of 1048576 each way stands in, so that the tip is not flipped.
        const ui::RECT area = ui::Screen::MonitorFromPoint(screen, monitor) ? monitor.whole : ui::RECT{0, 0, 1 << 20, 1 << 20};
        const ui::POINT at = ZE_PlaceHoverTip(screen, ui::SIZE{r.Width(), r.Height()}, area);
        // The tip keeps its size and must not take the activation, because the test at the top
        // needs the main window to stay active.
        tip.SetWindowPos(nullptr, at.x, at.y, 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    };
    if (m_pTip) {
        place(*m_pTip);
        return;
    }
    m_pTip = MakeTipWindow(item);
    if (!m_pTip || !m_pTip->GetSafeHwnd()) {
        m_pTip.reset();
        return;
    }
    // Placed before it is shown, so that it does not appear first at the position it was created
    // with.
    place(*m_pTip);
    m_pTip->ShowWindow(ui::SW_SHOWNOACTIVATE);
}

void CZEObjListCtrl::ApplyKind()
{
    // Runs on WM_CREATE ahead of SetViewMode, which reads m_nMarginSwitch. Kinds without a case
    // keep the members' initial values.
    switch (m_nKind) {
    case 0:
    case 16:
        m_nFlags |= ZE_OBJ_SINGLE;
        break;
    case 1:
        m_nBadges = ZE_OBJ_BADGE2 | ZE_OBJ_BADGE3;
        m_nMarginSwitch = 0;
        break;
    case 2:
    case 4:
        m_nBadges = ZE_OBJ_BADGE1 | ZE_OBJ_BADGE2;
        m_nMarginSwitch = 0;
        m_nBadge2Variant = 1;
        m_nFlags |= ZE_OBJ_SINGLE;
        break;
    case 8:
        m_nBadges = ZE_OBJ_BADGE1 | ZE_OBJ_BADGE2;
        m_nMarginSwitch = 0;
        break;
    case 32:
        m_nBadges = ZE_OBJ_BADGE1 | ZE_OBJ_BADGE2;
        m_nMarginSwitch = 0;
        m_nBadge2Variant = 1;
        SetEmptyNotice(3412, Text(7105), Text(7106), 0);
        break;
    default:
        break;
    }
}

void CZEObjListCtrl::UpdateClientRect()
{
    if (!m_hWnd)
        return;
    ui::RECT window;
    GetWindowRect(&window);
    // The width of a managed bar is kept free whether or not the bar shows, so the number of
    // columns does not change when it comes or goes. A window 400 wide with a bar of 17 leaves
    // 383.
    const int bar = m_scroll.m_bManaged ? ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL) : 0;
    m_rcClient = ui::RECT{0, 0, std::max(0, window.Width() - bar), window.Height()};
}

void CZEObjListCtrl::ApplyItemGeometry(ui::SIZE thumb, ui::SIZE badge, int captionHeight)
{
    const int mode = m_nViewMode;
    const int s3 = ZE_ScaleInt(3), s4 = ZE_ScaleInt(4);
    if (mode == 0) {
        // The free height is split evenly and used as the left inset too: a row of 68 with a
        // thumbnail of 54 puts it at 7, 7.
        const int i = (m_itemSize.cy - thumb.cy) / 2;
        m_rcThumb = ui::RECT{i, i, i + thumb.cx, i + thumb.cy};
    } else if (mode >= 3 && mode <= 5) {
        m_rcThumb = ui::RECT{s3, s3, s3 + thumb.cx, s3 + thumb.cy};
    } else {
        const int i = (m_itemSize.cx - thumb.cx) / 2;
        m_rcThumb = ui::RECT{i, i, i + thumb.cx, i + thumb.cy};
    }
    const ui::RECT& t = m_rcThumb;
    // Badges 1, 2 and 3 sit in the thumbnail's top left, bottom right and top right corners. A
    // thumbnail from 7 to 103 puts badge 3, 24 wide, at 75 to 99.
    m_rcBadge1 = ui::RECT{t.left + s4, t.top + s3, t.left + s4 + badge.cx, t.top + s3 + badge.cy};
    m_rcBadge2 = ui::RECT{t.right - s4 - badge.cx, t.bottom - s3 - badge.cy, t.right - s4, t.bottom - s3};
    m_rcBadge3 = ui::RECT{t.right - s4 - badge.cx, t.top + s3, t.right - s4, t.top + s3 + badge.cy};
    if (mode == 0) {
        // In a row badge 3 leaves the thumbnail for the right end, and the caption must stop short
        // of it. A row 300 wide has the badge at 269 to 293 and the caption from 108 to 264.
        const int right = m_itemSize.cx - ZE_ScaleInt(7);
        const int top = (m_itemSize.cy - badge.cy) / 2;
        m_rcBadge3 = ui::RECT{right - badge.cx, top, right, top + badge.cy};
        m_rcCaption = ui::RECT{t.right + ZE_ScaleInt(5), t.top, m_rcBadge3.left - ZE_ScaleInt(5), t.top + captionHeight};
    } else if (captionHeight > 0) {
        m_rcCaption = ui::RECT{t.left, t.bottom, t.right, t.bottom + captionHeight};
    } else {
        // The empty rectangle makes DrawName return at once, so modes without caption height show
        // no text.
        m_rcCaption = ui::RECT{};
    }
}

void CZEObjListCtrl::SetViewMode(int mode)
{
    // Only sizes and tile geometry are set here. The column count, content height and first
    // visible index still belong to the old mode until UpdateLayout or the single update methods
    // run.
    m_nViewMode = mode;
    const int m = m_nMarginSwitch ? ZE_ScaleInt(10) : 0;
    const auto S = [](int w, int h) { return ui::SIZE{ZE_ScaleInt(w), ZE_ScaleInt(h)}; };
    ui::SIZE thumb, badge = S(24, 22);
    int caption = ZE_ScaleInt(39);
    m_nMargin = m;
    switch (mode) {
    case 0:
        UpdateClientRect();
        m_itemSize = ui::SIZE{std::max(0, m_rcClient.Width() - 1), ZE_ScaleInt(68)};
        thumb = S(96, 54);
        m_gap = ui::SIZE{0, 0};
        caption = ZE_ScaleInt(27);
        m_nMargin = 0;
        m_nLeftMargin = 0;
        break;
    case 1:
        m_itemSize = S(156, 129);
        thumb = S(142, 80);
        m_gap = ui::SIZE{0, 0};
        break;
    case 3:
        m_itemSize = S(102, 60);
        thumb = S(96, 54);
        m_gap = S(4, 4);
        badge = ui::SIZE{0, 0};
        caption = 0;
        break;
    case 4:
        m_itemSize = S(60, 60);
        thumb = S(54, 54);
        m_gap = S(4, 4);
        badge = ui::SIZE{0, 0};
        caption = 0;
        break;
    case 5:
        m_itemSize = S(102, 99);
        thumb = S(96, 54);
        m_gap = S(10, 10);
        badge = ui::SIZE{0, 0};
        break;
    default:
        m_itemSize = S(110, 103);
        thumb = S(96, 54);
        m_gap = ui::SIZE{0, 0};
        break;
    }
    // Has to come before ApplyItemGeometry, which reads both the tile and the thumbnail size. Rows
    // are left out because they already span the client width.
    if (m_nFixedColumns > 0 && mode != 0)
        FitTilesToColumns(thumb);
    ApplyItemGeometry(thumb, badge, caption);
}

// A fixed count of columns shares the client width: the tiles and their
// thumbnails grow or shrink with it, the thumbnails keeping the mode's shape.
void CZEObjListCtrl::FitTilesToColumns(ui::SIZE& thumb)
{
    UpdateClientRect();
    const int n = m_nFixedColumns;
    // With a client width of 330, no left margin, three columns and mode 3's gap of 4, a tile gets
    // (330 - 8) / 3 = 107. Its border of 6 leaves a thumbnail of 101 by 57, and the tile becomes
    // 63 high.
    const int width = (m_rcClient.Width() - m_nLeftMargin - (n - 1) * m_gap.cx) / n;
    const int border = m_itemSize.cx - thumb.cx;
    // Too narrow for any thumbnail beside the border: the mode's own sizes stay.
    if (width <= border || thumb.cx <= 0)
        return;
    const ui::SIZE mode = thumb;
    thumb.cx = width - border;
    thumb.cy = int(std::lround(double(thumb.cx) * mode.cy / mode.cx));
    m_itemSize = ui::SIZE{width, m_itemSize.cy - mode.cy + thumb.cy};
}

void CZEObjListCtrl::SetColumnCount(int columns)
{
    m_nFixedColumns = std::max(0, columns);
    // Restores the mode's own sizes before fitting, so repeated calls do not scale an already
    // scaled tile. A count of 0 returns to as many columns as the width allows.
    SetViewMode(m_nViewMode);
    UpdateLayout(m_hWnd != nullptr);
}

void CZEObjListCtrl::ChangeViewMode(int mode, bool relayout, bool redraw)
{
    if (mode == m_nViewMode)
        return;
    SetViewMode(mode);
    // The content height and the first visible index are not renewed on this path; the caller has
    // to follow with a layout.
    if (!relayout) {
        UpdateClientRect();
        UpdateColumnCount();
        return;
    }
    m_nFlags |= ZE_OBJ_NO_REDRAW;
    SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    UpdateLayout(false);
    // With redraw false, painting is still switched off on return, both in the flag and through
    // WM_SETREDRAW, and the caller has to switch it on again.
    if (redraw) {
        m_nFlags &= ~ZE_OBJ_NO_REDRAW;
        SendMessage(ui::WM_SETREDRAW, ui::TRUE);
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
}

void CZEObjListCtrl::UpdateColumnCount()
{
    if (m_nViewMode == 0) {
        m_nColumns = 1;
        return;
    }
    if (m_nFixedColumns > 0) {
        m_nColumns = m_nFixedColumns;
        return;
    }
    const int step = m_itemSize.cx + m_gap.cx;
    int sum = m_itemSize.cx + m_nLeftMargin, count = 0;
    // Tiles 156 wide without gaps in a width of 500 give sums of 312, 468 and 624, hence 3
    // columns. The comparison is strict, so a width of exactly 468 gives 2. A step of 0 would loop
    // for ever without the first test.
    while (step > 0 && sum < m_rcClient.Width()) {
        sum += step;
        ++count;
    }
    // Other methods divide by the column count, so it must not become 0, even in a window narrower
    // than one tile.
    m_nColumns = std::max(1, count);
}

void CZEObjListCtrl::UpdateContentHeight()
{
    const int count = GetItemCount();
    int height = 2 * m_nMargin;
    if (count > 0) {
        // Rounded up: 10 tiles in 3 columns need 4 rows. With tiles 60 high and a gap of 4 this
        // adds 4 * 60 + 3 * 4 = 252 to the two margins.
        const int rows = (count + m_nColumns - 1) / m_nColumns;
        height += rows * m_itemSize.cy + (rows - 1) * m_gap.cy;
    }
    m_scroll.m_sizeAll = ui::SIZE{0, height};
    if (m_hWnd)
        m_scroll.UpdateScrollBars();
    // Read only after the scroll bars have been given the new height. A margin of 10 with a scroll
    // position of 30 puts the first row at -20.
    m_nTopOffset = m_nMargin - m_scroll.m_ptPos.y;
}

void CZEObjListCtrl::UpdateFirstVisible()
{
    if (m_items.empty()) {
        m_nFirstVisible = -1;
        return;
    }
    const int rows = (GetItemCount() + m_nColumns - 1) / m_nColumns;
    int skipped = 0;
    // Counts the rows that end at or above the client's top. With an offset of -130, tiles 60 high
    // and a gap of 4, rows 0 and 1 end at -70 and -6 and row 2 at 58, so two are skipped.
    while (skipped < rows && m_nTopOffset + skipped * (m_itemSize.cy + m_gap.cy) + m_itemSize.cy <= m_rcClient.top)
        ++skipped;
    // Kept to an existing item when the content is scrolled past its end, so that painting and hit
    // tests can start from it.
    m_nFirstVisible = std::min(m_nColumns * skipped, GetItemCount() - 1);
}

ui::RECT CZEObjListCtrl::GetItemRect(int index) const
{
    if (m_nColumns <= 0)
        return ui::RECT{};
    // With 3 columns, index 7 is column 1 of row 2. The result is in client coordinates with the
    // scroll offset included; index is not checked against the item count.
    const int left = m_rcClient.left + m_nLeftMargin + (index % m_nColumns) * (m_itemSize.cx + m_gap.cx);
    const int top = m_nTopOffset + (index / m_nColumns) * (m_itemSize.cy + m_gap.cy);
    return ui::RECT{left, top, left + m_itemSize.cx, top + m_itemSize.cy};
}

void CZEObjListCtrl::EnsureVisible(const ui::RECT& rect)
{
    m_scroll.EnsureVisible(true, rect);
}

void CZEObjListCtrl::UpdateLayout(bool redraw)
{
    UpdateClientRect();
    if (m_nViewMode == 0)
        m_itemSize.cx = std::max(0, m_rcClient.Width() - 1);
    UpdateColumnCount();
    UpdateContentHeight();
    UpdateFirstVisible();
    // Comes after the offsets are renewed, since GetItemRect uses them. With several items
    // selected the view stays where it is.
    if (SelectedCount() <= 1 && m_current.item)
        EnsureVisible(GetItemRect(m_current.index));
    if (redraw && m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEObjListCtrl::RecalcLayout()
{
    // The short form of UpdateLayout for a changed number of items: the client area and the column
    // count are taken as still right.
    UpdateContentHeight();
    UpdateFirstVisible();
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEObjListCtrl::OnResize(int cx, int cy)
{
    (void)cx, (void)cy;
    // The sizes are worked out again because rows, and tiles in fixed columns, depend on the
    // client width.
    SetViewMode(m_nViewMode);
    UpdateLayout(true);
}

void CZEObjListCtrl::ScrollBy(int delta)
{
    m_nTopOffset += delta;
    UpdateFirstVisible();
    if (!m_scroll.m_bManaged && m_hWnd)
        Invalidate(ui::TRUE);
}

// ---- items ----

CZEObjItem* CZEObjListCtrl::GetItem(int index) const
{
    // An index outside the list, -1 among them, gives null, which callers use as "no tile" without
    // checking the index first.
    return index >= 0 && index < GetItemCount() ? m_items[size_t(index)].get() : nullptr;
}

int CZEObjListCtrl::AddItem(CZEItemData* data, bool relayout)
{
    if (!data)
        return -1;
    m_items.push_back(std::make_unique<CZEObjItem>(this, data));
    // When adding many objects, pass false and call RecalcLayout once at the end, as each relayout
    // redraws the window.
    if (relayout)
        RecalcLayout();
    return -1;
}

int CZEObjListCtrl::InsertItem(CZEObjItem* item, int index)
{
    if (!item)
        return -1;
    // The list takes over the tile, and the vector deletes it later. No layout is done here, so
    // the caller follows with RecalcLayout.
    item->m_pList = this;
    const int count = GetItemCount();
    if (index < 0 || index >= count) {
        m_items.emplace_back(item);
        return count;
    }
    m_items.insert(m_items.begin() + index, std::unique_ptr<CZEObjItem>(item));
    // A tile put at or before the current one pushes it back by one, and the record has to keep
    // naming the same tile.
    if (m_current.index >= index)
        ++m_current.index;
    return index;
}

bool CZEObjListCtrl::RemoveItemAt(int index)
{
    if (index < 0 || index >= GetItemCount())
        return false;
    // Done while the tile still exists, because DropSelection clears flags and stops the animation
    // through the pointers in the records. It also moves the hover index down when a later tile is
    // hovered.
    DropSelection(index, true);
    m_items.erase(m_items.begin() + index);
    // Equality need not be handled: DropSelection has already emptied the record if it named this
    // tile.
    if (m_current.index > index)
        --m_current.index;
    UpdateContentHeight();
    UpdateFirstVisible();
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    return true;
}

void CZEObjListCtrl::DeleteAllItems()
{
    // The records point at tiles about to go.
    m_hover = CZEObjTrack{};
    m_current.item = nullptr;
    m_last.item = nullptr;
    m_items.clear();
}

int CZEObjListCtrl::IndexOfData(const CZEItemData* data) const
{
    if (!data)
        return -1;
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_items[size_t(i)]->m_pData == data)
            return i;
    return -1;
}

void CZEObjListCtrl::SetEmptyNotice(int imageId, const std::u16string& title, const std::u16string& text, uint8_t style)
{
    // Styles 1 and 4 hand the drawing to DrawCustomNotice; style 2 prints the title in bold and
    // breaks it at each '|'. The window is not redrawn here.
    m_nNoticeImage = imageId;
    m_strNoticeTitle = title;
    m_strNoticeText = text;
    m_nNoticeStyle = style;
    m_nNoticeEnabled = 1;
}

std::vector<std::pair<int, int>> CZEObjListCtrl::GetRanges() const
{
    std::vector<std::pair<int, int>> out;
    if (m_pRanges)
        for (const auto& r : *m_pRanges)
            out.emplace_back(r->first, r->last);
    return out;
}

// ---- selection ----

int64_t CZEObjListCtrl::SelectedCount() const { return m_pRanges ? m_pRanges->CountIndexes() : 0; }

bool CZEObjListCtrl::InRanges(int index) const
{
    return m_pRanges && ZE_RangesHold(*m_pRanges, index);
}

void CZEObjListCtrl::MarkRange(int first, int last, bool selected)
{
    // The ends may come in either order and may reach past the list: with 5 tiles, {8, 3} marks 3
    // and 4. In an empty list high is -1 and the loop does not run.
    const int low = std::max(0, std::min(first, last)), high = std::min(GetItemCount() - 1, std::max(first, last));
    for (int i = low; i <= high; ++i) {
        uint8_t& flags = m_items[size_t(i)]->m_nFlags;
        flags = selected ? (flags | ZE_OBJ_ITEM_SELECTED) : (flags & ~ZE_OBJ_ITEM_SELECTED);
    }
}

void CZEObjListCtrl::ReleaseRanges(bool unmark)
{
    if (!m_pRanges)
        return;
    // With unmark false only the ranges go and the tiles keep their selected flag.
    if (unmark)
        for (const auto& r : *m_pRanges)
            MarkRange(r->first, r->last, false);
    m_pRanges->RemoveAll();
}

SZEListRanges CZEObjListCtrl::Ranges()
{
    return {*m_pRanges, m_nAnchor, m_nEnd, [this](int low, int high) { MarkRange(low, high, false); }, false};
}

bool CZEObjListCtrl::SetSelection(const CZEObjSelect* target, int flags, bool redraw)
{
    if (!m_pRanges)
        return false;
    // Copied, because m_current is overwritten below and the old tile may need a redraw if it lost
    // its mark.
    const CZEObjSelect previous = m_current;
    int index = target ? target->index : -1;
    if (index == -2)
        index = 0;
    const int current = m_current.item ? m_current.index : -1, hit = target && target->item ? target->index : -1;
    const bool applied = Ranges().Apply(
        flags, index, m_items.empty(), current, hit,
        [&] {
            m_nAnchor = m_nEnd = -1;
            ReleaseRanges(true);
        },
        [&] {
            // Every item.
            if (m_nAnchor == -1)
                m_nAnchor = -2;
            m_nEnd = -2;
            if (!(m_nFlags & ZE_OBJ_KEEP_RANGES)) {
                ReleaseRanges(true);
                // The last index is at least 0 here, as Apply sends an empty list to the drop
                // callback instead.
                m_pRanges->AddTail(new CQFSelRange{0, GetItemCount() - 1});
            }
        });
    if (!applied)
        return false;
    // m_current follows the anchor and m_last the moving end: after a press on 2 and a Shift press
    // on 6 they name 2 and 6. An anchor of -2 counts as item 0.
    const int anchor = m_nAnchor == -2 ? 0 : m_nAnchor;
    m_current = CZEObjSelect{anchor, GetItem(anchor)};
    if (m_nEnd == -2)
        m_last = CZEObjSelect{GetItemCount() - 1, GetItem(GetItemCount() - 1)};
    else if (m_nEnd == -1)
        m_last = m_current;
    else
        m_last = CZEObjSelect{m_nEnd, GetItem(m_nEnd)};
    // Apply unmarks whole old ranges, including tiles that stay selected, so everything still held
    // is marked again before any drawing.
    for (const auto& r : *m_pRanges)
        MarkRange(r->first, r->last, true);
    if (redraw && m_hWnd) {
        // The pointer is compared with what the list holds at that index before its flags are
        // read, so a tile that is no longer there is not touched.
        if (previous.item && GetItem(previous.index) == previous.item &&
            !(previous.item->m_nFlags & ZE_OBJ_ITEM_SELECTED))
            previous.InvalidateItem(this);
        Invalidate(ui::TRUE);
        if (!(m_nFlags & ZE_OBJ_NO_REDRAW))
            UpdateWindow();
    }
    // Called last, when ranges, records and marks agree. It also comes when the request leaves the
    // selection as it was.
    OnSelectionChanged();
    return true;
}

int CZEObjListCtrl::SelectItem(int index, int flags, bool redraw)
{
    if (index >= GetItemCount())
        return 0;
    // Negative indexes are let through: -1 clears the selection and -2 is taken as item 0 by
    // SetSelection.
    const CZEObjSelect record{index, index < 0 ? nullptr : GetItem(index)};
    return SetSelection(&record, flags, redraw) ? 1 : 0;
}

int CZEObjListCtrl::GetSelectedIndices(std::vector<int>& out)
{
    // Several items are read from the ranges, a single one from m_current. The indexes are
    // appended, so out is not emptied first.
    if (SelectedCount() > 1) {
        CVXArray<int> indexes;
        const int count = m_pRanges->ToIndexArray(indexes);
        for (int i = 0; i < indexes.GetCount(); ++i)
            out.push_back(indexes[i]);
        return count;
    }
    if (m_current.index >= 0) {
        out.push_back(m_current.index);
        return 1;
    }
    return 0;
}

void CZEObjListCtrl::DropHover(bool update)
{
    if (m_hover.item) {
        m_hover.item->m_nFlags &= ~ZE_OBJ_ITEM_HOVERED;
        // Frees the loader as well, so only a hovered tile holds animation frames. The redraw is
        // asked for before the record is emptied, as it needs the index.
        m_hover.item->SetAnimated(false);
        m_hover.InvalidateItem(this);
    }
    m_hover = CZEObjTrack{};
    if (update && m_hWnd)
        UpdateWindow();
}

void CZEObjListCtrl::DropSelection(int index, bool releaseRanges)
{
    // An index of -1 stands for everything; it empties the current and the hover record whatever
    // they name.
    if (index == -1 || index == m_current.index) {
        if (m_current.item) {
            m_current.item->m_nFlags &= ~ZE_OBJ_ITEM_SELECTED;
            m_current.InvalidateItem(this);
        }
        m_current = CZEObjSelect{};
    }
    if (index == -1 || index == m_hover.index)
        DropHover(false);
    else if (index < m_hover.index)
        --m_hover.index;
    // The ranges go as a whole, not just the one holding index; releaseRanges only decides whether
    // their tiles are unmarked.
    if (!(m_nFlags & ZE_OBJ_KEEP_RANGES)) {
        ReleaseRanges(releaseRanges);
        m_nAnchor = m_nEnd = -1;
    }
}

// ---- hit test and painting ----

int CZEObjListCtrl::HitTest(ui::POINT point, CZEObjSelect* out)
{
    if (m_items.empty() || m_nFirstVisible < 0 || !m_rcClient.Contains(point))
        return 0;
    for (int i = m_nFirstVisible; i < GetItemCount(); ++i) {
        const ui::RECT r = GetItemRect(i);
        // Tiles of one row share their top, so testing at the first column is enough to stop once
        // a row begins below the client.
        if (i % m_nColumns == 0 && r.top >= m_rcClient.bottom)
            break;
        CZEObjSelect hit;
        const int part = m_items[size_t(i)]->HitTest(ui::POINT{r.left, r.top}, point, &hit);
        if (part) {
            if (out) {
                out->item = hit.item;
                out->index = hit.item ? i : -1;
            }
            return part;
        }
    }
    return 0;
}

void CZEObjListCtrl::DrawCustomNotice(gdi::Dc* dc, const ui::RECT& rect) { (void)dc, (void)rect; }

void CZEObjListCtrl::DrawEmptyNotice(gdi::Dc* dc, const ui::RECT& rect)
{
    dc->FillSolidRect(rect, m_clrBack);
    const int s7 = ZE_ScaleInt(7), s24 = ZE_ScaleInt(24);
    // The frame is not centred: a width of 400 gives 7 to 383, which leaves 7 free on the left and
    // 17 on the right. The height is treated in the same way.
    const ui::RECT frame{rect.left + s7, rect.top + s7, rect.left + s7 + rect.Width() - s24,
                         rect.top + s7 + rect.Height() - s24};
    {
        // The enclosing block ends the painter before the dc itself draws again further down.
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(gdi::QColorFromColorRef(0x2D2D2D), ZE_ScaleInt(1)));
            painter.setBrush(gdi::QColorFromColorRef(m_clrBack));
            const double radius = ZE_ScaleInt(8);
            painter.drawRoundedRect(QRectF(frame.left + 0.5, frame.top + 0.5, frame.Width() - 1, frame.Height() - 1),
                                    radius, radius);
        }
    }
    const ZEImagePtr image = ZE_LoadScaledPngResource(m_nNoticeImage);
    if (!image || image->isNull())
        return; // only the frame
    const int iw = ZE_ScaleInt(156), ih = ZE_ScaleInt(67), block = ZE_ScaleInt(134);
    // Picture and texts are centred as one block of fixed height 134, whatever the number of title
    // lines.
    const int x = frame.left + (frame.Width() - iw) / 2, y = frame.top + (frame.Height() - block) / 2;
    dc->DrawImage(ui::RECT{x, y, x + iw, y + ih}, *image);
    const uint32_t format = gdi::DT_CENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(0xAAAAAA);
    const gdi::HFONT titleFont =
        ZE_GetUIFont(FontSizeBase() + 8, m_nNoticeStyle == 2 ? uint8_t(ZE_FONT_BOLD) : uint8_t(0));
    const int line = ZE_GetFontLineHeight(titleFont) + ZE_ScaleInt(5);
    int top = y + ih + ZE_ScaleInt(35);
    gdi::HGDIOBJ old = titleFont ? dc->SelectObject(titleFont) : nullptr;
    std::vector<std::u16string> lines;
    if (m_nNoticeStyle == 2) {
        size_t start = 0;
        // "A|B" becomes two lines. The remainder is added after the loop, so a title without a bar
        // still gives one line.
        for (size_t bar; (bar = m_strNoticeTitle.find(u'|', start)) != std::u16string::npos; start = bar + 1)
            lines.push_back(m_strNoticeTitle.substr(start, bar - start));
        lines.push_back(m_strNoticeTitle.substr(start));
    } else {
        lines.push_back(m_strNoticeTitle);
    }
    for (const std::u16string& text : lines) {
        ui::RECT r{frame.left, top, frame.right, top + line};
        dc->DrawText(text, &r, format);
        top += line;
    }
    if (old)
        dc->SelectObject(old);
    const gdi::HFONT textFont = ZE_GetUIFont(FontSizeBase() + 8, 0);
    old = textFont ? dc->SelectObject(textFont) : nullptr;
    ui::RECT r{frame.left, top, frame.right, frame.bottom};
    dc->DrawText(m_strNoticeText, &r, format);
    if (old)
        dc->SelectObject(old);
}

void CZEObjListCtrl::DrawItems(gdi::Dc* dc)
{
    ui::RECT paint{};
    dc->GetClipBox(&paint);
    // An empty clip box is taken as a request for the whole client area.
    if (paint.IsEmpty())
        paint = m_rcClient;
    paint.top = std::max(paint.top, m_rcClient.top);
    if (m_nNoticeEnabled && m_items.empty()) {
        if (m_nNoticeStyle == 1 || m_nNoticeStyle == 4)
            DrawCustomNotice(dc, m_rcClient);
        else
            DrawEmptyNotice(dc, m_rcClient);
    } else {
        dc->FillSolidRect(m_rcClient, m_clrBack);
    }
    if (m_items.empty() || m_nFirstVisible < 0)
        return;
    paint = ui::RECT{std::max(paint.left, m_rcClient.left), std::max(paint.top, m_rcClient.top),
                     std::min(paint.right, m_rcClient.right), std::min(paint.bottom, m_rcClient.bottom)};
    if (paint.IsEmpty())
        return;
    const int saved = dc->SaveDC();
    // Keeps tiles that stick out at the top or bottom inside the client area; RestoreDC takes the
    // clip away again.
    dc->IntersectClipRect(paint);
    if (m_nViewMode == 0) {
        for (int i = m_nFirstVisible; i < GetItemCount(); ++i) {
            const ui::RECT r = GetItemRect(i);
            if (r.top >= paint.bottom)
                break;
            m_items[size_t(i)]->Draw(dc, ui::POINT{r.left, r.top}, 0);
        }
    } else {
        for (int row = m_nFirstVisible / m_nColumns;; ++row) {
            const int first = row * m_nColumns;
            if (first >= GetItemCount())
                break;
            // The row's first tile stands for the row, as its tiles share top and bottom. Rows
            // above the area to paint are skipped, and the first row below it ends the loop.
            const ui::RECT r = GetItemRect(first);
            if (r.top >= paint.bottom)
                break;
            if (r.bottom <= paint.top)
                continue;
            for (int i = first; i < std::min(first + m_nColumns, GetItemCount()); ++i) {
                const ui::RECT tile = GetItemRect(i);
                m_items[size_t(i)]->Draw(dc, ui::POINT{tile.left, tile.top}, m_nViewMode);
            }
        }
    }
    dc->RestoreDC(saved);
}

void CZEObjListCtrl::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    {
        // The inner block destroys the memory dc before EndPaint gives back the dc it was made
        // for.
        CZEMemDC memory(dc, m_hWnd);
        if (memory) {
            ui::RECT client;
            GetClientRect(&client);
            // WM_ERASEBKGND paints nothing, and DrawItems fills only m_rcClient, which leaves out
            // the scroll bar's strip, so the full client is filled first.
            memory->FillSolidRect(client, m_clrBack);
            DrawItems(memory.GetDC());
        }
    }
    ui::EndPaint(m_hWnd, &ps);
    PublishItems();
}

// Where the tiles were just drawn, for the window-tree dump that program
// tests read (every change of the layout or the scroll repaints).
void CZEObjListCtrl::PublishItems()
{
    if (!ui::WindowItemsWanted())
        return;
    std::vector<ui::RECT> rects;
    rects.reserve(m_items.size());
    for (int i = 0; i < GetItemCount(); ++i)
        rects.push_back(GetItemRect(i));
    ui::SetWindowItems(m_hWnd, m_rcClient, rects);
}

// ---- mouse ----

void CZEObjListCtrl::OnLButtonDown(ui::WPARAM keys, ui::POINT point)
{
    SetFocus();
    // With the mouse captured, the button's release reaches the list even when it happens outside
    // the window.
    SetCapture();
    CZEObjSelect hit;
    const int part = HitTest(point, &hit);
    const bool shift = keys & ui::MK_SHIFT, ctrl = keys & ui::MK_CONTROL;
    m_nFlags &= ~ZE_OBJ_PRESS_WAITS;
    m_nPressedIndex = hit.item ? hit.index : -1;
    m_nPressedPart = hit.item ? part : 0;
    int flags = 0;
    if (hit.item) {
        if (!InRanges(hit.index) || ctrl || shift) {
            // 0x24 replaces the selection, 0x44 adds and 0x84 extends; Ctrl goes before Shift. The
            // added 0x10 turns a Ctrl press into a toggle, also in a single-selection list, where
            // 0x34 takes a held tile back or selects another alone.
            flags = (m_nFlags & ZE_OBJ_SINGLE) ? 0x24 : ctrl ? 0x44 : shift ? 0x84 : 0x24;
            if (ctrl)
                flags |= 0x10;
        } else {
            // A plain press on a selected tile changes nothing yet, so one of several selected
            // tiles can be pressed without losing the others. OnLButtonUp settles it.
            m_nFlags |= ZE_OBJ_PRESS_WAITS;
        }
    }
    // A press on empty space passes flags 0 and so clears the selection; modes 3 and 4 ignore such
    // a press.
    if (m_nViewMode != 3 && m_nViewMode != 4) {
        if (m_nFlags & ZE_OBJ_PRESS_WAITS)
            OnSelectedItemPressed();
        else
            SetSelection(&hit, flags, true);
    } else if (hit.item) {
        SetSelection(&hit, flags, true);
    }
    if (m_nKind == 1 && hit.item)
        m_nFlags |= ZE_OBJ_DBLCLK_ARMED;
}

void CZEObjListCtrl::OnLButtonUp(ui::POINT point)
{
    CZEObjSelect hit;
    const int part = HitTest(point, &hit);
    // The waiting press now selects this tile alone, or nothing if the release missed. Badges 2
    // and 3 keep the whole selection for their notice.
    if ((m_nFlags & ZE_OBJ_PRESS_WAITS) && part != ZE_OBJ_HIT_BADGE2 && part != ZE_OBJ_HIT_BADGE3)
        SetSelection(&hit, 0x24, true);
    m_nFlags &= ~ZE_OBJ_PRESS_WAITS;
    m_nPressedIndex = -1;
    m_nPressedPart = 0;
    // The parent is told only when the release is on the current tile; for kinds 1 and 32 any
    // selected tile will do.
    const bool onCurrent = (m_current.item && m_current.item == hit.item) ||
                           ((m_nKind == 1 || m_nKind == 32) && hit.item && InRanges(hit.index));
    bool badge = false;
    if (onCurrent) {
        int code = 0;
        switch (part) {
        case ZE_OBJ_HIT_BODY:
        case ZE_OBJ_HIT_THUMB: code = 4; break;
        case ZE_OBJ_HIT_BADGE1: code = 19; break;
        case ZE_OBJ_HIT_BADGE2: code = 20; break;
        case ZE_OBJ_HIT_BADGE3: code = 21; break;
        default: break;
        }
        badge = code >= 19;
        if (code)
            ZE_SendSelfToParent(this, ui::WPARAM(code));
    }
    // The parent has handled the notice by now and may have destroyed the window.
    if (!m_hWnd)
        return;
    const int before = m_scroll.m_ptPos.y;
    if (m_last.item)
        EnsureVisible(GetItemRect(m_last.index));
    // The pressed record is cleared above, so the badge needs its normal picture back. This is
    // done here only when EnsureVisible did not scroll.
    if (before == m_scroll.m_ptPos.y && badge) {
        m_current.InvalidateItem(this);
        UpdateWindow();
    }
}

void CZEObjListCtrl::OnMouseMove(ui::WPARAM keys, ui::POINT point)
{
    if (keys & ui::MK_RBUTTON)
        return;
    TryLock lock(m_lock);
    if (!lock)
        return;
    // With no button down, the capture serves to notice the pointer leaving: the list still gets
    // the move, sees the pointer outside and lets go. During a left-button drag this is skipped,
    // so the press keeps its capture.
    if (!(keys & ui::MK_LBUTTON)) {
        ui::POINT screen = point;
        ClientToScreen(&screen);
        const bool over = ui::WindowFromPoint(screen) == m_hWnd;
        if (ui::GetCapture() == m_hWnd) {
            if (!over || !m_rcClient.Contains(point)) {
                ui::ReleaseCapture();
                DropHover(true);
                return;
            }
        } else if (over) {
            SetCapture();
        }
    }
    CZEObjSelect hit;
    if (HitTest(point, &hit) && hit.item) {
        if (SelectedCount() > 1)
            DropHover(false);
        if (hit.item != m_hover.item) {
            if (m_hover.item) {
                m_hover.item->m_nFlags &= ~ZE_OBJ_ITEM_HOVERED;
                m_hover.item->SetAnimated(false);
                m_hover.InvalidateItem(this);
            }
            hit.item->m_nFlags |= ZE_OBJ_ITEM_HOVERED;
            hit.item->SetAnimated(true);
        }
        // Only the base part is assigned, because HitTest fills the plain record type and not the
        // tracking one.
        static_cast<CZEObjSelect&>(m_hover) = hit;
        m_hover.InvalidateItem(this);
    } else {
        DropHover(false);
    }
    if (m_nKind != 16) {
        ui::POINT screen = point;
        ClientToScreen(&screen);
        // An index of -1 finds no tile in UpdateTip, which then hides the tip.
        UpdateTip(hit.item ? hit.index : -1, screen);
    }
    UpdateWindow();
    // Started once for each stay of the pointer; the WM_MOUSELEAVE handler clears the flag so that
    // the next move starts it again.
    if (m_nKind != 16 && !(m_nFlags & ZE_OBJ_LEAVE_TIMER)) {
        ZE_StartHoverTimer(m_hWnd);
        m_nFlags |= ZE_OBJ_LEAVE_TIMER;
    }
}

ui::LRESULT CZEObjListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    using Base = TZEInternalScrollBarWrapperWnd<CZEWnd>;
    // Worked out for every message but meaningful only for the button and move messages that use
    // it.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        if (result != -1) {
            // The order matters: the kind sets the margin switch that SetViewMode reads, and the
            // column count needs both the tile size and the client area.
            ApplyKind();
            SetViewMode(m_nViewMode);
            UpdateClientRect();
            UpdateColumnCount();
        }
        return result;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        m_scroll.UpdateScrollBars();
        const SIZE size{LOWORD(lParam), HIWORD(lParam)};
        // Zero sizes and repeats are passed over. The new size is stored before OnResize, so a
        // WM_SIZE of the same size sent during the layout does not start it again.
        if (size.cx && size.cy && (size.cx != m_lastSize.cx || size.cy != m_lastSize.cy)) {
            m_lastSize = size;
            OnResize(size.cx, size.cy);
        }
        return result;
    }
    case WM_LBUTTONDOWN: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        OnLButtonDown(wParam, point);
        return result;
    }
    case WM_LBUTTONUP: {
        // Released before the base and OnLButtonUp run, so the parent gets its notice with the
        // mouse free.
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        OnLButtonUp(point);
        return result;
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        OnMouseMove(wParam, point);
        return result;
    }
    case WM_LBUTTONDBLCLK: {
        CZEObjSelect hit;
        const int part = HitTest(point, &hit);
        // Windows sends this message in place of the second button-down, so the flag comes from
        // the first press, and only kind 1 sets it. Badges do not count.
        if ((m_nFlags & ZE_OBJ_DBLCLK_ARMED) && (part == ZE_OBJ_HIT_BODY || part == ZE_OBJ_HIT_THUMB)) {
            ZE_PostSelfToParent(this, ZE_NOTIFY_DOUBLE_CLICKED);
            m_nFlags &= ~ZE_OBJ_DBLCLK_ARMED;
        }
        return Base::WindowProc(message, wParam, lParam);
    }
    case WM_VSCROLL: {
        const int change = m_scroll.StepVert(int(LOWORD(wParam)));
        if (change) {
            // The change goes straight into m_nTopOffset, so a negative one moves the tiles up.
            ScrollBy(change);
            UpdateWindow();
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        TryLock lock(m_lock);
        if (!lock)
            return 0;
        // The high word is unsigned and the cast brings the sign back: a turn of -120 arrives as
        // 65416.
        const int change = m_scroll.Wheel(SB_VERT, int16_t(HIWORD(wParam)));
        if (change) {
            ScrollBy(change);
            UpdateWindow();
        }
        return change ? 1 : 0;
    }
    case WM_TIMER:
        if (wParam == ZE_OBJ_ANIMATION_TIMER) {
            // Makes the timer fire once per frame; painting the hovered tile sets it again with
            // the next duration. The counter may run past the last frame here, as
            // DrawAnimationFrame wraps it.
            KillTimer(ZE_OBJ_ANIMATION_TIMER);
            ++m_nAnimFrame;
            m_hover.InvalidateItem(this);
            UpdateWindow();
            return 0;
        }
        break;
    case WM_MOUSELEAVE:
        if (m_nKind != 16) {
            m_nFlags &= ~ZE_OBJ_LEAVE_TIMER;
            HideTip();
        }
        return 0;
    default:
        break;
    }
    return Base::WindowProc(message, wParam, lParam);
}
