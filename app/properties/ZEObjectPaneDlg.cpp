/*
 * Runs the window side of an object pane: it sizes, paints and routes messages, while the derived
 * pane supplies the controls. WindowProc lets the dialog handle creation and sizing first, then
 * calls OnCreate or the pane's own Layout with the new client size. Child notifications and
 * commands go to OnChildNotify and OnCommand, which fall back to the dialog's handling.
 */
#include "ZEObjectPaneDlg.h"

#include <algorithm>

#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Messages.h"

int CZEObjectPaneDlg::Layout()
{
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return client.bottom;
}

void CZEObjectPaneDlg::NotifyParent(int result)
{
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, ui::LPARAM(result));
}

ui::LRESULT CZEObjectPaneDlg::OnChildNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    return CZEDialog::WindowProc(ui::ZE_CTRL_NOTIFY, code, lParam);
}

void CZEObjectPaneDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    // Three fills straight onto the window's own surface: a buffer of the
    // whole client (4 MB at 1.5) was made, filled and copied at every paint.
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, kBack);
        // Rounded to whole pixels and at least 1, so the line stays visible: a scale of 1.5 gives
        // 2, a scale of 1.25 gives 1.
        const int line = std::max(1, int(ZE_GetScaleFactor() + 0.5));
        const int top = ZE_ScaleInt(m_nHeader);
        dc->FillSolidRect(ui::RECT{0, top, client.right, top + line}, kSeparator);
        if (HasFooter()) {
            const int bottom = client.bottom - ZE_ScaleInt(kFooter);
            dc->FillSolidRect(ui::RECT{0, bottom - line, client.right, bottom}, kSeparator);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEObjectPaneDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        // A result of -1 cancels the window's creation, so OnCreate runs only on a dialog that was
        // made.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // A size with no width or no height, as when minimized, leaves the children where they
        // were.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam)));
        return result;
    }
    case ui::ZE_CTRL_NOTIFY: return OnChildNotify(wParam, lParam);
    case ui::WM_COMMAND:
        if (OnCommand(ui::LOWORD(wParam), ui::HIWORD(wParam)))
            return 0;
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

std::u16string CZEObjectPaneDlg::OneLine(int id)
{
    const CVXWString text = ZE_GetResText(id);
    std::u16string line;
    for (const VXWChar* c = text.GetString(); c && *c; ++c) {
        // Skips the CR of a CR LF pair, so "A\r\nB" becomes "A B" with one blank; a lone CR or LF
        // also gives one.
        if (*c == u'\r' && c[1] == u'\n')
            ++c;
        line += *c == u'\n' || *c == u'\r' ? u' ' : *c;
    }
    return line;
}
