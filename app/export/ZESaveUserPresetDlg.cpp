/*
 * Asks for the name under which an item is saved and checks it against the caller's items.
 * OnInitDialog fills the edit with the first free numbered name from ProposeName, and OnOK trims
 * and checks what the user made of it. Both rely on FindItem, so a proposed name and a typed one
 * are compared by the same rule. The result is left in m_strName and m_nReplace, which the caller
 * should read only when the dialog ended with 1.
 */
#include "ZESaveUserPresetDlg.h"

#include <algorithm>

#include "ZEExportLook.h"
#include "ZEFileNameChars.h"
#include "ZEItemData.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

constexpr int kSaveCaption = 7496, kSecondText = 7498, kNameText = 7499, kSaveProposalText = 7493;
constexpr int kEmptyText = 7572, kSaveReplaceText = 7573, kBadCharText = 7608;

} // namespace

CZESaveUserPresetDlg::CZESaveUserPresetDlg(const std::vector<CZEItemData*>* items, int unitKind, ui::Wnd* parent)
    : CZEDialog(ZE_SAVE_USER_ITEM_TEMPLATE, parent), m_edtName(ZE_EXPORT_BACK, 0),
      m_btnOK(ZE_EXPORT_BACK, false, false), m_btnCancel(ZE_EXPORT_BACK, false, false), m_pItems(items),
      m_nUnitKind(unitKind)
{
    m_nFontSize += 8 - 9;
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

// Returns the first match as an index into the caller's vector. Null items and items without a
// name are skipped but still counted, so the index fits the vector as it is. Without a vector
// every name is free.
int CZESaveUserPresetDlg::FindItem(const std::u16string& name) const
{
    if (!m_pItems)
        return -1;
    const CVXWString wanted = ZE_ExportWide(name);
    for (size_t i = 0; i < m_pItems->size(); ++i) {
        CZEItemData* item = (*m_pItems)[i];
        const VXWChar* itemName = item ? item->GetName() : nullptr;
        if (itemName && CVXWString(itemName).GetLength() == wanted.GetLength() && wanted.CompareNoCase(itemName) == 0)
            return int(i);
    }
    return -1;
}

// Counts up from 1 until FindItem knows no such name: with numbers 1 and 2 taken it proposes 3.
CVXWString CZESaveUserPresetDlg::ProposeName() const
{
    const std::u16string base = ZE_ExportText(kSaveProposalText);
    for (int number = 1;; ++number) {
        const std::u16string name = base + u" " + ZE_ExportAscii(std::to_string(number));
        // The limit ends the search: number 100001 is returned even if it is taken, and OnOK then
        // asks about replacing that item.
        if (FindItem(name) < 0 || number > 100000)
            return ZE_ExportWide(name);
    }
}

ui::BOOL CZESaveUserPresetDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 500, 257);
    SetWindowText(ZE_ExportText(kSaveCaption).c_str());
    const int firstText = m_nUnitKind == kTextUnit ? 7497 : m_nUnitKind == kImageUnit ? 7868 : 7640;
    ZE_CreateExportLabel(m_lblFirst, this, ID_FIRST, firstText);
    ZE_CreateExportLabel(m_lblSecond, this, ID_SECOND, kSecondText);
    ZE_CreateExportLabel(m_lblName, this, ID_NAME_LABEL, kNameText);
    ZE_CreateExportLabel(m_separator, this, ID_SEPARATOR, 0);
    m_separator.m_clrBack = ZE_EXPORT_LINE;
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    m_edtName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, ui::RECT{}, this, ID_NAME);
    m_edtName.SetLimitText(ZE_NAME_EDIT_LIMIT);
    m_btnOK.Create(ZE_ExportText(6000).c_str(), child, ui::RECT{}, this, 1);
    m_btnCancel.Create(ZE_ExportText(6001).c_str(), child, ui::RECT{}, this, 2);
    m_btnOK.SetBackImage(3332);
    m_btnCancel.SetBackImage(3332);
    const CVXWString proposal = ProposeName();
    m_strName = ZE_ExportText(proposal);
    m_edtName.SetWindowText(m_strName.c_str());
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    m_edtName.SetFocus();
    // The whole proposal is selected, so typing replaces it.
    m_edtName.SetSel(0, -1);
    // FALSE tells the dialog code that the focus was set here; TRUE would let it move the focus to
    // its default control.
    return ui::FALSE;
}

void CZESaveUserPresetDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    ZE_SetExportFont({&m_lblFirst, &m_lblSecond, &m_lblName, &m_edtName}, ZE_ExportFont(8, false));
    ZE_SetExportFont({&m_btnOK, &m_btnCancel}, ZE_ExportFont(9, true));
    if (m_edtName.GetSafeHwnd())
        m_edtName.UpdateTextRect(ZE_ScaleInt(10));
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

ui::LRESULT CZESaveUserPresetDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_CHAR_REFUSED && lParam == reinterpret_cast<ui::LPARAM>(&m_edtName))
        ZE_MessageBoxOKById(kBadCharText, m_hWnd);
    return 1;
}

// Reads the edit again and closes the dialog only with a usable name. An empty or blank text is
// reported and selected for retyping.
void CZESaveUserPresetDlg::OnOK()
{
    const std::u16string text = m_edtName.GetWindowText();
    const std::u16string trimmed = ZE_TrimBlanks(text);
    if (text.empty() || trimmed.empty()) {
        ZE_MessageBoxOKById(kEmptyText, m_hWnd);
        m_edtName.SetSel(0, -1);
        m_edtName.SendMessage(ui::kit::EM_SCROLLCARET);
        m_edtName.SetFocus();
        return;
    }
    const int existing = FindItem(trimmed);
    // Answering no leaves the dialog open, so that another name can be typed.
    if (existing >= 0 && !ZE_AskYesNoById(kSaveReplaceText, m_hWnd))
        return;
    m_strName = trimmed;
    // This is -1 for a new name, otherwise the index of the item the user agreed to replace.
    m_nReplace = existing;
    EndDialog(1);
}

// Places the buttons from the bottom right corner and the separator above them. For a client area
// of 500 by 257 at a scale of 1, the buttons' top is 257 - 24 - 30 = 203, Cancel starts at 386, OK
// at 286, and the separator lies at 192.
void CZESaveUserPresetDlg::Layout(int cx, int cy)
{
    // A WM_SIZE can arrive before OnInitDialog has made the children; there is nothing to place
    // then.
    if (cx <= 0 || cy <= 0 || !m_lblFirst.GetSafeHwnd())
        return;
    auto S = [](int v) { return ZE_ScaleInt(v); };
    ZE_PlacePixels(m_lblFirst, S(30), S(30), cx - S(54), S(16));
    ZE_PlacePixels(m_lblSecond, S(30), S(56), cx - S(54), S(16));
    // The label's width is measured from its text, so the edit begins right after it in any
    // language and takes the rest of the row.
    const int labelWidth = ZE_GetTextWidth(m_lblName.GetWindowText().c_str(), ZE_ExportFont(8, false)) + S(2);
    ZE_PlacePixels(m_lblName, S(30), S(102), labelWidth, S(30));
    const int editLeft = S(30) + labelWidth + S(10);
    ZE_PlacePixels(m_edtName, editLeft, S(102), cx - S(24) - editLeft, S(30));
    const int top = cy - S(24) - S(30);
    ZE_PlacePixels(m_btnCancel, cx - S(24) - S(90), top, S(90), S(30));
    ZE_PlacePixels(m_btnOK, cx - S(24) - S(90) - S(10) - S(90), top, S(90), S(30));
    // At least one pixel high, so that a small scale cannot make the line vanish.
    ZE_PlacePixels(m_separator, 0, top - S(10) - 1, cx, std::max(1, S(1)));
}

ui::LRESULT CZESaveUserPresetDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ID_NAME && ui::HIWORD(wParam) == ui::kit::EN_CHANGE) {
            // m_strName follows the typing, so after a cancel it holds text that was never
            // checked.
            m_strName = ZE_TrimBlanks(m_edtName.GetWindowText());
            return 0;
        }
        break;
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
