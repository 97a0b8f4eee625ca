/*
 * Shows the general settings and writes each change straight into the settings store. Controls are
 * created during WM_CREATE, then OnInitDialog fills the combo boxes and calls Refresh, which loads
 * the stored values; WindowProc afterwards routes each user action to a handler that stores one
 * value. The members for language, exit action, folder and name mirror what was last loaded or
 * accepted, so handlers can spot a repeated choice or put an old one back. Commands raised while
 * m_bRefreshing is set bypass the handlers, so loading the page does not write to the store.
 */
#include "ZEOptionPageGeneral.h"

#include "ZEAppSettingStore.h"
#include "ZEFileDialogs.h"
#include "ZEFileNameChars.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"

namespace {

constexpr int kDefaultNameText = 6808, kLanguageQuestion = 6695;

} // namespace

int ZE_OptionLabelColumn(gdi::HFONT bold)
{
    // Ids 6129 and 7003 belong to no label created in this file. A label added to this page needs
    // its id here too, or a wide text may not fit the column.
    const int ids[] = {6694, 6770, 6681, 6771, 6129, 6854, 7003, 7005};
    return ZE_GetMaxTextWidthById(ids, int(std::size(ids)), bold) + 2 * ZE_ScaleInt(10);
}

CZEOptionPageGeneral::CZEOptionPageGeneral(ui::Wnd* parent, ui::Wnd* notify)
    : CZEOptionBaseDlg(ZE_OPTION_GENERAL_TEMPLATE, parent), m_pNotify(notify), m_cmbLanguage(17, 0x1C1C1C),
      m_cmbExit(17, 0x1C1C1C), m_edtFolder(0x222222, ZE_EDIT_BTN_FOLDER), m_edtName(0x1C1C1C)
{
}

int CZEOptionPageGeneral::OnCreate(ui::CREATESTRUCTW* create)
{
    // The base class handles the message first, since the controls below need a working parent.
    // Returning -1 from WM_CREATE makes Windows abandon the window.
    if (CZEOptionBaseDlg::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    bool ok = CreateImageButton(m_btnReset, ID_RESET, ZE_OPTION_RESET_IMAGES) &&
              CreateLabel(m_lblLanguage, ID_LANGUAGE_LABEL, 6694) && CreateCombo(m_cmbLanguage, ID_LANGUAGE) &&
              CreateLabel(m_lblTitle, ID_TITLE, 6770) && CreateLabel(m_lblFolder, ID_FOLDER_LABEL, 6681) &&
              CreateLabel(m_lblName, ID_NAME_LABEL, 6771) && CreateLabel(m_lblLayout, ID_LAYOUT_LABEL, 6854) &&
              CreateCheck(m_chkInitLayout, ID_INIT_LAYOUT, 6855) && CreateCheck(m_chkTrackExtend, ID_TRACK_EXTEND, 7450) &&
              CreateLabel(m_lblExit, ID_EXIT_LABEL, 7005) && CreateCombo(m_cmbExit, ID_EXIT);
    // The folder field is read-only, so a path can enter only through its button and AcceptFolder.
    // Both edits start with empty rectangles because Layout positions them later.
    ok = ok && m_edtFolder.Create(kChild | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_READONLY, ui::RECT{}, this, ID_FOLDER);
    ok = ok && m_edtName.Create(kChild | ui::kit::ES_AUTOHSCROLL, ui::RECT{}, this, ID_NAME);
    return ok ? 0 : -1;
}

ui::BOOL CZEOptionPageGeneral::OnInitDialog()
{
    CZEOptionBaseDlg::OnInitDialog();
    // The order of these items is part of the storage format: the language is stored as index + 1
    // and the exit action as the plain index. Reordering the texts would change the meaning of
    // settings already saved. The items must also exist before Refresh selects one by index.
    FillCombo(m_cmbLanguage, {6692, 6693, 7369});
    FillCombo(m_cmbExit, {7006, 6879, 7007});
    Refresh();
    LayoutClient();
    return ui::TRUE;
}

void CZEOptionPageGeneral::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEOptionBaseDlg::OnAfterInit(wParam, lParam);
    for (ui::Wnd* control : std::initializer_list<ui::Wnd*>{&m_lblLanguage, &m_cmbLanguage, &m_lblFolder, &m_edtFolder,
                                                            &m_lblName, &m_edtName, &m_lblLayout, &m_chkInitLayout,
                                                            &m_chkTrackExtend, &m_lblExit, &m_cmbExit})
        SetFont(*control, m_pRegularFont);
    SetFont(m_lblTitle, m_pBoldFont);
    m_edtFolder.UpdateTextRect(ZE_ScaleInt(10));
    m_edtName.UpdateTextRect(ZE_ScaleInt(10));
    m_edtName.SetLimitText(ZE_NAME_EDIT_LIMIT);
}

