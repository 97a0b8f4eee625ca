// The widget shape clips' records: the pie chart, the progress bars and
// circle, the analog and digital clocks, the date and the two timers. A
// frame panel's frame block sits among its rows (frameAfter); the rows list
// the controls in screen order, an order list the whole-write order.
#include "ZEUnitFamilies.h"
#include "ZEUnitRowMakers.h"
#include "ZEUnitWidgetHooks.h"

using namespace zeunitrows;

namespace {

// The date formats (items 0-11) and the timers' time formats (0-1).
constexpr int kDateFormats[] = {10200, 10201, 10202, 10203, 10204, 10205, 10206, 10207, 10208, 10209, 10210, 10211};
// The two entries match the item count of 2 in the timers' Combo row, so a format added here needs
// that count raised as well. kDateFormats is tied to its count of 12 in the same way.
constexpr int kTimeFormats[] = {10212, 10213};

// ---- Pie chart: the settings page (the items page is its hook's) -----------

constexpr SZE_ADJUST_ROW kPieChart[] = {
    Slider(6699, 101, 5, 1, 10),
    FloatOver(6685, 102, 0, 0, 100, 100),
    Gap({.kind = ZE_ADJ_NOTE, .label = 7077, .place = ZE_ADJ_PLACE_INDENT}, 6),
    Check(6575, 100, 10503, 1),
    When(Gap(Tenths(6167, 103, 25, 0, 50), 6), 3)};
// The first three ids are labels of the rows above; 6684 is on none of them.
constexpr int kPieChartMeasure[] = {6699, 6685, 6167, 6684};
// The entries are indexes into kPieChart, not parameter ids. Row 2 is a note with nothing to
// write, so it is left out. The check in row 3 comes before row 4, which depends on it, giving
// parameters 101, 100, 102, 103. Inserting a row shifts these indexes and the 3 inside When.
constexpr int kPieChartOrder[] = {0, 3, 1, 4};

// ---- Progress widgets --------------------------------------------------------

constexpr SZE_ADJUST_ROW kProgressBar[] = {Colour(6011, 103, 0x0000FF), When(Colour(6703, 104, 0xFFFFFF, true), 4),
                                           Tenths(6167, 102, 10, 5, 50), Slider(6688, 100, 100, 0, 100),
                                           Check(6704, 101, 10817, 1)};
// These are label ids, not row indexes, so moving a row leaves this list valid, while a changed
// label must be changed here too.
constexpr int kProgressBarMeasure[] = {6688, 6167, 6703};
// The check in row 4 is written first although it is last on screen, because the second colour in
// row 1 depends on it. The parameters go out as 101, 103, 104, 102, 100.
constexpr int kProgressBarOrder[] = {4, 0, 1, 2, 3};

// The 2 in When is the position of the check in this array, so the check must stay third or the
// number must follow it.
constexpr SZE_ADJUST_ROW kProgressBar02[] = {Colour(6011, 101, 0x0000FF), When(Colour(6703, 102, 0xFFFFFF, true), 2),
                                             Check(6704, 100, 10817, 0)};
// Of these ids only 6703 labels a row of this panel.
constexpr int kProgressBar02Measure[] = {6216, 6061, 6703};
// The check goes first again, followed by the two colours: parameters 100, 101, 102.
constexpr int kProgressBar02Order[] = {2, 0, 1};

// Row 5 hangs on the check in row 4. ProgressCircle() also passes row position 2 as frameAfter, so
// inserting or moving rows touches both numbers as well as the order list.
constexpr SZE_ADJUST_ROW kProgressCircle[] = {
    Popup(6035, 101, 23, 3, 3),   Colour(6690, 104, 0xFFFFFF),     Colour(6691, 105, 0xFFFFFF, true),
    Slider(6688, 100, 100, 0, 100), Check(6575, 102, 10503, 1), When(Gap(Tenths(6167, 103, 25, 0, 50), 6), 4)};
// 6687 labels no row here; it is the scale label that ProgressCircle() sets on the record.
constexpr int kProgressCircleMeasure[] = {6688, 6167, 6687};
// Screen order and write order differ: the check (102) leads, then the colours (104, 105), the
// popup (101), the slider (100) and last the row that depends on the check (103).
constexpr int kProgressCircleOrder[] = {4, 1, 2, 0, 3, 5};

// ---- Analog clock ------------------------------------------------------------
// Current time (row 11) stops the clock's time rows; the seconds and the
// second hand's colour follow the second hand (12); transparency (2) turns
// the fifth colour off.

constexpr SZE_ADJUST_ROW kAnalogClock[] = {
    Note(7730, 16),
    When(Colour(7679, 110, 0xC8C8C8), 2, true),
    Between(Check(7176, 103, 11159, 1)),
    Colour(7678, 109, 0xFFFFFF, true),
    When(Grouped(Slider(7677, 100, 10, 0, 11)), 11, true),
    Hand(7732, 106, 0xFF0000),
    When(Grouped(Slider(7091, 101, 10, 0, 59)), 11, true),
    Hand(7732, 107, 0x00FF00),
    AndWhen(When(Grouped(Slider(7520, 102, 30, 0, 59)), 11, true), 12),
    When(Hand(7732, 108, 0x0000FF), 12),
    When(Grouped(Slider(6783, 111, 1, 0, 3600)), 11, true),
    Check(7680, 105, 11377, 0),
    Check(7681, 104, 11376, 1, true)};
// The grouped rows' labels are kept out of this list and have their own below.
constexpr int kAnalogClockMeasure[] = {6061, 7730};
// The first four ids are the labels of the Grouped rows. 7679 is the label of the colour in row 1,
// which is not wrapped in Grouped.
constexpr int kAnalogClockGroup[] = {7677, 7091, 7520, 6783, 7679};
// All rows but the note in row 0 appear once. Traced through the rows, the parameters run 106 to
// 110 for the colours, 100 to 102 and 111 for the sliders, then 103, 104 and 105 for the checks.
// The current-time check in row 11 is thus written after the time values it governs.
constexpr int kAnalogClockOrder[] = {5, 7, 9, 3, 1, 4, 6, 8, 10, 2, 12, 11};

// ---- Digital clock, date and timers ------------------------------------------

constexpr SZE_ADJUST_ROW kDigitalClock[] = {
    Pair(6843, 104, 105, 500, 500),
    Slider(6061, 103, 100, 10, 100),
    Note(7730, 16),
    When(Colour(6011, 110, 0xFFFFFF), 4, true),
    Between(Check(7684, 108, 11380, 0)),
    Check(6143, 106, 11378, 0, true),
    When(Grouped(Slider(7677, 100, 12, 0, 23)), 10, true),
    When(Grouped(Slider(7091, 101, 0, 0, 59)), 10, true),
    When(Grouped(Slider(7520, 102, 0, 0, 59)), 10, true),
    When(Grouped(Slider(6783, 111, 1, 0, 3600)), 10, true),
    Check(7680, 109, 11377, 0),
    Check(7683, 107, 11379, 0, true)};
// The note's label 7730 is listed along with those of the value rows.
constexpr int kDigitalClockMeasure[] = {6843, 6061, 7730, 6011};
// These four labels are exactly those of the Grouped rows 6 to 9.
constexpr int kDigitalClockGroup[] = {7677, 7091, 7520, 6783};
// Row 2, the note, is skipped. The time values go before the current-time check in row 10, and the
// check in row 4 goes before the colour in row 3 that depends on it. The parameters are 104 and
// 105, 103, 100 to 102, 111, then 106 to 110.
constexpr int kDigitalClockOrder[] = {0, 1, 6, 7, 8, 9, 5, 11, 4, 10, 3};

constexpr SZE_ADJUST_ROW kDigitalDate[] = {
    Pair(6843, 104, 105, 500, 500),
    Slider(6061, 103, 100, 10, 100),
    Combo(7689, 106, 11274, 2, 12, kDateFormats),
    Note(7731, 32),
    When(Colour(6011, 109, 0xFFFFFF), 5, true),
    Between(Check(7684, 108, 11380, 0)),
    Check(6143, 107, 11378, 0, true)};
// The combo's label and the note's count here too, beside the pair and the slider.
constexpr int kDigitalDateMeasure[] = {6843, 6061, 7689, 7731};
// This yields 104 and 105, 103, then 106 to 109. Parameters 100 to 102 have no row, since the date
// control of the hook class writes them.
constexpr int kDigitalDateOrder[] = {0, 1, 2, 6, 5, 4};

// Both timers share one layout, so a change here reaches both, along with the measure, group and
// order lists below. The argument lands in the 7091 slider, ahead of its limits 0 and 59.
#define ZE_TIMER_ROWS(minute)                                                                                    \
    {Pair(6843, 104, 105, 500, 500),                                                                             \
     Slider(6061, 103, 100, 10, 100),                                                                            \
     Combo(7735, 108, 11274, 1, 2, kTimeFormats),                                                                \
     Note(7736, 16),                                                                                             \
     When(Colour(6011, 109, 0xFFFFFF), 5, true),                                                                 \
     Between(Check(7684, 107, 11380, 0)),                                                                        \
     Check(6143, 106, 11378, 0, true),                                                                               \
     Grouped(Slider(7677, 100, 0, 0, 99)),                                                                       \
     Grouped(Slider(7091, 101, minute, 0, 59)),                                                                  \
     Grouped(Slider(7520, 102, 0, 0, 59))}
// The two tables differ in a single number, 0 here against 1 in kTimer02.
constexpr SZE_ADJUST_ROW kTimer01[] = ZE_TIMER_ROWS(0);
constexpr SZE_ADJUST_ROW kTimer02[] = ZE_TIMER_ROWS(1);
#undef ZE_TIMER_ROWS
// One set of lists serves both timers, which works because the macro gives them identical labels
// and row positions.
constexpr int kTimerMeasure[] = {6843, 6061, 7735, 7736};
constexpr int kTimerGroup[] = {7677, 7091, 7520};
// Row 3, the note, is skipped. The three grouped values in rows 7 to 9 move up behind the slider,
// and the check in row 5 precedes the colour in row 4 that depends on it.
constexpr int kTimerOrder[] = {0, 1, 7, 8, 9, 6, 5, 2, 4};

// The square widgets' frame: (0.359, 0.25), scale 0.5, the lock on.
constexpr SZE_UNIT_ADJUST_RECORD Square(int sub, const char* name, int templateId)
{
    // Rows, lists and hooks stay at the record's defaults here; With() and the callers fill them
    // in.
    return {.kind = 9, .subKind = sub, .className = name, .templateId = templateId, .frame = ZE_UNIT_FRAME_FIXRECT,
            .frameDefaults = {0.359f, 0.25f, 0.5f, 0.5f}, .frameLock = 1};
}

// The record is taken by value and returned changed, so calls can be nested in constant
// expressions. The spans only refer to their arrays, which therefore have to be static tables like
// those above, not temporaries.
constexpr SZE_UNIT_ADJUST_RECORD With(SZE_UNIT_ADJUST_RECORD r, std::span<const SZE_ADJUST_ROW> rows,
                                      std::span<const int> measure, std::span<const int> order, int frameAfter)
{
    r.rows = rows;
    r.measure = measure;
    r.order = order;
    r.frameAfter = frameAfter;
    return r;
}

// A record stores just the address of its hooks, so they must live as long as the record table.
constexpr SZE_UNIT_HOOKS kPieHooks{.make = ZE_MakePieChartClip,
                                  .reason = "two tab pages; the items page's ten slices enable by the count"};
constexpr SZE_UNIT_HOOKS kDateHooks{.make = ZE_MakeDigitalDateClip,
                                   .reason = "the date control writes year, month and day"};

constexpr SZE_UNIT_ADJUST_RECORD PieChart()
{
    // With() has no parameter for hooks, so they are set on the result afterwards.
    SZE_UNIT_ADJUST_RECORD r = With(Square(3, "CZEPieChartClip", 304), kPieChart, kPieChartMeasure, kPieChartOrder, 0);
    r.hooks = &kPieHooks;
    return r;
}
constexpr SZE_UNIT_ADJUST_RECORD ProgressCircle()
{
    SZE_UNIT_ADJUST_RECORD r = With(Square(4, "CZEProgressCircleClip", 305), kProgressCircle, kProgressCircleMeasure,
                                    kProgressCircleOrder, 2);
    r.scaleLabel = 6687;
    return r;
}
constexpr SZE_UNIT_ADJUST_RECORD Bar(int sub, const char* name, int templateId, std::span<const SZE_ADJUST_ROW> rows,
                                     std::span<const int> measure, std::span<const int> order, float x, float y,
                                     float w, float h)
{
    // The bars bypass Square() because they need a plain rectangle with separate width and height,
    // and start with the lock off.
    return {.kind = 9, .subKind = sub, .className = name, .templateId = templateId, .frame = ZE_UNIT_FRAME_RECT,
            .barMode = 0, .measure = measure, .rows = rows, .order = order, .frameAfter = 1,
            .frameDefaults = {x, y, w, h}, .frameLock = 0, .barSize = true};
}
constexpr SZE_UNIT_ADJUST_RECORD AnalogClock()
{
    // The clock passes -1 as frameAfter, where the other framed panels name a row position.
    SZE_UNIT_ADJUST_RECORD r = With(Square(16, "CZEShapeAnalogClockClip", 485), kAnalogClock, kAnalogClockMeasure,
                                    kAnalogClockOrder, -1);
    r.groupMeasure = kAnalogClockGroup;
    return r;
}
// These panels set no frame fields, so those keep the record's defaults. An empty group is
// allowed, as the date shows, and hooks stay null unless given.
constexpr SZE_UNIT_ADJUST_RECORD Plain(int sub, const char* name, int templateId, std::span<const SZE_ADJUST_ROW> rows,
                                       std::span<const int> measure, std::span<const int> order,
                                       std::span<const int> group, const SZE_UNIT_HOOKS* hooks = nullptr)
{
    return {.kind = 9, .subKind = sub, .className = name, .templateId = templateId, .measure = measure,
            .rows = rows, .order = order, .hooks = hooks, .groupMeasure = group};
}

// The table is built at compile time, so it is ready even for static initialisers in other
// sources.
constexpr SZE_UNIT_ADJUST_RECORD kRecords[] = {
    PieChart(),
    ProgressCircle(),
    Bar(5, "CZEProgressBarClip", 307, kProgressBar, kProgressBarMeasure, kProgressBarOrder, 0.2f, 0.475f, 0.6f, 0.05f),
    Bar(6, "CZEProgressBar02Clip", 319, kProgressBar02, kProgressBar02Measure, kProgressBar02Order, 0.05f, 0.9f, 0.9f,
        0.04f),
    AnalogClock(),
    Plain(17, "CZEShapeDigitalClockClip", 486, kDigitalClock, kDigitalClockMeasure, kDigitalClockOrder,
          kDigitalClockGroup),
    Plain(18, "CZEShapeDigitalDateClip", 487, kDigitalDate, kDigitalDateMeasure, kDigitalDateOrder, {}, &kDateHooks),
    Plain(19, "CZEShapeDigitalTimer01Clip", 488, kTimer01, kTimerMeasure, kTimerOrder, kTimerGroup),
    Plain(20, "CZEShapeDigitalTimer02Clip", 489, kTimer02, kTimerMeasure, kTimerOrder, kTimerGroup),
};

} // namespace

// The span refers to the static table and stays valid for the whole run.
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_WidgetUnitRecords() { return kRecords; }
