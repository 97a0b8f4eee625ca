/*
 * Proposes a preset name in an edit and, on OK, turns the trimmed text into two results: the name
 * property in the settings and a file name in m_strFileName. OnInitDialog creates the controls,
 * fills the edit through DoDataExchange and lays them out; OnAfterInit sets the fonts and lays out
 * again. OnOK forms the file name just before it ends the dialog with 1, and an empty name leaves
 * the dialog open.
 */
#include "ZEAddPresetDlg.h"

#include <algorithm>
#include <ctime>

#include "ZEEncoderSet.h"
#include "ZEExportLook.h"
#include "ZEFileNameChars.h"
#include "ZEMessageBox.h"
#include "ZEPresetFiles.h"
#include "ZEPresetWnd.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

constexpr int kAddCaption = 7102, kLabelText = 7499, kOKText = 6000, kProposalText = 7359, kNoNameText = 6923;

// The proposal text with its counter in place of the first "%d" (a
// translation is never used as a format of its own).
CVXWString Proposal(int counter)
{
    std::u16string text = ZE_ExportText(kProposalText);
    const std::u16string number = ZE_ExportAscii(std::to_string(counter));
    const size_t at = text.find(u"%d");
    // A text without the placeholder gets a blank and the counter at its end, so successive
    // counters still give different names and the search in OnInitDialog can move on.
    if (at == std::u16string::npos)
        text += u" " + number;
    else
        text.replace(at, 2, number);
    return ZE_ExportWide(text);
}

} // namespace

CZEAddPresetDlg::CZEAddPresetDlg(CZEPresetWnd* presets, CZEEIFObjProperty* settings, ui::Wnd* parent)
    : CZEDialog(ZE_ADD_PRESET_TEMPLATE, parent), m_edtName(ZE_EXPORT_BACK, 0), m_btnOK(ZE_EXPORT_BACK, false, false),
      m_pPresets(presets), m_pSettings(settings)
{
    m_nFontSize += 8 - 9;
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

ui::BOOL CZEAddPresetDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 500, 186);
    SetWindowText(ZE_ExportText(kAddCaption).c_str());
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    ZE_CreateExportLabel(m_lblName, this, ID_LABEL, kLabelText);
    ZE_CreateExportLabel(m_separator, this, ID_SEPARATOR, 0);
    m_separator.m_clrBack = ZE_EXPORT_LINE;
    m_edtName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, ui::RECT{}, this, ID_NAME);
    m_btnOK.Create(ZE_ExportText(kOKText).c_str(), child, ui::RECT{}, this, 1);
    m_btnOK.SetBackImage(3332);
    m_edtName.SetLimitText(ZE_NAME_EDIT_LIMIT);
    // A name set before the dialog starts is kept. Otherwise the first counter whose name
    // FindUserPreset does not know wins: with 1 and 2 taken, 3 is proposed. Without a preset
    // window the first proposal stands.
    if (m_strProposed.IsEmpty())
        for (int counter = 1; counter < 100000; ++counter) {
            m_strProposed = Proposal(counter);
            if (!m_pPresets || m_pPresets->FindUserPreset(m_strProposed) == -1)
                break;
        }
    m_nameText = ZE_ExportText(m_strProposed);
    // FALSE moves data from m_nameText to the edit, so the member must be filled and the edit
    // created before this call.
    UpdateData(ui::FALSE);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    m_edtName.SetFocus();
    // Selects the whole proposal, so typing replaces it.
    m_edtName.SetSel(0, -1);
    // FALSE says the focus was already set here; TRUE would let the dialog start move it.
    return ui::FALSE;
}

void CZEAddPresetDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    ZE_SetExportFont({&m_lblName, &m_edtName}, ZE_ExportFont(8, false));
    ZE_SetExportFont({&m_btnOK}, ZE_ExportFont(9, true));
    if (m_edtName.GetSafeHwnd())
        m_edtName.UpdateTextRect(ZE_ScaleInt(10));
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

void CZEAddPresetDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEDialog::DoDataExchange(dx);
    // The edit is created only after the base OnInitDialog returns, so an exchange before that
    // must skip it.
    if (m_edtName.GetSafeHwnd())
        ui::kit::DDX_Text(dx, ID_NAME, m_nameText);
}

void CZEAddPresetDlg::OnOK()
{
    // Reads the edit directly, not m_nameText, so no exchange is needed first. A name of blanks
    // alone counts as empty.
    const std::u16string name = ZE_TrimBlanks(m_edtName.GetWindowText());
    if (name.empty()) {
        const CVXWString text = ZE_GetResText(kNoNameText);
        const int ok[] = {1};
        ZE_MessageBox(text.GetString(), ok, 1, m_hWnd, nullptr);
        m_edtName.SetWindowText(u"");
        m_edtName.SetFocus();
        return;
    }
    ZE_PropSetText(m_pSettings, "meta.preset.name", ZE_ToUtf8(name.c_str()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_strFileName = ZE_UserPresetFileName(local, ZE_ExportWide(name));
    EndDialog(1);
}

void CZEAddPresetDlg::Layout(int cx, int cy)
{
    // A size message can arrive while the window is being created, before the label exists.
    if (cx <= 0 || cy <= 0 || !m_lblName.GetSafeHwnd())
        return;
    const int labelWidth = ZE_GetTextWidth(m_lblName.GetWindowText().c_str(), ZE_ExportFont(8, false)) + ZE_ScaleInt(2);
    const int x = ZE_ScaleInt(30), y = ZE_ScaleInt(30), h = ZE_ScaleInt(30);
    ZE_PlacePixels(m_lblName, x, y, labelWidth, h);
    // The edit takes what the label leaves. At scale 1 with a client width of 500 and a label
    // width of 82, it starts at 30 + 82 + 10 = 122 and is 500 - 24 - 122 = 354 wide.
    const int editLeft = x + labelWidth + ZE_ScaleInt(10);
    ZE_PlacePixels(m_edtName, editLeft, y, cx - ZE_ScaleInt(24) - editLeft, h);
    const int buttonTop = cy - ZE_ScaleInt(24) - h;
    ZE_PlacePixels(m_btnOK, cx - ZE_ScaleInt(24) - ZE_ScaleInt(90), buttonTop, ZE_ScaleInt(90), h);
    // The line keeps at least one pixel when scaling rounds its height down to 0.
    ZE_PlacePixels(m_separator, 0, buttonTop - ZE_ScaleInt(10) - 1, cx, std::max(1, ZE_ScaleInt(1)));
}

ui::LRESULT CZEAddPresetDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_SIZE)
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
    return CZEDialog::WindowProc(message, wParam, lParam);
}
