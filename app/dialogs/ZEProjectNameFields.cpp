/*
 * Gives a dialog its name and folder rows and keeps what they hold in m_strName and m_strFolder.
 * The deriving dialog calls CreateFields first, then InitFieldEdits and ShowFields, and passes its
 * messages to OnFieldsMessage. Edits and button clicks update the two strings from there, and
 * AcceptTarget checks those strings, not the text in the controls. Windows are made as children of
 * m_pDialog, which must therefore outlive this object's use of it.
 */
#include "ZEProjectNameFields.h"

#include <algorithm>

#include "ZEFileDialogs.h"
#include "ZEFileNameChars.h"
#include "ZENotifyCodes.h"
#include "ZEProjectTarget.h"
#include "ZEScale.h"
#include "ZEUIText.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kFieldsFace = 0x222222;

} // namespace

CZEProjectNameFields::CZEProjectNameFields(ui::kit::Dialog* dialog)
    : m_editName(kFieldsFace), m_editFolder(kFieldsFace, ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER), m_pDialog(dialog)
{
}

bool CZEProjectNameFields::CreateFields()
{
    // The rows are made empty and get their places from LayoutFields. The chain stops at the first
    // control that fails, which is why the other methods test for a window before using one.
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    auto label = [&](CZEStatic& control, int id, int textId) {
        return control.Create(zeui::Text(textId).c_str(), child | ui::SS_CENTERIMAGE, none, m_pDialog, ui::UINT(id)) !=
               0;
    };
    return label(m_lblHeader, ID_HEADER, 6770) && label(m_lblName, ID_NAME_LABEL, 6165) &&
           label(m_lblFolder, ID_FOLDER_LABEL, 6681) &&
           m_editName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, none, m_pDialog, ID_NAME) &&
           m_editFolder.Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_READONLY, none, m_pDialog, ID_FOLDER);
}

void CZEProjectNameFields::InitFieldEdits(gdi::HFONT font)
{
    for (CZEBEditCtrl* edit : {static_cast<CZEBEditCtrl*>(&m_editName), static_cast<CZEBEditCtrl*>(&m_editFolder)}) {
        if (!edit->GetSafeHwnd())
            continue;
        if (font)
            edit->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
        // Runs after the font is set, so that the text area is worked out for the font in use.
        edit->UpdateTextRect(ZE_ScaleInt(10));
    }
    m_editName.SetLimitText(kNameLimit);
}

void CZEProjectNameFields::LayoutFields(int cx)
{
    // Skips controls that were not made, and keeps sizes from going negative when the dialog is
    // narrower than the labels and margins.
    auto place = [](ui::Wnd& control, int x, int y, int w, int h) {
        if (control.GetSafeHwnd())
            ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, w), std::max(0, h),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    };
    auto s = [](int value) { return ZE_ScaleInt(value); };
    // The 146 units are the 122 left of the edit plus a right margin of 24. Unscaled, a width of
    // 430 gives an edit of 284 that ends at 406.
    const int editWidth = cx - s(146);
    place(m_lblHeader, s(24), s(40), s(98), s(16));
    place(m_lblName, s(24), s(66), s(98), s(30));
    place(m_editName, s(122), s(66), editWidth, s(30));
    place(m_lblFolder, s(24), s(106), s(98), s(30));
    place(m_editFolder, s(122), s(106), editWidth, s(30));
}

void CZEProjectNameFields::SelectName()
{
    m_editName.SetFocus();
    m_editName.SetSel(0, -1);
    m_editName.SendMessage(ui::kit::EM_SCROLLCARET);
}

void CZEProjectNameFields::OnFolderButton(int kind)
{
    // Works on a copy, so a cancelled browse or a refused reset leaves both m_strFolder and the
    // shown text untouched.
    CVXWString folder = m_strFolder;
    if (kind == 1) {
        if (!ResetFolder(folder))
            return;
    } else if (kind == 2) {
        if (!ZE_BrowseForFolder(folder, m_pDialog->GetSafeHwnd()))
            return;
    } else {
        return;
    }
    m_strFolder = folder;
    m_editFolder.SetWindowText(m_strFolder.GetString() ? m_strFolder.GetString() : u"");
    m_pDialog->SetFocus();
}

ui::BOOL CZEProjectNameFields::ShowFields()
{
    m_editName.SetLimitText(kNameLimit);
    ui::RECT client{};
    ui::GetClientRect(m_pDialog->GetSafeHwnd(), &client);
    // Layout is virtual: the deriving dialog places all its controls here, so they must exist
    // before this call.
    Layout(client.right, client.bottom);
    SelectName();
    return ui::FALSE;
}

CVXWString CZEProjectNameFields::FolderPath() const
{
    // Adds the slash only when it is missing: "/home/a" and "/home/a/" both give "/home/a/".
    CVXWString path = m_strFolder;
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path += u"/";
    return path;
}

bool CZEProjectNameFields::AcceptTarget()
{
    // The target is checked before the question about replacing a file, so the user is not asked
    // about a name that would be refused anyway. A failed check puts the user back in the name
    // edit; declining to replace just answers false.
    if (!ZE_CheckProjectTarget(m_strFolder, m_strName, m_pDialog->GetSafeHwnd())) {
        SelectName();
        return false;
    }
    return ZE_ConfirmReplaceProject(GetProjectPath(), m_pDialog->GetSafeHwnd());
}

bool CZEProjectNameFields::IsNameRefusal(ui::WPARAM code, ui::LPARAM source) const
{
    return code == ZE_NOTIFY_CHAR_REFUSED && reinterpret_cast<const ui::Wnd*>(source) == &m_editName;
}

bool CZEProjectNameFields::OnFieldsMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ID_NAME) {
        if (ui::HIWORD(wParam) == ui::kit::EN_UPDATE) {
            // Catches what typing cannot bring: a pasted forbidden character.
            ZE_RevertOnBadFileNameChar(m_pDialog, ID_NAME);
        } else if (ui::HIWORD(wParam) == ui::kit::EN_CHANGE) {
            // Text holding a refused character is not taken over, so m_strName keeps the last
            // acceptable name. Trimming affects only the stored copy, as rewriting the edit here
            // would disturb typing.
            const std::u16string text = m_editName.GetWindowText();
            if (!ZE_HasBadFileNameChar(text))
                m_strName = ZE_TrimBlanks(text);
        } else if (ui::HIWORD(wParam) == ui::kit::EN_KILLFOCUS) {
            // Shows the name that will really be used: " My film " turns into "My film" on leaving
            // the edit.
            m_editName.SetWindowText(m_strName.c_str());
        }
        return false;
    }
    if (message != ui::ZE_EDIT_BUTTON_CLICK)
        return false;
    if (reinterpret_cast<ui::Wnd*>(wParam) == &m_editFolder)
        OnFolderButton(int(lParam));
    // A click from another edit is answered too, though it changes nothing.
    return true;
}
