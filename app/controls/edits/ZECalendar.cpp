/*
 * Shows one month as a pop-up under its owner and reports the days picked in it. Open creates the
 * window, WM_CREATE builds the buttons, captions and tracker entry, and RecalcLayout then places
 * the buttons. Presses normally arrive through PreTranslateMessage, change m_shownMonth or m_date,
 * repaint and notify the owner synchronously. The calendar does not close itself: Escape, an
 * outside click or the application losing activation only asks the owner to do it. Painting and
 * hit-testing share GetDayCellRect and ZE_CalendarDayOffset, so the day drawn in a cell is the day
 * a press there picks.
 */
#include "ZECalendar.h"

#include <cmath>

#include <QLocale>
#include <QPainter>

#include "ZEChildInput.h"
#include "ZEDraw.h"
#include "ZENotify.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "gdi/Color.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Lengths at 100 %.
constexpr int kMargin = 8, kCell = 24, kCellGap = 8, kWeekdayTop = 43, kButtonTop = 17, kButton = 16,
              kButtonInset = 64, kWidth = 236, kHeight = 261, kDrop = 6;

using zeui::Text;

std::u16string FromQString(const QString& text) { return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), text.size()); }

QLocale LocaleOf(int language)
{
    if (language == 1)
        return QLocale(QLocale::Korean, QLocale::SouthKorea);
    if (language == 3)
        return QLocale(QLocale::Japanese, QLocale::Japan);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Widening char by char is enough because the formats used here yield only ASCII digits: "%02d"
// turns 5 into "05". The buffer holds 15 characters, and longer output would be cut.
std::u16string Number(const char* format, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

} // namespace

void CZECalendarButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    // The face is filled for both kinds of button; the first picture decides whether contents or
    // text go on top.
    dc->FillSolidRect(rect, state.disabled ? m_clrDisabledFace : state.hot ? m_clrHotFace : m_clrNormalFace);
    if (m_images[0]) {
        CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
        return;
    }
    // A text button: the kit's text colours on the flat face.
    const gdi::COLORREF colour = state.disabled ? m_clrDisabledText
                                 : state.pushed || state.held ? m_clrHeldText
                                 : state.hot                  ? m_clrActiveText
                                                              : m_clrText;
    gdi::HGDIOBJ old = state.font ? dc->SelectObject(state.font) : nullptr;
    ZE_DrawTextTransparent(dc, rect, reinterpret_cast<const VXWChar*>(state.text.c_str()), int(state.text.size()),
                           gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE, colour);
    if (old)
        dc->SelectObject(old);
}

// The number of cells before the 1st in the first row. A month starting on Wednesday (3) in weeks
// starting on Monday (1) gives (3 - 1 + 7) % 7 = 2; one starting on Sunday gives (0 - 1 + 7) % 7 =
// 6. The added 7 keeps the sum from going negative while firstDayOfWeek is 0 to 6.
int ZE_CalendarDayOffset(const QDate& firstOfMonth, int firstDayOfWeek)
{
    const int weekday = firstOfMonth.dayOfWeek() % 7; // Qt: 1 Monday … 7 Sunday
    return (weekday - firstDayOfWeek + 7) % 7;
}

// Replaces the first "%s" with first and the second with second: "%s.%s" with "2024" and "05"
// gives "2024.05". Further "%s" vanish, any other use of % is copied as it stands, and the
// inserted text is not scanned again.
std::u16string ZE_FormatTextArgs(const std::u16string& format, const std::u16string& first,
                                 const std::u16string& second)
{
    std::u16string out;
    int used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's') {
            if (used < 2)
                out += used == 0 ? first : second;
            ++used;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

CZECalendar::CZECalendar(ui::Wnd* owner) : m_pOwner(owner)
{
    m_date = QDateTime::currentDateTime();
    // The shown month is held as its first day. SetDate and ShowToday set it the same way and
    // addMonths keeps day 1; the cell arithmetic counts from it.
    m_shownMonth = QDate(m_date.date().year(), m_date.date().month(), 1);
    if (CZEUIResources* resources = CZEUIResources::Get())
        m_nLanguage = resources->GetLanguage();
}

CZECalendar::~CZECalendar()
{
    // The tracker must not keep a pointer to a destroyed calendar. If another pop-up has become
    // current meanwhile, its entry is left alone.
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker(); tracker && tracker->m_pCurrent == this) {
        tracker->ClearCurrent();
        tracker->m_nMode = 0;
    }
    // The buttons are members, so their windows are taken down before the parent window.
    m_todayButton.DestroyWindow();
    m_nextButton.DestroyWindow();
    m_prevButton.DestroyWindow();
    DestroyWindow();
}

