/*
 * A date field that shows its date as separate year, month and day parts and lets the user edit
 * one part at a time. WindowProc sends clicks and arrow keys to the part selection and digits to
 * OnDigit, which merges them into m_date; the drop-down calendar delivers its choice through
 * OnCtrlNotify. Layout turns the window size into the rectangles that Paint, RedrawPart and
 * OnClick share. An out-of-range date can stand in m_date while a year is being typed, so
 * ClampToRange runs when the user leaves the part or the field.
 */
#include "ZEDateTimeCtrl.h"

#include <cstdio>
#include <cstdlib>

#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZEImgData.h"
#include "ZENotify.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Links ClosePopupCalendar, which posts it, to OnDeferredCommand, which then frees the closed
// calendar.
constexpr ui::WPARAM kDeleteClosedCalendar = 0x2107;
constexpr int kShift = 10, kDropBox = 20, kDropRight = 10;

using zeui::Ascii;

} // namespace

// Starts at today, 00:00. The edits below replace the date and carry this time of day along, so it
// matters in comparisons with the range. Without loaded UI resources the language counts as 0,
// which gives month/day/year.
CZEDateTimeCtrl::CZEDateTimeCtrl() : CZECtrlBG(0x222222)
{
    m_date = QDateTime(QDate::currentDate(), QTime(0, 0));
    const int language = CZEUIResources::Get() ? CZEUIResources::Get()->GetLanguage() : 0;
    // The UI language's date order and separator.
    if (language == 1) {
        m_partKinds = {ZE_DT_PART_YEAR, ZE_DT_PART_MONTH, ZE_DT_PART_DAY};
        m_strSeparator = u"-";
    } else if (language == 3) {
        m_partKinds = {ZE_DT_PART_YEAR, ZE_DT_PART_MONTH, ZE_DT_PART_DAY};
        m_strSeparator = u"/";
    } else {
        m_partKinds = {ZE_DT_PART_MONTH, ZE_DT_PART_DAY, ZE_DT_PART_YEAR};
        m_strSeparator = u"/";
    }
    // One rectangle for each part kind, so an index is valid in both lists. They stay empty until
    // the first WM_SIZE with a real size.
    m_partRects.assign(m_partKinds.size(), gdi::RECT{});
}

// ClosePopupCalendar only parks the calendar in m_pClosed and posts its deletion. The field's
// window goes away before that command could arrive, so the object is freed here directly.
CZEDateTimeCtrl::~CZEDateTimeCtrl()
{
    ClosePopupCalendar();
    m_pClosed.reset();
    DestroyWindow();
}

// An invalid date leaves the old one in place. The range is not checked and the parent is not
// told; callers that need either do it themselves.
void CZEDateTimeCtrl::SetDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    m_date = date;
    if (m_hWnd)
        Invalidate();
}

// Stores the bounds without touching the current date, which is fitted to them at the next
// ClampToRange.
void CZEDateTimeCtrl::SetRange(std::optional<QDateTime> minimum, std::optional<QDateTime> maximum)
{
    m_min = std::move(minimum);
    m_max = std::move(maximum);
}

int CZEDateTimeCtrl::GetCurrentPartKind() const
{
    return m_nCurrent >= 0 && m_nCurrent < int(m_partKinds.size()) ? m_partKinds[size_t(m_nCurrent)]
                                                                    : ZE_DT_PART_NONE;
}

// Both bounds are inclusive, and a bound that is not a valid date is ignored. The comparison uses
// the field's own time of day: at 00:00, a maximum of 10 May 00:00 still admits 10 May.
bool CZEDateTimeCtrl::IsDateValid(const QDate& date) const
{
    if (!date.isValid())
        return false;
    const QDateTime at(date, m_date.time());
    if (m_min && m_min->isValid() && at < *m_min)
        return false;
    if (m_max && m_max->isValid() && at > *m_max)
        return false;
    return true;
}

