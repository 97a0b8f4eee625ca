// The panels of four-screen to halftone, the gray colour filter, the two
// audio fades and gain as records: each panel's controls in display order
// with their parameters, conversions, ranges, defaults and texts, on the
// base and with the key-frame bar its effect has. The generic panel walks
// them (ZEGenericAdjust.h); the factory finds them through
// ZE_FirstSeriesAdjustRecords; the panels that do more than their rows name
// their hooks (ZEAdjustFirstSeriesHooks.cpp). Constant data, any thread.
#include <array>

#include "ZEAdjustFamilies.h"
#include "ZEAdjustFirstSeriesHooks.h"
#include "ZEAdjustTable.h"

namespace {

// The records leave unnamed fields at their defaults (GCC 12 warns of
// that in designated initializers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off

// The crosshatch's channel list: luminance, red, green, blue.
constexpr int kChannelItems[] = {6397, 6292, 6294, 6296};
// Colorama's channels (those and two more) and its colour maps, item 0 none.
constexpr int kColoramaChannelItems[] = {6397, 6292, 6294, 6296, 7452, 7453};
// Forty entries in three lines of 14, 14 and 12, to match count 40 and maximum 39 of the map combo
// in kColoramaRows. A choice is a position in this array, not a text id, and the ids do not rise
// throughout: 7466 is choice 14, between 7398 and 7399, and 7462 is choice 32. Sorting the list or
// inserting in the middle would give the choices after that point another text.
constexpr int kColoramaMapItems[] = {7339, 7386, 7387, 7388, 7389, 7390, 7391, 7392, 7393, 7394, 7395, 7396, 7397, 7398,
                                     7466, 7399, 7400, 7401, 7402, 7403, 7404, 7405, 7406, 7407, 7408, 7409, 7410, 7411,
                                     7412, 7455, 7456, 7457, 7462, 7458, 7459, 7460, 7461, 7463, 7464, 7465};

// The rows stand as the panel shows them, 100, 102, 101, 103, so k4ScreenOrder is there to write a
// reset by rising id. The strips set no label; the note just before each one supplies the text, so
// the two have to move together. Designated initializers must also keep the field order of the row
// type, or the table does not compile.
constexpr SZE_ADJUST_ROW k4ScreenRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6791},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 1, .text = 839, .count = 5, .gap = 6, .compare = true, .offset = 1},
    {.kind = ZE_ADJ_NOTE, .label = 6792},
    {.kind = ZE_ADJ_STRIP, .id = 102, .def = 0, .text = 2700, .count = 5, .gap = 6, .compare = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 600, .label = 6020},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6475, .ctrlId = 10817},
};
// The pattern of a captioned block, repeated in later tables: a note placed as CAPTION, a first
// value with no place of its own, then each further value of the block placed as INDENT. A value
// inserted at the head of such a block takes the unplaced spot, and the one it pushes down becomes
// an INDENT row.
constexpr SZE_ADJUST_ROW kBeautify01Rows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6020, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6401},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6402, .place = ZE_ADJ_PLACE_INDENT},
};
// The range starts at 1, so this panel cannot set the parameter to zero. Many strength-like rows
// below do the same, while others start at 0; the lower end is part of each effect's own range and
// is not to be evened out.
constexpr SZE_ADJUST_ROW kBeautify02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};
// The pair on 14 is a float point in thousandths: the default 100 by 100 is 0.1 by 0.1, and the
// limits are -1.0 and 1.0. Ids 102 to 104 are floats in tenths, so 600 stands for 60.0 and 800 for
// 80.0. The centring hooks of this record also serve the circular sector and the crop scale, which
// have their pair on 14 too.
constexpr SZE_ADJUST_ROW kBezierWarpRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035, .gap = 16},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 4111, .count = 2, .gap = 6},
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 100, .def2 = 100, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 100, .def = 80, .label = 6061, .count = 100, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 600, .label = 7751},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 600, .label = 7752},
    {.kind = ZE_ADJ_VALUE, .id = 104, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 800, .label = 6088},
};
// The default 0x00FF00 is pure green whichever end red is counted from, as just the middle byte is
// set. Ids 101 and 102 are tenths, 50.0 and 10.0 by default. The colour is on 104 here but on 103
// in kChromakey02Rows, and both records share kZEChromakeyHooks, so a change to those hooks must
// work with either id.
constexpr SZE_ADJUST_ROW kChromakey01Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x00FF00, .label = 6011},
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 100, .maximum = 1000, .def = 1000, .label = 6061, .count = 1000, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 500, .label = 6528},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 100, .label = 6529},
};
// The rows for 14 and 100 equal those of kChromakey01Rows field by field; a change of range in one
// table most likely belongs in the other. Id 101 is not the same thing, though: here it is a plain
// value up to 1000 with default 200, there a float kept in tenths.
constexpr SZE_ADJUST_ROW kChromakey02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x00FF00, .label = 6011},
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = 100, .maximum = 1000, .def = 1000, .label = 6061, .count = 1000, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 1000, .def = 200, .label = 6288, .valueKind = 2},
};
// The popup numbers its choices from 1, so minimum 1, maximum 40 and count 40 belong together,
// unlike the combos, which run from 0 to count - 1. Adding a choice means raising both maximum and
// count. The ids rise in row order, so the record needs no write order.
constexpr SZE_ADJUST_ROW kBumpMappingGrungeRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 40, .def = 1, .label = 6035, .text = 7, .count = 40},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 50, .label = 6401},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 100, .def = 50, .label = 6402},
};
// The popup is the one of kBumpMappingGrungeRows, but the ids after it are used differently: 104
// is a check here and a value from 0 to 100 there. Rows can therefore not be carried from one
// table to the other by id alone. The two colours share a line, the second being placed as HALF.
constexpr SZE_ADJUST_ROW kBumpMappingGrunge02Rows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 40, .def = 1, .label = 6035, .text = 7, .count = 40},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 50, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 100, .label = 6289},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
};
// This popup has 20 choices and starts from text 8, against 40 choices and text 7 in the two
// tables above. Ids 100 to 105 stand in rising order, so a reset can follow the rows.
constexpr SZE_ADJUST_ROW kBumpMappingSeamlessRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 20, .def = 1, .label = 6035, .text = 8, .count = 20},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6265},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -360, .maximum = 360, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 100, .def = 50, .label = 6401},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 50, .label = 6402},
};
// The blur types' pictures and tooltips, type 0 first.
constexpr int kBlurTypePictures[] = {1186, 1187, 1188, 1189, 1190, 1191, 2470, 2471, 3343, 3344};
// Runs parallel to kBlurTypePictures: entry n of both arrays belongs to type n, and each needs as
// many entries as the strip's count, 10. Type 6 for example pairs picture 2470 with tooltip 6896.
// Neither list is an unbroken run (the pictures jump from 1191 to 2470 and then to 3343), so a
// first id and a count could not replace them.
constexpr int kBlurTypeTips[] = {6887, 6888, 6895, 6889, 6890, 6891, 6896, 6892, 6893, 6894};
// Four parameters are served by three control rows, because the pair writes its two halves to 102
// and 103. Ten types at five per row make two lines of pictures.
constexpr SZE_ADJUST_ROW kBlurCollectsRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 1186, .count = 10, .gap = 6, .perRow = 5, .pictures = kBlurTypePictures, .tips = kBlurTypeTips},
    {.kind = ZE_ADJ_PAIR, .id = 102, .id2 = 103, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};
