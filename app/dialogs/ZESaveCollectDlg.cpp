/*
 * Runs the dialog that picks the folder and name of a project package, adding a separator, two
 * buttons, a starting folder and a path rule to the shared name fields. OnInitDialog sizes the
 * window, builds the controls and reads the stored folder before the fields are shown; OnAfterInit
 * sets the fonts. WindowProc and OnCtrlNotify let the field code look at a message first and pass
 * the rest to CZEDialog.
 */
#include "ZESaveCollectDlg.h"

#include <algorithm>

#include "ZEHomeLook.h"
#include "ZEPaths.h"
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
    : CZEDialog(ZE_SAVE_COLLECT_TEMPLATE, nullptr), CZEProjectNameFields(this), m_btnOK(kCollectFace, false, false),
      m_btnCancel(kCollectFace, false, false)
{
    m_nFontSize += 8 - 9; // the skin's base size + 8
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

bool CZESaveCollectDlg::CreateControls()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    // Each creation runs only if those before it succeeded, so one failure leaves the later
    // controls without a window and makes the answer false.
    bool ok = CreateFields() && m_separator.Create(u"", child | ui::SS_CENTERIMAGE, none, this, ID_SEPARATOR) != 0;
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
    // Without a settings store m_strFolder keeps the value it had.
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(4, 1, m_strFolder);
    m_editFolder.SetWindowText(m_strFolder.GetString() ? m_strFolder.GetString() : u"");
    return ShowFields();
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
    InitFieldEdits(m_pFont);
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
    // The name is exchanged only while its edit has a window; an exchange before CreateControls
    // has made it leaves m_strName alone.
    if (m_editName.GetSafeHwnd())
        ui::kit::DDX_Text(dx, ID_NAME, m_strName);
}

// Writes folder only on success, so a failed lookup leaves the caller's text as it was.
bool CZESaveCollectDlg::ResetFolder(CVXWString& folder) const
{
    CVXWString userData;
    if (!ZE_GetUserDataFolder(userData))
        return false;
    folder = userData;
    return true;
}

// The name is used twice, for the project's own folder and for the file in it: with "D:/Work/"
// from FolderPath and the name "Trip" the result is "D:/Work/Trip/Trip.qvxp".
CVXWString CZESaveCollectDlg::GetProjectPath() const
{
    CVXWString path = FolderPath();
    path += m_strName.c_str();
    path += u"/";
    path += m_strName.c_str();
    path += u".qvxp";
    return path;
}

void CZESaveCollectDlg::OnOK()
{
    // The project's own folder is the save's to make.
    if (AcceptTarget())
        EndDialog(1);
}

ui::LRESULT CZESaveCollectDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A typed forbidden character is refused without a message.
    if (IsNameRefusal(wParam, lParam))
        return 1;
    return CZEDialog::OnCtrlNotify(wParam, lParam);
}

void CZESaveCollectDlg::Layout(int cx, int cy)
{
    LayoutFields(cx);
    ZE_PlaceOkCancelBand(m_btnOK, m_btnCancel, m_separator, cx, cy);
}

ui::LRESULT CZESaveCollectDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (OnFieldsMessage(message, wParam, lParam))
        return 0;
    // A minimised window reports a zero size, which leaves no room to place controls in. The
    // message still goes on to the base class.
    if (message == ui::WM_SIZE && ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
    return CZEDialog::WindowProc(message, wParam, lParam);
}
