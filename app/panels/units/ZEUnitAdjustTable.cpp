// The records of the generated-clip panels: the colour, pattern and scene
// backgrounds' rows here, and the one list of all 55 with the texture,
// widget and shape families (ZEUnitFamilies.h). The rows list the controls in screen order; an order
// list gives the load and whole-write order where it differs.
#include <algorithm>
#include <iterator>
#include <vector>

#include "ZEColorBkgdHooks.h"
#include "ZEPresetTables.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitFamilies.h"
#include "ZEUnitRowMakers.h"

namespace {

using namespace zeunitrows;

// ---- Tables of the preset pop-ups and ids -------------------------------

// Linear two-colour direction items: the angle.
int DirectionAngle(int item, int* values)
{
    // Items count from 1, so item 1 gives 0, item 4 gives -90 and item 6 gives -135. All six
    // angles lie inside the -360 to 360 range of the angle row in kLinear2 that receives them.
    static constexpr int kAngles[] = {0, 180, 90, -90, 45, -135};
    // Checked before the array is indexed: item 0 or 7 answers 0, which tells the caller that the
    // target rows keep their values.
    if (item < 1 || item > int(std::size(kAngles)))
        return 0;
    values[0] = kAngles[item - 1];
    return 1;
}
// Circle centre items: (x, y) in thousandths.
int CircleCentre(int item, int* values)
{
    // The four corners come first and the middle last: item 2 gives (1000, 0) and item 5 gives
    // (500, 500).
    static constexpr int kCentres[][2] = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}, {500, 500}};
    if (item < 1 || item > int(std::size(kCentres)))
        return 0;
    // One pair row takes both numbers, so values needs room for two entries although
    // kCircle2Popups names a single target row.
    values[0] = kCentres[item - 1][0];
    values[1] = kCentres[item - 1][1];
    return 2;
}
// Reached with two kinds of key: the stripe and zigzag records pass a preset id as it stands,
// while the heart pop-up adds its item to keyBase 1480. Either way the key must fall in 1481 to
// 1520, which is 40 presets.
int PatternPreset(int id, int* values)
{
    if (id < 1481 || id > 1520)
        return 0;
    // Colours travel through the int array and are cast to unsigned for the lookup and back
    // afterwards. Starting a and b from the rows' current values means that a colour the lookup
    // leaves alone goes back unchanged.
    uint32_t a = uint32_t(values[0]), b = uint32_t(values[1]);
    ZE_GetPatternColorPreset(id, a, b);
    values[0] = int(a), values[1] = int(b);
    return 2;
}
// Covers the 60 ids from 1204 to 1263, the same range the two-colour linear record declares.
// Change the two together, because an id outside this check answers 0 and sets nothing.
int Gradient2Preset(int id, int* values)
{
    if (id < 1204 || id > 1263)
        return 0;
    uint32_t a = uint32_t(values[0]), b = uint32_t(values[1]);
    ZE_GetGradient2Preset(id, a, b);
    values[0] = int(a), values[1] = int(b);
    return 2;
}
// Serves the three-colour linear record directly and the three-point radial record through
// Radial3Preset, so values must hold three colours in both cases.
int Gradient3Preset(int id, int* values)
{
    if (id < 1264 || id > 1278)
        return 0;
    uint32_t a = uint32_t(values[0]), b = uint32_t(values[1]), c = uint32_t(values[2]);
    ZE_GetGradient3Preset(id, a, b, c);
    values[0] = int(a), values[1] = int(b), values[2] = int(c);
    return 3;
}
// The three-point radial presets are the three-colour gradients' triples.
int Radial3Preset(int id, int* values)
{
    // The two id ranges have the same length of 15, and the shift lines them up: 2299 - 1035 =
    // 1264 and 2313 - 1035 = 1278. Ids outside the range never reach the gradient lookup.
    return id >= 2299 && id <= 2313 ? Gradient3Preset(id - 1035, values) : 0;
}
// Radial two-colour presets: the centre item, both colours, radius, feather.
int RadialPreset(int id, int* values)
{
    // The places in values follow the target list {0, 1, 2, 4, 5} of the two-colour circle record:
    // pop-up item, two colours, radius, feather. Row 3, the centre pair, is not among the targets,
    // so the fourth value belongs to row 4.
    if (id < 2239 || id > 2298)
        return 0;
    // All five values are read before the lookup and written back after it, in the same order. A
    // change to the target list has to be matched in both places and in the returned count.
    int item = values[0], radius = values[3], feather = values[4];
    uint32_t a = uint32_t(values[1]), b = uint32_t(values[2]);
    ZE_GetRadialGradientPreset(id, item, a, b, radius, feather);
    values[0] = item, values[1] = int(a), values[2] = int(b), values[3] = radius, values[4] = feather;
    return 5;
}

