// Which hook set a video kind's geometry family uses; read by the kind table's
// rows at compile time.
#pragma once

#include "VXCircleEffects.h"
#include "VXCropScaleEffect.h"
#include "VXFourPointEffects.h"
#include "VXFrameCentreEffects.h"
#include "VXScaledFrameEffects.h"

constexpr const SVX_EFFECT_HOOKS* VXEffect_GeometryHooks(EVX_EFFECT_FAMILY family, int kind)
{
    if (kind == 3 || kind == 66 || kind == 67)
        return &kVXScaledFrameHooks;
    if (kind == 83)
        return &kVXCropScaleHooks;
    if (kind == 13 || kind == 154 || kind == 191)
        return &kVXCircleHooks;
    if (family == EVX_EFFAM_FOUR_POINTS)
        return &kVXFourPointHooks;
    return family == EVX_EFFAM_FRAME_CENTRE ? &kVXFrameCentreHooks : nullptr;
}
