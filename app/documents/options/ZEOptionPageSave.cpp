/*
 * Shows the save settings and writes each edit back to the store. Refresh loads the stored values
 * into the members and then into the controls; in the other direction, WindowProc sends each
 * control's notification to a handler that writes one setting. The flag m_bRefreshing separates
 * the two directions, so filling a control does not count as an edit. OnCreate has to build the
 * controls before OnInitDialog fills them and OnAfterInit gives them fonts and limits. Store
 * access is guarded by a null check, so without a store the page still works on its default
 * values.
 */
#include "ZEOptionPageSave.h"

#include <algorithm>

#include "ZEAppSettingStore.h"
#include "ZEFileDialogs.h"
#include "ZEFileNameChars.h"
#include "ZEOptionPageGeneral.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"

namespace {

constexpr int kPrefixLimit = 30;
constexpr int kMinusImages[4] = {3243, 3241, 3239, 3245};
constexpr int kPlusImages[4] = {3244, 3242, 3240, 3246};
constexpr const char16_t* kDefaultSnapshotName = u"Snapshot";

using zeui::Chars;

} // namespace

CZEOptionPageSave::CZEOptionPageSave(ui::Wnd* parent)
    : CZEOptionBaseDlg(ZE_OPTION_SAVE_TEMPLATE, parent), m_edtExportFolder(0x222222, ZE_EDIT_BTN_FOLDER),
      m_edtSnapshotFolder(0x222222, ZE_EDIT_BTN_FOLDER), m_edtPrefix(0x1C1C1C), m_edtSnapshotName(0x1C1C1C),
      m_cmbFormat(17, 0x1C1C1C), m_numInterval(0x1C1C1C)
{
}

// The base class handles WM_CREATE first, then the controls are made. Returning -1 makes window
// creation fail, so a page never opens with part of its controls.
int CZEOptionPageSave::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZEOptionBaseDlg::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    const uint32_t edit = kChild | ui::kit::ES_AUTOHSCROLL;
    m_numInterval.m_nMin = kMinInterval;
    m_numInterval.m_nMax = kMaxInterval;
    m_numInterval.m_clrNormalText = 0xAAAAAA;
    m_numInterval.m_clrBackground = 0x111111;
    // The && chain stops at the first control that can't be created. The rectangles are empty
    // because Layout gives every control its place later. The backup box passes text id 0, as its
    // caption is the separate label before it.
    const bool ok =
        CreateImageButton(m_btnReset, ID_RESET, ZE_OPTION_RESET_IMAGES) &&
        CreateLabel(m_lblExportTitle, ID_EXPORT_TITLE, 6129) &&
        CreateLabel(m_lblExportFolder, ID_EXPORT_FOLDER_LABEL, 6681) &&
        m_edtExportFolder.Create(edit | ui::kit::ES_READONLY, ui::RECT{}, this, ID_EXPORT_FOLDER) &&
        CreateLabel(m_lblName, ID_NAME_LABEL, 6771) && CreateCheck(m_chkPrefix, ID_PREFIX_ON, 6810) &&
        m_edtPrefix.Create(edit, ui::RECT{}, this, ID_PREFIX) && CreateCheck(m_chkSize, ID_SIZE_ON, 6157) &&
        CreateCheck(m_chkTime, ID_TIME_ON, 6811) && CreateLabel(m_lblSnapshotTitle, ID_SNAPSHOT_TITLE, 7651) &&
        CreateLabel(m_lblFormat, ID_FORMAT_LABEL, 6152) && CreateCombo(m_cmbFormat, ID_FORMAT) &&
        CreateLabel(m_lblSnapshotFolder, ID_SNAPSHOT_FOLDER_LABEL, 6681) &&
        m_edtSnapshotFolder.Create(edit | ui::kit::ES_READONLY, ui::RECT{}, this, ID_SNAPSHOT_FOLDER) &&
        CreateLabel(m_lblSnapshotName, ID_SNAPSHOT_NAME_LABEL, 6155) &&
        m_edtSnapshotName.Create(edit, ui::RECT{}, this, ID_SNAPSHOT_NAME) &&
        CreateCheck(m_chkSnapshotAdd, ID_SNAPSHOT_ADD, 7652) && CreateLabel(m_lblBackup, ID_BACKUP_LABEL, 7003) &&
        CreateCheck(m_chkBackup, ID_BACKUP_ON, 0) && CreateImageButton(m_btnMinus, ID_MINUS, kMinusImages) &&
        m_numInterval.Create(u"", kChild | ui::SS_CENTER | ui::SS_CENTERIMAGE, ui::RECT{}, this, ID_INTERVAL) &&
        CreateLabel(m_lblMinutes, ID_MINUTES, 7091) && CreateImageButton(m_btnPlus, ID_PLUS, kPlusImages);
    return ok ? 0 : -1;
}

