/*
 * Paints, lays out and commands a template-made bar by answering four messages itself; the rest
 * goes to CZEDialog.
 */
#include "ZEBarDialog.h"

#include "ZEWnd.h"

ui::LRESULT CZEBarDialog::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE: {
        // The base goes first, so its size-move bookkeeping is done before Layout runs.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_COMMAND:
        // A swallowed click falls through to the base, which tests it again.
        if (ui::HIWORD(wParam) == 0 && !ZE_IsSwallowedClick(wParam, lParam) && OnBarCommand(ui::LOWORD(wParam)))
            return 0;
        break;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