// The check on 103 depends on the check on 102, which is both the row directly before it and row 1
// counted from 0. Putting a row between them or above them puts dependsOn = 1 in question, so look
// at it again after any move.
constexpr SZE_ADJUST_ROW kBlinkingRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6829, .ctrlId = 10902, .compare = true},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 7176, .ctrlId = 11159, .dependsOn = 1, .compare = true, .inverse = true},
};
// The panel has the key-frame bar, yet just the first row is keyed; the check and the value on 101
// hold for the whole effect. The value on 101 is tied to the check above it by dependsOn, so these
// two rows stay neighbours.
constexpr SZE_ADJUST_ROW kBokehBlurRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 100, .def = 20, .label = 6173, .count = 1, .keyed = true},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6575, .ctrlId = 11303},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6016, .dependsOn = 1},
};
// Shown as 103, 100, 101, 104, 102, with the check on top. kCartoon03Order brings a reset back to
// rising ids, so the display can be rearranged here without touching what is written first.
constexpr SZE_ADJUST_ROW kCartoon03Rows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6539},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 70, .label = 6283},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 50, .label = 7012},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 20, .label = 6305},
};
// Ids 102 and 103 are floats in tenths: the range 0 to 50 is 0.0 to 5.0 and the default 10 is 1.0.
// The check on 101 is shown last but written first, as kCheckerboardFadeOrder says.
constexpr SZE_ADJUST_ROW kCheckerboardFadeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 80, .label = 6061},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6563},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6564, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 7745, .ctrlId = 11399},
};
constexpr SZE_ADJUST_ROW kBlurRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};
// Both ranges are even about the default 0, so unlike the strength rows these values can push
// either way, down to -100 and up to 100.
constexpr SZE_ADJUST_ROW kBrightnessContrastRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6056},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6114},
};
constexpr SZE_ADJUST_ROW kBillboardRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 20, .label = 6305},
};
// Id 102 is in tenths, so 1 to 28 means 0.1 to 2.8 with 1.0 as the default; the lower end keeps
// the parameter above zero. The colormap's 105 has the same limits, default and label.
constexpr SZE_ADJUST_ROW kCartoon01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6282},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6283},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6080},
};
constexpr SZE_ADJUST_ROW kCartoon02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 30, .label = 6539},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 80, .label = 6283},
};
// Both values may go down to 0 here, while the neighbouring single-value tables start at 1. The
// defaults differ, 20 for 100 and 50 for 101, although the rows stand under one caption.
constexpr SZE_ADJUST_ROW kBloomRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6173, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 20, .label = 6451},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6174, .place = ZE_ADJ_PLACE_INDENT},
};
constexpr SZE_ADJUST_ROW kBlinking02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
};
// The first two rows have the labels and ranges of kCartoon02Rows, but 101 starts at 60 instead of
// 80, and a third value on 102 is added. The two tables serve separate effects and are changed
// separately.
constexpr SZE_ADJUST_ROW kCartoonEdgeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 30, .label = 6539},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 60, .label = 6283},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 50, .label = 7012},
};
constexpr SZE_ADJUST_ROW kCartoon04Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 30, .label = 6058},
};
// The nine values are three blocks of three, 100 to 102, 103 to 105 and 106 to 108, and each block
// repeats the labels 6291, 6293 and 6295. That matches the tab's count of 3, so a tab item goes
// with three successive values: item 1, the default, with 103 to 105. The tab itself has id -1, as
// it stands for no parameter, and the check on 109 lies outside the blocks.
constexpr SZE_ADJUST_ROW kColorBalanceRows[] = {
    {.kind = ZE_ADJ_TAB, .id = -1, .def = 1, .text = 6297, .count = 3},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6291},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -100, .maximum = 100, .def = 0, .label = 6293},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 0, .label = 6295},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 0, .label = 6291},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6293},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 0, .label = 6295},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = -100, .maximum = 100, .def = 0, .label = 6291},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = -100, .maximum = 100, .def = 0, .label = 6293},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = -100, .maximum = 100, .def = 0, .label = 6295},
    {.kind = ZE_ADJ_CHECK, .id = 109, .minimum = 0, .maximum = 1, .def = 1, .label = 7373, .ctrlId = 11281},
};
// Id 102 is shown first although 100 and 101 are written before it. It is a float in tenths: 1 to
// 100 is 0.1 to 10.0, with 1.0 as default. The other four cover 0 to 255, the range of an 8-bit
// channel, and in both blocks the defaults 0 and 255 span it completely.
constexpr SZE_ADJUST_ROW kColorLevelsRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6931, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 100, .def = 10, .label = 6170},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 255, .def = 0, .label = 6168, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 255, .def = 255, .label = 6169, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_NOTE, .label = 6932, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 255, .def = 0, .label = 6168},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 255, .def = 255, .label = 6169, .place = ZE_ADJ_PLACE_INDENT},
};
// A COLORREF keeps red in its lowest byte, so these literals read backwards compared with the
// usual RRGGBB: 0xAA9F7F is red 127, green 159, blue 170. The same goes for each colour default in
// this table and the ones below.
constexpr SZE_ADJUST_ROW kColorMonochromeRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0xAA9F7F, .label = 0},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 100, .label = 6173},
};
// One row is enough because the record's rectangle base has its own controls for the lock and for
// the frame's position and size, ids 13 to 15. Listing those ids here as well would give the same
// parameters two sets of controls.
constexpr SZE_ADJUST_ROW kCropCircleRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 0, .label = 6178},
};
// Again just what the rectangle base does not bring itself. The value on 103 uses the TENTHS_INT
// conversion, not the TENTHS one that float parameters take, so it must not be swapped for it by
// habit.
constexpr SZE_ADJUST_ROW kCropRectRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 0, .label = 6861},
};
// Of the effect's values just 102 is keyed. The popup with id -1 stands for no parameter and is
// left to the outline hooks of the record; it shares a line with the popup on 101, whose default 8
// is its last choice. The colour defaults are red 252, green 234, blue 187 and red 248, green 181,
// blue 0, read as COLORREF.
constexpr SZE_ADJUST_ROW kCropCircleMaskRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 0, .label = 6940, .keyed = true},
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 8, .def = 8, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 60, .def = 1, .label = 6180, .text = 14, .count = 60, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xBBEAFC, .label = 6429},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x00B5F8, .label = 6430, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
};
// The four rows after 102 are shown as 104, 105, 107, 106, and the labels go along (7675 with 107,
// 7674 with 106), while a reset writes 104 to 107 in sequence. Rows are therefore to be matched by
// id and not by position. All six keyed rows come first; 103 alone among them is not in tenths.
constexpr SZE_ADJUST_ROW kCropRoundedRectMaskRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_FLOAT, .minimum = -720, .maximum = 720, .def = 0, .label = 6047, .count = 1, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 100, .label = 6940, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 104, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 1000, .label = 7672, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 1000, .label = 7673, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 107, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 1000, .label = 7675, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 106, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 1000, .label = 7674, .keyed = true},
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 8, .def = 8, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 60, .def = 1, .label = 6180, .text = 14, .count = 60, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 108, .conv = ZE_ADJ_COLORREF, .def = 0xBBEAFC, .label = 6429},
    {.kind = ZE_ADJ_COLOR, .id = 109, .conv = ZE_ADJ_COLORREF, .def = 0x00B5F8, .label = 6430, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
};
// Id 102 is a plain whole number from 3 to 50, while the other three keyed rows are floats in
// tenths, so 105's default 200 is 20.0. The popups, colours and closing check are the same
// controls as in the two tables above, but the colours sit on 106 and 107 here.
constexpr SZE_ADJUST_ROW kCropStarMaskRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 3, .maximum = 50, .def = 20, .label = 6683, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 104, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 0, .label = 6861, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 200, .label = 7709, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 0, .label = 6940, .keyed = true},
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 8, .def = 8, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 60, .def = 1, .label = 6180, .text = 14, .count = 60, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COLOR, .id = 106, .conv = ZE_ADJ_COLORREF, .def = 0xBBEAFC, .label = 6429},
    {.kind = ZE_ADJ_COLOR, .id = 107, .conv = ZE_ADJ_COLORREF, .def = 0x00B5F8, .label = 6430, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
};
// The one mask table on the rectangle base without popups and colours. Its record still names
// kZEOutlineMaskHooks like the other three, so a change to those hooks must allow for a panel that
// lacks these rows.
constexpr SZE_ADJUST_ROW kCropRectMaskRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = -720, .maximum = 720, .def = 0, .label = 6047, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS_INT, .minimum = 0, .maximum = 1000, .def = 0, .label = 6861},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
};
// The four points are not rows: the record names them, 100 to 103, in its points field for the
// four-point base. The pair has id -1 because it belongs to no single one of them, and the
// record's offset hooks are there for it. No row is keyed, although the panel has the key-frame
// bar.
constexpr SZE_ADJUST_ROW kCrop4PointsMaskRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = -1, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 7016},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
};
// The combo's value is a position in kChannelItems, so default 0 is text 6397, luminance, and 3 is
// blue; count 4 and maximum 3 follow from the array's length. It holds the lowest id but is shown
// fourth, which is why the record needs a write order.
constexpr SZE_ADJUST_ROW kCrosshatchRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 80, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
    {.kind = ZE_ADJ_COMBO, .id = 100, .minimum = 0, .maximum = 3, .def = 0, .label = 7454, .text = 0, .count = 4, .ctrlId = 11284, .items = kChannelItems},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 1, .label = 6538, .ctrlId = 10667},
};
// In tenths, so the shortest setting, 5, is 0.5 and also the default; the longest, 50, is 5.0.
constexpr SZE_ADJUST_ROW kCRTTurnOffRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_TENTHS, .minimum = 5, .maximum = 50, .def = 5, .label = 6562},
};
// Two switches, both on at the start, under one note. The area they apply to is not a row: it is
// the rectangle base's frame, and the record gives it a start of its own instead of the base's
// default.
constexpr SZE_ADJUST_ROW kDeLogoRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 7046},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 1, .label = 7044, .ctrlId = 11107},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 1, .label = 7045, .ctrlId = 11108},
};
// Two captioned blocks use the same three labels, 6707 to 6709, in the same order: 103 to 105
// between -100 and 100, and 106 to 108 between -360 and 360. The caption above is what tells them
// apart, so a row must stay in its block. With 101 inside the pair, the ids rise in row order and
// no write order is needed.
constexpr SZE_ADJUST_ROW kCubeRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 50, .maximum = 200, .def = 100, .label = 6061},
    {.kind = ZE_ADJ_NOTE, .label = 6016, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 20, .label = 6707},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 20, .label = 6708, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -100, .maximum = 100, .def = 20, .label = 6709, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_NOTE, .label = 6020, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = -360, .maximum = 360, .def = -65, .label = 6707},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = -360, .maximum = 360, .def = 30, .label = 6708, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = -360, .maximum = 360, .def = 40, .label = 6709, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 109, .minimum = 0, .maximum = 1, .def = 0, .label = 6475, .ctrlId = 10817},
};
// Built like the cube's table, but 108 and 109 are shown above the two blocks. That breaks the
// rise of the ids, so this record has a write order where the cube's has none.
constexpr SZE_ADJUST_ROW kCylinderRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = 0, .maximum = 100, .def = 50, .label = 6088},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = 0, .maximum = 100, .def = 50, .label = 6274},
    {.kind = ZE_ADJ_NOTE, .label = 6016, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -100, .maximum = 100, .def = 20, .label = 6707},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = -100, .maximum = 100, .def = 20, .label = 6708, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 50, .label = 6709, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_NOTE, .label = 6020, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -360, .maximum = 360, .def = 30, .label = 6707},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = -360, .maximum = 360, .def = 85, .label = 6708, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = -360, .maximum = 360, .def = 40, .label = 6709, .place = ZE_ADJ_PLACE_INDENT},
};
// Each row with a parameter is keyed here. The NUMBER row on 103 has no label and the same limits
// as the pair before it, so it reads as a third figure of that pair and should stay right behind
// it. The record has no write order, so a reset follows the rows: the pair first, then 103, and
// 100 third.
constexpr SZE_ADJUST_ROW kFarNNearRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 101, .id2 = 102, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 6216, .keyed = true},
    {.kind = ZE_ADJ_NUMBER, .id = 103, .minimum = -1000, .maximum = 1000, .def = 0, .count = 1000, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 10000, .def = 1000, .label = 6061, .keyed = true, .valueKind = 2},
    {.kind = ZE_ADJ_NOTE, .label = 7082, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -720, .maximum = 720, .def = 0, .label = 6707, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = -720, .maximum = 720, .def = 0, .label = 6708, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = -720, .maximum = 720, .def = 0, .label = 6709, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 0, .maximum = 100, .def = 100, .label = 6036, .keyed = true},
};
// The popup is a shortcut, not a parameter, hence id -1. Its default and the colour defaults have
// to agree: choice 5 is the fifth entry of kZEDuotonePresets, 0x36D1FF and 0x6A5528, the very
// values given to 102 and 103. Changing one without the others would open the panel with a preset
// number that does not fit its colours. The 35 choices equal ZE_DUOTONE_PRESET_COUNT.
constexpr SZE_ADJUST_ROW kDuotoneRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = -1, .minimum = 1, .maximum = 35, .def = 5, .label = 6150, .text = 11, .count = 35},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0x36D1FF, .label = 6429},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x6A5528, .label = 6430, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 30, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 70, .label = 6289},
};
// The pair is in thousandths over two parameters, so the default 200 by 200 is 0.2 by 0.2. All ids
// but the colour's follow in rising order; the colour is shown, and also reset, first, as the
// record has no write order.
constexpr SZE_ADJUST_ROW kDropShadowRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_PAIR, .id = 100, .id2 = 101, .conv = ZE_ADJ_PER_MILLE, .minimum = -1000, .maximum = 1000, .def = 200, .def2 = 200, .label = 6020},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 100, .def = 50, .label = 6178},
};
// A caption with a single value under it, so no INDENT row follows. The value is in tenths, 0.5 to
// 5.0, and cannot be brought to zero here, while the two-sided fades in the checkerboard and grid
// tables go down to 0.
constexpr SZE_ADJUST_ROW kFadeInFromColorRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 7376, .ctrlId = 11283},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_TENTHS, .minimum = 5, .maximum = 50, .def = 10, .label = 6563},
};
// Equal to kFadeInFromColorRows except for the label of the last row, 6564 instead of 6563. A new
// control for one of the two effects has to be added in both tables if both are to offer it.
constexpr SZE_ADJUST_ROW kFadeOutToColorRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 7376, .ctrlId = 11283},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_TENTHS, .minimum = 5, .maximum = 50, .def = 10, .label = 6564},
};
// The combo has 29 choices, 0 to 28, but names neither a first text id nor an items array: its
// text is -1. The same combo, with label 6214 and control 10991, stands in kEmboss02Rows on the
// same id and in the fractal noise table on 113.
constexpr SZE_ADJUST_ROW kEmboss01Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 104, .minimum = 0, .maximum = 28, .def = 0, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xEEEEEE, .label = 0},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 50, .label = 6282},
};
// The ids do not mean what they do in kEmboss01Rows: 101 is a value here and a check there, and
// 103 the other way round. The colour depends on the check right above it. Its default 0x80B3FF is
// red 255, green 179, blue 128.
constexpr SZE_ADJUST_ROW kEmboss02Rows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 104, .minimum = 0, .maximum = 28, .def = 0, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 6011, .ctrlId = 10618},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0x80B3FF, .label = 0, .dependsOn = 1},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 10, .label = 6283},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6282},
};
constexpr SZE_ADJUST_ROW kDeNoise02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 25, .label = 6173},
};
constexpr SZE_ADJUST_ROW kEmboss03Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};
constexpr SZE_ADJUST_ROW kExposureRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6079},
};
// The two defaults lie at opposite ends, 80 and 20, within the same limits. The second noise
// effect has a table of its own, with one value starting at 25.
constexpr SZE_ADJUST_ROW kDeNoiseRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 80, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6077},
};
// With the FLOAT conversion, count is not a number of choices as it is for strips, combos and
// popups: it is 1 here, although the first row alone spans -360 to 360. Both rows are keyed, so
// the whole panel can be animated.
constexpr SZE_ADJUST_ROW kDirectionalBlurRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .conv = ZE_ADJ_FLOAT, .minimum = -360, .maximum = 360, .def = 0, .label = 6107, .count = 1, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 100, .def = 50, .label = 6173, .count = 1, .keyed = true},
};
// Two conversions meet in this table: 100 and 101 are plain values up to 1000, while 102 and 103
// are floats in tenths, where the default 10 means 1.0 and the upper end 50 means 5.0.
constexpr SZE_ADJUST_ROW kDoorwayRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 1000, .def = 500, .label = 6044, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 1000, .def = 100, .label = 6560, .valueKind = 2},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6561},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6562, .place = ZE_ADJ_PLACE_INDENT},
};
constexpr SZE_ADJUST_ROW kFractalNoiseRows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 100, .minimum = 0, .maximum = 3, .def = 0, .label = 7245, .text = 7246, .count = 4, .ctrlId = 11217},
    {.kind = ZE_ADJ_COMBO, .id = 101, .minimum = 0, .maximum = 3, .def = 2, .label = 7250, .text = 7251, .count = 4, .ctrlId = 11219},
    {.kind = ZE_ADJ_COMBO, .id = 102, .minimum = 0, .maximum = 3, .def = 3, .label = 7255, .text = 7256, .count = 4, .ctrlId = 11221},
    {.kind = ZE_ADJ_COMBO, .id = -1, .minimum = 0, .maximum = 8, .def = 0, .label = 6150, .text = 7339, .count = 9, .ctrlId = 11274},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 1000, .def = 100, .label = 6114, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6056, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 10, .maximum = 1000, .def = 100, .label = 6046, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 10, .maximum = 1000, .def = 100, .label = 7260, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 10, .maximum = 1000, .def = 100, .label = 7261, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 116, .conv = ZE_ADJ_TENTHS, .minimum = -1000, .maximum = 1000, .def = 0, .label = 7274, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 117, .conv = ZE_ADJ_TENTHS, .minimum = -1000, .maximum = 1000, .def = 0, .label = 7275, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 112, .conv = ZE_ADJ_TENTHS, .minimum = 10, .maximum = 100, .def = 50, .label = 7265, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = 0, .maximum = 500, .def = 10, .label = 7262, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = 0, .maximum = 360, .def = 0, .label = 7263, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 115, .minimum = 0, .maximum = 100, .def = 10, .label = 6016, .keyed = true, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 111, .minimum = 0, .maximum = 100, .def = 0, .label = 7264, .group = true, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_VALUE, .id = 114, .minimum = 0, .maximum = 100, .def = 100, .label = 6036, .keyed = true},
    {.kind = ZE_ADJ_COLOR, .id = 118, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 119, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_COMBO, .id = 113, .minimum = 0, .maximum = 28, .def = 0, .label = 6214, .text = -1, .count = 29, .ctrlId = 10991},
    {.kind = ZE_ADJ_CHECK, .id = 110, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503, .place = ZE_ADJ_PLACE_HALF},
};
// The label column of the full rows; the indented rows measure their own.
constexpr int kFractalNoiseMeasure[] = {6114, 6056, 6046, 7265, 6214, 7245, 7255, 7262, 6036, 6266};
// Four choices numbered from 0, with the first as default. The strip row leaves offset unset,
// unlike the one in kFlipRollRows below, which also has four choices.
constexpr SZE_ADJUST_ROW kFlipRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 2050, .count = 4, .gap = 6},
};
// Id 103 is in tenths, 0.5 to 5.0, while its neighbour 104 is a plain 1 to 10. Both stand above
// the four checks but are written after them, in the order kFlipRollOrder gives.
constexpr SZE_ADJUST_ROW kFlipRollRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 1950, .count = 4, .gap = 6, .offset = 1},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 3, .label = 7051},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 5, .maximum = 50, .def = 10, .label = 7052},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 1, .label = 6071, .ctrlId = 11110},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6174, .ctrlId = 11109},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6847, .ctrlId = 11007},
    {.kind = ZE_ADJ_CHECK, .id = 106, .minimum = 0, .maximum = 1, .def = 0, .label = 7094, .ctrlId = 11148},
};
// The strip on 103 comes first on the panel and last in a reset. Id 104 starts at 1, its lowest
// value, while the other two values start well inside their range.
constexpr SZE_ADJUST_ROW kGlowRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 103, .def = 0, .text = 2948, .count = 2, .gap = 6},
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 20, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 30, .label = 6178},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 100, .def = 1, .label = 6282},
};
// The colour filters number their parameters differently: this kind 0 effect uses 9 and 11, not
// ids from 100. A parameter id has meaning just together with its effect's kind and index. Ten
// pictures at five per row make two lines.
constexpr SZE_ADJUST_ROW kGrayRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 9, .def = 0, .text = 936, .count = 10, .gap = 6, .offset = 1, .perRow = 5},
    {.kind = ZE_ADJ_VALUE, .id = 11, .minimum = 1, .maximum = 100, .def = 100, .label = 6173},
};
// The second colour depends on the check before it, so those rows belong together. The first
// colour and the value on 101 apply whether the check is set or not.
constexpr SZE_ADJUST_ROW kFillColorRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 102, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6985, .ctrlId = 10902},
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 7174, .dependsOn = 1},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
};
// The limits are not even about the default 0: 96 steps down but 12 up. The effect is an audio
// filter, kind 2, so id 3 comes from that filter's own numbering.
constexpr SZE_ADJUST_ROW kGainRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 3, .minimum = -96, .maximum = 12, .def = 0, .label = 6278, .keyed = true},
};
// The four glitch tables start alike: 100 runs from 0 to 10 with default 1, and 101 from 1 to 100.
// The default of 101 is 60 here and 30 in the other three. From 102 on each table goes its own
// way.
constexpr SZE_ADJUST_ROW kGlitch01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 10, .def = 1, .label = 6554},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 60, .label = 6173},
};
// Control ids have to differ within one page, not across pages: 10817 serves the check on 103 here
// and checks of the four-screen and cube tables as well. Each record has its own template, so
// these never meet in one window.
constexpr SZE_ADJUST_ROW kGlitch02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 10, .def = 1, .label = 6554},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 30, .label = 6173},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6311, .ctrlId = 10366},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6559, .ctrlId = 10817},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 7053, .ctrlId = 11111},
};
// Id 102 is a value here, while in the second and fourth glitch tables it is a check; the checks
// of this table start at 103.
constexpr SZE_ADJUST_ROW kGlitch03Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 10, .def = 1, .label = 6554},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 30, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 50, .label = 6016},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 7054, .ctrlId = 11112},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6073, .ctrlId = 10663},
};
// Its check on 103 has the label of 103 in kGlitch02Rows, 6559, but another control id, 11075
// instead of 10817. A control is therefore to be found through its row and not through its text.
constexpr SZE_ADJUST_ROW kGlitch04Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 10, .def = 1, .label = 6554},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 30, .label = 6173},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 7056, .ctrlId = 11113},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6559, .ctrlId = 11075},
};
// Laid out like kCheckerboardFadeRows with the same ids, though 100 runs from 5 to 20. The resets
// differ: this record has no write order, so 101 is written last, as shown, whereas the
// checkerboard writes it first.
constexpr SZE_ADJUST_ROW kGridFlipFadeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 5, .maximum = 20, .def = 10, .label = 6265},
    {.kind = ZE_ADJ_NOTE, .label = 7076, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6563},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 50, .def = 10, .label = 6564, .place = ZE_ADJ_PLACE_INDENT},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 7745, .ctrlId = 11399},
};
// Shown as 102, 103, 100, 101, and as the record has no write order a reset goes the same way,
// checks first. Moving a row here changes both the display and the order of the writes.
constexpr SZE_ADJUST_ROW kHalftoneRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 1, .label = 6052, .ctrlId = 10668},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6305},
};
// One table for two records: the audio effects 0 and 1 share it, along with class, template and
// hooks, so a change here reaches both. The maximum is the largest 32-bit int, which leaves the
// row without a practical upper limit of its own.
constexpr SZE_ADJUST_ROW kDurationRows[] = {
    {.kind = ZE_ADJ_TIME, .id = 8, .minimum = 0, .maximum = 2147483647, .def = 25, .label = 6701},
};
// After four general rows come ten pairs: colour 115 + n, then value 105 + n placed BESIDE it, so
// each value must directly follow its colour. For n = 2 that is 117 with 107. The value defaults
// go from 0 to 100 in eight steps of 12.5, with halves rounded up: 0, 13, 25, 38, 50, 63, 75, 88,
// 100; the tenth stays at 100. The map combo has id -1 and is left to the hooks.
constexpr SZE_ADJUST_ROW kColoramaRows[] = {
    {.kind = ZE_ADJ_COMBO, .id = 101, .minimum = 0, .maximum = 5, .def = 0, .label = 7454, .text = 0, .count = 6, .ctrlId = 11284, .items = kColoramaChannelItems},
    {.kind = ZE_ADJ_COMBO, .id = -1, .minimum = 0, .maximum = 39, .def = 0, .label = 6150, .text = 0, .count = 40, .ctrlId = 11274, .items = kColoramaMapItems},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 2, .maximum = 10, .def = 9, .label = 6060},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
    {.kind = ZE_ADJ_COLOR, .id = 115, .conv = ZE_ADJ_COLORREF, .def = 0x87080D, .label = 6266},
    {.kind = ZE_ADJ_VALUE, .id = 105, .minimum = 0, .maximum = 100, .def = 0, .label = 6272, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 116, .conv = ZE_ADJ_COLORREF, .def = 0xA1034B, .label = 6267},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 100, .def = 13, .label = 6273, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 117, .conv = ZE_ADJ_COLORREF, .def = 0xA8037D, .label = 6268},
    {.kind = ZE_ADJ_VALUE, .id = 107, .minimum = 0, .maximum = 100, .def = 25, .label = 7418, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 118, .conv = ZE_ADJ_COLORREF, .def = 0x9622A8, .label = 6269},
    {.kind = ZE_ADJ_VALUE, .id = 108, .minimum = 0, .maximum = 100, .def = 38, .label = 7419, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 119, .conv = ZE_ADJ_COLORREF, .def = 0x7946CB, .label = 6270},
    {.kind = ZE_ADJ_VALUE, .id = 109, .minimum = 0, .maximum = 100, .def = 50, .label = 7420, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 120, .conv = ZE_ADJ_COLORREF, .def = 0x5D6BE5, .label = 7413},
    {.kind = ZE_ADJ_VALUE, .id = 110, .minimum = 0, .maximum = 100, .def = 63, .label = 7421, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 121, .conv = ZE_ADJ_COLORREF, .def = 0x4194F8, .label = 7414},
    {.kind = ZE_ADJ_VALUE, .id = 111, .minimum = 0, .maximum = 100, .def = 75, .label = 7422, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 122, .conv = ZE_ADJ_COLORREF, .def = 0x28C3FD, .label = 7415},
    {.kind = ZE_ADJ_VALUE, .id = 112, .minimum = 0, .maximum = 100, .def = 88, .label = 7423, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 123, .conv = ZE_ADJ_COLORREF, .def = 0x21F9F0, .label = 7416},
    {.kind = ZE_ADJ_VALUE, .id = 113, .minimum = 0, .maximum = 100, .def = 100, .label = 7424, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_COLOR, .id = 124, .conv = ZE_ADJ_COLORREF, .def = 0xBFFDFC, .label = 7417},
    {.kind = ZE_ADJ_VALUE, .id = 114, .minimum = 0, .maximum = 100, .def = 100, .label = 7425, .place = ZE_ADJ_PLACE_BESIDE},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6280, .ctrlId = 10669, .marker = true},
};
// Twenty-one pictures at five per row make five lines, the last with a single picture. The choices
// count from 0. Id 105 is in tenths, 0.1 to 2.8 with 1.0 as default. The channel combo uses
// kChannelItems as the crosshatch does, so an added channel would show up in both panels' texts
// and need count and maximum raised in each.
constexpr SZE_ADJUST_ROW kColormapRows[] = {
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 3682, .count = 21, .perRow = 5},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = -100, .maximum = 100, .def = 0, .label = 6079, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 105, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6080},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 100, .def = 100, .label = 6036},
    {.kind = ZE_ADJ_COMBO, .id = 101, .minimum = 0, .maximum = 3, .def = 0, .label = 7454, .text = 0, .count = 4, .ctrlId = 11284, .items = kChannelItems},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6422, .ctrlId = 10503},
    {.kind = ZE_ADJ_CHECK, .id = 103, .minimum = 0, .maximum = 1, .def = 1, .label = 6280, .ctrlId = 10669, .marker = true},
};
// Id 101 to 103 are floats in tenths: 102 goes from 0.0 to 360.0 and starts at 120.0, 103 starts
// at 30.0, and 101 starts at -150.0 within -720.0 to 720.0. The pair's default 218 by 0 is the
// point 0.218, 0. The two checks are the rows without key frames.
constexpr SZE_ADJUST_ROW kCircularSectorRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 218, .def2 = 0, .label = 6216, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 16, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 5000, .def = 1000, .label = 6061, .count = 1000, .keyed = true, .valueKind = 1, .early = true},
    {.kind = ZE_ADJ_CHECK, .id = 13, .minimum = 0, .maximum = 1, .def = 1, .label = 6710, .ctrlId = 10205},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 3600, .def = 1200, .label = 7754, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 103, .conv = ZE_ADJ_TENTHS, .minimum = 0, .maximum = 1000, .def = 300, .label = 6685, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = -7200, .maximum = 7200, .def = -1500, .label = 7082, .keyed = true},
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6048, .ctrlId = 10503, .compare = true},
};
// The pair's limits are 0 and 1000, so this point stays between 0.0 and 1.0, where the other pairs
// on 14 may go to -1.0. Its default 250 by 250 is 0.25 by 0.25. Both rows are keyed.
constexpr SZE_ADJUST_ROW kCropScaleRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = 14, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = 0, .maximum = 1000, .def = 250, .def2 = 250, .label = 6216, .keyed = true},
    {.kind = ZE_ADJ_VALUE, .id = 16, .conv = ZE_ADJ_FLOAT, .minimum = 0, .maximum = 1000, .def = 500, .label = 6061, .count = 1000, .keyed = true, .valueKind = 1},
};
// The same pair as in kCrop4PointsMaskRows, without that table's check. Here too the effect's own
// parameters are the four points named in the record, so the one row has id -1 and relies on the
// offset hooks.
constexpr SZE_ADJUST_ROW kCrop4PointsRows[] = {
    {.kind = ZE_ADJ_PAIR, .id = -1, .conv = ZE_ADJ_FLOAT_PAIR, .minimum = -1000, .maximum = 1000, .def = 0, .def2 = 0, .label = 7016},
};

