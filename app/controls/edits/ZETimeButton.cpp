/*
 * Edits a time code field by field and reports the result to the parent. A press picks a field;
 * digits and steps change m_shown only, and Commit compares it with m_committed to decide whether
 * to notify. The bounds are kept both as time codes and as frame counts, so the counts have to
 * follow every change of m_rates. CalcIdealSize measures the font and WM_SIZE places m_rcText from
 * the result; painting and hit-testing both depend on those measurements. Enter, a focus loss and
 * a press outside all lead to Commit.
 */
#include "ZETimeButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/kit/KitColors.h"

namespace {

constexpr int kFontOffset = 10;
constexpr uint32_t kTrackMask = 5; // left and right presses
// Highest hours, minutes and seconds. The limit for frames depends on the rate, so TypeDigit works
// it out.
constexpr int kFieldLimits[3] = {23, 59, 59};
// SetFrameRate compares with exact equality, so a caller has to pass this very quotient; 29.97f is
// a different float.
constexpr float kNtsc = 30000.0f / 1001.0f;

// Returns a reference so that TypeDigit can write the field in place. An index outside 0 to 2
// means frames.
uint8_t& Field(SZE_TIMECODE& t, int k)
{
    switch (k) {
    case 0: return t.hours;
    case 1: return t.minutes;
    case 2: return t.seconds;
    default: return t.frames;
    }
}

// Written as a negated comparison so that NaN, for which every ordering test is false, also counts
// as bad.
bool BadRate(float rate) { return !(rate > 0.0f) || std::isinf(rate); }

} // namespace

CZETimeButton::CZETimeButton(gdi::COLORREF background, float frameRate) : CZECtrlBG(background)
{
    // m_fFrameRate and m_nMaxFrame are still 0 here, so this call cannot return early and also
    // sets up the default maximum.
    SetFrameRate(BadRate(frameRate) ? 30.0f : frameRate);
    SetDefaultBackground();
    if (m_pBGImage) {
        auto frame = std::make_unique<CZECNLTSegFrameImgData>();
        frame->m_nCornerId = 3336;
        frame->m_nSideId = 3340;
        frame->m_nTopId = 3334;
        m_pFrameImage = std::move(frame);
    }
}

CZETimeButton::~CZETimeButton()
{
    // The tracker holds a plain pointer, which must not outlive the button. Another control's
    // registration is left alone.
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker(); tracker && tracker->m_pCurrent == this)
        tracker->ClearCurrent();
}

int64_t CZETimeButton::FrameOf(const SZE_TIMECODE& time) const { return ZE_TimecodeToFrames(time, m_rates); }

SZE_TIMECODE CZETimeButton::TimeOf(int64_t n) const
{
    SZE_TIMECODE t;
    ZE_FramesToTimecode(t, m_rates, n);
    return t;
}

void CZETimeButton::SetFrameRate(float rate)
{
    if (BadRate(rate) || rate == m_fFrameRate)
        return;
    m_fFrameRate = rate;
    // The time code counts whole frames, so 30000/1001 is reckoned as 30 per second and 108000 per
    // hour.
    m_rates.perSecond = rate == kNtsc ? 30.0f : rate;
    m_rates.perHour = m_rates.perSecond * 3600.0f;
    m_rates.perMinute = m_rates.perSecond * 60.0f;
    // A maximum of 0 stands for none set yet. At 25 frames per second the default becomes
    // 23:59:59;24.
    if (m_nMaxFrame == 0)
        m_max = SZE_TIMECODE{23, 59, 59, uint8_t(int(rate) - 1)};
    // The time codes of the bounds stay and their counts are redone: a minute is 1500 frames at 25
    // but 1800 at 30.
    m_nMinFrame = FrameOf(m_min);
    m_nMaxFrame = FrameOf(m_max);
}

void CZETimeButton::SetFrame(int64_t n)
{
    // At or beyond a bound the stored time code is used as it is, with no conversion.
    const SZE_TIMECODE t = n >= m_nMaxFrame ? m_max : n <= m_nMinFrame ? m_min : TimeOf(n);
    if (ZE_SameTime(t, m_shown))
        return;
    // Setting both copies keeps a later Commit from reporting a change the program made itself.
    // The early return above leaves m_committed alone, so an edit that already shows this time is
    // still reported.
    m_shown = m_committed = t;
    Redraw();
}

bool CZETimeButton::SetTime(const SZE_TIMECODE* time, bool force)
{
    SZE_TIMECODE t = time ? *time : m_min;
    const int64_t n = FrameOf(t);
    // Only a time at or beyond a bound is replaced; one inside the range keeps the fields it was
    // given.
    if (n >= m_nMaxFrame)
        t = m_max;
    else if (n <= m_nMinFrame)
        t = m_min;
    if (!force && ZE_SameTime(t, m_shown))
        return false;
    m_shown = m_committed = t;
    Redraw();
    return true;
}

