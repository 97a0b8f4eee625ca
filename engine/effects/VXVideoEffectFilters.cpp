// The video effect rows and classes, expanded from the kind table.
#include "VXVideoEffectFilters.h"

#include <iterator>

#include "VXGeometryHooks.h"
#include "VXVideoEffectRows.h"

namespace {
namespace video_filters {

// Built at compile time: each kind table entry supplies the class name as text, the service and
// the family, and the hooks are chosen from family and kind.
constexpr SVX_EFFECT_CLASS kRows[] = {
#define VX_VIDEO_EFFECT_ROW(kind_, Name, service_, family_)                           \
    VXVideoEffectRow(kind_, #Name, service_, EVX_EFFAM_##family_, \
                     VXEffect_GeometryHooks(EVX_EFFAM_##family_, kind_)),
    VX_VIDEO_EFFECT_KINDS(VX_VIDEO_EFFECT_ROW)
#undef VX_VIDEO_EFFECT_ROW
};

// The factory indexes the rows by kind: they run 1..194 without a gap.
constexpr bool KindsInOrder()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].kind != static_cast<int>(i) + 1)
            return false;
    return true;
}
// A missing, repeated or swapped kind stops the build here, which is what makes kind - 1 a valid
// index.
static_assert(std::size(kRows) == 194 && KindsInOrder());

template <class T>
CVXIEFilter* Make()
{
    return new T;
}

// Expanded from the same kind table as kRows, so the order check above covers this array too.
constexpr CVXIEFilter* (*kMakers[])() = {
#define VX_VIDEO_EFFECT_MAKER(kind, Name, service, family) Make<Name>,
    VX_VIDEO_EFFECT_KINDS(VX_VIDEO_EFFECT_MAKER)
#undef VX_VIDEO_EFFECT_MAKER
};
static_assert(std::size(kMakers) == std::size(kRows));

} // namespace video_filters
} // namespace

// Each constructor binds its class to its own row; the row is static, so it outlives the objects
// that use it.
#define VX_DEFINE_VIDEO_EFFECT(kind, Name, service, family) \
    Name::Name() : CVXEffectClass(video_filters::kRows[kind - 1]) {}
VX_VIDEO_EFFECT_KINDS(VX_DEFINE_VIDEO_EFFECT)
#undef VX_DEFINE_VIDEO_EFFECT

std::span<const SVX_EFFECT_CLASS> VXEffect_VideoRows()
{
    // The span refers to a static array and stays valid for the whole run.
    return video_filters::kRows;
}

CVXIEFilter* VXEffect_NewVideoFilter(int kind)
{
    return kind >= 1 && kind <= int(std::size(video_filters::kMakers)) ? video_filters::kMakers[kind - 1]() : nullptr;
}