ui::BOOL CZEOptionPageSave::OnInitDialog()
{
    CZEOptionBaseDlg::OnInitDialog();
    m_cmbFormat.ResetContent();
    // The position in this list is the number stored as the format: 0 is BMP, 1 JPG, 2 GIF, 3 PNG.
    // Changing the order would change the meaning of settings already saved.
    for (const char16_t* format : {u"BMP", u"JPG", u"GIF", u"PNG"})
        m_cmbFormat.AddString(format);
    // Has to follow the filling of the list, since Refresh selects a format by its index.
    Refresh();
    LayoutClient();
    return ui::TRUE;
}

void CZEOptionPageSave::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEOptionBaseDlg::OnAfterInit(wParam, lParam);
    SetFont(m_lblExportTitle, m_pBoldFont);
    SetFont(m_lblSnapshotTitle, m_pBoldFont);
    for (ui::Wnd* control : std::initializer_list<ui::Wnd*>{
             &m_cmbFormat, &m_lblExportFolder, &m_lblName, &m_lblFormat, &m_lblSnapshotFolder, &m_lblSnapshotName,
             &m_lblBackup, &m_lblMinutes, &m_chkPrefix, &m_chkSize, &m_chkTime, &m_chkSnapshotAdd, &m_numInterval,
             &m_edtExportFolder, &m_edtPrefix, &m_edtSnapshotFolder, &m_edtSnapshotName})
        SetFont(*control, m_pRegularFont);
    for (CZEBEditCtrl* edit : {static_cast<CZEBEditCtrl*>(&m_edtExportFolder), static_cast<CZEBEditCtrl*>(&m_edtPrefix),
                               static_cast<CZEBEditCtrl*>(&m_edtSnapshotFolder),
                               static_cast<CZEBEditCtrl*>(&m_edtSnapshotName)})
        edit->UpdateTextRect(ZE_ScaleInt(10));
    m_edtPrefix.SetLimitText(kPrefixLimit);
    m_edtSnapshotName.SetLimitText(ZE_NAME_EDIT_LIMIT);
}

void CZEOptionPageSave::DoDataExchange(ui::kit::DataExchange* dx)
{
    // Only the two typed texts go through data exchange. Check boxes, the format and the interval
    // are read directly in their handlers, and the folders change only through OnFolderButton.
    ui::kit::DDX_Text(dx, ID_PREFIX, m_strPrefix);
    ui::kit::DDX_Text(dx, ID_SNAPSHOT_NAME, m_strSnapshotName);
}

