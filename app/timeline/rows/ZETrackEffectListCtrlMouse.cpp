// The effect row's pointer and menu: a press selects the transition under
// it (and makes the row's track active; Ctrl toggles it, Shift extends to
// it, a press inside a selection of several units drags them as one group,
// a press on empty space starts the rubber band), a drag of its body or an
// edge shows where it goes and the release hands the move or trim to the
// timeline window (a body released over another effect row moves the
// transition there); the right button opens menu 105, whose cut, copy and
// delete go to the main frame's edit commands and whose paste goes to the
// timeline window.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ZEAutoBackup.h"
#include "ZEClipboard.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZEPopupMenu.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHelpers.h"
#include "ZETrackHitPos.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace {

// The frame of a transition's edge the drag ends on with paste mode 0: a
// start inside another transition goes to that one's nearer edge; the
// transitions are searched up to the dragged one (excluded).
int SnapToTransitionEdge(const CZEFieldList& list, int frame, int excluded)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const CZEFieldItem* item = list.GetItem(i);
        if (frame < item->m_nStart || frame == item->m_nStart || frame == item->m_nEnd)
            return frame;
        if (frame > item->m_nEnd)
            continue;
        if (i == excluded)
            return frame;
        const int middle = item->m_nEnd - (item->m_nEnd - item->m_nStart) / 2;
        return middle < frame ? item->m_nEnd : item->m_nStart;
    }
    return frame;
}

bool KeyDown(int vk) { return ui::GetKeyState(vk) < 0; }
using zetrack::ShiftDown;

// A dragged transition as the timeline window's snapping sees it: frames
// [start, end) on the row's content pixels; its own item never catches it.
class CZEEffectDragUnit : public CZETrackSnapUnit {
public:
    CZEEffectDragUnit(CZETrackEffectListCtrl* row, const CZEFieldItem* item, int start, int end, int hit, bool leftward)
        : m_nStart(start), m_nEnd(end), m_pRow(row), m_pItem(item), m_nHit(hit),
          m_nState(leftward ? ZE_DRAG_LEFTWARD : 0)
    {
    }
    void GetSnapEdges(int& left, int& right, int& start, int& end) const override
    {
        left = m_pRow->FrameToContentPixel(m_nStart, 1, 0);
        right = m_pRow->FrameToContentPixel(m_nEnd, 1, 0);
        start = m_nStart;
        end = m_nEnd;
    }
    int GetHitCode() const override { return m_nHit; }
    uint8_t GetDragState() const override { return m_nState; }
    void SetDragState(uint8_t state) override { m_nState = state; }
    void SnapMoveTo(int, int start) override
    {
        m_nEnd += start - m_nStart;
        m_nStart = start;
    }
    void SnapEdgeTo(int side, int, int frame) override { (side ? m_nStart : m_nEnd) = frame; }
    bool SkipsField(const CZEFieldItem* item) const override { return item == m_pItem; }

    int m_nStart, m_nEnd;

private:
    CZETrackEffectListCtrl* m_pRow;
    const CZEFieldItem* m_pItem;
    int m_nHit;
    uint8_t m_nState;
};

} // namespace

void CZETrackEffectListCtrl::OnPress(ui::POINT point, bool right)
{
    if (m_pOwner)
        m_pOwner->EndRunningEdits();
    SetFocus();
    SetCapture();
    m_nPendingIndex = -1;
    int index = -1;
    const int zone = HitTestItem(point, &index);
    // The track becomes active first: its activation must not drop the
    // selection made here.
    ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
    if (right) {
        SelectUnit(index);
        return;
    }
    CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    ui::POINT screen = point;
    ClientToScreen(&screen);
    const bool ctrl = KeyDown(ui::VK_CONTROL), shift = ShiftDown();
    const CZEFieldItem* item = m_list.GetItem(index);
    if (item && (ctrl || shift)) {
        PressWithKeys(index, ctrl);
    } else if (item && (item->m_nState & ZE_FIELD_SELECTED) && selection && selection->IsSeveral() &&
               selection->OpenDragLayer(this, screen)) {
        // A press inside a selection of several units drags them as one
        // group; the release decides when the pointer stayed.
        m_nPendingIndex = index;
    } else if (item) {
        SelectUnit(index);
        BeginDrag(zone, index, point);
    } else {
        // Empty row space: a plain press drops the selection of every row,
        // and the band starts.
        if (!ctrl && !shift) {
            if (selection)
                selection->Clear();
            SelectUnit(-1);
        }
        if (selection)
            selection->OpenSelectLayer(screen);
    }
}