// The parent gets two synchronous messages: WM_COMMAND with the control id and a zero notification
// code, then the value record. The record points at a local copy made after the first message, so
// it reflects a date set by the WM_COMMAND handler and must not be kept after the call.
void CZEDateTimeCtrl::OnDateChanged()
{
    if (!m_hWnd)
        return;
    if (const ui::HWND parent = ui::GetParent(m_hWnd)) {
        ui::SendMessage(parent, ui::WM_COMMAND, ui::WPARAM(uint16_t(GetDlgCtrlID())),
                        reinterpret_cast<ui::LPARAM>(m_hWnd));
        QDateTime date = m_date;
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, &date);
    }
}

// Notifies only when the date has to move. The maximum is tested last and sees the result of the
// first test, so it wins if the two bounds cross.
void CZEDateTimeCtrl::ClampToRange()
{
    if (m_min && m_min->isValid() && m_date < *m_min) {
        m_date = *m_min;
        OnDateChanged();
    }
    if (m_max && m_max->isValid() && m_date > *m_max) {
        m_date = *m_max;
        OnDateChanged();
    }
}

// An index off either end is ignored, which lets the Left key pass -1 from the first part.
// Selecting a part, even the current one, drops a half-typed number, so the next digit starts
// afresh.
void CZEDateTimeCtrl::SelectPart(int index)
{
    if (index < 0 || index >= int(m_partKinds.size()))
        return;
    const int old = m_nCurrent;
    m_nCurrent = index;
    m_nPending = -1;
    RedrawPart(old);
    RedrawPart(index);
}

void CZEDateTimeCtrl::SelectNext()
{
    if (m_nCurrent + 1 < int(m_partKinds.size()))
        SelectPart(m_nCurrent + 1);
}

// Skips the background erase, because Paint refills the whole client area anyway.
void CZEDateTimeCtrl::RedrawPart(int index)
{
    if (!m_hWnd || index < 0 || index >= int(m_partRects.size()))
        return;
    gdi::RECT r = m_partRects[size_t(index)];
    r.left -= 1, r.top -= 1, r.right += 1, r.bottom += 1;
    InvalidateRect(&r, ui::FALSE);
}

std::u16string CZEDateTimeCtrl::PartText(int index) const
{
    if (index < 0 || index >= int(m_partKinds.size()))
        return {};
    const QDate date = m_date.date();
    char text[16];
    switch (m_partKinds[size_t(index)]) {
    case ZE_DT_PART_YEAR:
        std::snprintf(text, sizeof text, "%04d", date.isValid() ? date.year() : -1);
        break;
    case ZE_DT_PART_MONTH:
        std::snprintf(text, sizeof text, "%02d", date.month());
        break;
    case ZE_DT_PART_DAY:
        std::snprintf(text, sizeof text, "%02d", date.day());
        break;
    default:
        return {};
    }
    return Ascii(text);
}