// An invalid date leaves everything as it was. A date outside the bounds is accepted, and nothing
// is repainted here.
void CZECalendar::SetDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    m_date = date;
    m_shownMonth = QDate(date.date().year(), date.date().month(), 1);
}

// Set the bounds before Open: the Today button is enabled or disabled only once, when the children
// are created.
void CZECalendar::SetMinMax(std::optional<QDateTime> minimum, std::optional<QDateTime> maximum)
{
    m_min = std::move(minimum);
    m_max = std::move(maximum);
}

// Compares whole days, both bounds included: with a minimum of 10 May 15:00, all of 10 May is in
// range. A bound that is not a valid date sets no limit here, although it disables the Today
// button.
bool CZECalendar::IsDateInRange(const QDate& date) const
{
    if (!date.isValid())
        return false;
    if (m_min && m_min->isValid() && date < m_min->date())
        return false;
    if (m_max && m_max->isValid() && date > m_max->date())
        return false;
    return true;
}

bool CZECalendar::Open()
{
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return false;
    // WM_CREATE is handled inside this call, so the buttons exist by the time RecalcLayout moves
    // them.
    if (!ZE_CreateZEWndEx(this, 0, m_pOwner->GetSafeHwnd()))
        return false;
    ui::RECT owner;
    m_pOwner->GetWindowRect(&owner);
    SetWindowPos(nullptr, owner.left, owner.bottom + ZE_ScaleInt(kDrop), ZE_ScaleInt(kWidth), ZE_ScaleInt(kHeight),
                 ui::SWP_NOZORDER);
    // Shown without activation, so the owner's window stays the active one.
    ShowWindow(ui::SW_SHOWNOACTIVATE);
    RecalcLayout(true);
    return true;
}

void CZECalendar::CreateChildren()
{
    const int base = CZEUIResources::Get() ? CZEUIResources::Get()->GetFontSizeBase() : 0;
    m_hFont = ZE_GetUIFont(base + 9, 0);
    m_hWeekdayFont = ZE_GetUIFont(base + 7, 0);
    // The buttons start with empty rectangles; RecalcLayout gives them their places.
    m_prevButton.Create(u"", ui::WS_VISIBLE | ui::WS_CHILD, ui::RECT{}, this, 1);
    m_nextButton.Create(u"", ui::WS_VISIBLE | ui::WS_CHILD, ui::RECT{}, this, 2);
    m_todayButton.Create(u"", ui::WS_VISIBLE | ui::WS_CHILD, ui::RECT{}, this, ZE_CALENDAR_TODAY_ID);

    m_todayButton.SetWindowText(Text(ZE_CALENDAR_TODAY_TEXT).c_str());
    if (m_hFont)
        m_todayButton.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hFont), 0);
    m_todayButton.SetTextColors(0xBDBDBD, 0xFFFFFF, 0xFFFFFF, 0x444444);
    for (CZECalendarButton* button : {&m_todayButton, &m_prevButton, &m_nextButton})
        button->SetFaceColors(0x101010, 0x101010, 0x101010, 0x101010, false);
    // Today is offered only inside the bounds (half a second either way);
    // a bound that is not a date disables it.
    const QDateTime now = QDateTime::currentDateTime();
    bool today = true;
    if (m_min)
        today = today && m_min->isValid() && m_min->msecsTo(now) >= -500;
    if (m_max)
        today = today && m_max->isValid() && now.msecsTo(*m_max) >= -500;
    m_todayButton.EnableWindow(today);
    m_prevButton.SetImages(4120, 4121, 4122, 4123, 4123);
    m_nextButton.SetImages(4124, 4125, 4126, 4127, 4127);

    // Weekday captions in the UI language (never the process locale).
    const QLocale locale = LocaleOf(m_nLanguage);
    for (int i = 0; i < 7; ++i) {
        // Column 0 is the configured first day of the week. Sunday is 0 here but 7 in Qt, hence
        // the swap in the dayName call.
        const int day = (i + m_nFirstDayOfWeek) % 7; // 0 Sunday
        const QString name = locale.dayName(day == 0 ? 7 : day, QLocale::ShortFormat).toUpper().left(3);
        m_strWeekdays[i] = FromQString(name);
    }

    // Registers this calendar as the current pop-up; the destructor takes the entry back.
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker()) {
        tracker->m_nMode = 0;
        tracker->m_pCurrent = this;
        tracker->m_nMask = ZE_POPUP_TRACK_MASK;
    }
}

