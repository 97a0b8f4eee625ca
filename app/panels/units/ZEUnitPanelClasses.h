// The generated-clip panels by their class names: each is the generic unit
// panel or a frame base over its record (ZEUnitAdjustTable.cpp and the family
// tables), which the factory builds; the circle and the radial backgrounds
// are thin subclasses (ZEColorBkgdHooks.h).
// Written out so that a search for a class name finds it. UI thread.
#pragma once

#include "ZEColorBkgdHooks.h"
#include "ZEGenericUnitAdjust.h"
#include "ZEPolyFrameUnitAdjust.h"
#include "ZERectFrameUnitAdjust.h"
#include "ZEUnitShapeHooks.h"
#include "ZEUnitWidgetHooks.h"

// Colour backgrounds.
using CZEColorMonoBkgd = CZEGenericUnitAdjust;
using CZEColorLinear2Bkgd = CZEGenericUnitAdjust;
using CZEColorLinear3Bkgd = CZEGenericUnitAdjust;
using CZEColorRadial3Bkgd = CZEColorRadialBkgd;
using CZEColorLinear4Bkgd = CZEGenericUnitAdjust;
using CZEColorRadial4Bkgd = CZEColorRadialBkgd;
using CZEColorLinear5Bkgd = CZEGenericUnitAdjust;
using CZEColorPastelBkgd = CZEGenericUnitAdjust;
using CZEColorRainbow1Bkgd = CZEGenericUnitAdjust;
using CZEColorRainbow2Bkgd = CZEGenericUnitAdjust;
// Pattern, texture and scene backgrounds.
using CZEPatternStripeBkgd = CZEGenericUnitAdjust;
using CZEPatternZigzagBkgd = CZEGenericUnitAdjust;
using CZETextureMarbleBkgd = CZEGenericUnitAdjust;
using CZETextureChessMarbleBkgd = CZEGenericUnitAdjust;
using CZETextureClayBkgd = CZEGenericUnitAdjust;
using CZETextureGrassBkgd = CZEGenericUnitAdjust;
using CZETextureWood1Bkgd = CZEGenericUnitAdjust;
using CZETextureWood2Bkgd = CZEGenericUnitAdjust;
using CZENatureSpace1Bkgd = CZEGenericUnitAdjust;
using CZENatureSpace2Bkgd = CZEGenericUnitAdjust;
using CZENatureSpace3Bkgd = CZEGenericUnitAdjust;
using CZENatureSunsetCloudBkgd = CZEGenericUnitAdjust;
using CZEEtcSmpteColor1Bkgd = CZEGenericUnitAdjust;
using CZEEtcHeartBkgd = CZEGenericUnitAdjust;
using CZEEtcPaintBkgd = CZEGenericUnitAdjust;
using CZETextureTileBkgd = CZEGenericUnitAdjust;
using CZETextureGrungeBkgd = CZEGenericUnitAdjust;
using CZETextureDuotoneBkgd = CZEGenericUnitAdjust;
using CZEEtcColorCheckerBkgd = CZEGenericUnitAdjust;
using CZETextureWeavingBkgd = CZEGenericUnitAdjust;
// Shape clips: on their frame bases (ZERectFrameUnitAdjust.h,
// ZEPolyFrameUnitAdjust.h); the pie chart, the date, the rectangle and the
// custom rectangle are thin subclasses (ZEUnitWidgetHooks.h,
// ZEUnitShapeHooks.h).
using CZEShapeLineClip = CZERectFrameUnitAdjust;
using CZEShapeCircleClip = CZEFixRectFrameUnitAdjust;
using CZEProgressCircleClip = CZEFixRectFrameUnitAdjust;
using CZEProgressBarClip = CZERectFrameUnitAdjust;
using CZEProgressBar02Clip = CZERectFrameUnitAdjust;
using CZELoading01Clip = CZEFixRectFrameUnitAdjust;
using CZELoading02Clip = CZEFixRectFrameUnitAdjust;
using CZESparkLineClip = CZEFixRectFrameUnitAdjust;
using CZESparkCircleClip = CZEFixRectFrameUnitAdjust;
using CZEOpticalFlaresClip = CZEGenericUnitAdjust;
using CZEShapeDoubleLine01Clip = CZERectFrameUnitAdjust;
using CZEShapeDoubleLine02Clip = CZERectFrameUnitAdjust;
using CZEShapeRoundedRectClip = CZERectFrameUnitAdjust;
using CZEShapeAnalogClockClip = CZEFixRectFrameUnitAdjust;
using CZEShapeDigitalClockClip = CZEGenericUnitAdjust;
using CZEShapeDigitalTimer01Clip = CZEGenericUnitAdjust;
using CZEShapeDigitalTimer02Clip = CZEGenericUnitAdjust;
using CZEShapeStar01Clip = CZEFixRectFrameUnitAdjust;
using CZEShapeFlower01Clip = CZEFixRectFrameUnitAdjust;
using CZEShapeFlower02Clip = CZEFixRectFrameUnitAdjust;
