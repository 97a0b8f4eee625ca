// The drawn shape clips' records: loading marks and optical flare, circle
// and custom rectangle, lines and rectangle, rounded rectangle, star,
// flowers and sparks. A frame panel's frame block sits among its rows
// (frameAfter); the rows list the controls in screen order, an order list
// the whole-write order; an angle row is the rectangle frame's angle.
#include "ZEUnitFamilies.h"
#include "ZEUnitRowMakers.h"
#include "ZEUnitShapeHooks.h"

using namespace zeunitrows;

namespace {

// ---- Loading marks and optical flare ----------------------------------------

constexpr SZE_ADJUST_ROW kLoading01[] = {Colour(6011, 100, 0xFFFFFF)};
// Label ids for the record's measure list. They need not match the rows: 6011 is the colour row's,
// while 6216 and 6061 are in no row of kLoading01.
constexpr int kLoading01Measure[] = {6216, 6061, 6011};
constexpr SZE_ADJUST_ROW kLoading02[] = {Colour(6011, 101, 0xFFFFFF), TenthsInt(6424, 100, 50, 10, 100)};
constexpr int kLoading02Measure[] = {6424, 6061};
// Entries are row indices, not label ids: row 1 (number 100) is written before row 0 (number 101).
constexpr int kLoading02Order[] = {1, 0};

constexpr SZE_ADJUST_ROW kFlare[] = {
    Popup(6035, 100, 29, 2, 5),    Popup(6180, 101, 28, 1, 6, true), Pair(6843, 109, 110, 500, 500),
    Slider(6061, 103, 50, 1, 100), Slider(6088, 104, 70, 1, 100),   Slider(6423, 108, 30, 1, 100),
    Slider(6173, 102, 50, 1, 100), Slider(6078, 105, 5, 0, 10),     Slider(6016, 106, 5, 0, 10),
    Note(),                        Slider(6579, 107, 0, 0, 10)};
constexpr int kFlareMeasure[] = {6173, 6061, 6088, 6078, 6016, 6579, 6423, 6180};
// Follows the rows' own numbers, not the screen: row 6 has 102 and so comes before rows 3 and 4
// with 103 and 104. The pair with 109 and 110 is last, and the note at row 9, which has no number,
// is left out.
constexpr int kFlareOrder[] = {0, 1, 6, 3, 4, 7, 8, 10, 5, 2};

// ---- Circle and custom rectangle ----------------------------------------------

constexpr SZE_ADJUST_ROW kCircle[] = {
    Colour(6011, 105, 0xFFFFFF), Slider(6424, 100, 200, 10, 1000, true),  Slider(6107, 101, 0, -360, 360),
    Caption(7076),               Grouped(Tenths(6563, 103, 25, 0, 50), false), Grouped(Tenths(6564, 104, 0, 0, 50)),
    Ease(102, 4)};
constexpr int kCircleMeasure[] = {6061, 6424, 6107, 6177, 7076};
// The labels of the two grouped duration rows, shared by the circle, line, double line and
// rectangle records.
constexpr int kDurationGroup[] = {6563, 6564};
// The colour (105) goes first, then 100 to 104 in turn; row 6, last on screen, holds 102 and so
// comes before the durations at rows 4 and 5. Caption row 3 is left out.
constexpr int kCircleOrder[] = {0, 1, 2, 6, 4, 5};

// The offset pair (no parameter: it moves the four points), line width,
// opacity and the colour row; line width 0 turns the line colour and the
// transparency off, transparency over a line the fill.
constexpr SZE_ADJUST_ROW kCustomRect[] = {
    {.kind = ZE_ADJ_PAIR, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .label = 7016},
    Tenths(6109, 101, 0, 0, 1000),
    Tenths(6036, 108, 1000, 0, 1000),
    AndWhen(When(Colour(6011, 106, 0xFFFFFF), 4, true), 1, true, true),
    When(Between(Check(7176, 100, 11159, 0)), 1),
    When(Colour(6703, 107, 0x1B0DFD, true), 1)};
constexpr int kCustomRectMeasure[] = {6109, 7176, 7016, 6036, 6011};
// Line width (101) is written before the transparency check (100), then both colours and the
// opacity. Row 0, the offset pair, is missing because it has no parameter.
constexpr int kCustomRectOrder[] = {1, 4, 3, 5, 2};

// ---- Lines and rectangle -------------------------------------------------------

constexpr SZE_ADJUST_ROW kLine[] = {Colour(6011, 104, 0xFFFFFF),
                                    Slider(6107, 100, 0, -360, 360),
                                    Caption(7076),
                                    Grouped(Tenths(6563, 102, 25, 0, 50), false),
                                    Grouped(Tenths(6564, 103, 0, 0, 50)),
                                    Ease(101, 4)};
constexpr int kLineMeasure[] = {6107, 6177, 7076};

// The eight rows both double lines share. The first one has an extra check at 103, so its
// durations sit at 104 and 105 and its colours at 106 and 107; without that check the second has
// each of them one lower.
#define ZE_DOUBLE_LINE_ROWS(c1, c2, angle, enter, exit)                                                          \
    Colour(6266, c1, 0x0000FF), Colour(6267, c2, 0xFFFFFF, true), Slider(6846, 102, 3, 1, 50),                   \
        Slider(6107, angle, 0, -360, 360), Caption(7076), Grouped(Tenths(6563, enter, 25, 0, 50), false),         \
        Grouped(Tenths(6564, exit, 0, 0, 50)), Ease(101, 4)
// The check comes after the shared rows, as row 8, so the angle stays at row 3 for both records.
constexpr SZE_ADJUST_ROW kDoubleLine01[] = {ZE_DOUBLE_LINE_ROWS(106, 107, 100, 104, 105), Check(6255, 103, 10325, 0, true)};
constexpr SZE_ADJUST_ROW kDoubleLine02[] = {ZE_DOUBLE_LINE_ROWS(105, 106, 100, 103, 104)};
#undef ZE_DOUBLE_LINE_ROWS
constexpr int kDoubleLineMeasure[] = {6846, 6107, 6177, 7076};

// CZEShapeRectClip finds its rows by position: the stroke type at 1 and the durations at 5 and 6.
// A row added or moved before them means changing the constants in its hook, and the record's
// angle row, 3, where it shifts too. The durations start at 10, that is 1.0 s, and end at 50.
constexpr SZE_ADJUST_ROW kRect[] = {Colour(6011, 106, 0xFFFFFF),
                                    Popup(6150, 101, 26, 2, 4, true),
                                    Slider(6109, 100, 20, 1, 100),
                                    Slider(6107, 102, 0, -360, 360),
                                    Caption(7076),
                                    Grouped(Tenths(6563, 104, 10, 0, 50), false),
                                    Grouped(Tenths(6564, 105, 10, 0, 50)),
                                    Ease(103, 4)};
constexpr int kRectMeasure[] = {6107, 6177, 7076, 6109};

// ---- Rounded rectangle, star and flowers --------------------------------------

constexpr SZE_ADJUST_ROW kRoundedRect[] = {
    Caption(6861),
    Grouped(Tenths(7672, 103, 1000, 0, 1000), false),
    Grouped(Tenths(7673, 104, 0, 0, 1000)),
    Grouped(Tenths(7675, 106, 0, 0, 1000)),
    Grouped(Tenths(7674, 105, 1000, 0, 1000)),
    FloatOver(6107, 102, 0, -360, 360, 1),
    Tenths(6109, 101, 0, 0, 1000),
    Tenths(6036, 109, 1000, 0, 1000),
    AndWhen(When(Colour(6011, 107, 0xFFFFFF), 9, true), 6, true, true),
    When(Between(Check(7176, 100, 11159, 0)), 6),
    When(Colour(6703, 108, 0x1B0DFD, true), 6)};
constexpr int kRoundedRectMeasure[] = {6107, 6861, 6109, 6036, 6011};
constexpr int kCornerGroup[] = {7672, 7673, 7674, 7675};
// Line width (row 6) and transparency (row 9) come first. Row 4 goes before row 3 so that the
// grouped values are written as 103, 104, 105, 106; the angle at row 5 waits until after the
// colours, and caption row 0 is left out.
constexpr int kRoundedRectOrder[] = {6, 9, 1, 2, 4, 3, 8, 10, 5, 7};

// The conditions name rows by index: 1 is the transparency check and 6 the line width of this
// list. In kRoundedRect the same two are 9 and 6, so a row added above them means changing each
// When and AndWhen that points there.
constexpr SZE_ADJUST_ROW kStar[] = {AndWhen(When(Colour(6011, 106, 0x00FFFF), 1, true), 6, true, true),
                                    When(Between(Check(7176, 101, 11159, 0)), 6),
                                    When(Colour(6703, 107, 0x0000FF, true), 6),
                                    Slider(6683, 100, 5, 3, 50),
                                    Tenths(6861, 102, 0, 0, 1000),
                                    Tenths(7709, 103, 500, 0, 1000),
                                    Tenths(6109, 104, 0, 0, 1000),
                                    Tenths(6036, 105, 1000, 0, 1000)};
constexpr int kStarMeasure[] = {6683, 6061, 7709, 6861, 6109, 6036, 6011};
// Screen order except for the transparency check at row 1, which is written last, not near the
// start as in the two rectangles above.
constexpr int kStarOrder[] = {0, 2, 3, 4, 5, 6, 7, 1};

constexpr SZE_ADJUST_ROW kFlower01[] = {Slider(7741, 100, 12, 1, 30), Tenths(7742, 101, 500, 0, 1000),
                                        Tenths(6036, 102, 1000, 0, 1000), Colour(6266, 103, 0x76F1FF),
                                        Colour(6267, 104, 0xFFFFFF, true)};
// Both colours (103, 104) are written ahead of the values numbered 100 to 102.
constexpr int kFlower01Order[] = {3, 4, 0, 1, 2};
constexpr SZE_ADJUST_ROW kFlower02[] = {Slider(7741, 100, 5, 1, 30), Tenths(7742, 101, 500, 0, 1000),
                                        Tenths(6036, 102, 1000, 0, 1000), Colour(6011, 103, 0x76F1FF)};
constexpr int kFlower02Order[] = {3, 0, 1, 2};
constexpr int kFlowerMeasure[] = {7741, 6061, 7742, 6036};

// ---- Sparks ----------------------------------------------------------------------

constexpr SZE_ADJUST_ROW kSparkLine[] = {
    Colour(6266, 105, 0xFFFFFF),   Colour(6267, 106, 0xFFFFFF, true), Slider(6424, 100, 5, 1, 10),
    Slider(6060, 101, 16, 5, 30),  Slider(7078, 103, 10, 0, 100),     Note(6821),
    Tenths(6167, 104, 10, 0, 50),  Ease(102, 14)};
constexpr int kSparkLineMeasure[] = {6424, 6060, 7078, 6167, 6177};
// The note at row 5 has no number and is skipped. Ease, though numbered 102, is written last,
// after the colours.
constexpr int kSparkLineOrder[] = {2, 3, 4, 6, 0, 1, 7};
constexpr SZE_ADJUST_ROW kSparkCircle[] = {Colour(6266, 104, 0xFFFFFF), Colour(6267, 105, 0xFFFFFF, true),
                                           Slider(7078, 102, 10, 0, 100), Note(6821),
                                           Tenths(6167, 103, 10, 0, 50),  Ease(100, 14),
                                           Check(6820, 101, 10817, 0, true)};
constexpr int kSparkCircleMeasure[] = {7078, 6167, 6177};
constexpr int kSparkCircleOrder[] = {2, 4, 0, 1, 5, 6};

// ---- The records -------------------------------------------------------------------

constexpr SZE_UNIT_HOOKS kRectHooks{.make = ZE_MakeShapeRectClip,
                                   .reason = "stroke type 1 draws no animation: both durations 0 and off"};
// kCustomRect must keep the offset pair as its first row, where the hook looks for it.
constexpr SZE_UNIT_HOOKS kCustomRectHooks{.make = ZE_MakeShapeCustomRectClip,
                                         .reason = "the offset pair moves the four points"};

// Where a frame block stands and starts: the row it follows (-1 puts it above row 0), its x, y,
// width and height, and its lock value.
struct SFrame {
    int after;
    float x, y, w, h;
    int lock;
};
// Builds one record of kind 9. The spans and the hooks pointer only refer to their arrays and
// objects, so these must last as long as the table; the namespace-scope constants do.
constexpr SZE_UNIT_ADJUST_RECORD Record(int sub, const char* name, int templateId, EZE_UNIT_FRAME frame,
                                        std::span<const SZE_ADJUST_ROW> rows, std::span<const int> measure,
                                        std::span<const int> order, SFrame f, int angleRow = -1,
                                        std::span<const int> group = {}, const SZE_UNIT_HOOKS* hooks = nullptr)
{
    // Only a rectangle frame gets bar mode 1, and a record without a frame gets lock -1 whatever
    // SFrame holds.
    return {.kind = 9, .subKind = sub, .className = name, .templateId = templateId, .frame = frame,
            .barMode = frame == ZE_UNIT_FRAME_RECT ? 1 : 0, .measure = measure, .rows = rows, .order = order,
            .hooks = hooks, .frameAfter = f.after, .frameDefaults = {f.x, f.y, f.w, f.h},
            .frameLock = int8_t(frame == ZE_UNIT_FRAME_NONE ? -1 : f.lock), .angleRow = angleRow,
            .groupMeasure = group};
}
constexpr SFrame kSquareTop{-1, 0.359f, 0.25f, 0.5f, 0.5f, 1};
constexpr SFrame SquareAfter(int row) { return {row, 0.359f, 0.25f, 0.5f, 0.5f, 1}; }
// No row list here gets near index 1 << 20, so no row matches the frame's place.
constexpr SFrame kNoFrame{1 << 20, 0, 0, 0, 0, -1};

// The angle row must be the index of the row labelled 6107 in that record's list: 1 for the line,
// 3 for the rectangle and double lines, 5 for the rounded rectangle. Only rectangle frames name
// one, so the circle's 6107 slider stays an ordinary row. The custom rectangle passes an all-zero
// frame because its points come from its class's constructor.
constexpr SZE_UNIT_ADJUST_RECORD kRecords[] = {
    Record(0, "CZEShapeLineClip", 245, ZE_UNIT_FRAME_RECT, kLine, kLineMeasure, {}, {0, 0.25f, 0.45f, 0.5f, 0.1f, 1}, 1,
           kDurationGroup),
    Record(1, "CZEShapeRectClip", 246, ZE_UNIT_FRAME_RECT, kRect, kRectMeasure, {}, {1, 0.25f, 0.25f, 0.5f, 0.5f, 1}, 3,
           kDurationGroup, &kRectHooks),
    Record(2, "CZEShapeCircleClip", 247, ZE_UNIT_FRAME_FIXRECT, kCircle, kCircleMeasure, kCircleOrder, SquareAfter(0),
           -1, kDurationGroup),
    Record(7, "CZELoading01Clip", 320, ZE_UNIT_FRAME_FIXRECT, kLoading01, kLoading01Measure, {}, SquareAfter(0)),
    Record(8, "CZELoading02Clip", 321, ZE_UNIT_FRAME_FIXRECT, kLoading02, kLoading02Measure, kLoading02Order,
           SquareAfter(0)),
    Record(9, "CZESparkLineClip", 322, ZE_UNIT_FRAME_FIXRECT, kSparkLine, kSparkLineMeasure, kSparkLineOrder,
           SquareAfter(1)),
    Record(10, "CZESparkCircleClip", 323, ZE_UNIT_FRAME_FIXRECT, kSparkCircle, kSparkCircleMeasure, kSparkCircleOrder,
           SquareAfter(1)),
    Record(11, "CZEOpticalFlaresClip", 326, ZE_UNIT_FRAME_NONE, kFlare, kFlareMeasure, kFlareOrder, kNoFrame),
    Record(12, "CZEShapeDoubleLine01Clip", 334, ZE_UNIT_FRAME_RECT, kDoubleLine01, kDoubleLineMeasure, {},
           {1, 0.05f, 0.85f, 0.5f, 0.1f, 0}, 3, kDurationGroup),
    Record(13, "CZEShapeDoubleLine02Clip", 335, ZE_UNIT_FRAME_RECT, kDoubleLine02, kDoubleLineMeasure, {},
           {1, 0.25f, 0.85f, 0.5f, 0.1f, 1}, 3, kDurationGroup),
    Record(14, "CZEShapeCustomRectClip", 483, ZE_UNIT_FRAME_POLY, kCustomRect, kCustomRectMeasure, kCustomRectOrder,
           {0, 0, 0, 0, 0, 0}, -1, {}, &kCustomRectHooks),
    Record(15, "CZEShapeRoundedRectClip", 484, ZE_UNIT_FRAME_RECT, kRoundedRect, kRoundedRectMeasure, kRoundedRectOrder,
           {-1, 0.25f, 0.25f, 0.5f, 0.5f, 1}, 5, kCornerGroup),
    Record(21, "CZEShapeStar01Clip", 490, ZE_UNIT_FRAME_FIXRECT, kStar, kStarMeasure, kStarOrder, kSquareTop),
    Record(22, "CZEShapeFlower01Clip", 496, ZE_UNIT_FRAME_FIXRECT, kFlower01, kFlowerMeasure, kFlower01Order,
           kSquareTop),
    Record(23, "CZEShapeFlower02Clip", 497, ZE_UNIT_FRAME_FIXRECT, kFlower02, kFlowerMeasure, kFlower02Order,
           kSquareTop),
};

} // namespace

// The span views a constant table with static lifetime, so callers may keep it and have nothing to
// free.
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_ShapeUnitRecords() { return kRecords; }