// Only the name goes through data exchange: UpdateData(TRUE) reads the edit into m_strName and
// UpdateData(FALSE) writes it back.
void CZEOptionPageGeneral::DoDataExchange(ui::kit::DataExchange* dx) { ui::kit::DDX_Text(dx, ID_NAME, m_strName); }

void CZEOptionPageGeneral::Refresh()
{
    // Without a store these defaults are what the page shows: the second language, the first exit
    // action, initial layout off and track extend on.
    uint8_t language = 2, exitAction = 0;
    int32_t initLayout = 0, trackExtend = 1;
    CVXWString name;
    m_strFolder = CVXWString();
    if (m_pStore) {
        m_pStore->GetValue(4, 0, language);
        m_pStore->GetValue(4, 1, m_strFolder);
        m_pStore->GetValue(5, 1, name);
        m_pStore->GetValue(4, 8, exitAction);
        m_pStore->GetValue(5, 6, initLayout);
        m_pStore->GetValue(5, 7, trackExtend);
    }
    // An empty name shows the language's default; the store keeps it empty.
    if (name.IsEmpty())
        name = ZE_GetResText(kDefaultNameText);
    m_strName = name.GetString() ? name.GetString() : u"";
    // The stored language counts from 1 and the combo box from 0, so a stored 2 selects item 1. A
    // stored 0 becomes -1, which means no selection.
    m_nLanguage = int(language) - 1;
    m_nExitAction = exitAction;
    Refreshing([&] {
        m_cmbLanguage.SetCurSel(m_nLanguage);
        m_edtFolder.SetWindowText(m_strFolder.GetString() ? m_strFolder.GetString() : u"");
        m_cmbExit.SetCurSel(m_nExitAction);
        m_chkInitLayout.SetCheck(initLayout ? 1 : 0);
        m_chkTrackExtend.SetCheck(trackExtend ? 1 : 0);
        UpdateData(ui::FALSE);
    });
}

void CZEOptionPageGeneral::OnLanguageChange()
{
    // A negative index means nothing is selected, and choosing the current language again asks no
    // question.
    const int selection = m_cmbLanguage.GetCurSel();
    if (selection == m_nLanguage || selection < 0)
        return;
    if (!ZE_AskYesNoById(kLanguageQuestion, m_hWnd)) {
        // On a refusal the combo box already shows the new choice, so it goes back to the last
        // accepted one.
        m_cmbLanguage.SetCurSel(m_nLanguage);
        return;
    }
    m_nLanguage = selection;
    if (m_pStore) {
        // Selecting item 0 stores 1, the inverse of the conversion in Refresh.
        m_pStore->SetValue(4, 0, uint8_t(selection + 1));
        // The new language's own default name applies after the restart.
        m_pStore->SetValue(5, 1, CVXWString());
    }
    // The message is posted, not sent, so this handler returns before the receiver acts on it.
    if (m_pNotify && m_pNotify->GetSafeHwnd())
        m_pNotify->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, 0);
}

void CZEOptionPageGeneral::OnExitChange()
{
    const int selection = m_cmbExit.GetCurSel();
    if (selection == m_nExitAction || selection < 0)
        return;
    m_nExitAction = selection;
    if (m_pStore)
        m_pStore->SetValue(4, 8, uint8_t(selection));
}

void CZEOptionPageGeneral::OnCheck(int id)
{
    // The check boxes keep no mirror member; without a store a click changes only what is
    // displayed.
    if (!m_pStore)
        return;
    if (id == ID_INIT_LAYOUT)
        m_pStore->SetValue(5, 6, int32_t(m_chkInitLayout.GetCheck()));
    else if (id == ID_TRACK_EXTEND)
        m_pStore->SetValue(5, 7, int32_t(m_chkTrackExtend.GetCheck()));
}

void CZEOptionPageGeneral::OnNameChange()
{
    if (m_bRefreshing)
        return;
    // Only the member and the store get the trimmed text. The edit keeps what was typed until it
    // loses focus, because rewriting it now would remove the blank after "My" before the next word
    // could follow.
    UpdateData(ui::TRUE);
    m_strName = ZE_TrimBlanks(m_strName);
    if (m_pStore)
        m_pStore->SetValue(5, 1, CVXWString(m_strName.c_str()));
}