void CZETrackEffectListCtrl::PressWithKeys(int index, bool ctrl)
{
    m_list.SelectItem(index, ctrl ? 0x54 : 0x84, false);
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr) {
        const bool any = m_list.GetSelectedCount() > 0;
        if (ctrl && any)
            selection->AddEffectRow(this);
        else if (ctrl)
            selection->RemoveEffectRow(this);
        else if (any)
            selection->SelectOnlyEffectRow(this);
    }
    if (m_pOwner)
        m_pOwner->UpdateEditCommandState(false);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

void CZETrackEffectListCtrl::BeginDrag(int zone, int index, ui::POINT point)
{
    const CZEFieldItem* item = m_list.GetItem(index);
    if (!item)
        return;
    auto drag = std::make_unique<SZE_EFROW_DRAG>();
    drag->press = point;
    drag->zone = IsLocked() ? 0 : zone;
    drag->index = index;
    drag->pressStart = drag->start = item->m_nStart;
    drag->pressEnd = drag->end = item->m_nEnd;
    drag->pasteMode = ZE_GetPasteMode();
    const CZEFieldItem* previous = m_list.GetItem(index - 1);
    const CZEFieldItem* next = m_list.GetItem(index + 1);
    if (zone == 4) {
        // The start stays after the previous transition and a frame before
        // its own end.
        drag->minFrame = previous ? previous->m_nEnd : 0;
        drag->maxFrame = item->m_nEnd - 1;
    } else if (zone == 5) {
        drag->minFrame = item->m_nStart + 1;
        drag->maxFrame = next ? next->m_nStart : -1;
    }
    m_pDrag = std::move(drag);
}

void CZETrackEffectListCtrl::DragTo(ui::POINT point)
{
    SZE_EFROW_DRAG& drag = *m_pDrag;
    const int d = PixelToFrame(point.x) - PixelToFrame(drag.press.x);
    const CZETrackRulerWnd* ruler = ConversionRuler();
    const int length = ruler ? ruler->GetLength() : 0;
    const int upper = drag.maxFrame >= 0 ? drag.maxFrame : (length > 0 ? length : drag.pressEnd + std::abs(d));
    auto bound = [&](int frame) { return std::clamp(frame, drag.minFrame, std::max(drag.minFrame, upper)); };
    // With snap on, the edge (or the whole transition) is pulled onto the
    // cursor, a bookmark, another transition's or a clip's edge, as a
    // clip's is; a trimmed edge stays within its limits.
    const bool snap = m_pOwner && m_pOwner->IsSnapOn();
    const CZEFieldItem* item = m_list.GetItem(drag.index);
    switch (drag.zone) {
    case 4: {
        const int start = bound(drag.pressStart + d);
        CZEEffectDragUnit unit(this, item, start, drag.end, ZE_DRAG_HIT_IN, start < drag.start);
        drag.start = snap && m_pOwner->SnapTEffectTrim(&unit) ? bound(unit.m_nStart) : start;
        break;
    }
    case 5: {
        const int end = bound(drag.pressEnd + d);
        CZEEffectDragUnit unit(this, item, drag.start, end, ZE_DRAG_HIT_OUT, end < drag.end);
        drag.end = snap && m_pOwner->SnapTEffectTrim(&unit) ? bound(unit.m_nEnd) : end;
        break;
    }
    case 1: {
        const int length = drag.pressEnd - drag.pressStart;
        int start = std::max(0, drag.pressStart + d);
        if (drag.pasteMode == 0 && m_list.GetCount() > 1)
            start = SnapToTransitionEdge(m_list, start, drag.index);
        CZEEffectDragUnit unit(this, item, start, start + length, ZE_DRAG_HIT_BODY, start < drag.start);
        if (snap && m_pOwner->SnapTEffectMove(&unit))
            start = std::max(0, unit.m_nStart);
        drag.start = start;
        drag.end = start + length;
        break;
    }
    default: break;
    }
    if (m_pOwner)
        m_pOwner->UpdateTransitionTrimInfo(drag.zone, drag.start, drag.end);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

void CZETrackEffectListCtrl::OnMove(ui::WPARAM flags, ui::POINT point)
{
    if (flags & ui::MK_RBUTTON)
        return;
    // The band and the group's layer see the pointer first.
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
        selection && (flags & ui::MK_LBUTTON)) {
        ui::POINT screen = point;
        ClientToScreen(&screen);
        if (selection->ShowLayerOnMove(screen))
            return;
    }
    if ((flags & ui::MK_LBUTTON) && m_pDrag) {
        // Nothing starts within 1 px of the press.
        if (!m_pDrag->started && std::abs(point.x - m_pDrag->press.x) <= 1 &&
            std::abs(point.y - m_pDrag->press.y) <= 1)
            return;
        if (m_pDrag->zone == 0)
            return;
        if (!m_pDrag->started) {
            m_pDrag->started = true;
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_FREEZE, 1);
            // The transition's time codes show while it is dragged.
            const CZEFieldItem* item = m_list.GetItem(m_pDrag->index);
            if (const auto* transition = item ? static_cast<const CZEEIFFeatureUnit*>(item->m_pData) : nullptr;
                transition && m_pOwner)
                m_pOwner->BeginTransitionTrimInfo(m_pDrag->zone, *transition);
        }
        DragTo(point);
        return;
    }
    if (flags & ui::MK_LBUTTON)
        return;
    // Hover: the item under the pointer lights up, its edges show their
    // cursors.
    int index = -1;
    const int zone = HitTestItem(point, &index);
    bool changed = false;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CZEFieldItem* item = m_list.GetItem(i);
        const uint8_t state = i == index ? uint8_t(item->m_nState | ZE_FIELD_HOVERED)
                                         : uint8_t(item->m_nState & ~ZE_FIELD_HOVERED);
        changed |= state != item->m_nState;
        item->m_nState = state;
    }
    if (changed && m_hWnd)
        Invalidate(ui::TRUE);
    ZE_SetTrackHitCursor(this, zone, 2, IsAudio());
}