// Applies each digit to the date at once instead of waiting for a finished number. m_nPending
// holds the first digit of an entry, or -1 when none is open. On day 15, typing 2 stores day 2,
// and 5 then makes 2 * 10 + 5 = 25 and moves to the next part.
void CZEDateTimeCtrl::OnDigit(int digit)
{
    const int kind = GetCurrentPartKind();
    if (kind == ZE_DT_PART_NONE || digit < 0 || digit > 9)
        return;
    const QDate date = m_date.date();
    int year = date.year(), month = date.month(), day = date.day();
    bool pending = m_nPending >= 0;
    // Four typed year digits start over (the year may be the last part,
    // where the entry stays).
    if (pending && kind == ZE_DT_PART_YEAR && !m_bTwoDigitYear && m_nYearDigits >= 4)
        pending = false;
    int v = digit;
    if (!pending)
        m_nYearDigits = 0;
    else
        v = m_nPending * 10 + digit;
    bool complete = false;
    // A month number outside 1–12 leaves the month as it was: 0 changes nothing but stays pending,
    // so 0 then 5 gives 5. A first digit of 2 to 9 completes the month without a second one.
    if (kind == ZE_DT_PART_DAY) {
        day = v;
    } else if (kind == ZE_DT_PART_MONTH) {
        if (v >= 1 && v <= 12)
            month = v;
        if (!pending && digit > 1)
            complete = true; // no month starts with this digit and has two
    } else if (m_bTwoDigitYear) {
        // Places two digits in the hundred years ending at the pivot. With pivot 2029 and current
        // year 2024, 25 gives 2025, while 35 gives 2035, which is past the pivot and becomes 1935.
        // From 1950, 25 first gives 1925, below 1930, and so moves to 2025.
        const int p = m_nPivotYear;
        int y = v + (year / 100) * 100;
        if (y < p - 99)
            y = v + (p / 100) * 100;
        year = p < y ? ((p - 100) / 100) * 100 + v : y;
    } else {
        // Overwrites the shown year from the left: 2024 with 1, 9, 9, 5 typed becomes 1024, 1924,
        // 1994, 1995. m_nYearDigits is the next position and stays within 0–3 here, since a new
        // entry resets it and a fifth digit starts a new entry.
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", std::abs(year) % 10000);
        digits[m_nYearDigits] = char('0' + digit);
        year = std::atoi(digits);
        ++m_nYearDigits;
    }
    // May be invalid, for example 31 April after a month change; the checks below then keep the
    // old date.
    const QDate built(year, month, day);
    const bool allYear = m_bTwoDigitYear ? pending : m_nYearDigits >= 4;
    bool accepted = false;
    if (IsDateValid(built)) {
        m_date = QDateTime(built, m_date.time());
        accepted = true;
        RedrawPart(m_nCurrent);
        // The parent hears of each accepted digit, so it also sees the intermediate dates of an
        // unfinished entry.
        OnDateChanged();
    } else if (kind == ZE_DT_PART_YEAR) {
        // An unfinished year may lie outside the range, yet it must be stored because the next
        // digit is written into the year read back from m_date. The parent is not told of it. With
        // a minimum in 2000, typing 1995 passes through 1024 silently, and the fourth digit clamps
        // the date to the minimum.
        if (built.isValid()) // a day the new year lacks (29 February) is not stored
            m_date = QDateTime(built, m_date.time());
        if (allYear) {
            ClampToRange();
            accepted = true;
        }
        RedrawPart(m_nCurrent);
    }
    // The first digit waits for a second even when the date was refused, as with day 0 before 07.
    if (!pending && !complete) {
        m_nPending = digit;
    } else if (accepted && m_nCurrent + 1 < int(m_partKinds.size()) && (kind != ZE_DT_PART_YEAR || allYear)) {
        m_nPending = -1;
        SelectNext();
    } else if (kind == ZE_DT_PART_DAY) {
        // Reached when the second day digit was refused or no part follows. Typing 3 then 5 leaves
        // day 3, and the next digit begins a new number.
        m_nPending = -1;
    }
}

void CZEDateTimeCtrl::ToggleCalendar()
{
    if (!m_bHasDropButton)
        return;
    // Brings a half-typed year into range first, so the calendar opens on a date it can show as
    // selected.
    ClampToRange();
    if (m_pCalendar) {
        ClosePopupCalendar();
        return;
    }
    m_bDropPressed = true;
    if (m_hWnd) {
        gdi::RECT r = m_rcDrop;
        r.left -= 2, r.top -= 2, r.right += 2, r.bottom += 2;
        InvalidateRect(&r, ui::FALSE);
    }
    // Frees a previously closed calendar whose posted deletion has not run yet.
    m_pClosed.reset();
    auto calendar = std::make_unique<CZECalendar>(this);
    calendar->SetDate(m_date);
    // The field counts weekdays from 1 and the calendar from 0 for Sunday, so 1 becomes Sunday and
    // 2 Monday.
    calendar->SetFirstDayOfWeek(m_nFirstDayOfWeek - 1);
    calendar->SetMinMax(m_min, m_max);
    // The field takes ownership only once the window exists; otherwise the local pointer destroys
    // the calendar. The button keeps its pressed look until ClosePopupCalendar.
    if (calendar->Open())
        m_pCalendar = std::move(calendar);
    else
        m_bDropPressed = false;
}

