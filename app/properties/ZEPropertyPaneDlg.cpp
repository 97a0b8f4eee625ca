/*
 * Creates a pane's title, item and Done controls in code on top of its dialog template, stacks
 * them from the top and turns a press of Done into a request to the parent. OnInitDialog creates
 * the controls with empty rectangles and Layout gives them their places, then again on WM_SIZE.
 * Bind and EndEdit keep the bound flag, the stored name and the visible text in step, while
 * RequestEnd just notifies the parent and leaves the pane's own state alone.
 */
#include "ZEPropertyPaneDlg.h"

#include <algorithm>

#include "ZEButtonFaces.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"

namespace {

gdi::HFONT PaneFont(int extra, uint8_t style)
{
    // Without the resources the base size counts as 0, so the title gets size 12 and the item and
    // the button size 9.
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9 + extra, style);
}

void SetFont(ui::Wnd& control, gdi::HFONT font)
{
    if (font && control.GetSafeHwnd())
        control.SendMessage(ui::WM_SETFONT, ui::WPARAM(font), ui::FALSE);
}

} // namespace

CZEPropertyPaneDlg::CZEPropertyPaneDlg(ui::UINT templateId, int nameText)
    : CZEDialog(templateId, nullptr), m_nTemplate(templateId), m_nNameText(nameText)
{
}

bool CZEPropertyPaneDlg::CreatePane(ui::Wnd* parent) { return Create(m_nTemplate, parent) != ui::FALSE; }

ui::BOOL CZEPropertyPaneDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    const ui::RECT none{};
    const CVXWString name = ZE_GetResText(m_nNameText);
    if (m_title.Create(name.GetString(), ui::WS_CHILD | ui::WS_VISIBLE, none, this, ZE_PANE_TITLE_ID)) {
        m_title.m_clrText = 0xDDDDDD;
        SetFont(m_title, PaneFont(3, ZE_FONT_BOLD));
    }
    if (m_item.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, none, this, ZE_PANE_ITEM_ID))
        SetFont(m_item, PaneFont(0, 0));
    const CVXWString done = ZE_GetResText(9714);
    if (m_done.Create(done.GetString(), ui::BS_PUSHBUTTON | ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, none,
                      this, ZE_PANE_DONE_ID)) {
        SetFont(m_done, PaneFont(0, 0));
        ZE_SetButtonFaceImages({&m_done});
    }
    Layout();
    return ui::FALSE;
}

ui::BOOL CZEPropertyPaneDlg::Bind(const VXWChar* itemName)
{
    m_itemName = itemName ? itemName : u"";
    m_bBound = true;
    if (m_item.GetSafeHwnd())
        m_item.SetWindowText(m_itemName.GetString());
    return ui::TRUE;
}

void CZEPropertyPaneDlg::EndEdit(int result)
{
    (void)result;
    m_bBound = false;
    m_itemName.Empty();
    if (m_item.GetSafeHwnd())
        m_item.SetWindowText(u"");
}

void CZEPropertyPaneDlg::RequestEnd()
{
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, 0);
}

int CZEPropertyPaneDlg::Layout()
{
    // WM_SIZE can arrive before OnInitDialog has created the controls; nothing is placed then and
    // the answer is 0.
    if (!m_title.GetSafeHwnd())
        return 0;
    ui::RECT client;
    GetClientRect(&client);
    const int margin = ZE_ScaleInt(14), width = std::max(0, int(client.right) - 2 * margin);
    int y = ZE_ScaleInt(12);
    m_title.MoveWindow(margin, y, width, ZE_ScaleInt(26), ui::TRUE);
    y += ZE_ScaleInt(30);
    m_item.MoveWindow(margin, y, width, ZE_ScaleInt(20), ui::TRUE);
    y += ZE_ScaleInt(32);
    m_done.MoveWindow(margin, y, ZE_ScaleInt(90), ZE_ScaleInt(26), ui::TRUE);
    // At a scale of 1 the title starts at 12, the item at 42 and the button at 74, so the answer
    // is 100.
    return y + ZE_ScaleInt(26);
}

ui::LRESULT CZEPropertyPaneDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ZE_PANE_DONE_ID) {
        RequestEnd();
        return 0;
    }
    const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
    if (message == ui::WM_SIZE)
        Layout();
    return result;
}
