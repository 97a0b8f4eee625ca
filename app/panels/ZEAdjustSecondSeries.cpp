// The panels of heart beat to zoom rectangle and the colour filters that
// walk rows, as records: each panel's controls in display order with their
// parameters, conversions, ranges, defaults and texts, on the base and with
// the key-frame bar its effect has. The generic panel walks them
// (ZEGenericAdjust.h); the factory finds them through
// ZE_SecondSeriesAdjustRecords. Constant data, any thread.
#include <string_view>

#include "ZEAdjustFamilies.h"
#include "ZEAdjustFirstSeriesHooks.h"
#include "ZEAdjustSecondSeriesHooks.h"
#include "ZEAdjustTable.h"

// Named, not anonymous: the unity build joins the family files.
namespace zesecondseries {

// The records leave unnamed fields at their defaults (GCC 12 warns of
// that in designated initializers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off

// Value rows only.
constexpr SZE_ADJUST_ROW kImpastoRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 20, .label = 6077},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 1, .label = 7175},
};
// The last two rows count in tenths: the angle-like span of -1800 to 1800 stands for -180.0 to
// 180.0, and 10 to 1000 for 1.0 to 100.0, so the default of 500 is 50.0. The first row has no
// conversion and holds plain integers from 5 to 30. Minimum, maximum and default of a row must all
// be given in the same unit, the control's own.
constexpr SZE_ADJUST_ROW kJigsawPuzzleRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 5, .maximum = 30, .def = 10, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = -1800, .maximum = 1800, .def = 0, .label = 7082},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 10, .maximum = 1000, .def = 500, .label = 6173},
};
// The third row is in tenths, so 1 to 28 means 0.1 to 2.8 and the default of 10 means 1.0. Its
// minimum of 1 keeps the value above zero. The other two start at 50, the middle of their 0 to 100
// range. The record gives no write order, so a write of everything follows the rows: 100, 101,
// 102.
constexpr SZE_ADJUST_ROW kLiftGainGammaRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6290},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6301},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6300},
};
// The range is symmetrical about the default of 0, so Reset puts the slider in the middle. Label
// 6173 is shared by many panels, so changing that text in the resources changes it in those panels
// too; a caption for this panel alone needs another id here.
constexpr SZE_ADJUST_ROW kLuminanceRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6173},
};
// The slider starts at 1, so this panel cannot send 0. Reset returns it to 50 without writing; the
// effect receives the default when the rows are written afterwards.
constexpr SZE_ADJUST_ROW kMosaicRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6304},
};
// The lowest value offered is 2, so neither 0 nor 1 can come from this slider. The default of 4
// lies near the bottom of the 2 to 16 range rather than at its middle.
constexpr SZE_ADJUST_ROW kPosterizeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 2, .maximum = 16, .def = 4, .label = 6058},
};
// All three run on a scale of ten steps, not the hundred steps used by most neighbouring tables. A
// default copied from one of those, such as 50, would lie outside 1 to 10. Row order and id order
// agree here, so no separate write order is named.
constexpr SZE_ADJUST_ROW kRainDropsRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
};
// The two rows have different scales, 1 to 100 and 1 to 10, with defaults of 50 and 5 that sit at
// about the same relative place. A change of one maximum has to take its default along.
constexpr SZE_ADJUST_ROW kScanLineRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6256},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
};
// The first two values may be 0, and the second starts there, while the third cannot go below 1.
// Keep that difference when ranges are edited: a minimum of 0 on the third would let the panel
// send a value it does not offer today.
constexpr SZE_ADJUST_ROW kShake02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 30, .label = 6990},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 0, .label = 6991},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 25, .label = 6173},
};
// Parameter ids have a meaning within their own effect alone. Here the row labelled 6173 is
// parameter 101, while in the table before it the same label stands on 102, so rows cannot be
// copied between the two without checking the ids.
constexpr SZE_ADJUST_ROW kShakeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6312},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};

// Value rows and one check box.
constexpr SZE_ADJUST_ROW kRGBNoiseRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6985, .ctrlId = 10902},
};
// The check box comes first on the panel although its parameter has the highest id. As the record
// names no write order, a write of all rows goes in this display order as well: 102, then 100,
// then 101. Moving a row therefore also changes the order in which the engine gets the values.
constexpr SZE_ADJUST_ROW kRotoscopeRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6981},
};
// The check box is a control of the dialog template, matched by ctrlId 10366; the value row has no
// ctrlId because it is made at run time. A ctrlId must exist in the template that the record names
// and must be unique within this table, since a command is traced back to its row by it.
constexpr SZE_ADJUST_ROW kScreenFlickerRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
    // Only 10 below the value row.
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10366, .gap = 10},
};

// Value rows with a check box, a strip or a colour.
constexpr SZE_ADJUST_ROW kHeartBeatRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 10, .maximum = 100, .def = 100, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 40, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 10, .label = 6833},
    // Captioned by the effect's own name.
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6965, .ctrlId = 10902, .compare = true},
};
// A panel of one switch and no value row, so it gives the label column no text to be measured. The
// click is matched through ctrlId 10668, the flag is flipped, and the row's 0 or 1 is then ready
// to be written to parameter 100.
constexpr SZE_ADJUST_ROW kInvertRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6052, .ctrlId = 10668},
};
// The note is a heading for the strip below it and names no parameter. The strip has five buttons
// and no offset, so the stored choice is the button's index: the first writes 0 and the fifth
// writes 4. A stored index of 5 or more lies past the choices, and Read then shows the default, 0,
// without writing it back.
constexpr SZE_ADJUST_ROW kMirrorRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 2054, .count = 5, .gap = 6},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6668, .ctrlId = 10503},
};
// The switch has the same text and ctrlId (7122 and 10669) as the one in the next table, but it is
// parameter 102 here and 103 there. Each panel has its own template, which is why a ctrlId may
// return in another table without a clash.
constexpr SZE_ADJUST_ROW kNeon01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6173},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 7122, .ctrlId = 10669},
};
// The colour leads on the panel and, with no write order in the record, also leads a write of all
// rows: 101, 100, 102, 103. The first value row may be 0, while the second starts at 1 and has its
// default at the top of the range.
constexpr SZE_ADJUST_ROW kNeon02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0xFFE500, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 20, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 100, .label = 6288},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 7122, .ctrlId = 10669},
};
// The colour filter's generic parameters: type 9 (1-8), blend 19, threshold 12.
constexpr SZE_ADJUST_ROW kMultilevelThresholdRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 9, .def = 0, .text = 1128, .count = 8, .gap = 6, .offset = 1, .perRow = 4},
    {.kind = ZE_ADJ_COMBO, .id = 19, .minimum = 0, .maximum = 28, .def = 0, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_VALUE, .id = 12, .minimum = 0, .maximum = 100, .def = 50, .label = 6288},
};

// Colours, value rows and check boxes.
constexpr SZE_ADJUST_ROW kTritoneRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6299},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xB5513F, .label = 6298, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6297},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 100, .def = 0, .label = 7379},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 0, .label = 7380},
};
// Both check boxes stand below the sliders, but the record's write order sends them first: 102 and
// 103, then 100 and 101. The rows can be rearranged for display without changing that, because the
// order refers to parameter ids and not to row positions.
constexpr SZE_ADJUST_ROW kTVNoiseRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 20, .label = 6061},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6979, .ctrlId = 10503},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 6985, .ctrlId = 10902},
};
// The first two rows have the ids, ranges, defaults and labels of the shorter table that follows;
// the tables are separate, so a change wanted in both has to be made twice. Parameter 103 defaults
// to 1, the lowest value it can take, whereas 102 starts at 10 on the same scale.
constexpr SZE_ADJUST_ROW kUnmult02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6056},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 10, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 1, .label = 6289},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 7182, .ctrlId = 11161},
};
// Both ranges are symmetrical and rest at 0. A signed minimum is all that makes a slider run both
// ways; the row kind is the same as for the one-sided values.
constexpr SZE_ADJUST_ROW kUnmultRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6056},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
};
// Both values are signed and start at 0. The two labels also appear together in the tone mapping
// and toning tables further down, there on other parameter ids, so search by label and id together
// when one of these values is to be changed.
constexpr SZE_ADJUST_ROW kVibranceRows[] = {
    // Labelled by the effect's own name.
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6398},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6057},
};
// The first value starts at 2, so a single unit cannot be chosen, and its default is 3. The table
// after this one repeats that row with a default of 5; a new range has to be entered in both. The
// second value starts at its own minimum, 1.
constexpr SZE_ADJUST_ROW kVideoWall01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 2, .maximum = 10, .def = 3, .label = 6265},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 1, .label = 7061},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 7062, .ctrlId = 11116},
};
// The first panel's value row alone, with its own default.
constexpr SZE_ADJUST_ROW kVideoWall02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 2, .maximum = 10, .def = 5, .label = 6265},
};

