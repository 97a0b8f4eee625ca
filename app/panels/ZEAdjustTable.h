// The panel factory's table: the head of every panel's record (kind,
// index, class name, dialog template, base, title and key-frame bar), one
// row per effect identity in kind and index order:
// four colour filters, every video effect, three audio filters. The family
// files give the rows of their panels by the same identity
// (ZE_AdjustRowsOf); a head without rows is shown by the fallback panel.
// Constant data, any thread.
#pragma once

#include <span>
#include <string_view>

#include "ZEAdjustRecords.h"
#include "ZEEIFEffectRecords.h"

// The records leave unnamed fields at their defaults (GCC 12 warns of
// that in designated initializers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// The transform, passing-bokeh, magic-particles, overlap and scatter panels
// take titles of their own (9890-9894), since 6043, 6586, 6587, 7060 and
// 7097 already name the effect category "Basic", the file choosers' two
// filters, a trans-filter position and a transition group.
// clang-format off
inline constexpr SZE_ADJUST_RECORD kZEAdjustHeads[] = {
    {.kind = 0, .index = 0, .className = "CZESepiaAdjust", .templateId = 149, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6053},
    {.kind = 0, .index = 1, .className = "CZEGrayAdjust", .templateId = 156, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6052},
    {.kind = 0, .index = 4, .className = "CZEMultilevelThresholdAdjust", .templateId = 172, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6215},
    {.kind = 0, .index = 5, .className = "CZEHueSaturationBrightnessAdjust", .templateId = 205, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6219, .keyFrameBar = true},
    {.kind = 1, .index = 0, .className = "CZEMirrorAdjust", .templateId = 157, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6071},
    {.kind = 1, .index = 1, .className = "CZEFlipAdjust", .templateId = 146, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6048},
    {.kind = 1, .index = 2, .className = "CZETransformAdjust", .templateId = 138, .base = ZE_ADJ_BASE_PLAIN, .titleText = 9890, .keyFrameBar = true},
    {.kind = 1, .index = 3, .className = "CZEConfettiAdjust", .templateId = 141, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6059},
    {.kind = 1, .index = 4, .className = "CZE4ScreenAdjust", .templateId = 140, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6019},
    {.kind = 1, .index = 5, .className = "CZEFloatShape01Adjust", .templateId = 139, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6021},
    {.kind = 1, .index = 6, .className = "CZEFloatShape02Adjust", .templateId = 229, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6380},
    {.kind = 1, .index = 7, .className = "CZEDiagonalSlopeSlidingAdjust", .templateId = 151, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6024},
    {.kind = 1, .index = 8, .className = "CZEDiagonalSlopeSliding02Adjust", .templateId = 294, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6607},
    {.kind = 1, .index = 9, .className = "CZEDiagonalSlopeSliding03Adjust", .templateId = 299, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6666},
    {.kind = 1, .index = 10, .className = "CZETrimPathLineAdjust", .templateId = 161, .base = ZE_ADJ_BASE_RECT, .titleText = 6677, .keyFrameBar = true},
    {.kind = 1, .index = 11, .className = "CZETrimPathRectAdjust", .templateId = 163, .base = ZE_ADJ_BASE_RECT, .titleText = 6678, .keyFrameBar = true},
    {.kind = 1, .index = 12, .className = "CZETrimPathCircleAdjust", .templateId = 162, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6679, .keyFrameBar = true},
    {.kind = 1, .index = 13, .className = "CZEColorLevelsAdjust", .templateId = 166, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6058},
    {.kind = 1, .index = 14, .className = "CZEWhiteBalanceAdjust", .templateId = 165, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6110},
    {.kind = 1, .index = 15, .className = "CZERainDropsAdjust", .templateId = 167, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6172},
    {.kind = 1, .index = 16, .className = "CZEShapeMaskBlurAdjust", .templateId = 168, .base = ZE_ADJ_BASE_RECT, .titleText = 6175, .keyFrameBar = true},
    {.kind = 1, .index = 17, .className = "CZECRTTurnOffAdjust", .templateId = 170, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6184},
    {.kind = 1, .index = 18, .className = "CZEColorMonochromeAdjust", .templateId = 175, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6218},
    {.kind = 1, .index = 19, .className = "CZEBlurAdjust", .templateId = 204, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6250},
    {.kind = 1, .index = 20, .className = "CZESharpenAdjust", .templateId = 210, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6251},
    {.kind = 1, .index = 21, .className = "CZEBlurCollectsAdjust", .templateId = 211, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6174},
    {.kind = 1, .index = 22, .className = "CZEInvertAdjust", .templateId = 212, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6257},
    {.kind = 1, .index = 23, .className = "CZEIsolateAdjust", .templateId = 213, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6275},
    {.kind = 1, .index = 24, .className = "CZEEmboss01Adjust", .templateId = 214, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6276},
    {.kind = 1, .index = 25, .className = "CZEEmboss02Adjust", .templateId = 215, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6277},
    {.kind = 1, .index = 26, .className = "CZEBrightnessContrastAdjust", .templateId = 216, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6284},
    {.kind = 1, .index = 27, .className = "CZEColorBalanceAdjust", .templateId = 217, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6285},
    {.kind = 1, .index = 28, .className = "CZELiftGainGammaAdjust", .templateId = 218, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6286},
    {.kind = 1, .index = 29, .className = "CZEExposureAdjust", .templateId = 220, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6079},
    {.kind = 1, .index = 30, .className = "CZEDuotoneAdjust", .templateId = 219, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6287},
    {.kind = 1, .index = 31, .className = "CZEMosaicAdjust", .templateId = 221, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6302},
    {.kind = 1, .index = 32, .className = "CZEBillboardAdjust", .templateId = 222, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6303},
    {.kind = 1, .index = 33, .className = "CZEOldVideoAdjust", .templateId = 223, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6306},
    {.kind = 1, .index = 34, .className = "CZERGBNoiseAdjust", .templateId = 224, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6313},
    {.kind = 1, .index = 35, .className = "CZEPerspective4PosAdjust", .templateId = 225, .base = ZE_ADJ_BASE_POLY, .titleText = 6314, .keyFrameBar = true},
    {.kind = 1, .index = 36, .className = "CZESnow01Adjust", .templateId = 227, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6205},
    {.kind = 1, .index = 37, .className = "CZESnow02Adjust", .templateId = 228, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6206},
    {.kind = 1, .index = 38, .className = "CZECartoon01Adjust", .templateId = 226, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6208},
    {.kind = 1, .index = 39, .className = "CZECartoon02Adjust", .templateId = 268, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6536},
    {.kind = 1, .index = 40, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6322},
    {.kind = 1, .index = 41, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6323},
    {.kind = 1, .index = 42, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6324},
    {.kind = 1, .index = 43, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6325},
    {.kind = 1, .index = 44, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6326},
    {.kind = 1, .index = 45, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6327},
    {.kind = 1, .index = 46, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6328},
    {.kind = 1, .index = 47, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6329},
    {.kind = 1, .index = 48, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6330},
    {.kind = 1, .index = 49, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6331},
    {.kind = 1, .index = 50, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6332},
    {.kind = 1, .index = 51, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6333},
    {.kind = 1, .index = 52, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6334},
    {.kind = 1, .index = 53, .className = "CZELookupTableAdjust", .templateId = 232, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6335},
    {.kind = 1, .index = 54, .className = "CZERain01Adjust", .templateId = 230, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6389},
    {.kind = 1, .index = 55, .className = "CZERain02Adjust", .templateId = 231, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6390},
    {.kind = 1, .index = 56, .className = "CZEBeautify01Adjust", .templateId = 233, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6394},
    {.kind = 1, .index = 57, .className = "CZEBeautify02Adjust", .templateId = 234, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6395},
    {.kind = 1, .index = 58, .className = "CZETintAdjust", .templateId = 237, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6396},
    {.kind = 1, .index = 59, .className = "CZELuminanceAdjust", .templateId = 235, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6397},
    {.kind = 1, .index = 60, .className = "CZEVibranceAdjust", .templateId = 236, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6398},
    {.kind = 1, .index = 61, .className = "CZESkinToneAdjust", .templateId = 238, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6399},
    {.kind = 1, .index = 62, .className = "CZEVideoWall01Adjust", .templateId = 239, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6404},
    {.kind = 1, .index = 63, .className = "CZEVideoWall02Adjust", .templateId = 240, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6405},
    {.kind = 1, .index = 64, .className = "CZEBumpMappingGrungeAdjust", .templateId = 244, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6436},
    {.kind = 1, .index = 65, .className = "CZEBumpMappingGrunge02Adjust", .templateId = 310, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6772},
    {.kind = 1, .index = 66, .className = "CZEBumpMappingSeamlessAdjust", .templateId = 241, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6437},
    {.kind = 1, .index = 67, .className = "CZEFlyingPetalsAdjust", .templateId = 243, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6432},
    {.kind = 1, .index = 68, .className = "CZETransparentScreenAdjust", .templateId = 249, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6438},
    {.kind = 1, .index = 69, .className = "CZEConcentratedLineAdjust", .templateId = 251, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6440},
    {.kind = 1, .index = 70, .className = "CZEBloomAdjust", .templateId = 256, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6448},
    {.kind = 1, .index = 71, .className = "CZEWarholAdjust", .templateId = 255, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6449},
    {.kind = 1, .index = 72, .className = "CZERectCircleMaskAdjust", .templateId = 258, .base = ZE_ADJ_BASE_RECT, .titleText = 6472},
    {.kind = 1, .index = 73, .className = "CZEOutFocusAdjust", .templateId = 259, .base = ZE_ADJ_BASE_RECT, .titleText = 6473},
    {.kind = 1, .index = 74, .className = "CZEToyCameraAdjust", .templateId = 260, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6474},
    {.kind = 1, .index = 75, .className = "CZECrop4PointsAdjust", .templateId = 261, .base = ZE_ADJ_BASE_POLY, .titleText = 6478},
    {.kind = 1, .index = 76, .className = "CZECropCircleAdjust", .templateId = 269, .base = ZE_ADJ_BASE_RECT, .titleText = 6537},
    {.kind = 1, .index = 77, .className = "CZECropRectAdjust", .templateId = 270, .base = ZE_ADJ_BASE_RECT, .titleText = 6542},
    {.kind = 1, .index = 78, .className = "CZEChromakey01Adjust", .templateId = 262, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6527},
    {.kind = 1, .index = 79, .className = "CZEChromakey02Adjust", .templateId = 314, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6793},
    {.kind = 1, .index = 80, .className = "CZEPerlinWaterColorAdjust", .templateId = 264, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6534},
    {.kind = 1, .index = 81, .className = "CZEInkSplatterAdjust", .templateId = 263, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6530},
    {.kind = 1, .index = 82, .className = "CZENoiseFilmGrainAdjust", .templateId = 265, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6531},
    {.kind = 1, .index = 83, .className = "CZEDeNoiseAdjust", .templateId = 266, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6532},
    {.kind = 1, .index = 84, .className = "CZEPosterizeAdjust", .templateId = 267, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6533},
    {.kind = 1, .index = 85, .className = "CZEZoomRectAdjust", .templateId = 271, .base = ZE_ADJ_BASE_RECT, .titleText = 6551, .keyFrameBar = true},
    {.kind = 1, .index = 86, .className = "CZEGlitch01Adjust", .templateId = 272, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6553},
    {.kind = 1, .index = 87, .className = "CZEGlitch02Adjust", .templateId = 273, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6556},
    {.kind = 1, .index = 88, .className = "CZEGlitch03Adjust", .templateId = 274, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6557},
    {.kind = 1, .index = 89, .className = "CZEDoorwayAdjust", .templateId = 275, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6558},
    {.kind = 1, .index = 90, .className = "CZEFlipRollAdjust", .templateId = 277, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6565},
    {.kind = 1, .index = 91, .className = "CZEBlinkingAdjust", .templateId = 276, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6566},
    {.kind = 1, .index = 92, .className = "CZEScreenFlickerAdjust", .templateId = 278, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6567},
    {.kind = 1, .index = 93, .className = "CZEGarland01Adjust", .templateId = 280, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6573},
    {.kind = 1, .index = 94, .className = "CZEBrilliantAdjust", .templateId = 279, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6574},
    {.kind = 1, .index = 95, .className = "CZECropScaleAdjust", .templateId = 281, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6577, .keyFrameBar = true},
    {.kind = 1, .index = 96, .className = "CZETremblingAdjust", .templateId = 282, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6578},
    {.kind = 1, .index = 97, .className = "CZEPassingBokehAdjust", .templateId = 283, .base = ZE_ADJ_BASE_PLAIN, .titleText = 9891},
    {.kind = 1, .index = 98, .className = "CZEMagicParticlesAdjust", .templateId = 285, .base = ZE_ADJ_BASE_PLAIN, .titleText = 9892},
    {.kind = 1, .index = 99, .className = "CZEVignetteCircleAdjust", .templateId = 284, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6588},
    {.kind = 1, .index = 100, .className = "CZESpurtingHeartAdjust", .templateId = 286, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6589},
    {.kind = 1, .index = 101, .className = "CZERisingBokeh01Adjust", .templateId = 287, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6593},
    {.kind = 1, .index = 102, .className = "CZERisingBokeh02Adjust", .templateId = 289, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6594},
    {.kind = 1, .index = 103, .className = "CZEFallingDownBokehAdjust", .templateId = 288, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6595},
    {.kind = 1, .index = 104, .className = "CZESparksFromFireAdjust", .templateId = 290, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6596},
    {.kind = 1, .index = 105, .className = "CZELetterBoxAdjust", .templateId = 291, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6601},
    {.kind = 1, .index = 106, .className = "CZEGradationRectAdjust", .templateId = 292, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6602},
    {.kind = 1, .index = 107, .className = "CZETravelingMistAdjust", .templateId = 293, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6606},
    {.kind = 1, .index = 108, .className = "CZEHaloAdjust", .templateId = 303, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6609},
    {.kind = 1, .index = 109, .className = "CZEConcentricCircle4Adjust", .templateId = 308, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6702},
    {.kind = 1, .index = 110, .className = "CZEFarNNearAdjust", .templateId = 309, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6705, .keyFrameBar = true},
    {.kind = 1, .index = 111, .className = "CZEOverlayColorLinear2Adjust", .templateId = 315, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6222},
    {.kind = 1, .index = 112, .className = "CZEOverlayColorRadial2Adjust", .templateId = 316, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6223},
    {.kind = 1, .index = 113, .className = "CZEOverlayColorLinear3Adjust", .templateId = 317, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6224},
    {.kind = 1, .index = 114, .className = "CZEOverlayColorRadial3Adjust", .templateId = 318, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6225},
    {.kind = 1, .index = 115, .className = "CZEWavingFlag01Adjust", .templateId = 324, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6822},
    {.kind = 1, .index = 116, .className = "CZECropRectMaskAdjust", .templateId = 325, .base = ZE_ADJ_BASE_RECT, .titleText = 6824, .keyFrameBar = true},
    {.kind = 1, .index = 117, .className = "CZEBlinking02Adjust", .templateId = 328, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6828},
    {.kind = 1, .index = 118, .className = "CZEScanLineAdjust", .templateId = 329, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6830},
    {.kind = 1, .index = 119, .className = "CZEMakeBorderAdjust", .templateId = 330, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6831},
    {.kind = 1, .index = 120, .className = "CZEWaterReflectionAdjust", .templateId = 331, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6832},
    {.kind = 1, .index = 121, .className = "CZENeon01Adjust", .templateId = 332, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6841},
    {.kind = 1, .index = 122, .className = "CZENeon02Adjust", .templateId = 333, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6842},
    {.kind = 1, .index = 123, .className = "CZECropCircleMaskAdjust", .templateId = 327, .base = ZE_ADJ_BASE_RECT, .titleText = 6849, .keyFrameBar = true},
    {.kind = 1, .index = 124, .className = "CZECrop4PointsMaskAdjust", .templateId = 399, .base = ZE_ADJ_BASE_POLY, .titleText = 6856, .keyFrameBar = true},
    {.kind = 1, .index = 125, .className = "CZEGaussAdjust", .templateId = 341, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6867},
    {.kind = 1, .index = 126, .className = "CZEFadeInFromColorAdjust", .templateId = 342, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6022},
    {.kind = 1, .index = 127, .className = "CZEFadeOutToColorAdjust", .templateId = 343, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6023},
    {.kind = 1, .index = 128, .className = "CZESpace01Adjust", .templateId = 344, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6868},
    {.kind = 1, .index = 129, .className = "CZESpace02Adjust", .templateId = 345, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6869},
    {.kind = 1, .index = 130, .className = "CZEUnderWater01Adjust", .templateId = 346, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6870},
    {.kind = 1, .index = 131, .className = "CZEUnderWater02Adjust", .templateId = 347, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6871},
    {.kind = 1, .index = 132, .className = "CZEUFOAdjust", .templateId = 348, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6872},
    {.kind = 1, .index = 133, .className = "CZERadialAdjust", .templateId = 349, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6873},
    {.kind = 1, .index = 134, .className = "CZEStripes01Adjust", .templateId = 350, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6874},
    {.kind = 1, .index = 135, .className = "CZEStripes02Adjust", .templateId = 351, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6875},
    {.kind = 1, .index = 136, .className = "CZEWhiteBalance02Adjust", .templateId = 352, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6934},
    {.kind = 1, .index = 137, .className = "CZEGrungeVignetteAdjust", .templateId = 353, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6956},
    {.kind = 1, .index = 138, .className = "CZEDropShadowAdjust", .templateId = 354, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6962},
    {.kind = 1, .index = 139, .className = "CZEShakeAdjust", .templateId = 355, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6307},
    {.kind = 1, .index = 140, .className = "CZEHeartBeatAdjust", .templateId = 357, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6965},
    {.kind = 1, .index = 141, .className = "CZEPendulumAdjust", .templateId = 358, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6966},
    {.kind = 1, .index = 142, .className = "CZEOldTVAdjust", .templateId = 360, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6968},
    {.kind = 1, .index = 143, .className = "CZERotoscopeAdjust", .templateId = 361, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6980},
    {.kind = 1, .index = 144, .className = "CZETVNoiseAdjust", .templateId = 362, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6982},
    {.kind = 1, .index = 145, .className = "CZENoiseFadeAdjust", .templateId = 363, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6986},
    {.kind = 1, .index = 146, .className = "CZEShake02Adjust", .templateId = 364, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6989},
    {.kind = 1, .index = 147, .className = "CZEHalftoneAdjust", .templateId = 365, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6993},
    {.kind = 1, .index = 148, .className = "CZEComicHalftoneAdjust", .templateId = 366, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6994},
    {.kind = 1, .index = 149, .className = "CZEWavingFlag02Adjust", .templateId = 367, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6998},
    {.kind = 1, .index = 150, .className = "CZEWaveletAdjust", .templateId = 368, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6999},
    {.kind = 1, .index = 151, .className = "CZETonemapAdjust", .templateId = 369, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7000},
    {.kind = 1, .index = 152, .className = "CZEConcentratedLine02Adjust", .templateId = 370, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7008},
    {.kind = 1, .index = 153, .className = "CZEImpastoAdjust", .templateId = 371, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7009},
    {.kind = 1, .index = 154, .className = "CZECartoonEdgeAdjust", .templateId = 372, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7010},
    {.kind = 1, .index = 155, .className = "CZECartoon03Adjust", .templateId = 373, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7011},
    {.kind = 1, .index = 156, .className = "CZECartoon04Adjust", .templateId = 374, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7013},
    {.kind = 1, .index = 157, .className = "CZEEmboss03Adjust", .templateId = 375, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7014},
    {.kind = 1, .index = 158, .className = "CZEDeLogoAdjust", .templateId = 376, .base = ZE_ADJ_BASE_RECT, .titleText = 7015},
    {.kind = 1, .index = 159, .className = "CZEDeNoise02Adjust", .templateId = 377, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7017},
    {.kind = 1, .index = 160, .className = "CZEToningAdjust", .templateId = 378, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7030},
    {.kind = 1, .index = 161, .className = "CZEHalo02Adjust", .templateId = 379, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6609},
    {.kind = 1, .index = 162, .className = "CZEWave01Adjust", .templateId = 380, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6279},
    {.kind = 1, .index = 163, .className = "CZEWave02Adjust", .templateId = 381, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7039},
    {.kind = 1, .index = 164, .className = "CZEPagePeelAdjust", .templateId = 382, .base = ZE_ADJ_BASE_POLY, .titleText = 7042, .keyFrameBar = true},
    {.kind = 1, .index = 165, .className = "CZEPageCurlAdjust", .templateId = 383, .base = ZE_ADJ_BASE_POLY, .titleText = 7043, .keyFrameBar = true},
    {.kind = 1, .index = 166, .className = "CZEMagnifyingGlassAdjust", .templateId = 385, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7048, .keyFrameBar = true},
    {.kind = 1, .index = 167, .className = "CZEGlitch04Adjust", .templateId = 386, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7055},
    {.kind = 1, .index = 168, .className = "CZEOverlapAdjust", .templateId = 387, .base = ZE_ADJ_BASE_PLAIN, .titleText = 9893},
    {.kind = 1, .index = 169, .className = "CZEPIPAdjust", .templateId = 390, .base = ZE_ADJ_BASE_RECT, .titleText = 7064},
    {.kind = 1, .index = 170, .className = "CZEPIPAspectAdjust", .templateId = 391, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7067},
    {.kind = 1, .index = 171, .className = "CZEExplosiveTurbulentNoiseAdjust", .templateId = 392, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7073},
    {.kind = 1, .index = 172, .className = "CZEGlowAdjust", .templateId = 393, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7088},
    {.kind = 1, .index = 173, .className = "CZELightLeakAdjust", .templateId = 412, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7090},
    {.kind = 1, .index = 174, .className = "CZEScatterAdjust", .templateId = 413, .base = ZE_ADJ_BASE_PLAIN, .titleText = 9894},
    {.kind = 1, .index = 175, .className = "CZEWiggleAdjust", .templateId = 415, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7100},
    {.kind = 1, .index = 176, .className = "CZENoiseVignetteAdjust", .templateId = 416, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7107},
    {.kind = 1, .index = 177, .className = "CZEInnerGlowAdjust", .templateId = 417, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7112},
    {.kind = 1, .index = 178, .className = "CZEUnmultAdjust", .templateId = 418, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7113},
    {.kind = 1, .index = 179, .className = "CZETritoneAdjust", .templateId = 419, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7172},
    {.kind = 1, .index = 180, .className = "CZEIsolateMaskAdjust", .templateId = 420, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7177},
    {.kind = 1, .index = 181, .className = "CZEUnmult02Adjust", .templateId = 422, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7183},
    {.kind = 1, .index = 182, .className = "CZERoughenEdgeAdjust", .templateId = 423, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7184},
    {.kind = 1, .index = 183, .className = "CZEFillColorAdjust", .templateId = 424, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7185},
    {.kind = 1, .index = 184, .className = "CZEPassBy01Adjust", .templateId = 426, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7188},
    {.kind = 1, .index = 185, .className = "CZEFlameAdjust", .templateId = 433, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7240},
    {.kind = 1, .index = 186, .className = "CZEFractalNoiseAdjust", .templateId = 434, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7244, .keyFrameBar = true},
    {.kind = 1, .index = 187, .className = "CZEColoramaAdjust", .templateId = 447, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7384},
    {.kind = 1, .index = 188, .className = "CZEColormapAdjust", .templateId = 448, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7426},
    {.kind = 1, .index = 189, .className = "CZEDirectionalBlurAdjust", .templateId = 451, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7451, .keyFrameBar = true},
    {.kind = 1, .index = 190, .className = "CZESphereAdjust", .templateId = 452, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7467},
    {.kind = 1, .index = 191, .className = "CZECubeAdjust", .templateId = 455, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7472},
    {.kind = 1, .index = 192, .className = "CZEStretchAdjust", .templateId = 456, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7475},
    {.kind = 1, .index = 193, .className = "CZETurbulentDisplaceAdjust", .templateId = 457, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7476, .keyFrameBar = true},
    {.kind = 1, .index = 194, .className = "CZEBokehBlurAdjust", .templateId = 460, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7480, .keyFrameBar = true},
    {.kind = 1, .index = 195, .className = "CZEShockWaveAdjust", .templateId = 461, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7481},
    {.kind = 1, .index = 196, .className = "CZECylinderAdjust", .templateId = 498, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7743},
    {.kind = 1, .index = 197, .className = "CZEStretchingFadeAdjust", .templateId = 499, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7744},
    {.kind = 1, .index = 198, .className = "CZEGridFlipFadeAdjust", .templateId = 500, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7746},
    {.kind = 1, .index = 199, .className = "CZECheckerboardFadeAdjust", .templateId = 501, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7747},
    {.kind = 1, .index = 200, .className = "CZECrosshatchAdjust", .templateId = 502, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7748},
    {.kind = 1, .index = 201, .className = "CZEJigsawPuzzleAdjust", .templateId = 503, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7749},
    {.kind = 1, .index = 202, .className = "CZEBezierWarpAdjust", .templateId = 504, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7750},
    {.kind = 1, .index = 203, .className = "CZECircularSectorAdjust", .templateId = 505, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7753, .keyFrameBar = true},
    {.kind = 1, .index = 204, .className = "CZECropRoundedRectMaskAdjust", .templateId = 506, .base = ZE_ADJ_BASE_RECT, .titleText = 7755, .keyFrameBar = true},
    {.kind = 1, .index = 205, .className = "CZECropStarMaskAdjust", .templateId = 507, .base = ZE_ADJ_BASE_RECT, .titleText = 7756, .keyFrameBar = true},
    {.kind = 1, .index = 206, .className = "CZESwirlFadeAdjust", .templateId = 510, .base = ZE_ADJ_BASE_PLAIN, .titleText = 7759},
    {.kind = 2, .index = 0, .className = "CZEDurationAdjust", .templateId = 164, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6022},
    {.kind = 2, .index = 1, .className = "CZEDurationAdjust", .templateId = 164, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6023},
    {.kind = 2, .index = 2, .className = "CZEGainAdjust", .templateId = 397, .base = ZE_ADJ_BASE_PLAIN, .titleText = 6278, .keyFrameBar = true},
};
// clang-format on
#pragma GCC diagnostic pop
inline constexpr int ZE_ADJUST_HEAD_COUNT = int(std::size(kZEAdjustHeads));