int CZETrackEffectListCtrl::CommitDrag(const ui::POINT& point)
{
    if (!m_pDrag)
        return 1;
    const std::unique_ptr<SZE_EFROW_DRAG> drag = std::move(m_pDrag);
    if (!drag->started || drag->zone == 0 || !m_pOwner)
        return 1;
    CZEBackupBatch batch;
    int done = 0;
    switch (drag->zone) {
    case 5: done = m_pOwner->TrimTEffectEnd(drag->index, drag->pressEnd - drag->end); break;
    case 4: done = m_pOwner->TrimTEffectStart(drag->index, drag->start - drag->pressStart); break;
    default: {
        // Released over another effect row of the kind: the transition goes
        // there.
        ui::POINT screen = point;
        ClientToScreen(&screen);
        const CZEEffectRowArray& rows = m_pOwner->GetEffectRows(IsAudio() ? 1 : 0);
        int target = -1;
        for (int i = 0; i < int(rows.size()); ++i) {
            const CZETrackEffectListCtrl* row = rows[size_t(i)];
            if (row == this || !row->GetSafeHwnd() || !row->IsWindowVisible())
                continue;
            ui::RECT rect;
            row->GetWindowRect(&rect);
            if (rect.Contains(screen))
                target = i;
        }
        const int shift = drag->start - drag->pressStart;
        if (target >= 0)
            done = m_pOwner->MoveTEffectToTrack(target, drag->index, shift);
        else if (shift != 0)
            done = m_pOwner->MoveTEffect(drag->index, shift);
        break;
    }
    }
    return done ? 0 : 1;
}

void CZETrackEffectListCtrl::OnRelease(ui::POINT point)
{
    if (ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    const int pending = std::exchange(m_nPendingIndex, -1);
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr) {
        ui::POINT screen = point;
        ClientToScreen(&screen);
        // A shown layer took the release; a group that never moved leaves
        // the pressed transition selected alone.
        if (selection->ReleaseLayer(screen))
            return;
        if (pending >= 0) {
            SelectUnit(pending);
            return;
        }
    }
    const bool started = m_pDrag && m_pDrag->started;
    if (started && m_pOwner)
        m_pOwner->EndRangePlayInfo();
    CommitDrag(point);
    if (m_hWnd)
        Invalidate(ui::TRUE);
    // The drag is over whatever came of it: the frame's hold (command 2)
    // ends here.
    if (started)
        ZE_PostToMainFrame(ZE_FRAME_CMD_TIMELINE_THAW, 1);
}

