// The generator and look panels (brilliant to passing bokeh, rain to
// spurting heart) as records: each panel's controls in display order with
// their parameters, conversions, ranges, defaults and texts. The generic
// panel walks them (ZEGenericAdjust.h); the factory finds them through
// ZE_LookSeriesAdjustRecords. Constant data, any thread.
#include <array>
#include <string_view>

#include "ZEAdjustFamilies.h"
#include "ZEAdjustLookSeries.h"
#include "ZEAdjustLookSeriesHooks.h"
#include "ZEAdjustTable.h"

namespace zelookseries {

// A named namespace: the unity build joins the family files.
// The records leave unnamed fields at their defaults (GCC 12 warns of
// that in designated initializers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off

constexpr SZE_ADJUST_ROW kBrilliantRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x7E231A, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x177FF5, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 50, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 1, .maximum = 100, .def = 100, .label = 6282},
};
// A COLORREF keeps red in its low byte and blue in its third, so the default 0x0098FF is red 255,
// green 152, blue 0: an orange, not the blue an RGB reading would give. The popups count from 1,
// so their maximum equals their count (6 and 2). The pair 100/101 spans -1000 to 1000 thousandths
// and starts at 0, 0. Row order is display order only: a reset follows kComicHalftoneOrder, where
// that pair comes second instead of fifth.
constexpr SZE_ADJUST_ROW kComicHalftoneRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x0098FF, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_POPUP, .id = 102, .minimum = 1, .maximum = 6, .def = 1, .label = 6791, .text = 9, .count = 6},
    {.kind = ZE_ADJ_POPUP, .id = 103, .minimum = 1, .maximum = 2, .def = 1, .label = 6792, .text = 27, .count = 2, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6020},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 40, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = 1, .maximum = 100, .def = 100, .label = 6305},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 360, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
};
// Parameter ids have meaning only within one panel. Here 104 is the second colour and 105 the
// check labelled 6706, while in kConcentratedLineRows 104 is that check and there is no second
// colour. A check row copied from there without a new id would put 0 or 1 into this panel's
// colour.
constexpr SZE_ADJUST_ROW kConcentratedLine02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 70, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true},
};
// The three value rows agree with those of kConcentratedLine02Rows in id, range, default and
// label, so a change to one table usually raises the question of the other. The note row has no
// id: it holds no parameter and has no entry in kConcentratedLineOrder. Value 102 may fall to 0,
// while 100 and 101 stop at 1.
constexpr SZE_ADJUST_ROW kConcentratedLineRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 70, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
};
// The popup's pick is counted from 1, so the default 4 is the fourth of eight entries. Text list
// 18 is also used by kFlyingPetalsRows and kGradationRectRows, each with count 8 but starting at
// pick 8; a list that grows needs its maximum and count raised in the three tables.
constexpr SZE_ADJUST_ROW kConfettiRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 103, .minimum = 1, .maximum = 8, .def = 4, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 20, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 50, .def = 10, .label = 6018},
};
// A reset writes the four values in panel order and the popup 103 last, although it is shown
// first. The entries are parameter ids, not row positions, so moving rows on the panel leaves this
// list valid, while renumbering a parameter does not.
constexpr int kConfettiOrder[] = {100, 101, 102, 104, 103};
// Three of the four values (100, 101 and 103) start at their maximum; only 102 starts mid-range,
// at 5 of 10. Lowering one of those maxima means lowering its default too, or the panel would
// start outside its own range.
constexpr SZE_ADJUST_ROW kFallingDownBokehRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 100, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 10, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 10, .label = 6173},
};
// The popups 100 and 101 draw on the same text list 13 with 15 entries and both start at pick 4,
// so they must change together when that list does. The popup 105 is displayed above them but is
// written after them on a reset, as kFlyingPetalsOrder shows.
constexpr SZE_ADJUST_ROW kFlyingPetalsRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 105, .minimum = 1, .maximum = 8, .def = 8, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 15, .def = 4, .label = 6791, .text = 13, .count = 15},
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 15, .def = 4, .label = 6792, .text = 13, .count = 15, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 10, .maximum = 100, .def = 20, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 100, .def = 30, .label = 6018},
};
// Label 6107 does not fix a range: this panel runs it from -180 to 180, the comic halftone from 0
// to 360, the rain panels from -360 to 360 and the sparks panel from -45 to 45. Take the limits
// from the row, not from another panel with the same label. Both colour defaults have red at 255:
// 0x32A6FF is 255, 166, 50 and 0x07C1FF is 255, 193, 7.
constexpr SZE_ADJUST_ROW kPassBy01Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x32A6FF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x07C1FF, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -180, .maximum = 180, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 10, .def = 3, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 20, .label = 6311},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 30, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 100, .def = 100, .label = 6282},
};
// Value 102 is signed here, -10 to 10 with default 5, while most panels with label 6016 start that
// range at 0 or 1; code that uses it must expect zero and negative numbers. Value 103 has the
// finer range 0 to 1000 and starts at its midpoint 500. The check 104 is the last row shown but
// the first parameter a reset writes.
constexpr SZE_ADJUST_ROW kPassingBokehRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x28CAFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 50, .def = 20, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -10, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 1000, .def = 500, .label = 6045, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 100, .def = 50, .label = 6282},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6308, .ctrlId = 10716, .compare = true},
};
// The rain panels' check rows are 18 high; the second rain panel's rows lie
// 18 lower (its first row 34 below the top).
#define ZE_RAIN_ROWS(firstGap)                                                                                              \
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6392, .gap = firstGap},             \
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},                            \
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6319, .ctrlId = 10729, .height = 18},  \
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 50, .label = 6204, .dependsOn = 2, .gap = 6},    \
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 1, .label = 6391, .ctrlId = 10750, .height = 18},  \
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 1, .maximum = 10, .def = 5, .label = 6393, .dependsOn = 4, .gap = 6}
// The macro gives both rain panels the same six rows, so an edit to it changes both at once; only
// the first gap is an argument. The later rows carry no absolute position, which is why raising
// the first gap from 16 to 34 moves the whole panel by 34 - 16 = 18.
constexpr SZE_ADJUST_ROW kRain01Rows[] = {ZE_RAIN_ROWS(16)};
// The dependsOn fields in the shared rows are positions in the table, counted from 0, not
// parameter ids: 2 is the check with id 102 and 4 the check with id 104. A row inserted above
// either check must raise these numbers, or a value would follow the wrong control. Both checks
// start at 1, so both dependent values start enabled.
constexpr SZE_ADJUST_ROW kRain02Rows[] = {ZE_RAIN_ROWS(34)};
#undef ZE_RAIN_ROWS
// A reset writes both checks (102, 104) before the values that depend on them (103, 105), with the
// independent values 100 and 101 in between. One list serves both rain panels, because their rows
// carry the same ids.
constexpr int kRainOrder[] = {102, 104, 100, 103, 101, 105};
// Both the colour 104 and the value 101 hang on the check 103, which is row 2 counting from 0. The
// check starts at 1, so both start enabled. The default colour 0x808080 is a mid grey with equal
// bytes, so its byte order makes no difference.
constexpr SZE_ADJUST_ROW kSnow01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6320},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 1, .label = 6016},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6319, .ctrlId = 10729},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x808080, .label = 6011, .dependsOn = 2, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6204, .dependsOn = 2, .gap = 6},
};
// The ids do not follow the display here: the values appear as 100, 101, 104, 103, 102. The value
// 105 depends on row 5, which is the check 106, so adding or removing a row above that check means
// changing dependsOn as well. The value 102 is signed and starts at 0, the middle of -360 to 360.
constexpr SZE_ADJUST_ROW kSnow02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 20, .label = 6320},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6378},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6018},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 1, .label = 6319, .ctrlId = 10729, .height = 18},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 1, .maximum = 100, .def = 20, .label = 6204, .dependsOn = 5, .gap = 6},
};
// The check 103 goes first, then the colour 104 that depends on it, then the three values by
// rising id. The other dependent row, 101, is therefore written after the check too.
constexpr int kSnow01Order[] = {103, 104, 100, 101, 102};
// The check 106 is written first and its dependent value 105 last. The values between them follow
// neither the display nor the ids: 104 precedes 102 and 103.
constexpr int kSnow02Order[] = {106, 100, 101, 104, 102, 103, 105};
// The two default colours, read as COLORREF, are 0xB73A67 with red 103, green 58, blue 183 (a
// violet) and 0x973F30 with red 48, green 63, blue 151 (a dark blue). kTremblingRows starts from
// the same two values under the ids 106 and 107.
constexpr SZE_ADJUST_ROW kRisingBokeh01Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xB73A67, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x973F30, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
};
// This panel has no colour row, and its value 100 covers just 1 to 6 with default 2, while
// kRisingBokeh01Rows gives the same id and label 10 to 100 with default 50. A value cannot be
// carried from one panel to the other without rescaling: the other's default 50 is far above this
// maximum.
constexpr SZE_ADJUST_ROW kRisingBokeh02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 6, .def = 2, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6598},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 5, .label = 6599},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 1, .maximum = 10, .def = 5, .label = 6600},
};
// The three values 100 to 102 cannot reach 0, as their minimum is 1, but 103 can. The closing note
// takes a place on the panel with a gap of 6 and has no id, so it adds no parameter to the five
// rows above it.
constexpr SZE_ADJUST_ROW kNoiseVignetteRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 35, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6046},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 20, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 10, .def = 4, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
};
// Value 103 depends on row 3, the check 102, which starts at 0, so that value is disabled when the
// panel opens with its defaults. The check 101 at the end controls no row here; it is a plain
// on/off parameter.
constexpr SZE_ADJUST_ROW kShockWaveRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 100, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 25, .label = 6016},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6458, .ctrlId = 11308},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 50, .label = 6173, .dependsOn = 3},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6847, .ctrlId = 11007},
};
// The pair 101/102 reaches beyond the unit square: -500 to 1500 thousandths is -0.5 to 1.5, and
// the default of -100 for its second part is -0.1, just outside the near edge. The value 107
// counts in tenths, so 1 to 28 means 0.1 to 2.8 and the default 10 means 1.0. The three values
// 109, 105 and 106 are signed and neutral at 0.
constexpr SZE_ADJUST_ROW kRadialRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 3, .def = 1, .label = 6035, .text = 24, .count = 3},
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 101, .id2 = 102, .conv = ZE_ADJ_PER_MILLE, .minimum = -500, .maximum = 1500, .def = 0, .def2 = -100, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 50, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = -100, .maximum = 100, .def = 0, .label = 6079},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 0, .label = 6056},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
    {.kind = ZE_ADJ_VALUE, .id = 107, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6080},
    {.kind = ZE_ADJ_CHECK, .id = 110, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 111, .minimum = 0, .maximum = 1, .def = 0, .label = 7031, .ctrlId = 11103, .compare = true},
};
// As in kPassingBokehRows, the value labelled 6016 is signed (-10 to 10, default 5), while in
// kSpace02Rows the same id and label start at 1. The colour is shown last here but written first
// by kSpace01Order.
constexpr SZE_ADJUST_ROW kSpace01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -10, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
};
// The default 0xD893CE is red 206, green 147, blue 216 in COLORREF order, a light violet. Read as
// RGB it would swap red and blue, which is easy to miss here because the two are so close.
constexpr SZE_ADJUST_ROW kUFORows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xD893CE, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
};
// This table matches kUFORows in its ids, ranges and labels and differs only in the default
// colour, white instead of violet. They remain two tables because the default belongs to the row,
// so a shared table could not hold both.
constexpr SZE_ADJUST_ROW kUnderWater02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
};
// The two-colour panel takes 103 and 104 for its colours, so the ids differ from
// kUnderWater02Rows: there 100 is the 1 to 100 value, here 101 is, and 100 is a 0 to 1000 value
// starting at 500. The second default 0xF39621 is red 33, green 150, blue 243, a blue.
constexpr SZE_ADJUST_ROW kUnderWater01Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xF39621, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 1000, .def = 500, .label = 6044, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
};
// The value 102 starts at -30 in a range of -360 to 360, so a reset does not bring it back to 0 as
// it does in kStripes02Rows. The colour is shown first but has the highest id and is the last one
// written.
constexpr SZE_ADJUST_ROW kStripes01Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -360, .maximum = 360, .def = -30, .label = 6107},
};
// Ids, ranges and labels equal those of kStripes01Rows, but all four defaults differ: white for
// black, 20 for 50, 75 for 50 and 0 for -30. A change of range belongs in both tables, a change of
// default in one.
constexpr SZE_ADJUST_ROW kStripes02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 20, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 75, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},
};
// The values are displayed as 102, 100, 101, 103, so a row's place says nothing about its id. The
// value 103 is signed with 0 as its midpoint, while 102 has its midpoint at its default 500 of
// 1000.
constexpr SZE_ADJUST_ROW kTravelingMistRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 1000, .def = 500, .label = 6045, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6397},
};
// The lower limit of value 100 is 5, not 1, and its default 10 lies a third of the way through 5
// to 20. Value 103 is limited to 45 on either side of 0, the narrowest range among the rows
// labelled 6107.
constexpr SZE_ADJUST_ROW kSparksFromFireRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 5, .maximum = 20, .def = 10, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -45, .maximum = 45, .def = 0, .label = 6107},
};
// Two rows carry the label 6011: the colour 103, which stands on its own, and the colour 104,
// which depends on the check 102 at row 4. The value 105 depends on the same check and sets its
// gap to 0 explicitly. The check starts at 0, so the second colour and 105 start disabled. The
// second default 0x76F1FF is a pale yellow: red 255, green 241, blue 118.
constexpr SZE_ADJUST_ROW kSpace02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 100, .def = 50, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6311, .ctrlId = 10719},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x76F1FF, .label = 6011, .dependsOn = 4, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 1, .maximum = 10, .def = 5, .label = 6173, .dependsOn = 4, .gap = 0},
};
// The colours and the first, third and fourth value rows start as in kRisingBokeh01Rows, but value
// 101 may go to 50 here against 10 there. The colours hold ids 106 and 107, since 104 and 105 are
// taken by a further value and by the check.
constexpr SZE_ADJUST_ROW kTremblingRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0xB73A67, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x973F30, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 50, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 5, .label = 6579},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6669, .ctrlId = 10719, .compare = true},
};
// The pair 102/103 is allowed far outside the unit square: 100000 thousandths is 100.0, so the
// range is -100.0 to 100.0, while the default 500, 500 is the centre at 0.5, 0.5. Code that takes
// the position must not assume it lies between 0 and 1. The value 100 may exceed 100, up to 200.
constexpr SZE_ADJUST_ROW kVignetteCircleRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0x383226, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 102, .id2 = 103, .conv = ZE_ADJ_PER_MILLE, .minimum = -100000, .maximum = 100000, .def = 500, .def2 = 500, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 200, .def = 75, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 75, .label = 6178},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 1, .label = 6670, .ctrlId = 10850, .compare = true},
};
// The defaults are a tuned set rather than midpoints: 130 near the bottom of 100 to 1000, then
// -21, -2 and 44 in three signed ranges. Value 100 cannot fall below 100. The first colour
// 0x2257FF is red 255, green 87, blue 34. The ids jump from 105 to 107, so they cannot be worked
// out by counting rows.
constexpr SZE_ADJUST_ROW kExplosiveTurbulentNoiseRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x2257FF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0x07C1FF, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 100, .maximum = 1000, .def = 130, .label = 6046},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 10, .label = 7074},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = -21, .label = 6056},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = -2, .label = 6114},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 44, .label = 6079},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 60, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
};
// Both values share their ids with the values of kUFORows, but 101 starts at 2 of 10 instead of 5.
// The default colour 0x1EA4FF is red 255, green 164, blue 30, an orange.
constexpr SZE_ADJUST_ROW kFlameRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0x1EA4FF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 7241},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
};
// The byte order matters most in this table: 0xFF0000 is pure blue as a COLORREF, not red, and the
// red of the set is 0x4417FF (red 255, green 23, blue 68). The first, 0x3BEBFF, is a yellow. The
// three colours take the labels 6266, 6267 and 6268 in turn, and only the second is placed in a
// half.
constexpr SZE_ADJUST_ROW kGaussRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0x3BEBFF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFF0000, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x4417FF, .label = 6268},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
};
// Both values start at 0, the bottom of their range, and the popup at its first entry. The popup
// counts from 1 to 6, so a pick of 0 is outside its range even though the values below it allow 0.
constexpr SZE_ADJUST_ROW kGrungeVignetteRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 6, .def = 1, .label = 6035, .text = 19, .count = 6},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 0, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 0, .label = 6289},
};
// The two halos: one design with two sets of defaults.
constexpr SZE_ADJUST_ROW kHalo02Rows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 20, .def = 13, .label = 6035, .text = 20, .count = 20},
    {.kind = ZE_ADJ_CHECK, .id = 108, .minimum = 0, .maximum = 1, .def = 0, .label = 6670, .ctrlId = 10850, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 106, .id2 = 107, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 500, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 1, .label = 6683},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 1000, .def = 350, .label = 6684, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 500, .def = 150, .label = 6685, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 20, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
};
// Only four defaults differ from kHalo02Rows: the popup 100 starts at 1 instead of 13, value 101
// at 1000 instead of 350, 102 at 350 instead of 150 and 103 at 80 instead of 20. The other fields
// are equal, so a new range, label or row must go into both tables. Value 101 starts at its
// maximum here.
constexpr SZE_ADJUST_ROW kHaloRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 20, .def = 1, .label = 6035, .text = 20, .count = 20},
    {.kind = ZE_ADJ_CHECK, .id = 108, .minimum = 0, .maximum = 1, .def = 0, .label = 6670, .ctrlId = 10850, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 106, .id2 = 107, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 500, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 1, .label = 6683},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 1000, .def = 1000, .label = 6684, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 500, .def = 350, .label = 6685, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 80, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
};
// The second popup has the id -1: it stands for no single parameter of the effect, so it has no
// entry in kGradationRectOrder. The record of this panel also names hooks. Its 60 entries count
// from 1 and come from text list 14, which kOverlayColorLinear2Rows uses as well, starting at pick
// 30 instead of 1.
constexpr SZE_ADJUST_ROW kGradationRectRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 103, .minimum = 1, .maximum = 8, .def = 8, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 60, .def = 1, .label = 6180, .text = 14, .count = 60, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6429},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6430, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 50, .def = 20, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 50, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
};
// The strip has the id -1, so its five buttons belong to no parameter, and neither the strip nor
// the note above it is in the write order. The pair 100/101 is capped at 500 thousandths per part,
// so the two can add up to 1000 at most, the full extent; their defaults take 100 + 100 = 200 of
// it. The pair 102/103 has the limit 890, or 0.89.
constexpr SZE_ADJUST_ROW kLetterBoxRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6150},
    {.kind = ZE_ADJ_STRIP, .id = -1, .def = 0, .text = 2599, .count = 5, .gap = 6},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6603, .ctrlId = 10851, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 102, .id2 = 103, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 890, .def = 0, .def2 = 0, .label = 6604},
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 500, .def = 100, .def2 = 100, .label = 6605},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
};
// The blend combo 104 counts from 0, so 29 entries have the maximum 28 and the default 8 is the
// ninth entry. The popups below count from 1, where maximum and count are equal. Both popups have
// the id -1 and no place in the write order. Its colours in COLORREF order are 0xDEDB00, a cyan
// (0, 219, 222), and 0xFF00FC, a magenta (252, 0, 255).
constexpr SZE_ADJUST_ROW kOverlayColorLinear2Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 104, .minimum = 0, .maximum = 28, .def = 8, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 6, .def = 1, .label = 6035, .text = 2, .count = 6},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 60, .def = 30, .label = 6180, .text = 14, .count = 60, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0xDEDB00, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0xFF00FC, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 1000, .def = 500, .label = 6271, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 0, .label = 6421},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
};
// With a third colour the ids move on: the blend combo is 105 here and 104 in the two-colour
// table, where 105 is a colour. The values 101 and 102 start at 600 and 400, so the first default
// is the larger one. Each may take any value from 0 to 1000 on its own, and these rows do not tie
// one to the other.
constexpr SZE_ADJUST_ROW kOverlayColorLinear3Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 105, .minimum = 0, .maximum = 28, .def = 8, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0xD0E040, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x008CFF, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0x8000FF, .label = 6268},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 15, .def = 14, .label = 6180, .text = 16, .count = 15, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 1000, .def = 600, .label = 6272, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 1000, .def = 400, .label = 6273, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6398},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6057},
};
// The value 102 starts at 250, its maximum, and cannot go below 50, while 103 may reach 0. The
// pair 100/101 starts at 0, 0, a corner of the 0 to 1000 range and not its centre. Both popups
// carry the id -1, and the first one's text 0 is a list number like the 15 next to it, not a sign
// that text is absent.
constexpr SZE_ADJUST_ROW kOverlayColorRadial2Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 106, .minimum = 0, .maximum = 28, .def = 8, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 5, .def = 1, .label = 6035, .text = 0, .count = 5},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 60, .def = 29, .label = 6180, .text = 15, .count = 60, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0xFFE405, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0xFE06A7, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 0, .def2 = 0, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 50, .maximum = 250, .def = 250, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 500, .def = 200, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6421},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
};
// The resets of these panels write in their own order (a pair by its first).
constexpr int kComicHalftoneOrder[] = {107, 100, 104, 105, 102, 103, 106, 108, 109};
// The check 104 is displayed second, beside the colour, but written last, after the three values.
constexpr int kConcentratedLineOrder[] = {103, 100, 101, 102, 104};
// The popups 100 and 101 are written before the popup 105 that stands above them on the panel.
// From 102 on, the writes follow the display.
constexpr int kFlyingPetalsOrder[] = {100, 101, 105, 102, 103, 104, 106};
// The values go by rising id, 100, 101, 102, while the panel shows 102 above 101. The preset popup
// with id -1 has no entry, because there is no parameter to write for it.
constexpr int kGradationRectOrder[] = {103, 104, 105, 100, 101, 102};
// The pair is listed as 106, which also covers its second part 107, so eight entries write nine
// parameters. The check 108 comes last, although it shares the top of the panel with the popup.
constexpr int kHalo02Order[] = {100, 104, 103, 105, 101, 102, 106, 108};
// The contents equal kHalo02Order because the two tables use the same ids. Each record names its
// own list, so a change in order for both halos has to be made twice.
constexpr int kHaloOrder[] = {100, 104, 103, 105, 101, 102, 106, 108};
// The check 105 comes first and the colour 106 last. The entries 102 and 100 are the pairs 102/103
// and 100/101, so five entries write seven parameters.
constexpr int kLetterBoxOrder[] = {105, 102, 100, 104, 106};
// The check 104 leads, followed by the colour 105 and then the values in display order. On the
// panel that check is the bottom row.
constexpr int kPassingBokehOrder[] = {104, 105, 100, 101, 102, 103, 106};
// This is plain rising id order, unlike the panel, which opens with 104. As a result the check 102
// is written just before the value 103 that depends on it.
constexpr int kShockWaveOrder[] = {100, 101, 102, 103, 104, 105};
// Two places are easy to get wrong here: 106 is written before 105, and 109 comes at the very end,
// after both checks, though it is shown in the middle of the panel. The entry 101 stands for the
// pair 101/102.
constexpr int kRadialOrder[] = {100, 101, 103, 104, 106, 105, 107, 108, 110, 111, 109};
// The colour 102 is written before the two values, the reverse of how the panel shows them.
constexpr int kSpace01Order[] = {102, 100, 101};
// The colour 103 is written last, after the three values, although it heads the panel.
constexpr int kStripes01Order[] = {100, 101, 102, 103};
// The order equals kStripes01Order, as both panels use the same ids; it is a separate list named
// by its own record.
constexpr int kStripes02Order[] = {100, 101, 102, 103};
// Here the dependent rows come before their check: the colour 104 and the value 105 are written
// before 102, the opposite of kRainOrder. Both colours lead, and 106, the second row on the panel,
// is written last.
constexpr int kSpace02Order[] = {103, 104, 100, 101, 105, 102, 106};
// The check 105, the bottom row of the panel, is written first, then both colours, then the five
// values in display order.
constexpr int kTremblingOrder[] = {105, 106, 107, 100, 101, 102, 103, 104};
// The check goes first and the colours follow. The pair, listed as 102, is written between the
// values 100 and 101, while the panel shows it above both.
constexpr int kVignetteCircleOrder[] = {104, 105, 106, 100, 102, 101};
// The overlays' resets write the colours first and the blend last.
constexpr int kOverlayColorLinear2Order[] = {105, 106, 100, 101, 102, 103, 104};
// The values 101 and 102 are written before 100, which matches the panel. The popup with id -1 is
// absent, so nine entries cover the other nine rows.
constexpr int kOverlayColorLinear3Order[] = {106, 107, 108, 101, 102, 100, 103, 104, 105};
// The entry 100 covers the pair 100/101, so eight entries write nine parameters. The two popups
// with id -1 have no entry.
constexpr int kOverlayColorRadial2Order[] = {107, 108, 100, 102, 103, 104, 105, 106};
// The four-colour concentric circle: the count combo (index + 1) enables
// the colours it uses; a reset writes the colours first.
constexpr SZE_ADJUST_ROW kConcentricCircle4Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 100, .minimum = 0, .maximum = 3, .def = 3, .label = 6597, .text = -2, .count = 4, .ctrlId = 11034, .offset = 1},
    {.kind = ZE_ADJ_COMBO, .id = 106, .minimum = 0, .maximum = 28, .def = 8, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xEADE80, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x4DB7FF, .label = 6267, .dependsOn = 0, .place = ZE_ADJ_PLACE_HALF, .enableValues = ZE_AdjustValues({2, 3, 4})},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x5252FF, .label = 6268, .dependsOn = 0, .enableValues = ZE_AdjustValues({3, 4})},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x1C1CB7, .label = 6269, .dependsOn = 0, .place = ZE_ADJ_PLACE_HALF, .enableValues = ZE_AdjustValues({4})},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = 5, .maximum = 50, .def = 10, .label = 6167},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 1, .label = 6706, .ctrlId = 10366},
};
// The enabling works on the combo's index plus its offset 1. Index 2 gives 3, which is in {2, 3,
// 4} and {3, 4} but not in {4}, so the colours 103 and 104 are enabled and 105 is not. At the
// default index 3 the value is 4 and the three dependent colours are enabled; colour 102 depends
// on nothing. The list below holds label text ids, not parameter ids, and leaves out the
// half-placed rows and the check.
constexpr int kConcentricCircle4Measure[] = {6167, 6597, 6266, 6268};
// After the colours come the count combo 100, the value 101, the blend combo 106 and the check
// 107. The colours 103 to 105 are thus written before the count that enables them, and colours
// beyond the count are written as well.
constexpr int kConcentricCircle4Order[] = {102, 103, 104, 105, 100, 101, 106, 107};

