// The generated-clip panels by their class names: each is the generic unit
// panel over its record (ZEUnitAdjustTable.cpp), which the factory builds;
// the circle and the radial backgrounds are thin subclasses
// (ZEColorBkgdHooks.h).
// Written out so that a search for a class name finds it. UI thread.
#pragma once

#include "ZEColorBkgdHooks.h"
#include "ZEGenericUnitAdjust.h"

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
// Shape clips (the frame values as rows until their frame bases come).
using CZEShapeLineClip = CZEGenericUnitAdjust;
using CZEShapeRectClip = CZEGenericUnitAdjust;
using CZEShapeCircleClip = CZEGenericUnitAdjust;
using CZEPieChartClip = CZEGenericUnitAdjust;
using CZEProgressCircleClip = CZEGenericUnitAdjust;
using CZEProgressBarClip = CZEGenericUnitAdjust;
using CZEProgressBar02Clip = CZEGenericUnitAdjust;
using CZELoading01Clip = CZEGenericUnitAdjust;
using CZELoading02Clip = CZEGenericUnitAdjust;
using CZESparkLineClip = CZEGenericUnitAdjust;
using CZESparkCircleClip = CZEGenericUnitAdjust;
using CZEOpticalFlaresClip = CZEGenericUnitAdjust;
using CZEShapeDoubleLine01Clip = CZEGenericUnitAdjust;
using CZEShapeDoubleLine02Clip = CZEGenericUnitAdjust;
using CZEShapeCustomRectClip = CZEGenericUnitAdjust;
using CZEShapeRoundedRectClip = CZEGenericUnitAdjust;
using CZEShapeAnalogClockClip = CZEGenericUnitAdjust;
using CZEShapeDigitalClockClip = CZEGenericUnitAdjust;
using CZEShapeDigitalDateClip = CZEGenericUnitAdjust;
using CZEShapeDigitalTimer01Clip = CZEGenericUnitAdjust;
using CZEShapeDigitalTimer02Clip = CZEGenericUnitAdjust;
using CZEShapeStar01Clip = CZEGenericUnitAdjust;
using CZEShapeFlower01Clip = CZEGenericUnitAdjust;
using CZEShapeFlower02Clip = CZEGenericUnitAdjust;
