// The drop-down calendar and the date field: weekday captions and titles in
// each UI language, the day grid and its hit test, the today button against
// the bounds, the closing rules, month navigation and picked dates reaching
// the field's parent; the field's digit entry (month, day, four- and
// two-digit years, a year typed outside the bounds), the clamp, the drop
// button and the parts hidden under it. At the process's scale.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "ProcessScale.h"
#include "ZECalendar.h"
#include "ZEDateTimeCtrl.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

// Readable dates in failure messages.
void PrintTo(const QDate& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }
// It stands in the global namespace, where QDateTime is declared, because the test library finds
// it by argument lookup. The ISO format leaves out milliseconds, so two values that differ only
// there print alike.
void PrintTo(const QDateTime& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }

namespace {

using namespace ui;

// Taken once at start-up. The bounds built from it lie a whole day away, so the seconds that pass
// before a test uses it make no difference.
const QDateTime kNow = QDateTime::currentDateTime();

// Builds a message to hand straight to PreTranslateMessage, without going through the queue.
// Members not set here stay zero.
MSG Msg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return msg;
}

// Fixture shared by the calendar and the field tests, with a recording parent that plays the
// owner. OpenCalendar and MakeField both drain and clear the log at their end, so a test counts
// only what happens after its control is ready.
class DateCtrlsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 400, 400);
        spy->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The capture is given up while the window that may hold it still exists. After that the
        // controls go before their parent, the queue is drained, and the resources and the font
        // cache go last, in the reverse order of SetUp.
        if (GetCapture())
            ReleaseCapture();
        calendar.reset();
        field.reset();
        spy.reset();
        testkit::DrainPosted();
        resources.reset();
        ZE_ReleaseUIFontCache();
    }
    // The first day is 0 for Sunday and 1 for Monday, and a bound left as nullopt means no limit
    // on that side. Everything is set before Open.
    void OpenCalendar(const QDate& date, int firstDay = 0, std::optional<QDateTime> minimum = std::nullopt,
                      std::optional<QDateTime> maximum = std::nullopt)
    {
        calendar = std::make_unique<CZECalendar>(spy.get());
        // The odd time of day lets a test see that picking another day keeps the time.
        calendar->SetDate(QDateTime(date, QTime(9, 30)));
        calendar->SetFirstDayOfWeek(firstDay);
        calendar->SetMinMax(minimum, maximum);
        ASSERT_TRUE(calendar->Open());
        testkit::DrainPosted();
        spy->Clear();
    }
    void MakeField(int width = 200)
    {
        field = std::make_unique<CZEDateTimeCtrl>();
        // The id 12 is what the digit test later expects in the wParam of each WM_COMMAND.
        ASSERT_TRUE(ZE_CreateZEWnd(field.get(), WS_CHILD | WS_VISIBLE, nullptr, spy.get(), 12));
        // Width is given unscaled, so expected sizes in the tests must go through ZE_ScaleInt as
        // well.
        field->MoveWindow(ZE_ScaleInt(20), ZE_ScaleInt(20), ZE_ScaleInt(width), ZE_ScaleInt(26));
        testkit::DrainPosted();
        spy->Clear();
    }
    static POINT Centre(const gdi::RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    std::unique_ptr<CZEUIResources> resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZECalendar> calendar;
    std::unique_ptr<CZEDateTimeCtrl> field;
};

using CalendarTest = DateCtrlsFixture;
using DateTimeTest = DateCtrlsFixture;

