/*
 * Paints a colour and one centred or stretched picture through an off-screen buffer. Paint takes
 * the picture's loaded size, PictureRect turns it into a target box, and WindowProc suppresses the
 * separate erase because Paint fills the whole client area itself.
 */
#include "ZEStaticWnd.h"

#include "ZEImageHelpers.h"
#include "ZEMemDC.h"

ui::BOOL CZEStaticWnd::Create(ui::Wnd* parent, const ui::RECT& rect, ui::UINT id)
{
    return ZE_CreateZEWnd(this, ui::WS_CHILD | ui::WS_VISIBLE, &rect, parent, id);
}

void CZEStaticWnd::Show(bool show)
{
    ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
}

ui::RECT CZEStaticWnd::PictureRect(uint32_t flags, gdi::SIZE client, gdi::SIZE picture)
{
    const int w = client.cx, h = client.cy;
    if (!(flags & ZE_STATICWND_KEEP_ASPECT) || picture.cx <= 0 || picture.cy <= 0)
        return ui::RECT{0, 0, w, h};
    int width, height;
    // The side with the smaller scale fills the client. For a 101 x 100 client and a 300 x 100
    // picture the width stays 101, the height is 33, made even as 32, and top is 34.
    if (float(h) / float(picture.cy) > float(w) / float(picture.cx)) {
        width = w;
        height = int(double(w) * picture.cy / picture.cx) & ~1;
    } else {
        height = h;
        width = int(double(h) * picture.cx / picture.cy);
        // Clearing the low bit of 1 would give 0 and the picture would vanish.
        if (width != 1)
            width &= ~1;
    }
    const int left = (w - width) / 2, top = (h - height) / 2;
    return ui::RECT{left, top, left + width, top + height};
}

void CZEStaticWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* paintDc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (paintDc && m_crBack != 0xFFFFFFFFu) {
        CZEMemDC buffer(paintDc, GetSafeHwnd());
        if (buffer) {
            ui::RECT client;
            GetClientRect(&client);
            buffer->FillSolidRect(client, m_crBack);
            // A picture that does not load leaves only the colour.
            gdi::SIZE size{};
            if (m_nPngId != 0)
                if (ZEImagePtr picture = ZE_LoadScaledPngResource(m_nPngId, &size))
                    buffer->DrawImage(PictureRect(m_nFlags, gdi::SIZE{client.Width(), client.Height()}, size), *picture);
        }
    }
    // Runs even when nothing was painted, since BeginPaint and EndPaint must pair.
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEStaticWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_ERASEBKGND:
        return 1;
    default:
        return CZESubWnd::WindowProc(message, wParam, lParam);
    }
}
