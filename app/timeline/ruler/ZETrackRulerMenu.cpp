// The ruler's bookmark menu: 119 over no marker, 122 over a selected one,
// each command enabled by the bookmarks against the cursor, the units and
// the part range, and carried out by the dock (each edit one undo step).
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEAutoBackup.h"
#include "ZEBookmarkData.h"
#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ZEPopupMenu.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHelpers.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace {

// The ruler's menu commands.
constexpr ui::UINT kAddBookmark = 40113, kEditBookmark = 40114, kDeleteBookmark = 40115, kDeleteAll = 40116,
                   kNextBookmark = 40117, kPreviousBookmark = 40118, kRangeOff = 40134, kRangeFromBookmark = 40135,
                   kRangeToBookmark = 40136;

using zetrack::EditWord;

} // namespace

// Rebuilds the bits from nothing on each call: the cursor's frame counts as free until a bookmark
// is found on it. With the cursor at 100 and bookmarks at 40 and 100, kMenuAny and kMenuBefore are
// set while kMenuCursorFree and kMenuAfter are off.
void CZETrackRulerWnd::UpdateMenuState()
{
    m_nMenuState = kMenuCursorFree;
    if (m_marks.GetSelectedIndex() >= 0)
        m_nMenuState |= kMenuSelected;
    for (int i = 0; i < m_marks.GetCount(); ++i) {
        const CZEBookmarkData* data = m_marks.GetData(i);
        if (!data)
            continue;
        const int frame = data->m_nStart;
        m_nMenuState |= kMenuAny;
        if (frame >= 0 && frame < m_nCursorFrame)
            m_nMenuState |= kMenuBefore;
        // A bookmark at or past the maximum m_nFrames does not count as a next one, just as a
        // negative frame does not count as a previous one.
        if (frame > m_nCursorFrame && frame < m_nFrames)
            m_nMenuState |= kMenuAfter;
        if (frame == m_nCursorFrame)
            m_nMenuState &= ~kMenuCursorFree;
    }
}

// The bookmark conditions use the bits left by the last UpdateMenuState, but the edit word is read
// afresh on each call. An unknown id gives false, so the menu greys it and OnMenuCommand drops it.
bool CZETrackRulerWnd::IsMenuCommandEnabled(ui::UINT id) const
{
    const uint8_t state = m_nMenuState;
    switch (id) {
    case kAddBookmark: return state & kMenuCursorFree;
    case kEditBookmark:
    case kDeleteBookmark: return state & kMenuSelected;
    case kDeleteAll: return state & kMenuAny;
    case kNextBookmark: return state & kMenuAfter;
    case kPreviousBookmark: return state & kMenuBefore;
    case kRangeFromBookmark:
    case kRangeToBookmark: return (EditWord() & ZE_EDITCMD_UNITS) && (state & kMenuSelected);
    case kRangeOff: return EditWord() & ZE_EDITCMD_PART_RANGE;
    default: return false;
    }
}

void CZETrackRulerWnd::OnMenuCommand(ui::UINT id)
{
    // The greying test is repeated, so a command that did not come from an enabled item meets the
    // same conditions.
    if (!m_pDock || !IsMenuCommandEnabled(id))
        return;
    switch (id) {
    case kAddBookmark: m_pDock->AddBookmarkAtCursor(); break;
    case kEditBookmark: m_pDock->EditSelectedBookmark(); break;
    case kDeleteBookmark: m_pDock->DeleteSelectedBookmark(); break;
    case kDeleteAll: m_pDock->DeleteAllBookmarks(); break;
    case kNextBookmark: m_pDock->GoToBookmark(false); break;
    case kPreviousBookmark: m_pDock->GoToBookmark(true); break;
    case kRangeFromBookmark: SetPartBoundAtBookmark(true); break;
    case kRangeToBookmark: SetPartBoundAtBookmark(false); break;
    case kRangeOff: {
        // The batch must outlive the dock call, hence the braces that give this case its own
        // scope.
        CZEBackupBatch batch;
        m_pDock->DeactivatePartRange();
        break;
    }
    default: break;
    }
}

void CZETrackRulerWnd::SetPartBoundAtBookmark(bool start)
{
    const CZEBookmarkData* data = m_marks.GetData(m_marks.GetSelectedIndex());
    if (!data || !m_pDock)
        return;
    // MarkerX counts from the timeline's start and MoveCursorToPixel adds the scroll position, so
    // it is taken off first: a marker at 500 with scroll 200 is passed as 300. The dock calls
    // below receive no frame, just which bound to set, so the cursor has to move before them.
    MoveCursorToPixel(MarkerX(data->m_nStart) - m_nScrollPos);
    {
        CZEBackupBatch batch;
        if (EditWord() & ZE_EDITCMD_PART_RANGE)
            m_pDock->ChangePartRange(start ? 1 : 0);
        else
            m_pDock->ActivatePartRange(start ? 1 : 0);
    }
    RedrawWindow(nullptr, ui::RDW_ERASE | ui::RDW_INVALIDATE | ui::RDW_ALLCHILDREN);
    NotifyCursorMoved(m_nCursorPixel - m_nScrollPos, false);
    // With this flag set a further drag move reports code 1 instead of 0, until the button's
    // release clears it.
    m_nRulerFlags |= ZE_RULER_SCRUBBING;
    ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    CZEClipPlant* plant = ZE_GetClipPlant();
    if (!plant || !plant->GetEngine())
        return;
    if (plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE) {
        m_pDock->SeekTo(m_nCursorFrame, false);
    } else {
        plant->ShowTimelineAt(m_nCursorFrame);
        ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
}

void CZETrackRulerWnd::OpenContextMenu(ui::POINT point)
{
    // Comes first because both the choice of menu and the greying read these bits.
    UpdateMenuState();
    ui::HMENU menu = ui::LoadMenu((m_nMenuState & kMenuSelected) ? kMenuOnBookmark : kMenuPlain);
    if (!menu)
        return;
    for (int pos = 0; pos < ui::GetMenuItemCount(menu); ++pos) {
        const ui::UINT id = ui::GetMenuItemID(menu, pos);
        // A separator reports 0 and a submenu -1 instead of a command id; both are left as loaded.
        if (id != 0 && id != ui::UINT(-1))
            ui::EnableMenuItem(menu, ui::UINT(pos),
                               ui::MF_BYPOSITION | (IsMenuCommandEnabled(id) ? ui::MF_ENABLED : ui::MF_GRAYED));
    }
    ZE_AddShortcutTexts(menu);
    ui::POINT screen = point;
    ClientToScreen(&screen);
    ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), menu, screen.x, screen.y + ZE_ScaleInt(3), m_hWnd);
}

bool CZETrackRulerWnd::DeleteFocusedBookmark()
{
    // GetFocus can return null, which would equal the null handle of a ruler without a window, so
    // the handle is tested first.
    if (!m_pDock || !m_hWnd || ui::GetFocus() != m_hWnd || m_marks.GetSelectedIndex() < 0)
        return false;
    m_pDock->DeleteSelectedBookmark();
    return true;
}
