// CZECalendar: the drop-down month calendar of the date field. A pop-up
// owned by the field (its "owner") showing one month: a title with the
// previous-month, next-month and today buttons, weekday captions in the UI
// language starting at the first day of the week, and 6 rows of day cells
// (today and the hovered day on a disc, the selected day and today in the
// accent colour, neighbouring months' days in grey). Every date change goes
// to the owner as ZE_CTRL_NOTIFY 26 with a kind-25 record whose value points
// at a QDateTime (valid during the call); a close request is
// ZE_CTRL_NOTIFY 5 with lParam 0 (Escape, a click outside the calendar and
// the owner, the application losing activation). The owner destroys the
// calendar. Days outside the minimum–maximum range are neither drawn nor
// picked. UI thread only.
#pragma once

#include <optional>
#include <string>

#include <QDate>
#include <QDateTime>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEListener.h"
#include "ZENotifyCodes.h"
#include "ZEWnd.h"

inline constexpr ui::UINT ZE_CALENDAR_TODAY_ID = 11432;
inline constexpr int ZE_CALENDAR_TODAY_TEXT = 7799, ZE_CALENDAR_TITLE_TEXT = 7801;
// The owner's close request (a chosen date comes as ZE_NOTIFY_VALUE_CHANGED).
inline constexpr ui::WPARAM ZE_CALENDAR_CLOSE = ZE_NOTIFY_POPUP_CLOSE;

// A calendar button: its face colour, then its picture or text.
class CZECalendarButton : public CZEButton, public CZEBtnContents {
public:
    CZECalendarButton() : CZEBtnContents(this) {}
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

// Offset of day 1 in the grid: (weekday of day 1, 0 Sunday, − first day of
// the week + 7) mod 7.
int ZE_CalendarDayOffset(const QDate& firstOfMonth, int firstDayOfWeek);

// "%s" replaced by the arguments in turn (a table text used as a format;
// other characters are kept as they stand, so any text is safe).
std::u16string ZE_FormatTextArgs(const std::u16string& format, const std::u16string& first,
                                 const std::u16string& second);

class CZECalendar : public CZEWnd, public CZEMouseCmdListener {
public:
    explicit CZECalendar(ui::Wnd* owner);
    ~CZECalendar() override;

    // Settings before Open.
    void SetDate(const QDateTime& date);
    const QDateTime& GetDate() const { return m_date; }
    // 0 Sunday … 6 Saturday.
    void SetFirstDayOfWeek(int day) { m_nFirstDayOfWeek = ((day % 7) + 7) % 7; }
    int GetFirstDayOfWeek() const { return m_nFirstDayOfWeek; }
    // nullopt: no bound; a bound that is not a valid date disables today.
    void SetMinMax(std::optional<QDateTime> minimum, std::optional<QDateTime> maximum);

    // Creates the pop-up below the owner (6 down from its bottom-left) and
    // shows it; false when the window could not be made.
    bool Open();

    void MovePrev();
    void MoveNext();
    void RecalcLayout(bool redraw);
    void NotifyDateChanged();
    void RequestClose();
    virtual bool IsPointOnOwner(const QPoint& screen);

    // The month shown (its day 1).
    QDate GetShownMonth() const { return m_shownMonth; }
    // Cell i (0–41, row-major) in client coordinates.
    gdi::RECT GetDayCellRect(int index) const;
    // The date of the cell under a client point; invalid off the cells, on
    // an empty cell or outside the bounds.
    QDate HitTestDate(ui::POINT point) const;
    std::u16string GetTitleText() const;
    const std::u16string& GetWeekdayCaption(int column) const { return m_strWeekdays[column % 7]; }
    const QDate& GetHoveredDate() const { return m_hovered; }
    bool IsDateInRange(const QDate& date) const;

    // Pop-up tracker listener: screen points.
    int OnMouseCommand(int, uint32_t) override { return 0; }
    bool HitTest(const QPoint& point) override;
    void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) override;

    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    CZECalendarButton m_prevButton;
    CZECalendarButton m_nextButton;
    CZECalendarButton m_todayButton;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void CreateChildren();
    void Paint(gdi::Dc* dc);
    void PickAt(ui::POINT point);
    void ShowToday();

    ui::Wnd* m_pOwner;
    gdi::HFONT m_hFont = nullptr;
    gdi::HFONT m_hWeekdayFont = nullptr;
    std::u16string m_strWeekdays[7];
    QDateTime m_date;
    QDate m_shownMonth;
    QDate m_hovered;
    QDate m_pressed;
    int m_nFirstDayOfWeek = 0;
    std::optional<QDateTime> m_min;
    std::optional<QDateTime> m_max;
    int m_nLanguage = 0;
};