int64_t CZETimeButton::SetMinFrame(int64_t n)
{
    // A zero or negative n gives the zero time. The shown time is not moved to fit the new bound.
    m_min = n > 0 ? TimeOf(n) : SZE_TIMECODE{};
    m_nMinFrame = FrameOf(m_min);
    return m_nMinFrame;
}

int64_t CZETimeButton::SetMaxFrame(int64_t n)
{
    // Compared with the current minimum, so set the minimum first; an n at or below it makes both
    // bounds equal.
    m_max = n > m_nMinFrame ? TimeOf(n) : m_min;
    m_nMaxFrame = FrameOf(m_max);
    return m_nMaxFrame;
}

int64_t CZETimeButton::SetMaxTime(const SZE_TIMECODE* time)
{
    m_max = time ? *time : m_min;
    m_nMaxFrame = FrameOf(m_max);
    return m_nMaxFrame;
}

bool CZETimeButton::CalcIdealSize(gdi::SIZE& size, bool withoutMargin)
{
    const int m = ZE_ScaleInt(2), d = ZE_ScaleInt(7);
    // The font is fetched on first need and kept. Until the font cache exists this fails, and
    // later calls try again.
    if (!m_hFont && ZE_HasUIFontCache()) {
        const CZEUIResources* resources = CZEUIResources::Get();
        m_hFont = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + kFontOffset, 0);
    }
    if (!m_hFont)
        return false;
    const int line = ZE_GetFontLineHeight(m_hFont);
    m_nSepWidth = ZE_GetTextWidth(u":", m_hFont);
    m_nFieldWidth = ZE_GetTextWidth(u"00", m_hFont);
    const int pad = (d - m_nSepWidth) / 2;
    // Only a negative pad is kept, to pull the fields together around a wide separator. With d 7
    // and a separator of 11 the pad is -2, so each separator takes up 7; fields 20 wide then give
    // -12 + 33 + 80 = 101.
    m_nSepPad = pad <= 0 ? pad : 0;
    size.cx = 6 * m_nSepPad + 3 * m_nSepWidth + 4 * m_nFieldWidth;
    size.cy = line;
    if (!withoutMargin) {
        size.cx += 2 * m;
        size.cy += 2 * m;
    }
    return true;
}

gdi::RECT CZETimeButton::FieldRect(int field) const
{
    // With those widths the stride is 11 - 4 + 20 = 27, so fields start at 0, 27, 54 and 81, and
    // the last ends at 101, the ideal width.
    const int left = m_rcText.left + field * (m_nSepWidth + 2 * m_nSepPad + m_nFieldWidth);
    return gdi::RECT{left, m_rcText.top, left + m_nFieldWidth, m_rcText.bottom};
}

int CZETimeButton::FieldAt(ui::POINT point)
{
    gdi::RECT client;
    GetClientRect(&client);
    if (point.y < client.top || point.y >= client.bottom)
        return -1;
    // Each zone runs up to the next separator, so a press on a separator picks the field after it.
    // The margin on the left counts as hours, while the one on the right gives -1.
    int start = client.left, end = m_rcText.left + m_nFieldWidth + m_nSepPad;
    for (int k = 0; k < 4; ++k) {
        if (point.x >= start && point.x < end)
            return k;
        start = end;
        end += m_nSepWidth + 2 * m_nSepPad + m_nFieldWidth;
    }
    return -1;
}

void CZETimeButton::Redraw()
{
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ERASE | ui::RDW_FRAME);
}

void CZETimeButton::ChooseField(int field)
{
    if (m_hWnd) {
        if (m_nField >= 0) {
            const gdi::RECT old = FieldRect(m_nField);
            InvalidateRect(&old, ui::TRUE);
        }
        const gdi::RECT now = FieldRect(field);
        InvalidateRect(&now, ui::TRUE);
    }
    m_nField = field;
    // The colours follow whether a field is chosen: the whole face changes.
    Redraw();
    // The next digit starts the field afresh instead of continuing a half-typed number.
    m_nEditFlags &= ~1u;
}