// A colour control first, then value rows.
constexpr SZE_ADJUST_ROW kInkSplatterRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011, .dependsOn = 1},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6538, .ctrlId = 10667, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 500, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 100, .maximum = 1000, .def = 1000, .label = 6061, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 100, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 1, .label = 6167},
};
// Display order and write order differ in one place: 105 is shown before 102, but the record's
// order writes 102 first and then 105. The colour, 104, comes first in both. Keep the id list in
// step when a parameter is added, or the new row is written after the listed ones.
constexpr SZE_ADJUST_ROW kInnerGlowRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 1, .maximum = 100, .def = 90, .label = 7121},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 1, .label = 6282},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 75, .label = 6036},
};
// The colour is parameter 103 and the two values are 100 and 101. Parameter 102 has no row, so
// this panel neither reads nor writes it. With no write order in the record, the colour is written
// before the values.
constexpr SZE_ADJUST_ROW kMakeBorderRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 10, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 0, .label = 6178},
};
// Eight type buttons in two rows of four, the type written as its index.
constexpr SZE_ADJUST_ROW kWiggleRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 3384, .count = 8, .gap = 6, .perRow = 4},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 10, .maximum = 100, .def = 50, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 100, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 104, .conv = ZE_ADJ_TENTHS, .minimum = 5, .maximum = 50, .def = 10, .label = 7052},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6847, .ctrlId = 11007, .compare = true},
};

// Three type buttons; a click on the type in use writes nothing.
constexpr SZE_ADJUST_ROW kScatterRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 3370, .count = 3, .gap = 5, .compare = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6274, .gap = 10},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 7098, .ctrlId = 11139, .gap = 10},
};

// Entry and exit durations in tenths, indented under one group caption.
constexpr SZE_ADJUST_ROW kStretchingFadeRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 4101, .count = 4, .gap = 6, .perRow = 4},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6563},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6564, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 7745, .ctrlId = 11399},
};
// The same pair of durations as in the table above, but on parameters 100 and 101 instead of 102
// and 103. In tenths, 0 to 50 means 0.0 to 5.0 and the default of 10 means 1.0. The row straight
// after the caption has no place of its own; the rows after that one are marked as indented. A row
// inserted between caption and first duration has to take over that role.
constexpr SZE_ADJUST_ROW kSwirlFadeRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6563},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6564, .place = ZE_ADJ_PLACE_INDENT},
};

// Two amounts and six partial looks switched on and off.
constexpr SZE_ADJUST_ROW kOldVideoRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6282},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6312},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6052, .ctrlId = 10668},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 7101, .ctrlId = 10715},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 1, .label = 6308, .ctrlId = 10716},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 1, .label = 6309, .ctrlId = 10717},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 1, .label = 6310, .ctrlId = 10718},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 1, .label = 6311, .ctrlId = 10719},
};
// Shown as 102, 100, 101, 103, but written in ascending order of id through the record's list. The
// check box is marked compare, so a write is meant for a real change: when the effect already
// holds the same flag, Unchanged reports it.
constexpr SZE_ADJUST_ROW kPendulumRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 10, .maximum = 100, .def = 100, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 35, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 360, .def = 10, .label = 6107},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 7101, .ctrlId = 11078, .compare = true},
};

// Continuous noise is greyed while the fade goes without noise.
constexpr SZE_ADJUST_ROW kNoiseFadeRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6987, .ctrlId = 11084, .dependsOn = 1, .inverse = true},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 7375, .ctrlId = 11282},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6563},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6564, .place = ZE_ADJ_PLACE_INDENT},
};
// Five grain types; a click writes the type even when it is the one in use.
constexpr SZE_ADJUST_ROW kNoiseFilmGrainRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6214},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 11092, .count = 5, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
};
// Twelve switches in two columns; the frame's colour only with the TV frame on.
constexpr SZE_ADJUST_ROW kOldTVRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 112, .conv = ZE_ADJ_COLORREF, .def = 0x646464, .label = 6992, .dependsOn = 1},
    {.kind = ZE_ADJ_CHECK, .id = 110, .minimum = 0, .maximum = 1, .def = 1, .label = 6978, .ctrlId = 10817},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 1, .label = 6969, .ctrlId = 11071, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 1, .label = 6975, .ctrlId = 10719},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 1, .label = 6973, .ctrlId = 11076, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 1, .label = 6830, .ctrlId = 11075},
    {.kind = ZE_ADJ_CHECK, .id = 111, .minimum = 0, .maximum = 1, .def = 1, .label = 6979, .ctrlId = 11080, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 1, .label = 6974, .ctrlId = 11077},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6970, .ctrlId = 11072, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6971, .ctrlId = 11073},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 6972, .ctrlId = 11074, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 108, .minimum = 0, .maximum = 1, .def = 0, .label = 6976, .ctrlId = 11078},
    {.kind = ZE_ADJ_CHECK, .id = 109, .minimum = 0, .maximum = 1, .def = 0, .label = 6977, .ctrlId = 11079, .place = ZE_ADJ_PLACE_HALF},
};

// The hue row is used only with the hue switch on.
constexpr SZE_ADJUST_ROW kSkinToneRows[] = {
    // Labelled by the effect's own name.
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 20, .label = 6399},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 50, .label = 6288},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6220, .ctrlId = 10778},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 50, .label = 6220, .dependsOn = 2},
};
// Speeds and start angles about three axes, each group under its caption;
// the light's position and colours only with lighting on.
constexpr SZE_ADJUST_ROW kSphereRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 50, .maximum = 200, .def = 100, .label = 6061},
    {.kind = ZE_ADJ_NOTE, .label = 6016, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6707},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 20, .label = 6708, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 0, .label = 6709, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_NOTE, .label = 6020, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = -360, .maximum = 360, .def = 0, .label = 6707},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = -360, .maximum = 360, .def = 0, .label = 6708, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = -360, .maximum = 360, .def = 0, .label = 6709, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 109, .minimum = 0, .maximum = 1, .def = 0, .label = 7473, .ctrlId = 10750},
    {.kind = ZE_ADJ_PAIR, .id = 110, .id2 = 111, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = -100, .def2 = 100, .label = 7474, .dependsOn = 10},
    {.kind = ZE_ADJ_COLOR, .id = 112, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6299, .dependsOn = 10},
    {.kind = ZE_ADJ_COLOR, .id = 113, .conv = ZE_ADJ_COLORREF, .def = 0x262626, .label = 6297, .dependsOn = 10, .place = ZE_ADJ_PLACE_HALF},
};
// The values, 102 to 105, stand above the switches, 100 and 101, and no write order is given, so
// the values also reach the engine before the switches. The first switch starts on and the second
// off. Swapping the two groups for looks would reverse the writes as well.
constexpr SZE_ADJUST_ROW kStretchRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 360, .def = 45, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 50, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 100, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 50, .label = 6020},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 1, .label = 6071, .ctrlId = 11110},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6072, .ctrlId = 11297},
};
// The second colour has the half-row place, which puts it beside the first one instead of below
// it. Such a row relies on the row before it, so the two colours have to stay neighbours in this
// order. The amount, 100, is written last although its id is the lowest.
constexpr SZE_ADJUST_ROW kTintRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6419},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0x80FF80, .label = 6420, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 25, .label = 6403},
};
// Centre and height in thousandths, shown in tenths of a percent.
constexpr SZE_ADJUST_ROW kToyCameraRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 500, .label = 6104},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS_INT, .minimum = 100, .maximum = 1000, .def = 100, .label = 6088},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 5, .label = 6077},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6282},
};

// The last value runs from 5 to 40 and its default is the maximum, 40, so after Reset that slider
// can be moved in one direction only. The colour, parameter 104, comes first on the panel and, as
// there is no write order, first in a write of all rows too.
constexpr SZE_ADJUST_ROW kWaterReflectionRows[] = {
    // Its colour control keeps an empty label.
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 0},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 20, .label = 6312},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 10, .label = 6833},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 5, .maximum = 40, .def = 40, .label = 6216},
};
// Ids ascend in display order, so the plain row order serves for writing. The switch starts on,
// which means Reset shows a ticked box here; do not take 0 as the default of a check box in
// general.
constexpr SZE_ADJUST_ROW kWaveletRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6823},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6833},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 7335, .ctrlId = 11273},
};
// Shown in the order temperature, tint, amount, then the two channels;
// written 100 to 104.
constexpr SZE_ADJUST_ROW kWhiteBalanceRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1000, .maximum = 12000, .def = 6600, .label = 6111},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 100, .def = 90, .label = 6115},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6112},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 0, .label = 6113},
};
// Below the rectangle base's frame block.
constexpr SZE_ADJUST_ROW kOutFocusRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 10, .label = 6077},
};
// The mask's shape (1-2) on two buttons and its type (1-2) on a pop-up.
constexpr SZE_ADJUST_ROW kRectCircleMaskRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 102, .def = 0, .text = 1763, .count = 2, .gap = 6, .offset = 1},
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 2, .def = 2, .text = 27, .count = 2, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6173},
};

