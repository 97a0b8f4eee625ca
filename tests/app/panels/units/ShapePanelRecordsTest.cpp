// The texture, widget and shape panels' records against a transcription of
// their tables (kind, label, id, default, range, conversion, in screen
// order, and the whole-write order); every bound id is one the unit saves,
// a float where the row writes tenths, hundredths or whole floats, and the
// engine's unit keeps it under the property the table names.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "UnitPanelSuite.h"
#include "VXRColorUnitRows.h"
#include "VXRShapeUnit.h"
#include "ZEEIFUnitValues.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEValueData.h"

namespace {

// kind: v value, c colour, p pair, u pop-up, k check, m combo, n note or
// caption, e easing; conv (value rows): i int, t tenths as a float, T tenths
// as the int, h hundredths as a float, f a whole float, k thousandths shown
// as percents.
struct Row {
    // Decides how the tests read the rest of the row: a pair stands for two ids, colours and notes
    // have no range compared, and a value row has its conversion compared as well.
    char kind;
    // An id of -1 marks a control bound to no unit value: the notes, the colour-pair pop-ups and
    // the custom rectangle's offset. Such a row is still compared with the record, but it takes no
    // part in the write order or in the property test. The zeros standing as minimum and maximum
    // of colours and notes are placeholders.
    int label, id, def, minimum, maximum;
    // Rows of other kinds than values keep 'i'. The first test does not compare their conversion,
    // and the second test takes the 'i' to mean that the unit stores an integer.
    char conv = 'i';
    // Null where id is -1, and the property test skips those rows before reading it. A pair names
    // the property of its first id here, while the name for the second is fixed in that test.
    const char* property = nullptr; // the engine's name of id (and id + 1 for a pair)
};
// The expected contents of one adjust record. Rows are matched by position, so a row inserted in
// the wrong place shifts the comparisons after it as well.
struct Panel {
    // Together the key for finding the record. The kind also picks the engine table to ask: 8 goes
    // to the colour units, 9 to the shape units.
    int kind, sub;
    const char* name;
    // No key to a panel: grunge and marble both use 252.
    int templateId;
    std::vector<Row> rows;
    // These are value ids, whereas the record keeps row indexes, so the first test translates
    // before it compares. Both ids of a pair are listed. The pie chart and the date also list ids
    // that have no row, 104 to 123 and 100 to 102.
    std::vector<int> order; // the ids of a whole write, in order
};

// Builds the table on the first call and hands the same one to both tests. It is const because a
// change made by one test would reach the other; a test that has to trim an order copies it first.
const std::vector<Panel>& Transcribed()
{
    // An entry reads as key, class name, template, rows and write order. The chess marble shows
    // its invert switch last but writes 103 first, which is why screen order and write order are
    // kept apart. Of the 34 entries ten are of kind 8 and twenty-four of kind 9, with subs 0 to
    // 23.
    static const std::vector<Panel> panels = {
        // Textures: sliders, colours and switches.
        {8, 14, "CZETextureChessMarbleBkgd", 187,
         {{'c', 6383, 105, 0xF5F8FA, 0, 0, 'i', "Color1"}, {'c', 6384, 106, 0x507993, 0, 0, 'i', "Color2"},
          {'v', 6254, 100, 5, 1, 50, 'i', "density"}, {'v', 6020, 101, 1, 0, 10, 'i', "offset"},
          {'v', 6258, 102, 1, 0, 10, 'i', "LineWidth"}, {'k', 6385, 103, 0, 0, 1, 'i', "invert"}},
         {103, 105, 106, 100, 101, 102}},
        {8, 15, "CZETextureClayBkgd", 188,
         {{'c', 6011, 105, 0xA1ADAE, 0, 0, 'i', "Color1"}, {'v', 6259, 100, 30, 1, 100, 'i', "height"},
          {'v', 6387, 101, 500, 0, 1000, 'k', "offset"}, {'v', 6179, 102, 150, 100, 200, 'i', "zoom"},
          {'v', 6421, 103, 0, -100, 100, 'i', "brightness"}, {'v', 6114, 104, 0, -100, 100, 'i', "contrast"}},
         {105, 100, 101, 102, 103, 104}},
        {8, 16, "CZETextureGrassBkgd", 189,
         {{'c', 6011, 101, 0x00FF00, 0, 0, 'i', "Color1"}, {'v', 6260, 100, 5, 1, 5, 'i', "amount"}}, {101, 100}},
        {8, 18, "CZETextureWood1Bkgd", 191,
         {{'c', 6011, 105, 0x74CEFC, 0, 0, 'i', "Color1"}, {'k', 6073, 104, 0, 0, 1, 'i', "vertical"},
          {'v', 6220, 100, 0, 0, 360, 'i', "hue"}, {'v', 6261, 101, 1, 1, 10, 'i', "size"},
          {'v', 6262, 102, 1, 1, 10, 'i', "amount"}, {'v', 6263, 103, 1, 1, 10, 'i', "strength"},
          {'k', 6289, 106, 0, 0, 1, 'i', "softness"}},
         {105, 104, 100, 101, 102, 103, 106}},
        {8, 19, "CZETextureWood2Bkgd", 192,
         {{'v', 6220, 100, 0, 0, 360, 'i', "hue"}, {'v', 6173, 101, 50, 0, 100, 'i', "intensity"},
          {'v', 6264, 102, 1, 1, 10, 'i', "amount"}, {'v', 6265, 103, 5, 1, 10, 'i', "count"}},
         {100, 101, 102, 103}},
        // Textures: picture pop-ups and colour pairs.
        {8, 29, "CZETextureDuotoneBkgd", 398,
         {{'u', 6035, 100, 1, 1, 30, 'i', "type"}, {'u', 6180, -1, 17, 1, 35},
          {'c', 6429, 104, 0xF1EFEC, 0, 0, 'i', "Color1"}, {'c', 6430, 105, 0xFE4F30, 0, 0, 'i', "Color2"},
          {'v', 6173, 101, 90, 1, 100, 'i', "intensity"}, {'v', 6288, 102, 50, 0, 100, 'i', "threshold"},
          {'v', 6289, 103, 100, 0, 100, 'i', "softness"}},
         {100, 104, 105, 101, 102, 103}},
        {8, 28, "CZETextureGrungeBkgd", 252,
         {{'u', 6035, 100, 1, 1, 40, 'i', "type"}, {'u', 6180, -1, 5, 1, 35},
          {'c', 6429, 104, 0x36D1FF, 0, 0, 'i', "Color1"}, {'c', 6430, 105, 0x6A5528, 0, 0, 'i', "Color2"},
          {'v', 6173, 101, 80, 1, 100, 'i', "intensity"}, {'v', 6288, 102, 50, 0, 100, 'i', "threshold"},
          {'v', 6289, 103, 50, 0, 100, 'i', "softness"}},
         {100, 104, 105, 101, 102, 103}},
        {8, 13, "CZETextureMarbleBkgd", 252,
         {{'u', 6035, 100, 1, 1, 5, 'i', "type"}, {'u', 6180, -1, 17, 1, 35},
          {'c', 6429, 104, 0xFDF8EB, 0, 0, 'i', "Color1"}, {'c', 6430, 105, 0x16120D, 0, 0, 'i', "Color2"},
          {'v', 6173, 101, 80, 1, 100, 'i', "intensity"}, {'v', 6288, 102, 50, 0, 100, 'i', "threshold"},
          {'v', 6289, 103, 100, 0, 100, 'i', "softness"}},
         {100, 104, 105, 101, 102, 103}},
        {8, 27, "CZETextureTileBkgd", 250,
         {{'u', 6035, 100, 1, 1, 40, 'i', "type"}, {'v', 6265, 101, 3, 1, 10, 'i', "count"},
          {'v', 6107, 102, 0, -360, 360, 'i', "RotateAngle"}},
         {100, 101, 102}},
        {8, 31, "CZETextureWeavingBkgd", 508,
         {{'u', 6180, -1, 4, 1, 35}, {'c', 6429, 102, 0x00F7FF, 0, 0, 'i', "Color1"},
          {'c', 6430, 103, 0x9B29B8, 0, 0, 'i', "Color2"}, {'v', 6254, 100, 10, 2, 30, 'i', "density"},
          {'v', 6256, 101, 25, 0, 100, 'i', "gap"}},
         {102, 103, 100, 101}},
        // Loading marks and optical flare.
        {9, 7, "CZELoading01Clip", 320, {{'c', 6011, 100, 0xFFFFFF, 0, 0, 'i', "Color1"}}, {100}},
        {9, 8, "CZELoading02Clip", 321,
         {{'c', 6011, 101, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'v', 6424, 100, 50, 10, 100, 'T', "thickness"}},
         {100, 101}},
        {9, 11, "CZEOpticalFlaresClip", 326,
         {{'u', 6035, 100, 2, 1, 5, 'i', "type"}, {'u', 6180, 101, 1, 1, 6, 'i', "type_02"},
          {'p', 6843, 109, 500, 0, 1000, 'i', "pos_x"}, {'v', 6061, 103, 50, 1, 100, 'i', "size"},
          {'v', 6088, 104, 70, 1, 100, 'i', "height"}, {'v', 6423, 108, 30, 1, 100, 'i', "length"},
          {'v', 6173, 102, 50, 1, 100, 'i', "intensity"}, {'v', 6078, 105, 5, 0, 10, 'i', "rotate.speed"},
          {'v', 6016, 106, 5, 0, 10, 'i', "speed"}, {'n', 6431, -1, 0, 0, 0},
          {'v', 6579, 107, 0, 0, 10, 'i', "speed.02"}},
         {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
        // Pie chart (its settings page; the slices are the items page's).
        {9, 3, "CZEPieChartClip", 304,
         {{'v', 6699, 101, 5, 1, 10, 'i', "count"}, {'v', 6685, 102, 0, 0, 100, 'h', "radius_2"},
          {'n', 7077, -1, 0, 0, 0}, {'k', 6575, 100, 1, 0, 1, 'i', "animated"},
          {'v', 6167, 103, 25, 0, 50, 't', "enter.effect.duration"}},
         {101, 100, 102, 103, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 104, 105, 106, 107, 108, 109, 110,
          111, 112, 113}},
        // Progress bars and circle.
        {9, 5, "CZEProgressBarClip", 307,
         {{'c', 6011, 103, 0x0000FF, 0, 0, 'i', "Color1"}, {'c', 6703, 104, 0xFFFFFF, 0, 0, 'i', "Color2"},
          {'v', 6167, 102, 10, 5, 50, 't', "enter.effect.duration"}, {'v', 6688, 100, 100, 0, 100, 'i', "max.value"},
          {'k', 6704, 101, 1, 0, 1, 'i', "bShow"}},
         {101, 103, 104, 102, 100}},
        {9, 6, "CZEProgressBar02Clip", 319,
         {{'c', 6011, 101, 0x0000FF, 0, 0, 'i', "Color1"}, {'c', 6703, 102, 0xFFFFFF, 0, 0, 'i', "Color2"},
          {'k', 6704, 100, 0, 0, 1, 'i', "bShow"}},
         {100, 101, 102}},
        {9, 4, "CZEProgressCircleClip", 305,
         {{'u', 6035, 101, 3, 1, 3, 'i', "type"}, {'c', 6690, 104, 0xFFFFFF, 0, 0, 'i', "Color1"},
          {'c', 6691, 105, 0xFFFFFF, 0, 0, 'i', "Color2"}, {'v', 6688, 100, 100, 0, 100, 'i', "max.value"},
          {'k', 6575, 102, 1, 0, 1, 'i', "animated"}, {'v', 6167, 103, 25, 0, 50, 't', "enter.effect.duration"}},
         {102, 104, 105, 101, 100, 103}},
        // Digital clock, date and timers.
        {9, 17, "CZEShapeDigitalClockClip", 486,
         {{'p', 6843, 104, 500, 0, 1000, 'i', "pos_x"}, {'v', 6061, 103, 100, 10, 100, 'i', "size"},
          {'n', 7730, -1, 0, 0, 0}, {'c', 6011, 110, 0xFFFFFF, 0, 0, 'i', "Color1"},
          {'k', 7684, 108, 0, 0, 1, 'i', "Prop.Flowing.Color"}, {'k', 6143, 106, 0, 0, 1, 'i', "Prop.Italic"},
          {'v', 7677, 100, 12, 0, 23, 'i', "Prop.Hour"}, {'v', 7091, 101, 0, 0, 59, 'i', "Prop.Minute"},
          {'v', 7520, 102, 0, 0, 59, 'i', "Prop.Seconds"}, {'v', 6783, 111, 1, 0, 3600, 'i', "Prop.Time.Speed"},
          {'k', 7680, 109, 0, 0, 1, 'i', "Prop.Current.Time"}, {'k', 7683, 107, 0, 0, 1, 'i', "Prop.24.Hour"}},
         {104, 105, 103, 100, 101, 102, 111, 106, 107, 108, 109, 110}},
        {9, 18, "CZEShapeDigitalDateClip", 487,
         {{'p', 6843, 104, 500, 0, 1000, 'i', "pos_x"}, {'v', 6061, 103, 100, 10, 100, 'i', "size"},
          {'m', 7689, 106, 2, 0, 11, 'i', "Prop.Date.Format"}, {'n', 7731, -1, 0, 0, 0},
          {'c', 6011, 109, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'k', 7684, 108, 0, 0, 1, 'i', "Prop.Flowing.Color"},
          {'k', 6143, 107, 0, 0, 1, 'i', "Prop.Italic"}},
         {104, 105, 103, 100, 101, 102, 106, 107, 108, 109}},
        {9, 19, "CZEShapeDigitalTimer01Clip", 488,
         {{'p', 6843, 104, 500, 0, 1000, 'i', "pos_x"}, {'v', 6061, 103, 100, 10, 100, 'i', "size"},
          {'m', 7735, 108, 1, 0, 1, 'i', "Prop.Show.Millisecond"}, {'n', 7736, -1, 0, 0, 0},
          {'c', 6011, 109, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'k', 7684, 107, 0, 0, 1, 'i', "Prop.Flowing.Color"},
          {'k', 6143, 106, 0, 0, 1, 'i', "Prop.Italic"}, {'v', 7677, 100, 0, 0, 99, 'i', "Prop.Hour"},
          {'v', 7091, 101, 0, 0, 59, 'i', "Prop.Minute"}, {'v', 7520, 102, 0, 0, 59, 'i', "Prop.Seconds"}},
         {104, 105, 103, 100, 101, 102, 106, 107, 108, 109}},
        {9, 20, "CZEShapeDigitalTimer02Clip", 489,
         {{'p', 6843, 104, 500, 0, 1000, 'i', "pos_x"}, {'v', 6061, 103, 100, 10, 100, 'i', "size"},
          {'m', 7735, 108, 1, 0, 1, 'i', "Prop.Show.Millisecond"}, {'n', 7736, -1, 0, 0, 0},
          {'c', 6011, 109, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'k', 7684, 107, 0, 0, 1, 'i', "Prop.Flowing.Color"},
          {'k', 6143, 106, 0, 0, 1, 'i', "Prop.Italic"}, {'v', 7677, 100, 0, 0, 99, 'i', "Prop.Hour"},
          {'v', 7091, 101, 1, 0, 59, 'i', "Prop.Minute"}, {'v', 7520, 102, 0, 0, 59, 'i', "Prop.Seconds"}},
         {104, 105, 103, 100, 101, 102, 106, 107, 108, 109}},
        // Analog clock.
        {9, 16, "CZEShapeAnalogClockClip", 485,
         {{'n', 7730, -1, 0, 0, 0}, {'c', 7679, 110, 0xC8C8C8, 0, 0, 'i', "Color5"},
          {'k', 7176, 103, 1, 0, 1, 'i', "Transparency.Applied"}, {'c', 7678, 109, 0xFFFFFF, 0, 0, 'i', "Color4"},
          {'v', 7677, 100, 10, 0, 11, 'i', "Prop.Hour"}, {'c', 7732, 106, 0xFF0000, 0, 0, 'i', "Color1"},
          {'v', 7091, 101, 10, 0, 59, 'i', "Prop.Minute"}, {'c', 7732, 107, 0x00FF00, 0, 0, 'i', "Color2"},
          {'v', 7520, 102, 30, 0, 59, 'i', "Prop.Seconds"}, {'c', 7732, 108, 0x0000FF, 0, 0, 'i', "Color3"},
          {'v', 6783, 111, 1, 0, 3600, 'i', "Prop.Time.Speed"}, {'k', 7680, 105, 0, 0, 1, 'i', "Prop.Current.Time"},
          {'k', 7681, 104, 1, 0, 1, 'i', "Prop.Show.Seconds.Hand"}},
         {106, 107, 108, 109, 110, 100, 101, 102, 111, 103, 104, 105}},
        // Circle and custom rectangle.
        {9, 2, "CZEShapeCircleClip", 247,
         {{'c', 6011, 105, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'v', 6424, 100, 200, 10, 1000, 'k', "width"},
          {'v', 6107, 101, 0, -360, 360, 'i', "RotateAngle"}, {'n', 7076, -1, 0, 0, 0},
          {'v', 6563, 103, 25, 0, 50, 't', "enter.effect.duration"},
          {'v', 6564, 104, 0, 0, 50, 't', "out.effect.duration"}, {'e', 6177, 102, 4, 1, 32, 'i', "ease.func.type"}},
         {105, 100, 101, 102, 103, 104}},
        {9, 14, "CZEShapeCustomRectClip", 483,
         {{'p', 7016, -1, 0, -1000, 1000}, {'v', 6109, 101, 0, 0, 1000, 't', "LineWidth"},
          {'v', 6036, 108, 1000, 0, 1000, 't', "opacity"}, {'c', 6011, 106, 0xFFFFFF, 0, 0, 'i', "Color1"},
          {'k', 7176, 100, 0, 0, 1, 'i', "Transparency.Applied"}, {'c', 6703, 107, 0x1B0DFD, 0, 0, 'i', "Color2"}},
         {101, 100, 106, 107, 108}},
        // Lines and rectangle.
        {9, 0, "CZEShapeLineClip", 245,
         {{'c', 6011, 104, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'v', 6107, 100, 0, -360, 360, 'i', "RotateAngle"},
          {'n', 7076, -1, 0, 0, 0}, {'v', 6563, 102, 25, 0, 50, 't', "enter.effect.duration"},
          {'v', 6564, 103, 0, 0, 50, 't', "out.effect.duration"}, {'e', 6177, 101, 4, 1, 32, 'i', "ease.func.type"}},
         {104, 100, 102, 103, 101}},
        {9, 12, "CZEShapeDoubleLine01Clip", 334,
         {{'c', 6266, 106, 0x0000FF, 0, 0, 'i', "Color1"}, {'c', 6267, 107, 0xFFFFFF, 0, 0, 'i', "Color2"},
          {'v', 6846, 102, 3, 1, 50, 'i', "LineWidth"}, {'v', 6107, 100, 0, -360, 360, 'i', "RotateAngle"},
          {'n', 7076, -1, 0, 0, 0}, {'v', 6563, 104, 25, 0, 50, 't', "enter.effect.duration"},
          {'v', 6564, 105, 0, 0, 50, 't', "out.effect.duration"}, {'e', 6177, 101, 4, 1, 32, 'i', "ease.func.type"},
          {'k', 6255, 103, 0, 0, 1, 'i', "reverse"}},
         {106, 107, 102, 100, 104, 105, 101, 103}},
        {9, 13, "CZEShapeDoubleLine02Clip", 335,
         {{'c', 6266, 105, 0x0000FF, 0, 0, 'i', "Color1"}, {'c', 6267, 106, 0xFFFFFF, 0, 0, 'i', "Color2"},
          {'v', 6846, 102, 3, 1, 50, 'i', "LineWidth"}, {'v', 6107, 100, 0, -360, 360, 'i', "RotateAngle"},
          {'n', 7076, -1, 0, 0, 0}, {'v', 6563, 103, 25, 0, 50, 't', "enter.effect.duration"},
          {'v', 6564, 104, 0, 0, 50, 't', "out.effect.duration"}, {'e', 6177, 101, 4, 1, 32, 'i', "ease.func.type"}},
         {105, 106, 102, 100, 103, 104, 101}},
        {9, 1, "CZEShapeRectClip", 246,
         {{'c', 6011, 106, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'u', 6150, 101, 2, 1, 4, 'i', "StrokeType"},
          {'v', 6109, 100, 20, 1, 100, 'i', "LineWidth"}, {'v', 6107, 102, 0, -360, 360, 'i', "RotateAngle"},
          {'n', 7076, -1, 0, 0, 0}, {'v', 6563, 104, 10, 0, 50, 't', "enter.effect.duration"},
          {'v', 6564, 105, 10, 0, 50, 't', "out.effect.duration"}, {'e', 6177, 103, 4, 1, 32, 'i', "ease.func.type"}},
         {106, 101, 100, 102, 104, 105, 103}},
        // Rounded rectangle, star and flowers.
        {9, 15, "CZEShapeRoundedRectClip", 484,
         {{'n', 6861, -1, 0, 0, 0}, {'v', 7672, 103, 1000, 0, 1000, 't', "value.01"},
          {'v', 7673, 104, 0, 0, 1000, 't', "value.02"}, {'v', 7675, 106, 0, 0, 1000, 't', "value.04"},
          {'v', 7674, 105, 1000, 0, 1000, 't', "value.03"}, {'v', 6107, 102, 0, -360, 360, 'f', "RotateAngle"},
          {'v', 6109, 101, 0, 0, 1000, 't', "LineWidth"}, {'v', 6036, 109, 1000, 0, 1000, 't', "opacity"},
          {'c', 6011, 107, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'k', 7176, 100, 0, 0, 1, 'i', "Transparency.Applied"},
          {'c', 6703, 108, 0x1B0DFD, 0, 0, 'i', "Color2"}},
         {101, 100, 103, 104, 105, 106, 107, 108, 102, 109}},
        {9, 21, "CZEShapeStar01Clip", 490,
         {{'c', 6011, 106, 0x00FFFF, 0, 0, 'i', "Color1"}, {'k', 7176, 101, 0, 0, 1, 'i', "Transparency.Applied"},
          {'c', 6703, 107, 0x0000FF, 0, 0, 'i', "Color2"}, {'v', 6683, 100, 5, 3, 50, 'i', "Prop.Vertex.Count"},
          {'v', 6861, 102, 0, 0, 1000, 't', "curvature"}, {'v', 7709, 103, 500, 0, 1000, 't', "Prop.Indent"},
          {'v', 6109, 104, 0, 0, 1000, 't', "LineWidth"}, {'v', 6036, 105, 1000, 0, 1000, 't', "opacity"}},
         {106, 107, 100, 102, 103, 104, 105, 101}},
        {9, 22, "CZEShapeFlower01Clip", 496,
         {{'v', 7741, 100, 12, 1, 30, 'i', "Prop.Vertex.Count"}, {'v', 7742, 101, 500, 0, 1000, 't', "Prop.Indent"},
          {'v', 6036, 102, 1000, 0, 1000, 't', "opacity"}, {'c', 6266, 103, 0x76F1FF, 0, 0, 'i', "Color1"},
          {'c', 6267, 104, 0xFFFFFF, 0, 0, 'i', "Color2"}},
         {103, 104, 100, 101, 102}},
        {9, 23, "CZEShapeFlower02Clip", 497,
         {{'v', 7741, 100, 5, 1, 30, 'i', "Prop.Vertex.Count"}, {'v', 7742, 101, 500, 0, 1000, 't', "Prop.Indent"},
          {'v', 6036, 102, 1000, 0, 1000, 't', "opacity"}, {'c', 6011, 103, 0x76F1FF, 0, 0, 'i', "Color1"}},
         {103, 100, 101, 102}},
        // Spark line and spark circle.
        {9, 9, "CZESparkLineClip", 322,
         {{'c', 6266, 105, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'c', 6267, 106, 0xFFFFFF, 0, 0, 'i', "Color2"},
          {'v', 6424, 100, 5, 1, 10, 'i', "thickness"}, {'v', 6060, 101, 16, 5, 30, 'i', "count"},
          {'v', 7078, 103, 10, 0, 100, 'i', "inner.line.delay.pct"}, {'n', 6821, -1, 0, 0, 0},
          {'v', 6167, 104, 10, 0, 50, 't', "enter.effect.duration"}, {'e', 6177, 102, 14, 1, 32, 'i', "ease.func.type"}},
         {100, 101, 103, 104, 105, 106, 102}},
        {9, 10, "CZESparkCircleClip", 323,
         {{'c', 6266, 104, 0xFFFFFF, 0, 0, 'i', "Color1"}, {'c', 6267, 105, 0xFFFFFF, 0, 0, 'i', "Color2"},
          {'v', 7078, 102, 10, 0, 100, 'i', "inner.line.delay.pct"}, {'n', 6821, -1, 0, 0, 0},
          {'v', 6167, 103, 10, 0, 50, 't', "enter.effect.duration"}, {'e', 6177, 100, 14, 1, 32, 'i', "ease.func.type"},
          {'k', 6820, 101, 0, 0, 1, 'i', "show.last"}},
         {102, 103, 104, 105, 100, 101}},
    };
    // A function-local static lives until the program ends, so callers may hold the reference and
    // loop over it directly.
    return panels;
}

// Turns the record's kind into the letter used by the table, so that a mismatch prints two letters
// instead of two enumerators.
char KindLetter(const SZE_ADJUST_ROW& row)
{
    switch (row.kind) {
    case ZE_ADJ_VALUE: return 'v';
    case ZE_ADJ_COLOR: return 'c';
    case ZE_ADJ_PAIR: return 'p';
    case ZE_ADJ_POPUP: return 'u';
    case ZE_ADJ_CHECK: return 'k';
    case ZE_ADJ_COMBO: return 'm';
    case ZE_ADJ_NOTE: return 'n';
    case ZE_ADJ_EASE: return 'e';
    // No table row uses '?', so a kind missing from this switch fails the comparison instead of
    // passing as another kind.
    default: return '?';
    }
}

// Turns a record's conversion into the table's letter. The conversion alone is not enough: a float
// row is told apart by its count, and an integer row by its valueKind. The result is compared for
// value rows alone.
char ConvLetter(const SZE_ADJUST_ROW& row)
{
    switch (row.conv) {
    case ZE_ADJ_TENTHS: return 't';
    case ZE_ADJ_TENTHS_INT: return 'T';
    // The count is the divisor of a float row. With 100 a control value of 53 stands for 0.53,
    // with 1 a value of 45 stands for 45.0. Another divisor has no letter in the table and gives
    // '?'.
    case ZE_ADJ_FLOAT: return row.count == 100 ? 'h' : row.count == 1 ? 'f' : '?';
    // Thousandths shown as percents and plain integers share this branch and differ in valueKind.
    // A conversion without a case of its own also ends here, so a new one needs a case above to be
    // noticed.
    default: return row.valueKind == 2 ? 'k' : 'i';
    }
}

// Looks up the engine's own name for a value. Ids count from 100, so id - 100 is the index into
// the unit's value list. The caller must pass 100 or more, which holds because unbound rows are
// skipped first. Null means that the engine's unit has no such value.
const char* EngineProperty(int kind, int sub, int id)
{
    if (kind == 8) {
        const SVX_BG_UNIT& unit = vxr_bg::kVXRColorUnits[sub];
        // For the chess marble's invert, id 103 reads values[3], provided the unit's count is at
        // least 4. The bound comes before the access.
        return id - 100 < unit.count ? unit.values[id - 100].property : nullptr;
    }
    // Shape units are reached through a lookup that can return null, so the row is tested before
    // its count is read.
    const SVX_SHAPE_UNIT* unit = VXRender_ShapeUnitRow(sub);
    return unit && id - 100 < unit->count ? unit->values[id - 100].property : nullptr;
}

// Compares each record with its transcription in two passes: the rows one by one, then the order
// of a whole write, rebuilt as ids from the record's row indexes.
TEST(ShapePanelRecords, TheThirtyFourPanelsMatchTheirTables)
{
    // The loop visits what the table lists, so an entry lost from the table would go unnoticed
    // without this count.
    ASSERT_EQ(Transcribed().size(), 34u);
    for (const Panel& panel : Transcribed()) {
        // Adds the class name to the failures reported inside this turn of the loop, since the
        // assertions are shared by all the panels.
        SCOPED_TRACE(panel.name);
        const SZE_UNIT_ADJUST_RECORD* record = ZE_FindUnitAdjustRecord(panel.kind, panel.sub);
        // The record is dereferenced from here on. An ASSERT leaves the whole test, so the panels
        // after a missing record are not compared in that run.
        ASSERT_NE(record, nullptr);
        EXPECT_STREQ(record->className, panel.name);
        EXPECT_EQ(record->templateId, panel.templateId);
        // The loop below indexes the record's rows by the table's count, so unequal sizes have to
        // stop the test before it starts.
        ASSERT_EQ(record->rows.size(), panel.rows.size());
        std::vector<int> order;
        for (size_t i = 0; i < panel.rows.size(); ++i) {
            const Row& want = panel.rows[i];
            const SZE_ADJUST_ROW& row = record->rows[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(KindLetter(row), want.kind);
            EXPECT_EQ(row.label, want.label);
            EXPECT_EQ(row.id, want.id);
            EXPECT_EQ(row.def, want.def);
            // The table holds no range for colours and notes, just zeros, so comparing them would
            // test the placeholders.
            if (want.kind != 'c' && want.kind != 'n') {
                EXPECT_EQ(row.minimum, want.minimum);
                EXPECT_EQ(row.maximum, want.maximum);
            }
            if (want.kind == 'v')
                EXPECT_EQ(ConvLetter(row), want.conv);
        }
        // The whole write's order: the record's rows, the hooks' own ids after.
        std::vector<int> rows(record->order.begin(), record->order.end());
        // An empty order in the record means screen order. A record with three rows then gives 0,
        // 1, 2.
        if (rows.empty())
            for (int i = 0; i < int(record->rows.size()); ++i)
                rows.push_back(i);
        for (int i : rows) {
            const SZE_ADJUST_ROW& row = record->rows[size_t(i)];
            // Notes and unbound controls have nothing to write, so they leave no id in the order
            // even if the record lists their rows.
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
                continue;
            order.push_back(row.id);
            // A pair writes its two ids next to each other: the digital clock's position gives 104
            // and then 105.
            if (row.kind == ZE_ADJ_PAIR && row.id2 >= 0)
                order.push_back(row.id2);
        }
        // A copy, because ids are erased from it below and the table is shared.
        std::vector<int> want = panel.order;
        // The date control's 100-102 and the slices are the hooks'.
        std::erase_if(want, [&](int id) {
            // For the date (9, 18) and the pie chart (9, 3), ids without a row are dropped from
            // the expectation. The date keeps 104, 105, 103, 106, 107, 108, 109 and the pie chart
            // 101, 100, 102, 103. The kind matters, since the first wood texture is also sub 18.
            // For the other panels a missing id stays in the list and fails.
            return std::find(order.begin(), order.end(), id) == order.end() && (panel.sub == 18 || panel.sub == 3) &&
                   panel.kind == 9;
        });
        // Comparing whole vectors checks sequence, length and repeats at once.
        EXPECT_EQ(order, want);
    }
}

// Each bound id is one the unit saves, as a float where the row writes a
// float, and the engine keeps it under the table's property.
TEST(ShapePanelRecords, BoundIdsAreTheUnitsValuesUnderTheirProperties)
{
    // Starts from the transcription instead of the records, so the unit's saved list and the
    // engine's names are both measured against the same source.
    for (const Panel& panel : Transcribed()) {
        SCOPED_TRACE(panel.name);
        // The value list numbers its kinds differently from the panels: 8 becomes 2 and 9 becomes
        // 3.
        const auto& values = ZE_GetUnitValueIds(panel.kind == 8 ? 2 : 3, panel.sub);
        for (const Row& row : panel.rows) {
            // Skipping unbound rows here also keeps rows with a null property and ids below 100
            // away from the lookups further down.
            if (row.id < 0)
                continue;
            // A pair has one row and two values, so the flare's position is checked as 109 and
            // then as 110.
            for (int k = 0; k < (row.kind == 'p' ? 2 : 1); ++k) {
                const int id = row.id + k;
                SCOPED_TRACE(id);
                auto it = std::find_if(values.begin(), values.end(), [id](const auto& v) { return v.id == id; });
                // The iterator is dereferenced next, so an id that the unit does not save has to
                // end the test here.
                ASSERT_NE(it, values.end());
                // 'T' is left out on purpose: it shows tenths but stores the integer, as the
                // second loading mark's thickness does. 'k' is stored as an integer too.
                const bool isFloat = row.conv == 't' || row.conv == 'h' || row.conv == 'f';
                EXPECT_EQ(it->type, isFloat ? ZE_VALUE_FLOAT : ZE_VALUE_INT);
                const char* property = EngineProperty(panel.kind, panel.sub, id);
                // Building a std::string from a null pointer is undefined, so an id unknown to the
                // engine stops the test before the comparison.
                ASSERT_NE(property, nullptr);
                // A bound row that forgot its property becomes an empty name and fails the
                // comparison instead of crashing.
                std::string want = row.property ? row.property : "";
                // The table gives "pos_x" for a bound pair, and the id after it must be the
                // matching "pos_y".
                if (row.kind == 'p' && k == 1)
                    want = "pos_y";
                EXPECT_EQ(std::string(property), want);
            }
        }
    }
}

} // namespace
