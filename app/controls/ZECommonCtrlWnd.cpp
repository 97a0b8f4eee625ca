/*
 * Joins a label, a slider and a number box into one control around a single integer value. Kind 0
 * shows the integer itself, kind 1 shows it in tenths and kind 2 as a percentage held in
 * thousandths; another kind gets no box. WM_CREATE makes the parts and applies the stored
 * settings, and WM_SIZE places them. A WM_HSCROLL from the slider or the box updates the value and
 * the other part, then notifies the parent.
 */
#include "ZECommonCtrlWnd.h"

#include <cmath>

#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

// Undoes the scaling of PutBoxOn for kinds 1 and 2, so slider and box agree on one integer: a kind
// 1 box that shows 2.5 gives 25.
int ZE_CommonValueFromBox(float boxValue, int valueKind)
{
    // ZE_NumShownValue is the box's own text cut: a typed 25.1 % (0.251f, a
    // float just below 0.251) gives 251, never 250.
    const double shown = ZE_NumShownValue(boxValue, valueKind == 2 ? 100.0f : 1.0f);
    // Rounded and not cut, because a decimal such as 25.1 has no exact binary form and ten times
    // it can land just under the integer.
    return int(std::lround(shown * 10.0));
}

CZECommonCtrlWnd::CZECommonCtrlWnd(int labelId, int defaultValue, int minimum, int maximum, int valueKind)
    : m_nValueKind(valueKind), m_slider(0x222222, true, false, false, 5), m_nValue(defaultValue),
      m_nLabelId(labelId), m_nDefault(defaultValue), m_nMin(minimum), m_nMax(maximum)
{
}

CZECommonCtrlWnd::~CZECommonCtrlWnd()
{
    // The box's window goes before the object that serves it, and the parts go before the window
    // that is their parent.
    if (m_pNumCtrl)
        m_pNumCtrl->DestroyWindow();
    m_pNumCtrl.reset();
    m_slider.DestroyWindow();
    m_label.DestroyWindow();
    DestroyWindow();
}

// Writes value to the box in the units of its kind: 251 is put on as 251, 25.1 or 0.251. The casts
// rely on WM_CREATE having made the box class that matches m_nValueKind, and callers check first
// that there is a box.
void CZECommonCtrlWnd::PutBoxOn(int value)
{
    switch (m_nValueKind) {
    case 0:
        static_cast<CZEIntNumCtrl*>(m_pNumCtrl.get())->SetValue(value, false);
        break;
    case 1:
        static_cast<CZEFloatNumCtrl*>(m_pNumCtrl.get())->SetValue(float(value) / 10.0f, false);
        break;
    case 2:
        static_cast<CZEFloatNumCtrl*>(m_pNumCtrl.get())->SetValue(float(value) / 1000.0f, false);
        break;
    default:
        break;
    }
}

void CZECommonCtrlWnd::SetValue(int value)
{
    m_nValue = value;
    if (m_pNumCtrl)
        PutBoxOn(value);
    m_slider.SetPos(value);
}

void CZECommonCtrlWnd::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
    // A bound of -1 leaves the box's own limits alone, while the slider below still takes the
    // pair. The box's limits are in its own units: for kind 2 a maximum of 1000 becomes 1.0, which
    // is 100 %.
    if (m_pNumCtrl && minimum != -1 && maximum != -1) {
        if (m_nValueKind == 0) {
            auto* box = static_cast<CZEIntNumCtrl*>(m_pNumCtrl.get());
            box->m_nMin = minimum;
            box->m_nMax = maximum;
        } else if (m_nValueKind == 1 || m_nValueKind == 2) {
            const float divisor = m_nValueKind == 1 ? 10.0f : 1000.0f;
            static_cast<CZEFloatNumCtrl*>(m_pNumCtrl.get())->SetRange(float(minimum) / divisor,
                                                                      float(maximum) / divisor);
        }
    }
    // Compared before SetRange replaces the old limits; afterwards the two would look equal and
    // the thumb would stay where it was.
    const bool changed = m_slider.GetRangeMin() != minimum || m_slider.GetRangeMax() != maximum;
    m_slider.SetRange(minimum, maximum);
    if (changed && m_slider.GetSafeHwnd())
        m_slider.UpdateThumbPos();
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW);
}