// Type buttons with value rows some types do not use (the hook's rule).
constexpr SZE_ADJUST_ROW kRoughenEdgeRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 1, .text = 3449, .count = 2, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6139},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 50, .label = 6046},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
};
// The strip's default is index 2, the third of four buttons, stored as 2 because there is no
// offset. In tenths, parameter 103 runs from 0.1 to 2.8, 101 from 1.0 to 100.0 and 102 from 0.1 to
// 5.0, each starting at 1.0. The record's hook decides by the chosen type which values can be
// used, so the table itself has no dependsOn entries. Display order is far from id order, and the
// write order puts the type first.
constexpr SZE_ADJUST_ROW kTonemapRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 2, .text = 2637, .count = 4, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 50, .label = 6290},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 100, .def = 50, .label = 6301},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6300},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = 10, .maximum = 1000, .def = 10, .label = 7001},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 50, .def = 10, .label = 6079},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = -100, .maximum = 100, .def = 0, .label = 6398},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6057},
};

// Key-framed values: a change writes the key at the bar's point.
constexpr SZE_ADJUST_ROW kHueSaturationBrightnessRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -180, .maximum = 180, .def = 0, .label = 6220, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6057, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 0, .label = 6421, .keyed = true},
};
// Three key-framed tenths, then plain values and switches.
constexpr SZE_ADJUST_ROW kTurbulentDisplaceRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 200, .label = 6597, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 104, .conv = ZE_ADJ_TENTHS, .minimum = 10, .maximum = 1000, .def = 600, .label = 6061, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 250, .label = 6016, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 0, .maximum = 100, .def = 0, .label = 7264},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 1, .label = 6072, .ctrlId = 11297},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6073, .ctrlId = 10663, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 7335, .ctrlId = 11273},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 7477, .ctrlId = 11301},
};

// The zoom rectangle: its frame on the rectangle base; the zoom is
// key-framed with the frame.
constexpr SZE_ADJUST_ROW kZoomRectRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 5, .def = 3, .label = 6017, .text = 34, .count = 5},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6475, .ctrlId = 10817, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_POPUP, .id = 103, .minimum = 1, .maximum = 2, .def = 1, .label = 6035, .text = 27, .count = 2},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 100, .maximum = 500, .def = 100, .label = 6455, .keyed = true},
};
// Label texts for sizing the label column. 7075, 6216 and 6061 stand on no row of the zoom table;
// the record also has the rectangle base, whose frame block sits above the rows. The list could
// therefore not be collected from the rows alone. If a row's label id changes, change it here as
// well, since nothing ties the two together.
constexpr int kZoomRectMeasure[] = {7075, 6216, 6061, 6455, 6017};
// A single value, so there is neither a dependency nor an order to keep. The minimum of 1 means
// the slider cannot send 0; the default is 50.
constexpr SZE_ADJUST_ROW kSharpenRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};

// A pick of a preset fills the rows it names (the hook's tables).
// Sepia's chroma on the colour filter's generic ids 0, 1 and 9; the
// defaults are no preset's.
constexpr SZE_ADJUST_ROW kSepiaRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 9, .minimum = 1, .maximum = 16, .def = 1, .label = 6150, .text = 25, .count = 16},
    {.kind = ZE_ADJ_VALUE, .id = 0, .minimum = 0, .maximum = 255, .def = 75, .label = 6054},
    {.kind = ZE_ADJ_VALUE, .id = 1, .minimum = 0, .maximum = 255, .def = 150, .label = 6055},
};
// The labels of the two value rows. The pop-up's own label, 6150, is not listed, so its width does
// not count for the column in which the sliders' labels stand.
constexpr int kSepiaMeasure[] = {6054, 6055};
// Six gradings on buttons that store nothing; the intensity and blur
// indented under their caption.
constexpr SZE_ADJUST_ROW kToningRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6150},
    {.kind = ZE_ADJ_STRIP, .id = -1, .def = 0, .text = 2617, .count = 6, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 108, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 14, .label = 6300},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 255, .def = 0, .label = 6168},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 255, .def = 255, .label = 6169},
    {.kind = ZE_ADJ_VALUE, .id = 106, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 5000, .def = 1000, .label = 7001},
    {.kind = ZE_ADJ_VALUE, .id = 107, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 50, .def = 10, .label = 6079},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 30, .label = 7002},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 0, .label = 6398},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 30, .label = 6057},
    {.kind = ZE_ADJ_NOTE, .label = 6173, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 0, .label = 6451},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = 0, .maximum = 100, .def = 0, .label = 6174, .place = ZE_ADJ_PLACE_INDENT},
};
// The labels are named by text id, in no particular relation to the display order above. The
// heading 6150 over the buttons and the caption 6173 over the indented rows are not among them, so
// these longer-standing texts do not take part in the width.
constexpr int kToningMeasure[] = {6451, 7002, 7001, 6057, 6168, 6169, 6398, 6077, 6079, 6300};
// 36 views set the angle and the offset; the outline's colour and width
// only with the outline on.
constexpr SZE_ADJUST_ROW kTransparentScreenRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 108, .minimum = 1, .maximum = 36, .def = 1, .label = 6035, .text = 30, .count = 36},
    {.kind = ZE_ADJ_PAIR, .id = 103, .id2 = 104, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000, .def = 500, .def2 = 500, .label = 6843},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS_INT, .minimum = 100, .maximum = 900, .def = 500, .label = 6020},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -360, .maximum = 360, .def = 80, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 100, .maximum = 200, .def = 100, .label = 6179},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 1, .label = 6441, .ctrlId = 10366},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 0, .dependsOn = 5, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 10, .def = 2, .label = 6109, .dependsOn = 5, .place = ZE_ADJ_PLACE_INDENT},
};
// Covers the label of the pair, 6843, and those of the three values that follow it in the table.
// The outline's width row, label 6109, is not in the list; that row is indented beneath its
// switch.
constexpr int kTransparentScreenMeasure[] = {6843, 6150, 6020, 6107, 6179};

// One hue kept: the colour bar shows only while the panel is open.
constexpr SZE_ADJUST_ROW kIsolateRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 360, .def = 0, .label = 6220},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6281},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6280, .ctrlId = 10669, .place = ZE_ADJ_PLACE_HALF, .marker = true},
};
// The first four rows are those of the table above, parameter for parameter, and two are added.
// dependsOn = 4 is a row index counted from 0, not a parameter id: it points to the check box of
// parameter 104, so the last value is enabled while that box is ticked. A row inserted above the
// check box would make the index point elsewhere, so raise it at the same time.
constexpr SZE_ADJUST_ROW kIsolateMaskRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 360, .def = 0, .label = 6220},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6281},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6280, .ctrlId = 10669, .place = ZE_ADJ_PLACE_HALF, .marker = true},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 7176, .ctrlId = 11159},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 50, .label = 6178, .dependsOn = 4},
};

