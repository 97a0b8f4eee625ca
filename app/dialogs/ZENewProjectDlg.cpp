/*
 * Joins two bases into one form: the size and rate dialog, and the name and folder fields that
 * work on it. Most overrides run the dialog's part first and then add the fields' part, while
 * WindowProc offers messages to the fields first. LoadProfile proposes a folder and a free name,
 * DoDataExchange moves them to and from the edits, and OnOK closes only once AcceptTarget agrees.
 */
#include "ZENewProjectDlg.h"

#include <string>

#include "ZEFileUtil.h"
#include "ZEHomeLook.h"
#include "ZEMessageBox.h"
#include "ZEPaths.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr int kBadNameChar = 7608;

// Stays empty without a store, and LoadProfile then does not look for a free name.
CVXWString ProjectFolderSetting()
{
    CVXWString folder;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(4, 1, folder);
    return folder;
}

} // namespace

// The dialog base is built before the fields base receives this; the overrides of this class are
// not active yet at that point.
CZENewProjectDlg::CZENewProjectDlg(ui::Wnd* parent)
    : CZEProjectSetDlg(ZE_NEW_PROJECT_TEMPLATE, parent), CZEProjectNameFields(this)
{
}

// The fields are not attempted when the base's controls failed.
bool CZENewProjectDlg::CreateControls() { return CZEProjectSetDlg::CreateControls() && CreateFields(); }

ui::BOOL CZENewProjectDlg::OnInitDialog()
{
    CZEProjectSetDlg::OnInitDialog();
    ZE_SetScaledWindowSize(this, 618, 450);
    const CVXWString title = ZE_GetResText(6108);
    SetWindowText(title.GetString() ? title.GetString() : u"");
    if (gdi::HFONT bold = ZE_HomeFont(8, true))
        m_lblHeader.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    return ShowFields();
}

void CZENewProjectDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEProjectSetDlg::OnAfterInit(wParam, lParam);
    InitFieldEdits(m_pFont);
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
    // GetString may give null, which a u16string must not be assigned.
    m_strName = name.GetString() ? name.GetString() : u"";
    // The proposed name is free in the folder ("Name", "Name (2)", ...), so
    // OK on the proposal never replaces an earlier project.
    const std::u16string base = m_strName;
    // GetProjectPath reads m_strName, so each pass tests the name the last one set. If Name and
    // Name (2) exist, n = 2 sets Name (2), n = 3 sets Name (3), and the next test ends the loop.
    // The suffix goes on base, so suffixes do not pile up, and the bound ends the search at (999)
    // at the latest.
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
    // The folder goes through a copy, so reading the edits updates m_strName but leaves
    // m_strFolder as it was.
    std::u16string folder = m_strFolder.GetString() ? m_strFolder.GetString() : u"";
    ui::kit::DDX_Text(dx, ID_FOLDER, folder);
}

bool CZENewProjectDlg::ResetFolder(CVXWString& folder) const
{
    folder = ProjectFolderSetting();
    return true;
}

CVXWString CZENewProjectDlg::GetProjectPath() const
{
    // The name is joined straight on, so FolderPath has to end with the separator.
    CVXWString path = FolderPath();
    path += m_strName.c_str();
    path += u".qvxp";
    return path;
}

void CZENewProjectDlg::OnOK()
{
    // A refused name or folder leaves the form open, with the aspect choice not yet stored.
    if (!AcceptTarget())
        return;
    StoreKeepAspect();
    EndDialog(1);
}

ui::LRESULT CZENewProjectDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A refused character is reported and answered here; other notifications go on to the settings
    // dialog.
    if (IsNameRefusal(wParam, lParam)) {
        ZE_MessageBoxOKById(kBadNameChar, m_hWnd);
        return 1;
    }
    return CZEProjectSetDlg::OnCtrlNotify(wParam, lParam);
}

void CZENewProjectDlg::Layout(int cx, int cy)
{
    CZEProjectSetDlg::Layout(cx, cy);
    LayoutFields(cx);
}

ui::LRESULT CZENewProjectDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (OnFieldsMessage(message, wParam, lParam))
        return 0;
    return CZEProjectSetDlg::WindowProc(message, wParam, lParam);
}
