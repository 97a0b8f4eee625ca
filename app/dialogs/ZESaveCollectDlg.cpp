#include "ZESaveCollectDlg.h"

#include <algorithm>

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
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kCollectFace = 0x222222;
constexpr int kCollectTitle = 6877;

using zeui::Text;

} // namespace

CZESaveCollectDlg::CZESaveCollectDlg()
    : CZEDialog(ZE_SAVE_COLLECT_TEMPLATE, nullptr), m_editName(kCollectFace),
      m_editFolder(kCollectFace, ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER), m_btnOK(kCollectFace, false, false),
      m_btnCancel(kCollectFace, false, false)
{
    m_nFontSize += 8 - 9; // the skin's base size + 8
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

bool CZESaveCollectDlg::CreateControls()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    auto label = [&](CZEStatic& control, int id, int textId) {
        return control.Create(textId ? Text(textId).c_str() : u"", child | ui::SS_CENTERIMAGE, none, this,
                              ui::UINT(id)) != 0;
    };
    bool ok = label(m_lblHeader, ID_HEADER, 6770) && label(m_lblName, ID_NAME_LABEL, 6165) &&
              label(m_lblFolder, ID_FOLDER_LABEL, 6681) && label(m_separator, ID_SEPARATOR, 0) &&
              m_editName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, none, this, ID_NAME) &&
              m_editFolder.Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_READONLY, none, this, ID_FOLDER);
    for (auto [button, id, text] : {std::tuple{&m_btnOK, 1, 6000}, std::tuple{&m_btnCancel, 2, 6001}}) {
        ok = ok && button->Create(Text(text).c_str(), child | ui::WS_TABSTOP, none, this, ui::UINT(id));
        button->SetBackImage(3332);
    }
    return ok;
}

ui::BOOL CZESaveCollectDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 618, 271);
    SetWindowText(Text(kCollectTitle).c_str());
    if (!CreateControls())
        return result;
    InitControls();
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(4, 1, m_strFolder);
    m_editFolder.SetWindowText(m_strFolder.GetString() ? m_strFolder.GetString() : u"");
    m_editName.SetLimitText(kNameLimit);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    SelectName();
    return ui::FALSE; // the focus is set
}

void CZESaveCollectDlg::InitControls()
{
    if (gdi::HFONT bold = ZE_HomeFont(8, true))
        m_lblHeader.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    m_separator.m_clrBack = 0x111111;
}

void CZESaveCollectDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    for (CZEBEditCtrl* edit : {static_cast<CZEBEditCtrl*>(&m_editName), static_cast<CZEBEditCtrl*>(&m_editFolder)}) {
        if (!edit->GetSafeHwnd())
            continue;
        if (m_pFont)
            edit->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_pFont), 1);
        edit->UpdateTextRect(ZE_ScaleInt(10));
    }
    m_editName.SetLimitText(kNameLimit);
    if (gdi::HFONT bold = ZE_HomeFont(8, true))
        m_lblHeader.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 1);
    if (gdi::HFONT font = ZE_HomeFont(9, true))
        for (ui::Wnd* button : {static_cast<ui::Wnd*>(&m_btnOK), static_cast<ui::Wnd*>(&m_btnCancel)})
            if (button->GetSafeHwnd())
                button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
}

void CZESaveCollectDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEDialog::DoDataExchange(dx);
    if (m_editName.GetSafeHwnd())
        ui::kit::DDX_Text(dx, ID_NAME, m_strName);
}

void CZESaveCollectDlg::SelectName()
{
    m_editName.SetFocus();
    m_editName.SetSel(0, -1);
    m_editName.SendMessage(ui::kit::EM_SCROLLCARET);
}

void CZESaveCollectDlg::OnFolderButton(int kind)
{
    if (kind == 1) {
        // The user-data folder, not the project-folder setting.
        CVXWString folder;
        if (!ZE_GetUserDataFolder(folder))
            return;
        m_strFolder = folder;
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

CVXWString CZESaveCollectDlg::GetProjectPath() const
{
    CVXWString path = m_strFolder;
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path += u"/";
    path += m_strName.c_str();
    path += u"/";
    path += m_strName.c_str();
    path += u".qvxp";
    return path;
}

void CZESaveCollectDlg::OnOK()
{
    if (!ZE_CheckProjectTarget(m_strFolder, m_strName, m_hWnd)) {
        SelectName();
        return;
    }
    // The project's own folder is the save's to make.
    if (!ZE_ConfirmReplaceProject(GetProjectPath(), m_hWnd))
        return;
    EndDialog(1);
}

ui::LRESULT CZESaveCollectDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A typed forbidden character is refused without a message.
    if (wParam == ZE_NOTIFY_CHAR_REFUSED && reinterpret_cast<ui::Wnd*>(lParam) == &m_editName)
        return 1;
    return CZEDialog::OnCtrlNotify(wParam, lParam);
}

void CZESaveCollectDlg::Layout(int cx, int cy)
{
    auto place = [](ui::Wnd& control, int x, int y, int w, int h) {
        if (control.GetSafeHwnd())
            ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, w), std::max(0, h),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    };
    auto s = [](int value) { return ZE_ScaleInt(value); };
    const int editWidth = cx - s(146);
    place(m_lblHeader, s(24), s(40), s(98), s(16));
    place(m_lblName, s(24), s(66), s(98), s(30));
    place(m_editName, s(122), s(66), editWidth, s(30));
    place(m_lblFolder, s(24), s(106), s(98), s(30));
    place(m_editFolder, s(122), s(106), editWidth, s(30));
    ZE_PlaceOkCancelBand(m_btnOK, m_btnCancel, m_separator, cx, cy);
}

ui::LRESULT CZESaveCollectDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_NAME) {
            if (ui::HIWORD(wParam) == ui::kit::EN_UPDATE) {
                // Catches what typing cannot bring: a pasted forbidden character.
                ZE_RevertOnBadFileNameChar(this, ID_NAME);
            } else if (ui::HIWORD(wParam) == ui::kit::EN_CHANGE) {
                const std::u16string text = m_editName.GetWindowText();
                if (!ZE_HasBadFileNameChar(text))
                    m_strName = ZE_TrimBlanks(text);
            } else if (ui::HIWORD(wParam) == ui::kit::EN_KILLFOCUS) {
                m_editName.SetWindowText(m_strName.c_str());
            }
        }
        break;
    case ui::ZE_EDIT_BUTTON_CLICK:
        if (reinterpret_cast<ui::Wnd*>(wParam) == &m_editFolder)
            OnFolderButton(int(lParam));
        return 0;
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