// The check box itself is left out, so the backup can be switched on again.
void CZEOptionPageSave::EnableBackupControls(bool on)
{
    for (ui::Wnd* control : std::initializer_list<ui::Wnd*>{&m_numInterval, &m_btnMinus, &m_btnPlus, &m_lblMinutes})
        control->EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZEOptionPageSave::ShowInterval(int minutes)
{
    const int shown = std::clamp(minutes, kMinInterval, kMaxInterval);
    // An empty control is filled even when its value already matches, otherwise a first value
    // equal to m_nValue would stay invisible. The clamp affects the display only: a stored 90
    // shows as 60 and the store is not corrected here.
    if (shown != m_numInterval.m_nValue || m_numInterval.GetWindowText().empty())
        m_numInterval.SetValue(shown, false);
}

void CZEOptionPageSave::Refresh()
{
    // These starting values are what the page shows when there is no store: JPG, backup on, every
    // 4 minutes.
    uint8_t format = 1;
    CVXWString prefix, snapshotName;
    int32_t backup = 1, minutes = 4, snapshotAdd = 0;
    m_nExportOption = 0;
    if (m_pStore) {
        m_pStore->GetValue(4, 2, m_strExportFolder);
        m_pStore->GetValue(4, 4, m_strSnapshotFolder);
        m_pStore->GetValue(4, 5, format);
        m_pStore->GetValue(5, 2, prefix);
        m_pStore->GetValue(5, 9, snapshotName);
        m_pStore->GetValue(5, 3, m_nExportOption);
        m_pStore->GetValue(5, 10, snapshotAdd);
        m_pStore->GetValue(6, 0, backup);
        m_pStore->GetValue(6, 1, minutes);
    }
    m_strPrefix = Chars(prefix);
    // An empty name shows the usual one; the store keeps it empty.
    m_strSnapshotName = snapshotName.IsEmpty() ? kDefaultSnapshotName : Chars(snapshotName);
    m_bSnapshotAdd = snapshotAdd;
    // One byte carries three switches: bit 0 the prefix, bit 1 the size, bit 2 the time. A stored
    // 5 (4 + 1) turns on prefix and time and leaves size off. OnOptionCheck uses the same bit
    // numbers.
    m_bPrefixOn = (m_nExportOption & 1) ? 1 : 0;
    m_bSizeOn = (m_nExportOption & 2) ? 1 : 0;
    m_bTimeOn = (m_nExportOption & 4) ? 1 : 0;
    // Setting texts makes edit controls send change notifications. Filling them inside Refreshing
    // lets WindowProc and OnTextChange recognise these and store nothing.
    Refreshing([&] {
        m_edtExportFolder.SetWindowText(Chars(m_strExportFolder));
        m_edtSnapshotFolder.SetWindowText(Chars(m_strSnapshotFolder));
        m_cmbFormat.SetCurSel(format);
        m_chkPrefix.SetCheck(m_bPrefixOn);
        m_chkSize.SetCheck(m_bSizeOn);
        m_chkTime.SetCheck(m_bTimeOn);
        m_chkSnapshotAdd.SetCheck(m_bSnapshotAdd ? 1 : 0);
        m_chkBackup.SetCheck(backup ? 1 : 0);
        EnableBackupControls(backup != 0);
        ShowInterval(minutes);
        m_edtPrefix.EnableWindow(m_bPrefixOn ? ui::TRUE : ui::FALSE);
        // Copies m_strPrefix and m_strSnapshotName into their edits through DoDataExchange, so
        // both members must be set by now.
        UpdateData(ui::FALSE);
    });
}

void CZEOptionPageSave::OnOptionCheck(int id)
{
    // Any id other than the prefix and size boxes counts as the time box, so callers must pass one
    // of these three ids.
    const int bit = id == ID_PREFIX_ON ? 0 : id == ID_SIZE_ON ? 1 : 2;
    CZECheckRadioButton& box = bit == 0 ? m_chkPrefix : bit == 1 ? m_chkSize : m_chkTime;
    const int on = box.GetCheck() ? 1 : 0;
    (bit == 0 ? m_bPrefixOn : bit == 1 ? m_bSizeOn : m_bTimeOn) = on;
    // Changes one bit and keeps the rest. With 1 stored, checking size gives 1 | 2 = 3; unchecking
    // the prefix then gives 3 & ~1 = 2.
    m_nExportOption = uint8_t(on ? (m_nExportOption | (1u << bit)) : (m_nExportOption & ~(1u << bit)));
    if (m_pStore)
        m_pStore->SetValue(5, 3, m_nExportOption);
    if (bit == 0)
        m_edtPrefix.EnableWindow(on ? ui::TRUE : ui::FALSE);
}

void CZEOptionPageSave::OnSnapshotAdd()
{
    m_bSnapshotAdd = m_chkSnapshotAdd.GetCheck() ? 1 : 0;
    if (m_pStore)
        m_pStore->SetValue(5, 10, int32_t(m_bSnapshotAdd));
}

void CZEOptionPageSave::OnFormatChange()
{
    const int selection = m_cmbFormat.GetCurSel();
    // With nothing selected the index is -1, which the cast would turn into 255, so it is not
    // stored. The cast also keeps the written type the same as the one Refresh reads for this key.
    if (m_pStore && selection >= 0)
        m_pStore->SetValue(4, 5, uint8_t(selection));
}

void CZEOptionPageSave::OnBackupCheck()
{
    const int on = m_chkBackup.GetCheck() ? 1 : 0;
    EnableBackupControls(on != 0);
    if (m_pStore)
        m_pStore->SetValue(6, 0, int32_t(on));
}

void CZEOptionPageSave::StepInterval(int step)
{
    // Steps from the value the control holds now. At 60 a plus gives 61, which is clamped back to
    // 60; the store is still written, but ShowInterval finds nothing to change.
    const int minutes = std::clamp(m_numInterval.m_nValue + step, kMinInterval, kMaxInterval);
    if (m_pStore)
        m_pStore->SetValue(6, 1, int32_t(minutes));
    ShowInterval(minutes);
}

// Stores the control's value as it stands, without a clamp of its own, so the range rests on
// m_nMin and m_nMax given in OnCreate.
void CZEOptionPageSave::OnIntervalChanged()
{
    if (m_pStore)
        m_pStore->SetValue(6, 1, int32_t(m_numInterval.m_nValue));
}

void CZEOptionPageSave::OnTextChange(int id)
{
    if (m_bRefreshing)
        return;
    // Reads both edits, but only the text named by id is trimmed and stored. Editing the prefix
    // therefore doesn't store the "Snapshot" that stands in for an empty name.
    UpdateData(ui::TRUE);
    std::u16string& text = id == ID_PREFIX ? m_strPrefix : m_strSnapshotName;
    // Trims the member, not the edit, so the caret and a blank between two words are not disturbed
    // while typing. The edit shows the trimmed text once it loses focus.
    text = ZE_TrimBlanks(text);
    if (m_pStore)
        m_pStore->SetValue(5, id == ID_PREFIX ? 2 : 9, CVXWString(text.c_str()));
}

void CZEOptionPageSave::OnFolderButton(ui::Wnd* edit)
{
    // The pointer comes from a message parameter and is only compared with the two folder edits,
    // never dereferenced. Any other sender is ignored.
    const bool exportFolder = edit == &m_edtExportFolder;
    if (!exportFolder && edit != &m_edtSnapshotFolder)
        return;
    // Browsing works on a copy, so a cancelled dialog or a folder refused by AcceptFolder leaves
    // the member, the store and the edit as they were.
    CVXWString folder = exportFolder ? m_strExportFolder : m_strSnapshotFolder;
    if (!ZE_BrowseForFolder(folder, m_hWnd, nullptr) || !AcceptFolder(folder))
        return;
    if (exportFolder) {
        m_strExportFolder = folder;
        if (m_pStore) {
            // The export folder is written under two keys, 2 and 3 of group 4, while Refresh reads
            // back only key 2. The snapshot folder has a single key.
            m_pStore->SetValue(4, 2, folder);
            m_pStore->SetValue(4, 3, folder);
        }
        m_edtExportFolder.SetWindowText(Chars(folder));
    } else {
        m_strSnapshotFolder = folder;
        if (m_pStore)
            m_pStore->SetValue(4, 4, folder);
        m_edtSnapshotFolder.SetWindowText(Chars(folder));
    }
}

void CZEOptionPageSave::OnReset()
{
    if (m_pStore)
        m_pStore->ResetSaveOptions();
    // The reset changes only the store, so the members and controls have to be loaded again.
    Refresh();
}

void CZEOptionPageSave::Layout(int cx, int /*cy*/)
{
    // A size can arrive before the controls exist or while the width is zero; there is nothing to
    // place then.
    if (cx <= 0 || !m_btnReset.GetSafeHwnd())
        return;
    const auto S = ZE_ScaleInt;
    const int w = ZE_OptionLabelColumn(m_pBoldFont);
    // Labels start at x0 and fields at x1. At 100% scale, with w = 100 and cx = 600, x1 is 24 +
    // 100 + 5 = 129, right is 576, and a full-width edit gets 447.
    const int x0 = S(24), x1 = x0 + w + S(5), right = cx - S(24);
    // One width for all three check boxes, taken from the longest caption plus padding and the
    // box, so the prefix edit beside them starts clear of the text.
    const int C = MaxWidth({6810, 6157, 6811}, m_pRegularFont) + 2 * S(10) + S(20);
    const int T = TextWidth(7091, m_pRegularFont);
    // Each row's top is built on the one above, so a changed height or gap moves everything below
    // it. At 100% scale the tops are 63, 88, 128, 160, 185, 238, 263, 303, 343, 383 and 458.
    const int exportTitle = S(12) + S(18) + S(33);
    const int exportFolder = exportTitle + S(15) + S(10);
    const int name = exportFolder + S(30) + S(10);
    const int size = name + S(30) + S(2);
    const int time = size + S(20) + S(5);
    const int snapshotTitle = time + S(20) + S(33);
    const int format = snapshotTitle + S(15) + S(10);
    const int snapshotFolder = format + S(30) + S(10);
    const int snapshotName = snapshotFolder + S(30) + S(10);
    const int snapshotAdd = snapshotName + S(30) + S(10);
    const int backup = snapshotAdd + S(20) + S(55);
    Place(m_btnReset, right - S(18), S(12), S(18), S(18));
    Place(m_lblExportTitle, x0, exportTitle, w, S(15));
    Place(m_lblExportFolder, x0, exportFolder, w, S(30));
    Place(m_edtExportFolder, x1, exportFolder, right - x1, S(30));
    Place(m_lblName, x0, name, w, S(30));
    // Half of S(10) centres the 20-high box in the 30-high row: (30 - 20) / 2 = 5.
    Place(m_chkPrefix, x1, name + S(10) / 2, C, S(20));
    Place(m_edtPrefix, x1 + C + S(10), name, right - (x1 + C + S(10)), S(30));
    Place(m_chkSize, x1, size, C, S(20));
    Place(m_chkTime, x1, time, C, S(20));
    Place(m_lblSnapshotTitle, x0, snapshotTitle, w, S(15));
    Place(m_lblFormat, x0, format, w, S(30));
    Place(m_cmbFormat, x1, format, S(150), S(30));
    Place(m_lblSnapshotFolder, x0, snapshotFolder, w, S(30));
    Place(m_edtSnapshotFolder, x1, snapshotFolder, right - x1, S(30));
    Place(m_lblSnapshotName, x0, snapshotName, w, S(30));
    Place(m_edtSnapshotName, x1, snapshotName, right - x1, S(30));
    Place(m_chkSnapshotAdd, x1, snapshotAdd, S(20) + 2 * S(10) + TextWidth(7652, m_pRegularFont), S(20));
    Place(m_lblBackup, x0, backup, w, S(20));
    Place(m_chkBackup, x1, backup, S(20), S(20));
    // The backup row runs left to right from x1: at 100% scale the check box is at 0, minus at 25,
    // the number at 41, the minutes text at 65, and plus directly after that text at 65 + T.
    const int minus = x1 + S(5) + S(20);
    Place(m_btnMinus, minus, backup, S(16), S(20));
    Place(m_numInterval, minus + S(16), backup, S(20), S(20));
    const int minutes = minus + S(16) + S(20) + S(4);
    Place(m_lblMinutes, minutes, backup, T, S(20));
    Place(m_btnPlus, minutes + T, backup, S(16), S(20));
}

ui::LRESULT CZEOptionPageSave::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // Returns without the base call at the end, because OnCreate has already passed the message to
    // the base class.
    case ui::WM_CREATE: return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::WM_HSCROLL:
        // The interval control reports its changes as a scroll message carrying its own handle;
        // scrolling from elsewhere goes to the base class.
        if (reinterpret_cast<ui::HWND>(lParam) == m_numInterval.GetSafeHwnd()) {
            OnIntervalChanged();
            return 0;
        }
        break;
    case ui::ZE_EDIT_BUTTON_CLICK: OnFolderButton(reinterpret_cast<ui::Wnd*>(wParam)); return 0;
    case ui::WM_COMMAND: {
        if (m_bRefreshing)
            break; // what Refresh puts into the controls is not stored back
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (id == ID_PREFIX || id == ID_SNAPSHOT_NAME) {
            // EN_UPDATE arrives before EN_CHANGE, so a character not allowed in file names is
            // dealt with before OnTextChange reads and stores the text. On losing focus the
            // members are written back to the edits, inside Refreshing so that this isn't taken
            // for typing.
            if (code == ui::kit::EN_UPDATE)
                ZE_RevertOnBadFileNameChar(this, id);
            else if (code == ui::kit::EN_CHANGE)
                OnTextChange(id);
            else if (code == ui::kit::EN_KILLFOCUS)
                Refreshing([this] { UpdateData(ui::FALSE); });
            return 0;
        }
        if (code == ui::kit::CBN_SELCHANGE && id == ID_FORMAT) {
            OnFormatChange();
            return 0;
        }
        if (code != ui::BN_CLICKED)
            break;
        switch (id) {
        case ID_RESET: OnReset(); return 0;
        case ID_PREFIX_ON:
        case ID_SIZE_ON:
        case ID_TIME_ON: OnOptionCheck(id); return 0;
        case ID_SNAPSHOT_ADD: OnSnapshotAdd(); return 0;
        case ID_BACKUP_ON: OnBackupCheck(); return 0;
        case ID_MINUS: StepInterval(-1); return 0;
        case ID_PLUS: StepInterval(+1); return 0;
        default: break;
        }
        break;
    }
    default: break;
    }
    return CZEOptionBaseDlg::WindowProc(message, wParam, lParam);
}
