// The clip row's right-button menu: a right press selects as a left press
// does and works out the context word (what is selected, what the clipboard
// holds for the row's kind, where the play cursor lies, the timeline's
// edit-command bits); the release shows the menu the word chooses with each
// command enabled by it. The commands are carried out elsewhere: the main
// frame's menu commands, the timeline window's edits and its edit modes
// (ZE_CTRL_NOTIFY code 11 to the window).
#include <algorithm>
#include <memory>
#include <vector>

#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboard.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFGPUnit.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZEMenuCommands.h"
#include "ZENotify.h"
#include "ZEPopupMenu.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHelpers.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackListCtrlMenu.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZEWnd.h"

namespace {

using zetrack::EditWord;

bool ClipboardHolds(int dataKind, int rowKind)
{
    // Without a clipboard object the answer is false, so the paste bits stay clear.
    const CZEClipboardQuery* clipboard = ZE_GetClipboard();
    return clipboard && clipboard->HasDataLike(SZE_CLIP_QUERY{dataKind, rowKind, 0});
}

// Whether the clip's engine unit has an audio part (the engine gives such
// clips their volume filter).
bool ClipHasAudio(CZEClipMgr* manager, CVXIFObject* clip)
{
    // The wrapper is owned here and gone on return, before PrepareContextState releases the clip
    // it was made from.
    const std::unique_ptr<CZEEIFClipUnit> unit(manager && manager->HasEngine() && clip ? manager->NewClipUnitOf(clip)
                                                                                       : nullptr);
    return unit && unit->HasVolume();
}

// The enabling rules: a command is enabled when the context word has any of
// its bits, or (for the part-range commands) the edit-command word has.
struct EnableRule {
    unsigned id;
    // The bits of one rule are alternatives: a single one that is set is enough.
    uint32_t contextBits;
    int32_t editBits;
};

// A command found neither here nor in the switch of IsContextCommandEnabled is always grayed, and
// OnContextCommand refuses it too. A new menu command therefore needs a rule here as well as a
// case there.
constexpr EnableRule kRules[] = {
    {ZE_CMD_ROW_PART_START, 0, 0x01},
    {ZE_CMD_ROW_PART_END, 0, 0x01},
    {ZE_CMD_ROW_PART_OFF, 0, 0x800},
    {ZE_CMD_ROW_CUT, ZE_CTX_CLIP | ZE_CTX_MULTI, 0},
    {ZE_CMD_ROW_COPY, ZE_CTX_CLIP | ZE_CTX_MULTI, 0},
    {ZE_CMD_ROW_PASTE_AT_CURSOR, ZE_CTX_CLIP_CLIPBOARD | ZE_CTX_PASTE_HERE, 0},
    {ZE_CMD_ROW_PASTE_HERE, ZE_CTX_CLIP_CLIPBOARD | ZE_CTX_PASTE_HERE, 0},
    {ZE_CMD_ROW_DELETE, ZE_CTX_CLIP | ZE_CTX_MULTI, 0},
    {ZE_CMD_ROW_RIPPLE_DELETE, ZE_CTX_CLIP | ZE_CTX_MULTI, 0},
    {ZE_CMD_ROW_EDIT_FILTERS, ZE_CTX_CLIP, 0},
    {ZE_CMD_ROW_REMOVE_FILTERS, ZE_CTX_FILTERS, 0},
    {ZE_CMD_ROW_EDIT_ATTRIBUTES, ZE_CTX_AUDIO, 0},
    {ZE_CMD_ROW_EDIT_PROPERTIES, ZE_CTX_OWNED, 0},
    {ZE_CMD_ROW_SPEED, ZE_CTX_SPEED, 0},
    {ZE_CMD_ROW_LENGTH, ZE_CTX_LENGTH, 0},
    {ZE_CMD_ROW_GO_START, ZE_CTX_CLIP, 0},
    {ZE_CMD_ROW_GO_LAST, ZE_CTX_CLIP, 0},
    {ZE_CMD_ROW_GO_END, ZE_CTX_CLIP, 0},
    {ZE_CMD_ROW_DELETE_BLANK, ZE_CTX_BLANK, 0},
    {ZE_CMD_ROW_DELETE_BLANKS, ZE_CTX_BLANK, 0},
    {ZE_CMD_ROW_PUSH_TO_CURSOR, ZE_CTX_CURSOR_AFTER, 0},
    {ZE_CMD_ROW_PULL_TO_CURSOR, ZE_CTX_CURSOR_BEFORE, 0},
    {ZE_CMD_ROW_TO_CURSOR, ZE_CTX_CURSOR_AFTER | ZE_CTX_CURSOR_BEFORE, 0},
    {ZE_CMD_ROW_MUTE, ZE_CTX_AUDIO, 0},
    {ZE_CMD_TF_CUT, ZE_CTX_TRANSFILTER, 0},
    {ZE_CMD_TF_COPY, ZE_CTX_TRANSFILTER, 0},
    {ZE_CMD_TF_PASTE, ZE_CTX_TF_CLIPBOARD, 0},
    {ZE_CMD_TF_DELETE, ZE_CTX_TRANSFILTER, 0},
    {ZE_CMD_TF_EDIT, ZE_CTX_TRANSFILTER, 0},
};

// Every command of a menu tree, by position, depth first.
void EnableTree(ui::HMENU menu, const CZETrackListCtrl& row)
{
    const int count = ui::GetMenuItemCount(menu);
    for (int pos = 0; pos < count; ++pos) {
        if (ui::HMENU sub = ui::GetSubMenu(menu, pos)) {
            // An entry that opens a sub-menu isn't enabled or grayed itself, only the commands
            // inside it.
            EnableTree(sub, row);
            continue;
        }
        const ui::UINT id = ui::GetMenuItemID(menu, pos);
        // Separators and other entries without a command number are passed over.
        if (id == 0 || id == ui::UINT(-1))
            continue;
        ui::EnableMenuItem(menu, ui::UINT(pos),
                           ui::MF_BYPOSITION | (row.IsContextCommandEnabled(id) ? ui::MF_ENABLED : ui::MF_GRAYED));
    }
}

// The item carrying the cursor sub-menu gets its two entries; false when the
// menu has no such item.
bool AddCursorSubMenu(ui::HMENU menu)
{
    const int count = ui::GetMenuItemCount(menu);
    for (int pos = 0; pos < count; ++pos) {
        if (ui::GetMenuItemID(menu, pos) != ZE_CMD_ROW_TO_CURSOR)
            continue;
        ui::HMENU sub = ui::CreatePopupMenu();
        ui::AppendMenu(sub, ui::MF_STRING, ZE_CMD_ROW_PUSH_TO_CURSOR, ZE_LoadString(ZE_TEXT_PUSH_TO_CURSOR).GetString());
        ui::AppendMenu(sub, ui::MF_STRING, ZE_CMD_ROW_PULL_TO_CURSOR, ZE_LoadString(ZE_TEXT_PULL_TO_CURSOR).GetString());
        // The label is read before the entry is changed, so the sub-menu keeps the text the menu
        // resource gave it.
        const std::u16string label = ui::GetMenuString(menu, ui::UINT(pos), ui::MF_BYPOSITION);
        if (!ui::ModifyMenu(menu, ui::UINT(pos), ui::MF_BYPOSITION | ui::MF_POPUP, reinterpret_cast<uintptr_t>(sub),
                            label.c_str())) {
            // Only a sub-menu that was attached is destroyed along with its menu, so one that
            // couldn't be attached has to be destroyed here.
            ui::DestroyMenu(sub);
            return false;
        }
        return true;
    }
    return false;
}

// The modes used are 0 for attributes, 1 for filters, 2 for a trans-filter and 3 for properties;
// the double click posts 1, 2 and 3 with the same code.
void PostEditMode(CZETrackListCtrl* row, int32_t mode)
{
    // A block the timeline window frees.
    ZE_PostNotifyToParent(row, ZE_NOTIFY_EDIT_UNIT, 0, 4, &mode);
}

void PostMenuCommand(EZE_MENU_COMMAND command) { ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, command); }