// ---- Colour backgrounds -------------------------------------------------

constexpr SZE_ADJUST_ROW kMono[] = {
    Colour(0, 103, 0x000000), Slider(6447, 100, 0, -100, 100), Slider(6107, 101, 0, -360, 360),
    Slider(6036, 102, 100, 0, 100)};
// The label column is measured from these texts, here the labels of the three sliders. The colour
// row has label 0 and so adds nothing.
constexpr int kMonoMeasure[] = {6447, 6107, 6036};

// The pop-up and preset tables refer to these rows by position from 0, not by parameter id: rows 1
// and 2 are the colours and row 4 is the angle. Inserting or moving a row means renumbering those
// targets too.
constexpr SZE_ADJUST_ROW kLinear2[] = {
    Popup(6035, -1, 2, 1, 6),          Colour(6266, 100, 0x00FFF7),           Colour(6267, 101, 0xA436DB, true),
    Slider(6271, 102, 500, 0, 1000, true), Slider(6107, 103, 0, -360, 360), Slider(6421, 104, 0, -100, 100),
    Slider(6114, 105, 0, -100, 100)};
constexpr int kLinear2Measure[] = {6271, 6107, 6421, 6114};
// With keyBase left at 0 the item itself is the key: item 3 makes DirectionAngle answer 90, which
// goes into row 4, the angle slider.
constexpr SZE_UNIT_PRESET_POPUP kLinear2Popups[] = {{.row = 0, .fill = DirectionAngle, .targets = {4, -1, -1}}};

// The pair in row 3 covers two parameters, 100 and 101, in one row, so row positions and parameter
// ids drift apart from there on. Its starting value of 1000, 0 is the same point as item 2 of
// CircleCentre.
constexpr SZE_ADJUST_ROW kCircle2[] = {
    Popup(6035, -1, 0, 2, 5), Colour(6266, 104, 0x60D2FF), Colour(6267, 105, 0x3053FF, true),
    Pair(6843, 100, 101, 1000, 0), Slider(6274, 102, 150, 50, 250), Slider(6178, 103, 150, 0, 500)};
constexpr int kCircle2Measure[] = {6843, 6274, 6178};
constexpr SZE_UNIT_PRESET_POPUP kCircle2Popups[] = {{.row = 0, .fill = CircleCentre, .targets = {3, -1, -1}}};

// The three colours are rows 0 to 2 although their parameter ids are 105 to 107; the preset
// targets {0, 1, 2} mean the rows.
constexpr SZE_ADJUST_ROW kLinear3[] = {
    Colour(6266, 105, 0xCBFEA5), Colour(6267, 106, 0xFFBD20, true), Colour(6268, 107, 0xFF3354),
    Slider(6272, 101, 600, 0, 1000, true), Slider(6273, 102, 400, 0, 1000, true), Slider(6107, 100, 0, -360, 360),
    Slider(6398, 103, 0, -100, 100), Slider(6057, 104, 0, -100, 100)};
constexpr int kLinear3Measure[] = {6272, 6273, 6107, 6398, 6057};

// Radial points: colour, position, radius, feather per point.
constexpr SZE_ADJUST_ROW kRadial3[] = {
    Colour(6266, 112, 0xFFF900), Pair(6843, 100, 101, 500, 1000), Slider(6274, 102, 100, 50, 250),
    Slider(6178, 103, 100, 0, 500),
    Colour(6267, 113, 0xF703FF), Pair(6843, 104, 105, 1000, 500), Slider(6274, 106, 100, 50, 250),
    Slider(6178, 107, 100, 0, 500),
    Colour(6268, 114, 0x57A0FF), Pair(6843, 108, 109, 0, 0), Slider(6274, 110, 100, 50, 250),
    Slider(6178, 111, 125, 0, 500)};
