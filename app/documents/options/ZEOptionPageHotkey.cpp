/*
 * Edits the shortcut manager's key table through three lists, one for each group of operations.
 * The group column notifies the page, which switches m_pCurrentList; key-downs seen in
 * PreTranslateMessage go to that list, which remembers the code and has the page show its text.
 * The assign button then makes the list look for a present holder through the manager's callbacks,
 * clear it after a question and write the code into the table. A list row and its table entry are
 * tied by position, m_nStart + row, and both must change together. The callbacks are static
 * functions that find the page through g_pCurrentPage, so they work only while a page exists.
 */
#include "ZEOptionPageHotkey.h"

#include <algorithm>
#include <cstdlib>

#include <QString>

#include "ZEImageHelpers.h"
#include "ZEUIFont.h"
#include "ZEMessageBox.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZEScrollBarLook.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/kit/Edit.h"
#include "ui/kit/ListBox.h"
#include "ui/kit/ScrollBars.h"

namespace {

constexpr gdi::COLORREF kHotkeyFace = 0x222222;
constexpr int kAssignText = 7027, kClearAllText = 7028, kClearAllQuestion = 7029, kMoveQuestion = 7032;
constexpr int kDeleteImages[3] = {3249, 3248, 3250}; // normal, hovered, pressed

// The page the manager's callbacks reach while it exists.
CZEOptionPageHotkey* g_pCurrentPage = nullptr;

std::u16string Text(int id)
{
    // A missing text gives an empty string, since constructing a std::u16string from a null
    // pointer is undefined.
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? text.GetString() : u"";
}

// Codes from an edited settings file that name no shortcut key show as none.
std::u16string KeyText(int code)
{
    std::u16string text;
    if (ZE_IsShortcutCode(code))
        ZE_GetHotKeyText(code, &text);
    return text;
}

CZESubListItem KeyExtra(const std::u16string& text)
{
    // Callers attach this only when there is key text. A row without an extra counts as having no
    // key, which SelectRow and UpdateKeyField rely on.
    CZESubListItem extra;
    extra.strText = text;
    extra.nNumber = 1; // the row's delete image
    return extra;
}

bool SameName(const std::u16string& a, const std::u16string& b)
{
    // Qt does the comparison because the standard string has no case-insensitive compare for
    // UTF-16.
    return QString::fromStdU16String(a).compare(QString::fromStdU16String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- group column ----

CZEOptionHotkeyTabDlg::CZEOptionHotkeyTabDlg(ui::Wnd* parent) : CZEDialog(ZE_OPTION_HOTKEY_GROUPS_TEMPLATE, parent)
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
    // The size is lowered before the font is fetched, so the bold font matches the size this
    // dialog uses.
    m_nFontSize -= 1;
    m_pBoldFont = ZE_GetUIFont(m_nFontSize, ZE_FONT_BOLD);
}

ui::BOOL CZEOptionHotkeyTabDlg::OnInitDialog()
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        CZEOptionBaseDlg::CreateTabButton(m_buttons[i], this, kButtonIds[i], kTextIds[i], ui::WS_CHILD | ui::WS_VISIBLE);
    CZEDialog::OnInitDialog();
    // The first button is marked directly because SelectGroup returns early for the group that is
    // already current.
    m_buttons[size_t(m_nCurrent)].SetSelect(true, false);
    Layout();
    return ui::TRUE;
}

void CZEOptionHotkeyTabDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    for (CZEButton& button : m_buttons)
        CZEOptionBaseDlg::SetFont(button, m_pBoldFont);
    Layout();
}

void CZEOptionHotkeyTabDlg::Layout()
{
    // All three buttons take the width of the widest text plus 10 on both sides. At scale 1 they
    // stand at y = 22, 55 and 88.
    const int width = ZE_GetMaxTextWidthById(kTextIds.data(), int(kTextIds.size()), m_pBoldFont) + 2 * ZE_ScaleInt(10);
    int y = ZE_ScaleInt(22);
    for (CZEButton& button : m_buttons) {
        CZEOptionBaseDlg::Place(button, ZE_ScaleInt(24), y, width, ZE_ScaleInt(15));
        y += ZE_ScaleInt(15) + ZE_ScaleInt(18);
    }
}

