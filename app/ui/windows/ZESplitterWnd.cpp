/*
 * Turns the drag of a splitter bar into limited pane sizes and messages to another window. A drag
 * goes from StartTracking through OnTrackMouseMove, which limits the pointer before the base class
 * sees it, to StopTracking. Start and end messages carry this window's pointer while a size step
 * carries a record, all under one message number, so the receiver must look at the code before it
 * casts the argument.
 */
#include "ZESplitterWnd.h"

#include <algorithm>

#include "ui/kit/KitColors.h"
#include "ZENotify.h"

void CZESplitterWnd::SendSelf(ui::WPARAM code)
{
    if (m_pNotifyTarget)
        m_pNotifyTarget->SendMessage(ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(this));
}

void CZESplitterWnd::SendStep(int dx, int dy)
{
    if (!m_pNotifyTarget || !ui::IsWindow(m_pNotifyTarget->GetSafeHwnd()))
        return;
    const int32_t value[2] = {dx, dy};
    ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(ZE_NOTIFY_KIND_SPLITTER, 1, value, this);
    if (record)
        m_pNotifyTarget->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED, reinterpret_cast<ui::LPARAM>(record));
}

void CZESplitterWnd::StartTracking(int hit)
{
    if (!hit)
        return;
    SendSelf(ZE_NOTIFY_SPLIT_START);
    // The target hears of the start before the base class begins to track, so it can still read
    // the old sizes.
    SplitterWnd::StartTracking(hit);
}

void CZESplitterWnd::StopTracking(bool accept)
{
    if (!IsTracking())
        return;
    if (!accept) {
        SplitterWnd::StopTracking(false);
        return;
    }
    // Repaint the bar at its new place now, its background included.
    const ui::RECT tracker = GetTrackerRect();
    ui::RECT area;
    if (GetTrackHit() >= ui::kit::kFirstColumnBarHit)
        area = ui::RECT{tracker.left - 1, tracker.top - m_cyBorder, tracker.left - 1 + m_cxSplitter,
                        tracker.bottom + m_cyBorder};
    else
        area = ui::RECT{tracker.left - m_cxBorder, tracker.top - 1, tracker.right + m_cxBorder,
                        tracker.top - 1 + m_cySplitter};
    // The flag works only because RDW_UPDATENOW makes the erase run inside RedrawWindow; a
    // deferred erase would find it cleared again and fill nothing.
    m_bRepaintBackground = true;
    RedrawWindow(&area, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    m_bRepaintBackground = false;
    SplitterWnd::StopTracking(true);
    SendSelf(ZE_NOTIFY_SPLIT_END);
}

void CZESplitterWnd::TrackColumnSize(int x, int column)
{
    SplitterWnd::TrackColumnSize(x, column);
    // The step is worked out from x alone, not from the previous step: with a border of 2, x = 150
    // sends {148, 0}.
    SendStep(x - m_cxBorder, 0);
}

void CZESplitterWnd::TrackRowSize(int y, int row)
{
    y -= m_cyBorder;
    SplitterWnd::TrackRowSize(y, row);
    SendStep(0, y - m_cyBorder);
}

int CZESplitterWnd::ClampToPanes(int value, int pane, bool columns) const
{
    const auto& info = columns ? m_columnInfo : m_rowInfo;
    const int count = columns ? GetColumnCount() : GetRowCount();
    if (pane < 0 || pane + 1 >= count)
        return value;
    const int edge = columns ? ColumnLeft(pane) : RowTop(pane);
    const int half = (columns ? m_cxSplitter : m_cySplitter) / 2;
    const auto& left = info[size_t(pane)];
    const auto& right = info[size_t(pane + 1)];
    // The bar's centre now lies at edge + half + left.current; a pointer before it can only shrink
    // the left pane, one after it only the right. With edge 0, half 3, sizes 200 and 100 and
    // minimums 50 and 40, 20 becomes 53 and 290 becomes 263.
    if (value < edge + half + left.current)
        return std::max(value, edge + half + left.minimum);
    return std::min(value, edge + half + left.current + right.current - right.minimum);
}

void CZESplitterWnd::OnTrackMouseMove(ui::UINT flags, ui::POINT point)
{
    if (flags & ui::MK_LBUTTON) {
        // A hit that matches no pair of neighbouring panes comes back unchanged from ClampToPanes.
        const int hit = GetTrackHit();
        if (hit >= ui::kit::kFirstColumnBarHit)
            point.x = ClampToPanes(point.x, hit - ui::kit::kFirstColumnBarHit, true);
        else
            point.y = ClampToPanes(point.y, hit - ui::kit::kFirstRowBarHit, false);
    }
    SplitterWnd::OnTrackMouseMove(flags, point);
}

void CZESplitterWnd::OnDrawSplitter(gdi::Dc* dc, ESplitType type, const ui::RECT& rect)
{
    // Without a device context the area is only marked invalid, and the drawing follows with a
    // later paint.
    if (!dc) {
        RedrawWindow(&rect, ui::RDW_INVALIDATE | ui::RDW_NOCHILDREN);
        return;
    }
    const ui::kit::KitColors& colors = ui::kit::GetKitColors();
    const ui::RECT inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    switch (type) {
    case splitBox:
        Draw3dRect(dc, rect, colors.barFace, colors.border);
        dc->FillSolidRect(inner, colors.line);
        break;
    case splitBar:
    case splitIntersection:
        dc->FillSolidRect(rect, colors.line);
        break;
    case splitBorder:
        Draw3dRect(dc, rect, colors.border, colors.darkShadow);
        Draw3dRect(dc, inner, 0x111111, 0x111111);
        break;
    }
}

ui::LRESULT CZESplitterWnd::OnEraseBackground(gdi::Dc* dc)
{
    if (m_bRepaintBackground && dc) {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, ui::kit::GetKitColors().line);
    }
    // Reports the background as erased even when nothing was filled, so no default fill flashes
    // behind the panes.
    return 1;
}
