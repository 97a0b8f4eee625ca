/*
 * Composes the start-up picture in memory at the scaled size and gives it to a layered window
 * once, before the window is shown, so no paint handler is needed. The window is centred: on a
 * 1920 by 1080 screen at 100 % its corner is (769, 425).
 */
#include "ZESplashWnd.h"

#include <QPainter>

#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ui/Screen.h"
#include "ui/Window.h"

ui::SIZE CZESplashWnd::ScaledSize() { return ui::SIZE{ZE_ScaleInt(382), ZE_ScaleInt(229)}; }

bool CZESplashWnd::Show()
{
    const uint32_t exStyle = ui::WS_EX_TOPMOST | ui::WS_EX_TOOLWINDOW | ui::WS_EX_LAYERED | ui::WS_EX_NOACTIVATE;
    if (!ZE_CreateZEWndEx(this, exStyle, nullptr))
        return false;
    const ui::SIZE size = ScaledSize();
    const int x = (ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN) - size.cx) / 2;
    const int y = (ui::Screen::GetSystemMetrics(ui::SM_CYSCREEN) - size.cy) / 2;
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    // The plain fill is what shows when the picture is missing or null.
    picture.fill(QColor(0x1C, 0x1C, 0x1C));
    if (ZEImagePtr art = ZE_LoadPngResource(2542); art && !art->isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, size.cx, size.cy), *art);
    }
    const ui::POINT position{x, y};
    const ui::SIZE windowSize = size;
    const ui::POINT origin{0, 0};
    ui::BLENDFUNCTION_ULW blend;
    ui::UpdateLayeredWindow(m_hWnd, &position, &windowSize, picture, &origin, &blend, 0);
    ShowWindow(ui::SW_SHOWNOACTIVATE);
    return true;
}
