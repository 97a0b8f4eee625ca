#include "VXGLVFCatalogIdentity.h"

#include <atomic>

#include "VXGLVFCatalogEffect.h"

namespace {

std::atomic<bool> g_passThrough{true};


// A top-down source (y = 0 the picture's top row) returning its input
// unchanged: FUNCNAME flips y, the input read flips it back, as in the full
// source, so the input is sampled at the very same coordinates.
constexpr const char kTopDownPassThrough[] =
    "// The values leave the picture as it is: the input as the full source\n"
    "// reads and returns it (y flipped to top down and back).\n"
    "#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))\n"
    "\n"
    "vec4 VXPFIX_top_down(vec2 tc)\n"
    "{\n"
    "    return VXPFIX_input_td(tc);\n"
    "}\n"
    "\n"
    "vec4 FUNCNAME(vec2 tc)\n"
    "{\n"
    "    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));\n"
    "}\n";

// effects/color_adjust/lift_gain_gamma.frag returns its input when lift is
// 0, gain 1 and gamma 1: (clamp(u_lift) - 50) / 50 * 0.4 is 0 only for 50,
// exp2((clamp(u_gain) - 50) / 50) is 1 only for 50, clamp(u_gamma, 0.1, 10)
// is 1 only for 1 (NaN included: it compares unequal here and clamps to a
// bound there).
bool LiftGainGammaLeavesPicture(const CVXGLVFCatalogEffect& effect)
{
    const int32_t* lift = effect.Int("u_lift");
    const int32_t* gain = effect.Int("u_gain");
    const float* gamma = effect.Float("u_gamma");
    return lift && gain && gamma && *lift == 50 && *gain == 50 && *gamma == 1.0f;
}

constexpr STVXGLVF_IDENTITY_ROW kIdentityRows[] = {
    {54, LiftGainGammaLeavesPicture, kTopDownPassThrough},
};

} // namespace

const STVXGLVF_IDENTITY_ROW* VXGLVF_FindIdentityRow(int typeId)
{
    for (const STVXGLVF_IDENTITY_ROW& row : kIdentityRows)
        if (row.typeId == typeId)
            return &row;
    return nullptr;
}

void VXGLVF_SetPassThroughSources(bool on)
{
    g_passThrough.store(on, std::memory_order_relaxed);
}

bool VXGLVF_PassThroughSources()
{
    return g_passThrough.load(std::memory_order_relaxed);
}