void CZECommonCtrlWnd::SetLabelText(int labelId)
{
    m_nLabelId = labelId;
    if (!m_label.GetSafeHwnd() || labelId <= 0) // 0: the owner sets the label's text itself
        return;
    const CVXWString text = ZE_LoadString(labelId);
    m_label.SetWindowText(text.GetString() ? text.GetString() : u"");
}

void CZECommonCtrlWnd::EnableControl(bool enable)
{
    // The window's own enabled state records what was last set, so a repeated call costs no
    // repaint. Before the window exists the call does nothing and is not remembered.
    if (!m_hWnd || bool(ui::IsWindowEnabled(m_hWnd)) == enable)
        return;
    m_label.m_clrText = enable ? 0xAAAAAA : 0x444444;
    m_label.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    if (m_pNumCtrl && m_pNumCtrl->GetSafeHwnd())
        m_pNumCtrl->EnableWindow(enable);
    m_slider.EnableWindow(enable);
    EnableWindow(enable);
}

// Call with false before a batch of changes and with true after it. WM_SETREDRAW acts on one
// window at a time, so each part gets its own message.
void CZECommonCtrlWnd::SetRedrawAll(bool on)
{
    const ui::WPARAM flag = on ? 1 : 0;
    SendMessage(ui::WM_SETREDRAW, flag);
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_label), static_cast<ui::Wnd*>(m_pNumCtrl.get()),
                           static_cast<ui::Wnd*>(&m_slider)})
        if (child && child->GetSafeHwnd())
            child->SendMessage(ui::WM_SETREDRAW, flag);
    // What changed while drawing was off has not been painted, so everything is invalidated once
    // here.
    if (on)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

// Carries the members set before creation over to the parts. It has to run after the parts are
// created, because SetLabelText skips a label without a window.
void CZECommonCtrlWnd::ApplySettings()
{
    SetRange(m_nMin, m_nMax);
    SetLabelText(m_nLabelId);
    m_label.m_clrBackground = m_clrBack;
    if (m_pNumCtrl) {
        m_pNumCtrl->m_clrBackground = 0x111111;
        m_pNumCtrl->m_clrNormalText = 0xAAAAAA;
    }
}

// The record carries no value, so the parent has to read it from this control.
void CZECommonCtrlWnd::NotifyValueChanged() { ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr); }

// One row holds label, slider and box; with ZE_COMMON_TWO_ROWS the slider and box go below the
// label. At a scale of 1, width 200, label width 60 and the narrow box put the box at 168 and give
// the slider 60 to 160. The label width is used as it stands, without scaling.
void CZECommonCtrlWnd::Layout(int width)
{
    const int gap = ZE_ScaleInt(8), boxWidth = ZE_ScaleInt(m_bWideBox ? 40 : 32), rowHeight = ZE_ScaleInt(18),
              rowGap = ZE_ScaleInt(7);
    const int x = width - boxWidth;
    const int labelWidth = m_nLabelWidth;
    m_label.SetWindowPos(nullptr, 0, 0, labelWidth, rowHeight, ui::SWP_NOZORDER | ui::SWP_NOREDRAW);
    gdi::RECT row;
    if (m_nLayoutFlags & ZE_COMMON_TWO_ROWS) {
        if (m_pNumCtrl)
            m_pNumCtrl->SetWindowPos(nullptr, x, rowHeight + rowGap, boxWidth, rowHeight,
                                     ui::SWP_NOZORDER | ui::SWP_NOREDRAW);
        row = gdi::RECT{0, rowHeight + rowGap, x - gap, rowGap + 2 * rowHeight};
    } else {
        if (m_pNumCtrl)
            m_pNumCtrl->SetWindowPos(nullptr, x, 0, boxWidth, rowHeight, ui::SWP_NOZORDER | ui::SWP_NOREDRAW);
        row = gdi::RECT{labelWidth, 0, x - gap, rowHeight};
    }
    ZE_PlaceLabeledCtrlInRow(&m_slider, &row, ZE_ROW_SEPARATOR, 0, false);
    // Placed without redrawing (one paint, not one per move): a label or box
    // first sized here was otherwise never painted, a black box under X.
    for (ui::Wnd* part : {static_cast<ui::Wnd*>(&m_label), static_cast<ui::Wnd*>(m_pNumCtrl.get())})
        if (part && part->GetSafeHwnd())
            part->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE);
}