// The diagonal slope sliding panels: checks in halves, compared before a
// write; the easing pick the effect holds writes nothing but refreshes.
constexpr SZE_ADJUST_ROW kDiagonalSlopeSlidingRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 109, .conv = ZE_ADJ_COLORREF, .def = 0x2473B8, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 110, .conv = ZE_ADJ_COLORREF, .def = 0x808080, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -360, .maximum = 360, .def = 10, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 1, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 100, .maximum = 200, .def = 140, .label = 6179},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 1, .label = 6176, .ctrlId = 10326, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 6255, .ctrlId = 10325, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 108, .minimum = 0, .maximum = 1, .def = 1, .label = 6706, .ctrlId = 10902, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 111, .minimum = 0, .maximum = 1, .def = 0, .label = 6847, .ctrlId = 11007, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_EASE, .id = 105, .minimum = 1, .maximum = 32, .def = 4, .label = 6177, .count = 32, .compare = true},
};
// These are label text ids taken from the rows: the five values, both colours and the easing row,
// but none of the four checks. A row given a new label text needs the new id here too.
constexpr int kDiagonalSlopeSlidingMeasure[] = {6139, 6107, 6178, 6016, 6179, 6266, 6267, 6177};
// The four checks are written first, by rising id rather than as displayed (107 stands before 106
// on the panel). The values and colours follow, and the easing 105 comes last. Each of the twelve
// rows has exactly one entry.
constexpr int kDiagonalSlopeSlidingOrder[] = {106, 107, 108, 111, 100, 101, 102, 103, 104, 109, 110, 105};
// The check ids are not those of the first sliding panel. Label 6176 belongs to 106 here and to
// 107 there, and label 6706 to 107 here and to 108 there, where 108 is this panel's colour. Rows
// can therefore not be copied by id. Value 102 starts at its maximum 100 instead of 1, and value
// 110 counts in tenths, so 0 to 100 means 0.0 to 10.0.
constexpr SZE_ADJUST_ROW kDiagonalSlopeSliding02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -360, .maximum = 360, .def = 10, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 100, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 110, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 100, .def = 0, .label = 6020},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 6176, .ctrlId = 10326, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 109, .minimum = 0, .maximum = 1, .def = 0, .label = 6847, .ctrlId = 11007, .compare = true},
    {.kind = ZE_ADJ_EASE, .id = 105, .minimum = 1, .maximum = 32, .def = 4, .label = 6177, .count = 32, .compare = true},
};
// The labels of the six values, the easing and the one colour are listed, again without the
// checks. The order of the entries is not that of the rows: the colour's 6011 is first on the
// panel and last here.
constexpr int kDiagonalSlopeSliding02Measure[] = {6139, 6107, 6178, 6016, 6173, 6020, 6177, 6011};
// The order has the same plan as the first sliding panel: checks, values, colour, easing. The
// value 110 is written directly after 104, as it is displayed, although its id is higher than that
// of the colour 108 that follows.
constexpr int kDiagonalSlopeSliding02Order[] = {106, 107, 109, 100, 101, 102, 103, 104, 110, 108, 105};
// This panel has no easing row and a popup of four entries instead, counted from 1. The value 106
// has the tenths range and label that the second sliding panel gives to 110, while 106 is a check
// in both earlier panels. The default colour 0x4FD5FF is red 255, green 213, blue 79, a warm
// yellow.
constexpr SZE_ADJUST_ROW kDiagonalSlopeSliding03Rows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 4, .def = 1, .label = 6017, .text = 10, .count = 4},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x4FD5FF, .label = 6011, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 106, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 100, .def = 0, .label = 6020},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6847, .ctrlId = 11007, .compare = true, .place = ZE_ADJ_PLACE_HALF},
};
// The three values come first, then the labels of the popup and the colour; the two checks are
// left out.
constexpr int kDiagonalSlopeSliding03Measure[] = {6173, 6016, 6020, 6017, 6011};
// The checks 103 and 105 come after the colour here, not first as in the other two sliding panels,
// and the tenths value 106 is written last.
constexpr int kDiagonalSlopeSliding03Order[] = {100, 101, 102, 104, 103, 105, 106};