// One list serves both the three-point and the four-point panel, because the same three labels
// repeat for every point.
constexpr int kRadialMeasure[] = {6843, 6274, 6178};

// Four rows per point, as in kRadial3, so point n counted from 0 starts at row 4n: the third
// point's colour is row 8. Radius and feather run 5 to 25 and 0 to 100 here against 50 to 250 and
// 0 to 500 there, so numbers cannot be carried over between the two tables unscaled.
constexpr SZE_ADJUST_ROW kRadial4[] = {
    Colour(6266, 116, 0x4417FF), Pair(6843, 100, 101, 0, 1000), Slider(6274, 102, 10, 5, 25),
    Slider(6178, 103, 20, 0, 100),
    Colour(6267, 117, 0xFFB000), Pair(6843, 104, 105, 1000, 1000), Slider(6274, 106, 10, 5, 25),
    Slider(6178, 107, 20, 0, 100),
    Colour(6268, 118, 0x00EAFF), Pair(6843, 108, 109, 800, 200), Slider(6274, 110, 10, 5, 25),
    Slider(6178, 111, 20, 0, 100),
    Colour(6269, 119, 0x0091FF), Pair(6843, 112, 113, 200, 200), Slider(6274, 114, 10, 5, 25),
    Slider(6178, 115, 20, 0, 100)};

constexpr SZE_ADJUST_ROW kLinear4[] = {
    Colour(6266, 102, 0x00EAFF), Colour(6267, 103, 0x5700F5, true), Colour(6268, 104, 0xFF1F65),
    Colour(6269, 105, 0xFFE500, true), Slider(6173, 100, 100, 0, 100), Slider(6107, 101, 0, -360, 360)};
// Shared by the four- and five-colour linear panels, whose sliders have the same two labels.
constexpr int kLinear45Measure[] = {6173, 6107};

constexpr SZE_ADJUST_ROW kLinear5[] = {
    Colour(6266, 102, 0x3340EE), Colour(6267, 103, 0x3677F3, true), Colour(6268, 104, 0x98F4FC),
    Colour(6269, 105, 0x43C07B, true), Colour(6270, 106, 0xCF9203), Slider(6173, 100, 100, 0, 100),
    Slider(6107, 101, 0, -360, 360)};

constexpr SZE_ADJUST_ROW kPastel[] = {Slider(6173, 100, 25, 0, 100), Slider(6386, 102, 0, 0, 100),
                                      Slider(6016, 101, 5, 0, 10), Note()};
// Also used by the second rainbow panel, whose three sliders carry these same labels; relabelling
// a slider in either table means giving that panel its own list.
constexpr int kPastelMeasure[] = {6173, 6386, 6016};

constexpr SZE_ADJUST_ROW kRainbow1[] = {
    Colour(6381, 105, 0x0000FF), Colour(6382, 106, 0xFF005F, true), Pair(6843, 103, 104, 500, 500),
    Slider(6173, 100, 100, 0, 100), Slider(6387, 102, 0, 0, 1000, true), Slider(6016, 101, 1, 0, 10), Note()};
constexpr int kRainbow1Measure[] = {6843, 6173, 6387, 6016};

constexpr SZE_ADJUST_ROW kRainbow2[] = {Popup(6017, 103, 1, 1, 4), Slider(6173, 100, 100, 0, 100),
                                        Slider(6386, 102, 50, 0, 1000, true), Slider(6016, 101, 1, 0, 10), Note()};

// ---- Pattern backgrounds -------------------------------------------------

constexpr SZE_ADJUST_ROW kStripe[] = {
    Popup(6035, 101, 3, 1, 4), Check(6255, 103, 10325, 0, true), Colour(6266, 104, 0xFFCCB2),
    Colour(6267, 105, 0xFFFFFF, true), Slider(6256, 100, 80, 5, 100), Slider(6016, 102, 1, 0, 10), Note()};
constexpr int kStripeMeasure[] = {6035, 6266, 6256, 6016};
// The check box in row 1 is loaded and written before the pop-up in row 0. Row 6 is a note with no
// value, so it is left out.
constexpr int kStripeOrder[] = {1, 0, 2, 3, 4, 5};