void CZECalendar::RecalcLayout(bool redraw)
{
    if (!m_hWnd)
        return;
    // Drawing is switched off and on only for a visible window, because default handling of
    // WM_SETREDRAW with 1 would make a hidden one visible.
    const bool visible = IsWindowVisible();
    if (visible)
        SendMessage(ui::WM_SETREDRAW, 0);
    ui::RECT client;
    GetClientRect(&client);
    const int top = ZE_ScaleInt(kButtonTop), size = ZE_ScaleInt(kButton);
    m_prevButton.MoveWindow(ZE_ScaleInt(kButtonInset), top, size, size, ui::FALSE);
    // Unscaled, the previous button covers 64 to 80 and the next one 156 to 172 of the 236 width;
    // the title is drawn between them.
    m_nextButton.MoveWindow(client.right - ZE_ScaleInt(kButtonInset) - size, top, size, size, ui::FALSE);
    const std::u16string today = Text(ZE_CALENDAR_TODAY_TEXT);
    const int width = ZE_GetTextWidth(reinterpret_cast<const VXWChar*>(today.c_str()), m_hFont) + 5;
    m_todayButton.MoveWindow(ZE_ScaleInt(10), top, width, size, ui::FALSE);
    if (visible)
        SendMessage(ui::WM_SETREDRAW, 1);
    if (redraw)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

// From January this goes to December of the year before. Paging ignores the bounds: a month
// outside them can be shown, but its days stay blank.
void CZECalendar::MovePrev() { m_shownMonth = m_shownMonth.addMonths(-1); }
void CZECalendar::MoveNext() { m_shownMonth = m_shownMonth.addMonths(1); }

// The owner handles the record within SendMessage. Nothing here frees it afterwards.
void CZECalendar::NotifyDateChanged()
{
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        if (ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(25, 0, &m_date, this))
            m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED, reinterpret_cast<ui::LPARAM>(record));
}

// The owner may destroy the calendar during this call, so the callers touch no member after it;
// keep it that way when adding code.
void CZECalendar::RequestClose()
{
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_CALENDAR_CLOSE, 0);
}

bool CZECalendar::IsPointOnOwner(const QPoint& screen)
{
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return false;
    ui::RECT r;
    m_pOwner->GetWindowRect(&r);
    return r.Contains(ui::POINT{screen.x(), screen.y()});
}

bool CZECalendar::HitTest(const QPoint& point)
{
    if (!m_hWnd)
        return false;
    ui::RECT r;
    GetWindowRect(&r);
    return r.Contains(ui::POINT{point.x(), point.y()});
}

void CZECalendar::OnOutsideClick(uint32_t, const QPoint& point, int)
{
    // A click on the owner is left to the owner, which would otherwise get a close request on top
    // of its own click.
    if (HitTest(point) || IsPointOnOwner(point))
        return;
    RequestClose();
}

// Cells 0 to 41 run row by row, in client coordinates. Unscaled, cell 9 is column 2, row 1: left 8
// + 2 * 32 = 72, top 43 + 24 + 32 = 99. Cell 41 ends at (224, 251), inside the 236 x 261 window.
// Each offset is summed before scaling, so rounding does not build up across the grid.
gdi::RECT CZECalendar::GetDayCellRect(int index) const
{
    const int column = index % 7, row = index / 7;
    const int left = ZE_ScaleInt(kMargin + column * (kCell + kCellGap));
    const int top = ZE_ScaleInt(kWeekdayTop + kCell + row * (kCell + kCellGap));
    const int cell = ZE_ScaleInt(kCell);
    return gdi::RECT{left, top, left + cell, top + cell};
}

// Answers an invalid date for the gaps between cells and for days outside the bounds. Days of the
// neighbouring months count as hits: with an offset of 2, cell 0 is two days before the 1st.
QDate CZECalendar::HitTestDate(ui::POINT point) const
{
    const int offset = ZE_CalendarDayOffset(m_shownMonth, m_nFirstDayOfWeek);
    for (int i = 0; i < 42; ++i) {
        if (!GetDayCellRect(i).Contains(point))
            continue;
        // One month shown: it is both the first and the last, so every cell
        // carries a day.
        const QDate date = m_shownMonth.addDays(i - offset);
        return IsDateInRange(date) ? date : QDate();
    }
    return QDate();
}

