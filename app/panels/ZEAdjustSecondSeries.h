// The panels of heart beat to zoom rectangle and the colour filters by
// their own names: each is the generic panel on its base walking its record
// (ZEAdjustSecondSeries.cpp). UI thread only.
#pragma once

#include "ZEGenericAdjust.h"

using CZEHeartBeatAdjust = CZEGenericAdjust;
using CZEImpastoAdjust = CZEGenericAdjust;
using CZEInvertAdjust = CZEGenericAdjust;
using CZEJigsawPuzzleAdjust = CZEGenericAdjust;
using CZELiftGainGammaAdjust = CZEGenericAdjust;
using CZELuminanceAdjust = CZEGenericAdjust;
using CZEMirrorAdjust = CZEGenericAdjust;
using CZEMosaicAdjust = CZEGenericAdjust;
using CZEMultilevelThresholdAdjust = CZEGenericAdjust;
using CZENeon01Adjust = CZEGenericAdjust;
using CZENeon02Adjust = CZEGenericAdjust;
using CZEPosterizeAdjust = CZEGenericAdjust;
using CZERGBNoiseAdjust = CZEGenericAdjust;
using CZERainDropsAdjust = CZEGenericAdjust;
using CZERotoscopeAdjust = CZEGenericAdjust;
using CZEScanLineAdjust = CZEGenericAdjust;
using CZEScreenFlickerAdjust = CZEGenericAdjust;
using CZEShake02Adjust = CZEGenericAdjust;
using CZEShakeAdjust = CZEGenericAdjust;