TEST_F(CalendarTest, CaptionsAndTitleFollowTheUiLanguage)
{
    // The captions are listed in display order: with first day 1 index 0 is Monday and index 6
    // Sunday, with first day 0 the same names move on by one place.
    const struct {
        int language, firstDay;
        std::u16string captions[7];
        std::u16string title;
    } cases[] = {
        {ZE_LANGUAGE_ENGLISH, 1, {u"MON", u"TUE", u"WED", u"THU", u"FRI", u"SAT", u"SUN"}, u"Dec 2026"},
        {ZE_LANGUAGE_ENGLISH, 0, {u"SUN", u"MON", u"TUE", u"WED", u"THU", u"FRI", u"SAT"}, u"Dec 2026"},
        {ZE_LANGUAGE_KOREAN, 1, {u"월", u"화", u"수", u"목", u"금", u"토", u"일"}, u"2026년 12월"},
        {3, 0, {u"日", u"月", u"火", u"水", u"木", u"金", u"土"}, u"2026年12月"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " first day " << c.firstDay);
        ASSERT_TRUE(resources->LoadLanguageModule(c.language));
        OpenCalendar(QDate(2026, 12, 14), c.firstDay);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(calendar->GetWeekdayCaption(i), c.captions[i]) << i;
        EXPECT_EQ(calendar->GetTitleText(), c.title);
        // The calendar is closed before the next round loads another language, so each case reads
        // texts from a window opened under its own language.
        calendar.reset();
    }
    // A table text is a format only for its "%s" marks.
    EXPECT_EQ(ZE_FormatTextArgs(u"%d %s %s %s %", u"a", u"b"), u"%d a b  %");
}

TEST_F(CalendarTest, TheGridStartsAtTheFirstDayOfTheWeekAndHitsOnlyDaysInRange)
{
    // 1 December 2026 is a Tuesday.
    EXPECT_EQ(ZE_CalendarDayOffset(QDate(2026, 12, 1), 0), 2);
    // The offset is the number of cells before the 1st. A Tuesday has Sunday and Monday before it
    // in a Sunday week, but only Monday in a Monday week.
    EXPECT_EQ(ZE_CalendarDayOffset(QDate(2026, 12, 1), 1), 1);
    EXPECT_EQ(ZE_CalendarDayOffset(QDate(2026, 11, 1), 0), 0); // a Sunday
    // The largest offset: a Sunday comes last in a week that starts on Monday.
    EXPECT_EQ(ZE_CalendarDayOffset(QDate(2026, 11, 1), 1), 6);

    // The minimum is the start of the 3rd and the maximum the last second of the 30th, so both end
    // days belong to the range and must be hit.
    OpenCalendar(QDate(2026, 12, 14), 1, QDateTime(QDate(2026, 12, 3), QTime(0, 0)),
                 QDateTime(QDate(2026, 12, 30), QTime(23, 59, 59)));
    RECT window;
    calendar->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), ZE_ScaleInt(236));
    EXPECT_EQ(window.Height(), ZE_ScaleInt(261));
    RECT owner;
    spy->GetWindowRect(&owner);
    EXPECT_EQ(window.left, owner.left);
    // The calendar hangs under its owner, left edges aligned, with a gap of 6 scaled units.
    EXPECT_EQ(window.top, owner.bottom + ZE_ScaleInt(6));

    // With Monday first, cell 0 is 30 November, so in this month a cell's index equals its day in
    // December.
    const struct {
        int cell;
        QDate date; // invalid: no date there
    } cases[] = {
        {0, QDate()},              // 30 November: before the minimum
        {1, QDate()},              // 1 December, before the minimum
        {3, QDate(2026, 12, 3)},   // the minimum itself
        {14, QDate(2026, 12, 14)}, {30, QDate(2026, 12, 30)},
        {31, QDate()},             // 31 December: after the maximum
    };
    for (const auto& c : cases) {
        const gdi::RECT r = calendar->GetDayCellRect(c.cell);
        EXPECT_EQ(r.right - r.left, ZE_ScaleInt(24));
        // A miss is an invalid date, and two null QDate values compare equal, so one comparison
        // serves hits and misses.
        EXPECT_EQ(calendar->HitTestDate(Centre(r)), c.date) << c.cell;
    }
    // Cell 8 is one column and one row on from cell 0. The step is 40 - 8 = 32 across and 99 - 67
    // = 32 down, which leaves a gap of 8 between cells 24 wide.
    const gdi::RECT first = calendar->GetDayCellRect(0), ninth = calendar->GetDayCellRect(8);
    EXPECT_EQ(first.left, ZE_ScaleInt(8));
    EXPECT_EQ(first.top, ZE_ScaleInt(67));
    EXPECT_EQ(ninth.left, ZE_ScaleInt(40));
    EXPECT_EQ(ninth.top, ZE_ScaleInt(99));
    EXPECT_FALSE(calendar->HitTestDate(POINT{first.right + 1, first.top + 2}).isValid()); // the gap between cells
}

