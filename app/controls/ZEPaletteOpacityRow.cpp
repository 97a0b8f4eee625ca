/*
 * Keeps one clamped integer in step between a slider and a box beside a label. CreateRow makes the
 * parts, then sets their colours and range; WM_SIZE lays them out. A scroll message from slider or
 * box goes through TakeUserValue, which calls SetValue and then reports to the parent. The box's
 * limits serve as the row's record of the range.
 */
#include "ZEPaletteOpacityRow.h"

#include <algorithm>

#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {
constexpr ui::UINT kLabelId = 1, kSliderId = 2, kBoxId = 3;
// Unscaled sizes that Layout passes through ZE_ScaleInt, unlike m_nLabelWidth, which is already in
// pixels.
constexpr int kBoxWidth = 40, kGap = 8, kRowHeight = 24;
} // namespace

CZEPaletteOpacityRow::CZEPaletteOpacityRow() : m_slider(0x353535, true, false, false, 5), m_box(0x1C1C1C) {}

ui::BOOL CZEPaletteOpacityRow::CreateRow(ui::Wnd* parent)
{
    const ui::RECT empty{0, 0, 0, 0};
    if (!ZE_CreateZEWnd(this, ui::WS_CHILD | ui::WS_VISIBLE, &empty, parent, 0))
        return ui::FALSE;
    m_label.Create(u"", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, kLabelId);
    m_slider.Create(u"", ui::WS_VISIBLE, empty, this, kSliderId);
    m_box.Create(u"", ui::WS_VISIBLE | ui::SS_RIGHT, empty, this, kBoxId);
    m_label.m_clrText = 0xAAAAAA;
    m_box.m_clrBackground = 0x111111;
    SetBackColor(m_clrBack);
    // Gives the slider the limits the box already holds, so a range set before creation is kept,
    // and puts the stored value on both parts.
    SetRange(m_box.m_nMin, m_box.m_nMax);
    return ui::TRUE;
}

void CZEPaletteOpacityRow::SetLabelText(int textId)
{
    const CVXWString text = ZE_LoadString(textId);
    if (m_label.GetSafeHwnd())
        m_label.SetWindowText(text.GetString() ? text.GetString() : u"");
}

void CZEPaletteOpacityRow::SetLabelWidth(int width)
{
    m_nLabelWidth = std::max(0, width);
    Layout();
}

void CZEPaletteOpacityRow::SetBackColor(gdi::COLORREF color)
{
    m_clrBack = color;
    m_label.m_clrBackground = color;
    m_slider.m_clrOuter = color;
    m_box.m_clrOuter = color;
    if (GetSafeHwnd())
        InvalidateRect(nullptr, ui::TRUE);
}

void CZEPaletteOpacityRow::SetRange(int minimum, int maximum)
{
    m_slider.SetRange(minimum, maximum);
    m_box.m_nMin = minimum;
    m_box.m_nMax = maximum;
    SetValue(m_nValue);
}

void CZEPaletteOpacityRow::SetValue(int value)
{
    // The inner max keeps the bounds in order, since std::clamp is undefined when the low one is
    // above the high one: minimum 10 with maximum 5 gives 10.
    m_nValue = std::clamp(value, m_box.m_nMin, std::max(m_box.m_nMin, m_box.m_nMax));
    // Without a window only the slider's field is set; CreateRow comes through here again once the
    // window exists.
    if (m_slider.GetSafeHwnd())
        m_slider.SetPos(m_nValue);
    else
        m_slider.m_nValue = m_nValue;
    m_box.SetValue(m_nValue, false);
}

void CZEPaletteOpacityRow::TakeUserValue(int value)
{
    if (value == m_nValue)
        return;
    // Stored before the report, because the record has no value and the parent reads it from the
    // row.
    SetValue(value);
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE_ROW, 0, nullptr);
}

void CZEPaletteOpacityRow::Layout()
{
    // A size message can arrive while the row is being created, before it has its parts.
    if (!GetSafeHwnd() || !m_label.GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    // At a scale of 1, a client area of 300 x 40 with label width 100 gives height 24 at top 8,
    // the box at 260 and the slider from 100 to 252.
    const int h = std::min<int>(client.bottom, ZE_ScaleInt(kRowHeight));
    const int top = (client.bottom - h) / 2;
    const int box = ZE_ScaleInt(kBoxWidth), gap = ZE_ScaleInt(kGap);
    const int sliderLeft = std::min<int>(client.right, m_nLabelWidth);
    // In a narrow row the box shrinks and does not cover the label: width 120 with label width 100
    // leaves the box 20 and the slider 0.
    const int boxLeft = std::max(sliderLeft, int(client.right) - box);
    m_label.MoveWindow(0, top, sliderLeft, h, ui::TRUE);
    m_slider.MoveWindow(sliderLeft, top, std::max(0, boxLeft - gap - sliderLeft), h, ui::TRUE);
    m_box.MoveWindow(boxLeft, top, client.right - boxLeft, h, ui::TRUE);
}

ui::LRESULT CZEPaletteOpacityRow::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        Layout();
        break;
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, m_clrBack);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_HSCROLL: {
        const ui::HWND from = reinterpret_cast<ui::HWND>(lParam);
        if (from == m_slider.GetSafeHwnd())
            TakeUserValue(m_slider.GetPos());
        else if (from == m_box.GetSafeHwnd())
            TakeUserValue(m_box.m_nValue);
        return 0;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
