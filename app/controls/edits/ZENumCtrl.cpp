/*
 * Runs a draggable number box and its integer, float and percent forms. The base class turns
 * mouse, wheel and editor messages into virtual steps and commits; each form does its own
 * arithmetic and passes the result to a SetValue that clamps it, redraws and, if asked, posts the
 * change to the parent. WindowProc tells a click from a drag by ZE_NUM_CHANGED: a release without
 * a change opens the editor. While m_pEditor exists the box stops stepping, and SetEditing is the
 * one place that creates and removes the editor, together with the pop-up tracker's pointer to the
 * box.
 */
#include "ZENumCtrl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <QWidget>

#include "ZENumberText.h"
#include "ZEPopupTracker.h"
#include "ZEUIText.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"

double ZE_NumShownValue(float value, float scale)
{
    // The float's own decimal (0.7f is 0.699999988 in binary, "0.7" here),
    // then the product in double with a relative allowance before the cut.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof(digits), value);
    // Seeded with the plain conversion, because from_chars leaves its target untouched when it
    // cannot parse.
    double exact = double(value);
    std::from_chars(digits, written.ptr, exact);
    const double tenths = exact * double(scale) * 10.0;
    // 0.57 at scale 100 gives 569.9999999999999 tenths in double. A bare cut would show 56.9; the
    // allowance lifts the product past 570, so 57.0 comes out.
    return std::trunc(tenths * (1.0 + 1e-9)) / 10.0;
}

namespace {

using zeui::Ascii;

} // namespace

CZENumCtrl::CZENumCtrl(gdi::COLORREF base) : CZECtrlBG(base) { SetDefaultBackground(); }

CZENumCtrl::~CZENumCtrl()
{
    // Closes without a commit, since CommitEditText is pure virtual at this level and the derived
    // part is already gone. It also takes the box out of the tracker before its memory is freed.
    SetEditing(false, false);
    DestroyWindow();
}

gdi::COLORREF CZENumCtrl::CurrentTextColor() const
{
    // The first state that both holds and has a colour wins: disabled, dragging, hover. 0xFFFFFFFF
    // means no colour for that state, so a dragged box without an active colour can still take the
    // hover one.
    if (!ui::IsWindowEnabled(m_hWnd) && m_clrDisabledText != 0xFFFFFFFFu)
        return m_clrDisabledText;
    if ((m_nFlags & ZE_NUM_DRAGGING) && m_clrActiveText != 0xFFFFFFFFu)
        return m_clrActiveText;
    if ((m_nFlags & ZE_NUM_HOVER) && m_clrHoverText != 0xFFFFFFFFu)
        return m_clrHoverText;
    return m_clrNormalText;
}