TEST_F(CalendarTest, TodayAndTheHoveredDaySitOnDiscsAndDaysOutOfBoundsAreNotDrawn)
{
    const QDate today = QDate::currentDate();
    // The bound below is eight days before the next month's 1st, which cuts off seven days: a
    // month of 31 days ends at the 24th, one of 28 at the 21st.
    const QDate first(today.year(), today.month(), 1);
    // The bound ends the month before its last week, so the last row is empty.
    const QDate last = first.addMonths(1).addDays(-8);
    const int offset = ZE_CalendarDayOffset(first, 0);
    // One second before the following midnight, so the last day itself is still inside.
    OpenCalendar(today, 0, std::nullopt, QDateTime(last.addDays(1), QTime(0, 0)).addSecs(-1));
    // Samples 3 scaled units in from the cell's left side at half height. A plain day shows the
    // background there although its number is drawn, so the pixel tells a disc from text.
    auto discAt = [&](const QImage& shot, int cell) {
        const gdi::RECT r = calendar->GetDayCellRect(cell);
        return shot.pixelColor(r.left + ZE_ScaleInt(3), (r.top + r.bottom) / 2);
    };
    // Counts the pixels that differ from the background; zero means nothing at all was drawn in
    // the cell.
    auto inked = [&](const QImage& shot, int cell) {
        const gdi::RECT r = calendar->GetDayCellRect(cell);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += shot.pixelColor(x, y) != QColor(0x10, 0x10, 0x10);
        return n;
    };
    // Cells count from 0 and days from 1: the 14th in a month with offset 2 is cell 2 + 14 - 1 =
    // 15.
    const int todayCell = offset + today.day() - 1;
    // This is the 1st, or the 2nd when today is the 1st. Both lie before the bound in any month,
    // so the cell is drawn whatever day the test runs.
    const int otherCell = todayCell == offset ? offset + 1 : offset; // another day of the month
    QImage shot = testkit::Render(calendar->GetSafeHwnd());
    ASSERT_FALSE(shot.isNull());
    // In the month's last seven days today lies after the bound and has no disc to look at.
    if (today <= last)
        EXPECT_EQ(discAt(shot, todayCell), QColor(0x2C, 0x14, 0x18));
    EXPECT_EQ(discAt(shot, otherCell), QColor(0x10, 0x10, 0x10));
    EXPECT_GT(inked(shot, otherCell), 0);
    const gdi::RECT hover = calendar->GetDayCellRect(otherCell);
    calendar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM((hover.left + hover.right) / 2, (hover.top + hover.bottom) / 2));
    shot = testkit::Render(calendar->GetSafeHwnd());
    EXPECT_EQ(discAt(shot, otherCell), QColor(0x25, 0x25, 0x25));
    // The grid has six rows of seven. The latest cell a month can reach is 6 + 31 - 1 = 36, so
    // cell 41 is past the bound in every month.
    const int lastRow = 41; // the bottom-right cell lies after the bound
    EXPECT_EQ(inked(shot, lastRow), 0);
    EXPECT_FALSE(calendar->HitTestDate(Centre(calendar->GetDayCellRect(lastRow))).isValid());
}

TEST_F(CalendarTest, TodayIsOfferedOnlyInsideTheBounds)
{
    // 30 February does not exist, so this value is set but invalid. As a minimum it must disable
    // the button, unlike nullopt, which means no bound.
    const QDateTime invalid(QDate(2026, 2, 30), QTime(0, 0));
    const struct {
        const char* name;
        std::optional<QDateTime> minimum, maximum;
        bool enabled;
    } cases[] = {
        {"no bounds", std::nullopt, std::nullopt, true},
        {"around now", kNow.addDays(-1), kNow.addDays(1), true},
        {"minimum tomorrow", kNow.addDays(1), std::nullopt, false},
        {"maximum yesterday", std::nullopt, kNow.addDays(-1), false},
        {"a minimum that is no date", invalid, std::nullopt, false},
    };
    for (const auto& c : cases) {
        OpenCalendar(kNow.date(), 0, c.minimum, c.maximum);
        EXPECT_EQ(bool(IsWindowEnabled(calendar->m_todayButton.GetSafeHwnd())), c.enabled) << c.name;
        calendar.reset();
    }
}