void CZEDateTimeCtrl::ClosePopupCalendar()
{
    if (!m_pCalendar)
        return;
    // The tracker holds a plain pointer to the calendar, so it has to let go before the window and
    // the object disappear. Another pop-up that has become current is left alone.
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker(); tracker && tracker->m_pCurrent == m_pCalendar.get())
        tracker->ClearCurrent();
    m_pCalendar->DestroyWindow();
    // The close may come from inside the calendar's own handlers: the object
    // outlives them and goes on a posted command.
    m_pClosed = std::move(m_pCalendar);
    // Without a window nothing can be posted, and the object then waits for the next opening or
    // the destructor.
    if (m_hWnd)
        PostMessage(ui::ZE_DEFERRED_COMMAND, kDeleteClosedCalendar, 0);
    m_bDropPressed = false;
    if (m_hWnd)
        Invalidate();
}

// Repeating the command does no harm, since resetting an empty pointer does nothing.
ui::LRESULT CZEDateTimeCtrl::OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument)
{
    if (code == kDeleteClosedCalendar) {
        m_pClosed.reset();
        return 1;
    }
    return CZEWnd::OnDeferredCommand(code, argument);
}

// Receives the calendar's requests. A chosen date does not close the calendar here; that takes a
// separate close request.
ui::LRESULT CZEDateTimeCtrl::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    if (code == ZE_CALENDAR_CLOSE) {
        ClosePopupCalendar();
        return 1;
    }
    if (code == ZE_NOTIFY_VALUE_CHANGED && argument) {
        const CZEValueNotify record(argument);
        if (record.IsValue()) {
            const auto* date = record.Pointer<const QDateTime>();
            // Copied first because the record's pointer is valid only during the call. An invalid
            // or absent date is not stored but is still passed to the parent, which must check it.
            // Unlike OnDateChanged, this path sends no WM_COMMAND.
            QDateTime copy = date ? *date : QDateTime();
            if (copy.isValid())
                SetDate(copy);
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, &copy);
        }
        return 1;
    }
    return CZEWnd::OnCtrlNotify(code, argument);
}

// A part counts as drawn while its left edge is left of the drop button; Paint cuts off whatever
// reaches under the button.
bool CZEDateTimeCtrl::IsPartDrawn(int index) const
{
    if (index < 0 || index >= int(m_partRects.size()))
        return false;
    return !m_bHasDropButton || m_partRects[size_t(index)].left < m_rcDrop.left;
}

// With digits 8 wide, a separator 5 wide and no scaling, month/day/year occupy x 10–30, 35–55 and
// 60–96. In a field of 200 by 30 the button covers x 170–190 and y 5–25. The minimum widths keep
// the parts apart when the font measures narrower.
void CZEDateTimeCtrl::Layout(int width, int height)
{
    // Parts measured in the font, then moved 10 to the right.
    const int charWidth = std::max(ZE_GetTextWidth(reinterpret_cast<const VXWChar*>(u"0"), m_hFont), ZE_ScaleInt(7));
    const int separator =
        std::max(ZE_GetTextWidth(reinterpret_cast<const VXWChar*>(m_strSeparator.c_str()), m_hFont), ZE_ScaleInt(5));
    int x = ZE_ScaleInt(kShift);
    for (size_t i = 0; i < m_partKinds.size(); ++i) {
        const int chars = m_partKinds[i] == ZE_DT_PART_YEAR ? 4 : 2;
        const int w = chars * charWidth + ZE_ScaleInt(4);
        m_partRects[i] = gdi::RECT{x, 0, x + w, height};
        x += w + separator;
    }
    const int right = width - ZE_ScaleInt(kDropRight), top = (height - ZE_ScaleInt(kDropBox)) / 2;
    m_rcDrop = m_bHasDropButton ? gdi::RECT{right - ZE_ScaleInt(kDropBox), top, right, top + ZE_ScaleInt(kDropBox)}
                                : gdi::RECT{};
}