// The palette panels: the palette button's types 0, 16 and 17 use the
// user colour; the shape enables its two shape rows (8: the first, 9:
// both, 10-11: the second).
constexpr uint32_t kUserColourTypes = ZE_AdjustValues({0, 16, 17});
// The shape popup counts from 1 to 11, and the shapes 1 to 7 are in neither set, so both shape
// rows are disabled for them. The panels that use these sets start at shape 1 or 2 and so open
// with both rows disabled. If the order of the shape list changes, these numbers must change with
// it, since they are picks and not names.
constexpr uint32_t kFirstShapeRow = ZE_AdjustValues({8, 9}), kSecondShapeRow = ZE_AdjustValues({9, 10, 11});
// The dependsOn numbers point to two different rows: 2 is the palette button 103, which decides
// about the colour 113, and 0 is the shape popup 101, which decides about 104 and 106. The palette
// starts at type 1, outside the user colour types, so the colour (pure red as a COLORREF) starts
// disabled. Value 108 is converted as a float and not in tenths: its range is 1 to 10. Value 110
// is in tenths, so its default 18 means 1.8.
constexpr SZE_ADJUST_ROW kFloatShape01Rows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 11, .def = 2, .label = 6035, .text = 12, .count = 11},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 0, .label = 6074, .ctrlId = 10395, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR_TYPE, .id = 103, .minimum = 0, .maximum = 17, .def = 1, .label = 7478, .text = 1071, .count = 18},
    {.kind = ZE_ADJ_COLOR, .id = 113, .conv = ZE_ADJ_COLORREF, .def = 0x0000FF, .label = 6671, .dependsOn = 2, .place = ZE_ADJ_PLACE_HALF, .enableValues = kUserColourTypes},
    {.kind = ZE_ADJ_PAIR, .id = 111, .id2 = 112, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 900, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 108, .conv = ZE_ADJ_FLOAT, .minimum = 1, .maximum = 10, .def = 2, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 110, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 20, .def = 18, .label = 6075, .valueKind = 0},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 1, .label = 6077, .dependsOn = 0, .enableValues = kFirstShapeRow},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 10, .def = 5, .label = 6078, .dependsOn = 0, .enableValues = kSecondShapeRow},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 0, .label = 6079},
    {.kind = ZE_ADJ_VALUE, .id = 109, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6080},
};
// The labels of the eight values, the palette button and the pair are listed. The shape popup, the
// check and the user colour are not, so a longer text on one of those is not covered by this list.
constexpr int kFloatShape01Measure[] = {6597, 6061, 6016, 6075, 6077, 6078, 6079, 6080, 7478, 6843};
// The user colour 113 is written before the palette type 103, although the type decides whether
// the colour row is enabled. The pair, listed as 111, falls between the values 108 and 102.
// Thirteen entries cover the thirteen rows.
constexpr int kFloatShape01Order[] = {107, 101, 113, 100, 108, 111, 102, 110, 103, 104, 106, 105, 109};
// The palette pick the effect holds writes nothing here.
constexpr SZE_ADJUST_ROW kFloatShape02Rows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 102, .minimum = 1, .maximum = 11, .def = 1, .label = 6035, .text = 12, .count = 11},
    {.kind = ZE_ADJ_CHECK, .id = 111, .minimum = 0, .maximum = 1, .def = 0, .label = 7041, .ctrlId = 11106, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR_TYPE, .id = 105, .minimum = 0, .maximum = 17, .def = 2, .label = 7478, .text = 1071, .count = 18, .compare = true},
    {.kind = ZE_ADJ_COLOR, .id = 110, .conv = ZE_ADJ_COLORREF, .def = 0x0000FF, .label = 6671, .dependsOn = 2, .place = ZE_ADJ_PLACE_HALF, .enableValues = kUserColourTypes},
    {.kind = ZE_ADJ_PAIR, .id = 108, .id2 = 109, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 900, .def2 = 950, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 70, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 3, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 1, .maximum = 10, .def = 1, .label = 6077, .dependsOn = 0, .enableValues = kFirstShapeRow},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 10, .def = 5, .label = 6078, .dependsOn = 0, .enableValues = kSecondShapeRow},
};
// Unlike the first floating shape panel, this list includes the shape popup's label 6035.
constexpr int kFloatShape02Measure[] = {6597, 6061, 6016, 6077, 6078, 7478, 6843, 6035};
// The shape popup 102 leads and the check 111 closes the list, while the other floating shape
// panel writes its check first. The user colour 110 again goes before the palette type 105.
constexpr int kFloatShape02Order[] = {102, 110, 100, 101, 108, 103, 105, 107, 106, 111};
// The palette button is row 0 in this panel, so the user colour 103 depends on 0, not on 2 as in
// the floating shape panels. The second colour 104 has no dependency and stays available for each
// palette type. There is no shape popup, and so no use of the shape sets.
constexpr SZE_ADJUST_ROW kGarland01Rows[] = {
    {.kind = ZE_ADJ_COLOR_TYPE, .id = 100, .minimum = 0, .maximum = 17, .def = 1, .label = 7478, .text = 1071, .count = 18},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x0000FF, .label = 6671, .dependsOn = 0, .enableValues = kUserColourTypes},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x3BEBFF, .label = 6672, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 20, .def = 10, .label = 6674},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6673, .ctrlId = 10395},
};
// One text stands for each kind of control on the left: the value, the palette button and the user
// colour. The half-placed second colour and the check are not listed.
constexpr int kGarland01Measure[] = {6674, 7478, 6671};
// The check goes first, and the palette type 100 is written before the user colour 103. The other
// palette panels write the colour first, so this list cannot serve as a pattern for them.
constexpr int kGarland01Order[] = {102, 100, 103, 104, 101};
// No check stands between the shape popup and the palette button, so the button is row 1 and the
// user colour depends on 1 instead of 2. The second shape row 105 may be 0, while the first, 106,
// starts at 1; both follow the popup at row 0. Moving one of the three top rows means correcting
// these indexes.
constexpr SZE_ADJUST_ROW kMagicParticlesRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 102, .minimum = 1, .maximum = 11, .def = 2, .label = 6035, .text = 12, .count = 11},
    {.kind = ZE_ADJ_COLOR_TYPE, .id = 104, .minimum = 0, .maximum = 17, .def = 2, .label = 7478, .text = 1071, .count = 18, .compare = true},
    {.kind = ZE_ADJ_COLOR, .id = 112, .conv = ZE_ADJ_COLORREF, .def = 0x0000FF, .label = 6671, .dependsOn = 1, .place = ZE_ADJ_PLACE_HALF, .enableValues = kUserColourTypes},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 4, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 0, .maximum = 1000, .def = 500, .label = 6045, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 10, .def = 1, .label = 6077, .dependsOn = 0, .enableValues = kFirstShapeRow},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 10, .def = 5, .label = 6078, .dependsOn = 0, .enableValues = kSecondShapeRow},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = 0, .maximum = 10, .def = 0, .label = 6591},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = 1, .maximum = 10, .def = 5, .label = 6592},
    {.kind = ZE_ADJ_CHECK, .id = 111, .minimum = 0, .maximum = 1, .def = 1, .label = 6590, .ctrlId = 10851, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 110, .minimum = 0, .maximum = 1, .def = 0, .label = 6308, .ctrlId = 10716, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 113, .minimum = 0, .maximum = 1, .def = 0, .label = 6847, .ctrlId = 11007, .compare = true},
};
// The eight values, the palette button and the shape popup are listed. The user colour 6671 and
// the three checks are left out.
constexpr int kMagicParticlesMeasure[] = {6597, 6061, 6045, 6016, 6077, 6078, 6591, 6592, 7478, 6035};
// The three checks are written first by id, 110, 111, 113, while the panel shows 111 above 110.
// The shape, the user colour and the values follow, with the palette type 104 among them after
// 103. The first shape row 106 goes before the second, 105, as displayed.
constexpr int kMagicParticlesOrder[] = {110, 111, 113, 102, 112, 100, 101, 107, 103, 104, 106, 105, 108, 109};
// The rows follow the plan of kFloatShape01Rows, with the palette button at row 2 and the shape
// popup at row 0, but the ids differ: 102 is the shape here and an ordinary value there. The value
// 104 may run to 200 and starts at 50, a quarter of its range. The pair starts at the centre, 500,
// 500.
constexpr SZE_ADJUST_ROW kSpurtingHeartRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 102, .minimum = 1, .maximum = 11, .def = 2, .label = 6035, .text = 12, .count = 11},
    {.kind = ZE_ADJ_CHECK, .id = 110, .minimum = 0, .maximum = 1, .def = 0, .label = 6074, .ctrlId = 10395, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR_TYPE, .id = 105, .minimum = 0, .maximum = 17, .def = 1, .label = 7478, .text = 1071, .count = 18},
    {.kind = ZE_ADJ_COLOR, .id = 111, .conv = ZE_ADJ_COLORREF, .def = 0x0000FF, .label = 6671, .dependsOn = 2, .place = ZE_ADJ_PLACE_HALF, .enableValues = kUserColourTypes},
    {.kind = ZE_ADJ_PAIR, .id = 108, .id2 = 109, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 500, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 50, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 2, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 200, .def = 50, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 1, .maximum = 10, .def = 1, .label = 6077, .dependsOn = 0, .enableValues = kFirstShapeRow},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 10, .def = 5, .label = 6078, .dependsOn = 0, .enableValues = kSecondShapeRow},
};
// The six values, the palette button, the pair and the shape popup are covered. The check 6074 and
// the user colour 6671 are not.
constexpr int kSpurtingHeartMeasure[] = {6597, 6061, 6016, 6274, 6077, 6078, 7478, 6843, 6035};
// The check leads, then shape and user colour. The palette type 105 follows the value 104, and the
// two shape rows close the list, the first one (107) before the second (106). The entry 108 stands
// for the pair 108/109.
constexpr int kSpurtingHeartOrder[] = {110, 102, 111, 100, 101, 108, 103, 104, 105, 107, 106};