int CZEOptionHotkeyTabDlg::SelectGroup(int index)
{
    // An index out of range is treated like the current group: nothing changes and no notification
    // goes out.
    if (index == m_nCurrent || index < 0 || index >= int(m_buttons.size()))
        return 0;
    // The old button is released before m_nCurrent is overwritten, as that member is the only
    // record of which one was selected.
    m_buttons[size_t(m_nCurrent)].SetSelect(false, true);
    m_nCurrent = index;
    m_buttons[size_t(index)].SetSelect(true, true);
    // SendMessage waits for the receiver, so the page has already switched its list when this
    // returns 1.
    if (const ui::HWND parent = ui::GetParent(m_hWnd)) {
        const int32_t value = index;
        if (ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(14, 4, &value, this))
            ui::SendMessage(parent, ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED, reinterpret_cast<ui::LPARAM>(record));
    }
    return 1;
}

ui::LRESULT CZEOptionHotkeyTabDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: Layout(); break;
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED)
            for (size_t i = 0; i < kButtonIds.size(); ++i)
                if (int(ui::LOWORD(wParam)) == kButtonIds[i]) {
                    SelectGroup(int(i));
                    return 0;
                }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- group list ----

CZEOptionHotkeyBaseDlg::CZEOptionHotkeyBaseDlg(int start, int count, CZEOptionPageHotkey* page, ui::Wnd* parent)
    : CZEDialog(ZE_OPTION_HOTKEY_LIST_TEMPLATE, parent), m_pMgr(ZE_GetHotKeyMgr()), m_pPage(page), m_nStart(start),
      m_nCount(count)
{
    m_nFlags |= ZE_DLG_ESC_PASSES;
    m_nFontSize -= 1;
}

SZE_HKEY_DATA* CZEOptionHotkeyBaseDlg::Entry(int row) const
{
    // The limit is the whole table, not m_nCount, so a row beyond this group still yields an entry
    // if the table goes on. With a start of 20, row 3 is entry 23. The pointer refers into a
    // vector and must not be kept across a change of its size.
    const int index = m_nStart + row;
    if (!m_pMgr || row < 0 || index < 0 || index >= int(m_pMgr->m_rows.size()))
        return nullptr;
    return &m_pMgr->m_rows[size_t(index)];
}

ui::BOOL CZEOptionHotkeyBaseDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    m_list.m_pItemFont = ZE_GetUIFont(m_nFontSize, 0);
    m_list.m_pSelectedFont = ZE_GetUIFont(m_nFontSize, ZE_FONT_BOLD);
    m_list.m_clrBack = 0x111111;
    ZEImagePtr images[3];
    gdi::SIZE size{};
    for (int i = 0; i < 3; ++i)
        images[i] = ZE_LoadScaledPngResource(kDeleteImages[i], i == 0 ? &size : nullptr);
    // Only the normal image is required; a missing hovered or pressed image is replaced by it.
    // Without the normal one no icons are set.
    if (images[0])
        m_list.SetIcons(*images[0], images[1] ? *images[1] : *images[0], images[2] ? *images[2] : *images[0]);
    // Rows are added in table order and the loop stops at the first missing entry instead of
    // skipping it. A gap would shift later rows against m_nStart + row, and keys would land on the
    // wrong operation.
    for (int row = 0; row < m_nCount; ++row) {
        const SZE_HKEY_DATA* entry = Entry(row);
        if (!entry)
            break;
        const std::u16string key = KeyText(entry->nKey);
        const CZESubListItem extra = KeyExtra(key);
        m_list.AddItem(Text(entry->nNameID), key.empty() ? nullptr : &extra);
    }
    return ui::TRUE;
}