namespace zeadjust {

// Counts the heads of one kind by a full pass over kZEAdjustHeads, so it doesn't depend on the
// order of the rows. With the present table kind 0 gives 4, kind 1 gives 207 and kind 2 gives 3; a
// kind that no row uses gives 0 and is not an error. Being constexpr, it can stand in the
// static_assert below, where the count of kind 1 is compared with ZE_VIDEO_EFFECT_COUNT. A count
// says nothing about which indices are present, so that assertion pairs it with VideoRowsGapFree.
constexpr int CountOfKind(int kind)
{
    // The total starts at zero and is an int, the type ZE_ADJUST_HEAD_COUNT is also cast to, so
    // that counts can be compared without mixing signed and unsigned values.
    int n = 0;
    // Goes through the whole table without stopping at the end of a kind's block. An early stop
    // would be right only while the rows are sorted by kind, which HeadsInOrder checks separately;
    // this way a misplaced row is still counted, and a wrong order is reported by the order
    // assertion alone and not by a misleading count as well.
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
        n += head.kind == kind ? 1 : 0;
    // The result lies between 0 and ZE_ADJUST_HEAD_COUNT. The counts of kinds 0, 1 and 2 add up to
    // the whole table, 4 + 207 + 3 = 214, since no row has another kind.
    return n;
}

// Tells whether the heads rise strictly by kind and, within a kind, by index. Strictness does two
// jobs at once: it fixes the order and it rules out two rows for the same identity, so a search by
// kind and index can match one row at most. RecordsMatchHeads relies on that. Gaps are allowed
// here, as the colour filters need them: their indices are 0, 1, 4 and 5. For the video effects
// VideoRowsGapFree adds the stricter rule.
constexpr bool HeadsInOrder()
{
    // Starts at 1 because each step looks back at row i - 1; starting at 0 would read before the
    // array, which a constant expression rejects. Comparing neighbours is enough for the whole
    // table, since the order is transitive: 214 rows need 213 comparisons. A table of a single row
    // would pass without any comparison.
    for (int i = 1; i < ZE_ADJUST_HEAD_COUNT; ++i) {
        // The earlier row of the pair. Both rows are taken by reference, so the records are
        // compared in place and not copied.
        const SZE_ADJUST_RECORD& a = kZEAdjustHeads[i - 1];
        // The later row of the pair, which must have the greater kind, or the same kind and a
        // greater index. On the next step it becomes the earlier row, so every row but the first
        // and the last is checked against both its neighbours.
        const SZE_ADJUST_RECORD& b = kZEAdjustHeads[i];
        // Fails on a falling kind, or on an index that doesn't rise within one kind. From kind 0,
        // index 5 to kind 1, index 0 the index drops, but neither part of the test holds, because
        // the kinds differ and rise; so each kind may start again at 0. From index 1 to index 4 of
        // kind 0 the test passes too. Two rows of kind 1 with index 40 would fail through the >=,
        // and a row of kind 1 placed after the audio filters would fail through the first part.
        if (a.kind > b.kind || (a.kind == b.kind && a.index >= b.index))
            return false;
    }
    // Reached only when no neighbouring pair broke the order, so true also means that no identity
    // occurs twice.
    return true;
}

// Every panel's header shows a title text of its own.
constexpr bool EveryHeadHasATitle()
{
    // Asks only that the text number is above 0; it doesn't ask that the numbers differ. Several
    // rows do share one: 6022 serves kind 1, index 126 and kind 2, index 0, and 6609 serves the
    // video effects 108 and 161. A title number therefore can't be used to find a row; only kind
    // and index together do that. Nor does the check show that a text exists for the number, which
    // this table can't know.
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
        if (head.titleText <= 0)
            return false;
    // True means that all rows, of all three kinds, passed. The loop leaves at the first row
    // without a positive number, so a false result doesn't tell which row it was; look for a head
    // added or changed last.
    return true;
}

// Every video index from 0 has its row, in order.
constexpr bool VideoRowsGapFree()
{
    // The index the next video row must have. It starts at 0 and grows by one for each video row
    // met, so after a full pass without failure it equals the number of video rows, 207 with the
    // present table.
    int next = 0;
    // The order of the two conditions matters: && evaluates the increment only for rows of kind 1,
    // so colour and audio filters leave the expected index alone. The four colour filter rows pass
    // by with next still 0; then video row 0 is compared with 0 and next becomes 1, row 1 is
    // compared with 1, and so on up to row 206. If row 50 were taken out, row 51 would be compared
    // with 50 and the check would fail there. Swapping the conditions would count the filters too
    // and fail on the first video row.
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
        if (head.kind == 1 && head.index != next++)
            return false;
    // True says the video rows run 0, 1, 2 and so on without a gap, a repeat or a swap, but not
    // where they should end. A table whose last video row is missing would still give true, and so
    // would one with no video rows at all. The assertion on ZE_VIDEO_EFFECT_COUNT closes that end.
    return true;
}

} // namespace zeadjust