TEST_F(CalendarTest, ClosesOnEscapeOutsideClicksAndDeactivationButNotOnTheOwner)
{
    OpenCalendar(QDate(2026, 12, 14));
    // Returns how many close requests came since the last call, then clears the log, so each
    // expectation covers one action and a doubled request would show as 2. The calendar only asks
    // to be closed and stays alive, which is why one window can serve the whole test.
    auto closes = [&] {
        testkit::DrainPosted();
        int n = 0;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            n += m.wParam == ZE_CALENDAR_CLOSE && m.lParam == 0;
        spy->Clear();
        return n;
    };
    RECT owner, window;
    spy->GetWindowRect(&owner);
    calendar->GetWindowRect(&window);
    // The click is given in screen coordinates. The owner is exempt because it deals with its own
    // clicks: the date field closes the calendar itself when its drop button is pressed again.
    calendar->OnOutsideClick(1, QPoint(owner.left + 5, owner.top + 5), 0);
    EXPECT_EQ(closes(), 0) << "a click on the owner keeps it open";
    calendar->OnOutsideClick(1, QPoint(window.left + 5, window.top + 5), 0);
    EXPECT_EQ(closes(), 0) << "a click inside";
    calendar->OnOutsideClick(1, QPoint(owner.right + 300, window.bottom + 300), 0);
    EXPECT_EQ(closes(), 1);
    MSG escape = Msg(calendar->GetSafeHwnd(), WM_KEYDOWN, WPARAM(VK_ESCAPE), 0);
    // True means that the key was consumed and goes no further.
    EXPECT_TRUE(calendar->PreTranslateMessage(&escape));
    EXPECT_EQ(closes(), 1);
    calendar->SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_EQ(closes(), 0) << "the application becoming active";
    calendar->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(closes(), 1);
    EXPECT_TRUE(calendar->HitTest(QPoint(window.left + 1, window.top + 1)));
}