void SendMenuCommand(EZE_MENU_COMMAND command)
{
    ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, command);
}

} // namespace

void CZETrackListCtrl::OnRButtonDown(ui::WPARAM flags, ui::POINT point)
{
    // A right press during a left press is ignored, so it can't change the selection under a
    // running left drag.
    if (flags & ui::MK_LBUTTON)
        return;
    if (m_pOwner)
        m_pOwner->EndRunningEdits();
    // The menu's edits must not run under a playing preview.
    if (const CZEClipPlant* plant = ZE_GetClipPlant(); plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    // The trans-filters get the press first; the clips see it only when no trans-filter took it.
    if (!PressTransFilter(point, true))
        OnPress(point);
    // Has to follow the press, because the context word is read from the selection the press has
    // just made.
    PrepareContextState(point.x);
}

void CZETrackListCtrl::OnRButtonUp(ui::WPARAM, ui::POINT point)
{
    // Kept for the paste command, which turns this x into the frame to paste at.
    m_ptRClick = point;
    // The right release keeps the selection the press made: a menu over a
    // multi-selection acts on all of it.
    OnRelease(false, point);
    ui::POINT screen = point;
    ClientToScreen(&screen);
    const ui::HWND parent = ui::GetParent(m_hWnd);
    ui::RECT parentRect;
    // The menu is asked for only when the button comes up inside the parent window. The request is
    // posted, so this handler has returned before it is handled.
    if (parent && ui::GetWindowRect(parent, &parentRect) && parentRect.Contains(screen))
        PostMessage(ui::ZE_DEFERRED_COMMAND, 3, ui::MAKELPARAM(point.x, point.y));
}

void CZETrackListCtrl::OnContextMenu(ui::POINT point)
{
    ui::POINT screen = point;
    ClientToScreen(&screen);
    ShowContextMenu(screen);
}

int CZETrackListCtrl::IsPosInBlankBefore(int frame, int start) const
{
    // A start of 0 has no room before it, and a frame at or after the start isn't before the clip.
    if (start <= 0 || frame >= start)
        return 0;
    // The item that holds the last frame before the start is the direct neighbour. With a blank
    // from 50 to 99 and a clip at 100, frame 60 gives 1, while frame 40 lies in an earlier item
    // and gives 0.
    const CZETrackItem* item = GetTrackItem(ItemAtFrame(start - 1));
    return item && item->IsBlank() && frame >= item->m_nStart ? 1 : 0;
}

// Builds the context word from nothing in three exclusive cases: a selected trans-filter, no
// selected clip, or a selected clip. GetContextMenuId and IsContextCommandEnabled read the word
// afterwards, so it must be complete when this returns.
void CZETrackListCtrl::PrepareContextState(int x)
{
    m_nContextState = 0;
    // A selected trans-filter is what the menu acts on.
    if (GetSelectedTransFilter()) {
        m_nContextState = ZE_CTX_TRANSFILTER | (ClipboardHolds(6, m_nKind) ? ZE_CTX_TF_CLIPBOARD : 0);
        return;
    }
    // The current item counts only while it is still marked as selected. Otherwise the first
    // selected index of the row stands in for it.
    int selected = m_current.index >= 0 && GetTrackItem(m_current.index) &&
                           (GetTrackItem(m_current.index)->m_nFlags & ZE_LIST_ITEM_SELECTED)
                       ? m_current.index
                       : -1;
    if (selected < 0) {
        std::vector<int> indices;
        GetSelectedIndices(indices);
        if (!indices.empty())
            selected = indices.front();
    }
    CZETrackItem* item = GetTrackItem(selected);
    if (!item || item->IsBlank()) {
        const int index = ItemAtX(x);
        if (index >= 0) {
            // The index outlives the menu: the command that deletes one blank hands it to
            // DeleteBlanks. When no item lies at x the old index stays, but without the blank bit
            // that command is disabled.
            m_nRClickBlank = index;
            m_nContextState |= ZE_CTX_BLANK;
        }
        // Data kinds 2 and 7 both count as clips that can be pasted, here and for a selected clip
        // below.
        if (ClipboardHolds(2, m_nKind) || ClipboardHolds(7, m_nKind))
            m_nContextState |= ZE_CTX_PASTE_HERE;
        return;
    }
    const bool multi = m_pOwner && m_pOwner->HasMultiSelection();
    // One of the two bits, never both. Rules that name only the single-clip bit, such as editing
    // filters or going to the start, are therefore off under a multi-selection.
    m_nContextState = multi ? ZE_CTX_MULTI : ZE_CTX_CLIP;
    const CZETrackData* unit = item->GetUnit();
    if (unit && unit->m_pFilters && !unit->m_pFilters->IsEmpty())
        m_nContextState |= ZE_CTX_FILTERS;
    const int32_t edit = EditWord();
    if (edit & 0x80)
        m_nContextState |= ZE_CTX_SPEED;
    if (edit & 0x100)
        m_nContextState |= ZE_CTX_LENGTH;
    if (edit & 0x200)
        m_nContextState |= ZE_CTX_OWNED;
    if (ClipboardHolds(2, m_nKind) || ClipboardHolds(7, m_nKind))
        m_nContextState |= ZE_CTX_CLIP_CLIPBOARD;
    if (ClipboardHolds(6, m_nKind))
        m_nContextState |= ZE_CTX_TF_CLIPBOARD;
    const CZETrackRulerWnd* ruler = ConversionRuler();
    // A cursor exactly at the clip's start sets neither bit, as there is nowhere to move. With a
    // blank from 50 to 99 and the clip at 100, cursor 70 sets the before bit, 30 sets none because
    // it lies beyond the blank, and 130 sets the after bit.
    const int c = ruler ? ruler->GetCursorFrame() : 0, s = item->m_nStart;
    if (c < s) {
        if (IsPosInBlankBefore(c, s))
            m_nContextState |= ZE_CTX_CURSOR_BEFORE;
    } else if (c > s && c != 0) {
        m_nContextState |= ZE_CTX_CURSOR_AFTER;
    }
    const int kind = unit && unit->m_pMedia ? unit->m_pMedia->GetKind() : -1;
    // The engine is asked only for these media kinds; a clip of another kind never gets the audio
    // bit, so muting and editing attributes stay disabled for it.
    if (kind == 3 || kind == 4 || kind == 10) {
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXIFObject* clip = EngineClip(selected);
        if (ClipHasAudio(manager, clip))
            m_nContextState |= ZE_CTX_AUDIO;
        // The engine clip fetched above is given back here, whatever the audio test said.
        if (manager && clip)
            manager->ReleaseObject(&clip);
    }
}

// The order of the tests decides when several bits are set. A blank pressed with a clip on the
// clipboard has 0x0060 and gets the paste menu, since that bit is tested before the blank's.
int CZETrackListCtrl::GetContextMenuId() const
{
    const uint32_t word = m_nContextState;
    if (word & ZE_CTX_MULTI)
        return ZE_ROWMENU_MULTI;
    if (word & (ZE_CTX_CLIP | ZE_CTX_CLIP_CLIPBOARD))
        return ZE_ROWMENU_CLIP;
    if (word & ZE_CTX_PASTE_HERE)
        return ZE_ROWMENU_PASTE;
    if (word & ZE_CTX_BLANK)
        return ZE_ROWMENU_BLANK;
    if (word & ZE_CTX_TRANSFILTER)
        return ZE_ROWMENU_TRANSFILTER;
    // With no bit set, the blank menu still appears when edit bit 0x01 allows the part-range
    // commands; otherwise 0 means no menu.
    return (EditWord() & 0x01) ? ZE_ROWMENU_BLANK : 0;
}

bool CZETrackListCtrl::IsContextCommandEnabled(ui::UINT id) const
{
    const uint32_t word = m_nContextState;
    switch (id) {
    case ZE_CMD_ROW_FILTER_SPARE: return false;
    // Needs the single-clip bit and the absence of the multi bit, which the table's any-bit test
    // can't express.
    case ZE_CMD_ROW_EXPORT_CLIP: return (word & (ZE_CTX_CLIP | ZE_CTX_MULTI)) == ZE_CTX_CLIP;
    case ZE_CMD_ROW_VOICE_FROM_TEXT:
        // The mask must equal 0x80 exactly, so a selection that mixes in another kind turns the
        // command off. The cast is there because GetSelectedKindMask isn't const.
        return !(word & ZE_CTX_MULTI) && const_cast<CZETrackListCtrl*>(this)->GetSelectedKindMask() == 0x80;
    default: break;
    }
    for (const EnableRule& rule : kRules)
        if (rule.id == id)
            return (word & rule.contextBits) || (EditWord() & rule.editBits);
    return false;
}

void CZETrackListCtrl::ShowContextMenu(ui::POINT screen)
{
    if (m_nRowFlags & ZE_ROW_LOCKED)
        return;
    // A drag still open is ended first by a left release sent to this row. It runs to its end
    // before the menu is loaded, and a drag that has moved is carried out as by a real release.
    if (m_pDragItem) {
        ui::POINT client = screen;
        ScreenToClient(&client);
        SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(client.x, client.y));
    }
    const int id = GetContextMenuId();
    ui::HMENU menu = id ? ui::LoadMenu(id) : nullptr;
    if (!menu)
        return;
    // The sub-menu goes in before EnableTree and the shortcut texts, so that its two new entries
    // are handled like the others. Without a cursor bit the entry stays a plain command, which its
    // rule then grays.
    if (m_nContextState & (ZE_CTX_CURSOR_AFTER | ZE_CTX_CURSOR_BEFORE))
        AddCursorSubMenu(menu);
    EnableTree(menu, *this);
    ZE_AddShortcutTexts(menu);
    ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), menu, screen.x, screen.y + ZE_ScaleInt(3), m_hWnd);
}

