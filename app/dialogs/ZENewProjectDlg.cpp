#include "ZENewProjectDlg.h"

#include <string>

#include "ZEFileDialogs.h"
#include "ZEFileNameChars.h"
#include "ZEFileUtil.h"
#include "ZEHomeLook.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEPaths.h"
#include "ZEProjectTarget.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr int kBadNameChar = 7608;

CVXWString ProjectFolderSetting()
{
    CVXWString folder;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(4, 1, folder);
    return folder;
}

} // namespace

CZENewProjectDlg::CZENewProjectDlg(ui::Wnd* parent)
    : CZEProjectSetDlg(ZE_NEW_PROJECT_TEMPLATE, parent), m_editName(0x222222), m_editFolder(0x222222, ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER)
{
}

bool CZENewProjectDlg::CreateControls()
{
    if (!CZEProjectSetDlg::CreateControls())
        return false;
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    auto label = [&](CZEStatic& control, int id, int textId) {
        const CVXWString text = ZE_GetResText(textId);
        return control.Create(text.GetString() ? text.GetString() : u"", child | ui::SS_CENTERIMAGE, none, this,
                              ui::UINT(id)) != 0;
    };
    return label(m_lblHeader, ID_HEADER, 6770) && label(m_lblName, ID_NAME_LABEL, 6165) &&
           label(m_lblFolder, ID_FOLDER_LABEL, 6681) &&
           m_editName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, none, this, ID_NAME) &&
           m_editFolder.Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_READONLY, none, this, ID_FOLDER);
}

ui::BOOL CZENewProjectDlg::OnInitDialog()
{
    CZEProjectSetDlg::OnInitDialog();
    ZE_SetScaledWindowSize(this, 618, 450);
    const CVXWString title = ZE_GetResText(6108);
    SetWindowText(title.GetString() ? title.GetString() : u"");
    if (gdi::HFONT bold = ZE_HomeFont(8, true))
        m_lblHeader.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    m_editName.SetLimitText(kNameLimit);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    SelectName();
    return ui::FALSE; // the focus is set
}

void CZENewProjectDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEProjectSetDlg::OnAfterInit(wParam, lParam);
    for (CZEBEditCtrl* edit : {static_cast<CZEBEditCtrl*>(&m_editName), static_cast<CZEBEditCtrl*>(&m_editFolder)}) {
        if (!edit->GetSafeHwnd())
            continue;
        if (m_pFont)
            edit->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_pFont), 1);
        edit->UpdateTextRect(ZE_ScaleInt(10));
    }
    m_editName.SetLimitText(kNameLimit);
}

void CZENewProjectDlg::LoadProfile()
{
    CZEProjectSetDlg::LoadProfile();
    m_strFolder = ProjectFolderSetting();
    CVXWString name;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 1, name);
    if (name.IsEmpty())
        name = ZE_GetResText(6808);
    m_strName = name.GetString() ? name.GetString() : u"";
    // The proposed name is free in the folder ("Name", "Name (2)", ...), so
    // OK on the proposal never replaces an earlier project.
    const std::u16string base = m_strName;
    for (int n = 2; n < 1000 && !m_strFolder.IsEmpty() && ZE_FileExists(GetProjectPath().GetString()); ++n) {
        const std::string number = std::to_string(n);
        m_strName = base + u" (" + std::u16string(number.begin(), number.end()) + u")";
    }
    UpdateData(ui::FALSE);
}

void CZENewProjectDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEProjectSetDlg::DoDataExchange(dx);
    // The dialog base exchanges once before the edits are made.
    if (!m_editName.GetSafeHwnd() || !m_editFolder.GetSafeHwnd())
        return;
    ui::kit::DDX_Text(dx, ID_NAME, m_strName);
    std::u16string folder = m_strFolder.GetString() ? m_strFolder.GetString() : u"";
    ui::kit::DDX_Text(dx, ID_FOLDER, folder);
}

void CZENewProjectDlg::SelectName()
{
    m_editName.SetFocus();
    m_editName.SetSel(0, -1);
    m_editName.SendMessage(ui::kit::EM_SCROLLCARET);
}

void CZENewProjectDlg::OnNameUpdate()
{
    // Catches what typing cannot bring: a pasted forbidden character.
    ZE_RevertOnBadFileNameChar(this, ID_NAME);
}

void CZENewProjectDlg::OnNameChange()
{
    const std::u16string text = m_editName.GetWindowText();
    if (!ZE_HasBadFileNameChar(text))
        m_strName = ZE_TrimBlanks(text);
}

void CZENewProjectDlg::OnFolderButton(int kind)
{
    if (kind == 1) {
        m_strFolder = ProjectFolderSetting();
    } else if (kind == 2) {
        CVXWString folder = m_strFolder;
        if (!ZE_BrowseForFolder(folder, m_hWnd))
            return;
        m_strFolder = folder;
    } else {
        return;
    }
    m_editFolder.SetWindowText(m_strFolder.GetString() ? m_strFolder.GetString() : u"");
    SetFocus();
}

CVXWString CZENewProjectDlg::GetProjectPath() const
{
    CVXWString path = m_strFolder;
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path += u"/";
    path += m_strName.c_str();
    path += u".qvxp";
    return path;
}

void CZENewProjectDlg::OnOK()
{
    if (!ZE_CheckProjectTarget(m_strFolder, m_strName, m_hWnd)) {
        SelectName();
        return;
    }
    if (!ZE_ConfirmReplaceProject(GetProjectPath(), m_hWnd))
        return;
    StoreKeepAspect();
    EndDialog(1);
}

ui::LRESULT CZENewProjectDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_CHAR_REFUSED && reinterpret_cast<ui::Wnd*>(lParam) == &m_editName) {
        ZE_MessageBoxOKById(kBadNameChar, m_hWnd);
        return 1;
    }
    return CZEProjectSetDlg::OnCtrlNotify(wParam, lParam);
}

void CZENewProjectDlg::Layout(int cx, int cy)
{
    CZEProjectSetDlg::Layout(cx, cy);
    auto place = [&](ui::Wnd& control, int x, int y, int w, int h, int widthPx = -1) {
        if (control.GetSafeHwnd())
            ui::SetWindowPos(control.GetSafeHwnd(), nullptr, ZE_ScaleInt(x), ZE_ScaleInt(y),
                             widthPx >= 0 ? widthPx : ZE_ScaleInt(w), ZE_ScaleInt(h),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    };
    const int editWidth = std::max(0, cx - ZE_ScaleInt(146));
    place(m_lblHeader, 24, 40, 98, 16);
    place(m_lblName, 24, 66, 98, 30);
    place(m_editName, 122, 66, 0, 30, editWidth);
    place(m_lblFolder, 24, 106, 98, 30);
    place(m_editFolder, 122, 106, 0, 30, editWidth);
}

ui::LRESULT CZENewProjectDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_NAME) {
            if (ui::HIWORD(wParam) == ui::kit::EN_UPDATE)
                OnNameUpdate();
            else if (ui::HIWORD(wParam) == ui::kit::EN_CHANGE)
                OnNameChange();
            else if (ui::HIWORD(wParam) == ui::kit::EN_KILLFOCUS)
                m_editName.SetWindowText(m_strName.c_str());
        }
        break;
    case ui::ZE_EDIT_BUTTON_CLICK:
        if (reinterpret_cast<ui::Wnd*>(wParam) == &m_editFolder)
            OnFolderButton(int(lParam));
        return 0;
    default: break;
    }
    return CZEProjectSetDlg::WindowProc(message, wParam, lParam);
}
