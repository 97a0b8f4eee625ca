// The colour filter rows: services, value ids, copies and animated values.
#include "VXColorFilters.h"

#include <iterator>

namespace {
namespace colour_filters {

constexpr SVX_EFFECT_VALUE kSepiaValues[] = {
    {0, "u", EVX_EFVAL_INT}, {1, "v", EVX_EFVAL_INT}, {9, "type", EVX_EFVAL_INT}};
constexpr SVX_EFFECT_COPY kSepiaCopies[] = {{0, EVX_EFVAL_INT}, {1, EVX_EFVAL_INT}, {9, EVX_EFVAL_INT}};

// The static value and the animated one share the property "level" and the id 3, but the static
// one is declared int with a scale and the animated one float.
constexpr SVX_EFFECT_VALUE kBrightnessValues[] = {{3, "level", EVX_EFVAL_INT, EVX_EFSCALE_HALF_200}};
constexpr SVX_EFFECT_ANIMATED kBrightnessAnimated[] = {{"level", EVX_EFVAL_FLOAT, "level", 3}};

// Saturation keeps its static value in "ivalue" and animates it as "level".
constexpr SVX_EFFECT_VALUE kSaturationValues[] = {{3, "ivalue", EVX_EFVAL_INT}};
constexpr SVX_EFFECT_ANIMATED kSaturationAnimated[] = {{"level", EVX_EFVAL_INT, "ivalue", 3}};

// Serves both brightness and saturation: a copy row names only the id and type, so it fits
// although id 3 is "level" in one and "ivalue" in the other.
constexpr SVX_EFFECT_COPY kLevelCopies[] = {{3, EVX_EFVAL_INT}};

constexpr SVX_EFFECT_VALUE kHsbValues[] = {
    {100, "hue", EVX_EFVAL_INT}, {101, "saturation", EVX_EFVAL_INT}, {102, "brightness", EVX_EFVAL_INT}};
constexpr SVX_EFFECT_COPY kHsbCopies[] = {{100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}};
constexpr SVX_EFFECT_ANIMATED kHsbAnimated[] = {{"hue", EVX_EFVAL_INT, "hue", 100},
                                                {"saturation", EVX_EFVAL_INT, "saturation", 101},
                                                {"brightness", EVX_EFVAL_INT, "brightness", 102}};

// A row's index is its kind minus 1. The constructors below pick their row by a fixed index and
// kMakers follows the same order, so a row that is moved or inserted needs both changed with it.
constexpr SVX_EFFECT_CLASS kRows[] = {
    {.category = EVX_EFFECT_COLOR, .kind = 1, .className = "CVXCFilterSepia", .service = "VXGLVF.sepia",
     .values = kSepiaValues, .copies = kSepiaCopies},
    {.category = EVX_EFFECT_COLOR, .kind = 2, .className = "CVXCFilterGray", .service = "VXGLVF.grayscale",
     .fallback = EVX_EFFALL_GET_SET},
    {.category = EVX_EFFECT_COLOR, .kind = 3, .className = "CVXCFilterBrightness",
     .service = "VXGLVF.brightness", .values = kBrightnessValues, .copies = kLevelCopies,
     .animated = kBrightnessAnimated, .rangeMin = 0, .rangeMax = 200},
    {.category = EVX_EFFECT_COLOR, .kind = 4, .className = "CVXCFilterSaturation",
     .service = "VXGLVF.Saturation", .values = kSaturationValues, .copies = kLevelCopies,
     .animated = kSaturationAnimated, .rangeMin = 0, .rangeMax = 200},
    {.category = EVX_EFFECT_COLOR, .kind = 5, .className = "CVXCFilterMultiLevelThreshold",
     .service = "VXGLVF.Multilevel.Threshold", .fallback = EVX_EFFALL_GET_SET},
    {.category = EVX_EFFECT_COLOR, .kind = 6, .className = "CVXCFilterHueSaturationBrightness",
     .service = "VXGLVF.Hue.Saturation.Brightness", .values = kHsbValues, .copies = kHsbCopies,
     .animated = kHsbAnimated},
};
static_assert(std::size(kRows) == 6);

// Gives each constructor call the same function type, so that the classes fit in one table. The
// object comes from plain new and is handed out as a raw pointer.
template <class T>
CVXIEFilter* Make()
{
    return new T;
}

// Kind 3 takes kMakers[2], which makes a CVXCFilterBrightness, whose constructor takes kRows[2],
// the row of kind 3.
constexpr CVXIEFilter* (*kMakers[])() = {
    Make<CVXCFilterSepia>,      Make<CVXCFilterGray>,
    Make<CVXCFilterBrightness>, Make<CVXCFilterSaturation>,
    Make<CVXCFilterMultiLevelThreshold>, Make<CVXCFilterHueSaturationBrightness>,
};
// Compares the counts only: two makers in the wrong order would still compile and give a kind the
// other's class.
static_assert(std::size(kMakers) == std::size(kRows));

} // namespace colour_filters
} // namespace

CVXCFilterSepia::CVXCFilterSepia() : CVXEffectClass(colour_filters::kRows[0]) {}
CVXCFilterGray::CVXCFilterGray() : CVXEffectClass(colour_filters::kRows[1]) {}
CVXCFilterBrightness::CVXCFilterBrightness() : CVXEffectClass(colour_filters::kRows[2]) {}
CVXCFilterSaturation::CVXCFilterSaturation() : CVXEffectClass(colour_filters::kRows[3]) {}
CVXCFilterMultiLevelThreshold::CVXCFilterMultiLevelThreshold() : CVXEffectClass(colour_filters::kRows[4]) {}
CVXCFilterHueSaturationBrightness::CVXCFilterHueSaturationBrightness() : CVXEffectClass(colour_filters::kRows[5]) {}

// The span views a static table, so it stays valid for the whole run and the caller frees nothing.
std::span<const SVX_EFFECT_CLASS> VXEffect_ColourRows()
{
    return colour_filters::kRows;
}

// The range is tested before the index is formed: kind 6 reads the last maker, while 0, 7 and
// negative kinds give null.
CVXIEFilter* VXEffect_NewColourFilter(int kind)
{
    return kind >= 1 && kind <= int(std::size(colour_filters::kMakers)) ? colour_filters::kMakers[kind - 1]() : nullptr;
}
