// The generator and look panels (brilliant to passing bokeh, rain to
// spurting heart) by their own names: each is the generic panel walking its
// record (ZEAdjustLookSeries.cpp), which the factory serves through
// ZE_LookSeriesAdjustRecords. UI thread only.
#pragma once

#include <span>

#include "ZEAdjustRecords.h"
#include "ZEGenericAdjust.h"

// The records of the series, in any order.
std::span<const SZE_ADJUST_RECORD> ZE_LookSeriesAdjustRecords();

using CZEBrilliantAdjust = CZEGenericAdjust;
using CZEComicHalftoneAdjust = CZEGenericAdjust;
using CZEConcentratedLine02Adjust = CZEGenericAdjust;
using CZEConcentratedLineAdjust = CZEGenericAdjust;
using CZEConfettiAdjust = CZEGenericAdjust;
using CZEFallingDownBokehAdjust = CZEGenericAdjust;
using CZEFlyingPetalsAdjust = CZEGenericAdjust;
using CZEPassBy01Adjust = CZEGenericAdjust;
using CZEPassingBokehAdjust = CZEGenericAdjust;
using CZERain01Adjust = CZEGenericAdjust;
using CZERain02Adjust = CZEGenericAdjust;
using CZESnow01Adjust = CZEGenericAdjust;
using CZESnow02Adjust = CZEGenericAdjust;
using CZERisingBokeh01Adjust = CZEGenericAdjust;
using CZERisingBokeh02Adjust = CZEGenericAdjust;
using CZENoiseVignetteAdjust = CZEGenericAdjust;
using CZEShockWaveAdjust = CZEGenericAdjust;
using CZERadialAdjust = CZEGenericAdjust;
using CZESpace01Adjust = CZEGenericAdjust;
using CZEUFOAdjust = CZEGenericAdjust;
using CZEUnderWater02Adjust = CZEGenericAdjust;
using CZEUnderWater01Adjust = CZEGenericAdjust;
using CZEStripes01Adjust = CZEGenericAdjust;
using CZEStripes02Adjust = CZEGenericAdjust;
using CZETravelingMistAdjust = CZEGenericAdjust;
using CZESparksFromFireAdjust = CZEGenericAdjust;
using CZESpace02Adjust = CZEGenericAdjust;
using CZETremblingAdjust = CZEGenericAdjust;
using CZEVignetteCircleAdjust = CZEGenericAdjust;
using CZEExplosiveTurbulentNoiseAdjust = CZEGenericAdjust;
using CZEFlameAdjust = CZEGenericAdjust;
using CZEGaussAdjust = CZEGenericAdjust;
using CZEGrungeVignetteAdjust = CZEGenericAdjust;
using CZEHalo02Adjust = CZEGenericAdjust;
using CZEHaloAdjust = CZEGenericAdjust;
using CZEGradationRectAdjust = CZEGenericAdjust; // and its preset hook
using CZELetterBoxAdjust = CZEGenericAdjust; // and its preset hook
using CZEOverlayColorLinear2Adjust = CZEGenericAdjust; // and its picker hook
using CZEOverlayColorLinear3Adjust = CZEGenericAdjust; // and its picker hook
using CZEOverlayColorRadial2Adjust = CZEGenericAdjust; // and its picker hook
using CZEConcentricCircle4Adjust = CZEGenericAdjust;
using CZEDiagonalSlopeSlidingAdjust = CZEGenericAdjust;
using CZEDiagonalSlopeSliding02Adjust = CZEGenericAdjust;
using CZEDiagonalSlopeSliding03Adjust = CZEGenericAdjust;
using CZEFloatShape01Adjust = CZEGenericAdjust;
using CZEFloatShape02Adjust = CZEGenericAdjust;
using CZEGarland01Adjust = CZEGenericAdjust;
using CZEMagicParticlesAdjust = CZEGenericAdjust;
using CZESpurtingHeartAdjust = CZEGenericAdjust;
using CZELightLeakAdjust = CZEGenericAdjust; // and its type preset hook
using CZEOverlayColorRadial3Adjust = CZEGenericAdjust; // and its picker hook
//@MORE_ALIASES@
