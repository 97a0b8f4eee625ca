// The main frame's key listener: the shortcut filter hands it every matched
// operation (0-61) with its press count; the frame checks the row's common
// conditions (first press, an open edit, a required state bit, a locked track)
// and acts: frame commands and caption menus it posts to itself, the rest
// goes to the panes.
#include <algorithm>

#include "MainFrm.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEMessageBox.h"
#include "ZEShortcutPanes.h"
#include "ui/kit/PopupMenu.h"

namespace {

// Row flags.
constexpr uint32_t kFirst = 0x1;    // the first press only (auto-repeat answers FALSE)
constexpr uint32_t kNoEdit = 0x2;   // nothing while an edit is open
constexpr uint32_t kLocked = 0x4;   // a locked active track shows 6773 instead
constexpr uint32_t kPaneCond = 0x8; // the panes' selection decides first
constexpr uint32_t kModified = 0x10;  // only while the document is modified
constexpr uint32_t kUnhandled = 0x20; // answers FALSE even when it acted

enum class Act { kNone, kFrame, kCaption, kPanes, kSelectAll };

struct ShortcutRow {
    int oper;
    uint32_t flags;
    int32_t editBits; // edit-command word bits required (0: none)
    int32_t docBits;  // document word bits required (0: none)
    Act act;
    int code; // the frame command, or the caption bar's menu button
    int argument;
};

constexpr int32_t kDocUndo = ZE_DOC_UNDO, kDocRedo = ZE_DOC_REDO;

// Operations 0-61; 15 is not handled (no row).
constexpr ShortcutRow kRows[] = {
    {0, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_QUIT, 1},
    {1, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NEW_PROJECT},
    {2, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT},
    {3, kFirst | kModified, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE},
    {4, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_AS},
    {5, kFirst, 0, 0, Act::kCaption, 5025, 0},
    {6, kFirst, 0, 0, Act::kCaption, 5026, 0},
    {7, kFirst, 0, 0, Act::kCaption, 5029, 0},
    {8, kFirst, 0, 0, Act::kCaption, 5027, 0},
    {9, kFirst, 0, 0, Act::kCaption, 5028, 0},
    {10, 0, 0, kDocUndo, Act::kPanes, 0, 0},
    {11, 0, 0, kDocRedo, Act::kPanes, 0, 0},
    {12, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CUT},
    {13, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_COPY},
    {14, 0, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_PASTE},
    {16, kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_DELETE},
    {17, 0, 0, 0, Act::kPanes, 0, 0},
    {18, kFirst | kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_MULTI_SELECTION},
    {19, kFirst, 0, 0, Act::kPanes, 0, 0},
    {20, kFirst, 0x1, 0, Act::kPanes, 0, 0},
    {21, kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 0},
    {22, kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 3},
    {23, kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 1},
    {24, kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_ADD_SELECTED_MEDIA, 2},
    {25, kLocked, 0, 0, Act::kPanes, 0, 0},
    {26, kLocked, 0, 0, Act::kPanes, 0, 0},
    {27, kNoEdit | kLocked, 0x80, 0, Act::kPanes, 0, 0},
    {28, kNoEdit | kLocked, 0x4, 0, Act::kPanes, 0, 0},
    {29, 0, 0, 0, Act::kPanes, 0, 0},
    {30, 0, 0, 0, Act::kPanes, 0, 0},
    {31, 0, 0, 0, Act::kPanes, 0, 0},
    {32, 0, 0, 0, Act::kPanes, 0, 0},
    {33, 0, 0, 0, Act::kPanes, 0, 0},
    {34, 0, 0, 0, Act::kPanes, 0, 0},
    {35, 0, 0, 0, Act::kPanes, 0, 0},
    {36, 0, 0, 0, Act::kPanes, 0, 0},
    {37, 0, 0, 0, Act::kPanes, 0, 0},
    {38, 0, 0, 0, Act::kPanes, 0, 0},
    {39, kFirst, 0, 0, Act::kFrame, ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_INFORMATION},
    {40, kFirst | kNoEdit, 0, 0, Act::kFrame, ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_OPTIONS},
    {41, 0, 0, 0, Act::kPanes, 0, 0},
    {42, 0, 0, 0, Act::kPanes, 0, 0},
    {43, 0, 0, 0, Act::kPanes, 0, 0},
    {44, kFirst | kUnhandled, 0, 0, Act::kFrame, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_WITH_MEDIA},
    {45, kNoEdit | kLocked, 0x200, 0, Act::kPanes, 0, 0},
    {46, kNoEdit | kPaneCond | kLocked, 0, 0, Act::kPanes, 0, 0},
    {47, kNoEdit | kPaneCond | kLocked, 0, 0, Act::kPanes, 0, 0},
    {48, 0, 0, 0, Act::kPanes, 0, 0},
    {49, 0, 0, 0, Act::kPanes, 0, 0},
    {50, 0, 0, 0, Act::kPanes, 0, 0},
    {51, 0, 0, 0, Act::kPanes, 0, 0},
    {52, kNoEdit, 0, 0, Act::kPanes, 0, 0},
    {53, 0, 0, 0, Act::kPanes, 0, 0},
    {54, 0, 0, 0, Act::kPanes, 0, 0},
    {55, kNoEdit, 0, 0, Act::kPanes, 0, 0},
    {56, 0, 0, 0, Act::kSelectAll, 0, 0},
    {57, 0, 0, 0, Act::kPanes, 0, 0},
    {58, 0, 0, 0, Act::kPanes, 0, 0},
    {59, 0, 0, 0, Act::kPanes, 0, 0},
    {60, 0, 0, 0, Act::kPanes, 0, 0},
    {61, 0, 0, 0, Act::kPanes, 0, 0},
};

// The releases the frame leaves to the focus window.
constexpr int kReleasesPassed[] = {15, 18, 19, 20, 26, 27, 28, 37, 38, 41, 57};

} // namespace