void CZEOptionHotkeyBaseDlg::Refresh()
{
    // Only the keys are read again; names and the number of rows stay as OnInitDialog made them.
    for (int row = 0; row < m_list.GetCount(); ++row) {
        const SZE_HKEY_DATA* entry = Entry(row);
        const std::u16string key = entry ? KeyText(entry->nKey) : std::u16string();
        const CZESubListItem extra = KeyExtra(key);
        m_list.SetItemExtra(row, key.empty() ? nullptr : &extra, false);
    }
    m_list.Invalidate();
    // The selected row's key may have changed in the table, so the captured code is taken from it
    // again.
    if (m_nSelected >= 0)
        SelectRow();
    UpdateData(ui::FALSE);
}

void CZEOptionHotkeyBaseDlg::SelectRow()
{
    m_nSelected = m_list.GetCurSel();
    const SZE_HKEY_DATA* entry = Entry(m_nSelected);
    // The captured code starts as the row's own key, so pressing assign without a new key changes
    // nothing. A row that shows no key starts with 0, even if its entry holds a code that is not a
    // shortcut.
    m_nCaptured = entry && m_list.GetItemExtra(m_nSelected) ? entry->nKey : 0;
}

void CZEOptionHotkeyBaseDlg::CaptureKey(const ui::MSG* msg)
{
    // Combinations with Alt arrive as WM_SYSKEYDOWN, so testing WM_KEYDOWN alone would miss them.
    if (!msg || (msg->message != ui::WM_KEYDOWN && msg->message != ui::WM_SYSKEYDOWN))
        return;
    if (m_nSelected < 0) {
        m_nCaptured = 0;
        return;
    }
    // A code that is no shortcut is remembered too, but its text is empty, which disables the
    // assign button; AssignKey checks the code again.
    m_nCaptured = ZE_GetHotKeyCode(*msg);
    if (m_pPage)
        m_pPage->ShowKeyText(KeyText(m_nCaptured), true);
}

ui::BOOL CZEOptionHotkeyBaseDlg::PreTranslateMessage(ui::MSG* msg)
{
    // The key is only observed here and continues through normal handling.
    CaptureKey(msg);
    return CZEDialog::PreTranslateMessage(msg);
}

void CZEOptionHotkeyBaseDlg::AssignKey(const std::u16string& keyText)
{
    SZE_HKEY_DATA* selected = Entry(m_nSelected);
    // Without a valid row, a usable key code and a manager there is nothing to assign.
    if (!selected || m_nSelected >= m_list.GetCount() || !ZE_IsShortcutCode(m_nCaptured) || !m_pMgr)
        return;
    int oper = -1, index = -1;
    std::u16string owner;
    size_t asked = 0;
    // The search ends at the first callback that reports a holder. The variable asked keeps its
    // position, so the clear below goes to the same provider that found the key.
    for (; asked < m_pMgr->m_callbacks.size(); ++asked) {
        const ST_KEYOPER_CALLBACK& callback = m_pMgr->m_callbacks[asked];
        if (callback.find && (oper = callback.find(m_nCaptured, &index, &owner)) != -1)
            break;
    }
    if (oper != -1) {
        const std::u16string rowName = Text(selected->nNameID);
        if (SameName(owner, rowName))
            return; // the key is this operation's already
        CVXWString question;
        question.Format(ZE_GetResText(kMoveQuestion).GetString(), owner.c_str(), rowName.c_str());
        const int buttons[] = {ui::kit::IDYES, ui::kit::IDNO};
        // Any answer other than yes leaves the key with its present holder.
        if (ZE_MessageBox(question.GetString(), buttons, 2, m_hWnd, nullptr) != ui::kit::IDYES)
            return;
        // The old holder is cleared before the new entry is written, so the code is never in both.
        // If entry 5 holds the key and entry 9 is selected, entry 5 becomes 0 first and entry 9
        // then gets the code. Clearing last could also wipe the new key if both were the same
        // entry.
        if (m_pMgr->m_callbacks[asked].clear)
            m_pMgr->m_callbacks[asked].clear(oper, index);
        // The table may have been reached through the callback: look again.
        selected = Entry(m_nSelected);
        if (!selected)
            return;
    }
    // The text normally comes from the key field; if that is empty it is built from the code, so
    // the row does not show a blank key.
    const CZESubListItem extra = KeyExtra(keyText.empty() ? KeyText(m_nCaptured) : keyText);
    m_list.SetItemExtra(m_nSelected, &extra, true);
    selected->nKey = m_nCaptured;
}