void CZEOptionPageGeneral::OnFolderButton()
{
    // Browsing works on a copy, so cancelling or a folder that AcceptFolder refuses leaves the
    // member, the store and the field as they were.
    CVXWString folder = m_strFolder;
    if (!ZE_BrowseForFolder(folder, m_hWnd, nullptr) || !AcceptFolder(folder))
        return;
    m_strFolder = folder;
    if (m_pStore)
        m_pStore->SetValue(4, 1, folder);
    m_edtFolder.SetWindowText(folder.GetString() ? folder.GetString() : u"");
}

void CZEOptionPageGeneral::OnReset()
{
    if (m_pStore) {
        m_pStore->ResetFolders(1);
        m_pStore->ReadRegistry();
        // These values are set after ReadRegistry so that they are the last ones written. They
        // match the starting values in Refresh: an empty name, 0 and 1.
        m_pStore->SetValue(5, 1, CVXWString());
        m_pStore->SetValue(5, 6, int32_t(0));
        m_pStore->SetValue(5, 7, int32_t(1));
    }
    Refresh();
}

void CZEOptionPageGeneral::Layout(int cx, int /*cy*/)
{
    // A size message can arrive before the controls exist; the reset button is created first and
    // stands for them here.
    if (cx <= 0 || !m_btnReset.GetSafeHwnd())
        return;
    const auto S = ZE_ScaleInt;
    const int w = ZE_OptionLabelColumn(m_pBoldFont);
    const int x0 = S(24), x1 = x0 + w + S(5), right = cx - S(24);
    // Each row starts from the one above, so changing one height or gap moves everything below it.
    // At scale 1 the rows start at 40, 103, 128, 168, 231, 261 and 314.
    const int row0 = S(12) + S(18) + S(10);
    const int title = row0 + S(30) + S(33);
    const int folder = title + S(15) + S(10);
    const int name = folder + S(30) + S(10);
    const int layout = name + S(30) + S(33);
    const int extend = layout + S(20) + S(10);
    const int exit = extend + S(20) + S(33);
    Place(m_btnReset, right - S(18), S(12), S(18), S(18));
    Place(m_lblLanguage, x0, row0, w, S(30));
    Place(m_cmbLanguage, x1, row0, S(150), S(30));
    Place(m_lblTitle, x0, title, w, S(15));
    Place(m_lblFolder, x0, folder, w, S(30));
    Place(m_edtFolder, x1, folder, right - x1, S(30));
    Place(m_lblName, x0, name, w, S(30));
    Place(m_edtName, x1, name, right - x1, S(30));
    Place(m_lblLayout, x0, layout, w, S(20));
    // The width is the 20-unit box, a 10-unit gap on both sides and the text: a text 100 wide
    // gives 140 at scale 1.
    const auto checkWidth = [&](int textId) { return S(20) + 2 * S(10) + TextWidth(textId, m_pRegularFont); };
    Place(m_chkInitLayout, x1, layout, checkWidth(6855), S(20));
    Place(m_chkTrackExtend, x1, extend, checkWidth(7450), S(20));
    Place(m_lblExit, x0, exit, w, S(30));
    Place(m_cmbExit, x1, exit, S(150), S(30));
}

ui::LRESULT CZEOptionPageGeneral::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::ZE_EDIT_BUTTON_CLICK:
        // wParam carries the edit whose button was clicked; a click from another edit is swallowed
        // without effect.
        if (reinterpret_cast<ui::Wnd*>(wParam) == &m_edtFolder)
            OnFolderButton();
        return 0;
    case ui::WM_COMMAND: {
        if (m_bRefreshing)
            break; // what Refresh puts into the controls is not stored back
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (code == ui::kit::CBN_SELCHANGE && id == ID_LANGUAGE) {
            OnLanguageChange();
            return 0;
        }
        if (code == ui::kit::CBN_SELCHANGE && id == ID_EXIT) {
            OnExitChange();
            return 0;
        }
        if (id == ID_NAME) {
            // EN_UPDATE arrives before EN_CHANGE, so a character not allowed in file names is
            // dealt with before OnNameChange stores the text. Losing focus then puts the trimmed
            // m_strName into the edit, under the refreshing guard so that it is not stored again.
            if (code == ui::kit::EN_UPDATE)
                ZE_RevertOnBadFileNameChar(this, ID_NAME);
            else if (code == ui::kit::EN_CHANGE)
                OnNameChange();
            else if (code == ui::kit::EN_KILLFOCUS)
                Refreshing([this] { UpdateData(ui::FALSE); });
            return 0;
        }
        if (code == ui::BN_CLICKED) {
            if (id == ID_RESET) {
                OnReset();
                return 0;
            }
            if (id == ID_INIT_LAYOUT || id == ID_TRACK_EXTEND) {
                OnCheck(id);
                return 0;
            }
        }
        break;
    }
    default: break;
    }
    return CZEOptionBaseDlg::WindowProc(message, wParam, lParam);
}