constexpr SZE_ADJUST_ROW kZigzag[] = {
    Popup(6035, 100, 6, 1, 3), Check(6255, 104, 10325, 0, true), Colour(6266, 105, 0xF5B2FF),
    Colour(6267, 106, 0xFFFFFF, true), Slider(6061, 101, 5, 1, 10), Slider(6107, 103, 0, -360, 360),
    Slider(6016, 102, 1, 0, 10), Note()};
constexpr int kZigzagMeasure[] = {6035, 6266, 6061, 6016, 6107};
// Rows 5 and 6 trade places here, so parameter 102 is handled before 103 although the screen shows
// them the other way round. Row 7, the note, is left out.
constexpr int kZigzagOrder[] = {1, 0, 2, 3, 4, 6, 5};

constexpr SZE_ADJUST_ROW kHeart[] = {Popup(6180, -1, 22, 8, 40), Colour(6266, 101, 0xD3BFFF),
                                     Colour(6267, 102, 0x6500FF, true), Slider(6016, 100, 5, 0, 10), Note()};
constexpr int kHeartMeasure[] = {6016, 6180};
// Row 0 is missing because its pop-up has parameter id -1 and so nothing of its own to load or
// write; row 4 is a note.
constexpr int kHeartOrder[] = {1, 2, 3};
// Item 8 looks up key 1480 + 8 = 1488 and puts the two colours into rows 1 and 2. Items 1 to 40
// cover exactly the range PatternPreset accepts.
constexpr SZE_UNIT_PRESET_POPUP kHeartPopups[] = {
    {.row = 0, .fill = PatternPreset, .targets = {1, 2, -1}, .keyBase = 1480}};

// ---- Scene backgrounds ---------------------------------------------------

constexpr SZE_ADJUST_ROW kColorChecker[] = {Slider(6139, 100, 5, 1, 10)};

// Indexed by the combo's value from 0: value 0 shows text 7385, value 1 shows 7428 and value 20
// shows 7447. The 21 entries must stay in step with the combo's maximum of 20 and count of 21 in
// kPaint.
constexpr int kColormapTexts[] = {7385, 7428, 7429, 7430, 7431, 7432, 7433, 7434, 7435, 7436, 7437,
                                  7438, 7439, 7440, 7441, 7442, 7443, 7444, 7445, 7446, 7447};
constexpr SZE_ADJUST_ROW kPaint[] = {
    Slider(6173, 100, 5, 1, 10), Slider(6016, 101, 5, 0, 10), Note(), Gap(Slider(6254, 102, 50, 1, 100), 0),
    {.kind = ZE_ADJ_NOTE, .label = 6035, .place = ZE_ADJ_PLACE_CAPTION},
    {.kind = ZE_ADJ_COMBO, .id = 103, .minimum = 0, .maximum = 20, .def = 0, .count = 21, .ctrlId = 11274,
     .gap = 6, .items = kColormapTexts}};
constexpr int kPaintMeasure[] = {6173, 6016, 6254};
// Rows 2 and 4 are notes and are skipped. The combo in row 5 goes before the slider in row 3, so
// the parameters are handled as 100, 101, 103, 102.
constexpr int kPaintOrder[] = {0, 1, 5, 3};

// The record gives neither a measure nor an order list, so the label column falls back to the
// value rows' labels and the rows are handled in screen order.
constexpr SZE_ADJUST_ROW kSmpte[] = {
    Note(6035, 16),
    {.kind = ZE_ADJ_STRIP, .id = 100, .minimum = 0, .maximum = 2, .def = 0, .text = 1192, .count = 3, .gap = 6,
     .compare = true},
    Check(6252, 101, 10667, 0)};

constexpr SZE_ADJUST_ROW kSpace1[] = {Slider(6079, 102, 0, -100, 100), Slider(6016, 100, 5, 0, 10), Note(),
                                      Check(6253, 101, 10366, 1)};
constexpr int kSpaceMeasure[] = {6016, 6079};
// Gives the parameters in the order 101, 100, 102: the check box first, then the two sliders from
// the bottom up.
constexpr int kSpace1Order[] = {3, 1, 0};

