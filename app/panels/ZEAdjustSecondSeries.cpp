// The panels of heart beat to zoom rectangle and the colour filters that
// walk rows, as records: each panel's controls in display order with their
// parameters, conversions, ranges, defaults and texts, on the base and with
// the key-frame bar its effect has. The generic panel walks them
// (ZEGenericAdjust.h); the factory finds them through
// ZE_SecondSeriesAdjustRecords. Constant data, any thread.
#include <string_view>

#include "ZEAdjustFamilies.h"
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
constexpr SZE_ADJUST_ROW kJigsawPuzzleRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 5, .maximum = 30, .def = 10, .label = 6254},
    {.kind = ZE_ADJ_VALUE, .id = 101, .conv = ZE_ADJ_TENTHS, .minimum = -1800, .maximum = 1800, .def = 0, .label = 7082},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 10, .maximum = 1000, .def = 500, .label = 6173},
};
constexpr SZE_ADJUST_ROW kLiftGainGammaRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 50, .label = 6290},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6301},
    {.kind = ZE_ADJ_VALUE, .id = 102, .conv = ZE_ADJ_TENTHS, .minimum = 1, .maximum = 28, .def = 10, .label = 6300},
};
constexpr SZE_ADJUST_ROW kLuminanceRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -100, .maximum = 100, .def = 0, .label = 6173},
};
constexpr SZE_ADJUST_ROW kMosaicRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6304},
};
constexpr SZE_ADJUST_ROW kPosterizeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 2, .maximum = 16, .def = 4, .label = 6058},
};
constexpr SZE_ADJUST_ROW kRainDropsRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 10, .def = 5, .label = 6016},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6061},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
};
constexpr SZE_ADJUST_ROW kScanLineRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6256},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 10, .def = 5, .label = 6173},
};
constexpr SZE_ADJUST_ROW kShake02Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 0, .maximum = 100, .def = 30, .label = 6990},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 0, .label = 6991},
    {.kind = ZE_ADJ_VALUE, .id = 102, .minimum = 1, .maximum = 100, .def = 25, .label = 6173},
};
constexpr SZE_ADJUST_ROW kShakeRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6312},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
};

// Value rows and one check box.
constexpr SZE_ADJUST_ROW kRGBNoiseRows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6985, .ctrlId = 10902},
};
constexpr SZE_ADJUST_ROW kRotoscopeRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 6257, .ctrlId = 10503},
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6173},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 0, .maximum = 100, .def = 50, .label = 6981},
};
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
constexpr SZE_ADJUST_ROW kInvertRows[] = {
    {.kind = ZE_ADJ_CHECK, .id = 100, .minimum = 0, .maximum = 1, .def = 0, .label = 6052, .ctrlId = 10668},
};
constexpr SZE_ADJUST_ROW kMirrorRows[] = {
    {.kind = ZE_ADJ_NOTE, .label = 6035},
    {.kind = ZE_ADJ_STRIP, .id = 100, .def = 0, .text = 2054, .count = 5, .gap = 6},
    {.kind = ZE_ADJ_CHECK, .id = 101, .minimum = 0, .maximum = 1, .def = 0, .label = 6668, .ctrlId = 10503},
};
constexpr SZE_ADJUST_ROW kNeon01Rows[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = 1, .maximum = 100, .def = 50, .label = 6288},
    {.kind = ZE_ADJ_VALUE, .id = 101, .minimum = 1, .maximum = 100, .def = 20, .label = 6173},
    {.kind = ZE_ADJ_CHECK, .id = 102, .minimum = 0, .maximum = 1, .def = 0, .label = 7122, .ctrlId = 10669},
};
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
    {.kind = 1, .index = 140, .className = "CZEHeartBeatAdjust", .templateId = 357, .base = ZE_ADJ_BASE_PLAIN, .rows = kHeartBeatRows},
    {.kind = 1, .index = 22, .className = "CZEInvertAdjust", .templateId = 212, .base = ZE_ADJ_BASE_PLAIN, .rows = kInvertRows},
    {.kind = 1, .index = 0, .className = "CZEMirrorAdjust", .templateId = 157, .base = ZE_ADJ_BASE_PLAIN, .rows = kMirrorRows},
    {.kind = 1, .index = 121, .className = "CZENeon01Adjust", .templateId = 332, .base = ZE_ADJ_BASE_PLAIN, .rows = kNeon01Rows},
    {.kind = 1, .index = 122, .className = "CZENeon02Adjust", .templateId = 333, .base = ZE_ADJ_BASE_PLAIN, .rows = kNeon02Rows},
    {.kind = 0, .index = 4, .className = "CZEMultilevelThresholdAdjust", .templateId = 172, .base = ZE_ADJ_BASE_PLAIN, .rows = kMultilevelThresholdRows},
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
                        head.keyFrameBar == record.keyFrameBar &&
                        std::string_view(head.className) == std::string_view(record.className);
        if (!found)
            return false;
    }
    return true;
}
static_assert(EveryRecordHasItsHead(), "each record answers its head's identity, class, base, template and bar");

} // namespace zesecondseries

std::span<const SZE_ADJUST_RECORD> ZE_SecondSeriesAdjustRecords() { return zesecondseries::kRecords; }
