// The transition-filter kinds 1-35 and transition kinds 1-38: kind, class name
// and framework service, one row
// each in kind order. The two numberings differ (kind 2 is "VXGLVF.TR.Fade.To"
// as a transition filter, "VXGLVF.TR.Wipe.To" as a transition). X(kind, Name,
// service) is expanded for the classes and the factories.
#pragma once

// clang-format off
#define VX_TRANSFILTER_KINDS(X) \
    X(1, CVXVETFilterFade, "VXGLVF.Fade") \
    X(2, CVXVETFilterFadeTo, "VXGLVF.TR.Fade.To") \
    X(3, CVXVETFilterPushNSpreadTo, "VXGLVF.TR.Push.N.Spread.To") \
    X(4, CVXVETFilterPullTo, "VXGLVF.TR.Pull.To") \
    X(5, CVXVETFilterCoverTo, "VXGLVF.TR.Cover.To") \
    X(6, CVXVETFilterWipeTo, "VXGLVF.TR.Wipe.To") \
    X(7, CVXVETFilterDoorway, "VXGLVF.TR.Doorway") \
    X(8, CVXVETFilterSimpleZoom, "VXGLVF.TR.Simple.Zoom") \
    X(9, CVXVETFilterComplexZoom, "VXGLVF.TR.Complex.Zoom") \
    X(10, CVXVETFilterFastShift, "VXGLVF.TR.Fast.Shift") \
    X(11, CVXVETFilterPixelate, "VXGLVF.TR.Pixelate") \
    X(12, CVXVETFilterMorph, "VXGLVF.TR.Morph") \
    X(13, CVXVETFilterFishEye, "VXGLVF.TR.Fish.Eye") \
    X(14, CVXVETFilterSprinkle, "VXGLVF.TR.Sprinkle") \
    X(15, CVXVETFilterRotate, "VXGLVF.TR.Rotate") \
    X(16, CVXVETFilterCubeRotate, "VXGLVF.TR.Cube.Rotate") \
    X(17, CVXVETFilterSwapRotate, "VXGLVF.TR.Swap.Rotate") \
    X(18, CVXVETFilterBlindCollect01, "VXGLVF.TR.Blind.Collect.01") \
    X(19, CVXVETFilterWipeGentlyTo, "VXGLVF.TR.Wipe.Gently.To") \
    X(20, CVXVETFilterWipeCircle, "VXGLVF.TR.Wipe.Circle") \
    X(21, CVXVETFilterWipe2WayDiagonal, "VXGLVF.TR.Wipe.2Way.Diagonal") \
    X(22, CVXVETFilterWipeBowTie, "VXGLVF.TR.Wipe.Bow.Tie") \
    X(23, CVXVETFilterWipePinWheel, "VXGLVF.TR.Wipe.Pin.Wheel") \
    X(24, CVXVETFilterDirectionalWarpTo, "VXGLVF.TR.Directional.Warp.To") \
    X(25, CVXVETFilterDoomScreen, "VXGLVF.TR.Doom.Screen") \
    X(26, CVXVETFilterLuminanceMelt, "VXGLVF.TR.Luminance.Melt") \
    X(27, CVXVETFilterFlyingSharpLines, "VXGLVF.TR.Flying.Sharp.Lines") \
    X(28, CVXVETFilterSpreadNShrink, "VXGLVF.TR.Spread.And.Shrink") \
    X(29, CVXVETFilterDiamondOpenClose, "VXGLVF.TR.Diamond.Open.Close") \
    X(30, CVXVETFilterEllipseOpenClose, "VXGLVF.TR.Ellipse.Open.Close") \
    X(31, CVXVETFilterCircleOpenClose, "VXGLVF.TR.Circle.Open.Close") \
    X(32, CVXVETFilterHeartOpenClose, "VXGLVF.TR.Heart.Open.Close") \
    X(33, CVXVETFilterSplitShift, "VXGLVF.TR.Split.Shift") \
    X(34, CVXVETFilterBlindBand03, "VXGLVF.TR.Blind.Band.03") \
    X(35, CVXVETFilterPullTo02, "VXGLVF.TR.Pull.To.02")

