// The row makers of the generated-clip panels' tables: one constexpr
// function per kind of row, in the tables' own terms (label, id, default,
// range). Constant data, any thread.
#pragma once

#include "ZEAdjustRecords.h"

namespace zeunitrows {

constexpr SZE_ADJUST_ROW Slider(int label, int id, int def, int minimum, int maximum, bool thousandths = false)
{
    return {.kind = ZE_ADJ_VALUE, .id = id, .minimum = minimum, .maximum = maximum, .def = def, .label = label,
            .valueKind = int8_t(thousandths ? 2 : -1)};
}
// Shown in tenths, written as value / 10 (a float parameter).
constexpr SZE_ADJUST_ROW Tenths(int label, int id, int def, int minimum, int maximum)
{
    return {.kind = ZE_ADJ_VALUE, .id = id, .conv = ZE_ADJ_TENTHS, .minimum = minimum, .maximum = maximum, .def = def,
            .label = label};
}
// Shown in tenths, written as the int.
constexpr SZE_ADJUST_ROW TenthsInt(int label, int id, int def, int minimum, int maximum)
{
    return {.kind = ZE_ADJ_VALUE, .id = id, .conv = ZE_ADJ_TENTHS_INT, .minimum = minimum, .maximum = maximum,
            .def = def, .label = label};
}
// Whole numbers written as the float value / divisor.
constexpr SZE_ADJUST_ROW FloatOver(int label, int id, int def, int minimum, int maximum, int divisor)
{
    return {.kind = ZE_ADJ_VALUE, .id = id, .conv = ZE_ADJ_FLOAT, .minimum = minimum, .maximum = maximum, .def = def,
            .label = label, .count = divisor, .valueKind = 0};
}
constexpr SZE_ADJUST_ROW Colour(int label, int id, int def, bool beside = false)
{
    return {.kind = ZE_ADJ_COLOR, .id = id, .conv = ZE_ADJ_COLORREF, .minimum = 0, .maximum = 0xFFFFFF, .def = def,
            .label = label, .place = beside ? ZE_ADJ_PLACE_HALF : ZE_ADJ_PLACE_ROW};
}
// A bare colour button at the right edge, beside the row before it.
constexpr SZE_ADJUST_ROW Hand(int label, int id, int def)
{
    SZE_ADJUST_ROW row = Colour(label, id, def);
    row.place = ZE_ADJ_PLACE_BESIDE;
    return row;
}
// A pop-up of kind popupKind; id -1: a preset pop-up.
constexpr SZE_ADJUST_ROW Popup(int label, int id, int popupKind, int def, int count, bool beside = false)
{
    return {.kind = ZE_ADJ_POPUP, .id = id, .minimum = 1, .maximum = count, .def = def, .label = label,
            .text = popupKind, .count = count, .place = beside ? ZE_ADJ_PLACE_HALF : ZE_ADJ_PLACE_ROW};
}
constexpr SZE_ADJUST_ROW Pair(int label, int idX, int idY, int defX, int defY)
{
    return {.kind = ZE_ADJ_PAIR, .id = idX, .id2 = idY, .conv = ZE_ADJ_PER_MILLE, .minimum = 0, .maximum = 1000,
            .def = defX, .def2 = defY, .label = label};
}
// A switch written only when the unit holds the other state.
constexpr SZE_ADJUST_ROW Check(int label, int id, int ctrlId, int def, bool beside = false)
{
    return {.kind = ZE_ADJ_CHECK, .id = id, .minimum = 0, .maximum = 1, .def = def, .label = label,
            .ctrlId = ctrlId, .compare = true, .place = beside ? ZE_ADJ_PLACE_HALF : ZE_ADJ_PLACE_ROW};
}
// A check box on the colour row before it, between the button and the middle.
constexpr SZE_ADJUST_ROW Between(SZE_ADJUST_ROW row)
{
    row.place = ZE_ADJ_PLACE_NEXT;
    return row;
}
// An easing selector, written only when the unit holds another curve.
constexpr SZE_ADJUST_ROW Ease(int id, int def)
{
    return {.kind = ZE_ADJ_EASE, .id = id, .minimum = 1, .maximum = 32, .def = def, .label = 6177, .count = 32,
            .compare = true};
}
// A drop-down list on the template's combo; its caption in the label column.
constexpr SZE_ADJUST_ROW Combo(int label, int id, int ctrlId, int def, int count, const int* items)
{
    return {.kind = ZE_ADJ_COMBO, .id = id, .minimum = 0, .maximum = count - 1, .def = def, .label = label,
            .count = count, .ctrlId = ctrlId, .items = items};
}
// The grey line under the controls (or a caption line).
constexpr SZE_ADJUST_ROW Note(int label = 6431, uint8_t gap = 6, bool beside = false)
{
    return {.kind = ZE_ADJ_NOTE, .label = label, .gap = gap, .place = beside ? ZE_ADJ_PLACE_HALF : ZE_ADJ_PLACE_ROW};
}
// A caption in the label column; the next row shares its line.
constexpr SZE_ADJUST_ROW Caption(int label, uint8_t gap = 16)
{
    return {.kind = ZE_ADJ_NOTE, .label = label, .gap = gap, .place = ZE_ADJ_PLACE_CAPTION};
}
constexpr SZE_ADJUST_ROW Gap(SZE_ADJUST_ROW row, uint8_t gap)
{
    row.gap = gap;
    return row;
}
// Its label in the panel's group column, from the label column to the edge.
constexpr SZE_ADJUST_ROW Grouped(SZE_ADJUST_ROW row, bool indent = true)
{
    row.group = true;
    if (indent)
        row.place = ZE_ADJ_PLACE_INDENT;
    return row;
}
// Enabled while row's condition holds (a check ticked, a value not 0), or
// with inverse while it does not.
constexpr SZE_ADJUST_ROW When(SZE_ADJUST_ROW r, int row, bool inverse = false)
{
    r.dependsOn = row;
    r.inverse = inverse;
    return r;
}
// And a second condition (either of both with either).
constexpr SZE_ADJUST_ROW AndWhen(SZE_ADJUST_ROW r, int row, bool inverse = false, bool either = false)
{
    r.dependsOn2 = row;
    r.inverse2 = inverse;
    r.dependsEither = either;
    return r;
}

} // namespace zeunitrows
