/*
 * Gives the information windows their common look: a button with a back image, the cover colour of
 * a browser pane, centring, and one paint routine for the face and its lines. The functions keep
 * no state of their own; a window calls ZE_InfoFaceMessage from its WindowProc and passes on to
 * its base what that leaves unanswered.
 */
#include "ZEInfoLook.h"

#include <algorithm>

#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ZEStaticWnd.h"
#include "ZEWBrowser.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"
#include "ui/Screen.h"
#include "ui/Window.h"

bool ZE_CreateInfoButton(CZERoundButton& button, int id, int textId, ui::Wnd* parent)
{
    const CVXWString text = ZE_GetResText(textId);
    // The button starts with an empty rectangle, so nothing of it is seen until its parent places
    // it.
    const ui::RECT empty{};
    if (!button.Create(text.GetString() ? text.GetString() : u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP,
                       empty, parent, ui::UINT(id)))
        return false;
    button.SetBackImage(3332);
    return true;
}

void ZE_SetCoverBackground(CZEDBWBrowser& pane, gdi::COLORREF colour)
{
    if (auto* cover = dynamic_cast<CZEStaticWnd*>(pane.GetCover())) {
        cover->m_crBack = colour;
        cover->Invalidate();
    }
}

void ZE_CentreOverParent(ui::Wnd& dialog) { ZE_CentreOver(dialog, ui::GetParent(dialog.GetSafeHwnd())); }

void ZE_CentreOver(ui::Wnd& dialog, ui::HWND window)
{
    ui::RECT own{}, over{};
    ui::GetWindowRect(dialog.GetSafeHwnd(), &own);
    // No window, or one whose rectangle cannot be read, means centring on the primary screen.
    if (!window || !ui::GetWindowRect(window, &over))
        over = ui::RECT{0, 0, ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN),
                        ui::Screen::GetSystemMetrics(ui::SM_CYSCREEN)};
    const int w = own.right - own.left, h = own.bottom - own.top;
    const int x = over.left + (over.right - over.left - w) / 2, y = over.top + (over.bottom - over.top - h) / 2;
    // Only the top is clamped: a dialog 408 high over a window spanning 0 to 300 would get y = -54
    // and is put at 0.
    dialog.SetWindowPos(nullptr, x, std::max(0, y), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

bool ZE_InfoFaceMessage(ui::Wnd& window, ui::UINT message, std::initializer_list<SZE_INFO_LINE> lines,
                        ui::LRESULT& answer)
{
    if (message == ui::WM_ERASEBKGND) {
        // Erasing is reported as done because the paint below covers the whole client area.
        answer = 1;
        return true;
    }
    if (message != ui::WM_PAINT)
        return false;
    answer = 0;
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(window.GetSafeHwnd(), &ps);
    if (!dc)
        return true;
    {
        CZEMemDC buffer(dc, window.GetSafeHwnd());
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        ui::RECT client{};
        ui::GetClientRect(window.GetSafeHwnd(), &client);
        target->FillSolidRect(client, ZE_INFO_FACE);
        for (const SZE_INFO_LINE& line : lines) {
            // A negative y counts from the bottom: at 100 %, -65 in a client area 400 high gives
            // 335.
            const int y = line.y < 0 ? client.bottom - ZE_ScaleInt(-line.y) : ZE_ScaleInt(line.y);
            target->FillSolidRect(ui::RECT{0, y, client.right, y + std::max(1, ZE_ScaleInt(line.height))},
                                  ZE_INFO_LINE);
        }
    }
    ui::EndPaint(window.GetSafeHwnd(), &ps);
    return true;
}