std::u16string CZECalendar::GetTitleText() const
{
    const std::u16string format = Text(ZE_CALENDAR_TITLE_TEXT);
    const std::u16string year = Number("%04d", m_shownMonth.year()), month = Number("%02d", m_shownMonth.month());
    // Korean and Japanese take the year first and the month as a number, "2024" and "05"; the
    // others take the short month name first, "May" and "2024".
    if (m_nLanguage == 1 || m_nLanguage == 3)
        return ZE_FormatTextArgs(format, year, month);
    const QString name = LocaleOf(m_nLanguage).monthName(m_shownMonth.month(), QLocale::ShortFormat);
    return ZE_FormatTextArgs(format, FromQString(name), year);
}

void CZECalendar::Paint(gdi::Dc* dc)
{
    ui::RECT client;
    GetClientRect(&client);
    for (ui::Wnd* button : {static_cast<ui::Wnd*>(&m_prevButton), static_cast<ui::Wnd*>(&m_nextButton),
                            static_cast<ui::Wnd*>(&m_todayButton)})
        if (button->GetSafeHwnd())
            ZE_ExcludeChildFromClip(m_hWnd, dc, button->GetSafeHwnd());
    dc->FillSolidRect(client, 0x101010);
    dc->SetBkMode(gdi::TRANSPARENT);
    // The font returned here is the DC's own and is put back at the end; the later selections only
    // switch between the calendar's fonts.
    gdi::HGDIOBJ oldFont = m_hFont ? dc->SelectObject(m_hFont) : nullptr;

    // Title between the month buttons, over their height.
    ui::RECT prev, next;
    m_prevButton.GetWindowRect(&prev);
    m_nextButton.GetWindowRect(&next);
    // The previous button's top right and the next button's bottom left corner span the title's
    // rectangle.
    ui::POINT p{prev.right, prev.top}, n{next.left, next.bottom};
    ScreenToClient(&p);
    ScreenToClient(&n);
    const std::u16string title = GetTitleText();
    ZE_DrawTextTransparent(dc, gdi::RECT{p.x, p.y, n.x, n.y}, reinterpret_cast<const VXWChar*>(title.c_str()),
                           int(title.size()), gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE, 0xFFFFFF);

    // Weekday captions.
    if (m_hWeekdayFont)
        dc->SelectObject(m_hWeekdayFont);
    for (int j = 0; j < 7; ++j) {
        // The same column formula as in GetDayCellRect, so each caption stands over its days.
        const int left = ZE_ScaleInt(kMargin + j * (kCell + kCellGap));
        gdi::RECT r{left, ZE_ScaleInt(kWeekdayTop), left + ZE_ScaleInt(kCell), ZE_ScaleInt(kWeekdayTop + kCell + 1)};
        ZE_DrawTextTransparent(dc, r, reinterpret_cast<const VXWChar*>(m_strWeekdays[j].c_str()),
                               int(m_strWeekdays[j].size()), gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                               0xFFFFFF);
    }
    if (m_hFont)
        dc->SelectObject(m_hFont);

    // Day cells.
    const int offset = ZE_CalendarDayOffset(m_shownMonth, m_nFirstDayOfWeek);
    const QDate today = QDate::currentDate();
    const int days = m_shownMonth.daysInMonth();
    for (int i = 0; i < 42; ++i) {
        const QDate date = m_shownMonth.addDays(i - offset);
        // A day outside the bounds leaves its cell empty, matching HitTestDate, which does not let
        // it be picked.
        if (!IsDateInRange(date))
            continue;
        const gdi::RECT cell = GetDayCellRect(i);
        // The day counted from the shown month's 1st. With an offset of 2 and 30 days, cell 0
        // gives -1, in the month before, and cell 32 gives 31, in the month after. Both are drawn
        // dimmed, without a disc or a selection colour.
        const int n = i - offset + 1;
        gdi::COLORREF colour = 0xFFFFFF;
        if (n < 1 || n > days) {
            colour = 0x666666;
        } else {
            const bool isToday = date == today;
            if (isToday || date == m_hovered) {
                // The painter lives only in this block, so it has ended before the number is drawn
                // through the DC.
                QPainter painter;
                if (dc->BeginPainter(painter)) {
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.setPen(Qt::NoPen);
                    // Today's disc wins over the hover disc when both apply.
                    painter.setBrush(isToday ? QColor(0x2C, 0x14, 0x18) : QColor(0x25, 0x25, 0x25));
                    painter.drawEllipse(QRectF(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top));
                }
            }
            if (isToday || date == m_date.date())
                colour = 0x5636F2;
        }
        const std::u16string number = Number("%d", date.day());
        gdi::RECT r{cell.left - 1, cell.top, cell.right - 1, cell.bottom};
        ZE_DrawTextTransparent(dc, r, reinterpret_cast<const VXWChar*>(number.c_str()), int(number.size()),
                               gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE, colour);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CZECalendar::PickAt(ui::POINT point)
{
    const QDate date = HitTestDate(point);
    m_pressed = date;
    if (date.isValid()) {
        // Only the day changes; the time of day set before is kept.
        m_date = QDateTime(date, m_date.time());
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW);
    }
    // Sent for every press, also one that hit no selectable day; m_date then still holds the
    // earlier choice.
    NotifyDateChanged();
}

// Sends the current moment rather than m_date, which is not changed here, so the selection moves
// only if the owner sets it. The view goes to today's month in any case, provided the window is
// still open.
void CZECalendar::ShowToday()
{
    QDateTime now = QDateTime::currentDateTime();
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        if (ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(25, 0, &now, this))
            m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED, reinterpret_cast<ui::LPARAM>(record));
    // The owner may have closed the window while handling the notification. The object itself has
    // to outlive that call.
    if (!m_hWnd)
        return;
    ui::SetFocus(m_hWnd);
    const QDate first(now.date().year(), now.date().month(), 1);
    if (first != m_shownMonth)
        m_shownMonth = first;
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

ui::BOOL CZECalendar::PreTranslateMessage(ui::MSG* msg)
{
    if (msg && msg->message == ui::WM_LBUTTONDOWN && m_pOwner) {
        // The month buttons act on the press, and the message is swallowed, so they never produce
        // a click of their own. The Today button is not caught here and comes back as WM_COMMAND.
        if (msg->hwnd == m_prevButton.GetSafeHwnd() || msg->hwnd == m_nextButton.GetSafeHwnd()) {
            if (msg->hwnd == m_prevButton.GetSafeHwnd())
                MovePrev();
            else
                MoveNext();
            RecalcLayout(true);
            // The owner hears of a month change too, with the selected date unchanged.
            NotifyDateChanged();
            return ui::TRUE;
        }
        if (msg->hwnd == m_hWnd) {
            PickAt(ui::POINT{ui::GET_X_LPARAM(msg->lParam), ui::GET_Y_LPARAM(msg->lParam)});
            return ui::TRUE;
        }
    }
    if (msg && msg->message == ui::WM_KEYDOWN && msg->wParam == ui::WPARAM(ui::VK_ESCAPE)) {
        RequestClose();
        return ui::TRUE;
    }
    return CZEWnd::PreTranslateMessage(msg);
}

ui::LRESULT CZECalendar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // A base that refuses creation ends it here, before any child window or tracker entry is
        // made.
        if (result == -1)
            return -1;
        CreateChildren();
        return result;
    }
    case WM_ERASEBKGND:
        // Paint fills the whole background itself, so erasing first would only cause flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (gdi::Dc* dc = BeginPaint(m_hWnd, &ps)) {
            Paint(dc);
            EndPaint(m_hWnd, &ps);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        // Reached only when nothing pre-translated the press.
        PickAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        // Single selection: the press picked the day already.
        m_pressed = QDate();
        return result;
    }
    case WM_MOUSEMOVE: {
        const QDate date = HitTestDate(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // Repaints only when the pointer reaches another day. Gaps and days out of range give an
        // invalid date, which clears the hover.
        if (date != m_hovered) {
            m_hovered = date;
            RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        break;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == ZE_CALENDAR_TODAY_ID && HIWORD(wParam) == BN_CLICKED) {
            ShowToday();
            return 0;
        }
        break;
    case WM_ACTIVATEAPP: {
        // The base runs first and its result is kept, because the owner may destroy the calendar
        // in RequestClose.
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (!wParam) // the application loses activation (an activation keeps it open)
            RequestClose();
        return result;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