ui::LRESULT CZECommonCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        if (m_nValueKind == 0)
            m_pNumCtrl = std::make_unique<CZEIntNumCtrl>(0x222222);
        else if (m_nValueKind == 1)
            m_pNumCtrl = std::make_unique<CZEFloatNumCtrl>(0x222222, 1);
        else if (m_nValueKind == 2)
            m_pNumCtrl = std::make_unique<CZEPercentNumCtrl>(0x222222, 1000.0f);
        // A kind outside 0 to 2 leaves the pointer null, which is why the other methods test it
        // before use.
        if (m_pNumCtrl)
            m_pNumCtrl->Create(u"", WS_VISIBLE | SS_CENTERIMAGE | SS_RIGHT, RECT{}, this, ZE_COMMON_BOX_ID);
        // This text stays until SetLabelText or the owner replaces it; a label id of 0 leaves it
        // in place here.
        m_label.Create(u"Value", WS_VISIBLE | SS_CENTERIMAGE, RECT{}, this, ZE_COMMON_LABEL_ID);
        m_slider.Create(u"", WS_VISIBLE, RECT{}, this, ZE_COMMON_SLIDER_ID);
        ApplySettings();
        return result;
    }
    // Claims the background as erased, since WM_PAINT fills it; filling twice would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
        if (!dc)
            return 0;
        // The parts are cut out of the clip so that the fill does not paint over them.
        for (Wnd* child : {static_cast<Wnd*>(&m_label), static_cast<Wnd*>(m_pNumCtrl.get()),
                           static_cast<Wnd*>(&m_slider)})
            if (child)
                ZE_ExcludeChildFromClip(m_hWnd, dc, child->GetSafeHwnd());
        RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, m_clrBack);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // An empty size keeps the last layout, and the label test covers a size message that comes
        // before the parts exist.
        if (LOWORD(lParam) && HIWORD(lParam) && m_label.GetSafeHwnd())
            Layout(LOWORD(lParam));
        return result;
    }
    // The part that moved is the source and only the other one is written, so the box is not
    // rewritten while the user works in it. The test of from matters because a window's own scroll
    // bar sends a null lParam, which would otherwise match a part without a window.
    case WM_HSCROLL: {
        const HWND from = reinterpret_cast<HWND>(lParam);
        if (from && m_pNumCtrl && from == m_pNumCtrl->GetSafeHwnd()) {
            if (m_nValueKind == 0)
                m_nValue = static_cast<CZEIntNumCtrl*>(m_pNumCtrl.get())->m_nValue;
            else
                m_nValue = ZE_CommonValueFromBox(static_cast<CZEFloatNumCtrl*>(m_pNumCtrl.get())->m_fValue,
                                                 m_nValueKind);
            m_slider.SetPos(m_nValue);
            NotifyValueChanged();
        } else if (from && from == m_slider.GetSafeHwnd()) {
            m_nValue = m_slider.GetPos();
            if (m_pNumCtrl)
                PutBoxOn(m_nValue);
            NotifyValueChanged();
        }
        break;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
