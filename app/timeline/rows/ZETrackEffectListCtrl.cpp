/*
 * Runs an effect row's window and keeps its item list in step with the track's transitions. Edits
 * of the list store frames, and pixels are worked out from them through the timeline's ruler
 * whenever the row paints or tests the pointer. Selection changes go to the list and to the
 * timeline's multi-selection together, so that both name the same row. WindowProc sends painting
 * to Paint and pointer input to the handlers that select, drag and open the menu; a running drag
 * is painted from its own frames, apart from the stored items.
 */
#include "ZETrackEffectListCtrl.h"

#include <algorithm>

#include "ZEEIFWrappers.h"
#include "ZEMemDC.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETrackHeader.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUIShared.h"
#include "ui/Window.h"

namespace {

using zeui::S;

// The transitions' colours: body normal, hovered, selected, on a locked row;
// the outline, the preset mark.
constexpr gdi::COLORREF kBody = 0x9E664B, kHovered = 0xBC7E5F, kSelected = 0xEF9A72, kLockedBody = 0x553C30,
                        kOutline = 0x493328, kMarked = 0xE3C346;

} // namespace

CZETrackEffectListCtrl::CZETrackEffectListCtrl(CZETrackWnd* owner, CZETrackEffectHeader* header, bool main,
                                               bool firstVideo, bool audio)
    : m_pOwner(owner), m_pHeader(header), m_list(this)
{
    if (firstVideo)
        m_nFlags |= ZE_EFROW_BOTTOM;
    if (main)
        m_nFlags |= ZE_EFROW_MAIN;
    if (audio)
        m_nFlags |= ZE_EFROW_AUDIO;
    if (header) {
        header->SetRow(this);
        if (header->m_nFlags & ZE_EFHDR_OPEN)
            m_nFlags |= ZE_EFROW_OPEN;
    }
}

CZETrackEffectListCtrl::~CZETrackEffectListCtrl()
{
    // A header that already points at another row keeps that link.
    if (m_pHeader && m_pHeader->GetRow() == this)
        m_pHeader->SetRow(nullptr);
    DestroyWindow();
}

ui::BOOL CZETrackEffectListCtrl::CreateRow(ui::Wnd* parent)
{
    const ui::RECT empty{};
    const uint32_t style = ui::WS_CHILD | ((m_nFlags & ZE_EFROW_BOTTOM) ? 0 : ui::WS_VISIBLE);
    return ZE_CreateWndOfClassPrefix(this, u"CZETELISTCTRL", style, &empty, parent, 1);
}

