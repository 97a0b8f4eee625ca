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

// In registration order.
constexpr STVXGLVF_TRANSITION_ROW kRows[] = {
    {"VXGLVF.Overlay", 23, 0, EVXGLVF_TFORM_OVERLAY, false, kDefaultsOverlay, std::size(kDefaultsOverlay)}, // Overlay none
    {"VXGLVF.Fade", 24, 1, EVXGLVF_TFORM_FADE, false, kDefaultsFade, std::size(kDefaultsFade)}, // TRFade `AMix`, `BMix`
    {"VXGLVF.TR.Wipe.To", 178, 2, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeTo D
    {"VXGLVF.TR.Push.N.Spread.To", 179, 3, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPushNSpreadTo D
    {"VXGLVF.TR.Cover.To", 180, 4, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRCoverTo P
    {"VXGLVF.TR.Pull.To", 211, 19, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPullTo P
    {"VXGLVF.TR.Doorway", 181, 5, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDoorway P
    {"VXGLVF.TR.Pixelate", 182, 6, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPixelate P
    {"VXGLVF.TR.Morph", 183, 7, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRMorph P
    {"VXGLVF.TR.Simple.Zoom", 184, 8, EVXGLVF_TFORM_EASED, true, kDefaultsEased, std::size(kDefaultsEased)}, // TRSimpleZoom P
    {"VXGLVF.TR.Complex.Zoom", 185, 14, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRComplexZoom R
    {"VXGLVF.TR.Fast.Shift", 186, 9, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFastShift R
    {"VXGLVF.TR.Blind.Collect.01", 191, 15, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRBlindCollect01 R
    {"VXGLVF.TR.Sprinkle", 187, 10, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSprinkle R
    {"VXGLVF.TR.Rotate", 188, 11, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRRotate R
    {"VXGLVF.TR.Cube.Rotate", 189, 12, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRCubeRotate R
    {"VXGLVF.TR.Swap.Rotate", 190, 13, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSwapRotate R
    {"VXGLVF.TR.Fade.To", 199, 18, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFadeTo P
    {"VXGLVF.TR.Blend.Photoshop", 192, 16, EVXGLVF_TFORM_MODE, false, kDefaultsMode, std::size(kDefaultsMode)}, // BlendPhotoshop `u_blend_type`, `u_reverse`
    {"VXGLVF.TR.Alpha.Luma.Matte", 193, 17, EVXGLVF_TFORM_MODE, false, kDefaultsMode, std::size(kDefaultsMode)}, // TRAlphaLumaMatte `u_matt_type`, `u_reverse`
    {"VXGLVF.TR.Fish.Eye", 262, 20, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFishEye R
    {"VXGLVF.TR.Displacement.map", 264, 21, EVXGLVF_TFORM_DISPLACEMENT, false, kDefaultsDisplacement, std::size(kDefaultsDisplacement)}, // TRDisplacementMap R and three more
    {"VXGLVF.TR.Wipe.Gently.To", 274, 22, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeGentlyTo P
    {"VXGLVF.TR.Wipe.Circle", 275, 23, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeCircle P
    {"VXGLVF.TR.Wipe.2Way.Diagonal", 276, 24, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipe2WayDiagonal P
    {"VXGLVF.TR.Wipe.Bow.Tie", 277, 25, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipeBowTie P
    {"VXGLVF.TR.Wipe.Pin.Wheel", 278, 26, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRWipePinWheel P
    {"VXGLVF.TR.Directional.Warp.To", 279, 27, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDirectionalWarpTo P
    {"VXGLVF.TR.Doom.Screen", 280, 28, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDoomScreen P
    {"VXGLVF.TR.Luminance.Melt", 281, 29, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRLuminanceMelt P
    {"VXGLVF.TR.Flying.Sharp.Lines", 282, 30, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRFlyingSharpLines P
    {"VXGLVF.TR.Spread.And.Shrink", 283, 31, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSpreadAndShrink P
    {"VXGLVF.TR.Diamond.Open.Close", 284, 32, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRDiamondOpenClose R
    {"VXGLVF.TR.Ellipse.Open.Close", 285, 33, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TREllipseOpenClose P
    {"VXGLVF.TR.Circle.Open.Close", 286, 34, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRCircleOpenClose R
    {"VXGLVF.TR.Heart.Open.Close", 287, 35, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRHeartOpenClose R
    {"VXGLVF.TR.Split.Shift", 288, 36, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRSplitShift P
    {"VXGLVF.TR.Blind.Band.03", 289, 37, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRBlindBand03 P
    {"VXGLVF.TR.Pull.To.02", 290, 38, EVXGLVF_TFORM_EASED, false, kDefaultsEased, std::size(kDefaultsEased)}, // TRPullTo02 P
};

} // namespace

std::span<const STVXGLVF_TRANSITION_ROW> VXGLVF_TransitionRows()
{
    return kRows;
}