int CMainFrame::OnKeyOther()
{
    // Every operation but Space pauses a playing preview first.
    if (!IsInputCovered() && m_pShortcutPanes && m_pShortcutPanes->IsPlaying())
        m_pShortcutPanes->Pause();
    return 0;
}

int CMainFrame::OnKeyDown(const SZE_HKEY_OPER& oper)
{
    if (IsInputCovered())
        return ui::TRUE;
    return OnShortcut(oper.nOper, oper.nRepeat);
}

int CMainFrame::OnKeyUp(const SZE_HKEY_OPER& oper)
{
    if (IsInputCovered())
        return ui::TRUE;
    // A key without an operation (-1) keeps its release too, so the focus
    // window that took its press also sees it go up.
    if (oper.nOper < 0 || oper.nOper > 61 || std::find(std::begin(kReleasesPassed), std::end(kReleasesPassed), oper.nOper) !=
                               std::end(kReleasesPassed))
        return ui::FALSE;
    return ui::TRUE;
}

ui::BOOL CMainFrame::OnShortcut(int oper, int repeat)
{
    if (ui::kit::PopupMenu::GetActive() || (ZE_GetAppStateWord(ZE_WORD_DOCUMENT) & ZE_DOC_LAYOUT_FROZEN))
        return ui::FALSE;
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows), [oper](const ShortcutRow& r) { return r.oper == oper; });
    if (row == std::end(kRows))
        return ui::FALSE;
    const int32_t document = ZE_GetAppStateWord(ZE_WORD_DOCUMENT);
    if ((row->flags & kFirst) && repeat != 1)
        return ui::FALSE;
    if ((row->flags & kNoEdit) && (document & ZE_DOC_EDIT_OPEN))
        return ui::FALSE;
    if ((row->flags & kModified) && !ZE_IsDocumentModified())
        return ui::FALSE;
    if (row->editBits && (ZE_GetAppStateWord(ZE_WORD_EDIT_CMD) & row->editBits) != row->editBits)
        return ui::FALSE;
    if (row->docBits && (document & row->docBits) != row->docBits)
        return ui::FALSE;
    if ((row->flags & kPaneCond) && !(m_pShortcutPanes && m_pShortcutPanes->Allows(oper)))
        return ui::FALSE;
    if ((row->flags & kLocked) && (ZE_GetAppStateWord(ZE_WORD_TRACK) & 0x2)) {
        ZE_MessageBoxOKById(ZE_TEXT_TRACK_LOCKED, m_hWnd);
        return ui::TRUE;
    }
    bool handled = false;
    switch (row->act) {
    case Act::kFrame:
        handled = PostMessage(ui::ZE_FRAME_COMMAND, ui::WPARAM(row->code), ui::LPARAM(row->argument)) != ui::FALSE;
        break;
    case Act::kCaption:
        handled = m_wndCaptionBar.GetSafeHwnd() &&
                  m_wndCaptionBar.PostMessage(ui::WM_COMMAND, ui::WPARAM(row->code), 0) != ui::FALSE;
        break;
    case Act::kSelectAll: handled = SelectAll(); break;
    case Act::kPanes:
        handled = m_pShortcutPanes && m_pShortcutPanes->OnPaneShortcut(oper, repeat);
        break;
    case Act::kNone: break;
    }
    if (row->flags & kUnhandled)
        return ui::FALSE;
    return handled ? ui::TRUE : ui::FALSE;
}

ui::BOOL CMainFrame::PreTranslateMessage(ui::MSG* msg)
{
    // Keys without a shortcut, for the frame or a pane under the cover.
    if (msg && IsInputCovered() && msg->message >= ui::WM_KEYFIRST && msg->message <= ui::WM_KEYLAST)
        return ui::TRUE;
    return FrameWnd::PreTranslateMessage(msg);
}