void CZETrackEffectListCtrl::OnDoubleClick(ui::POINT point)
{
    int index = -1;
    HitTestItem(point, &index);
    if (index < 0 && GetSelectedIndex() < 0)
        return;
    if (index >= 0)
        SelectUnit(index);
    const int32_t value = 1;
    ZE_PostNotifyToParent(this, ZE_NOTIFY_EDIT_UNIT, 0, 4, &value);
}

// ---- menu ----

void CZETrackEffectListCtrl::PrepareMenuState()
{
    m_nMenuState = 0;
    if (GetSelectedIndex() >= 0) {
        const CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
        m_nMenuState = selection && selection->IsSeveral() ? ZE_EFMENU_MULTI : ZE_EFMENU_ITEM;
    }
    const CZEClipboardQuery* clipboard = ZE_GetClipboard();
    if (clipboard && clipboard->HasDataLike(SZE_CLIP_QUERY{3, IsAudio() ? 1 : 0, 0}))
        m_nMenuState |= ZE_EFMENU_CLIPBOARD;
}

void CZETrackEffectListCtrl::OnRightRelease(ui::POINT point)
{
    if (ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    m_ptMenu = point;
    ui::POINT screen = point;
    ClientToScreen(&screen);
    ShowContextMenu(screen);
}

void CZETrackEffectListCtrl::ShowContextMenu(ui::POINT screen)
{
    if (IsLocked())
        return;
    if (m_pDrag) {
        ui::POINT client = screen;
        ScreenToClient(&client);
        SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(client.x, client.y));
    }
    PrepareMenuState();
    if (!(m_nMenuState & (ZE_EFMENU_ITEM | ZE_EFMENU_CLIPBOARD)))
        return;
    ui::HMENU menu = ui::LoadMenu(ZE_EFROW_MENU);
    if (!menu)
        return;
    const bool unit = (m_nMenuState & (ZE_EFMENU_ITEM | ZE_EFMENU_MULTI)) != 0;
    const bool paste = (m_nMenuState & ZE_EFMENU_CLIPBOARD) != 0;
    for (int pos = 0; pos < ui::GetMenuItemCount(menu); ++pos) {
        const ui::UINT id = ui::GetMenuItemID(menu, pos);
        if (id == 0 || id == ui::UINT(-1))
            continue;
        const bool on = id == ZE_CMD_EF_PASTE_AT_CURSOR || id == ZE_CMD_EF_PASTE_HERE ? paste : unit;
        ui::EnableMenuItem(menu, ui::UINT(pos), ui::MF_BYPOSITION | (on ? ui::MF_ENABLED : ui::MF_GRAYED));
    }
    ZE_AddShortcutTexts(menu);
    ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), menu, screen.x, screen.y + ZE_ScaleInt(3), m_hWnd);
}

void CZETrackEffectListCtrl::OnMenuCommand(unsigned id)
{
    CZETrackDockWnd* dock = m_pOwner ? m_pOwner->GetDock() : nullptr;
    switch (id) {
    case ZE_CMD_EF_CUT: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CUT); break;
    case ZE_CMD_EF_COPY: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_COPY); break;
    case ZE_CMD_EF_DELETE: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_DELETE); break;
    case ZE_CMD_EF_EDIT: {
        const int32_t value = 1;
        ZE_PostNotifyToParent(this, ZE_NOTIFY_EDIT_UNIT, 0, 4, &value);
        break;
    }
    case ZE_CMD_EF_PASTE_AT_CURSOR:
        if (m_pOwner && dock)
            m_pOwner->PasteClipboard(dock->GetCursor(), 1);
        break;
    case ZE_CMD_EF_PASTE_HERE:
        if (m_pOwner)
            m_pOwner->PasteClipboard(std::max(0, PixelToFrame(m_ptMenu.x)), 1);
        break;
    default: break;
    }
}
