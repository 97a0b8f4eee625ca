/*
 * Ties an option page to the settings store and its two fonts, and builds and places its controls.
 * A page makes its controls through the Create helpers, mostly with an empty rectangle; their
 * position comes later, when WM_SIZE or LayoutClient runs the page's own Layout, which moves them
 * with Place. Place and SetFont skip a control that has no window, so they may be called before
 * the controls exist.
 */
#include "ZEOptionBaseDlg.h"

#include <algorithm>

#include "ZEAppSettingStore.h"
#include "ZEFileUtil.h"
#include "ZEMessageBox.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"

namespace {

constexpr gdi::COLORREF kLabelText = 0xAAAAAA;
constexpr gdi::COLORREF kPageFace = 0x222222;
constexpr int kUnwritableFolder = 7901;

using zeui::Chars;

} // namespace

// The cast gives null when no store is registered or when it is of another class, so code using
// m_pStore has to test it first.
CZEOptionBaseDlg::CZEOptionBaseDlg(ui::UINT templateId, ui::Wnd* parent)
    : CZEDialog(templateId, parent), m_pStore(dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore()))
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
    m_nFontSize -= 1; // the pages' size: the skin's base size + 8
    // Both fonts are fetched after the size is lowered; taken earlier they would be one step
    // larger than m_nFontSize says.
    m_pRegularFont = ZE_GetUIFont(m_nFontSize, 0);
    m_pBoldFont = ZE_GetUIFont(m_nFontSize, ZE_FONT_BOLD);
}

void CZEOptionBaseDlg::LayoutClient()
{
    ui::RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
}

ui::LRESULT CZEOptionBaseDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A size with a zero side, as a minimised window reports, is not laid out. The message goes on
    // to the base class in either case.
    if (message == ui::WM_SIZE && ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
    return CZEDialog::WindowProc(message, wParam, lParam);
}

bool CZEOptionBaseDlg::AcceptFolder(const CVXWString& folder)
{
    // An empty path is refused before the disk is tried, and gets the same message as a folder
    // that cannot be written.
    if (!folder.IsEmpty() && ZE_CanWriteFolder(folder.GetString()))
        return true;
    ZE_MessageBoxOKById(kUnwritableFolder, m_hWnd);
    return false;
}

bool CZEOptionBaseDlg::CreateLabelText(CZEStatic& label, int id, const CVXWString& text)
{
    label.m_clrText = kLabelText;
    return label.Create(Chars(text), kChild | ui::SS_CENTERIMAGE, ui::RECT{}, this, ui::UINT(id)) != 0;
}

bool CZEOptionBaseDlg::CreateLabel(CZEStatic& label, int id, int textId)
{
    return CreateLabelText(label, id, ZE_GetResText(textId));
}

bool CZEOptionBaseDlg::CreateCheck(CZECheckRadioButton& box, int id, int textId)
{
    box.m_clrBackground = kPageFace;
    box.SetTextColors(kLabelText, kLabelText, kLabelText);
    // Text id 0 makes a box without a caption.
    const CVXWString text = textId ? ZE_GetResText(textId) : CVXWString();
    return box.Create(Chars(text), kChild | ui::BS_AUTOCHECKBOX, ui::RECT{}, this, ui::UINT(id)) != 0;
}

bool CZEOptionBaseDlg::CreateCombo(CZEComboBox& combo, int id)
{
    if (!combo.Create(kChild | ui::kit::CBS_DROPDOWNLIST, ui::RECT{0, 0, 10, ZE_ScaleInt(300)}, this, ui::UINT(id)))
        return false;
    // The selection field: 30 high less the face's 3-pixel frame on each side.
    combo.SendMessage(ui::kit::CB_SETITEMHEIGHT, ui::WPARAM(-1), ZE_ScaleInt(30) - 2 * ZE_ScaleInt(3));
    return true;
}

bool CZEOptionBaseDlg::CreateImageButton(CZEImageButton& button, int id, const int images[4])
{
    if (!button.Create(u"", kChild, ui::RECT{}, this, ui::UINT(id)))
        return false;
    // SetImages takes the pictures in another order than the array: the pressed one goes last, the
    // disabled one third. ZE_OPTION_RESET_IMAGES is therefore passed as 1059, 1060, 1061, 0, 1062.
    button.SetImages(images[0], images[1], images[3], 0, images[2]);
    button.SetFaceColors(kPageFace, kPageFace, kPageFace, kPageFace, false);
    return true;
}

bool CZEOptionBaseDlg::CreateTabButton(CZEButton& button, ui::Wnd* parent, int id, int textId, uint32_t style)
{
    const CVXWString text = ZE_GetResText(textId);
    if (!button.Create(Chars(text), style, ui::RECT{}, parent, ui::UINT(id)))
        return false;
    button.SetFaceColors(kPageFace, kPageFace, kPageFace, kPageFace, false);
    button.SetTextColors(kLabelText, 0xFFFFFF, 0xFFFFFF, 0x444444);
    return true;
}

void CZEOptionBaseDlg::FillCombo(CZEComboBox& combo, std::initializer_list<int> textIds)
{
    // Emptied first, so filling again does not double the items. An item's index is its place in
    // textIds, and pages may store that index as the setting's value, so the order matters.
    combo.ResetContent();
    for (int id : textIds)
        combo.AddString(Chars(ZE_GetResText(id)));
}

void CZEOptionBaseDlg::Place(ui::Wnd& control, int x, int y, int width, int height)
{
    if (control.GetSafeHwnd())
        ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, width), std::max(0, height),
                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void CZEOptionBaseDlg::SetFont(ui::Wnd& control, gdi::HFONT font)
{
    if (control.GetSafeHwnd() && font)
        control.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), ui::TRUE);
}

int CZEOptionBaseDlg::MaxWidth(std::initializer_list<int> textIds, gdi::HFONT font)
{
    return ZE_GetMaxTextWidthById(textIds.begin(), int(textIds.size()), font);
}

int CZEOptionBaseDlg::TextWidth(int textId, gdi::HFONT font)
{
    const CVXWString text = ZE_GetResText(textId);
    return ZE_GetTextWidth(Chars(text), font);
}
