#include "Static.h"

#include <map>

#include <QPainter>

#include "ui/DialogTemplates.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/kit/Button.h"

namespace ui::kit {

namespace {

std::map<HWND, gdi::HFONT>& Fonts()
{
    static std::map<HWND, gdi::HFONT> fonts;
    return fonts;
}

void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(hwnd, &ps);
    if (!dc)
        return;
    RECT client;
    GetClientRect(hwnd, &client);
    static Static plain;
    auto* label = dynamic_cast<Static*>(Wnd::FromHandle(hwnd));
    if (!label) {
        // An unbound label draws as a default object would, for this window.
        plain.m_hWnd = hwnd;
        plain.OnDraw(dc, client);
        plain.m_hWnd = nullptr;
    } else {
        label->OnDraw(dc, client);
    }
    EndPaint(hwnd, &ps);
}

// Draws the parent's pixels of source (the parent's window coordinates) into
// rect: where the parent holds one colour (written out or pending) the label
// is filled with it, without writing out or copying the parent's pixels;
// only the rest is written out and copied.
void CopyParentPixels(gdi::Dc* dc, const RECT& rect, WindowHost& parent, const QRect& source)
{
    if (parent.Surface().isNull())
        return;
    const QPoint shift = QPoint(rect.left, rect.top) - source.topLeft();
    QRegion rest(source);
    for (const auto* fills : {&parent.pending, &parent.solidFills}) {
        for (const gdi::Dc::SolidFill& fill : *fills) {
            const QRegion part = rest.intersected(fill.area);
            QRegion filled;
            for (const QRect& area : part)
                if (dc->FillPixel(gdi::FromQRect(area.translated(shift)), fill.pixel))
                    filled += area;
            rest -= filled;
        }
    }
    if (rest.isEmpty())
        return;
    parent.WritePending(rest);
    for (const QRect& area : rest)
        dc->DrawImage(gdi::FromQRect(area.translated(shift)), parent.surface.copy(area), QPainter::CompositionMode_Source);
}

} // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCDESTROY:
        Fonts().erase(hwnd);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_SETFONT:
        Fonts()[hwnd] = reinterpret_cast<gdi::HFONT>(wParam);
        if (lParam)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: {
        const auto it = Fonts().find(hwnd);
        return it == Fonts().end() ? 0 : reinterpret_cast<LRESULT>(it->second);
    }
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

Static::Static() { EnsureKitControls(); }

BOOL Static::Create(const char16_t* text, uint32_t style, const RECT& rect, Wnd* parent, UINT id)
{
    return CreateEx(0, u"STATIC", text, style | WS_CHILD, rect.left, rect.top, rect.Width(), rect.Height(),
                    parent ? parent->GetSafeHwnd() : nullptr, id);
}

gdi::HFONT Static::GetFont() const
{
    const auto it = Fonts().find(m_hWnd);
    return it == Fonts().end() ? nullptr : it->second;
}

void Static::OnDraw(gdi::Dc* dc, const RECT& rect)
{
    if (m_clrBack != 0xFFFFFFFFu) {
        dc->FillSolidRect(rect, m_clrBack);
    } else if (const HWND parent = ui::GetParent(m_hWnd); parent && (GetWindowLong(m_hWnd, GWL_STYLE) & WS_CHILD)) {
        // No background of its own: what the parent painted under the label
        // (its retained surface), so the label looks the same on any screen.
        RECT parentWindow;
        POINT at{0, 0};
        if (ui::GetWindowRect(parent, &parentWindow) && ui::ClientToScreen(m_hWnd, &at)) {
            const QRect source(at.x - parentWindow.left, at.y - parentWindow.top, rect.Width(), rect.Height());
            if (WindowHost* host = WindowHost::Find(parent))
                CopyParentPixels(dc, rect, *host, source);
        }
    }
    DrawLabelText(dc, rect);
}

void Static::DrawLabelText(gdi::Dc* dc, const RECT& rect)
{
    const std::u16string text = ui::GetWindowText(m_hWnd);
    if (text.empty())
        return;
    const uint32_t style = uint32_t(GetWindowLong(m_hWnd, GWL_STYLE));
    const uint32_t align = (style & 0x3) == SS_CENTER ? gdi::DT_CENTER : (style & 0x3) == SS_RIGHT ? gdi::DT_RIGHT : gdi::DT_LEFT;
    gdi::HFONT font = GetFont();
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(m_clrText);
    RECT box = rect;
    // SS_CENTERIMAGE centres a text label's one line vertically.
    const uint32_t lines = (style & SS_CENTERIMAGE) ? gdi::DT_SINGLELINE | gdi::DT_VCENTER : gdi::DT_WORDBREAK;
    dc->DrawText(text, &box, align | lines | ((style & SS_NOPREFIX) ? gdi::DT_NOPREFIX : 0));
    if (old)
        dc->SelectObject(old);
}

} // namespace ui::kit