// The order a reset writes in where it is not the rows' (the rest follow in
// row order).
constexpr int k4ScreenOrder[] = {100, 101, 102, 103};
// Writes 101 and the pair on 14 ahead of the strip's 100, and the check on 13 last, although the
// panel shows it in the middle.
constexpr int kBezierWarpOrder[] = {101, 14, 100, 102, 103, 104, 13};
// The first and third ids trade places compared with the rows: 100 goes ahead of the pair, and the
// colour on 104 follows it. The last two stay as shown.
constexpr int kChromakey01Order[] = {100, 14, 104, 101, 102};
// The same exchange as in kChromakey01Order, with this effect's colour id 103 in the place of 104.
// Copying the other list would leave 103 to the rows' order at the end.
constexpr int kChromakey02Order[] = {100, 14, 103, 101};
// The colours 106 and 107, shown near the top, are written last; apart from the check on 104 in
// second place the ids rise.
constexpr int kBumpMappingGrunge02Order[] = {100, 104, 101, 102, 103, 105, 106, 107};
// Id 103 is missing because it has no row: it is the second half of the pair that goes by 102. The
// value on 101 is written before that pair, though shown after it.
constexpr int kBlurCollectsOrder[] = {100, 101, 102};
constexpr int kCartoon03Order[] = {100, 101, 102, 103, 104};
// The check on 101 goes first although it is the last row; the three values keep their order.
constexpr int kCheckerboardFadeOrder[] = {101, 100, 102, 103};
// The 25 ids from 100 to 124, each once: the channel and the two checks, then 100 and 104, then
// the ten values 105 to 114, and the ten colours 115 to 124 at the end. On the panel values and
// colours alternate. The map combo is not listed, as id -1 is no parameter.
constexpr int kColoramaOrder[] = {101, 102, 103, 100, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                                   115, 116, 117, 118, 119, 120, 121, 122, 123, 124};

