// The panels of heart beat to zoom rectangle and the colour filters by
// their own names: each is the generic panel on its base walking its record
// (ZEAdjustSecondSeries.cpp); roughen edge and tonemap are its hooked
// subclass (ZEAdjustSecondSeriesHooks.cpp). UI thread only.
#pragma once

#include "ZEGenericAdjust.h"

using CZEHeartBeatAdjust = CZEGenericAdjust;
using CZEHueSaturationBrightnessAdjust = CZEGenericAdjust;
using CZEImpastoAdjust = CZEGenericAdjust;
using CZEInkSplatterAdjust = CZEGenericAdjust;
using CZEInnerGlowAdjust = CZEGenericAdjust;
using CZEInvertAdjust = CZEGenericAdjust;
using CZEJigsawPuzzleAdjust = CZEGenericAdjust;
using CZELiftGainGammaAdjust = CZEGenericAdjust;
using CZELuminanceAdjust = CZEGenericAdjust;
using CZEMakeBorderAdjust = CZEGenericAdjust;
using CZEMirrorAdjust = CZEGenericAdjust;
using CZEMosaicAdjust = CZEGenericAdjust;
using CZEMultilevelThresholdAdjust = CZEGenericAdjust;
using CZENeon01Adjust = CZEGenericAdjust;
using CZENeon02Adjust = CZEGenericAdjust;
using CZENoiseFadeAdjust = CZEGenericAdjust;
using CZENoiseFilmGrainAdjust = CZEGenericAdjust;
using CZEOldTVAdjust = CZEGenericAdjust;
using CZEOldVideoAdjust = CZEGenericAdjust;
using CZEOutFocusAdjust = CZEGenericRectAdjust;
using CZEPendulumAdjust = CZEGenericAdjust;
using CZEPerlinWaterColorAdjust = CZEGenericAdjust;
using CZEPosterizeAdjust = CZEGenericAdjust;
using CZERGBNoiseAdjust = CZEGenericAdjust;
using CZERainDropsAdjust = CZEGenericAdjust;
using CZERectCircleMaskAdjust = CZEGenericRectAdjust;
using CZERotoscopeAdjust = CZEGenericAdjust;
using CZERoughenEdgeAdjust = CZEGenericAdjust;
using CZEScanLineAdjust = CZEGenericAdjust;
using CZEScatterAdjust = CZEGenericAdjust;
using CZEScreenFlickerAdjust = CZEGenericAdjust;
using CZEShake02Adjust = CZEGenericAdjust;
using CZEShakeAdjust = CZEGenericAdjust;
using CZESkinToneAdjust = CZEGenericAdjust;
using CZESphereAdjust = CZEGenericAdjust;
using CZEStretchAdjust = CZEGenericAdjust;
using CZEStretchingFadeAdjust = CZEGenericAdjust;
using CZESwirlFadeAdjust = CZEGenericAdjust;
using CZETVNoiseAdjust = CZEGenericAdjust;
using CZETintAdjust = CZEGenericAdjust;
using CZETonemapAdjust = CZEGenericAdjust;
using CZEToyCameraAdjust = CZEGenericAdjust;
using CZETritoneAdjust = CZEGenericAdjust;
using CZETurbulentDisplaceAdjust = CZEGenericAdjust;
using CZEUnmult02Adjust = CZEGenericAdjust;
using CZEUnmultAdjust = CZEGenericAdjust;
using CZEVibranceAdjust = CZEGenericAdjust;
using CZEVideoWall01Adjust = CZEGenericAdjust;
using CZEVideoWall02Adjust = CZEGenericAdjust;
using CZEWaterReflectionAdjust = CZEGenericAdjust;
using CZEWaveletAdjust = CZEGenericAdjust;
using CZEWhiteBalanceAdjust = CZEGenericAdjust;
using CZEWiggleAdjust = CZEGenericAdjust;
using CZEZoomRectAdjust = CZEGenericRectAdjust;
using CZESharpenAdjust = CZEGenericAdjust;
using CZESepiaAdjust = CZEGenericAdjust;
using CZEToningAdjust = CZEGenericAdjust;
using CZETransparentScreenAdjust = CZEGenericAdjust;
using CZEIsolateAdjust = CZEGenericAdjust;
using CZEIsolateMaskAdjust = CZEGenericAdjust;
using CZEMagnifyingGlassAdjust = CZEGenericAdjust;
using CZETrimPathCircleAdjust = CZEGenericAdjust;
using CZEOverlapAdjust = CZEGenericAdjust;
using CZEWave01Adjust = CZEGenericAdjust;
using CZEWave02Adjust = CZEGenericAdjust;
using CZEWavingFlag01Adjust = CZEGenericAdjust;
using CZEWavingFlag02Adjust = CZEGenericAdjust;
using CZEShapeMaskBlurAdjust = CZEGenericRectAdjust;
using CZETrimPathLineAdjust = CZEGenericRectAdjust;
using CZETrimPathRectAdjust = CZEGenericRectAdjust;
using CZEPIPAdjust = CZEGenericRectAdjust;
using CZEPIPAspectAdjust = CZEGenericAdjust;
using CZETransformAdjust = CZEGenericAdjust;
using CZEPageCurlAdjust = CZEGenericPolyAdjust;
using CZEPagePeelAdjust = CZEGenericPolyAdjust;
using CZEPerspective4PosAdjust = CZEGenericPolyAdjust;
using CZELookupTableAdjust = CZEGenericAdjust;
using CZEWarholAdjust = CZEGenericAdjust;
using CZEWhiteBalance02Adjust = CZEGenericAdjust;