int CZEOptionHotkeyBaseDlg::ClearKeyAt(int index)
{
    if (index == -1)
        return 0;
    // The argument is a table index, not a list row: with a start of 20, index 23 is row 3. The
    // entry and the visible row are checked separately, because an entry can exist without a row
    // in the list.
    const int row = index - m_nStart;
    if (SZE_HKEY_DATA* entry = Entry(row))
        entry->nKey = 0;
    if (row >= 0 && row < m_list.GetCount())
        m_list.SetItemExtra(row, nullptr, true);
    return 1;
}

void CZEOptionHotkeyBaseDlg::ClearAllKeys()
{
    // The question appears only if this group has a key to lose. The other groups are not touched.
    bool anyKey = false;
    for (int row = 0; row < m_nCount; ++row)
        if (const SZE_HKEY_DATA* entry = Entry(row); entry && entry->nKey > 0)
            anyKey = true;
    if (!anyKey || !ZE_AskYesNoById(kClearAllQuestion, m_hWnd))
        return;
    for (int row = 0; row < m_list.GetCount(); ++row)
        m_list.SetItemExtra(row, nullptr, false);
    m_list.Invalidate();
    for (int row = 0; row < m_nCount; ++row)
        if (SZE_HKEY_DATA* entry = Entry(row))
            entry->nKey = 0;
    // The captured code is dropped as well, otherwise the assign button could give back a key that
    // was just cleared.
    ForgetCapturedKey(false);
}

void CZEOptionHotkeyBaseDlg::ForgetCapturedKey(bool focus)
{
    // The no-key text also disables the assign button.
    if (m_pPage)
        m_pPage->ShowKeyText(Text(CZEOptionPageHotkey::kNoKeyText), focus);
    m_nCaptured = 0;
}

ui::LRESULT CZEOptionHotkeyBaseDlg::OnCtrlNotify2(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam != ZE_NOTIFY2_ICON_CLICKED)
        return 1;
    // The click reports a list row, and ClearKeyAt expects a table index, hence the added start.
    // The clicked row need not be the selected one; the captured key is forgotten either way.
    const int row = int(lParam);
    if (row < 0 || row >= m_list.GetCount())
        return 1;
    ClearKeyAt(m_nStart + row);
    ForgetCapturedKey(true);
    return 1;
}

