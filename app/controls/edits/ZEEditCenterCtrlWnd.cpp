/*
 * Keeps a number box and a slider on the same value and arranges them with two labels. m_nValue is
 * the shared state: SetValue pushes it to both children, while WM_HSCROLL takes it from the child
 * the user moved, updates the other and notifies the parent. The children are created in WM_CREATE
 * with empty rectangles and get their places from Layout when a size arrives. After changing the
 * range, label ids or background colour, call ApplySettings to bring the children in line.
 */
#include "ZEEditCenterCtrlWnd.h"

#include <cstdio>

#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIText.h"
#include "ui/Window.h"
#include "ui/DialogTemplates.h"

namespace {

using zeui::Text;

} // namespace

CZEEditCenterCtrlWnd::CZEEditCenterCtrlWnd(int leftTextId, int rightTextId)
    : m_box(0x1C1C1C), m_slider(0x222222, true, false, false, 5), m_nLeftTextId(leftTextId),
      m_nRightTextId(rightTextId)
{
}

CZEEditCenterCtrlWnd::~CZEEditCenterCtrlWnd()
{
    // The child windows are taken down before the window that contains them.
    m_slider.DestroyWindow();
    m_box.DestroyWindow();
    m_rightLabel.DestroyWindow();
    m_leftLabel.DestroyWindow();
    DestroyWindow();
}

void CZEEditCenterCtrlWnd::ShowValueText()
{
    char text[32];
    // In tenths mode the value stays an integer and only its text is divided: -55 shows as "-5.5".
    // The string is kept even while the box has no window, and WM_CREATE shows it later.
    if (m_bTenths)
        std::snprintf(text, sizeof text, "%.1f", m_nValue / 10.0);
    else
        std::snprintf(text, sizeof text, "%d", m_nValue);
    m_strValue = std::u16string(text, text + std::char_traits<char>::length(text));
    if (m_box.GetSafeHwnd())
        m_box.SetWindowText(m_strValue.c_str());
}

void CZEEditCenterCtrlWnd::SetValue(int value)
{
    m_nValue = value;
    m_box.SetValue(value, false);
    if (m_slider.GetSafeHwnd())
        m_slider.SetPos(value);
    // Comes last so that the box ends up with this control's own text format. SetValue does not
    // limit the value to the range.
    ShowValueText();
}

void CZEEditCenterCtrlWnd::SetRedrawAll(bool on)
{
    const ui::WPARAM flag = on ? 1 : 0;
    SendMessage(ui::WM_SETREDRAW, flag);
    // Each child has its own redraw state, so the flag is sent to every one. Switching redraw on
    // again repaints everything at once, since changes made meanwhile were not drawn.
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_leftLabel), static_cast<ui::Wnd*>(&m_rightLabel),
                           static_cast<ui::Wnd*>(&m_box), static_cast<ui::Wnd*>(&m_slider)})
        if (child->GetSafeHwnd())
            child->SendMessage(ui::WM_SETREDRAW, flag);
    if (on)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

void CZEEditCenterCtrlWnd::ApplySettings()
{
    // Id 0: the owner sets the label's text itself.
    if (m_leftLabel.GetSafeHwnd() && m_nLeftTextId > 0)
        m_leftLabel.SetWindowText(Text(m_nLeftTextId).c_str());
    if (m_rightLabel.GetSafeHwnd() && m_nRightTextId > 0)
        m_rightLabel.SetWindowText(Text(m_nRightTextId).c_str());
    m_leftLabel.m_clrBackground = m_rightLabel.m_clrBackground = m_clrBack;
    // Compared before SetRange overwrites the old limits; the thumb is placed again only when they
    // really change.
    const bool rangeChanged = m_slider.GetRangeMin() != m_nMin || m_slider.GetRangeMax() != m_nMax;
    m_slider.SetRange(m_nMin, m_nMax);
    if (rangeChanged)
        m_slider.UpdateThumbPos();
    if (m_slider.GetSafeHwnd())
        m_slider.Invalidate();
    m_box.m_nMin = m_nMin;
    m_box.m_nMax = m_nMax;
    m_box.m_clrOuter = 0x222222;
    m_box.m_clrBackground = 0x111111;
    if (m_box.GetSafeHwnd())
        m_box.Invalidate();
}

void CZEEditCenterCtrlWnd::Layout(int width, int height)
{
    // A size message can arrive before the children exist.
    if (!m_box.GetSafeHwnd())
        return;
    const int r = ZE_ScaleInt(18), c = ZE_ScaleInt(32);
    // The box is centred and the right label takes what remains, so odd widths leave no gap. At
    // 100 % and width 201 the box starts at 100 - 16 = 84, is 32 wide, and the right label gets
    // 85.
    const int e = width / 2 - c / 2;
    m_leftLabel.MoveWindow(0, 0, e, r);
    m_box.MoveWindow(e, 0, c, r);
    m_rightLabel.MoveWindow(e + c, 0, width - e - c, r);
    gdi::RECT row{0, height - ZE_ScaleInt(9), width, height};
    ZE_PlaceLabeledCtrlInRow(&m_slider, &row, ZE_ROW_SEPARATOR, 0, false);
}

ui::LRESULT CZEEditCenterCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_leftLabel.Create(u"", WS_VISIBLE | SS_CENTERIMAGE, RECT{}, this, ZE_BALANCE_LEFT_ID);
        m_rightLabel.Create(u"", WS_VISIBLE | SS_CENTERIMAGE | SS_RIGHT, RECT{}, this, ZE_BALANCE_RIGHT_ID);
        m_box.Create(u"", WS_VISIBLE | SS_CENTER, RECT{}, this, ZE_BALANCE_BOX_ID);
        m_slider.Create(u"", WS_VISIBLE, RECT{}, this, ZE_BALANCE_SLIDER_ID);
        m_slider.SetRange(m_nMin, m_nMax);
        m_slider.SetPos(m_nValue);
        // The box now has a window, so the value set before creation can be shown in it.
        ShowValueText();
        // Posted, so it is handled only after creation has finished.
        PostMessage(ZE_DEFERRED_COMMAND, 2, 0);
        ApplySettings();
        return result;
    }
    case WM_ERASEBKGND:
        // Claims the erase as done, because WM_PAINT fills the whole background and erasing first
        // would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
        if (!dc)
            return 0;
        // The children are cut out of the clip region so that the fill does not paint over them.
        for (Wnd* child : {static_cast<Wnd*>(&m_leftLabel), static_cast<Wnd*>(&m_rightLabel),
                           static_cast<Wnd*>(&m_box), static_cast<Wnd*>(&m_slider)})
            ZE_ExcludeChildFromClip(m_hWnd, dc, child->GetSafeHwnd());
        RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, m_clrBack);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // A zero width or height, as when minimised, keeps the previous layout.
        if (LOWORD(lParam) && HIWORD(lParam))
            Layout(LOWORD(lParam), HIWORD(lParam));
        return result;
    }
    case WM_HSCROLL: {
        const HWND from = reinterpret_cast<HWND>(lParam);
        // lParam tells which child moved. The value is stored and the other child updated before
        // the notice goes out, so a parent that calls GetValue in response reads the new number.
        if (from && from == m_box.GetSafeHwnd()) {
            m_nValue = m_box.m_nValue;
            m_slider.SetPos(m_nValue);
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        } else if (from && from == m_slider.GetSafeHwnd()) {
            m_nValue = m_slider.GetPos();
            m_box.SetValue(m_nValue, false);
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        }
        break;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