// The light leak: its type strip applies a whole preset (ZEAdjustLookSeriesHooks.cpp);
// eight values the effect keeps have no control.
constexpr SZE_ADJUST_ROW kLightLeakRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .minimum = 0, .maximum = 2, .def = 0, .text = 11141, .count = 3, .gap = 6},
    {.kind = ZE_ADJ_COLOR, .id = 117, .conv = ZE_ADJ_COLORREF, .def = 0x24BDFF, .label = 6011, .dependsOn = 3, .inverse = true},
    {.kind = ZE_ADJ_CHECK, .id = 108, .minimum = 0, .maximum = 1, .def = 0, .label = 6076, .ctrlId = 11139, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 200, .maximum = 1000, .def = 540, .label = 6046},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 1000, .def = 250, .label = 6114},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = -80, .label = 6056},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 100, .label = 6282},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 40, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
    {.kind = ZE_ADJ_HELD, .id = 109, .def = 0},
    {.kind = ZE_ADJ_HELD, .id = 110, .def = 3},
    {.kind = ZE_ADJ_HELD, .id = 111, .def = 0},
    {.kind = ZE_ADJ_HELD, .id = 112, .def = 200},
    {.kind = ZE_ADJ_HELD, .id = 113, .def = 200},
    {.kind = ZE_ADJ_HELD, .id = 114, .def = 0},
    {.kind = ZE_ADJ_HELD, .id = 115, .def = 0},
    {.kind = ZE_ADJ_HELD, .id = 116, .conv = ZE_ADJ_TENTHS, .def = 15},
};
// The text 6214 is not the label of a row in this panel, so this list cannot be rebuilt from the
// rows alone. The notes, the strip and the two checks do not appear in it.
constexpr int kLightLeakMeasure[] = {6046, 6282, 6056, 6114, 6016, 6214, 6011};
// The strip's type 100 is written first, then the colour, the five values and the checks. The held
// values 109 to 116 follow although they have no control, so a reset gives them their defaults
// too; 116 counts in tenths, so its 15 means 1.5. The colour 117 has its dependency inverted: it
// is enabled while the check 108 at row 3 is off, which is how the panel starts.
constexpr int kLightLeakOrder[] = {100, 117, 101, 102, 103, 104, 105, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};