void CZENumCtrl::OnDraw(gdi::Dc* dc, const ui::RECT& rect)
{
    // WM_ERASEBKGND is answered without painting, so this fill is what removes the previous
    // number.
    if (m_clrBackground != 0xFFFFFFFFu) {
        if (m_pBGImage)
            m_pBGImage->PaintRect(dc, rect, m_clrBackground, m_clrOuter);
        else
            dc->FillSolidRect(rect, m_clrBackground);
    }
    // One line, vertically centred, aligned as the style says, a few pixels
    // in from the sides.
    const uint32_t align = GetStyle() & 3;
    const gdi::HFONT font = GetFont();
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(CurrentTextColor());
    ui::RECT box{rect.left + 4, rect.top, rect.right - 4, rect.bottom};
    dc->DrawText(GetWindowText(), &box,
                 (align == ui::SS_RIGHT ? gdi::DT_RIGHT : align == ui::SS_CENTER ? gdi::DT_CENTER : gdi::DT_LEFT) |
                     gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
    if (old)
        dc->SelectObject(old);
}

void CZENumCtrl::ShowValue(const std::u16string& text)
{
    if (!m_hWnd)
        return; // the window shows the value when it is made
    SetWindowText(text.c_str());
    Invalidate();
    // Paints at once, so the number keeps up with a drag instead of waiting for the message queue
    // to empty.
    UpdateWindow();
}

void CZENumCtrl::NotifyChange()
{
    // Posted, so SetValue returns before the parent reacts. The message carries no position: the
    // parent has to read the value from the box, and several queued messages may all find the
    // latest one.
    if (const ui::HWND parent = ui::GetParent(m_hWnd))
        ui::PostMessage(parent, ui::WM_HSCROLL, ui::SB_THUMBTRACK, reinterpret_cast<ui::LPARAM>(m_hWnd));
}

bool CZENumCtrl::TextFollowsRule(const std::u16string& text, int decimals) const
{
    // The text is judged while it is still being typed, so unfinished forms pass: empty, "-" and
    // "5.". With decimals 1, "1.2" passes and "1.25" fails at its second decimal; with -1 a point
    // is refused.
    bool point = false;
    int after = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (i == 0 && c == u'-') {
            if (!AllowsNegative())
                return false;
            continue;
        }
        if (c == u'.' && decimals >= 0 && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        if (point && ++after > decimals)
            return false;
    }
    return true;
}

void CZENumCtrl::SetEditing(bool open, bool commit)
{
    if (open) {
        if (m_pEditor)
            return;
        m_strLastValid = GetWindowText();
        m_nFlags &= ~ZE_NUM_HOVER;
        // Hover tracking may still hold the capture, which would keep mouse input away from the
        // editor.
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
        m_pEditor.reset(ZE_CreateRoundNumEdit(this, ui::kit::ES_RIGHT, m_strLastValid.c_str(), AllowsNegative()));
        if (!m_pEditor)
            return; // stays out of editing
        m_pEditor->m_clrText = m_pEditor->m_clrFocusText = m_pEditor->m_clrDisabledText = m_clrActiveText;
        if (CZEPopupTracker* tracker = ZE_GetPopupTracker()) {
            tracker->m_pCurrent = this;
            tracker->m_nMask = ZE_MOUSE_LDOWN | ZE_MOUSE_RDOWN;
        }
        return;
    }
    if (!m_pEditor)
        return;
    // Moved out first: if destroying the window raises a focus loss, OnEditorUpdate and a nested
    // SetEditing find m_pEditor empty and return. The text has to be read before the window goes.
    std::unique_ptr<CZERoundNumEditCtrl> editor = std::move(m_pEditor);
    const std::u16string text = editor->GetWindowText();
    editor->DestroyWindow();
    editor.reset();
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker(); tracker && tracker->m_pCurrent == this)
        tracker->ClearCurrent();
    if (commit)
        CommitEditText(text);
    Invalidate();
}

void CZENumCtrl::OnEditorUpdate()
{
    if (!m_pEditor)
        return;
    const std::u16string text = m_pEditor->GetWindowText();
    if (text.empty()) {
        m_strLastValid.clear();
    } else if (ValidateText(text)) {
        m_strLastValid = text;
    } else {
        int start = 0, end = 0;
        // The selection is saved and put back around the rewrite, so that refusing a character
        // does not throw the caret to another place.
        m_pEditor->GetSel(start, end);
        m_pEditor->SetWindowText(m_strLastValid.c_str());
        m_pEditor->SetSel(start, end);
        if (start == 0 && end == 0)
            m_pEditor->SendMessage(ui::kit::EM_SCROLLCARET);
    }
    if (m_pEditor && m_pEditor->GetSafeHwnd())
        if (const ui::HWND parent = ui::GetParent(m_hWnd))
            ui::SendMessage(parent, ui::WM_COMMAND, (ui::kit::EN_UPDATE << 16) | uint16_t(GetDlgCtrlID()),
                            reinterpret_cast<ui::LPARAM>(m_hWnd));
}

void CZENumCtrl::OnOutsideClick(uint32_t, const QPoint& point, int)
{
    if (!m_pEditor)
        return;
    // The point and the rectangle are compared in screen coordinates. A press inside the editor is
    // left to it.
    ui::RECT r;
    m_pEditor->GetWindowRect(&r);
    if (!r.Contains(ui::POINT{point.x(), point.y()}))
        SetEditing(false, true);
}

ui::BOOL CZENumCtrl::PreTranslateMessage(ui::MSG* msg)
{
    // Handled before dispatch, because SetEditing destroys the very window the key is addressed
    // to; TRUE stops the message from going there.
    if (msg && m_pEditor && msg->hwnd == m_pEditor->GetSafeHwnd() && msg->message == ui::WM_KEYDOWN) {
        if (msg->wParam == ui::WPARAM(ui::VK_RETURN)) {
            SetEditing(false, true);
            return ui::TRUE;
        }
        if (msg->wParam == ui::WPARAM(ui::VK_ESCAPE)) {
            SetEditing(false, false);
            return ui::TRUE;
        }
    }
    return ui::kit::Static::PreTranslateMessage(msg);
}

