#include "ZEPaneShortcuts.h"

#include <algorithm>

#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"
#include "ui/Messages.h"
#include "ui/MessageLoop.h"

namespace {

// A row acts and answers whether it was handled.
struct PaneRow {
    int oper;
    bool (*act)(CZEPaneShortcuts& panes);
};

// A click on the player's button id, when there is one and it is enabled.
bool PlayerButton(CZEPaneShortcuts& panes, int id)
{
    CZEPlayerCtrlPanel* panel = panes.GetPlayer();
    if (!panel || !panel->IsButtonEnabled(id))
        return false;
    panel->OnCommand(id);
    return true;
}

// The first (start) or last frame, when the player's button is enabled.
bool PlayerStartOrEnd(CZEPaneShortcuts& panes, bool start)
{
    CZEPlayerCtrlPanel* panel = panes.GetPlayer();
    CZEClipMgr* manager = panel && panel->GetPlayer() ? panel->GetPlayer()->GetClipManager() : nullptr;
    if (!manager || !panel->IsButtonEnabled(start ? ZE_PLAYER_ID_START : ZE_PLAYER_ID_END))
        return false;
    manager->GoToStartOrEnd(start, false);
    return true;
}

// Alt+Left and Alt+Right: the clip boundaries, while the timeline is shown.
bool PlayerClipEdge(CZEPaneShortcuts& panes, int id)
{
    CZEPlayerCtrlPanel* panel = panes.GetPlayer();
    const CZEClipPlant* plant = panel ? panel->GetPlant() : nullptr;
    return plant && plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && PlayerButton(panes, id);
}

// Shift+M: the bookmark button's command (the frame has checked for an
// open edit).
bool DockBookmark(CZEPaneShortcuts& panes)
{
    CZETrackDockWnd* dock = panes.GetDock();
    if (!dock)
        return false;
    dock->ToggleBookmarkAtCursor();
    return true;
}

// Shift+Left (previous) and Shift+Right.
bool DockGoToBookmark(CZEPaneShortcuts& panes, bool previous)
{
    CZETrackDockWnd* dock = panes.GetDock();
    if (!dock)
        return false;
    dock->GoToBookmark(previous);
    return true;
}

// Esc and Shift+D: the part range closes.
bool DockDeactivateRange(CZEPaneShortcuts& panes)
{
    CZETrackDockWnd* dock = panes.GetDock();
    if (!dock)
        return false;
    dock->DeactivatePartRange();
    return true;
}

// S (start, forward) and F: the active range's edge to the cursor, else a
// range from the cursor that way.
bool DockPartRange(CZEPaneShortcuts& panes, int forward)
{
    CZETrackDockWnd* dock = panes.GetDock();
    if (!dock)
        return false;
    const CZEAppState* state = ZE_GetAppState();
    if (state && (state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & 0x800))
        dock->ChangePartRange(forward);
    else
        dock->ActivatePartRange(forward);
    return true;
}

// D: the shown range widened over the whole timeline, else a whole range.
bool DockWholePartRange(CZEPaneShortcuts& panes)
{
    CZETrackDockWnd* dock = panes.GetDock();
    if (!dock)
        return false;
    const CZEAppState* state = ZE_GetAppState();
    if (state && (state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & 0x800)) {
        CZEBackupBatch batch;
        dock->ResetPartRangeToWhole();
    } else {
        dock->ActivateWholePartRange();
    }
    return true;
}

// Alt+M (snap), Ctrl+Shift+Q (every effect row) and Ctrl+Shift+M (every
// track expanded): the header bar's toggles.
bool HeaderBarCommand(CZEPaneShortcuts& panes, ui::UINT id)
{
    CZETrackDockWnd* dock = panes.GetDock();
    CZETrackHeaderCtrlBar* bar = dock ? dock->GetHeaderBar() : nullptr;
    if (!bar)
        return false;
    bar->OnCommand(id);
    return true;
}

// Ctrl+K: the selected clip of the active track split at the cursor.
bool DockSplitAtCursor(CZEPaneShortcuts& panes)
{
    CZETrackDockWnd* dock = panes.GetDock();
    CZETrackWnd* window = dock ? dock->GetTrackWnd() : nullptr;
    return window && window->SplitTClipAtPos(dock->GetCursor()) != 0;
}

// Ctrl+E: the project saved, then exported (the frame has checked that the
// timeline holds clips).
bool SaveAndExport(CZEPaneShortcuts& panes)
{
    ui::SendMessage(panes.GetFrame(), ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE);
    ui::SendMessage(panes.GetFrame(), ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT);
    return true;
}

// Alt+R, Alt+D, Alt+S and Alt+P: the selected clip's speed dialog and its
// attribute, filter and property edits, as the clip menu's entries run them
// (the frame has checked the open edit, the edit-command bits and the lock).
bool ClipMenuCommand(CZEPaneShortcuts& panes, int sub)
{
    return ui::PostMessage(panes.GetFrame(), ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ui::LPARAM(sub)) != ui::FALSE;
}

// The frame has checked the undo and redo bits of these rows already.
constexpr PaneRow kPaneRows[] = {
    {10, [](CZEPaneShortcuts&) { return ZE_Undo(), true; }},
    {11, [](CZEPaneShortcuts&) { return ZE_Redo(), true; }},
    // Ctrl+I: the media bin's import chooser.
    {19, [](CZEPaneShortcuts& p) {
         return ui::PostMessage(p.GetFrame(), ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_IMPORT_MEDIA) !=
                ui::FALSE;
     }},
    {20, [](CZEPaneShortcuts& p) { return SaveAndExport(p); }},
    {25, [](CZEPaneShortcuts& p) { return DockSplitAtCursor(p); }},
    {26, [](CZEPaneShortcuts& p) { return ClipMenuCommand(p, ZE_MENU_CMD_CLIP_LENGTH_SPEED); }},
    {27, [](CZEPaneShortcuts& p) { return ClipMenuCommand(p, ZE_MENU_CMD_EDIT_MEDIA_ATTRIBUTES); }},
    {28, [](CZEPaneShortcuts& p) { return ClipMenuCommand(p, ZE_MENU_CMD_EDIT_CLIP_FILTERS); }},
    {29, [](CZEPaneShortcuts& p) { return HeaderBarCommand(p, ZE_HDRBAR_SNAP_BTN); }},
    {31, [](CZEPaneShortcuts& p) { return HeaderBarCommand(p, ZE_CMD_SHOW_ALL_EFFECT_ROWS); }},
    {32, [](CZEPaneShortcuts& p) { return PlayerButton(p, ZE_PLAYER_ID_PLAY); }},
    {33, [](CZEPaneShortcuts& p) { return PlayerClipEdge(p, ZE_PLAYER_ID_START); }},
    {34, [](CZEPaneShortcuts& p) { return PlayerClipEdge(p, ZE_PLAYER_ID_END); }},
    {35, [](CZEPaneShortcuts& p) { return PlayerButton(p, ZE_PLAYER_ID_BACK); }},
    {36, [](CZEPaneShortcuts& p) { return PlayerButton(p, ZE_PLAYER_ID_FORWARD); }},
    {37, [](CZEPaneShortcuts& p) { return PlayerStartOrEnd(p, true); }},
    {38, [](CZEPaneShortcuts& p) { return PlayerStartOrEnd(p, false); }},
    {41, [](CZEPaneShortcuts& p) { return PlayerStartOrEnd(p, true); }},
    {43, [](CZEPaneShortcuts& p) { return HeaderBarCommand(p, ZE_CMD_EXPAND_ALL_TRACKS); }},
    {45, [](CZEPaneShortcuts& p) { return ClipMenuCommand(p, ZE_MENU_CMD_EDIT_UNIT_PROPERTIES); }},
    {52, [](CZEPaneShortcuts& p) { return DockBookmark(p); }},
    {53, [](CZEPaneShortcuts& p) { return DockGoToBookmark(p, true); }},
    {54, [](CZEPaneShortcuts& p) { return DockGoToBookmark(p, false); }},
    {57, [](CZEPaneShortcuts& p) { return DockDeactivateRange(p); }},
    {58, [](CZEPaneShortcuts& p) { return DockPartRange(p, 1); }},
    {59, [](CZEPaneShortcuts& p) { return DockPartRange(p, 0); }},
    {60, [](CZEPaneShortcuts& p) { return DockWholePartRange(p); }},
    {61, [](CZEPaneShortcuts& p) { return DockDeactivateRange(p); }},
};

} // namespace

bool CZEPaneShortcuts::IsPlaying() const
{
    const CZEClipPlant* plant = ZE_GetClipPlant();
    return plant && plant->GetPlayState() == ZE_PLAY_PLAYING;
}

void CZEPaneShortcuts::Pause() { ui::SendMessage(m_hFrame, ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED); }

bool CZEPaneShortcuts::OnPaneShortcut(int oper, int /*repeat*/)
{
    const auto* row =
        std::find_if(std::begin(kPaneRows), std::end(kPaneRows), [oper](const PaneRow& r) { return r.oper == oper; });
    if (row == std::end(kPaneRows))
        return false;
    return row->act(*this);
}
