/*
 * Runs a collapsible section whose size is decided by its parent. Toggle only flips the state and
 * posts a notice; the parent is expected to ask CalcHeight and resize the panel, and the WM_SIZE
 * that follows places the header and the content. CalcHeight and the WM_SIZE code build on the
 * same margins, header height of 18 and gap of 5, so these must be changed together.
 */
#include "ZEObjectPannel.h"

#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ui/Window.h"

CZEObjectPannel::CZEObjectPannel(ui::UINT titleId, gdi::COLORREF background)
    : m_clrBack(background), m_nTopMargin(ZE_ScaleInt(10)), m_nBottomMargin(ZE_ScaleInt(10)),
      m_nLeftMargin(ZE_ScaleInt(10)), m_nRightMargin(ZE_ScaleInt(10)), m_nTitleId(titleId)
{
}

// The content and the header go before the panel's own window. The derived part is already gone
// here, so a message arriving during DestroyWindow is handled by this class's WindowProc.
CZEObjectPannel::~CZEObjectPannel()
{
    if (m_pContent) {
        m_pContent->DestroyWindow();
        m_pContent.reset();
    }
    m_header.DestroyWindow();
    DestroyWindow();
}

// A single "&" in button text would mark the next letter as a shortcut. "A&B\r\nC" becomes "A&&B",
// two blanks and "C", as each line break character gives its own blank.
std::u16string CZEObjectPannel::HeaderTitle(std::u16string text)
{
    std::u16string shown;
    for (char16_t c : text) {
        if (c == u'\r' || c == u'\n')
            shown += u' ';
        else if (c == u'&')
            shown += u"&&";
        else
            shown += c;
    }
    return shown;
}

void CZEObjectPannel::Toggle()
{
    m_bExpanded = !m_bExpanded;
    UpdateHeaderIcon();
    if (ui::GetParent(m_hWnd))
        ZE_PostSelfToParent(this, ZE_NOTIFY_HEIGHT_CHANGED);
}

void CZEObjectPannel::SetRedrawAll(bool on)
{
    SendMessage(ui::WM_SETREDRAW, on ? 1 : 0);
    m_header.SendMessage(ui::WM_SETREDRAW, on ? 1 : 0);
    // The content's hook has the opposite sense: true suspends drawing.
    SetContentRedraw(!on);
    // Switching redraw on paints nothing by itself, so what changed meanwhile is drawn here,
    // children included.
    if (on)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

void CZEObjectPannel::CreateHeader()
{
    const CVXWString title = ZE_LoadString(int(m_nTitleId));
    const VXWChar* text = title.GetString();
    // A u16string must not be built from a null pointer, so a null text becomes an empty title.
    const std::u16string shown = HeaderTitle(text ? std::u16string(text) : std::u16string());
    m_header.Create(shown.c_str(), ui::WS_VISIBLE, ui::RECT{0, 0, 10, 10}, this, ZE_OBJECT_PANEL_HEADER_ID);
}

void CZEObjectPannel::InitHeader()
{
    m_header.SetFaceColors(m_clrBack, m_clrBack, m_clrBack, m_clrBack, false);
    m_header.m_nImageMargin = ZE_ScaleInt(6);
    // The header is exactly arrow, gap and title wide (LayoutHeader): no
    // side insets, or the title would be cut to an ellipsis.
    m_header.m_nHorzInset = 0;
    UpdateHeaderIcon();
}

void CZEObjectPannel::UpdateHeaderIcon()
{
    if (m_bExpanded)
        m_header.SetImages(880, 879, 0, 881, 879);
    else
        m_header.SetImages(873, 872, 0, 874, 872);
    // The images can be set before the header window exists; the check state needs the window.
    if (m_header.GetSafeHwnd())
        m_header.SetCheck(m_bExpanded ? 1 : 0);
}

void CZEObjectPannel::LayoutHeader(ui::RECT* out)
{
    // Unscaled, a title 60 wide gives 20 + 6 + 60 = 86, so with margins of 10 the header runs from
    // (10, 10) to (96, 28).
    const int width = ZE_ScaleInt(20) + ZE_ScaleInt(6) + ZE_GetUITextWidthById(int(m_nTitleId));
    const ui::RECT r{m_nLeftMargin, m_nTopMargin, m_nLeftMargin + width, m_nTopMargin + ZE_ScaleInt(18)};
    if (m_header.GetSafeHwnd())
        m_header.MoveWindow(r);
    if (out)
        *out = r;
}

int CZEObjectPannel::CalcHeight(int width)
{
    // Unscaled, the collapsed height is 10 + 10 + 18 = 38; content 100 tall makes it 143.
    int height = m_nTopMargin + m_nBottomMargin + ZE_ScaleInt(18);
    if (m_bExpanded)
        height += ZE_ScaleInt(5) + GetContentHeight(width);
    return height;
}

ui::LRESULT CZEObjectPannel::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_ERASEBKGND:
        // WM_PAINT fills the background, so erasing first would only flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
        if (!dc)
            return 0;
        RECT client;
        GetClientRect(&client);
        // Cuts a child's area out of the clip region, so that the fill below does not paint over
        // it.
        const auto exclude = [&](HWND child) {
            RECT r;
            ui::GetWindowRect(child, &r);
            POINT tl{r.left, r.top};
            ScreenToClient(&tl);
            dc->ExcludeClipRect(RECT{tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height()});
        };
        if (m_header.GetSafeHwnd())
            exclude(m_header);
        if (m_bExpanded && m_pContent && m_pContent->GetSafeHwnd())
            exclude(*m_pContent);
        dc->FillSolidRect(client, m_clrBack);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        const int width = LOWORD(lParam), height = HIWORD(lParam);
        if (width && height && m_pContent && m_pContent->GetSafeHwnd()) {
            RECT header;
            LayoutHeader(&header);
            // GetContentHeight gets the panel's full width here, as in CalcHeight, not the width
            // less the margins.
            m_pContent->MoveWindow(m_nLeftMargin, header.bottom + ZE_ScaleInt(5), width - m_nLeftMargin - m_nRightMargin,
                                   GetContentHeight(width));
            m_pContent->Invalidate();
        }
        return result;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == ZE_OBJECT_PANEL_HEADER_ID && reinterpret_cast<HWND>(lParam) == m_header.GetSafeHwnd()) {
            Toggle();
            return 0;
        }
        break;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