void CZETrackListCtrl::OnContextCommand(ui::UINT id)
{
    // Tested again on arrival, so a command that doesn't come from an enabled menu entry has no
    // effect.
    if (!IsContextCommandEnabled(id))
        return;
    CZETrackWnd* window = m_pOwner;
    CZETrackDockWnd* dock = window ? window->GetDock() : nullptr;
    // Asks the window's active row rather than this one for the selection: 0 is its start, 1 its
    // last frame and 2 its end. A negative frame leaves the play cursor where it is.
    const auto seekToSelected = [&](int which) {
        CZETrackListCtrl* row = window ? window->GetActiveRow() : nullptr;
        const int frame = row ? row->GetSelectionFrame(which) : -1;
        if (dock && frame >= 0)
            dock->SetPlayCursorPos(frame, false);
    };
    switch (id) {
    case ZE_CMD_ROW_PART_START: SendMenuCommand(ZE_MENU_CMD_PART_RANGE_ON); break;
    case ZE_CMD_ROW_PART_END: SendMenuCommand(ZE_MENU_CMD_PART_RANGE_OFF); break;
    case ZE_CMD_ROW_PART_OFF: SendMenuCommand(ZE_MENU_CMD_END_PART_RANGE); break;
    case ZE_CMD_ROW_CUT:
    case ZE_CMD_TF_CUT: PostMenuCommand(ZE_MENU_CMD_CUT); break;
    case ZE_CMD_ROW_COPY:
    case ZE_CMD_TF_COPY: PostMenuCommand(ZE_MENU_CMD_COPY); break;
    case ZE_CMD_ROW_DELETE:
    case ZE_CMD_TF_DELETE: PostMenuCommand(ZE_MENU_CMD_DELETE); break;
    case ZE_CMD_ROW_RIPPLE_DELETE: PostMenuCommand(ZE_MENU_CMD_MULTI_SELECTION); break;
    case ZE_CMD_ROW_PASTE_AT_CURSOR:
        // Paste mode 2 is passed on as 2, and every other mode as 1.
        if (window && dock)
            window->PasteClipboard(dock->GetCursor(), ZE_GetPasteMode() == 2 ? 2 : 1);
        break;
    case ZE_CMD_ROW_PASTE_HERE:
        // A click left of the timeline's start would give a negative frame, hence the 0 as lower
        // bound. The play cursor follows to the start of the selection only when the paste
        // succeeded.
        if (window && window->PasteClipboard(std::max(0, PixelToFrame(m_ptRClick.x)), ZE_GetPasteMode() == 2 ? 2 : 1))
            seekToSelected(0);
        break;
    case ZE_CMD_ROW_EDIT_ATTRIBUTES: PostEditMode(this, 0); break;
    case ZE_CMD_ROW_EDIT_FILTERS: PostEditMode(this, 1); break;
    case ZE_CMD_TF_EDIT: PostEditMode(this, 2); break;
    case ZE_CMD_ROW_EDIT_PROPERTIES: PostEditMode(this, 3); break;
    case ZE_CMD_ROW_REMOVE_FILTERS: PostMenuCommand(ZE_MENU_CMD_REMOVE_CLIP_FILTERS); break;
    case ZE_CMD_ROW_SPEED:
    // Speed and length lead to the same frame command and differ only in the context bit that
    // enables them.
    case ZE_CMD_ROW_LENGTH: SendMenuCommand(ZE_MENU_CMD_CLIP_LENGTH_SPEED); break;
    case ZE_CMD_ROW_GO_START: seekToSelected(0); break;
    case ZE_CMD_ROW_GO_LAST: seekToSelected(1); break;
    case ZE_CMD_ROW_GO_END: seekToSelected(2); break;
    case ZE_CMD_ROW_DELETE_BLANK:
        if (window)
            window->DeleteBlanks(0, m_nRClickBlank);
        break;
    case ZE_CMD_ROW_DELETE_BLANKS:
        if (window)
            window->DeleteBlanks(1);
        break;
    case ZE_CMD_ROW_MUTE:
        if (window)
            window->ToggleSelectedClipMute();
        break;
    case ZE_CMD_ROW_PUSH_TO_CURSOR:
    case ZE_CMD_ROW_PULL_TO_CURSOR:
        if (window)
            window->MoveSelectedClipToCursor(id == ZE_CMD_ROW_PUSH_TO_CURSOR ? 0 : 1);
        break;
    case ZE_CMD_ROW_EXPORT_CLIP: PostMenuCommand(ZE_MENU_CMD_EXPORT_CLIP); break;
    case ZE_CMD_TF_PASTE:
        if (window)
            window->PasteTransFilter();
        break;
    case ZE_CMD_ROW_VOICE_FROM_TEXT: PostVoiceFromText(); break;
    default: break;
    }
}

void CZETrackListCtrl::PostVoiceFromText()
{
    // The selected text clip's words, a new text the AI voice window takes
    // over (a post never delivered frees it).
    CZETrackData* unit = GetSelectedUnit();
    CZEClipMgr* manager = ZE_GetClipMgr();
    const std::unique_ptr<CZEEIFClipUnit> wrapper{manager && manager->HasEngine() && unit && unit->m_pMedia
                                                      ? manager->NewClipUnitOf(unit->m_pMedia->GetProducer(nullptr))
                                                      : nullptr};
    auto* text = new CVXWString;
    // A unit that isn't a text, or no unit, leaves the new text without words, but it is still
    // posted.
    if (auto* words = dynamic_cast<CZEEIFGPTextUnit*>(wrapper.get()))
        words->GetText(*text);
    const ui::PayloadDeleter free = [](ui::WPARAM, ui::LPARAM lParam) {
        delete reinterpret_cast<CVXWString*>(lParam);
    };
    // The text has one owner at each moment: the receiver once delivered, the deleter when the
    // post is dropped later, and this method when posting fails at once.
    if (!ui::PostMessage(ZE_GetMainWindow(), ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_AI_VOICE,
                         reinterpret_cast<ui::LPARAM>(text), free))
        delete text;
}