// Rows expand one after another with no separator, so X has to supply its own semicolon or comma.
// Every row but the last ends in a backslash, and a line comment inside the list would swallow the
// rows after it. A kind must not be carried from one list to the other: only 1 and 3 name the same
// service in both, while "VXGLVF.TR.Cover.To" is 5 as a filter and 4 here. Kinds 16, 17 and 21
// have no filter counterpart; from 22 on, each kind is the filter's plus 3.
#define VX_TRANSITION_KINDS(X) \
    X(1, CVXVETransitionFade, "VXGLVF.Fade") \
    X(2, CVXVETransitionWipeTo, "VXGLVF.TR.Wipe.To") \
    X(3, CVXVETransitionPushNSpreadTo, "VXGLVF.TR.Push.N.Spread.To") \
    X(4, CVXVETransitionCoverTo, "VXGLVF.TR.Cover.To") \
    X(5, CVXVETransitionDoorway, "VXGLVF.TR.Doorway") \
    X(6, CVXVETransitionPixelate, "VXGLVF.TR.Pixelate") \
    X(7, CVXVETransitionMorph, "VXGLVF.TR.Morph") \
    X(8, CVXVETransitionSimpleZoom, "VXGLVF.TR.Simple.Zoom") \
    X(9, CVXVETransitionFastShift, "VXGLVF.TR.Fast.Shift") \
    X(10, CVXVETransitionSprinkle, "VXGLVF.TR.Sprinkle") \
    X(11, CVXVETransitionRotate, "VXGLVF.TR.Rotate") \
    X(12, CVXVETransitionCubeRotate, "VXGLVF.TR.Cube.Rotate") \
    X(13, CVXVETransitionSwapRotate, "VXGLVF.TR.Swap.Rotate") \
    X(14, CVXVETransitionComplexZoom, "VXGLVF.TR.Complex.Zoom") \
    X(15, CVXVETransitionBlindCollect01, "VXGLVF.TR.Blind.Collect.01") \
    X(16, CVXVETransitionBlendPhotoshop, "VXGLVF.TR.Blend.Photoshop") \
    X(17, CVXVETransitionAlphaLumaMatte, "VXGLVF.TR.Alpha.Luma.Matte") \
    X(18, CVXVETransitionFadeTo, "VXGLVF.TR.Fade.To") \
    X(19, CVXVETransitionPullTo, "VXGLVF.TR.Pull.To") \
    X(20, CVXVETransitionFishEye, "VXGLVF.TR.Fish.Eye") \
    X(21, CVXVETransitionDisplacementMap, "VXGLVF.TR.Displacement.map") \
    X(22, CVXVETransitionWipeGentlyTo, "VXGLVF.TR.Wipe.Gently.To") \
    X(23, CVXVETransitionWipeCircle, "VXGLVF.TR.Wipe.Circle") \
    X(24, CVXVETransitionWipe2WayDiagonal, "VXGLVF.TR.Wipe.2Way.Diagonal") \
    X(25, CVXVETransitionWipeBowTie, "VXGLVF.TR.Wipe.Bow.Tie") \
    X(26, CVXVETransitionWipePinWheel, "VXGLVF.TR.Wipe.Pin.Wheel") \
    X(27, CVXVETransitionDirectionalWarpTo, "VXGLVF.TR.Directional.Warp.To") \
    X(28, CVXVETransitionDoomScreen, "VXGLVF.TR.Doom.Screen") \
    X(29, CVXVETransitionLuminanceMelt, "VXGLVF.TR.Luminance.Melt") \
    X(30, CVXVETransitionFlyingSharpLines, "VXGLVF.TR.Flying.Sharp.Lines") \
    X(31, CVXVETransitionSpreadNShrink, "VXGLVF.TR.Spread.And.Shrink") \
    X(32, CVXVETransitionDiamondOpenClose, "VXGLVF.TR.Diamond.Open.Close") \
    X(33, CVXVETransitionEllipseOpenClose, "VXGLVF.TR.Ellipse.Open.Close") \
    X(34, CVXVETransitionCircleOpenClose, "VXGLVF.TR.Circle.Open.Close") \
    X(35, CVXVETransitionHeartOpenClose, "VXGLVF.TR.Heart.Open.Close") \
    X(36, CVXVETransitionSplitShift, "VXGLVF.TR.Split.Shift") \
    X(37, CVXVETransitionBlindBand03, "VXGLVF.TR.Blind.Band.03") \
    X(38, CVXVETransitionPullTo02, "VXGLVF.TR.Pull.To.02")
// clang-format on