// The total has to be raised by hand with each row added, which makes adding or losing a row a
// deliberate step: 4 colour filters, 207 video effects and 3 audio filters make 214. The assertion
// on the video effects watches only kind 1, so for the colour and audio filters this total is the
// one check here that notices a dropped row. Like the assertions after it, it is evaluated in
// every source file that includes this header, and a failure stops the build.
static_assert(ZE_ADJUST_HEAD_COUNT == 214, "four colour filters, the video effects and three audio filters");
// A new row must go to its sorted place, not simply to the end of the table: the next video effect
// belongs after kind 1, index 206 and before kind 2, index 0. Placed after the audio filters it
// would break this assertion, although the total would still be right.
static_assert(zeadjust::HeadsInOrder(), "one head per identity, in kind and index order");
// Guards the head's titleText alone. RecordsMatchHeads doesn't compare titles, so the title in
// this table is not checked against a series' records, and a change of title here needs no
// matching change there to build.
static_assert(zeadjust::EveryHeadHasATitle(), "every panel's header has its title text");
// The two halves need each other. The count alone would accept 207 rows with a hole and an extra
// index past the end; the gap check alone would accept a table that stops early. Together they
// prove that the video indices are exactly 0 to ZE_VIDEO_EFFECT_COUNT - 1, which is 0 to 206 here.
// Adding a video effect thus takes three changes that must agree: the effect count, a row with the
// next index, and the total asserted above. With only the effect count raised to 208, the first
// half fails.
static_assert(zeadjust::CountOfKind(1) == ZE_VIDEO_EFFECT_COUNT && zeadjust::VideoRowsGapFree(),
              "every video effect has its panel");