void CZEDateTimeCtrl::Paint(gdi::Dc* dc)
{
    ui::RECT client;
    GetClientRect(&client);
    const bool enabled = ui::IsWindowEnabled(m_hWnd);
    if (m_clrBackground == ZE_NO_COLOR)
        dc->FillSolidRect(client, enabled ? 0x2D2D2D : 0x222222);
    else if (m_pBGImage)
        m_pBGImage->PaintRect(dc, client, m_clrBackground, m_clrOuter);
    else
        dc->FillSolidRect(client, m_clrBackground);
    dc->SetBkMode(gdi::TRANSPARENT);
    gdi::HGDIOBJ oldFont = m_hFont ? dc->SelectObject(m_hFont) : nullptr;
    const gdi::COLORREF textColour = enabled ? 0xAAAAAA : 0x444444;
    const int lineHeight = std::max(ZE_GetFontLineHeight(m_hFont), ZE_ScaleInt(12));
    for (size_t i = 0; i < m_partKinds.size(); ++i) {
        if (!IsPartDrawn(int(i)))
            continue;
        gdi::RECT r = m_partRects[i];
        if (m_bHasDropButton && r.right > m_rcDrop.left)
            r.right = m_rcDrop.left;
        const std::u16string text = PartText(int(i));
        const auto* chars = reinterpret_cast<const VXWChar*>(text.c_str());
        gdi::COLORREF colour = textColour;
        // The highlight hugs the centred text rather than filling the part, and appears only while
        // the field has the focus.
        if (m_bFocus && int(i) == m_nCurrent) {
            const int w = std::min(ZE_GetTextWidth(chars, m_hFont), r.right - r.left);
            const int left = r.left + (r.right - r.left - w) / 2, top = (client.Height() - lineHeight) / 2 - 1;
            dc->FillSolidRect(gdi::RECT{left, top, left + w, top + lineHeight}, 0x5636F2);
            colour = 0xFFFFFF;
        }
        ZE_DrawTextTransparent(dc, r, chars, int(text.size()), gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                               colour);
        // The separator up to the next part.
        if (i + 1 < m_partKinds.size() && IsPartDrawn(int(i + 1))) {
            gdi::RECT s{m_partRects[i].right, 0, m_partRects[i + 1].left, client.Height()};
            ZE_DrawTextTransparent(dc, s, reinterpret_cast<const VXWChar*>(m_strSeparator.c_str()),
                                   int(m_strSeparator.size()), gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                                   textColour);
        }
    }
    if (m_bHasDropButton) {
        // The first matching state wins: pressed, then hovered, then disabled.
        const int id = m_bDropPressed ? 4131 : m_bDropHot ? 4129 : !enabled ? 4130 : 4128;
        if (ZEImagePtr picture = ZE_LoadScaledPngResource(id))
            ZE_DrawImageAt(dc, picture.get(), gdi::POINT{m_rcDrop.left, m_rcDrop.top});
    }
    if (oldFont)
        dc->SelectObject(oldFont);
}