ui::LRESULT CZEOptionHotkeyBaseDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        // An owner-drawn list of fixed height asks for its item height while it is being created,
        // so the extra height must be set before Create.
        m_list.m_nExtraItemHeight = ZE_ScaleInt(20);
        if (!m_list.Create(ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_VSCROLL | ui::kit::LBS_OWNERDRAWFIXED |
                               ui::kit::LBS_HASSTRINGS | ui::kit::LBS_NOTIFY | ui::kit::LBS_NOINTEGRALHEIGHT,
                           ui::RECT{}, this, ID_LIST))
            return -1;
        ZE_SetScrollBarLook(m_list.GetSafeHwnd(), ui::SB_VERT, 0x111111);
        return 0;
    }
    case ui::WM_SIZE: CZEOptionBaseDlg::Place(m_list, 0, 0, ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_LIST && ui::HIWORD(wParam) == ui::kit::LBN_SELCHANGE) {
            // SelectRow comes first because UpdateKeyField reads the m_nSelected it sets.
            SelectRow();
            if (m_pPage)
                m_pPage->UpdateKeyField();
            return 0;
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- page ----

CZEOptionPageHotkey::CZEOptionPageHotkey(ui::Wnd* parent)
    : CZEOptionBaseDlg(ZE_OPTION_HOTKEY_TEMPLATE, parent), m_pMgr(ZE_GetHotKeyMgr()), m_edtKey(0x1C1C1C, 0),
      m_btnAssign(kHotkeyFace, false, false), m_btnClearAll(kHotkeyFace, false, false)
{
    // The manager gets plain function pointers with no page argument; g_pCurrentPage supplies the
    // page instead.
    if (m_pMgr)
        m_pMgr->m_callbacks.push_back({&CZEOptionPageHotkey::FindKeyOwner, &CZEOptionPageHotkey::ClearKeyOwner});
    g_pCurrentPage = this;
}

CZEOptionPageHotkey::~CZEOptionPageHotkey()
{
    // The callbacks lead back to this page, so they are removed before its lists go away.
    if (m_pMgr)
        m_pMgr->m_callbacks.clear();
    // The pointer is reset only if it still names this page; a page created later keeps its own
    // registration.
    if (g_pCurrentPage == this)
        g_pCurrentPage = nullptr;
    // The windows are destroyed while the objects that handle their messages still exist; the
    // unique_ptr members free those objects after this body.
    for (auto& list : m_lists)
        if (list && list->GetSafeHwnd())
            list->DestroyWindow();
    if (m_pGroups && m_pGroups->GetSafeHwnd())
        m_pGroups->DestroyWindow();
}

int CZEOptionPageHotkey::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZEOptionBaseDlg::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    m_pGroups = std::make_unique<CZEOptionHotkeyTabDlg>(this);
    // The host window must exist before the loop, since the lists are created as its children.
    if (!m_pGroups->Create(ZE_OPTION_HOTKEY_GROUPS_TEMPLATE, this) || !m_wndHost.Create(ui::RECT{}, this))
        return -1;
    for (int group = 0; group < 3; ++group) {
        // Without a manager each group gets start 0 and count 0, so the page still opens, with
        // empty lists.
        const int start = m_pMgr ? m_pMgr->m_groupStart[group] : 0;
        const int count = m_pMgr ? m_pMgr->m_groupCount[group] : 0;
        m_lists[size_t(group)] = std::make_unique<CZEOptionHotkeyBaseDlg>(start, count, this, &m_wndHost);
        if (!m_lists[size_t(group)]->Create(ZE_OPTION_HOTKEY_LIST_TEMPLATE, &m_wndHost))
            return -1;
        // Tabs are added in group order, so a group number can be passed to SetActiveTab directly.
        m_wndHost.AddTab(m_lists[size_t(group)].get(), Text(CZEOptionHotkeyTabDlg::kTextIds[size_t(group)]));
        m_lists[size_t(group)]->ShowWindow(group == 0 ? ui::SW_SHOW : ui::SW_HIDE);
    }
    // This pointer only refers to a list; m_lists owns it.
    m_pCurrentList = m_lists[0].get();
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    bool ok = m_edtKey.Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_READONLY, ui::RECT{}, this, ID_KEY) &&
              m_btnAssign.Create(Text(kAssignText).c_str(), child, ui::RECT{}, this, ID_ASSIGN) &&
              m_btnClearAll.Create(Text(kClearAllText).c_str(), child, ui::RECT{}, this, ID_CLEAR_ALL) &&
              CreateImageButton(m_btnReset, ID_RESET, ZE_OPTION_RESET_IMAGES);
    if (!ok)
        return -1;
    for (CZERoundButton* button : {&m_btnAssign, &m_btnClearAll})
        button->SetBackImage(3332);
    // Clipping keeps the page's own painting from drawing over its child windows.
    ModifyStyle(0, ui::WS_CLIPSIBLINGS | ui::WS_CLIPCHILDREN);
    return 0;
}

ui::BOOL CZEOptionPageHotkey::OnInitDialog()
{
    CZEOptionBaseDlg::OnInitDialog();
    // The lists fill themselves in their own OnInitDialog, so only the key field and the positions
    // remain to be set here.
    UpdateKeyField();
    LayoutClient();
    return ui::TRUE;
}

