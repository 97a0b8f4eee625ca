// Every plain video effect row by kind: VXVideoEffectRow(kind, ...) is the
// kind table's row with the catalogue's values, copies and animated values of
// that kind; a kind without catalogue rows answers none of its own ids.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_105_155.h"
#include "VXVideoEffectRows_113_136.h"
#include "VXVideoEffectRows_137_164.h"
#include "VXVideoEffectRows_165_189.h"
#include "VXVideoEffectRows_17_35.h"
#include "VXVideoEffectRows_190_194.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_36_54.h"
#include "VXVideoEffectRows_55_140.h"
#include "VXVideoEffectRows_68_82.h"
#include "VXVideoEffectRows_83_97.h"
#include "VXVideoEffectRows_98_104.h"

namespace vxvideorows {

inline constexpr std::span<const SVX_VIDEO_EFFECT_DETAIL> kRanges[] = {
    kRows_1_16,
    kRows_17_35,
    kRows_36_54,
    kRows_55_140,
    kRows_68_82,
    kRows_83_97,
    kRows_98_104,
    kRows_105_155,
    kRows_113_136,
    kRows_137_164,
    kRows_165_189,
    kRows_190_194,
};

// The kind's catalogue part; kind 0 with empty tables when it has none. (A
// copy: GCC 12 cannot compare the address of an inline constant with null in
// a constant expression.)
constexpr SVX_VIDEO_EFFECT_DETAIL FindDetail(int kind)
{
    for (std::span<const SVX_VIDEO_EFFECT_DETAIL> range : kRanges)
        for (const SVX_VIDEO_EFFECT_DETAIL& detail : range)
            if (detail.kind == kind)
                return detail;
    return {0, {}, {}};
}

} // namespace vxvideorows

constexpr SVX_EFFECT_CLASS VXVideoEffectRow(int kind, const char* className, const char* service,
                                            EVX_EFFECT_FAMILY family, const SVX_EFFECT_HOOKS* hooks = nullptr)
{
    SVX_EFFECT_CLASS row{.category = EVX_EFFECT_VIDEO, .kind = kind, .className = className,
                         .service = service, .family = family, .hooks = hooks};
    const SVX_VIDEO_EFFECT_DETAIL detail = vxvideorows::FindDetail(kind);
    row.values = detail.values;
    row.copies = detail.copies;
    row.animated = detail.animated;
    return row;
}