// The three-point radial overlay: a tab bar shows one point's colour,
// centre and sizes at a time, all three in one place.
constexpr SZE_ADJUST_ROW kOverlayColorRadial3Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 112, .minimum = 0, .maximum = 28, .def = 8, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 15, .def = 7, .label = 6180, .text = 17, .count = 15, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_TAB, .id = -1, .minimum = 0, .maximum = 2, .def = 0, .text = 6266, .count = 3, .height = 48},
    {.kind = ZE_ADJ_COLOR, .id = 113, .conv = ZE_ADJ_COLORREF, .def = 0x2171F2, .label = 6011, .dependsOn = 2, .page = 0},
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 1000, .label = 6843, .dependsOn = 2, .page = 0},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 50, .maximum = 250, .def = 100, .label = 6274, .dependsOn = 2, .page = 0},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 500, .def = 100, .label = 6178, .dependsOn = 2, .page = 0},
    {.kind = ZE_ADJ_COLOR, .id = 114, .conv = ZE_ADJ_COLORREF, .def = 0x5740E9, .label = 6011, .dependsOn = 2, .page = 1},
    {.kind = ZE_ADJ_PAIR, .id = 104, .id2 = 105, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 1000, .def2 = 500, .label = 6843, .dependsOn = 2, .page = 1},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 50, .maximum = 250, .def = 100, .label = 6274, .dependsOn = 2, .page = 1},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 0, .maximum = 500, .def = 100, .label = 6178, .dependsOn = 2, .page = 1},
    {.kind = ZE_ADJ_COLOR, .id = 115, .conv = ZE_ADJ_COLORREF, .def = 0x87238A, .label = 6011, .dependsOn = 2, .page = 2},
    {.kind = ZE_ADJ_PAIR, .id = 108, .id2 = 109, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 0, .def2 = 0, .label = 6843, .dependsOn = 2, .page = 2},
    {.kind = ZE_ADJ_VALUE, .id = 110, .minimum = 50, .maximum = 250, .def = 100, .label = 6274, .dependsOn = 2, .page = 2},
    {.kind = ZE_ADJ_VALUE, .id = 111, .minimum = 0, .maximum = 500, .def = 125, .label = 6178, .dependsOn = 2, .page = 2},
};
// Each label is needed once, since the three pages repeat the same four texts; the fifth, 6214,
// belongs to the blend combo. The palette popup's 6180 is not listed.
constexpr int kOverlayColorRadial3Measure[] = {6274, 6178, 6214, 6843, 6011};
// A reset writes the parameters of all three points, whichever tab is showing: the colours, then
// the centres, then the sizes, and the blend 112 last. Within a point the ids step by 4: page n
// has its centre at 100 + 4n, its sizes at 102 + 4n and 103 + 4n and its colour at 113 + n. For
// page 2 that is 108, 110, 111 and 115. The tab and the popup have the id -1 and no entry.
constexpr int kOverlayColorRadial3Order[] = {113, 114, 115, 100, 104, 108, 102, 103, 106, 107, 110, 111, 112};
//@MORE_ROWS@