ui::LRESULT CZENumCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = ui::kit::Static::WindowProc(message, wParam, lParam);
        ShowCurrent();
        return result;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_NCPAINT:
        return 0;
    case WM_NCHITTEST:
        // A plain Win32 static lets mouse hits fall through to its parent. Claiming the client
        // area is what brings in the presses and moves handled below.
        if (IsWindowEnabled(m_hWnd) && !m_pEditor)
            return HTCLIENT;
        break;
    case WM_SETCURSOR:
        if (!m_pEditor && LOWORD(uintptr_t(lParam)) == HTCLIENT) {
            if (QWidget* widget = GetWindowWidget(m_hWnd))
                widget->setCursor(Qt::SizeHorCursor);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        if (m_pEditor)
            break;
        SetCapture();
        SetFocus();
        m_nFlags |= ZE_NUM_DRAGGING;
        m_nPressX = pt.x;
        MarkDragStart();
        Invalidate();
        return 0;
    case WM_MOUSEMOVE:
        if (m_pEditor)
            break;
        if (m_nFlags & ZE_NUM_DRAGGING) {
            // The flag stays set even if the drag returns to its start. An integer box pressed at
            // x 100 with value 50 goes to 57 at x 107 and back to 50 at x 100; the release still
            // ends a drag and opens no editor.
            if (StepByDrag(pt.x - m_nPressX))
                m_nFlags |= ZE_NUM_CHANGED;
            return 0;
        }
        {
            RECT client;
            GetClientRect(&client);
            if (client.Contains(pt)) {
                // Holding the capture during hover makes moves outside the box arrive here too, so
                // the else branch can drop the highlight.
                if (ui::GetCapture() != m_hWnd)
                    SetCapture();
                if (!(m_nFlags & ZE_NUM_HOVER)) {
                    m_nFlags |= ZE_NUM_HOVER;
                    Invalidate();
                }
            } else {
                if (ui::GetCapture() == m_hWnd)
                    ReleaseCapture();
                if (m_nFlags & ZE_NUM_HOVER) {
                    m_nFlags &= ~ZE_NUM_HOVER;
                    Invalidate();
                }
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (ui::GetCapture() == m_hWnd)
            ReleaseCapture();
        m_nFlags &= ~ZE_NUM_HOVER;
        if (!(m_nFlags & ZE_NUM_DRAGGING))
            return 0;
        m_nFlags &= ~ZE_NUM_DRAGGING;
        MarkDragStart();
        if (m_nFlags & ZE_NUM_CHANGED) {
            m_nFlags &= ~ZE_NUM_CHANGED;
            if (const HWND parent = ui::GetParent(m_hWnd))
                ui::PostMessage(parent, WM_HSCROLL, SB_ENDSCROLL, reinterpret_cast<LPARAM>(m_hWnd));
            Invalidate();
        } else {
            SetEditing(true, false);
        }
        return 0;
    case WM_MOUSEWHEEL:
        if (!m_pEditor) {
            SetFocus();
            // Integer division drops partial notches: a delta of -240 gives -2, and 60 gives 0.
            StepByWheel(GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        }
        return 0;
    case WM_COMMAND:
        // Both the id and the handle must match the live editor, so a late message from a closed
        // one is not acted on.
        if (LOWORD(wParam) == ZE_NUM_EDITOR_ID && m_pEditor && reinterpret_cast<HWND>(lParam) == m_pEditor->GetSafeHwnd()) {
            if (HIWORD(wParam) == kit::EN_UPDATE)
                OnEditorUpdate();
            else if (HIWORD(wParam) == kit::EN_KILLFOCUS)
                SetEditing(false, false);
            return 0;
        }
        break;
    default:
        break;
    }
    return ui::kit::Static::WindowProc(message, wParam, lParam);
}

CZEIntNumCtrl::CZEIntNumCtrl(gdi::COLORREF base) : CZENumCtrl(base) {}

void CZEIntNumCtrl::ShowCurrent() { ShowValue(Ascii(std::to_string(m_nValue).c_str())); }

void CZEFloatNumCtrl::ShowCurrent()
{
    char text[48];
    std::snprintf(text, sizeof(text), "%.*f", m_nDecimals, ZE_NumShownValue(m_fValue, m_fScale));
    ShowValue(Ascii(text));
}

bool CZEIntNumCtrl::SetValue(int value, bool notify)
{
    // The result is true only if the clamped value differs, so pushing against a limit neither
    // redraws nor notifies, and WindowProc does not count it as a change.
    const int v = value < m_nMin ? m_nMin : std::min(value, m_nMax);
    if (v == m_nValue)
        return false;
    m_nValue = v;
    ShowCurrent();
    if (notify)
        NotifyChange();
    return true;
}

bool CZEIntNumCtrl::StepByWheel(int notches)
{
    // The wheel borrows the drag step from a fresh start, so one notch counts as much as one
    // pixel.
    m_nStart = m_nValue;
    const bool changed = StepByDrag(notches);
    if (changed)
        m_nStart = m_nValue;
    return changed;
}

bool CZEIntNumCtrl::CommitEditText(const std::u16string& text)
{
    // Empty text and a lone minus pass the rule and come out of the loop as 0, which is then
    // clamped to the range.
    if (!ValidateText(text))
        return SetValue(m_nValue, true);
    long long number = 0;
    bool negative = false;
    // The cap at 2^40 keeps number * 10 inside long long however long the text is. With the
    // default limits "-250" gives -250 and "99999" ends as 10000.
    for (char16_t c : text) {
        if (c == u'-')
            negative = true;
        else
            number = std::min<long long>(number * 10 + (c - u'0'), 1LL << 40); // long digit runs saturate
    }
    if (negative)
        number = -number;
    const int value = int(std::clamp<long long>(number, m_nMin, m_nMax));
    return SetValue(value, true);
}

CZEFloatNumCtrl::CZEFloatNumCtrl(gdi::COLORREF base, int scale) : CZENumCtrl(base), m_fScale(float(scale))
{
    if (m_fScale == 1.0f) {
        m_fMin = -10000;
        m_fMax = 10000;
    } else {
        // The limits are in unscaled units: scale 100 gives -100 to 100, which the box shows as
        // -10000 to 10000.
        m_fMin = std::max(-10000.0f / m_fScale, -32768.0f);
        m_fMax = std::min(10000.0f / m_fScale, 32767.0f);
    }
}

void CZEFloatNumCtrl::SetRange(float minimum, float maximum)
{
    // The value already held is not moved; the new limits apply from the next SetValue. A minimum
    // of 0 or more also makes AllowsNegative refuse a minus.
    m_fMin = minimum < -32768.0f ? -32768.0f : minimum;
    m_fMax = maximum > 32767.0f ? 32767.0f : maximum;
}

bool CZEFloatNumCtrl::SetValue(float value, bool notify)
{
    // The argument order matters for NaN: both comparisons are false and std::min then returns its
    // first argument, so m_fMax is stored instead.
    const float v = m_fMin > value ? m_fMin : std::min(m_fMax, value);
    if (v == m_fValue)
        return false;
    m_fValue = v;
    ShowCurrent();
    if (notify)
        NotifyChange();
    return true;
}

bool CZEFloatNumCtrl::StepByWheel(int notches)
{
    // One notch is 1 / (10 * m_nDecimals) before scaling. With one decimal, three notches take 2.0
    // to 2.3.
    m_fStart = m_fValue;
    const bool changed = StepByDrag(notches);
    if (changed)
        m_fStart = m_fValue;
    return changed;
}

bool CZEFloatNumCtrl::CommitEditText(const std::u16string& text)
{
    CVXWString typed(reinterpret_cast<const VXWChar*>(text.c_str()));
    int rewrite = 0;
    const SZE_NUMBER_RANGE range{m_fMin, m_fMax};
    // The parser gets the limits and the current value along with the text, and SetValue clamps
    // whatever comes back.
    const float value = ZE_ParseNumberText(typed, m_fValue, m_fScale, m_nDecimals, AllowsNegative(), &rewrite, &range);
    return SetValue(value, true);
}

CZEPercentNumCtrl::CZEPercentNumCtrl(gdi::COLORREF base, float wheelDivisor)
    : CZEFloatNumCtrl(base, 100), m_fWheelDivisor(wheelDivisor)
{
}

bool CZEPercentNumCtrl::StepByWheel(int notches)
{
    // The wheel has its own step here, apart from the drag's 0.01 per pixel. With a divisor of 10,
    // two notches take 0.5 to 0.7, shown as 70.0. The divisor must not be 0.
    const bool changed = SetValue(m_fValue + float(notches) / m_fWheelDivisor, true);
    if (changed)
        m_fStart = m_fValue;
    return changed;
}
