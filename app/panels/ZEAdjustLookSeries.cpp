// The generator and look panels (brilliant to passing bokeh, rain to
// spurting heart) as records: each panel's controls in display order with
// their parameters, conversions, ranges, defaults and texts. The generic
// panel walks them (ZEGenericAdjust.h); the factory finds them through
// ZE_LookSeriesAdjustRecords. Constant data, any thread.
#include <array>
#include <string_view>

#include "ZEAdjustFamilies.h"
#include "ZEAdjustLookSeries.h"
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
constexpr SZE_ADJUST_ROW kConcentratedLine02Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x000000, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 70, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
    {.kind = ZE_ADJ_CHECK, .id = 105, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true},
};
constexpr SZE_ADJUST_ROW kConcentratedLineRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 103, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6706, .ctrlId = 10902, .compare = true, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6109},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 70, .label = 6274},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 0, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_NOTE, .label = 6431, .gap = 6},
};
constexpr SZE_ADJUST_ROW kConfettiRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 103, .minimum = 1, .maximum = 8, .def = 4, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 20, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 0, .maximum = 50, .def = 10, .label = 6018},
};
constexpr SZE_ADJUST_ROW kFallingDownBokehRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0xFFFFFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 10, .maximum = 100, .def = 100, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 10, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 10, .label = 6173},
};
constexpr SZE_ADJUST_ROW kFlyingPetalsRows[] = {
    {.kind = ZE_ADJ_POPUP, .id = 105, .minimum = 1, .maximum = 8, .def = 8, .label = 6017, .text = 18, .count = 8},
    {.kind = ZE_ADJ_POPUP, .id = 100, .minimum = 1, .maximum = 15, .def = 4, .label = 6791, .text = 13, .count = 15},
    {.kind = ZE_ADJ_POPUP, .id = 101, .minimum = 1, .maximum = 15, .def = 4, .label = 6792, .text = 13, .count = 15, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 10, .maximum = 100, .def = 20, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 104, .minimum = 1, .maximum = 10, .def = 2, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 0, .maximum = 100, .def = 30, .label = 6018},
};
constexpr SZE_ADJUST_ROW kPassBy01Rows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 104, .conv = ZE_ADJ_COLORREF, .def = 0x32A6FF, .label = 6266},
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x07C1FF, .label = 6267, .place = ZE_ADJ_PLACE_HALF},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -180, .maximum = 180, .def = 0, .label = 6107},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 10, .def = 3, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 20, .label = 6311},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 1, .maximum = 100, .def = 30, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 100, .def = 100, .label = 6282},
};
constexpr SZE_ADJUST_ROW kPassingBokehRows[] = {
    {.kind = ZE_ADJ_COLOR, .id = 105, .conv = ZE_ADJ_COLORREF, .def = 0x28CAFF, .label = 6011},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6597},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 50, .def = 20, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = -10, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 103, .minimum = 0, .maximum = 1000, .def = 500, .label = 6045, .valueKind = 2},
    {.kind = ZE_ADJ_VALUE, .id = 106, .minimum = 1, .maximum = 100, .def = 50, .label = 6282},
    {.kind = ZE_ADJ_CHECK, .id = 104, .minimum = 0, .maximum = 1, .def = 0, .label = 6308, .ctrlId = 10716, .compare = true},
};
//@MORE_ROWS@

constexpr SZE_ADJUST_RECORD kRecords[] = {
    {.kind = 1, .index = 94, .className = "CZEBrilliantAdjust", .templateId = 279, .base = ZE_ADJ_BASE_PLAIN, .rows = kBrilliantRows},
    {.kind = 1, .index = 148, .className = "CZEComicHalftoneAdjust", .templateId = 366, .base = ZE_ADJ_BASE_PLAIN, .rows = kComicHalftoneRows},
    {.kind = 1, .index = 152, .className = "CZEConcentratedLine02Adjust", .templateId = 370, .base = ZE_ADJ_BASE_PLAIN, .rows = kConcentratedLine02Rows},
    {.kind = 1, .index = 69, .className = "CZEConcentratedLineAdjust", .templateId = 251, .base = ZE_ADJ_BASE_PLAIN, .rows = kConcentratedLineRows},
    {.kind = 1, .index = 3, .className = "CZEConfettiAdjust", .templateId = 141, .base = ZE_ADJ_BASE_PLAIN, .rows = kConfettiRows},
    {.kind = 1, .index = 103, .className = "CZEFallingDownBokehAdjust", .templateId = 288, .base = ZE_ADJ_BASE_PLAIN, .rows = kFallingDownBokehRows},
    {.kind = 1, .index = 67, .className = "CZEFlyingPetalsAdjust", .templateId = 243, .base = ZE_ADJ_BASE_PLAIN, .rows = kFlyingPetalsRows},
    {.kind = 1, .index = 184, .className = "CZEPassBy01Adjust", .templateId = 426, .base = ZE_ADJ_BASE_PLAIN, .rows = kPassBy01Rows},
    {.kind = 1, .index = 97, .className = "CZEPassingBokehAdjust", .templateId = 283, .base = ZE_ADJ_BASE_PLAIN, .rows = kPassingBokehRows},
//@MORE_RECORDS@
};

// clang-format on
#pragma GCC diagnostic pop

// Every record answers an identity of the factory's table, on its base.
constexpr bool EveryRecordHasItsHead()
{
    for (const SZE_ADJUST_RECORD& record : kRecords) {
        bool found = false;
        for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
            if (head.kind == record.kind && head.index == record.index)
                found = head.base == record.base && head.templateId == record.templateId &&
                        head.keyFrameBar == record.keyFrameBar && head.className == std::string_view(record.className);
        if (!found)
            return false;
    }
    return true;
}
static_assert(EveryRecordHasItsHead(), "each record answers its head's identity, class, base, template and bar");

} // namespace zelookseries

std::span<const SZE_ADJUST_RECORD> ZE_LookSeriesAdjustRecords() { return zelookseries::kRecords; }
