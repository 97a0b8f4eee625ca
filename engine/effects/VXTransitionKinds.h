// The transition-filter kinds 1-35 and transition kinds 1-38: kind, class name
// (after "CVXVETFilter" / "CVXVETransition") and framework service, one row
// each in kind order. The two numberings differ (kind 2 is "VXGLVF.TR.Fade.To"
// as a transition filter, "VXGLVF.TR.Wipe.To" as a transition). X(kind, Name,
// service) is expanded for the classes and the factories.
#pragma once

// clang-format off
#define VX_TRANSFILTER_KINDS(X) \
    X(1, Fade, "VXGLVF.Fade") \
    X(2, FadeTo, "VXGLVF.TR.Fade.To") \
    X(3, PushNSpreadTo, "VXGLVF.TR.Push.N.Spread.To") \
    X(4, PullTo, "VXGLVF.TR.Pull.To") \
    X(5, CoverTo, "VXGLVF.TR.Cover.To") \
    X(6, WipeTo, "VXGLVF.TR.Wipe.To") \
    X(7, Doorway, "VXGLVF.TR.Doorway") \
    X(8, SimpleZoom, "VXGLVF.TR.Simple.Zoom") \
    X(9, ComplexZoom, "VXGLVF.TR.Complex.Zoom") \
    X(10, FastShift, "VXGLVF.TR.Fast.Shift") \
    X(11, Pixelate, "VXGLVF.TR.Pixelate") \
    X(12, Morph, "VXGLVF.TR.Morph") \
    X(13, FishEye, "VXGLVF.TR.Fish.Eye") \
    X(14, Sprinkle, "VXGLVF.TR.Sprinkle") \
    X(15, Rotate, "VXGLVF.TR.Rotate") \
    X(16, CubeRotate, "VXGLVF.TR.Cube.Rotate") \
    X(17, SwapRotate, "VXGLVF.TR.Swap.Rotate") \
    X(18, BlindCollect01, "VXGLVF.TR.Blind.Collect.01") \
    X(19, WipeGentlyTo, "VXGLVF.TR.Wipe.Gently.To") \
    X(20, WipeCircle, "VXGLVF.TR.Wipe.Circle") \
    X(21, Wipe2WayDiagonal, "VXGLVF.TR.Wipe.2Way.Diagonal") \
    X(22, WipeBowTie, "VXGLVF.TR.Wipe.Bow.Tie") \
    X(23, WipePinWheel, "VXGLVF.TR.Wipe.Pin.Wheel") \
    X(24, DirectionalWarpTo, "VXGLVF.TR.Directional.Warp.To") \
    X(25, DoomScreen, "VXGLVF.TR.Doom.Screen") \
    X(26, LuminanceMelt, "VXGLVF.TR.Luminance.Melt") \
    X(27, FlyingSharpLines, "VXGLVF.TR.Flying.Sharp.Lines") \
    X(28, SpreadNShrink, "VXGLVF.TR.Spread.And.Shrink") \
    X(29, DiamondOpenClose, "VXGLVF.TR.Diamond.Open.Close") \
    X(30, EllipseOpenClose, "VXGLVF.TR.Ellipse.Open.Close") \
    X(31, CircleOpenClose, "VXGLVF.TR.Circle.Open.Close") \
    X(32, HeartOpenClose, "VXGLVF.TR.Heart.Open.Close") \
    X(33, SplitShift, "VXGLVF.TR.Split.Shift") \
    X(34, BlindBand03, "VXGLVF.TR.Blind.Band.03") \
    X(35, PullTo02, "VXGLVF.TR.Pull.To.02")

#define VX_TRANSITION_KINDS(X) \
    X(1, Fade, "VXGLVF.Fade") \
    X(2, WipeTo, "VXGLVF.TR.Wipe.To") \
    X(3, PushNSpreadTo, "VXGLVF.TR.Push.N.Spread.To") \
    X(4, CoverTo, "VXGLVF.TR.Cover.To") \
    X(5, Doorway, "VXGLVF.TR.Doorway") \
    X(6, Pixelate, "VXGLVF.TR.Pixelate") \
    X(7, Morph, "VXGLVF.TR.Morph") \
    X(8, SimpleZoom, "VXGLVF.TR.Simple.Zoom") \
    X(9, FastShift, "VXGLVF.TR.Fast.Shift") \
    X(10, Sprinkle, "VXGLVF.TR.Sprinkle") \
    X(11, Rotate, "VXGLVF.TR.Rotate") \
    X(12, CubeRotate, "VXGLVF.TR.Cube.Rotate") \
    X(13, SwapRotate, "VXGLVF.TR.Swap.Rotate") \
    X(14, ComplexZoom, "VXGLVF.TR.Complex.Zoom") \
    X(15, BlindCollect01, "VXGLVF.TR.Blind.Collect.01") \
    X(16, BlendPhotoshop, "VXGLVF.TR.Blend.Photoshop") \
    X(17, AlphaLumaMatte, "VXGLVF.TR.Alpha.Luma.Matte") \
    X(18, FadeTo, "VXGLVF.TR.Fade.To") \
    X(19, PullTo, "VXGLVF.TR.Pull.To") \
    X(20, FishEye, "VXGLVF.TR.Fish.Eye") \
    X(21, DisplacementMap, "VXGLVF.TR.Displacement.map") \
    X(22, WipeGentlyTo, "VXGLVF.TR.Wipe.Gently.To") \
    X(23, WipeCircle, "VXGLVF.TR.Wipe.Circle") \
    X(24, Wipe2WayDiagonal, "VXGLVF.TR.Wipe.2Way.Diagonal") \
    X(25, WipeBowTie, "VXGLVF.TR.Wipe.Bow.Tie") \
    X(26, WipePinWheel, "VXGLVF.TR.Wipe.Pin.Wheel") \
    X(27, DirectionalWarpTo, "VXGLVF.TR.Directional.Warp.To") \
    X(28, DoomScreen, "VXGLVF.TR.Doom.Screen") \
    X(29, LuminanceMelt, "VXGLVF.TR.Luminance.Melt") \
    X(30, FlyingSharpLines, "VXGLVF.TR.Flying.Sharp.Lines") \
    X(31, SpreadNShrink, "VXGLVF.TR.Spread.And.Shrink") \
    X(32, DiamondOpenClose, "VXGLVF.TR.Diamond.Open.Close") \
    X(33, EllipseOpenClose, "VXGLVF.TR.Ellipse.Open.Close") \
    X(34, CircleOpenClose, "VXGLVF.TR.Circle.Open.Close") \
    X(35, HeartOpenClose, "VXGLVF.TR.Heart.Open.Close") \
    X(36, SplitShift, "VXGLVF.TR.Split.Shift") \
    X(37, BlindBand03, "VXGLVF.TR.Blind.Band.03") \
    X(38, PullTo02, "VXGLVF.TR.Pull.To.02")
// clang-format on