// Squares over the player without a frame base (the hook's frame): the
// corner pair, the size row, the lock. The circles measure their size on
// the shorter preview side and key it with the corner.
constexpr SZE_ADJUST_ROW kMagnifyingGlassRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 359, .def2 = 250, .label = 6216, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 16, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 5000, .def = 500, .label = 6061, .count = 1000, .keyed = true, .valueKind = 1, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_TENTHS_INT, .minimum = 10, .maximum = 1000, .def = 500, .label = 7049, .keyed = true},
};
// The pair's label and those of both value rows, plus 7075, which no row here has. The lock's
// check box, label 6710, is left out because a check box has its text beside its own box rather
// than in the label column.
constexpr int kMagnifyingGlassMeasure[] = {7075, 6216, 6061, 7049};
// Parameter 16 is a float scaled by count: 500 / 1000 = 0.5, up to 5000 / 1000 = 5.0. The corner,
// 14, is a pair in thousandths: 0.359 and 0.250. Together they centre the circle in a 16:9
// picture: half the height is 0.5 x 9/16 = 0.281 of the width, and (1 - 0.281) / 2 = 0.359, while
// (1 - 0.5) / 2 = 0.25. Changing the default size therefore calls for a new default corner. The
// colour and the lock are the two rows without a key.
constexpr SZE_ADJUST_ROW kTrimPathCircleRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 359, .def2 = 250, .label = 6216, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 16, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 5000, .def = 500, .label = 6061, .count = 1000, .keyed = true, .valueKind = 1, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS_INT, .minimum = 10, .maximum = 1000, .def = 200, .label = 6109, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -720, .maximum = 720, .def = 0, .label = 6107, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 0, .label = 6105, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 1000, .label = 6106, .keyed = true},
};
// Four of the value rows, all below the lock. The size, 6061, and the corner pair, 6216, are not
// listed, unlike in the magnifying glass's list, although both panels have these rows.
constexpr int kTrimPathCircleMeasure[] = {6109, 6107, 6105, 6106};
// The shadow's colour, distance and option follow its switch; the inner
// picture's offset, zoom and tone indented under their caption.
constexpr SZE_ADJUST_ROW kOverlapRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 150, .def2 = 150, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 100, .def = 70, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 1, .label = 7057, .ctrlId = 11114},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x212121, .label = 6011, .dependsOn = 3, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 10, .def = 5, .label = 6020, .dependsOn = 3, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 6178, .ctrlId = 11115, .dependsOn = 3, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_NOTE, .label = 7679, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_PAIR, .id = 108, .id2 = 109, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 100, .maximum = 500, .def = 200, .label = 6179, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 110, .minimum = -100, .maximum = 100, .def = 0, .label = 6056, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 111, .minimum = -100, .maximum = 100, .def = 0, .label = 6114, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6970, .ctrlId = 11072, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 1, .label = 6174, .ctrlId = 11109, .place = ZE_ADJ_PLACE_INDENT},
};
// 7679 is the caption over the inner picture's rows and not the label of a value, which shows that
// a caption's text can take part in sizing the column when it is named here.
constexpr int kOverlapMeasure[] = {6061, 7058, 7679};
// The size is scaled by count: 80 / 100 = 0.8 by default and 200 / 100 = 2.0 at most. The corner
// pair is in thousandths, 0.1 and 0.1, so along a side measured on the same scale the frame ends
// at 0.1 + 0.8 = 0.9 and leaves an equal margin of 0.1. Parameter 102 is in tenths, from 0.0 to
// 100.0 with 10.0 at the start. The note with text 6431 belongs to the row above it, so move the
// two together.
constexpr SZE_ADJUST_ROW kWave01Rows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 100, .def2 = 100, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 200, .def = 80, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 5, .label = 6833},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 100, .label = 6312},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 10, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6020},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6073, .ctrlId = 10663},
    {.kind = ZE_ADJ_CHECK, .id = 107, .minimum = 0, .maximum = 1, .def = 0, .label = 7047, .ctrlId = 11078},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 7040, .ctrlId = 11105},
};
// The labels of all five value rows. The corner pair's label, 6216, is not included, so a longer
// translation of that text would not widen the column.
constexpr int kWave01Measure[] = {6833, 6061, 6016, 6020, 6312};
// Close to the table above but not interchangeable with it. Parameter 103 runs from -10 to 10 here
// instead of -100 to 100, and 104 is a check box here but a slider there, so a value carried over
// by id would change its meaning. The wave's 102 starts at 50 tenths, 5.0, against 10.0 above. The
// size and corner defaults are the same in both.
constexpr SZE_ADJUST_ROW kWave02Rows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 100, .def2 = 100, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 200, .def = 80, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6833},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 50, .label = 6312},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -10, .maximum = 10, .def = 1, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6073, .ctrlId = 10663},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
};
// The labels of the four value rows. It is the previous wave's list without 6020, because the
// slider with that label does not exist in this table.
constexpr int kWave02Measure[] = {6833, 6061, 6016, 6312};
// The size ends at 100 / 100 = 1.0, whereas the two wave tables let it reach 2.0; the default of
// 0.8 and the corner at 0.1 are the same. The check box with parameter 13 is indented with a small
// gap of 6, so it reads as belonging to the size row above it. Of the last two switches the first
// starts off and the second on.
constexpr SZE_ADJUST_ROW kWavingFlag01Rows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 100, .def2 = 100, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 100, .def = 80, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6823},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6073, .ctrlId = 10663},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6575, .ctrlId = 10503},
};
// Here the corner pair's label, 6216, does count for the column, together with 7075 and both value
// rows. The wave lists leave the pair out, so do not copy one of those for a flag panel.
constexpr int kWavingFlag01Measure[] = {6216, 7075, 6061, 6823};
// One slider more than the first flag: parameter 104 stands directly after 101, ahead of the
// switches 102 and 103. The id is higher because it follows the first flag's parameters, which
// kept their numbers and meaning. Parameter 101 starts at 50 here and at 20 there.
constexpr SZE_ADJUST_ROW kWavingFlag02Rows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 100, .def2 = 100, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 100, .def = 80, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6823},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 50, .label = 6833},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6073, .ctrlId = 10663},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6575, .ctrlId = 10503},
};
// The first flag's list with 6833 added for the extra slider. A further value row would need its
// label added here by hand in the same way.
constexpr int kWavingFlag02Measure[] = {6216, 7075, 6061, 6823, 6833};

// Frames turned by their angle row (the hook's), on the rectangle base.
// The shape mask's shape on two buttons (0-1), its type on a pop-up (1-2).
constexpr SZE_ADJUST_ROW kShapeMaskBlurRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 104, .def = 0, .text = 1763, .count = 2, .gap = 6},
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 2, .def = 2, .text = 27, .count = 2, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6173, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -360, .maximum = 360, .def = 0, .label = 6047, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 50, .label = 6178},
};
// Includes 6035, the note over the two shape buttons, besides the labels of the three value rows.
// 6216, 7075 and 6061 have no row in the table; they stand in the lists of other framed panels as
// well.
constexpr int kShapeMaskBlurMeasure[] = {6035, 6216, 7075, 6061, 6173, 6178, 6047};
// The line's colour is never keyed; its angle, start and end are.
constexpr SZE_ADJUST_ROW kTrimPathLineRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -720, .maximum = 720, .def = 0, .label = 6107, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 0, .label = 6105, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 1000, .label = 6106, .keyed = true},
};
// The labels of the three keyed values. The colour's label, 6011, is not listed, so it does not
// influence where the sliders start.
constexpr int kTrimPathLineMeasure[] = {6107, 6105, 6106};
// Four values form two start and end couples, 102 with 103 and 104 with 105. Each start defaults
// to 0 and each end to 1000, the two ends of the range. The conversion keeps thousandths as
// integers and shows tenths of a percent, so 200 for parameter 101 reads 20.0 and 1000 reads
// 100.0. Nothing in the rows stops a start from passing its end. The colour and the pop-up beside
// it are not keyed; the pop-up's choices are numbered from 1 to 3.
constexpr SZE_ADJUST_ROW kTrimPathRectRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_POPUP, .id = 106, .minimum = 1, .maximum = 3, .def = 1, .label = 6035, .text = 32, .count = 3, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS_INT, .minimum = 10, .maximum = 1000, .def = 200, .label = 6109, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -720, .maximum = 720, .def = 0, .label = 6107, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 0, .label = 6425, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 1000, .label = 6426, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 104, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 0, .label = 6427, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 1000, .label = 6428, .keyed = true},
};
// The labels of the six keyed values, in display order. The colour and the pop-up, which share the
// first line of the panel, are left out.
constexpr int kTrimPathRectMeasure[] = {6109, 6107, 6425, 6426, 6427, 6428};

// Ready-made layouts (the hook's cells): ten types of two to four cells on
// the rectangle base; four of two on the fixed-aspect square.
constexpr SZE_ADJUST_ROW kPIPRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6791},
    {.kind = ZE_ADJ_STRIP, .id = 104, .def = 0, .text = 2788, .count = 10, .gap = 6, .perRow = 5},
    {.kind = ZE_ADJ_NOTE, .label = 6792},
    {.kind = ZE_ADJ_STRIP, .id = 105, .def = 0, .text = 2798, .count = 4, .gap = 6},
    {.kind = ZE_ADJ_PAIR, .id = 102, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = -250, .def2 = 0, .label = 6020},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 500, .def = 70, .label = 6455},
    {.kind = ZE_ADJ_NOTE, .label = 7083, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 0, .label = 6424, .place = ZE_ADJ_PLACE_INDENT},
};
// Takes in the caption 7083 and the offset pair's label 6020 besides the zoom's 6455. The other
// three texts are on no row of this table; the record stands on the rectangle base.
constexpr int kPIPMeasure[] = {6455, 7083, 6020, 6061, 6216, 7075};
constexpr SZE_ADJUST_ROW kPIPAspectRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6791},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 2739, .count = 4, .gap = 6},
    {.kind = ZE_ADJ_NOTE, .label = 6792},
    {.kind = ZE_ADJ_STRIP, .id = 101, .def = 0, .text = 2743, .count = 2, .gap = 6},
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 250, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 200, .def = 50, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6475, .ctrlId = 10817},
};
// None of the headings over the buttons takes part, so the column follows the labels next to the
// corner and the size. 7075 has no row in the table.
constexpr int kPIPAspectMeasure[] = {7075, 6216, 6061};

// The clip's picture placed by its corner (102), one size for both sides
// (its slider in thousandths to 10.0), the centre anchor, its rotation
// and opacity, all keyed but the anchor.
constexpr SZE_ADJUST_ROW kTransformRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 102, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 10000, .def = 1000, .label = 6061, .count = 1000, .keyed = true, .valueKind = 1, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205, .gap = 6, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -720, .maximum = 720, .def = 0, .label = 6047, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 100, .label = 6036, .keyed = true},
};
// The labels of the three value rows. The corner pair's label, 6216, is not listed although the
// pair is the first row of the panel.
constexpr int kTransformMeasure[] = {6061, 6047, 6036};