constexpr SZE_ADJUST_ROW kSpace2[] = {Slider(6079, 101, 0, -100, 100), Slider(6016, 100, 5, 0, 10), Note()};
constexpr int kSpace2Order[] = {1, 0};

constexpr SZE_ADJUST_ROW kSpace3[] = {Slider(6179, 101, 150, 100, 200), Slider(6079, 102, 50, -100, 100),
                                      Slider(6016, 100, 5, 0, 10), Note()};
constexpr int kSpace3Measure[] = {6179, 6016, 6079};
constexpr int kSpace3Order[] = {0, 2, 1};

constexpr SZE_ADJUST_ROW kSunset[] = {Pair(6843, 100, 101, 500, 500), Note(6388, 16, true),
                                      Slider(6421, 104, 0, -100, 100), Slider(6254, 103, 10, 1, 20),
                                      Slider(6016, 102, 3, -10, 10), Note()};
constexpr int kSunsetMeasure[] = {6016, 6421, 6254, 6843};
// Rows 1 and 5 are notes. The rest run as the pair 100 and 101, then 102, 104, 103, which is
// neither screen order nor id order, so it cannot be rebuilt by sorting.
constexpr int kSunsetOrder[] = {0, 4, 2, 3};

constexpr SZE_UNIT_HOOKS kCircle2Hooks{.make = ZE_MakeColorCircle2Bkgd,
                                      .reason = "a swap button beside the centre pop-up exchanges the colours"};
// Both radial records share this hook. The maker is handed the record, whose rows tell a
// three-point panel from a four-point one.
constexpr SZE_UNIT_HOOKS kRadialHooks{.make = ZE_MakeColorRadialBkgd,
                                     .reason = "point tabs show one point's controls; the point survives rebinding"};

// ---- The table -------------------------------------------------------------


