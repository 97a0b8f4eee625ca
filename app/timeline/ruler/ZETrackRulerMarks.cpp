// The ruler's bookmark markers: drawn by colour and state, hovered with the
// bookmark's tip; pressing a marker selects it, dragging it past its own span
// moves it along the ruler (snapping to the cursor and the units' edges, the
// dock's guide showing where it lands), the release moves the bookmark as one
// undo step; the right button opens the bookmark menu (ZETrackRulerMenu.cpp).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "ZEBookmarkData.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZETimecode.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHitPos.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// A dragged marker as the timeline's move snapping sees it: a point at a
// content x and a frame.
class CZEMarkSnapUnit : public CZETrackSnapUnit {
public:
    // The direction of the drag is handed over as the initial state, where the snapping can read
    // it through GetDragState.
    CZEMarkSnapUnit(int x, int frame, bool leftward) : m_nX(x), m_nFrame(frame), m_nState(leftward ? ZE_DRAG_LEFTWARD : 0)
    {
    }
    void GetSnapEdges(int& left, int& right, int& start, int& end) const override
    {
        // A point has no width and no length, so both edges and both frames are the same.
        left = right = m_nX;
        start = end = m_nFrame;
    }
    // The marker counts as grabbed by its body, so it is moved as a whole and not trimmed at an
    // edge.
    int GetHitCode() const override { return ZE_DRAG_HIT_BODY; }
    uint8_t GetDragState() const override { return m_nState; }
    void SetDragState(uint8_t state) override { m_nState = state; }
    void SnapMoveTo(int left, int start) override
    {
        m_nX = left;
        m_nFrame = start;
    }
    // The side does not matter, as both edges are the one point.
    void SnapEdgeTo(int, int x, int frame) override { SnapMoveTo(x, frame); }

    int m_nX, m_nFrame;

private:
    uint8_t m_nState;
};

} // namespace

// Each marker's picture by its colour and state in the bottom band; the x
// follows the current scale but for a dragged marker.
void CZETrackRulerWnd::DrawMarkers(gdi::Dc* dc, const ui::RECT& client)
{
    // Shared by all rulers and kept for the life of the process. A picture that failed to load is
    // kept as null, so it is not looked for again at each paint.
    static std::map<int, ZEImagePtr> pictures; // at the process's scale
    const int width = GetMarkerWidth();
    const int top = client.bottom - ZE_ScaleInt(12);
    for (int i = 0; i < m_marks.GetCount(); ++i) {
        CZEBMarkItem* item = m_marks.GetMarker(i);
        if (!item || !item->m_pData)
            continue;
        // DragMarker sets the x of the dragged marker, while its record keeps the old start until
        // the release; taking the x from the record would make the marker jump back at each paint.
        if (i != m_markDrag.index || !(m_nRulerFlags & ZE_RULER_MARK_DRAG))
            item->m_nX = MarkerX(item->m_pData->m_nStart);
        item->m_nMarkerWidth = width;
        // Item positions are content pixels; less the scroll position they are client pixels.
        const int left = item->GetLeft() - m_nScrollPos;
        if (left + width < client.left || left > client.right)
            continue;
        const int id = CZEBMarkList::MarkerPictureId(item->m_pData->m_nColor, item->m_nFlags);
        auto it = pictures.find(id);
        if (it == pictures.end())
            it = pictures.emplace(id, ZE_LoadScaledPngResource(id)).first;
        if (const gdi::Image* picture = it->second.get())
            ZE_DrawImageAt(dc, picture, gdi::POINT{left + (width - picture->width()) / 2, top});
        else // no picture shipped: a block in the bookmark's colour
            dc->FillSolidRect(ui::RECT{left, client.bottom - ZE_ScaleInt(8), left + width, client.bottom},
                              item->m_pData->m_nColor & 0xFFFFFF);
    }
}