void CZETrackEffectListCtrl::SetOpen(bool open)
{
    m_nFlags = open ? (m_nFlags | ZE_EFROW_OPEN) : (m_nFlags & ~ZE_EFROW_OPEN);
    RefreshHoverInfo(false);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

// ---- items ----

int CZETrackEffectListCtrl::AddTransitionItem(CZEEIFFeatureUnit* unit, int index, bool mark, bool redraw)
{
    if (!unit)
        return -1;
    auto item = std::make_unique<CZEFieldItem>();
    item->m_pData = unit;
    if (mark)
        item->m_nState |= ZE_FIELD_MARKED;
    const CZETrackRulerWnd* ruler = ConversionRuler();
    // Without a ruler the scale is one pixel per frame, the same fallback the frame conversions
    // use.
    item->SetSection(ruler ? ruler->GetPixelsPerFrame() : 1.0f, unit->GetSectionStart(), unit->GetSectionEnd());
    const int at = m_list.InsertItem(std::move(item), index, false);
    if (redraw && m_hWnd)
        Invalidate(ui::TRUE);
    return at;
}

void CZETrackEffectListCtrl::RemoveItem(int index, bool redraw)
{
    if (!m_list.GetItem(index))
        return;
    m_list.RemoveItem(index, false);
    if (m_pOwner && m_pOwner->GetMultiSel())
        m_pOwner->GetMultiSel()->RemoveEffectRow(this);
    if (redraw && m_hWnd)
        Invalidate(ui::TRUE);
}

void CZETrackEffectListCtrl::SetItemRange(int index, int start, int end)
{
    CZEFieldItem* item = m_list.GetItem(index);
    if (!item || end <= start)
        return;
    const CZETrackRulerWnd* ruler = ConversionRuler();
    item->SetSection(ruler ? ruler->GetPixelsPerFrame() : 1.0f, start, end);
    // The item's end is exclusive, while the transition is given its last frame: for [10, 20) the
    // item gets 20 and the unit 19.
    if (auto* unit = static_cast<CZEEIFFeatureUnit*>(item->m_pData))
        unit->SetSection(start, end - 1);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

void CZETrackEffectListCtrl::ShiftItems(int first, int offset)
{
    // Every item from first on moves by the same offset, so their order and gaps stay. Nothing
    // checks them against the items before first, or against frame 0, when the offset is negative.
    for (int i = std::max(0, first); i < m_list.GetCount(); ++i) {
        const CZEFieldItem* item = m_list.GetItem(i);
        SetItemRange(i, item->m_nStart + offset, item->m_nEnd + offset);
    }
}

int CZETrackEffectListCtrl::FindFreeSlot(int ignore, int start, int end) const
{
    const int count = m_list.GetCount();
    if (count == 0 || ignore >= count)
        return -1;
    const CZETrackRulerWnd* ruler = ConversionRuler();
    // A length of zero or less sets no limit.
    const int total = ruler ? ruler->GetLength() : -1;
    if (total > 0 && end > total)
        return -1;
    if (count == 1)
        return 0;
    int previousEnd = -1;
    for (int i = 0; i < count; ++i) {
        if (i == ignore)
            continue;
        const CZEFieldItem* item = m_list.GetItem(i);
        // The range fits if it starts at or after the previous item's end and stops at or before
        // this one's start. With items [0, 10), [20, 30) and [50, 60), ignoring 0, the range [32,
        // 45) fails at item 1 and returns 2. The index still counts the ignored item.
        if (start >= previousEnd && item->m_nStart >= end)
            return i;
        previousEnd = item->m_nEnd;
    }
    // Past the last item, a range that ignores the last item keeps that item's index. With the
    // same three items, [70, 80) gives 2 when item 2 is ignored and 3 when item 0 is.
    if (start >= previousEnd)
        return ignore == count - 1 ? ignore : count;
    return -1;
}

int CZETrackEffectListCtrl::GetSelectedIndex() const
{
    const CZEFieldSelect& current = m_list.GetCurrent();
    const CZEFieldItem* item = m_list.GetItem(current.index);
    // The current item can have lost its selected state, for instance after a Ctrl press toggled
    // it, so being current is not enough.
    return item && (item->m_nState & ZE_FIELD_SELECTED) ? current.index : -1;
}

void CZETrackEffectListCtrl::SelectUnit(int index)
{
    CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    // An index without an item, such as -1, means select nothing, and the row then leaves the
    // multi-selection too.
    if (!m_list.GetItem(index)) {
        m_list.ClearSelection(false);
        if (selection)
            selection->RemoveEffectRow(this);
    } else {
        if (selection)
            selection->SelectOnlyEffectRow(this);
        m_list.SelectItem(index, 0x22, false);
    }
    if (m_pOwner)
        m_pOwner->UpdateEditCommandState(false);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

bool CZETrackEffectListCtrl::SelectItemsInBand(const ui::RECT& band)
{
    if (IsLocked() || !m_hWnd)
        return false;
    ui::RECT client;
    GetClientRect(&client);
    // Both tests are half-open: a band that only touches the row or an item does not meet it. An
    // item from x 100 to 150 is missed by a band starting at 150. This method does not call
    // Invalidate or update the multi-selection itself.
    if (band.top >= client.bottom || client.top >= band.bottom)
        return false;
    bool any = false;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const int left = ItemLeft(i), right = ItemRight(i);
        if (right > left && left < band.right && band.left < right) {
            m_list.SelectItem(i, 0x44, false);
            any = true;
        }
    }
    return any;
}

int CZETrackEffectListCtrl::ItemLeft(int index) const
{
    const CZEFieldItem* item = m_list.GetItem(index);
    // The conversions are not const members, hence the cast; the row itself is not changed here.
    auto* self = const_cast<CZETrackEffectListCtrl*>(this);
    return item ? self->FrameToPixel(item->m_nStart, 1) : 0;
}

int CZETrackEffectListCtrl::ItemRight(int index) const
{
    const CZEFieldItem* item = m_list.GetItem(index);
    auto* self = const_cast<CZETrackEffectListCtrl*>(this);
    return item ? self->FrameToPixel(item->m_nEnd, 0) : 0;
}

int CZETrackEffectListCtrl::HitTestItem(const ui::POINT& point, int* index) const
{
    if (index)
        *index = -1;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const int left = ItemLeft(i), right = ItemRight(i);
        // Items stand in ascending frame order, so once one begins beyond the pointer's reach no
        // later one can match.
        if (left > point.x + 2 * S(1))
            break;
        // Edges only where the item is wide enough to keep a body.
        int zone = 0;
        if (point.x >= left && point.x < right) {
            zone = 1;
            // Taking S(n) as n, an item must be more than 7 px wide to have inner edges. One from
            // 100 to 108 gives start for 100 to 102, body for 103 to 105 and end for 106 and 107.
            if (right - left > S(2) + 4 * S(1) + 1) {
                if (point.x <= left + 2 * S(1))
                    zone = 4;
                else if (point.x >= right - 2 * S(1))
                    zone = 5;
            }
        } else if (point.x >= right && point.x < right + 2 * S(1)) {
            zone = 5;
        } else if (point.x >= left - 2 * S(1) && point.x < left) {
            zone = 4;
        }
        if (!zone)
            continue;
        // A locked row still reports the item, so it can be selected, but offers no edges to trim.
        if (IsLocked())
            zone = 1;
        if (index)
            *index = i;
        return zone;
    }
    return 0;
}

CZETrackRulerWnd* CZETrackEffectListCtrl::ConversionRuler() const
{
    return m_pOwner ? m_pOwner->GetRuler() : nullptr;
}

void CZETrackEffectListCtrl::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    {
        // The inner block ends the memory DC's life before EndPaint, while the window's DC it was
        // built on is still valid.
        CZEMemDC memory(dc, m_hWnd, ps.rcPaint);
        if (memory) {
            ui::RECT client;
            GetClientRect(&client);
            // A main row is painted as a strip even when its open flag is set.
            const bool open = (m_nFlags & ZE_EFROW_OPEN) && !(m_nFlags & ZE_EFROW_MAIN);
            if (open) {
                memory->FillSolidRect(client, (m_nFlags & ZE_EFROW_LOCKED) ? 0x111111 : ZE_EFROW_FACE);
            } else {
                // A closed strip lies over the clip row's bottom edge: the
                // rows under it show through.
                memory->FillSolidRect(client, 0x111111);
                if (m_pOwner)
                    m_pOwner->PaintOverlappingRows(memory.GetDC(), this);
            }
            // The items come last, since the fill and the rows beneath would cover them.
            PaintItems(memory.GetDC(), client);
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

void CZETrackEffectListCtrl::PaintItems(gdi::Dc* dc, const ui::RECT& client)
{
    const int top = client.top + S(3), bottom = std::max(top + 1, client.bottom - S(3));
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CZEFieldItem* item = m_list.GetItem(i);
        int left = ItemLeft(i), right = ItemRight(i);
        if (m_pDrag && m_pDrag->started && m_pDrag->index == i)
            continue; // the drag shows it
        if (right <= client.left || left >= client.right)
            continue;
        // A transition shorter than a pixel at this scale still shows as a 1 px line.
        right = std::max(right, left + 1);
        gdi::COLORREF body = kBody;
        // The lock colour wins over selected, and selected over hovered.
        if (IsLocked())
            body = kLockedBody;
        else if (item->m_nState & ZE_FIELD_SELECTED)
            body = kSelected;
        else if (item->m_nState & ZE_FIELD_HOVERED)
            body = kHovered;
        // The outline is a full rectangle with the body laid 1 px inside it, so an item 2 px wide
        // or less is all outline.
        dc->FillSolidRect(ui::RECT{left, top, right, bottom}, kOutline);
        if (right - left > 2)
            dc->FillSolidRect(ui::RECT{left + 1, top + 1, right - 1, bottom - 1}, body);
        if (item->m_nState & ZE_FIELD_MARKED)
            dc->FillSolidRect(ui::RECT{left, top, right, top + S(2)}, kMarked);
    }
    // Drawn after the loop, so the dragged transition lies over the others it passes.
    if (m_pDrag && m_pDrag->started) {
        // The dragged transition where the drag has it now.
        const int left = FrameToPixel(m_pDrag->start, 1), right = std::max(left + 1, FrameToPixel(m_pDrag->end, 0));
        const gdi::COLORREF edge = m_pDrag->zone == 1 ? 0x00CAFF : kSelected;
        dc->FillSolidRect(ui::RECT{left, top, right, bottom}, edge);
        if (right - left > 2)
            dc->FillSolidRect(ui::RECT{left + 1, top + 1, right - 1, bottom - 1}, kBody);
    }
}

ui::LRESULT CZETrackEffectListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        // Paint fills the whole client area, so the erase is reported as done, which avoids
        // flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_LBUTTONDOWN:
        // A press while the other button is held is ignored, so it cannot replace the selection or
        // drag in progress.
        if (!(wParam & ui::MK_RBUTTON))
            OnPress(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)}, false);
        return 0;
    case ui::WM_RBUTTONDOWN:
        if (!(wParam & ui::MK_LBUTTON))
            OnPress(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)}, true);
        return 0;
    case ui::WM_MOUSEMOVE:
        // OnPress captures the mouse, so points can lie outside the window and be negative; the
        // signed macros keep them right.
        OnMove(wParam, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_LBUTTONUP:
        OnRelease(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_RBUTTONUP:
        OnRightRelease(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_LBUTTONDBLCLK:
        OnDoubleClick(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_COMMAND:
        OnMenuCommand(unsigned(ui::LOWORD(wParam)));
        return 0;
    case ui::WM_MOUSEWHEEL:
        // The row does not scroll itself: the parent gets the wheel message unchanged and its
        // answer is returned.
        if (const ui::HWND parent = ui::GetParent(m_hWnd))
            return ui::SendMessage(parent, message, wParam, lParam);
        return 0;
    default:
        break;
    }
    return TZERulerConversions<CQFListWnd>::WindowProc(message, wParam, lParam);
}
