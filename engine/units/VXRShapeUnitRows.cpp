// The 24 shape units as data: filter identifier, geometry and its defaults,
// and the values from id 100 with their property, type and default. Colours
// are 0x00BBGGRR, the order in which the effects module reads them.
#include <iterator>

#include "VXRShapeUnit.h"

namespace {

constexpr EVX_SHAPE_VALUE_TYPE I = EVX_SHAPE_INT;
constexpr EVX_SHAPE_VALUE_TYPE F = EVX_SHAPE_FLOAT;
constexpr EVX_SHAPE_VALUE_TYPE C = EVX_SHAPE_COLOUR;
constexpr EVX_SHAPE_VALUE_TYPE P = EVX_SHAPE_POINT;

// The position in the list is the id: "RotateAngle" is 100 and "Color1" is 104. Putting an entry
// in the middle would shift every id after it, so new values belong at the end.
const SVX_SHAPE_VALUE kLine[] = {{"RotateAngle", I, 0}, {"ease.func.type", I, 4}, {"enter.effect.duration", F, 2.5},
                                 {"out.effect.duration", F, 0.0}, {"Color1", C, 0xFFFFFF}};
// The same property can have another id in another shape: "RotateAngle" is 102 here but 100 for
// the line.
const SVX_SHAPE_VALUE kRect[] = {{"LineWidth", I, 20}, {"StrokeType", I, 2}, {"RotateAngle", I, 0},
                                 {"ease.func.type", I, 4}, {"enter.effect.duration", F, 1.0},
                                 {"out.effect.duration", F, 1.0}, {"Color1", C, 0xFFFFFF}};
// "width" is an ordinary value with id 100 here. The frame does not overwrite it, because a square
// frame sends its size to the row's sizeProperty, "size".
const SVX_SHAPE_VALUE kCircle[] = {{"width", I, 200}, {"RotateAngle", I, 0}, {"ease.func.type", I, 4},
                                   {"enter.effect.duration", F, 2.5}, {"out.effect.duration", F, 0.0},
                                   {"Color1", C, 0xFFFFFF}};
// Ids run in blocks: "value.01" to "value.10" are 104 to 113, and "Color1" to "Color10" are 114 to
// 123. The frame's size goes to "radius" through id 2, apart from "radius_2" at 102. Colours read
// blue, green, red: 0xFF6229 is blue FF, green 62, red 29.
const SVX_SHAPE_VALUE kPieChart[] = {
    {"animated", I, 1}, {"count", I, 5}, {"radius_2", F, 0.0}, {"enter.effect.duration", F, 2.5},
    {"value.01", I, 1000}, {"value.02", I, 1000}, {"value.03", I, 1000}, {"value.04", I, 1000},
    {"value.05", I, 1000}, {"value.06", I, 1000}, {"value.07", I, 1000}, {"value.08", I, 1000},
    {"value.09", I, 1000}, {"value.10", I, 1000}, {"Color1", C, 0x0000FF}, {"Color2", C, 0xFF6229},
    {"Color3", C, 0xD4BC00}, {"Color4", C, 0x28CAFF}, {"Color5", C, 0x007CF5}, {"Color6", C, 0xAA248E},
    {"Color7", C, 0x1C1CB7}, {"Color8", C, 0x00FFFF}, {"Color9", C, 0x00C4FF}, {"Color10", C, 0x03FF76}};
const SVX_SHAPE_VALUE kProgressCircle[] = {{"max.value", I, 100}, {"type", I, 3}, {"animated", I, 1},
                                           {"enter.effect.duration", F, 2.5}, {"Color1", C, 0xFFFFFF},
                                           {"Color2", C, 0xFFFFFF}};
const SVX_SHAPE_VALUE kProgressBar[] = {{"max.value", I, 100}, {"bShow", I, 1}, {"enter.effect.duration", F, 1.0},
                                        {"Color1", C, 0x0000FF}, {"Color2", C, 0xFFFFFF}};
// Not interchangeable with the first bar: without "max.value" and a duration, "bShow" moves from
// 101 to 100 and the colours from 103 and 104 to 101 and 102.
const SVX_SHAPE_VALUE kProgressBar02[] = {{"bShow", I, 0}, {"Color1", C, 0x0000FF}, {"Color2", C, 0xFFFFFF}};
// A single value, so id 100 is the colour and 101 is unknown. In the next table 100 is the
// thickness and the colour is 101.
const SVX_SHAPE_VALUE kLoading01[] = {{"Color1", C, 0xFFFFFF}};
const SVX_SHAPE_VALUE kLoading02[] = {{"thickness", I, 50}, {"Color1", C, 0xFFFFFF}};
const SVX_SHAPE_VALUE kSparkLine[] = {{"thickness", I, 5}, {"count", I, 16}, {"ease.func.type", I, 14},
                                      {"inner.line.delay.pct", I, 10}, {"enter.effect.duration", F, 1.0},
                                      {"Color1", C, 0xFFFFFF}, {"Color2", C, 0xFFFFFF}};
// Close to the spark line but numbered differently: "ease.func.type" is 100 here and 102 there,
// and the colours are 104 and 105 instead of 105 and 106.
const SVX_SHAPE_VALUE kSparkCircle[] = {{"ease.func.type", I, 14}, {"show.last", I, 0},
                                        {"inner.line.delay.pct", I, 10}, {"enter.effect.duration", F, 1.0},
                                        {"Color1", C, 0xFFFFFF}, {"Color2", C, 0xFFFFFF}};
// "size", "height", "pos_x" and "pos_y" are plain ints here. That works because the row has no
// frame; on a framed row the geometry code would write fractions to the same position properties.
const SVX_SHAPE_VALUE kOpticalFlare[] = {{"type", I, 2}, {"type_02", I, 1}, {"intensity", I, 50}, {"size", I, 50},
                                         {"height", I, 70}, {"rotate.speed", I, 5}, {"speed", I, 5},
                                         {"speed.02", I, 0}, {"length", I, 30}, {"pos_x", I, 500},
                                         {"pos_y", I, 500}};
// "reverse" at 103 exists only in this variant, so the durations and colours that follow sit one
// id higher than in the second double line.
const SVX_SHAPE_VALUE kDoubleLine01[] = {{"RotateAngle", I, 0}, {"ease.func.type", I, 4}, {"LineWidth", I, 3},
                                         {"reverse", I, 0}, {"enter.effect.duration", F, 2.5},
                                         {"out.effect.duration", F, 0.0}, {"Color1", C, 0x0000FF},
                                         {"Color2", C, 0xFFFFFF}};
const SVX_SHAPE_VALUE kDoubleLine02[] = {{"RotateAngle", I, 0}, {"ease.func.type", I, 4}, {"LineWidth", I, 3},
                                         {"enter.effect.duration", F, 2.5}, {"out.effect.duration", F, 0.0},
                                         {"Color1", C, 0x0000FF}, {"Color2", C, 0xFFFFFF}};
// The four positions must stay entries 2 to 5, since GetValue and SetPoint subtract 2 to find the
// corner: "position4", id 105, fills floats 6 and 7. "LineWidth" is a float here, while the plain
// rectangle's is an int.
const SVX_SHAPE_VALUE kCustomRect[] = {{"Transparency.Applied", I, 0}, {"LineWidth", F, 0.0},
                                       {"position1", P, 0.2, 0.2}, {"position2", P, 0.2, 0.8},
                                       {"position3", P, 0.8, 0.8}, {"position4", P, 0.5, 0.2},
                                       {"Color1", C, 0xFFFFFF}, {"Color2", C, 0x1B0DFD}, {"opacity", F, 100.0}};
// "RotateAngle" and the numbered values are floats in this shape but ints in others, so a caller
// must go by the row's type and not by the property name.
const SVX_SHAPE_VALUE kRoundedRect[] = {
    {"Transparency.Applied", I, 0}, {"LineWidth", F, 0.0}, {"RotateAngle", F, 0.0}, {"value.01", F, 100.0},
    {"value.02", F, 0.0}, {"value.03", F, 100.0}, {"value.04", F, 0.0}, {"Color1", C, 0xFFFFFF},
    {"Color2", C, 0x1B0DFD}, {"opacity", F, 100.0}};
// Blue comes first in a colour, so 0xFF0000 is blue and 0x0000FF is red. "Prop.Time.Speed" is the
// last entry, id 111, as it is for the digital clock.
const SVX_SHAPE_VALUE kAnalogClock[] = {
    {"Prop.Hour", I, 10}, {"Prop.Minute", I, 10}, {"Prop.Seconds", I, 30}, {"Transparency.Applied", I, 1},
    {"Prop.Show.Seconds.Hand", I, 1}, {"Prop.Current.Time", I, 0}, {"Color1", C, 0xFF0000},
    {"Color2", C, 0x00FF00}, {"Color3", C, 0x0000FF}, {"Color4", C, 0xFFFFFF}, {"Color5", C, 0xC8C8C8},
    {"Prop.Time.Speed", I, 1}};
const SVX_SHAPE_VALUE kDigitalClock[] = {
    {"Prop.Hour", I, 12}, {"Prop.Minute", I, 0}, {"Prop.Seconds", I, 0}, {"size", I, 100}, {"pos_x", I, 500},
    {"pos_y", I, 500}, {"Prop.Italic", I, 0}, {"Prop.24.Hour", I, 0}, {"Prop.Flowing.Color", I, 0},
    {"Prop.Current.Time", I, 0}, {"Color1", C, 0xFFFFFF}, {"Prop.Time.Speed", I, 1}};
// Size and position have ids 103 to 105, the same as in the digital clock and both timers.
const SVX_SHAPE_VALUE kDigitalDate[] = {
    {"Prop.Year", I, 2022}, {"Prop.Month", I, 1}, {"Prop.Day", I, 1}, {"size", I, 100}, {"pos_x", I, 500},
    {"pos_y", I, 500}, {"Prop.Date.Format", I, 2}, {"Prop.Italic", I, 0}, {"Prop.Flowing.Color", I, 0},
    {"Color1", C, 0xFFFFFF}};
// The two timers share their ids; the second starts a minute in.
#define VX_TIMER_VALUES(minute)                                                                                  \
    {{"Prop.Hour", I, 0},   {"Prop.Minute", I, minute}, {"Prop.Seconds", I, 0},      {"size", I, 100},            \
     {"pos_x", I, 500},     {"pos_y", I, 500},          {"Prop.Italic", I, 0},       {"Prop.Flowing.Color", I, 0}, \
     {"Prop.Show.Millisecond", I, 1}, {"Color1", C, 0xFFFFFF}}
// The argument reaches only "Prop.Minute", id 101; a change to the macro changes both timers.
const SVX_SHAPE_VALUE kDigitalTimer01[] = VX_TIMER_VALUES(0);
const SVX_SHAPE_VALUE kDigitalTimer02[] = VX_TIMER_VALUES(1);
#undef VX_TIMER_VALUES
// "Prop.Indent" is 103 here and 101 for the flowers, because transparency and curvature come
// before it.
const SVX_SHAPE_VALUE kStar01[] = {{"Prop.Vertex.Count", I, 5}, {"Transparency.Applied", I, 0},
                                   {"curvature", F, 0.0},       {"Prop.Indent", F, 50.0},
                                   {"LineWidth", F, 0.0},       {"opacity", F, 100.0},
                                   {"Color1", C, 0x00FFFF},     {"Color2", C, 0x0000FF}};
const SVX_SHAPE_VALUE kFlower01[] = {{"Prop.Vertex.Count", I, 12}, {"Prop.Indent", F, 50.0}, {"opacity", F, 100.0},
                                     {"Color1", C, 0x76F1FF}, {"Color2", C, 0xFFFFFF}};
// Has one colour, id 103; id 104, the first flower's second colour, is unknown here and returns 0.
const SVX_SHAPE_VALUE kFlower02[] = {{"Prop.Vertex.Count", I, 5}, {"Prop.Indent", F, 50.0}, {"opacity", F, 100.0},
                                     {"Color1", C, 0x76F1FF}};

constexpr EVX_SHAPE_GEOMETRY RECT = EVX_SHAPE_RECT_FRAME;
constexpr EVX_SHAPE_GEOMETRY SQUARE = EVX_SHAPE_SQUARE_FRAME;
constexpr EVX_SHAPE_GEOMETRY NONE = EVX_SHAPE_NO_FRAME;

// The count comes from std::size, so it follows the table by itself; values must be the array's
// name, as a pointer would not compile.
#define VX_ROW(cls, id, geometry, sizeProperty, anchor, w, h, placeFirst, x, y, values)                          \
    {cls, id, geometry, sizeProperty, anchor, {w, h}, placeFirst, {x, y}, values, int(std::size(values))}
// The constructor's square branch uses its own anchor 1 and size 0.5 and does not read these from
// the row, so a new default has to be changed there too.
#define VX_SQUARE(cls, id, sizeProperty, values) VX_ROW(cls, id, SQUARE, sizeProperty, 1, 0.5f, 0.5f, false, 0, 0, values)
// A null sizeProperty does no harm here, because only the square-frame branch of SetGeometry reads
// it.
#define VX_PLAIN(cls, id, values) VX_ROW(cls, id, NONE, nullptr, 1, 0, 0, false, 0, 0, values)

// The index is the sub-id, and the class aliases such as CVXRShapeUnitOf<5> count on it, so rows
// may not be reordered. The first progress bar starts at (0.2, 0.475) with size 0.6 x 0.05, which
// puts its middle at (0.5, 0.5). Filter ids go to the filter's constructor as spelled here.
const SVX_SHAPE_UNIT kUnits[] = {
    VX_ROW("CVXRLineUnit", "VXGLVF.Shaep.Line", RECT, nullptr, 1, 0.5f, 0.1f, false, 0.25f, 0.45f, kLine),
    VX_ROW("CVXRRectUnit", "VXGLVF.Shaep.Rect", RECT, nullptr, 1, 0.5f, 0.5f, false, 0.25f, 0.25f, kRect),
    VX_SQUARE("CVXRCircleUnit", "VXGLVF.Shaep.Circle", "size", kCircle),
    VX_SQUARE("CVXRPieChartUnit", "VXGLVF.Shape.Pie.Chart", "radius", kPieChart),
    VX_SQUARE("CVXRProgressCircleUnit", "VXGLVF.Shape.Progress.Circle", "size", kProgressCircle),
    VX_ROW("CVXRProgressBarUnit", "VXGLVF.Shape.Progress.Bar", RECT, nullptr, 0, 0.6f, 0.05f, true, 0.2f, 0.475f,
           kProgressBar),
    VX_ROW("CVXRProgressBar02Unit", "VXGLVF.Shape.Progress.Bar.02", RECT, nullptr, 0, 0.9f, 0.04f, true, 0.05f, 0.9f,
           kProgressBar02),
    VX_SQUARE("CVXRLoading01Unit", "VXGLVF.Shape.Loading.01", "size", kLoading01),
    VX_SQUARE("CVXRLoading02Unit", "VXGLVF.Shape.Loading.02", "size", kLoading02),
    VX_SQUARE("CVXRSparkLineUnit", "VXGLVF.Shape.Spark.Line", "size", kSparkLine),
    VX_SQUARE("CVXRSparkCircleUnit", "VXGLVF.Shape.Spark.Circle", "size", kSparkCircle),
    VX_PLAIN("CVXROpticalFlareUnit", "VXGLVF.Shape.Optical.Flares", kOpticalFlare),
    VX_ROW("CVXRDoubleLine01Unit", "VXGLVF.Shape.Double.Line.01", RECT, nullptr, 0, 0.5f, 0.1f, true, 0.05f, 0.85f,
           kDoubleLine01),
    VX_ROW("CVXRDoubleLine02Unit", "VXGLVF.Shape.Double.Line.02", RECT, nullptr, 1, 0.5f, 0.1f, true, 0.25f, 0.85f,
           kDoubleLine02),
    VX_ROW("CVXRCustomRectUnit", "VXGLVF.Shape.Custom.Rect", EVX_SHAPE_FOUR_POINTS, nullptr, 1, 0, 0, false, 0, 0,
           kCustomRect),
    VX_ROW("CVXRRoundedRectUnit", "VXGLVF.Shape.Rounded.Rect", RECT, nullptr, 1, 0.5f, 0.5f, false, 0.25f, 0.25f,
           kRoundedRect),
    VX_SQUARE("CVXRAnalogClockUnit", "VXGLVF.Shape.Analog.Clock", "size", kAnalogClock),
    VX_PLAIN("CVXRDigitalClockUnit", "VXGLVF.Shape.Digital.Clock", kDigitalClock),
    VX_PLAIN("CVXRDigitalDateUnit", "VXGLVF.Shape.Digital.Date", kDigitalDate),
    VX_PLAIN("CVXRDigitalTimer01Unit", "VXGLVF.Shape.Digital.Timer.01", kDigitalTimer01),
    VX_PLAIN("CVXRDigitalTimer02Unit", "VXGLVF.Shape.Digital.Timer.02", kDigitalTimer02),
    VX_SQUARE("CVXRStar01Unit", "VXGLVF.Shape.Star.01", "size", kStar01),
    VX_SQUARE("CVXRFlower01Unit", "VXGLVF.Shape.Flower.01", "size", kFlower01),
    VX_SQUARE("CVXRFlower02Unit", "VXGLVF.Shape.Flower.02", "size", kFlower02),
};
// Catches a row added or lost, but not two rows that changed places.
static_assert(std::size(kUnits) == 24, "24 shape sub-ids");

#undef VX_PLAIN
#undef VX_SQUARE
#undef VX_ROW

} // namespace

const SVX_SHAPE_UNIT* VXRender_ShapeUnitRow(int subId)
{
    // One comparison covers both ends: -1 becomes a huge unsigned number and gives null, as 24
    // does, while 23 gives the last row. The row is static, so units can keep the pointer without
    // owning it.
    return unsigned(subId) < std::size(kUnits) ? &kUnits[subId] : nullptr;
}