void CZETrackRulerWnd::HoverMarker(ui::POINT point)
{
    if (m_nLength == 0)
        return;
    const int hot = MarkerAt(point);
    // With the capture the ruler still hears of the pointer after it has left the window, so the
    // hover and the tip can be cleared then.
    if (hot >= 0 && ui::GetCapture() != m_hWnd)
        SetCapture();
    else if (hot < 0 && ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    bool changed = false;
    for (int i = 0; i < m_marks.GetCount(); ++i) {
        CZEBMarkItem* item = m_marks.GetMarker(i);
        const uint8_t flags = i == hot ? item->m_nFlags | CQFListItem::FLAG_HOT : item->m_nFlags & ~CQFListItem::FLAG_HOT;
        changed |= flags != item->m_nFlags;
        item->m_nFlags = flags;
    }
    if (changed)
        Invalidate(ui::FALSE);
    UpdateBookmarkTip(hot);
}

// A negative hot hides the tip. m_nTipIndex is the marker whose tip is up, so further moves over
// the same marker return early and do not build and show the tip again.
void CZETrackRulerWnd::UpdateBookmarkTip(int hot)
{
    if (hot < 0) {
        if (m_nTipIndex != -1 && m_pTip) {
            m_pTip->Pop();
            m_pTip->SetText(u"");
        }
        m_nTipIndex = -1;
        return;
    }
    const CZEBookmarkData* data = m_marks.GetData(hot);
    if (hot == m_nTipIndex || !data)
        return;
    if (!m_pTip) {
        auto tip = std::make_unique<CZEToolTipCtrl>();
        if (!tip->CreateTip(m_hWnd))
            return;
        tip->m_nMarginX = tip->m_nMarginY = ZE_ScaleInt(10);
        m_pTip = std::move(tip);
    }
    // Set after the tip window exists, so a failed CreateTip is tried again on the next move.
    m_nTipIndex = hot;
    std::u16string text;
    if (!data->m_name.IsEmpty())
        text = std::u16string(data->m_name.GetString(), size_t(data->m_name.GetLength())) + u"\r\n";
    SZE_TIMECODE code;
    ZE_FramesToTimecode(code, SZE_FRAME_RATES{m_perHour, m_perMinute, m_displayRate}, data->m_nStart);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%02d", code.hours, code.minutes, code.seconds, code.frames);
    text.append(time, time + std::strlen(time));
    // Lifts the width limit that an earlier tip with a long description may have left.
    m_pTip->SetMaxTipWidth(-1);
    if (!data->m_desc.IsEmpty()) {
        // A long description is cut to the tip's width with an ellipsis.
        std::u16string desc(data->m_desc.GetString(), size_t(data->m_desc.GetLength()));
        const int limit = ZE_ScaleInt(311);
        gdi::Dc* dc = ui::GetDC(m_hWnd);
        const gdi::HGDIOBJ oldFont = dc && m_hFont ? dc->SelectObject(m_hFont) : nullptr;
        const auto width = [dc](const std::u16string& t) { return dc ? dc->GetTextExtent(t).cx : 0; };
        if (width(desc) > limit) {
            m_pTip->SetMaxTipWidth(limit);
            // Cuts three characters at a time until the text and its dots fit: 10 characters go to
            // 7, 4, 1 and then none, which ends the loop even if the dots alone are too wide.
            while (!desc.empty() && width(desc + u"...") > limit)
                desc.resize(desc.size() > 3 ? desc.size() - 3 : 0);
            desc += u"...";
        }
        // The old font goes back before the context is released, as a context must not keep a font
        // selected into it.
        if (oldFont)
            dc->SelectObject(oldFont);
        if (dc)
            ui::ReleaseDC(m_hWnd, dc);
        text += u"\r\n" + desc;
    }
    m_pTip->SetText(text);
    CZEBMarkItem* item = m_marks.GetMarker(hot);
    ui::RECT client;
    GetClientRect(&client);
    // The bottom right corner of the marker, taken from content to client and then to screen
    // pixels.
    ui::POINT corner{item->GetLeft() + item->m_nMarkerWidth - m_nScrollPos, client.bottom};
    ClientToScreen(&corner);
    m_pTip->Popup(corner);
}

// Tests the same bottom band of 12 scaled pixels that DrawMarkers uses. The place comes from the
// record, not from the item's x: width 11 at x 100, unscrolled, covers 95 up to but not including
// 106. -1 when no marker is hit.
int CZETrackRulerWnd::MarkerAt(ui::POINT point)
{
    ui::RECT client;
    GetClientRect(&client);
    if (point.y < client.bottom - ZE_ScaleInt(12) || point.y >= client.bottom)
        return -1;
    const int width = GetMarkerWidth();
    // The last drawn lies on top.
    for (int i = m_marks.GetCount() - 1; i >= 0; --i) {
        const CZEBookmarkData* data = m_marks.GetData(i);
        if (!data)
            continue;
        const int left = MarkerX(data->m_nStart) - width / 2 - m_nScrollPos;
        if (point.x >= left && point.x < left + width)
            return i;
    }
    return -1;
}

// Selects the marker under point and prepares a drag of it; a press beside the markers clears the
// selection and gives false. The drag starts with the bookmark's own frame, so a release without a
// move leaves the bookmark where it is.
bool CZETrackRulerWnd::PressMarker(ui::POINT point)
{
    m_markDrag = SMarkDrag();
    const int hit = MarkerAt(point);
    if (hit < 0) {
        if (m_marks.GetSelectedIndex() >= 0)
            m_marks.SetSelection(CQFItemSelect(), 0, false);
        Invalidate(ui::FALSE);
        return false;
    }
    m_marks.SelectItem(hit, false);
    CZEBMarkItem* item = m_marks.GetMarker(hit);
    item->m_nX = MarkerX(item->m_pData->m_nStart);
    item->m_nMarkerWidth = GetMarkerWidth();
    const int x = point.x + m_nScrollPos;
    m_markDrag = {hit, x, item->m_nX, x, item->m_pData->m_nStart, false};
    if (m_pDock) {
        // A bookmark colour of 0 gives the guide the default colour.
        const gdi::COLORREF color = item->m_pData->m_nColor & 0xFFFFFF;
        m_pDock->ShowHitGuide(color ? color : CZEBookmarkData::kDefaultColor);
    }
    Invalidate(ui::FALSE);
    return true;
}

void CZETrackRulerWnd::DragMarker(ui::POINT point)
{
    CZEBMarkItem* item = m_marks.GetMarker(m_markDrag.index);
    if (!item || !item->m_pData)
        return;
    // Content pixels, so a scroll under a resting pointer counts as movement too. An unchanged x
    // returns early and leaves the direction as it was.
    const int x = point.x + m_nScrollPos;
    if (x == m_markDrag.lastX)
        return;
    m_markDrag.leftward = x < m_markDrag.lastX;
    m_markDrag.lastX = x;
    // Keeps the distance between the pointer and the marker: a marker at 200 pressed at 204 is at
    // 200 + (250 - 204) = 246 when the pointer reaches 250. The result is held within the ruler's
    // content.
    const int position = std::clamp(m_markDrag.startX + (x - m_markDrag.pressX), 0, m_nTotalWidth);
    const int frame = ContentPixelToFrame(position);
    CZEMarkSnapUnit unit(position, frame, m_markDrag.leftward);
    CZETrackWnd* rows = m_pDock ? m_pDock->GetTrackWnd() : nullptr;
    // The other bookmarks are no targets: a move onto one replaces it.
    const bool snapped = rows && rows->SnapTClipMove(&unit, &m_marks) != 0;
    m_markDrag.frame = std::max(0, snapped ? unit.m_nFrame : frame);
    // Without a snap the marker is placed on the pixel of its frame, not under the pointer, so it
    // shows where the release will put it.
    item->m_nX = snapped ? unit.m_nX : FrameToContentPixel(m_markDrag.frame, 1, 0);
    if (m_pDock)
        m_pDock->MoveHitGuide(snapped ? item->m_nX : -1);
    Invalidate(ui::FALSE);
    // Past either end of the ruler the rows scroll that way.
    ui::RECT client;
    GetClientRect(&client);
    // Signed distance past the edge: with the right edge at 800, a pointer at 830 gives 30, and a
    // scroll position of 500 asks the rows for 530. Inside the ruler it is 0 and nothing is sent.
    const int beyond = point.x < client.left ? point.x - client.left : point.x > client.right ? point.x - client.right : 0;
    if (beyond && rows)
        rows->SendMessage(ui::ZE_DEFERRED_COMMAND, 0, std::max(0, m_nScrollPos + beyond));
}

void CZETrackRulerWnd::EndMarkerPress(bool commit)
{
    // Copied and reset before the dock is called, so a repaint during those calls takes each
    // marker's x from its record again.
    const SMarkDrag drag = m_markDrag;
    m_markDrag = SMarkDrag();
    m_nRulerFlags &= ~ZE_RULER_MARK_DRAG;
    if (m_pDock)
        m_pDock->HideHitGuide();
    CZEBMarkItem* item = m_marks.GetMarker(drag.index);
    if (!item || !item->m_pData)
        return;
    // MoveBookmark is given just the new frame; the pressed marker is the selected one since
    // PressMarker.
    if (commit && m_pDock && drag.frame != item->m_pData->m_nStart && m_pDock->MoveBookmark(drag.frame))
        UpdateWindow();
    // Runs for a plain click as well, so clicking a marker takes the cursor to it. The start is
    // read after the move and is the new one.
    if (commit)
        MoveCursorToPixel(MarkerX(item->m_pData->m_nStart) - m_nScrollPos);
    // After a cancel this puts the marker back at its record's place.
    item->m_nX = MarkerX(item->m_pData->m_nStart);
    Invalidate(ui::FALSE);
}

ui::LRESULT CZETrackRulerWnd::OnMarkerMessage(ui::UINT message, ui::WPARAM wParam, ui::POINT point, bool& handled)
{
    handled = true;
    switch (message) {
    case ui::WM_COMMAND:
        OnMenuCommand(ui::UINT(ui::LOWORD(wParam)));
        return 0;
    // The base class handles the double click first; the marker is selected after it, so the edit
    // dialog opens on the marker that was hit.
    case ui::WM_LBUTTONDBLCLK: {
        const ui::LRESULT result = CQFListWnd::WindowProc(message, wParam, ui::MAKELPARAM(point.x, point.y));
        const int hit = MarkerAt(point);
        if (hit >= 0) {
            m_marks.SelectItem(hit, false);
            Invalidate(ui::FALSE);
            if (m_pDock)
                m_pDock->EditSelectedBookmark();
        }
        return result;
    }
    case ui::WM_RBUTTONDOWN:
        // A right press while the left button drags changes nothing.
        if (wParam & ui::MK_LBUTTON)
            return 0;
        if (m_nLength != 0) {
            SetCapture();
            SetFocus();
            // Selects the marker under the pointer, so the menu opened at the release finds it
            // selected.
            PressMarker(point);
        }
        return CQFListWnd::WindowProc(message, wParam, ui::MAKELPARAM(point.x, point.y));
    case ui::WM_RBUTTONUP:
        if (wParam & ui::MK_LBUTTON)
            return 0;
        if (m_nLength != 0) {
            if (ui::GetCapture() == m_hWnd)
                ui::ReleaseCapture();
            // Ends the press without moving the bookmark or the cursor. Capture, drag state and
            // guide are all cleared before the menu opens.
            EndMarkerPress(false);
        }
        OpenContextMenu(point);
        return CQFListWnd::WindowProc(message, wParam, ui::MAKELPARAM(point.x, point.y));
    default: handled = false; return 0;
    }
}