// Ends a half-typed number wherever the click lands. Per the calendar's contract a click on its
// owner raises no close request, so the field closes it itself: through the toggle on the button,
// or at the end for a part.
void CZEDateTimeCtrl::OnClick(ui::POINT point)
{
    m_nPending = -1;
    ui::SetFocus(m_hWnd);
    if (m_bHasDropButton && m_rcDrop.Contains(point)) {
        if (!ui::IsWindowEnabled(m_hWnd))
            return;
        m_bDropPressed = true;
        // Capture brings the button release here even if the pointer has left the field;
        // WM_LBUTTONUP gives it back.
        SetCapture();
        InvalidateRect(&m_rcDrop, ui::FALSE);
        ToggleCalendar();
        return;
    }
    int found = -1;
    int areaLeft = m_partRects.empty() ? 0 : m_partRects.front().left;
    int areaRight = m_partRects.empty() ? 0 : m_partRects.back().right;
    // Only x is tested. With parts at 10–30, 35–55 and 60–96, x = 32 picks the second part, while
    // 5 and 96 pick none and leave the selection and an open calendar as they are.
    if (point.x >= areaLeft && point.x < areaRight) {
        // Between parts: the next part to the right.
        for (size_t i = 0; i < m_partRects.size() && found < 0; ++i)
            if (point.x < m_partRects[i].right)
                found = int(i);
    }
    if (found < 0)
        return;
    // Leaving a part may leave an unfinished year outside the range, so the date is fitted before
    // the selection moves.
    if (found != m_nCurrent)
        ClampToRange();
    SelectPart(found);
    ClosePopupCalendar();
}

ui::LRESULT CZEDateTimeCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        const int base = CZEUIResources::Get() ? CZEUIResources::Get()->GetFontSizeBase() : 0;
        m_hFont = ZE_GetUIFont(base + 9, 0);
        return result;
    }
    // Only the handle changes here; the part widths follow at the next WM_SIZE.
    case WM_SETFONT:
        m_hFont = reinterpret_cast<gdi::HFONT>(wParam);
        return 0;
    // Reports the background as erased, since Paint covers the whole client area and a separate
    // erase would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (gdi::Dc* dc = BeginPaint(m_hWnd, &ps)) {
            Paint(dc);
            EndPaint(m_hWnd, &ps);
        }
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // A zero width or height keeps the last usable layout.
        if (LOWORD(lParam) && HIWORD(lParam))
            Layout(LOWORD(lParam), HIWORD(lParam));
        return result;
    }
    case WM_LBUTTONDOWN:
        OnClick(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        // With the calendar open the button stays pressed; otherwise releasing the mouse restores
        // its normal look.
        if (!m_pCalendar && m_bDropPressed) {
            m_bDropPressed = false;
            InvalidateRect(&m_rcDrop, FALSE);
        }
        return 0;
    case WM_MOUSEMOVE: {
        const bool hot = m_bHasDropButton && m_rcDrop.Contains(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (hot != m_bDropHot) {
            m_bDropHot = hot;
            InvalidateRect(&m_rcDrop, FALSE);
        }
        break;
    }
    case WM_SETFOCUS:
        m_bFocus = true;
        Invalidate();
        break;
    // Losing the focus ends the entry, so an unfinished year is clamped here, and the parent is
    // notified if the date moves.
    case WM_KILLFOCUS:
        m_bFocus = false;
        m_nPending = -1;
        ClampToRange();
        Invalidate();
        break;
    // Swallowed, so the wheel neither changes the date nor reaches the base class.
    case WM_MOUSEWHEEL:
        return 0;
    case WM_CHAR:
        if (wParam >= '0' && wParam <= '9') {
            OnDigit(int(wParam - '0'));
            return 0;
        }
        break;
    case WM_KEYDOWN:
        // Both arrows are consumed even at the first or last part, where the selection stays put.
        if (wParam == WPARAM(VK_LEFT) || wParam == WPARAM(VK_RIGHT)) {
            if (wParam == WPARAM(VK_LEFT))
                SelectPart(m_nCurrent - 1);
            else
                SelectNext();
            return 0;
        }
        break;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
