// Every plain video effect row by kind: VXVideoEffectRow(kind, ...) is the
// kind table's row with the catalogue's values, copies and animated values of
// that kind; a kind without catalogue rows answers none of its own ids.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsAlphaCropMask.h"
#include "VXVideoEffectRowsArt.h"
#include "VXVideoEffectRowsColourAdjust.h"
#include "VXVideoEffectRowsDistortion.h"
#include "VXVideoEffectRowsImageAdjust.h"
#include "VXVideoEffectRowsOverlayBokeh.h"
#include "VXVideoEffectRowsOverlayDeco.h"
#include "VXVideoEffectRowsOverlayGradation.h"
#include "VXVideoEffectRowsOverlayNature.h"
#include "VXVideoEffectRowsOverlayParticle.h"
#include "VXVideoEffectRowsOverlayTransition.h"
#include "VXVideoEffectRowsOverlayVignette.h"
#include "VXVideoEffectRowsProperty.h"
#include "VXVideoEffectRowsTransform.h"
#include "VXVideoEffectRowsVideo.h"

namespace vxvideorows {

inline constexpr std::span<const SVX_VIDEO_EFFECT_DETAIL> kCategories[] = {
    kRowsAlphaCropMask,
    kRowsArt,
    kRowsColourAdjust,
    kRowsDistortion,
    kRowsImageAdjust,
    kRowsOverlayBokeh,
    kRowsOverlayDeco,
    kRowsOverlayGradation,
    kRowsOverlayNature,
    kRowsOverlayParticle,
    kRowsOverlayTransition,
    kRowsOverlayVignette,
    kRowsProperty,
    kRowsTransform,
    kRowsVideo,
};

// The kind's catalogue part; kind 0 with empty tables when it has none. (A
// copy: GCC 12 cannot compare the address of an inline constant with null in
// a constant expression.)
constexpr SVX_VIDEO_EFFECT_DETAIL FindDetail(int kind)
{
    for (std::span<const SVX_VIDEO_EFFECT_DETAIL> category : kCategories)
        for (const SVX_VIDEO_EFFECT_DETAIL& detail : category)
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