void CZETimeButton::TypeDigit(int digit)
{
    if (m_nField < 0)
        return;
    uint8_t& value = Field(m_shown, m_nField);
    const uint8_t old = value;
    // Bit 0 of m_nEditFlags means that one digit is in. The first digit replaces the field and the
    // second shifts it left.
    if (!(m_nEditFlags & 1u)) {
        value = uint8_t(digit);
        m_nEditFlags |= 1u;
    } else {
        const int limit = m_nField < 3 ? kFieldLimits[m_nField] : int(std::ceil(m_rates.perSecond)) - 1;
        // Limited before narrowing to a byte: 7 then 5 in minutes makes 75 and is stored as 59.
        // The minimum and maximum times are applied only in Commit.
        value = uint8_t(std::min(old * 10 + digit, limit));
        m_nEditFlags &= ~1u;
        if (m_nField < 3) {
            ChooseField(m_nField + 1);
            return;
        }
    }
    if (value != old && m_hWnd) {
        const gdi::RECT r = FieldRect(m_nField);
        InvalidateRect(&r, ui::TRUE);
        UpdateWindow();
    }
}

void CZETimeButton::Step(int direction)
{
    // Stepping works on the whole frame count, so it carries: a minute up from 00:59:00;00 gives
    // 01:00:00;00. With no field chosen the unit is 0.
    const int64_t unit = m_nField == 0   ? int64_t(m_rates.perHour)
                         : m_nField == 1 ? int64_t(m_rates.perMinute)
                         : m_nField == 2 ? int64_t(m_rates.perSecond)
                         : m_nField == 3 ? 1
                                         : 0;
    int64_t n = GetFrame() + unit * direction;
    // A step below zero is dropped, not clamped: an hour down from 00:00:10;00 changes nothing.
    if (n < 0)
        return;
    // std::clamp needs ordered limits, and SetMaxTime or SetMinFrame can leave the maximum below
    // the minimum; the inner max covers that.
    n = std::clamp(n, m_nMinFrame, std::max(m_nMinFrame, m_nMaxFrame));
    const SZE_TIMECODE t = TimeOf(n);
    if (ZE_SameTime(t, m_shown))
        return;
    m_shown = t;
    Redraw();
}

void CZETimeButton::Commit()
{
    if (ZE_SameTime(m_shown, m_committed))
        return;
    const int64_t n = GetFrame();
    const SZE_TIMECODE t = n >= m_nMaxFrame ? m_max : n <= m_nMinFrame ? m_min : m_shown;
    // Stored before the parent is told, so a Commit reached from its handler finds nothing new to
    // send.
    m_shown = m_committed = t;
    Redraw();
    ZE_SendSelfToParent(this, ZE_NOTIFY_TIME_COMMITTED);
}

void CZETimeButton::EndEdit()
{
    if (m_nField < 0)
        return;
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker(); tracker && tracker->m_pCurrent == this)
        tracker->ClearCurrent();
    // Cleared before Commit, so a focus loss raised while the parent is handling the notification
    // returns at the top.
    m_nField = -1;
    Commit();
    // Commit repaints only after a change, but the field highlight has to go in either case.
    Redraw();
}

void CZETimeButton::OnOutsideClick(uint32_t, const QPoint& point, int)
{
    if (m_nField < 0 || !m_hWnd)
        return;
    gdi::RECT window;
    GetWindowRect(&window);
    if (!window.Contains(gdi::POINT{point.x(), point.y()}))
        EndEdit();
}

gdi::COLORREF CZETimeButton::BackColor() const
{
    return m_clrBackground == ZE_NO_COLOR ? ui::kit::GetKitColors().buttonFace : m_clrBackground;
}

void CZETimeButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint&)
{
    if (!dc || !m_hWnd)
        return;
    CZEMemDC buffer(dc, m_hWnd);
    gdi::Dc* target = buffer ? buffer.GetDC() : dc;
    target->SetBkMode(gdi::TRANSPARENT);
    if (!m_hFont) {
        gdi::SIZE ignored;
        // Called for its side effects: it fetches the font and fills in the widths that FieldRect
        // uses.
        CalcIdealSize(ignored, true);
    }
    const gdi::HGDIOBJ oldFont = m_hFont ? target->SelectObject(m_hFont) : nullptr;
    target->FillSolidRect(rect, BackColor());
    const bool active = ui::GetFocus() == m_hWnd && ui::IsWindowEnabled(m_hWnd) && m_nField >= 0;
    const gdi::COLORREF digits = active ? 0xFFFFFF : 0xAAAAAA, frames = active ? 0xAAAAAA : 0x666666;
    SZE_TIMECODE shown = m_shown;
    const char16_t separators[3] = {u':', u':', u';'};
    for (int k = 0; k < 4; ++k) {
        gdi::RECT field = FieldRect(k);
        if (k == m_nField)
            target->FillSolidRect(field, 0x5636F2);
        char text[8];
        std::snprintf(text, sizeof text, "%02d", int(Field(shown, k)));
        const std::u16string t(text, text + std::char_traits<char>::length(text));
        target->SetTextColor(k == 3 ? frames : digits);
        target->DrawText(t, &field, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        if (k < 3) {
            // With a negative m_nSepPad this box overlaps the fields on both sides; the
            // transparent background mode keeps it from wiping their digits.
            gdi::RECT sep{field.right + m_nSepPad, m_rcText.top, field.right + m_nSepPad + m_nSepWidth,
                          m_rcText.bottom};
            target->SetTextColor(digits);
            target->DrawText(std::u16string(1, separators[k]), &sep,
                             gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        }
    }
    if (oldFont)
        target->SelectObject(oldFont);
}

ui::BOOL CZETimeButton::PreTranslateMessage(ui::MSG* msg)
{
    if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_RETURN) {
        // Commits before giving up the focus. If that brings WM_KILLFOCUS, EndEdit finds the times
        // equal and the parent hears of the change once.
        Commit();
        ui::SetFocus(nullptr);
        return ui::TRUE;
    }
    return ui::kit::Button::PreTranslateMessage(msg);
}

ui::LRESULT CZETimeButton::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_GETDLGCODE:
        // DLGC_WANTARROWS | DLGC_WANTCHARS, and every key (DLGC_WANTALLKEYS)
        // while a field is typed: its Home, End and arrows are the field's,
        // not the timeline's shortcuts.
        return m_nField >= 0 ? 0x85 : 0x81;
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_SIZE: {
        gdi::SIZE ideal;
        if (ui::LOWORD(lParam) != 0 && ui::HIWORD(lParam) != 0 && CalcIdealSize(ideal, true)) {
            gdi::RECT client;
            GetClientRect(&client);
            // Centres the text only when it fits; otherwise the previous rectangle stays. A client
            // of 120 by 30 with an ideal size of 101 by 16 puts it at 9, 7.
            if (client.Width() >= ideal.cx && client.Height() >= ideal.cy) {
                const int left = client.left + (client.Width() - ideal.cx) / 2;
                const int top = client.top + (client.Height() - ideal.cy) / 2;
                m_rcText = gdi::RECT{left, top, left + ideal.cx, top + ideal.cy};
            }
        }
        break;
    }
    case ui::WM_NCCALCSIZE:
        if (m_pBGImage && lParam) {
            // In both forms of this message lParam points at data that begins with the window
            // rectangle, so one cast serves both. The inset is the margin CalcIdealSize adds.
            auto* rect = reinterpret_cast<ui::RECT*>(lParam);
            const int m = ZE_ScaleInt(2);
            rect->left += m;
            rect->top += m;
            rect->right -= m;
            rect->bottom -= m;
            return 0;
        }
        break;
    case ui::WM_NCPAINT:
        if (m_pBGImage) {
            const bool lit = ui::IsWindowEnabled(m_hWnd) && ui::GetFocus() == m_hWnd;
            DrawNcFrame(m_hWnd, BackColor(), lit ? 0x444444 : ZE_NO_COLOR);
            return 0;
        }
        break;
    case ui::WM_LBUTTONDOWN: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        // EndEdit takes the button out of the tracker, so each press has to register it again.
        if (CZEPopupTracker* tracker = ZE_GetPopupTracker()) {
            tracker->m_pCurrent = this;
            tracker->m_nMask = kTrackMask;
            tracker->m_nMode = 1;
        }
        m_committed = m_shown;
        SetFocus();
        const int field = FieldAt(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        // A press that hits no field keeps the one already chosen.
        if (field >= 0)
            ChooseField(field);
        return result;
    }
    case ui::WM_KILLFOCUS:
        EndEdit();
        break;
    case ui::WM_KEYDOWN: {
        const int key = int(wParam);
        // Virtual key codes of the digit row equal the characters '0' to '9'.
        if (key >= '0' && key <= '9') {
            TypeDigit(key - '0');
            return 0;
        }
        if (key >= ui::VK_NUMPAD0 && key <= ui::VK_NUMPAD0 + 9) {
            TypeDigit(key - ui::VK_NUMPAD0);
            return 0;
        }
        switch (key) {
        case ui::VK_HOME:
            if (m_nField >= 0)
                ChooseField(0);
            return 0;
        case ui::VK_END:
            if (m_nField >= 0)
                ChooseField(3);
            return 0;
        case ui::VK_LEFT:
            if (m_nField >= 0)
                ChooseField((m_nField + 3) % 4);
            return 0;
        case ui::VK_RIGHT:
            if (m_nField >= 0)
                ChooseField((m_nField + 1) % 4);
            return 0;
        case ui::VK_UP:
            Step(1);
            return 0;
        case ui::VK_DOWN:
            Step(-1);
            return 0;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return ui::kit::Button::WindowProc(message, wParam, lParam);
}