TEST_F(CalendarTest, MonthButtonsAndDayClicksTellTheOwnerTheDate)
{
    OpenCalendar(QDate(2026, 12, 14));
    std::vector<QDateTime> dates;
    // The date is copied while the message is being delivered, so no check depends on the pointer
    // afterwards. The filter lets only date messages through, not close requests.
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == ZE_CTRL_NOTIFY && m.wParam == 26 && m.kind == 25)
            dates.push_back(*static_cast<const QDateTime*>(m.valuePointer));
    };
    MSG next = Msg(calendar->m_nextButton.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // The message is addressed to the button but handed to the calendar, which acts on the press
    // alone; no release follows.
    EXPECT_TRUE(calendar->PreTranslateMessage(&next));
    EXPECT_EQ(calendar->GetShownMonth(), QDate(2027, 1, 1));
    MSG prev = Msg(calendar->m_prevButton.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(calendar->PreTranslateMessage(&prev));
    EXPECT_TRUE(calendar->PreTranslateMessage(&prev));
    // Two steps back from January 2027 cross the year's end to November 2026.
    EXPECT_EQ(calendar->GetShownMonth(), QDate(2026, 11, 1));
    // Changing the month reports a date too, one for each of the three presses. They are counted
    // without draining the queue, so they arrive as sent messages.
    ASSERT_EQ(dates.size(), 3u);

    // 1 November 2026 is a Sunday: cell 5 is the 6th, its time kept.
    const POINT at = Centre(calendar->GetDayCellRect(5));
    MSG press = Msg(calendar->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(calendar->PreTranslateMessage(&press));
    calendar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(dates.size(), 4u);
    // With offset 0 cell 5 is the 6th, and 9:30 is the time OpenCalendar set.
    EXPECT_EQ(dates.back(), QDateTime(QDate(2026, 11, 6), QTime(9, 30)));
    EXPECT_EQ(calendar->GetDate(), dates.back());

    calendar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(calendar->GetHoveredDate(), QDate(2026, 11, 6));

    // Stands in for a click on the button by sending the command it would give its parent.
    calendar->SendMessage(WM_COMMAND, ZE_CALENDAR_TODAY_ID, LPARAM(calendar->m_todayButton.GetSafeHwnd()));
    ASSERT_EQ(dates.size(), 5u);
    EXPECT_EQ(dates.back().date(), QDate::currentDate());
    // Choosing today also brings the shown month back from November 2026 to the current one.
    EXPECT_EQ(calendar->GetShownMonth(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
}

TEST_F(DateTimeTest, DigitsFillThePartsAndMoveOn)
{
    // The part index follows the language's order: English has month, day, year and Korean has the
    // year first. A month of 1 waits for a second digit, while 3 moves on at once because no month
    // starts with it; 15 and day 35 are refused and leave the date alone. Year digits replace the
    // old year from the left: 1999 becomes 2999, 2099, 2029, 2026. With 29 February each of those
    // years is refused, yet the fourth digit still moves on.
    const struct {
        const char* name;
        int language;
        int part; // index of the part typed into
        QDate start;
        std::vector<int> digits;
        std::vector<QDate> dates; // after each digit
        int endKind;              // the current part kind at the end
    } cases[] = {
        {"month 1, 2", ZE_LANGUAGE_ENGLISH, 0, QDate(2026, 5, 10), {1, 2},
         {QDate(2026, 1, 10), QDate(2026, 12, 10)}, ZE_DT_PART_DAY},
        {"month 3", ZE_LANGUAGE_ENGLISH, 0, QDate(2026, 5, 10), {3}, {QDate(2026, 3, 10)}, ZE_DT_PART_DAY},
        {"month 1, 5", ZE_LANGUAGE_ENGLISH, 0, QDate(2026, 5, 10), {1, 5},
         {QDate(2026, 1, 10), QDate(2026, 1, 10)}, ZE_DT_PART_DAY},
        {"day 3, 5", ZE_LANGUAGE_ENGLISH, 1, QDate(2026, 5, 10), {3, 5},
         {QDate(2026, 5, 3), QDate(2026, 5, 3)}, ZE_DT_PART_DAY},
        {"year 2, 0, 2, 6", ZE_LANGUAGE_KOREAN, 0, QDate(1999, 5, 10), {2, 0, 2, 6},
         {QDate(2999, 5, 10), QDate(2099, 5, 10), QDate(2029, 5, 10), QDate(2026, 5, 10)}, ZE_DT_PART_MONTH},
        {"a year without the day keeps the date whole", ZE_LANGUAGE_KOREAN, 0, QDate(2024, 2, 29), {2, 0, 2, 3},
         {QDate(2024, 2, 29), QDate(2024, 2, 29), QDate(2024, 2, 29), QDate(2024, 2, 29)}, ZE_DT_PART_MONTH},
        {"year as the last part starts over", ZE_LANGUAGE_ENGLISH, 2, QDate(1999, 5, 10), {2, 0, 2, 6, 1},
         {QDate(2999, 5, 10), QDate(2099, 5, 10), QDate(2029, 5, 10), QDate(2026, 5, 10), QDate(1026, 5, 10)},
         ZE_DT_PART_YEAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(resources->LoadLanguageModule(c.language));
        MakeField();
        field->SetDate(QDateTime(c.start, QTime(0, 0)));
        field->SelectPart(c.part);
        std::vector<QDate> seen;
        for (int d : c.digits) {
            // Digits go straight to the handler, and the date is read after each one because the
            // steps between matter as much as the result.
            field->OnDigit(d);
            seen.push_back(field->GetDate().date());
        }
        EXPECT_EQ(seen, c.dates);
        EXPECT_EQ(field->GetCurrentPartKind(), c.endKind);
        // Every accepted digit: WM_COMMAND with the id, then code 26.
        const auto notes = spy->Of(ZE_CTRL_NOTIFY);
        const auto commands = spy->Of(WM_COMMAND);
        // The two messages come in pairs. A refused digit adds to neither, so the counts are
        // compared with each other and not with the number of digits.
        EXPECT_EQ(notes.size(), commands.size());
        for (const auto& m : commands)
            EXPECT_EQ(m.wParam, 12u);
        field.reset();
    }
}

TEST_F(DateTimeTest, TwoDigitYearsAndYearsOutsideTheBounds)
{
    ASSERT_TRUE(resources->LoadLanguageModule(ZE_LANGUAGE_KOREAN));
    MakeField();
    field->m_bTwoDigitYear = true;
    // Two-digit years fall in the hundred years that end at the pivot: 3 gives 2003, but 30 would
    // give 2030, past 2029, and so becomes 1930.
    field->m_nPivotYear = 2029;
    field->SetDate(QDateTime(QDate(1999, 5, 10), QTime(0, 0)));
    field->SelectPart(0);
    field->OnDigit(3);
    EXPECT_EQ(field->GetDate().date().year(), 2003);
    field->OnDigit(0);
    EXPECT_EQ(field->GetDate().date().year(), 1930);
    EXPECT_EQ(field->GetCurrentPartKind(), ZE_DT_PART_MONTH);

    // Refused years are kept while typing; the fourth digit clamps.
    const QDateTime low(QDate(2020, 1, 1), QTime(0, 0)), high(QDate(2030, 12, 31), QTime(0, 0));
    field->m_bTwoDigitYear = false;
    field->SetRange(low, high);
    field->SetDate(QDateTime(QDate(2025, 5, 10), QTime(0, 0)));
    field->SelectPart(0);
    // Drops the messages of the two-digit part so that the count at the end covers the four digits
    // below alone.
    spy->Clear();
    std::vector<int> years;
    // Over 2025 the digits give 1025, 1925 and 1995, all below the minimum but kept, since
    // otherwise no year could be typed digit by digit. The fourth makes 1999, which is clamped.
    for (int d : {1, 9, 9, 9}) {
        field->OnDigit(d);
        years.push_back(field->GetDate().date().year());
    }
    EXPECT_EQ(years, (std::vector<int>{1025, 1925, 1995, 2020}));
    // The clamp replaces the whole date and not just the year: 10 May becomes 1 January.
    EXPECT_EQ(field->GetDate(), low);
    EXPECT_EQ(field->GetCurrentPartKind(), ZE_DT_PART_MONTH);
    EXPECT_EQ(spy->Of(ZE_CTRL_NOTIFY).size(), 1u); // only the clamp changed the date for the owner
}

TEST_F(DateTimeTest, TheDateIsClampedToSetBoundsWhenTheFocusLeaves)
{
    MakeField();
    const QDateTime low(QDate(2024, 3, 1), QTime(0, 0)), high(QDate(2024, 3, 31), QTime(0, 0));
    field->SetRange(low, high);
    // SetDate takes a date outside the range as it is; the clamp comes only when the focus leaves
    // or ClampToRange is called.
    field->SetDate(QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    SetFocus(field->GetSafeHwnd());
    SetFocus(spy->GetSafeHwnd());
    testkit::DrainPosted();
    EXPECT_EQ(field->GetDate(), low);
    field->SetDate(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    field->ClampToRange();
    EXPECT_EQ(field->GetDate(), high);
    // One message for each clamp; the SetDate calls add none.
    EXPECT_EQ(spy->Of(ZE_CTRL_NOTIFY).size(), 2u);
    // Without bounds the clamp has nothing to do, so the date stays and the count remains 2.
    field->SetRange(std::nullopt, std::nullopt);
    field->SetDate(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    field->ClampToRange();
    EXPECT_EQ(field->GetDate().date(), QDate(1900, 1, 1));
    EXPECT_EQ(spy->Of(ZE_CTRL_NOTIFY).size(), 2u);
}

TEST_F(DateTimeTest, TheDropButtonOpensTheCalendarWhosePickReachesTheParent)
{
    MakeField();
    field->SetDate(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    const gdi::RECT drop = field->GetDropRect();
    RECT client;
    field->GetClientRect(&client);
    EXPECT_EQ(drop.right, client.right - ZE_ScaleInt(10));
    EXPECT_EQ(drop.right - drop.left, ZE_ScaleInt(20));
    const POINT at = Centre(drop);
    field->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    field->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // GetCalendar returns null while no calendar is open, and the rest of the test uses that to
    // tell open from closed.
    CZECalendar* open = field->GetCalendar();
    ASSERT_NE(open, nullptr);
    RECT fieldRect, calendarRect;
    field->GetWindowRect(&fieldRect);
    open->GetWindowRect(&calendarRect);
    // The calendar is placed against the field and not against the field's parent.
    EXPECT_EQ(calendarRect.left, fieldRect.left);
    EXPECT_EQ(calendarRect.top, fieldRect.bottom + ZE_ScaleInt(6));
    EXPECT_EQ(open->GetShownMonth(), QDate(2026, 12, 1));

    std::vector<QDateTime> dates;
    // A picked date takes two steps: the calendar tells the field, and the field takes it and
    // passes it on to the spy.
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == ZE_CTRL_NOTIFY && m.wParam == 26 && m.kind == 25)
            dates.push_back(*static_cast<const QDateTime*>(m.valuePointer));
    };
    const POINT day = Centre(open->GetDayCellRect(20)); // 1 December is a Tuesday: cell 20 is the 19th
    open->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(day.x, day.y));
    open->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(day.x, day.y));
    ASSERT_EQ(dates.size(), 1u);
    // 8:00 comes from the field's own date, so the time survives the trip through the calendar.
    EXPECT_EQ(dates[0], QDateTime(QDate(2026, 12, 19), QTime(8, 0)));
    EXPECT_EQ(field->GetDate(), dates[0]);

    // An invalid date is passed on but not taken.
    field->SendMessage(ZE_CTRL_NOTIFY, 26, LPARAM(ZE_NewNotifyData(25, 0, nullptr, open)));
    // The first message is the pick and the second the invalid date passed on.
    ASSERT_EQ(spy->Of(ZE_CTRL_NOTIFY).size(), 2u);
    EXPECT_EQ(field->GetDate(), dates[0]);

    // Escape: the calendar asks, the field closes it.
    MSG escape = Msg(open->GetSafeHwnd(), WM_KEYDOWN, WPARAM(VK_ESCAPE), 0);
    EXPECT_TRUE(open->PreTranslateMessage(&escape));
    // The field has let go of the calendar by now, so the pointer in open must not be used after
    // this.
    EXPECT_EQ(field->GetCalendar(), nullptr);
    testkit::DrainPosted();

    // A second press of the drop button closes it.
    field->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    ASSERT_NE(field->GetCalendar(), nullptr);
    // The press alone toggles the calendar; no release is sent in between.
    field->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(field->GetCalendar(), nullptr);
    // So does a click on a part.
    field->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    ASSERT_NE(field->GetCalendar(), nullptr);
    const POINT part = Centre(field->GetPartRect(1));
    field->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(part.x, part.y));
    EXPECT_EQ(field->GetCalendar(), nullptr);
    // The click does both jobs at once: it closes the calendar and selects the part under it.
    EXPECT_EQ(field->GetCurrentPart(), 1);
    testkit::DrainPosted();
}

TEST_F(DateTimeTest, APartRightOfTheDropButtonIsNotDrawn)
{
    // Of the 80 units the button and its margin take the rightmost 30, too little room for all
    // three parts.
    MakeField(80);
    const gdi::RECT drop = field->GetDropRect();
    int hidden = 0;
    for (int i = 0; i < 3; ++i) {
        // Only the part's left edge counts: a part that starts before the button and runs under it
        // is still drawn.
        const bool right = field->GetPartRect(i).left >= drop.left;
        EXPECT_EQ(field->IsPartDrawn(i), !right) << i;
        hidden += right;
    }
    // Makes sure the narrow field really hid something; otherwise the loop could pass without
    // testing the rule.
    EXPECT_GT(hidden, 0);
    MakeField(200);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(field->IsPartDrawn(i)) << i;
}

} // namespace