// Four corners (the base's points) with a type that frees one of them.
constexpr SZE_ADJUST_ROW kPageCurlRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 106, .def = 1, .text = 2692, .count = 2, .gap = 6, .offset = 1},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 10, .label = 6274, .keyed = true},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6973, .ctrlId = 11076, .compare = true},
};
// 6274 is the one value row's label and 6035 the note over the buttons. 6315 and 6316 are on no
// row here; both panels that turn a page list them, and both stand on the base with the four
// points.
constexpr int kPageCurlMeasure[] = {6035, 6315, 6316, 6274};
// The strip stores index plus offset: the default index 3, the fourth button, is written as 3 + 1
// = 4. The page curl's strip starts at index 1 and so writes 2. A default in these rows is the
// index, not the stored number. Parameter 104 is the switch here, whereas it is the keyed slider
// in the page curl, and 100 to 103 are the four corner points in the record.
constexpr SZE_ADJUST_ROW kPagePeelRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 105, .def = 3, .text = 2691, .count = 4, .gap = 6, .offset = 1},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6973, .ctrlId = 11076},
};
// The page curl's list without 6274, since this table has no value row. What remains is the note's
// text and the two that come from outside the rows.
constexpr int kPagePeelMeasure[] = {6035, 6315, 6316};
// The offset pair binds nothing: it moves the four corners together.
constexpr SZE_ADJUST_ROW kPerspectiveRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = -1, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 7016},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 0, .label = 6178, .keyed = true},
};
// The label of the keyed value and that of the offset pair, which is measured although the pair
// binds no parameter: it still has a label to be shown.
constexpr int kPerspectiveMeasure[] = {6178, 7016};

// Below the family's list of tables (the hook's): the exposure and gamma.
constexpr SZE_ADJUST_ROW kLookupTableRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6079, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6080},
};

// Four tiles of four colours, one tile's on the page of its tab; with the
// invert on, the pop-up chooses the tile (the hook's) and the tabs rest.
constexpr SZE_ADJUST_ROW kWarholRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6450, .ctrlId = 10503},
    {.kind = ZE_ADJ_POPUP, .id = 102, .minimum = 1, .maximum = 4, .def = 1, .label = 6035, .text = 33, .count = 4, .dependsOn = 0, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 119, .minimum = 0, .maximum = 1, .def = 1, .label = 6985, .ctrlId = 10902},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6288},
    {.kind = ZE_ADJ_TAB, .id = -1, .def = 0, .text = 7168, .count = 4, .dependsOn = 0, .inverse = true},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x47D8F1, .label = 6299, .dependsOn = 4, .page = 0},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x3A3AF2, .label = 6298, .dependsOn = 4, .place = ZE_ADJ_PLACE_HALF, .page = 0},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6297, .dependsOn = 4, .page = 0},
    {.kind = ZE_ADJ_COLOR, .id = 115, .conv = ZE_ADJ_COLORREF, .def = 0xC78051, .label = 7174, .dependsOn = 4, .dependsOn2 = 2, .place = ZE_ADJ_PLACE_HALF, .page = 0},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0xBBB3F1, .label = 6299, .dependsOn = 4, .page = 1},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x26C5FC, .label = 6298, .dependsOn = 4, .place = ZE_ADJ_PLACE_HALF, .page = 1},
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0xA4B000, .label = 6297, .dependsOn = 4, .page = 1},
    {.kind = ZE_ADJ_COLOR, .id = 116, .conv = ZE_ADJ_COLORREF, .def = 0x838BF9, .label = 7174, .dependsOn = 4, .dependsOn2 = 2, .place = ZE_ADJ_PLACE_HALF, .page = 1},
    {.kind = ZE_ADJ_COLOR, .id = 109, .conv = ZE_ADJ_COLORREF, .def = 0xF7E40C, .label = 6299, .dependsOn = 4, .page = 2},
    {.kind = ZE_ADJ_COLOR, .id = 110, .conv = ZE_ADJ_COLORREF, .def = 0x1CDFF7, .label = 6298, .dependsOn = 4, .place = ZE_ADJ_PLACE_HALF, .page = 2},
    {.kind = ZE_ADJ_COLOR, .id = 111, .conv = ZE_ADJ_COLORREF, .def = 0xE42270, .label = 6297, .dependsOn = 4, .page = 2},
    {.kind = ZE_ADJ_COLOR, .id = 117, .conv = ZE_ADJ_COLORREF, .def = 0x63CD78, .label = 7174, .dependsOn = 4, .dependsOn2 = 2, .place = ZE_ADJ_PLACE_HALF, .page = 2},
    {.kind = ZE_ADJ_COLOR, .id = 112, .conv = ZE_ADJ_COLORREF, .def = 0xC2CFAD, .label = 6299, .dependsOn = 4, .page = 3},
    {.kind = ZE_ADJ_COLOR, .id = 113, .conv = ZE_ADJ_COLORREF, .def = 0x959D4F, .label = 6298, .dependsOn = 4, .place = ZE_ADJ_PLACE_HALF, .page = 3},
    {.kind = ZE_ADJ_COLOR, .id = 114, .conv = ZE_ADJ_COLORREF, .def = 0xC68051, .label = 6297, .dependsOn = 4, .page = 3},
    {.kind = ZE_ADJ_COLOR, .id = 118, .conv = ZE_ADJ_COLORREF, .def = 0x3A3AF2, .label = 7174, .dependsOn = 4, .dependsOn2 = 2, .place = ZE_ADJ_PLACE_HALF, .page = 3},
};
// The four colour labels, 6299, 6298, 6297 and 7174, are the same on each of the four pages, so
// one mention of each covers all sixteen colours and the column does not jump when another tab is
// chosen.
constexpr int kWarholMeasure[] = {6288, 6299, 6298, 6297, 7174, 6035};

// The colour to balance, set by its button or picked on the screen (the
// hook's Select button), then the tint and the two channels.
constexpr SZE_ADJUST_ROW kWhiteBalance02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6112},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 0, .label = 6113},
};
// The labels of all four rows, the colour's 6011 included. The trim path line, which also starts
// with a colour, leaves that label out, so check the list and not the pattern when adding a row.
constexpr int kWhiteBalance02Measure[] = {6112, 6113, 6114, 6011};