constexpr SZE_ADJUST_RECORD kRecords[] = {
    {.kind = 1, .index = 94, .className = "CZEBrilliantAdjust", .templateId = 279, .base = ZE_ADJ_BASE_PLAIN, .rows = kBrilliantRows},
    {.kind = 1, .index = 148, .className = "CZEComicHalftoneAdjust", .templateId = 366, .base = ZE_ADJ_BASE_PLAIN, .rows = kComicHalftoneRows, .writeOrder = kComicHalftoneOrder},
    {.kind = 1, .index = 152, .className = "CZEConcentratedLine02Adjust", .templateId = 370, .base = ZE_ADJ_BASE_PLAIN, .rows = kConcentratedLine02Rows},
    {.kind = 1, .index = 69, .className = "CZEConcentratedLineAdjust", .templateId = 251, .base = ZE_ADJ_BASE_PLAIN, .rows = kConcentratedLineRows, .writeOrder = kConcentratedLineOrder},
    {.kind = 1, .index = 3, .className = "CZEConfettiAdjust", .templateId = 141, .base = ZE_ADJ_BASE_PLAIN, .rows = kConfettiRows, .writeOrder = kConfettiOrder},
    {.kind = 1, .index = 103, .className = "CZEFallingDownBokehAdjust", .templateId = 288, .base = ZE_ADJ_BASE_PLAIN, .rows = kFallingDownBokehRows},
    {.kind = 1, .index = 67, .className = "CZEFlyingPetalsAdjust", .templateId = 243, .base = ZE_ADJ_BASE_PLAIN, .rows = kFlyingPetalsRows, .writeOrder = kFlyingPetalsOrder},
    {.kind = 1, .index = 184, .className = "CZEPassBy01Adjust", .templateId = 426, .base = ZE_ADJ_BASE_PLAIN, .rows = kPassBy01Rows},
    {.kind = 1, .index = 97, .className = "CZEPassingBokehAdjust", .templateId = 283, .base = ZE_ADJ_BASE_PLAIN, .rows = kPassingBokehRows, .writeOrder = kPassingBokehOrder},
    {.kind = 1, .index = 54, .className = "CZERain01Adjust", .templateId = 230, .base = ZE_ADJ_BASE_PLAIN, .rows = kRain01Rows, .writeOrder = kRainOrder},
    {.kind = 1, .index = 55, .className = "CZERain02Adjust", .templateId = 231, .base = ZE_ADJ_BASE_PLAIN, .rows = kRain02Rows, .writeOrder = kRainOrder},
    {.kind = 1, .index = 36, .className = "CZESnow01Adjust", .templateId = 227, .base = ZE_ADJ_BASE_PLAIN, .rows = kSnow01Rows, .writeOrder = kSnow01Order},
    {.kind = 1, .index = 37, .className = "CZESnow02Adjust", .templateId = 228, .base = ZE_ADJ_BASE_PLAIN, .rows = kSnow02Rows, .writeOrder = kSnow02Order},
    {.kind = 1, .index = 101, .className = "CZERisingBokeh01Adjust", .templateId = 287, .base = ZE_ADJ_BASE_PLAIN, .rows = kRisingBokeh01Rows},
    {.kind = 1, .index = 102, .className = "CZERisingBokeh02Adjust", .templateId = 289, .base = ZE_ADJ_BASE_PLAIN, .rows = kRisingBokeh02Rows},
    {.kind = 1, .index = 176, .className = "CZENoiseVignetteAdjust", .templateId = 416, .base = ZE_ADJ_BASE_PLAIN, .rows = kNoiseVignetteRows},
    {.kind = 1, .index = 195, .className = "CZEShockWaveAdjust", .templateId = 461, .base = ZE_ADJ_BASE_PLAIN, .rows = kShockWaveRows, .writeOrder = kShockWaveOrder},
    {.kind = 1, .index = 133, .className = "CZERadialAdjust", .templateId = 349, .base = ZE_ADJ_BASE_PLAIN, .rows = kRadialRows, .writeOrder = kRadialOrder},
    {.kind = 1, .index = 128, .className = "CZESpace01Adjust", .templateId = 344, .base = ZE_ADJ_BASE_PLAIN, .rows = kSpace01Rows, .writeOrder = kSpace01Order},
    {.kind = 1, .index = 132, .className = "CZEUFOAdjust", .templateId = 348, .base = ZE_ADJ_BASE_PLAIN, .rows = kUFORows},
    {.kind = 1, .index = 131, .className = "CZEUnderWater02Adjust", .templateId = 347, .base = ZE_ADJ_BASE_PLAIN, .rows = kUnderWater02Rows},
    {.kind = 1, .index = 130, .className = "CZEUnderWater01Adjust", .templateId = 346, .base = ZE_ADJ_BASE_PLAIN, .rows = kUnderWater01Rows},
    {.kind = 1, .index = 134, .className = "CZEStripes01Adjust", .templateId = 350, .base = ZE_ADJ_BASE_PLAIN, .rows = kStripes01Rows, .writeOrder = kStripes01Order},
    {.kind = 1, .index = 135, .className = "CZEStripes02Adjust", .templateId = 351, .base = ZE_ADJ_BASE_PLAIN, .rows = kStripes02Rows, .writeOrder = kStripes02Order},
    {.kind = 1, .index = 107, .className = "CZETravelingMistAdjust", .templateId = 293, .base = ZE_ADJ_BASE_PLAIN, .rows = kTravelingMistRows},
    {.kind = 1, .index = 104, .className = "CZESparksFromFireAdjust", .templateId = 290, .base = ZE_ADJ_BASE_PLAIN, .rows = kSparksFromFireRows},
    {.kind = 1, .index = 129, .className = "CZESpace02Adjust", .templateId = 345, .base = ZE_ADJ_BASE_PLAIN, .rows = kSpace02Rows, .writeOrder = kSpace02Order},
    {.kind = 1, .index = 96, .className = "CZETremblingAdjust", .templateId = 282, .base = ZE_ADJ_BASE_PLAIN, .rows = kTremblingRows, .writeOrder = kTremblingOrder},
    {.kind = 1, .index = 99, .className = "CZEVignetteCircleAdjust", .templateId = 284, .base = ZE_ADJ_BASE_PLAIN, .rows = kVignetteCircleRows, .writeOrder = kVignetteCircleOrder},
    {.kind = 1, .index = 171, .className = "CZEExplosiveTurbulentNoiseAdjust", .templateId = 392, .base = ZE_ADJ_BASE_PLAIN, .rows = kExplosiveTurbulentNoiseRows},
    {.kind = 1, .index = 185, .className = "CZEFlameAdjust", .templateId = 433, .base = ZE_ADJ_BASE_PLAIN, .rows = kFlameRows},
    {.kind = 1, .index = 125, .className = "CZEGaussAdjust", .templateId = 341, .base = ZE_ADJ_BASE_PLAIN, .rows = kGaussRows},
    {.kind = 1, .index = 137, .className = "CZEGrungeVignetteAdjust", .templateId = 353, .base = ZE_ADJ_BASE_PLAIN, .rows = kGrungeVignetteRows},
    {.kind = 1, .index = 161, .className = "CZEHalo02Adjust", .templateId = 379, .base = ZE_ADJ_BASE_PLAIN, .rows = kHalo02Rows, .writeOrder = kHalo02Order},
    {.kind = 1, .index = 108, .className = "CZEHaloAdjust", .templateId = 303, .base = ZE_ADJ_BASE_PLAIN, .rows = kHaloRows, .writeOrder = kHaloOrder},
    {.kind = 1, .index = 106, .className = "CZEGradationRectAdjust", .templateId = 292, .base = ZE_ADJ_BASE_PLAIN, .rows = kGradationRectRows, .hooks = &kZEGradationRectHooks, .writeOrder = kGradationRectOrder},
    {.kind = 1, .index = 105, .className = "CZELetterBoxAdjust", .templateId = 291, .base = ZE_ADJ_BASE_PLAIN, .rows = kLetterBoxRows, .hooks = &kZELetterBoxHooks, .writeOrder = kLetterBoxOrder},
    {.kind = 1, .index = 111, .className = "CZEOverlayColorLinear2Adjust", .templateId = 315, .base = ZE_ADJ_BASE_PLAIN, .rows = kOverlayColorLinear2Rows, .hooks = &kZEOverlayHooks, .writeOrder = kOverlayColorLinear2Order},
    {.kind = 1, .index = 113, .className = "CZEOverlayColorLinear3Adjust", .templateId = 317, .base = ZE_ADJ_BASE_PLAIN, .rows = kOverlayColorLinear3Rows, .hooks = &kZEOverlayHooks, .writeOrder = kOverlayColorLinear3Order},
    {.kind = 1, .index = 112, .className = "CZEOverlayColorRadial2Adjust", .templateId = 316, .base = ZE_ADJ_BASE_PLAIN, .rows = kOverlayColorRadial2Rows, .hooks = &kZEOverlayHooks, .writeOrder = kOverlayColorRadial2Order},
    {.kind = 1, .index = 109, .className = "CZEConcentricCircle4Adjust", .templateId = 308, .base = ZE_ADJ_BASE_PLAIN, .measure = kConcentricCircle4Measure, .rows = kConcentricCircle4Rows, .writeOrder = kConcentricCircle4Order},
    {.kind = 1, .index = 7, .className = "CZEDiagonalSlopeSlidingAdjust", .templateId = 151, .base = ZE_ADJ_BASE_PLAIN, .measure = kDiagonalSlopeSlidingMeasure, .rows = kDiagonalSlopeSlidingRows, .writeOrder = kDiagonalSlopeSlidingOrder},
    {.kind = 1, .index = 8, .className = "CZEDiagonalSlopeSliding02Adjust", .templateId = 294, .base = ZE_ADJ_BASE_PLAIN, .measure = kDiagonalSlopeSliding02Measure, .rows = kDiagonalSlopeSliding02Rows, .writeOrder = kDiagonalSlopeSliding02Order},
    {.kind = 1, .index = 9, .className = "CZEDiagonalSlopeSliding03Adjust", .templateId = 299, .base = ZE_ADJ_BASE_PLAIN, .measure = kDiagonalSlopeSliding03Measure, .rows = kDiagonalSlopeSliding03Rows, .writeOrder = kDiagonalSlopeSliding03Order},
    {.kind = 1, .index = 5, .className = "CZEFloatShape01Adjust", .templateId = 139, .base = ZE_ADJ_BASE_PLAIN, .measure = kFloatShape01Measure, .rows = kFloatShape01Rows, .writeOrder = kFloatShape01Order},
    {.kind = 1, .index = 6, .className = "CZEFloatShape02Adjust", .templateId = 229, .base = ZE_ADJ_BASE_PLAIN, .measure = kFloatShape02Measure, .rows = kFloatShape02Rows, .writeOrder = kFloatShape02Order},
    {.kind = 1, .index = 93, .className = "CZEGarland01Adjust", .templateId = 280, .base = ZE_ADJ_BASE_PLAIN, .measure = kGarland01Measure, .rows = kGarland01Rows, .writeOrder = kGarland01Order},
    {.kind = 1, .index = 98, .className = "CZEMagicParticlesAdjust", .templateId = 285, .base = ZE_ADJ_BASE_PLAIN, .measure = kMagicParticlesMeasure, .rows = kMagicParticlesRows, .writeOrder = kMagicParticlesOrder},
    {.kind = 1, .index = 100, .className = "CZESpurtingHeartAdjust", .templateId = 286, .base = ZE_ADJ_BASE_PLAIN, .measure = kSpurtingHeartMeasure, .rows = kSpurtingHeartRows, .writeOrder = kSpurtingHeartOrder},
    {.kind = 1, .index = 173, .className = "CZELightLeakAdjust", .templateId = 412, .base = ZE_ADJ_BASE_PLAIN, .measure = kLightLeakMeasure, .rows = kLightLeakRows, .hooks = &kZELightLeakHooks, .writeOrder = kLightLeakOrder},
    {.kind = 1, .index = 114, .className = "CZEOverlayColorRadial3Adjust", .templateId = 318, .base = ZE_ADJ_BASE_PLAIN, .measure = kOverlayColorRadial3Measure, .rows = kOverlayColorRadial3Rows, .hooks = &kZEOverlayHooks, .writeOrder = kOverlayColorRadial3Order},
};

// clang-format on
#pragma GCC diagnostic pop

static_assert(zeadjust::RecordsMatchHeads(kRecords), "each record answers its head's identity, class, base, template and bar");

} // namespace zelookseries

// Hands out a view of the table without copying it. The array is a namespace-scope constant, so
// the span and the pointers in its records stay valid for the whole run, and the caller neither
// owns nor frees anything. The span takes its length from the array, so a new record needs no
// count changed here. The assertion above names identity, class, base, template and bar; the
// dependsOn positions and write orders have to be kept in step with the rows by whoever edits
// them.
std::span<const SZE_ADJUST_RECORD> ZE_LookSeriesAdjustRecords() { return zelookseries::kRecords; }