// Puts the two checks, 102 and 103, ahead of the strip and the combo, and leaves the three values
// for the end.
constexpr int kColormapOrder[] = {102, 103, 100, 101, 104, 105, 106};
// The five keyed parameters come first, then the two checks, 13 and 100. The size on 16 goes
// before the point on 14, the reverse of the rows.
constexpr int kCircularSectorOrder[] = {16, 14, 102, 101, 103, 13, 100};
// Rising ids; the list is needed just because 102 is the first value on the panel.
constexpr int kColorLevelsOrder[] = {100, 101, 102, 103, 104};
// Starts with the keyed 102, as the other lists for panels with a key-frame bar start with their
// keyed parameters. The popup on 101, second on the panel, is written last.
constexpr int kCropCircleMaskOrder[] = {102, 100, 103, 104, 101};
// The six keyed ids 102 to 107 in rising order, then the closing check, the two colours and the
// popup on 101, the same tail as in the circle and star masks.
constexpr int kCropRoundedRectMaskOrder[] = {102, 103, 104, 105, 106, 107, 100, 108, 109, 101};
// The keyed ids 103, 104, 105 and 102 lead, with 102 last of the four although it is the top row.
// A new keyed row would have to be added here too, or its write would come after the whole list.
constexpr int kCropStarMaskOrder[] = {103, 104, 105, 102, 100, 106, 107, 101};
// The keyed 101 first, then the check ahead of the value on 102, which the panel shows the other
// way round.
constexpr int kCropRectMaskOrder[] = {101, 100, 102};
constexpr int kCrosshatchOrder[] = {100, 101, 102, 103, 104};
// Rising ids, which moves 108 and 109 from near the top of the panel to the end. Id 101 has no row
// of its own; it is the second half of the pair on 100.
constexpr int kCylinderOrder[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
// Rising ids, so the time on 100, the last row, is written before the colour and the check.
constexpr int kFadeInFromColorOrder[] = {100, 101, 102};
constexpr int kFadeOutToColorOrder[] = {100, 101, 102};
// The check on 101 first, then the two values, the colour, and last the combo on 104 that heads
// the panel.
constexpr int kEmboss01Order[] = {101, 100, 103, 102, 104};
// The colour on 102 goes first, ahead of the check on 103 that it depends on in the panel; the
// combo on 104 closes the list as in kEmboss01Order.
constexpr int kEmboss02Order[] = {102, 100, 101, 103, 104};
// All twenty ids, 100 to 119. The first twelve, up to 117, are exactly the keyed rows by rising
// id; from 113 on come the parameters without key frames, the combo of 29 choices ahead of the
// rest. A row that gains or loses its key frames should change its side of this line as well.
constexpr int kFractalNoiseOrder[] = {103, 104, 105, 106, 107, 108, 109, 112, 114, 115, 116, 117, 113, 100, 101, 102, 110, 111, 118, 119};
// The strip, then the four checks, then the two values 103 and 104, which the panel shows between
// strip and checks and in the opposite order.
constexpr int kFlipRollOrder[] = {100, 101, 102, 105, 106, 103, 104};
// The colour first, then the values as shown, and the strip on 103 last.
constexpr int kGlowOrder[] = {102, 100, 101, 104, 103};

// Joins each effect's identity, window template and base to its rows. The factory takes the first
// match on kind and index, so an identity must not stand twice; the sequence is otherwise free.
// The static_assert below compares each entry with its head at compile time, so a change of class,
// base, template or bar has to be made in both places. Each table with an id -1 row belongs to a
// record that names hooks, since no parameter answers for such a row. A table in an order other
// than the wanted write order needs writeOrder set here; defining the array is not enough.
constexpr SZE_ADJUST_RECORD kRecords[] = {
    {.kind = 1, .index = 4, .className = "CZE4ScreenAdjust", .templateId = 140, .base = ZE_ADJ_BASE_PLAIN, .rows = k4ScreenRows, .hooks = &kZE4ScreenHooks, .writeOrder = k4ScreenOrder},
    {.kind = 1, .index = 56, .className = "CZEBeautify01Adjust", .templateId = 233, .base = ZE_ADJ_BASE_PLAIN, .rows = kBeautify01Rows},
    {.kind = 1, .index = 57, .className = "CZEBeautify02Adjust", .templateId = 234, .base = ZE_ADJ_BASE_PLAIN, .rows = kBeautify02Rows},
    {.kind = 1, .index = 202, .className = "CZEBezierWarpAdjust", .templateId = 504, .base = ZE_ADJ_BASE_PLAIN, .rows = kBezierWarpRows, .hooks = &kZECentringHooks, .writeOrder = kBezierWarpOrder},
    {.kind = 1, .index = 78, .className = "CZEChromakey01Adjust", .templateId = 262, .base = ZE_ADJ_BASE_PLAIN, .rows = kChromakey01Rows, .hooks = &kZEChromakeyHooks, .writeOrder = kChromakey01Order},
    {.kind = 1, .index = 79, .className = "CZEChromakey02Adjust", .templateId = 314, .base = ZE_ADJ_BASE_PLAIN, .rows = kChromakey02Rows, .hooks = &kZEChromakeyHooks, .writeOrder = kChromakey02Order},
    {.kind = 1, .index = 64, .className = "CZEBumpMappingGrungeAdjust", .templateId = 244, .base = ZE_ADJ_BASE_PLAIN, .rows = kBumpMappingGrungeRows},
    {.kind = 1, .index = 65, .className = "CZEBumpMappingGrunge02Adjust", .templateId = 310, .base = ZE_ADJ_BASE_PLAIN, .rows = kBumpMappingGrunge02Rows, .writeOrder = kBumpMappingGrunge02Order},
    {.kind = 1, .index = 66, .className = "CZEBumpMappingSeamlessAdjust", .templateId = 241, .base = ZE_ADJ_BASE_PLAIN, .rows = kBumpMappingSeamlessRows},
    {.kind = 1, .index = 21, .className = "CZEBlurCollectsAdjust", .templateId = 211, .base = ZE_ADJ_BASE_PLAIN, .rows = kBlurCollectsRows, .hooks = &kZEBlurCollectsHooks, .writeOrder = kBlurCollectsOrder},
    {.kind = 1, .index = 91, .className = "CZEBlinkingAdjust", .templateId = 276, .base = ZE_ADJ_BASE_PLAIN, .rows = kBlinkingRows},
    {.kind = 1, .index = 194, .className = "CZEBokehBlurAdjust", .templateId = 460, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kBokehBlurRows, .hooks = &kZEBokehBlurHooks},
    {.kind = 1, .index = 155, .className = "CZECartoon03Adjust", .templateId = 373, .base = ZE_ADJ_BASE_PLAIN, .rows = kCartoon03Rows, .writeOrder = kCartoon03Order},
    {.kind = 1, .index = 199, .className = "CZECheckerboardFadeAdjust", .templateId = 501, .base = ZE_ADJ_BASE_PLAIN, .rows = kCheckerboardFadeRows, .writeOrder = kCheckerboardFadeOrder},
    {.kind = 1, .index = 19, .className = "CZEBlurAdjust", .templateId = 204, .base = ZE_ADJ_BASE_PLAIN, .rows = kBlurRows},
    {.kind = 1, .index = 26, .className = "CZEBrightnessContrastAdjust", .templateId = 216, .base = ZE_ADJ_BASE_PLAIN, .rows = kBrightnessContrastRows},
    {.kind = 1, .index = 32, .className = "CZEBillboardAdjust", .templateId = 222, .base = ZE_ADJ_BASE_PLAIN, .rows = kBillboardRows},
    {.kind = 1, .index = 38, .className = "CZECartoon01Adjust", .templateId = 226, .base = ZE_ADJ_BASE_PLAIN, .rows = kCartoon01Rows},
    {.kind = 1, .index = 39, .className = "CZECartoon02Adjust", .templateId = 268, .base = ZE_ADJ_BASE_PLAIN, .rows = kCartoon02Rows},
    {.kind = 1, .index = 70, .className = "CZEBloomAdjust", .templateId = 256, .base = ZE_ADJ_BASE_PLAIN, .rows = kBloomRows},
    {.kind = 1, .index = 117, .className = "CZEBlinking02Adjust", .templateId = 328, .base = ZE_ADJ_BASE_PLAIN, .rows = kBlinking02Rows},
    {.kind = 1, .index = 154, .className = "CZECartoonEdgeAdjust", .templateId = 372, .base = ZE_ADJ_BASE_PLAIN, .rows = kCartoonEdgeRows},
    {.kind = 1, .index = 156, .className = "CZECartoon04Adjust", .templateId = 374, .base = ZE_ADJ_BASE_PLAIN, .rows = kCartoon04Rows},
    {.kind = 1, .index = 27, .className = "CZEColorBalanceAdjust", .templateId = 217, .base = ZE_ADJ_BASE_PLAIN, .rows = kColorBalanceRows, .hooks = &kZEColorBalanceHooks},
    {.kind = 1, .index = 13, .className = "CZEColorLevelsAdjust", .templateId = 166, .base = ZE_ADJ_BASE_PLAIN, .rows = kColorLevelsRows, .writeOrder = kColorLevelsOrder},
    {.kind = 1, .index = 18, .className = "CZEColorMonochromeAdjust", .templateId = 175, .base = ZE_ADJ_BASE_PLAIN, .rows = kColorMonochromeRows},
    {.kind = 1, .index = 76, .className = "CZECropCircleAdjust", .templateId = 269, .base = ZE_ADJ_BASE_RECT, .rows = kCropCircleRows, .lock = true, .lockDefault = true},
    {.kind = 1, .index = 77, .className = "CZECropRectAdjust", .templateId = 270, .base = ZE_ADJ_BASE_RECT, .rows = kCropRectRows, .lock = true, .lockDefault = true},
    {.kind = 1, .index = 123, .className = "CZECropCircleMaskAdjust", .templateId = 327, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .rows = kCropCircleMaskRows, .lock = true, .lockDefault = true, .hooks = &kZEOutlineMaskHooks, .writeOrder = kCropCircleMaskOrder},
    {.kind = 1, .index = 204, .className = "CZECropRoundedRectMaskAdjust", .templateId = 506, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .rows = kCropRoundedRectMaskRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.25f, 0.5f, 0.5f}, .hooks = &kZEOutlineMaskHooks, .writeOrder = kCropRoundedRectMaskOrder},
    {.kind = 1, .index = 205, .className = "CZECropStarMaskAdjust", .templateId = 507, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .rows = kCropStarMaskRows, .lock = true, .lockDefault = true, .hooks = &kZEOutlineMaskHooks, .writeOrder = kCropStarMaskOrder},
    {.kind = 1, .index = 116, .className = "CZECropRectMaskAdjust", .templateId = 325, .base = ZE_ADJ_BASE_RECT, .keyFrameBar = true, .rows = kCropRectMaskRows, .lock = true, .lockDefault = true, .hooks = &kZEOutlineMaskHooks, .writeOrder = kCropRectMaskOrder},
    {.kind = 1, .index = 124, .className = "CZECrop4PointsMaskAdjust", .templateId = 399, .base = ZE_ADJ_BASE_POLY, .keyFrameBar = true, .rows = kCrop4PointsMaskRows, .points = {100, 101, 102, 103}, .hooks = &kZEOffsetPointsHooks},
    {.kind = 1, .index = 200, .className = "CZECrosshatchAdjust", .templateId = 502, .base = ZE_ADJ_BASE_PLAIN, .rows = kCrosshatchRows, .writeOrder = kCrosshatchOrder},
    {.kind = 1, .index = 17, .className = "CZECRTTurnOffAdjust", .templateId = 170, .base = ZE_ADJ_BASE_PLAIN, .rows = kCRTTurnOffRows},
    {.kind = 1, .index = 158, .className = "CZEDeLogoAdjust", .templateId = 376, .base = ZE_ADJ_BASE_RECT, .rows = kDeLogoRows, .lock = true, .lockDefault = true, .frame = {0.25f, 0.40f, 0.50f, 0.20f}},
    {.kind = 1, .index = 191, .className = "CZECubeAdjust", .templateId = 455, .base = ZE_ADJ_BASE_PLAIN, .rows = kCubeRows},
    {.kind = 1, .index = 196, .className = "CZECylinderAdjust", .templateId = 498, .base = ZE_ADJ_BASE_PLAIN, .rows = kCylinderRows, .writeOrder = kCylinderOrder},
    {.kind = 1, .index = 110, .className = "CZEFarNNearAdjust", .templateId = 309, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kFarNNearRows},
    {.kind = 1, .index = 30, .className = "CZEDuotoneAdjust", .templateId = 219, .base = ZE_ADJ_BASE_PLAIN, .rows = kDuotoneRows, .hooks = &kZEDuotoneHooks},
    {.kind = 1, .index = 138, .className = "CZEDropShadowAdjust", .templateId = 354, .base = ZE_ADJ_BASE_PLAIN, .rows = kDropShadowRows},
    {.kind = 1, .index = 126, .className = "CZEFadeInFromColorAdjust", .templateId = 342, .base = ZE_ADJ_BASE_PLAIN, .rows = kFadeInFromColorRows, .writeOrder = kFadeInFromColorOrder},
    {.kind = 1, .index = 127, .className = "CZEFadeOutToColorAdjust", .templateId = 343, .base = ZE_ADJ_BASE_PLAIN, .rows = kFadeOutToColorRows, .writeOrder = kFadeOutToColorOrder},
    {.kind = 1, .index = 24, .className = "CZEEmboss01Adjust", .templateId = 214, .base = ZE_ADJ_BASE_PLAIN, .rows = kEmboss01Rows, .writeOrder = kEmboss01Order},
    {.kind = 1, .index = 25, .className = "CZEEmboss02Adjust", .templateId = 215, .base = ZE_ADJ_BASE_PLAIN, .rows = kEmboss02Rows, .writeOrder = kEmboss02Order},
    {.kind = 1, .index = 159, .className = "CZEDeNoise02Adjust", .templateId = 377, .base = ZE_ADJ_BASE_PLAIN, .rows = kDeNoise02Rows},
    {.kind = 1, .index = 157, .className = "CZEEmboss03Adjust", .templateId = 375, .base = ZE_ADJ_BASE_PLAIN, .rows = kEmboss03Rows},
    {.kind = 1, .index = 29, .className = "CZEExposureAdjust", .templateId = 220, .base = ZE_ADJ_BASE_PLAIN, .rows = kExposureRows},
    {.kind = 1, .index = 83, .className = "CZEDeNoiseAdjust", .templateId = 266, .base = ZE_ADJ_BASE_PLAIN, .rows = kDeNoiseRows},
    {.kind = 1, .index = 189, .className = "CZEDirectionalBlurAdjust", .templateId = 451, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kDirectionalBlurRows},
    {.kind = 1, .index = 89, .className = "CZEDoorwayAdjust", .templateId = 275, .base = ZE_ADJ_BASE_PLAIN, .rows = kDoorwayRows},
    {.kind = 1, .index = 186, .className = "CZEFractalNoiseAdjust", .templateId = 434, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .measure = kFractalNoiseMeasure, .rows = kFractalNoiseRows, .hooks = &kZEFractalNoiseHooks, .writeOrder = kFractalNoiseOrder},
    {.kind = 1, .index = 1, .className = "CZEFlipAdjust", .templateId = 146, .base = ZE_ADJ_BASE_PLAIN, .rows = kFlipRows},
    {.kind = 1, .index = 90, .className = "CZEFlipRollAdjust", .templateId = 277, .base = ZE_ADJ_BASE_PLAIN, .rows = kFlipRollRows, .writeOrder = kFlipRollOrder},
    {.kind = 1, .index = 172, .className = "CZEGlowAdjust", .templateId = 393, .base = ZE_ADJ_BASE_PLAIN, .rows = kGlowRows, .hooks = &kZEGlowHooks, .writeOrder = kGlowOrder},
    {.kind = 0, .index = 1, .className = "CZEGrayAdjust", .templateId = 156, .base = ZE_ADJ_BASE_PLAIN, .rows = kGrayRows},
    {.kind = 1, .index = 183, .className = "CZEFillColorAdjust", .templateId = 424, .base = ZE_ADJ_BASE_PLAIN, .rows = kFillColorRows},
    {.kind = 2, .index = 2, .className = "CZEGainAdjust", .templateId = 397, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kGainRows},
    {.kind = 1, .index = 86, .className = "CZEGlitch01Adjust", .templateId = 272, .base = ZE_ADJ_BASE_PLAIN, .rows = kGlitch01Rows},
    {.kind = 1, .index = 87, .className = "CZEGlitch02Adjust", .templateId = 273, .base = ZE_ADJ_BASE_PLAIN, .rows = kGlitch02Rows},
    {.kind = 1, .index = 88, .className = "CZEGlitch03Adjust", .templateId = 274, .base = ZE_ADJ_BASE_PLAIN, .rows = kGlitch03Rows},
    {.kind = 1, .index = 167, .className = "CZEGlitch04Adjust", .templateId = 386, .base = ZE_ADJ_BASE_PLAIN, .rows = kGlitch04Rows},
    {.kind = 1, .index = 198, .className = "CZEGridFlipFadeAdjust", .templateId = 500, .base = ZE_ADJ_BASE_PLAIN, .rows = kGridFlipFadeRows},
    {.kind = 1, .index = 147, .className = "CZEHalftoneAdjust", .templateId = 365, .base = ZE_ADJ_BASE_PLAIN, .rows = kHalftoneRows},
    {.kind = 2, .index = 0, .className = "CZEDurationAdjust", .templateId = 164, .base = ZE_ADJ_BASE_PLAIN, .rows = kDurationRows, .hooks = &kZEDurationHooks},
    {.kind = 2, .index = 1, .className = "CZEDurationAdjust", .templateId = 164, .base = ZE_ADJ_BASE_PLAIN, .rows = kDurationRows, .hooks = &kZEDurationHooks},
    {.kind = 1, .index = 187, .className = "CZEColoramaAdjust", .templateId = 447, .base = ZE_ADJ_BASE_PLAIN, .rows = kColoramaRows, .hooks = &kZEColoramaHooks, .writeOrder = kColoramaOrder},
    {.kind = 1, .index = 188, .className = "CZEColormapAdjust", .templateId = 448, .base = ZE_ADJ_BASE_PLAIN, .rows = kColormapRows, .writeOrder = kColormapOrder},
    {.kind = 1, .index = 203, .className = "CZECircularSectorAdjust", .templateId = 505, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kCircularSectorRows, .hooks = &kZECentringHooks, .writeOrder = kCircularSectorOrder},
    {.kind = 1, .index = 95, .className = "CZECropScaleAdjust", .templateId = 281, .base = ZE_ADJ_BASE_PLAIN, .keyFrameBar = true, .rows = kCropScaleRows, .hooks = &kZECentringHooks},
    {.kind = 1, .index = 75, .className = "CZECrop4PointsAdjust", .templateId = 261, .base = ZE_ADJ_BASE_POLY, .rows = kCrop4PointsRows, .points = {100, 101, 102, 103}, .hooks = &kZEOffsetPointsHooks},
};

// clang-format on
#pragma GCC diagnostic pop

static_assert(zeadjust::RecordsMatchHeads(kRecords), "each record answers its head's identity, class, base, template and bar");

} // namespace

// The span points into a constexpr array of static storage, so it stays valid for the whole run
// and nobody frees it. The array also needs no run-time set-up, which matters because the factory
// calls this while building its own namespace-scope list of families, at a moment when the order
// between source files is not fixed.
std::span<const SZE_ADJUST_RECORD> ZE_FirstSeriesAdjustRecords() { return kRecords; }