namespace zeadjust {

// Every record of a series answers an identity of the heads above with the
// same class, base, template and key-frame bar: the series' records and the
// factory's table cannot drift apart.
constexpr bool RecordsMatchHeads(std::span<const SZE_ADJUST_RECORD> records)
{
    // Takes the records in any order and any number; an empty span gives true, as there is nothing
    // to contradict the heads. The check runs one way only: each record needs a matching head, but
    // a head needs no record, since a head without rows is left to the fallback panel. Two records
    // for the same identity would both pass if both agree with the head, so this doesn't prove
    // that a series is free of duplicates. As a constexpr function it can be used in a
    // static_assert over a constant array of records.
    for (const SZE_ADJUST_RECORD& record : records) {
        // Set anew for each record, so that a match found for one record can't carry over to the
        // next. It stays false when no head has the record's kind and index, for example kind 0,
        // index 2, which makes an unknown identity fail in the same way as a differing field.
        bool found = false;
        // Looks for the head by kind and index and only then compares the other fields. Class and
        // template couldn't serve as the key: the video effects 40 to 53 all use
        // CZELookupTableAdjust with template 232. The result is assigned, not gathered, and the
        // loop runs on after a match; that is sound because HeadsInOrder allows one head per
        // identity, so nothing later overwrites it. Class names are compared as string views, that
        // is by their characters. A record for kind 1, index 10 must have ZE_ADJ_BASE_RECT,
        // template 161, the key-frame bar and CZETrimPathLineAdjust; with ZE_ADJ_BASE_PLAIN found
        // stays false.
        for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
            if (head.kind == record.kind && head.index == record.index)
                found = head.base == record.base && head.templateId == record.templateId &&
                        head.keyFrameBar == record.keyFrameBar &&
                        std::string_view(head.className) == std::string_view(record.className);
        // One bad record settles the answer for the whole series. The result doesn't tell whether
        // the identity was unknown or a field differed, so after a failure compare kind and index
        // first, then class, base, template and key-frame bar. When one of these four is changed
        // in a head, the series' record for that identity must be changed in the same step, or
        // this returns false.
        if (!found)
            return false;
    }
    // Reached when each record found its head and agreed with it. Fields outside the comparison,
    // such as the title, may still differ between record and head.
    return true;
}

} // namespace zeadjust

// The head of (kind, index), or null: the factory's lookup.
const SZE_ADJUST_RECORD* ZE_FindAdjustHead(int kind, int index);
