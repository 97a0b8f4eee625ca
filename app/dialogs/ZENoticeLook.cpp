/*
 * Gives several notice dialogs the same caption, foot controls and closing behaviour. A notice
 * creates its controls through the helpers, with empty rectangles, and then calls
 * ZE_FinishNoticeInit, which has the notice's own layout place them. From then on its WindowProc
 * passes messages to ZE_NoticeMessage first and goes on itself when that returns false.
 */
#include "ZENoticeLook.h"

#include "ZEHomeLook.h"
#include "ZEInfoLook.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"

void ZE_UseNoticeCaption(CZEDialog& notice)
{
    notice.m_bFramedCaption = ui::TRUE;
    notice.m_bCaptionLogo = true;
}

void ZE_SetNoticeCaptionText(CZEDialog& notice) { notice.SetWindowText(ZE_GetResText(6535).GetString()); }

bool ZE_CreateNoticeOk(CZERoundButton& button, ui::Wnd* parent)
{
    if (!ZE_CreateInfoButton(button, ZE_NOTICE_ID_OK, 6000, parent))
        return false;
    // The font is optional: without it the button still counts as created.
    if (gdi::HFONT bold = ZE_HomeFont(9, true))
        button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    return true;
}

bool ZE_CreateNoticeCheck(CZECheckRadioButton& box, int textId, ui::Wnd* parent)
{
    box.m_clrBackground = ZE_INFO_FACE;
    box.SetTextColors(0xAAAAAA, 0xAAAAAA, 0xAAAAAA);
    const ui::RECT none{};
    if (!box.Create(ZE_GetResText(textId).GetString(), ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_AUTOCHECKBOX, none,
                    parent, ZE_NOTICE_ID_CHECK))
        return false;
    if (gdi::HFONT font = ZE_HomeFont(9, false))
        box.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    return true;
}

// A box whose creation failed has no window and counts as not ticked.
bool ZE_IsNoticeChecked(const CZECheckRadioButton& box) { return box.GetSafeHwnd() && box.GetCheck(); }

bool ZE_CreateNoticeSeparator(CZEStatic& line, ui::Wnd* parent)
{
    const ui::RECT none{};
    if (!line.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, none, parent, ZE_NOTICE_ID_SEPARATOR))
        return false;
    line.m_clrBackground = ZE_INFO_LINE;
    return true;
}

void ZE_FinishNoticeInit(CZEDialog& notice, int width, int height, ui::HWND over,
                         const std::function<void(int cx, int cy)>& layout)
{
    // Size, centring, layout: each step needs the one before, as centring uses the new size and
    // layout the resulting client area.
    ZE_SetScaledWindowSize(&notice, width, height);
    if (over)
        ZE_CentreOver(notice, over);
    else
        ZE_CentreOverParent(notice);
    ui::RECT client{};
    notice.GetClientRect(&client);
    layout(client.right, client.bottom);
    // The notices return FALSE from OnInitDialog so that this focus stands.
    if (const ui::HWND ok = ui::GetDlgItem(notice.GetSafeHwnd(), ZE_NOTICE_ID_OK))
        ui::SetFocus(ok);
}

bool ZE_NoticeMessage(CZEDialog& notice, ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam,
                      const SZE_NOTICE_HANDLERS& handlers, ui::LRESULT& answer)
{
    answer = 0;
    switch (message) {
    case ui::WM_COMMAND:
        // Other commands, such as a notice's link, go back to the caller.
        if (ui::LOWORD(wParam) != ZE_NOTICE_ID_OK)
            return false;
        // Runs before EndDialog, while the controls can still be read.
        if (handlers.ending)
            handlers.ending();
        notice.EndDialog(ui::kit::IDOK);
        return true;
    case ui::WM_CLOSE:
        // The close box ends as OK does.
        if (handlers.ending)
            handlers.ending();
        notice.EndDialog(ui::kit::IDCANCEL);
        return true;
    case ui::WM_SIZE:
        if (handlers.layout && ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            handlers.layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        // False even after the layout, so the base class sees the size as well. A size of 0 either
        // way, as when minimised, is not laid out.
        return false;
    default: return false;
    }
}