// The resets of these panels write in their own order (a pair by either id).
constexpr int kMagnifyingGlassResetOrder[] = {16, 14, 100, 13};
// The three keyed values go first, then the plain ones in ascending id. These lists hold parameter
// ids, so they stay valid when rows are moved. A row whose id is forgotten here is still written,
// but after the listed ones, in row order; that makes an omission easy to overlook.
constexpr int kTurbulentDisplaceResetOrder[] = {103, 104, 105, 100, 101, 102, 106, 107};
// The size, 100, goes before the corner, 14, although the corner is shown first, and the check box
// 13 comes last although it is the third row. 104 is written before 102. Copying the row order
// here would change all three.
constexpr int kWave01ResetOrder[] = {100, 14, 101, 103, 104, 102, 105, 106, 107, 13};
// Check box 13 is followed by 105, so it is not the last write here as it is for the first wave
// and both flags. As there, the size precedes the corner and 103 precedes 102.
constexpr int kWave02ResetOrder[] = {100, 14, 101, 103, 102, 104, 13, 105};
// Size, corner, the flag's slider and its two switches, with 13 at the end. On the panel, 13
// stands directly below the size.
constexpr int kWavingFlag01ResetOrder[] = {100, 14, 101, 102, 103, 13};
// The first flag's order with 104 put in right after 101, so both sliders are written before the
// switches 102 and 103, just as they are shown.
constexpr int kWavingFlag02ResetOrder[] = {100, 14, 101, 104, 102, 103, 13};
// The keyed zoom, 100, is the last row on the panel and the first write. The two pop-ups and the
// switch between them follow by id.
constexpr int kZoomRectResetOrder[] = {100, 101, 102, 103};
// Parameter 103 is the top row but goes last. The switch, 102, is written before it.
constexpr int kHeartBeatResetOrder[] = {100, 101, 102, 103};
// The type comes first, then the threshold and the blend; on the panel the blend's combo stands
// above the threshold. The ids are not consecutive because they are the colour filter's generic
// ones.
constexpr int kMultilevelThresholdResetOrder[] = {9, 12, 19};
// The switch, 105, is written before the colour, 106, which depends on it, although the colour is
// the first row. Both ids of the pair are named, 100 and 101, and the remaining values follow by
// id, so 102 goes out before 103 and 104 although it is the bottom row.
constexpr int kInkSplatterResetOrder[] = {105, 106, 100, 101, 102, 103, 104};
// The colour goes first, then the values by id, except that 103 is kept for the end. Compared with
// the panel, 102 and 105 change places.
constexpr int kInnerGlowResetOrder[] = {104, 100, 101, 102, 105, 103};
// Both switches are sent before the two values, whereas the panel shows the values on top. The
// engine therefore has the flags before it gets the hue and its range.
constexpr int kIsolateResetOrder[] = {102, 103, 100, 101};
// The order of the shorter isolate panel, followed by the two added parameters. The switch 104
// precedes 105, the value that is enabled by it.
constexpr int kIsolateMaskResetOrder[] = {102, 103, 100, 101, 104, 105};
// Ascending ids: the continuous switch first and the switch it depends on, 103, last. The
// dependency in the rows greys a control; it does not decide the order of the writes.
constexpr int kNoiseFadeResetOrder[] = {100, 101, 102, 103};
// Thirteen ids in plain ascending order, while the panel sorts the switches into two columns by
// look. The frame's colour, 112, is the top row and the last write, after the switch 110 that
// enables it.
constexpr int kOldTVResetOrder[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
// The six switches go out before the two amounts, the reverse of the panel, where the amounts
// stand on top.
constexpr int kOldVideoResetOrder[] = {102, 103, 104, 105, 106, 107, 100, 101};
// Ascending ids, so the top row, 102, is the third write. The switch stays last in both orders.
constexpr int kPendulumResetOrder[] = {100, 101, 102, 103};
// Holds the same sequence as the ink splatter's list. The two records share one table of rows but
// name their own lists, so the order of one effect can be changed without touching the other; a
// change to the rows affects both.
constexpr int kPerlinWaterColorResetOrder[] = {105, 106, 100, 101, 102, 103, 104};
// Size and corner first, then 101 to 106, the check box 13, and 107 to 111. The shadow's switch,
// 105, thus goes out before its colour, 107, but after its distance, 102. 108 and 109 are the two
// halves of one pair.
constexpr int kOverlapResetOrder[] = {100, 14, 101, 102, 103, 104, 105, 106, 13, 107, 108, 109, 110, 111};
// The type buttons stand at the top of the panel but are written last, after the keyed value and
// the switch. The four corner points, 100 to 103, are given by the record and have no entry here.
constexpr int kPageCurlResetOrder[] = {104, 105, 106};
// As with the page curl, the switch precedes the type. Parameter 105 is the type here; there it is
// the switch, so the lists cannot be shared.
constexpr int kPagePeelResetOrder[] = {104, 105};
// The colour, 103, is held back until after both strips, 104 and 105; the values and the offset
// pair come first. On the panel the strips are on top.
constexpr int kPIPResetOrder[] = {100, 101, 102, 104, 105, 103};
// Size, corner and check box, then the switch 102, and the two strips last. The frame is therefore
// written before the layout choices, which the panel shows first.
constexpr int kPIPAspectResetOrder[] = {103, 14, 13, 102, 100, 101};
// The two keyed values, 101 and 105, precede the plain ones, which follow by id. The shape strip,
// 104, is nearly at the top of the panel and is written last.
constexpr int kShapeMaskBlurResetOrder[] = {101, 105, 100, 102, 103, 104};
// The type, 100, comes last, after every value. The tone mapping panel uses the same hook but
// writes its type first, so the hook does not settle the order.
constexpr int kRoughenEdgeResetOrder[] = {104, 101, 102, 103, 100};
// The two chroma values go out first and the preset number, 9, after them. On the panel the
// preset's pop-up is the top row.
constexpr int kSepiaResetOrder[] = {0, 1, 9};
// The switch, 100, is the first write although it is the third row, so the hue value that depends
// on it, 103, arrives with the switch already set.
constexpr int kSkinToneResetOrder[] = {100, 101, 102, 103};
// The switch, 101, goes before the type, 100, and the two durations follow. The panel shows the
// type at the top and the switch at the bottom.
constexpr int kStretchingFadeResetOrder[] = {101, 100, 102, 103};
// Ascending ids, beginning with the type. The panel shows the seven values in quite another order:
// 105, 106, 103, 101, 102, 107, 104.
constexpr int kTonemapResetOrder[] = {100, 101, 102, 103, 104, 105, 106, 107};
// Ids ascend except that 109, the blur, is put between 105 and 106. The button strip has the id -1
// and so has no place in the list: there is no parameter for it to write.
constexpr int kToningResetOrder[] = {100, 101, 102, 103, 104, 105, 109, 106, 107, 108};
// The size goes first, then the rotation, the opacity and the corner, and the anchor last. The
// corner, the top row of the panel, is thus written after the size it belongs with.
constexpr int kTransformResetOrder[] = {101, 100, 103, 102, 13};
// Values and pair come first, the view's number, 108, after them, then the outline's switch, 105,
// and its colour, 107. The outline's width, 106, goes out before its switch, so the switch is not
// written ahead of everything that depends on it.
constexpr int kTransparentScreenResetOrder[] = {102, 103, 104, 100, 101, 106, 108, 105, 107};
// The seven keyed entries of the table come first, size before corner, in the magnifying glass's
// manner; the colour, 104, and the check box, 13, which have no keys, close the list.
constexpr int kTrimPathCircleResetOrder[] = {16, 14, 101, 100, 102, 103, 104, 13};
// Start and end are written before the angle, 100, although the angle is the first slider on the
// panel. The unkeyed colour is last here and first there.
constexpr int kTrimPathLineResetOrder[] = {101, 102, 100, 103};
// The width, 101, goes before the angle, 100, as on the panel. The six keyed values are followed
// by the colour, 107, and then the pop-up, 106; these two are the panel's first line.
constexpr int kTrimPathRectResetOrder[] = {101, 100, 102, 103, 104, 105, 107, 106};
// Both switches go before the two sliders, the reverse of the display order.
constexpr int kTVNoiseResetOrder[] = {102, 103, 100, 101};
// All twenty bound parameters, so the colours of all four tiles are written and not just those of
// the page in view. The invert switch, 101, precedes the amount, and from 102 the ids ascend,
// which places the fourth colour of each tile, 115 to 118, after the other twelve. The tab row has
// the id -1 and is not listed.
constexpr int kWarholResetOrder[] = {101, 100, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119};
// The colour to balance goes first. The tint, 103, is the second row of the panel but the last
// write, after the two channels.
constexpr int kWhiteBalance02ResetOrder[] = {104, 101, 102, 103};
// The tint, 103, and the amount, 104, are shown second and third but written after the two
// channels, 101 and 102.
constexpr int kWhiteBalanceResetOrder[] = {100, 101, 102, 103, 104};
// After the type come the switch, 103, and the tenths value, 104, and then the two sliders that
// the panel shows directly below the buttons.
constexpr int kWiggleResetOrder[] = {100, 103, 104, 101, 102};

// One record per panel. Kind and index together identify it, as index 0 occurs under both kinds:
// sepia and mirror. Designated initializers must follow the struct's field order, so a new field
// goes in its declared place. Fields for frame and lock go with the rectangle base, points and
// corners with the four-point base; corners are x, y couples, and {0, 0, 0, 1, 1, 1, 1, 0} walks
// the picture's whole edge. Identity, class, base, template and bar must agree with the record's
// head, or the assertion below stops the build.
constexpr SZE_ADJUST_RECORD kRecords[] = {
    {.kind = 1, .index = 153, .className = "CZEImpastoAdjust", .templateId = 371, .base = ZE_ADJ_BASE_PLAIN, .rows = kImpastoRows},
    {.kind = 1, .index = 201, .className = "CZEJigsawPuzzleAdjust", .templateId = 503, .base = ZE_ADJ_BASE_PLAIN, .rows = kJigsawPuzzleRows},
    {.kind = 1, .index = 28, .className = "CZELiftGainGammaAdjust", .templateId = 218, .base = ZE_ADJ_BASE_PLAIN, .rows = kLiftGainGammaRows},
    {.kind = 1, .index = 59, .className = "CZELuminanceAdjust", .templateId = 235, .base = ZE_ADJ_BASE_PLAIN, .rows = kLuminanceRows},
    {.kind = 1, .index = 31, .className = "CZEMosaicAdjust", .templateId = 221, .base = ZE_ADJ_BASE_PLAIN, .rows = kMosaicRows},
    {.kind = 1, .index = 84, .className = "CZEPosterizeAdjust", .templateId = 267, .base = ZE_ADJ_BASE_PLAIN, .rows = kPosterizeRows},
    {.kind = 1, .index = 15, .className = "CZERainDropsAdjust", .templateId = 167, .base = ZE_ADJ_BASE_PLAIN, .rows = kRainDropsRows},
    {.kind = 1, .index = 118, .className = "CZEScanLineAdjust", .templateId = 329, .base = ZE_ADJ_BASE_PLAIN, .rows = kScanLineRows},
    {.kind = 1, .index = 146, .className = "CZEShake02Adjust", .templateId = 364, .base = ZE_ADJ_BASE_PLAIN, .rows = kShake02Rows},
    {.kind = 1, .index = 139, .className = "CZEShakeAdjust", .templateId = 355, .base = ZE_ADJ_BASE_PLAIN, .rows = kShakeRows},
    {.kind = 1, .index = 34, .className = "CZERGBNoiseAdjust", .templateId = 224, .base = ZE_ADJ_BASE_PLAIN, .rows = kRGBNoiseRows},
    {.kind = 1, .index = 143, .className = "CZERotoscopeAdjust", .templateId = 361, .base = ZE_ADJ_BASE_PLAIN, .rows = kRotoscopeRows},
    {.kind = 1, .index = 92, .className = "CZEScreenFlickerAdjust", .templateId = 278, .base = ZE_ADJ_BASE_PLAIN, .rows = kScreenFlickerRows},
    {.kind = 1, .index = 140, .className = "CZEHeartBeatAdjust", .templateId = 357, .base = ZE_ADJ_BASE_PLAIN, .rows = kHeartBeatRows, .writeOrder = kHeartBeatResetOrder},
    {.kind = 1, .index = 22, .className = "CZEInvertAdjust", .templateId = 212, .base = ZE_ADJ_BASE_PLAIN, .rows = kInvertRows},
    {.kind = 1, .index = 0, .className = "CZEMirrorAdjust", .templateId = 157, .base = ZE_ADJ_BASE_PLAIN, .rows = kMirrorRows},
    {.kind = 1, .index = 121, .className = "CZENeon01Adjust", .templateId = 332, .base = ZE_ADJ_BASE_PLAIN, .rows = kNeon01Rows},
    {.kind = 1, .index = 122, .className = "CZENeon02Adjust", .templateId = 333, .base = ZE_ADJ_BASE_PLAIN, .rows = kNeon02Rows},
    {.kind = 0, .index = 4, .className = "CZEMultilevelThresholdAdjust", .templateId = 172, .base = ZE_ADJ_BASE_PLAIN, .rows = kMultilevelThresholdRows, .writeOrder = kMultilevelThresholdResetOrder},
    {.kind = 1, .index = 179, .className = "CZETritoneAdjust", .templateId = 419, .base = ZE_ADJ_BASE_PLAIN, .rows = kTritoneRows},
    {.kind = 1, .index = 144, .className = "CZETVNoiseAdjust", .templateId = 362, .base = ZE_ADJ_BASE_PLAIN, .rows = kTVNoiseRows, .writeOrder = kTVNoiseResetOrder},
    {.kind = 1, .index = 181, .className = "CZEUnmult02Adjust", .templateId = 422, .base = ZE_ADJ_BASE_PLAIN, .rows = kUnmult02Rows},
    {.kind = 1, .index = 178, .className = "CZEUnmultAdjust", .templateId = 418, .base = ZE_ADJ_BASE_PLAIN, .rows = kUnmultRows},
    {.kind = 1, .index = 60, .className = "CZEVibranceAdjust", .templateId = 236, .base = ZE_ADJ_BASE_PLAIN, .rows = kVibranceRows},
    {.kind = 1, .index = 62, .className = "CZEVideoWall01Adjust", .templateId = 239, .base = ZE_ADJ_BASE_PLAIN, .rows = kVideoWall01Rows},
    {.kind = 1, .index = 63, .className = "CZEVideoWall02Adjust", .templateId = 240, .base = ZE_ADJ_BASE_PLAIN, .rows = kVideoWall02Rows},
    {.kind = 1, .index = 81, .className = "CZEInkSplatterAdjust", .templateId = 263, .base = ZE_ADJ_BASE_PLAIN, .rows = kInkSplatterRows, .writeOrder = kInkSplatterResetOrder},
    {.kind = 1, .index = 177, .className = "CZEInnerGlowAdjust", .templateId = 417, .base = ZE_ADJ_BASE_PLAIN, .rows = kInnerGlowRows, .writeOrder = kInnerGlowResetOrder},
    {.kind = 1, .index = 119, .className = "CZEMakeBorderAdjust", .templateId = 330, .base = ZE_ADJ_BASE_PLAIN, .rows = kMakeBorderRows},
    {.kind = 1, .index = 175, .className = "CZEWiggleAdjust", .templateId = 415, .base = ZE_ADJ_BASE_PLAIN, .rows = kWiggleRows, .writeOrder = kWiggleResetOrder},
    {.kind = 1, .index = 174, .className = "CZEScatterAdjust", .templateId = 413, .base = ZE_ADJ_BASE_PLAIN, .rows = kScatterRows},
    {.kind = 1, .index = 197, .className = "CZEStretchingFadeAdjust", .templateId = 499, .base = ZE_ADJ_BASE_PLAIN, .rows = kStretchingFadeRows, .writeOrder = kStretchingFadeResetOrder},
    {.kind = 1, .index = 206, .className = "CZESwirlFadeAdjust", .templateId = 510, .base = ZE_ADJ_BASE_PLAIN, .rows = kSwirlFadeRows},
    {.kind = 1, .index = 33, .className = "CZEOldVideoAdjust", .templateId = 223, .base = ZE_ADJ_BASE_PLAIN, .rows = kOldVideoRows, .writeOrder = kOldVideoResetOrder},
    {.kind = 1, .index = 141, .className = "CZEPendulumAdjust", .templateId = 358, .base = ZE_ADJ_BASE_PLAIN, .rows = kPendulumRows, .writeOrder = kPendulumResetOrder},
    // The ink splatter's controls under its own name.
    {.kind = 1, .index = 80, .className = "CZEPerlinWaterColorAdjust", .templateId = 264, .base = ZE_ADJ_BASE_PLAIN, .rows = kInkSplatterRows, .writeOrder = kPerlinWaterColorResetOrder},
    {.kind = 1, .index = 145, .className = "CZENoiseFadeAdjust", .templateId = 363, .base = ZE_ADJ_BASE_PLAIN, .rows = kNoiseFadeRows, .writeOrder = kNoiseFadeResetOrder},
    {.kind = 1, .index = 82, .className = "CZENoiseFilmGrainAdjust", .templateId = 265, .base = ZE_ADJ_BASE_PLAIN, .rows = kNoiseFilmGrainRows},
    {.kind = 1, .index = 142, .className = "CZEOldTVAdjust", .templateId = 360, .base = ZE_ADJ_BASE_PLAIN, .rows = kOldTVRows, .writeOrder = kOldTVResetOrder},
    {.kind = 1, .index = 61, .className = "CZESkinToneAdjust", .templateId = 238, .base = ZE_ADJ_BASE_PLAIN, .rows = kSkinToneRows, .writeOrder = kSkinToneResetOrder},
    {.kind = 1, .index = 190, .className = "CZESphereAdjust", .templateId = 452, .base = ZE_ADJ_BASE_PLAIN, .rows = kSphereRows},
    {.kind = 1, .index = 192, .className = "CZEStretchAdjust", .templateId = 456, .base = ZE_ADJ_BASE_PLAIN, .rows = kStretchRows},
    {.kind = 1, .index = 58, .className = "CZETintAdjust", .templateId = 237, .base = ZE_ADJ_BASE_PLAIN, .rows = kTintRows},
    {.kind = 1, .index = 74, .className = "CZEToyCameraAdjust", .templateId = 260, .base = ZE_ADJ_BASE_PLAIN, .rows = kToyCameraRows},
    {.kind = 1, .index = 120, .className = "CZEWaterReflectionAdjust", .templateId = 331, .base = ZE_ADJ_BASE_PLAIN, .rows = kWaterReflectionRows},
    {.kind = 1, .index = 150, .className = "CZEWaveletAdjust", .templateId = 368, .base = ZE_ADJ_BASE_PLAIN, .rows = kWaveletRows},
    {.kind = 1, .index = 14, .className = "CZEWhiteBalanceAdjust", .templateId = 165, .base = ZE_ADJ_BASE_PLAIN, .rows = kWhiteBalanceRows, .writeOrder = kWhiteBalanceResetOrder},
    {.kind = 1, .index = 73, .className = "CZEOutFocusAdjust", .templateId = 259, .base = ZE_ADJ_BASE_RECT, .rows = kOutFocusRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.25f, 0.5f, 0.5f}},
    {.kind = 1, .index = 72, .className = "CZERectCircleMaskAdjust", .templateId = 258, .base = ZE_ADJ_BASE_RECT, .rows = kRectCircleMaskRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.25f, 0.5f, 0.5f}},
    {.kind = 1, .index = 182, .className = "CZERoughenEdgeAdjust", .templateId = 423, .base = ZE_ADJ_BASE_PLAIN, .rows = kRoughenEdgeRows, .hooks = &kZETypeEnablesHooks, .writeOrder = kRoughenEdgeResetOrder},
    {.kind = 1, .index = 151, .className = "CZETonemapAdjust", .templateId = 369, .base = ZE_ADJ_BASE_PLAIN, .rows = kTonemapRows, .hooks = &kZETypeEnablesHooks, .writeOrder = kTonemapResetOrder},
    {.kind = 0, .index = 5, .className = "CZEHueSaturationBrightnessAdjust", .templateId = 205, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kHueSaturationBrightnessRows},
    {.kind = 1, .index = 193, .className = "CZETurbulentDisplaceAdjust", .templateId = 457, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kTurbulentDisplaceRows, .writeOrder = kTurbulentDisplaceResetOrder},
    {.kind = 1, .index = 85, .className = "CZEZoomRectAdjust", .templateId = 271, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .measure = kZoomRectMeasure, .rows = kZoomRectRows, .lock = true, .lockDefault = true, .frame = {0.4f, 0.45f, 0.2f, 0.1f}, .writeOrder = kZoomRectResetOrder},
    {.kind = 1, .index = 20, .className = "CZESharpenAdjust", .templateId = 210, .base = ZE_ADJ_BASE_PLAIN, .rows = kSharpenRows},
    {.kind = 0, .index = 0, .className = "CZESepiaAdjust", .templateId = 149, .base = ZE_ADJ_BASE_PLAIN, .measure = kSepiaMeasure, .rows = kSepiaRows, .hooks = &kZEPresetFillHooks, .writeOrder = kSepiaResetOrder},
    {.kind = 1, .index = 160, .className = "CZEToningAdjust", .templateId = 378, .base = ZE_ADJ_BASE_PLAIN, .measure = kToningMeasure, .rows = kToningRows, .hooks = &kZEPresetFillHooks, .writeOrder = kToningResetOrder},
    {.kind = 1, .index = 68, .className = "CZETransparentScreenAdjust", .templateId = 249, .base = ZE_ADJ_BASE_PLAIN, .measure = kTransparentScreenMeasure, .rows = kTransparentScreenRows, .hooks = &kZEPresetFillHooks, .writeOrder = kTransparentScreenResetOrder},
    {.kind = 1, .index = 23, .className = "CZEIsolateAdjust", .templateId = 213, .base = ZE_ADJ_BASE_PLAIN, .rows = kIsolateRows, .writeOrder = kIsolateResetOrder},
    {.kind = 1, .index = 180, .className = "CZEIsolateMaskAdjust", .templateId = 420, .base = ZE_ADJ_BASE_PLAIN, .rows = kIsolateMaskRows, .writeOrder = kIsolateMaskResetOrder},
    {.kind = 1, .index = 166, .className = "CZEMagnifyingGlassAdjust", .templateId = 385, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .measure = kMagnifyingGlassMeasure, .rows = kMagnifyingGlassRows, .hooks = &kZESquareFrameHooks, .writeOrder = kMagnifyingGlassResetOrder},
    {.kind = 1, .index = 12, .className = "CZETrimPathCircleAdjust", .templateId = 162, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .measure = kTrimPathCircleMeasure, .rows = kTrimPathCircleRows, .hooks = &kZESquareFrameHooks, .writeOrder = kTrimPathCircleResetOrder},
    {.kind = 1, .index = 168, .className = "CZEOverlapAdjust", .templateId = 387, .base = ZE_ADJ_BASE_PLAIN, .measure = kOverlapMeasure, .rows = kOverlapRows, .hooks = &kZESquareFrameHooks, .writeOrder = kOverlapResetOrder},
    {.kind = 1, .index = 162, .className = "CZEWave01Adjust", .templateId = 380, .base = ZE_ADJ_BASE_PLAIN, .measure = kWave01Measure, .rows = kWave01Rows, .hooks = &kZESquareFrameHooks, .writeOrder = kWave01ResetOrder},
    {.kind = 1, .index = 163, .className = "CZEWave02Adjust", .templateId = 381, .base = ZE_ADJ_BASE_PLAIN, .measure = kWave02Measure, .rows = kWave02Rows, .hooks = &kZESquareFrameHooks, .writeOrder = kWave02ResetOrder},
    {.kind = 1, .index = 115, .className = "CZEWavingFlag01Adjust", .templateId = 324, .base = ZE_ADJ_BASE_PLAIN, .measure = kWavingFlag01Measure, .rows = kWavingFlag01Rows, .hooks = &kZESquareFrameHooks, .writeOrder = kWavingFlag01ResetOrder},
    {.kind = 1, .index = 149, .className = "CZEWavingFlag02Adjust", .templateId = 367, .base = ZE_ADJ_BASE_PLAIN, .measure = kWavingFlag02Measure, .rows = kWavingFlag02Rows, .hooks = &kZESquareFrameHooks, .writeOrder = kWavingFlag02ResetOrder},
    {.kind = 1, .index = 16, .className = "CZEShapeMaskBlurAdjust", .templateId = 168, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .measure = kShapeMaskBlurMeasure, .rows = kShapeMaskBlurRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.25f, 0.5f, 0.5f}, .hooks = &kZEFrameAngleHooks, .writeOrder = kShapeMaskBlurResetOrder},
    {.kind = 1, .index = 10, .className = "CZETrimPathLineAdjust", .templateId = 161, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .measure = kTrimPathLineMeasure, .rows = kTrimPathLineRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.45f, 0.5f, 0.1f}, .hooks = &kZEFrameAngleHooks, .writeOrder = kTrimPathLineResetOrder},
    {.kind = 1, .index = 11, .className = "CZETrimPathRectAdjust", .templateId = 163, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .measure = kTrimPathRectMeasure, .rows = kTrimPathRectRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.25f, 0.5f, 0.5f}, .hooks = &kZEFrameAngleHooks, .writeOrder = kTrimPathRectResetOrder},
    {.kind = 1, .index = 169, .className = "CZEPIPAdjust", .templateId = 390, .base = ZE_ADJ_BASE_RECT, .measure = kPIPMeasure, .rows = kPIPRows, .lock = true, .lockDefault = true, .frame = {0.0f, 0.15f, 0.5f, 0.7f}, .hooks = &kZELayoutsHooks, .writeOrder = kPIPResetOrder},
    {.kind = 1, .index = 170, .className = "CZEPIPAspectAdjust", .templateId = 391, .base = ZE_ADJ_BASE_PLAIN, .measure = kPIPAspectMeasure, .rows = kPIPAspectRows, .hooks = &kZELayoutsSquareHooks, .writeOrder = kPIPAspectResetOrder},
    {.kind = 1, .index = 2, .className = "CZETransformAdjust", .templateId = 138, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .measure = kTransformMeasure, .rows = kTransformRows, .hooks = &kZETransformHooks, .writeOrder = kTransformResetOrder},
    {.kind = 1, .index = 165, .className = "CZEPageCurlAdjust", .templateId = 383, .base = ZE_ADJ_BASE_POLY, .keyFrameBar = true, .measure = kPageCurlMeasure, .rows = kPageCurlRows, .points = {100, 101, 102, 103}, .corners = {0.0f, 0.0f, 0.2f, 0.8f, 0.8f, 0.8f, 1.0f, 0.0f}, .hooks = &kZEPageTypeHooks, .writeOrder = kPageCurlResetOrder},
    {.kind = 1, .index = 164, .className = "CZEPagePeelAdjust", .templateId = 382, .base = ZE_ADJ_BASE_POLY, .keyFrameBar = true, .measure = kPagePeelMeasure, .rows = kPagePeelRows, .points = {100, 101, 102, 103}, .corners = {0.05f, 0.02f, 0.05f, 0.98f, 0.95f, 0.98f, 0.95f, 0.02f}, .hooks = &kZEPageTypeHooks, .writeOrder = kPagePeelResetOrder},
    {.kind = 1, .index = 35, .className = "CZEPerspective4PosAdjust", .templateId = 225, .base = ZE_ADJ_BASE_POLY, .keyFrameBar = true, .measure = kPerspectiveMeasure, .rows = kPerspectiveRows, .points = {101, 102, 103, 104}, .corners = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f}, .hooks = &kZEOffsetPointsHooks},
    {.kind = 1, .index = 40, .serves = 14, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .rows = kLookupTableRows, .hooks = &kZELookupTableHooks},
    {.kind = 1, .index = 71, .className = "CZEWarholAdjust", .templateId = 255, .base = ZE_ADJ_BASE_PLAIN, .measure = kWarholMeasure, .rows = kWarholRows, .hooks = &kZEWarholHooks, .writeOrder = kWarholResetOrder},
    {.kind = 1, .index = 136, .className = "CZEWhiteBalance02Adjust", .templateId = 352, .base = ZE_ADJ_BASE_PLAIN, .measure = kWhiteBalance02Measure, .rows = kWhiteBalance02Rows, .hooks = &kZEScreenPickHooks, .writeOrder = kWhiteBalance02ResetOrder},
};

// clang-format on
#pragma GCC diagnostic pop

static_assert(zeadjust::RecordsMatchHeads(kRecords), "each record answers its head's identity, class, base, template and bar");

} // namespace zesecondseries

// Converts the whole array to a span, so a record added above is included without a count to
// maintain. The array has static storage, hence the span and the row, label and order lists it
// leads to stay valid for the life of the program; callers must not free or change them. The
// function stands outside the namespace so that its declaration for other code needs no knowledge
// of that name.
std::span<const SZE_ADJUST_RECORD> ZE_SecondSeriesAdjustRecords() { return zesecondseries::kRecords; }