void CZEOptionPageHotkey::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEOptionBaseDlg::OnAfterInit(wParam, lParam);
    SetFont(m_edtKey, m_pRegularFont);
    m_edtKey.UpdateTextRect(ZE_ScaleInt(10));
    SetFont(m_btnAssign, m_pBoldFont);
    SetFont(m_btnClearAll, m_pBoldFont);
}

ui::BOOL CZEOptionPageHotkey::PreTranslateMessage(ui::MSG* msg)
{
    // The key field and the buttons lie outside the list, so keys pressed while they have the
    // focus are captured here. If the list sees the same key-down too, the second capture sets the
    // same code again.
    if (m_pCurrentList)
        m_pCurrentList->CaptureKey(msg);
    return CZEOptionBaseDlg::PreTranslateMessage(msg);
}

ui::LRESULT CZEOptionPageHotkey::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code != ZE_NOTIFY_VALUE_CHANGED || !lParam)
        return 1;
    const CZENotifyRecord record(lParam);
    // A record without a readable value gives -1, which the range test below rejects.
    const int group = record.Read<int32_t>(-1);
    if (record.IsFrom(m_pGroups.get()) && group >= 0 && group < 3) {
        m_nCurrentGroup = group;
        m_pCurrentList = m_lists[size_t(group)].get();
        m_wndHost.SetActiveTab(group, false);
        // Each list keeps its own selection, so the key field must change to the row selected in
        // the list now shown.
        UpdateKeyField();
    }
    return 1;
}

void CZEOptionPageHotkey::ShowKeyText(const std::u16string& text, bool focus)
{
    m_edtKey.SetWindowText(text.c_str());
    const int length = int(text.size());
    // The whole text is selected, so the next key visibly replaces it.
    m_edtKey.SetSel(0, length);
    if (focus)
        m_edtKey.SetFocus();
    EnableAssign(text);
}

