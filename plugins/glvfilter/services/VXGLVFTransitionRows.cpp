// The transition services as data: for every identifier, its effect class,
// its frame-order counter, the defaults its init callback sets (in order) and
// the form of its per-frame values. Identifiers are the engine's spellings
// and stay as they are.
#include "VXGLVFTransitionRow.h"

#include <iterator>

namespace {

using D = STVXGLVF_FILTER_DEFAULT;

// "mix" comes first on a fade, and only from a creation argument.
constexpr D kDefaultsOverlay[] = {{"_transition_type", 1, false}};
constexpr D kDefaultsFade[] = {{"_transition_type", 1, false}, {"ease.func.type", 0, false}};
constexpr D kDefaultsEased[] = {
    {"_transition_type", 1, false}, {"direction.type", 0, false}, {"reverse", 0, false}, {"ease.func.type", 0, false}};
constexpr D kDefaultsMode[] = {{"_transition_type", 1, false}, {"direction.type", 0, false}, {"reverse", 0, false}};
constexpr D kDefaultsDisplacement[] = {{"_transition_type", 1, false}, {"direction.type", 0, false},
                                       {"reverse", 0, false},          {"Vertical.Intensity", 10, false},
                                       {"Horizontal.Intensity", 10, false}, {"UV.Wrap", 0, false}};

// In registration order. Each row notes its class and what that class is
// handed; the eased rows also get reverse and direction (an int unless said).
constexpr STVXGLVF_TRANSITION_ROW kRows[] = {
    {"VXGLVF.Overlay", 23, 0, EVXGLVF_TFORM_OVERLAY, false, kDefaultsOverlay, std::size(kDefaultsOverlay)}, // Overlay: composites, no values
    {"VXGLVF.Fade", 24, 1, EVXGLVF_TFORM_FADE, false, kDefaultsFade, std::size(kDefaultsFade)}, // TRFade: the two mix weights
    {"VXGLVF.TR.Wipe.To", 178, 2, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeTo: progress, direction as a float
    {"VXGLVF.TR.Push.N.Spread.To", 179, 3, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPushNSpreadTo: progress, direction as a float
    {"VXGLVF.TR.Cover.To", 180, 4, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRCoverTo: progress
    {"VXGLVF.TR.Pull.To", 211, 19, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPullTo: progress
    {"VXGLVF.TR.Doorway", 181, 5, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDoorway: progress
    {"VXGLVF.TR.Pixelate", 182, 6, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPixelate: progress
    {"VXGLVF.TR.Morph", 183, 7, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRMorph: progress
    {"VXGLVF.TR.Simple.Zoom", 184, 8, EVXGLVF_TFORM_EASED, true, kDefaultsEased, std::size(kDefaultsEased)}, // TRSimpleZoom: progress
    {"VXGLVF.TR.Complex.Zoom", 185, 14, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRComplexZoom: progress and frame size
    {"VXGLVF.TR.Fast.Shift", 186, 9, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFastShift: progress and frame size
    {"VXGLVF.TR.Blind.Collect.01", 191, 15, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRBlindCollect01: progress and frame size
    {"VXGLVF.TR.Sprinkle", 187, 10, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSprinkle: progress and frame size
    {"VXGLVF.TR.Rotate", 188, 11, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRRotate: progress and frame size
    {"VXGLVF.TR.Cube.Rotate", 189, 12, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRCubeRotate: progress and frame size
    {"VXGLVF.TR.Swap.Rotate", 190, 13, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSwapRotate: progress and frame size
    {"VXGLVF.TR.Fade.To", 199, 18, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFadeTo: progress
    {"VXGLVF.TR.Blend.Photoshop", 192, 16, EVXGLVF_TFORM_MODE, false, kDefaultsMode, std::size(kDefaultsMode)}, // BlendPhotoshop: blend mode and reverse
    {"VXGLVF.TR.Alpha.Luma.Matte", 193, 17, EVXGLVF_TFORM_MODE, false, kDefaultsMode, std::size(kDefaultsMode)}, // TRAlphaLumaMatte: matte kind and reverse
    {"VXGLVF.TR.Fish.Eye", 262, 20, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFishEye: progress and frame size
    {"VXGLVF.TR.Displacement.map", 264, 21, EVXGLVF_TFORM_DISPLACEMENT, false, kDefaultsDisplacement, std::size(kDefaultsDisplacement)}, // TRDisplacementMap: raw progress, frame size, intensities, wrap
    {"VXGLVF.TR.Wipe.Gently.To", 274, 22, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeGentlyTo: progress
    {"VXGLVF.TR.Wipe.Circle", 275, 23, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeCircle: progress
    {"VXGLVF.TR.Wipe.2Way.Diagonal", 276, 24, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipe2WayDiagonal: progress
    {"VXGLVF.TR.Wipe.Bow.Tie", 277, 25, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeBowTie: progress
    {"VXGLVF.TR.Wipe.Pin.Wheel", 278, 26, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipePinWheel: progress
    {"VXGLVF.TR.Directional.Warp.To", 279, 27, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDirectionalWarpTo: progress
    {"VXGLVF.TR.Doom.Screen", 280, 28, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDoomScreen: progress
    {"VXGLVF.TR.Luminance.Melt", 281, 29, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRLuminanceMelt: progress
    {"VXGLVF.TR.Flying.Sharp.Lines", 282, 30, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFlyingSharpLines: progress
    {"VXGLVF.TR.Spread.And.Shrink", 283, 31, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSpreadAndShrink: progress
    {"VXGLVF.TR.Diamond.Open.Close", 284, 32, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDiamondOpenClose: progress and frame size
    {"VXGLVF.TR.Ellipse.Open.Close", 285, 33, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TREllipseOpenClose: progress
    {"VXGLVF.TR.Circle.Open.Close", 286, 34, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRCircleOpenClose: progress and frame size
    {"VXGLVF.TR.Heart.Open.Close", 287, 35, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRHeartOpenClose: progress and frame size
    {"VXGLVF.TR.Split.Shift", 288, 36, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSplitShift: progress
    {"VXGLVF.TR.Blind.Band.03", 289, 37, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRBlindBand03: progress
    {"VXGLVF.TR.Pull.To.02", 290, 38, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPullTo02: progress
};

} // namespace

std::span<const STVXGLVF_TRANSITION_ROW> VXGLVF_TransitionRows()
{
    return kRows;
}