constexpr SZE_UNIT_ADJUST_RECORD kRecords[] = {
    {.kind = 8, .subKind = 0, .className = "CZEColorMonoBkgd", .templateId = 176, .measure = kMonoMeasure,
     .rows = kMono},
    {.kind = 8, .subKind = 1, .className = "CZEColorLinear2Bkgd", .templateId = 177, .measure = kLinear2Measure,
     .rows = kLinear2, .popups = kLinear2Popups,
     .preset = {.first = 1204, .last = 1263, .fill = Gradient2Preset, .targets = {1, 2, -1, -1, -1}}},
    {.kind = 8, .subKind = 2, .className = "CZEColorCircle2Bkgd", .templateId = 178, .measure = kCircle2Measure,
     .rows = kCircle2, .popups = kCircle2Popups,
     .preset = {.first = 2239, .last = 2298, .fill = RadialPreset, .targets = {0, 1, 2, 4, 5}},
     .hooks = &kCircle2Hooks},
    {.kind = 8, .subKind = 3, .className = "CZEColorLinear3Bkgd", .templateId = 179, .measure = kLinear3Measure,
     .rows = kLinear3,
     .preset = {.first = 1264, .last = 1278, .fill = Gradient3Preset, .targets = {0, 1, 2, -1, -1}}},
    {.kind = 8, .subKind = 4, .className = "CZEColorRadial3Bkgd", .templateId = 180, .measure = kRadialMeasure,
     .rows = kRadial3,
     .preset = {.first = 2299, .last = 2313, .fill = Radial3Preset, .targets = {0, 4, 8, -1, -1}},
     .hooks = &kRadialHooks},
    {.kind = 8, .subKind = 5, .className = "CZEColorLinear4Bkgd", .templateId = 253, .measure = kLinear45Measure,
     .rows = kLinear4},
    {.kind = 8, .subKind = 6, .className = "CZEColorRadial4Bkgd", .templateId = 254, .measure = kRadialMeasure,
     .rows = kRadial4, .hooks = &kRadialHooks},
    {.kind = 8, .subKind = 7, .className = "CZEColorLinear5Bkgd", .templateId = 257, .measure = kLinear45Measure,
     .rows = kLinear5},
    {.kind = 8, .subKind = 8, .className = "CZEColorPastelBkgd", .templateId = 183, .measure = kPastelMeasure,
     .rows = kPastel},
    {.kind = 8, .subKind = 9, .className = "CZEColorRainbow1Bkgd", .templateId = 181, .measure = kRainbow1Measure,
     .rows = kRainbow1},
    {.kind = 8, .subKind = 10, .className = "CZEColorRainbow2Bkgd", .templateId = 182, .measure = kPastelMeasure,
     .rows = kRainbow2},
    {.kind = 8, .subKind = 11, .className = "CZEPatternStripeBkgd", .templateId = 184, .measure = kStripeMeasure,
     .rows = kStripe, .order = kStripeOrder,
     .preset = {.first = 1481, .last = 1520, .fill = PatternPreset, .targets = {2, 3, -1, -1, -1}, .columns = 4}},
    {.kind = 8, .subKind = 12, .className = "CZEPatternZigzagBkgd", .templateId = 185, .measure = kZigzagMeasure,
     .rows = kZigzag, .order = kZigzagOrder,
     .preset = {.first = 1481, .last = 1520, .fill = PatternPreset, .targets = {2, 3, -1, -1, -1}, .columns = 4}},
    {.kind = 8, .subKind = 20, .className = "CZENatureSpace1Bkgd", .templateId = 194, .measure = kSpaceMeasure,
     .rows = kSpace1, .order = kSpace1Order},
    {.kind = 8, .subKind = 21, .className = "CZENatureSpace2Bkgd", .templateId = 195, .measure = kSpaceMeasure,
     .rows = kSpace2, .order = kSpace2Order},
    {.kind = 8, .subKind = 22, .className = "CZENatureSpace3Bkgd", .templateId = 196, .measure = kSpace3Measure,
     .rows = kSpace3, .order = kSpace3Order},
    {.kind = 8, .subKind = 23, .className = "CZENatureSunsetCloudBkgd", .templateId = 193,
     .measure = kSunsetMeasure, .rows = kSunset, .order = kSunsetOrder},
    {.kind = 8, .subKind = 24, .className = "CZEEtcSmpteColor1Bkgd", .templateId = 199, .rows = kSmpte,},
    {.kind = 8, .subKind = 25, .className = "CZEEtcHeartBkgd", .templateId = 197, .measure = kHeartMeasure,
     .rows = kHeart, .order = kHeartOrder, .popups = kHeartPopups},
    {.kind = 8, .subKind = 26, .className = "CZEEtcPaintBkgd", .templateId = 198, .measure = kPaintMeasure,
     .rows = kPaint, .order = kPaintOrder},
    {.kind = 8, .subKind = 30, .className = "CZEEtcColorCheckerBkgd", .templateId = 425, .rows = kColorChecker},
};

} // namespace

// The list is built on the first call and kept for the life of the program. Nothing changes it
// afterwards, so the returned span and pointers into it stay valid, and the language makes that
// first build happen once even if threads race for it.
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_UnitAdjustRecords()
{
    // The colour, pattern and scene backgrounds here, the texture, widget and
    // shape families in their own tables; by kind and subkind.
    static const std::vector<SZE_UNIT_ADJUST_RECORD> all = [] {
        // The copies are shallow: their spans, strings and hook pointers still refer to the
        // constant tables above, which live as long as the program.
        std::vector<SZE_UNIT_ADJUST_RECORD> records(std::begin(kRecords), std::end(kRecords));
        for (auto family : {ZE_TextureUnitRecords(), ZE_WidgetUnitRecords(), ZE_ShapeUnitRecords()})
            records.insert(records.end(), family.begin(), family.end());
        // The families are appended one after another, so this sort is what puts kind 8 before
        // kind 9 and orders subkinds within a kind. std::sort does not keep equal elements in
        // their old order, so a (kind, subKind) pair should appear in one table only.
        std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.subKind < b.subKind;
        });
        return records;
    }();
    return all;
}

// A plain scan over the merged list that stops at the first record where both numbers match. The
// pointer leads into the shared static list, so callers may keep it but must not delete it.
const SZE_UNIT_ADJUST_RECORD* ZE_FindUnitAdjustRecord(int kind, int subKind)
{
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords())
        if (record.kind == kind && record.subKind == subKind)
            return &record;
    // An ordinary outcome for a unit without a panel, so callers have to test for null before
    // using the record.
    return nullptr;
}