void CZEOptionPageHotkey::EnableAssign(const std::u16string& shown)
{
    // The decision rests on the displayed text: an empty field or the no-key text disables the
    // button. A caller must therefore pass exactly the text of kNoKeyText to show that there is no
    // key.
    const bool on = !shown.empty() && shown != Text(kNoKeyText);
    m_btnAssign.EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZEOptionPageHotkey::UpdateKeyField()
{
    CZEOptionHotkeyBaseDlg* list = m_pCurrentList;
    const SZE_HKEY_DATA* entry = list ? list->Entry(list->m_nSelected) : nullptr;
    // With no row selected, or a row whose operation is -1, there is nothing to assign to, so both
    // the field and the button are disabled.
    if (!list || list->m_nSelected < 0 || !entry || entry->nOper == -1) {
        m_edtKey.SetWindowText(Text(kNoKeyText).c_str());
        m_edtKey.EnableWindow(ui::FALSE);
        m_btnAssign.EnableWindow(ui::FALSE);
        return;
    }
    const CZESubListItem* extra = list->m_list.GetItemExtra(list->m_nSelected);
    m_edtKey.EnableWindow(ui::TRUE);
    // A selected row without a key leaves the field enabled and focused, ready for a key press,
    // while the no-key text keeps the button disabled until one arrives.
    ShowKeyText(extra ? extra->strText : Text(kNoKeyText), true);
}

int CZEOptionPageHotkey::FindKeyOwner(int key, int* index, std::u16string* name)
{
    CZEHotKeyMgr* mgr = g_pCurrentPage ? g_pCurrentPage->m_pMgr : nullptr;
    // The index is set to -1 first, so it is defined on each path that finds no holder. A return
    // of -1 tells AssignKey to ask the next callback.
    if (index)
        *index = -1;
    if (!mgr)
        return -1;
    const int row = mgr->FindRowByKey(key);
    if (row < 0)
        return -1;
    const int oper = mgr->m_rows[size_t(row)].nOper;
    const int first = mgr->FindRowByOper(oper);
    if (index)
        *index = first;
    if (first != -1 && name)
        *name = Text(mgr->m_rows[size_t(first)].nNameID);
    return oper;
}

void CZEOptionPageHotkey::ClearKeyOwner(int /*oper*/, int index)
{
    CZEOptionPageHotkey* page = g_pCurrentPage;
    if (!page || !page->m_pMgr || index == -1)
        return;
    // The group follows from the start indices, which must rise in table order. With starts of 0,
    // 20 and 35, index 27 belongs to group 1 and index 40 to group 2.
    const CZEHotKeyMgr& mgr = *page->m_pMgr;
    // Group 2's list also takes the entries after its rows: only their key
    // codes change.
    const int group = index < mgr.m_groupStart[1] ? 0 : index < mgr.m_groupStart[2] ? 1 : 2;
    // The list does the clearing so that its visible row and the table entry change together.
    if (CZEOptionHotkeyBaseDlg* list = page->m_lists[size_t(group)].get())
        list->ClearKeyAt(index);
}

void CZEOptionPageHotkey::OnReset()
{
    if (m_pMgr) {
        // The defaults are loaded before the command map is built, so the map reflects the new
        // keys.
        m_pMgr->LoadDefaultKeys();
        m_pMgr->BuildCommandMap();
    }
    for (auto& list : m_lists)
        if (list)
            list->Refresh();
    if (m_pCurrentList)
        m_pCurrentList->Refresh();
    // This runs after the lists are refreshed because it takes its text from the selected row's
    // extra.
    UpdateKeyField();
}

void CZEOptionPageHotkey::Refresh()
{
    // Refreshing this page is a reset: the default keys replace those in the table. To redraw only
    // the keys, call Refresh on a list instead.
    OnReset();
    if (m_pGroups)
        m_pGroups->SelectGroup(0);
}

void CZEOptionPageHotkey::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_edtKey.GetSafeHwnd())
        return;
    const auto S = ZE_ScaleInt;
    const int clearWidth = ZE_GetButtonWidthById(kClearAllText, S(90));
    const int assignWidth = ZE_GetButtonWidthById(kAssignText, S(90));
    // The bottom row is laid out from the right edge and the key field takes what remains. With cx
    // 700, cy 500, scale 1 and both buttons 90 wide, the row is at y = 420, clear-all at x = 586,
    // assign at 476 and the key field runs from 112 with a width of 354. The list host ends at
    // 410, 10 above the row.
    const int bottom = cy - S(90) + S(10);
    const int clearX = cx - S(24) - clearWidth;
    const int assignX = clearX - 2 * S(10) - assignWidth;
    Place(m_btnReset, cx - S(24) - S(18), S(12), S(18), S(18));
    if (m_pGroups)
        Place(*m_pGroups, 0, S(12) + S(18), S(112), cy - S(30));
    Place(m_wndHost, S(112), S(40), cx - S(24) - S(112), cy - S(90) - S(40));
    Place(m_btnClearAll, clearX, bottom, clearWidth, S(30));
    Place(m_btnAssign, assignX, bottom, assignWidth, S(30));
    Place(m_edtKey, S(112), bottom, assignX - S(10) - S(112), S(30));
}

ui::LRESULT CZEOptionPageHotkey::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) != ui::BN_CLICKED)
            break;
        switch (ui::LOWORD(wParam)) {
        case ID_ASSIGN:
            // The list receives the displayed text for its row, while the code it stores is the
            // one it captured itself.
            if (m_pCurrentList)
                m_pCurrentList->AssignKey(m_edtKey.GetWindowText());
            return 0;
        case ID_CLEAR_ALL:
            if (m_pCurrentList)
                m_pCurrentList->ClearAllKeys();
            return 0;
        case ID_RESET: OnReset(); return 0;
        default: break;
        }
        break;
    default: break;
    }
    return CZEOptionBaseDlg::WindowProc(message, wParam, lParam);
}
