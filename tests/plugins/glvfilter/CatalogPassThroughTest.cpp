// Classes whose values can leave the picture as it is draw through a
// pass-through source at those values (VXGLVFCatalogIdentity.h): the picture
// is the full source's byte for byte, only values that take the source's own
// early return switch, and a kept chain whose values move off and back onto
// them draws each frame with the source its values need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "EffectRender.h"
#include "GLChainTest.h"
#include "VXGLVFCatalogEffect.h"
#include "VXGLVFCatalogIdentity.h"
#include "VXGLVFChain.h"
#include "CatalogRowByKey.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFNode.h"
#include "VXGLVFPhase.h"
#include "VXGLVFProgramCache.h"

namespace vxtest {
namespace {

constexpr int kPassW = 48, kPassH = 27;

// A class and values that leave the picture as it is.
struct PassCase {
    const char* key;
    VXEffectValues neutral;
};

const PassCase kPassCases[] = {
    {"LiftGainGamma", {{"u_lift", {50}}, {"u_gain", {50}}, {"u_gamma", {1.0f}}}},
};

// Colour ramps across and down, every row and column different, so a read
// one row or column off shows.
STVXEFFECT_PICTURE Ramps()
{
    STVXEFFECT_PICTURE picture{kPassW, kPassH, std::vector<uint8_t>(size_t(kPassW) * kPassH * 4)};
    for (int y = 0; y < kPassH; ++y)
        for (int x = 0; x < kPassW; ++x) {
            uint8_t* p = &picture.rgba[(size_t(y) * kPassW + x) * 4];
            p[0] = uint8_t(x * 255 / (kPassW - 1));
            p[1] = uint8_t(y * 255 / (kPassH - 1));
            p[2] = uint8_t((x * 7 + y * 13) % 256);
            p[3] = 255;
        }
    return picture;
}

class CatalogPassThrough : public GLChainTest {
protected:
    void TearDown() override
    {
        VXGLVF_SetPassThroughSources(true);
        GLChainTest::TearDown();
    }

    STVXEFFECT_CHAIN Build(const PassCase& c, const VXEffectValues& values)
    {
        std::string error;
        STVXEFFECT_CHAIN built = VXBuildCatalogChain(
            Manager()->GetRendPool(), &m_cache, RowOf(c.key), values, std::span(&m_picture, 1), kPassW, kPassH, {}, 0,
            error);
        EXPECT_TRUE(built.chain) << error;
        return built;
    }
    static std::vector<uint8_t> Draw(STVXEFFECT_CHAIN& built)
    {
        RenderTarget target(kPassW, kPassH);
        EXPECT_TRUE(built.chain && built.chain->RenderToTarget(target.FrameBuffer(), 0, 0, kPassW, kPassH));
        return target.Read();
    }
    // Whether a phase of the chain runs the pass-through program.
    // Whether a program the last draw ran takes the pass-through source (a
    // phase drawn inside its reader's program ran none of its own).
    static bool PassesThrough(const STVXEFFECT_CHAIN& built)
    {
        const auto& phases = built.chain->GetPhases();
        for (const auto& phase : phases) {
            const bool folded = std::any_of(phases.begin(), phases.end(),
                                            [&phase](const auto& reader) { return reader->m_pFolded == phase.get(); });
            if (!folded && phase->GetKey().find("(pass)") != std::string::npos)
                return true;
        }
        return false;
    }
    // Writes value into the store and refreshes the chain's effect, as a
    // service's kept effect is refreshed for the next frame.
    static void Change(STVXEFFECT_CHAIN& built, const STVXGLVF_EFFECT_ROW& row, const STVXEFFECT_VALUE& value)
    {
        for (const STVXGLVF_UNIFORM_ROW& uniform : row.Values())
            if (value.name == uniform.name && uniform.at == VXGLVF_AT_INT)
                built.store->SetInt(uniform.slot, static_cast<int32_t>(value.numbers[0]));
            else if (value.name == uniform.name && uniform.at == VXGLVF_AT_FLOAT)
                built.store->SetFloat(uniform.slot, value.numbers[0]);
        for (const auto& node : built.chain->GetNodes())
            if (auto* effect = dynamic_cast<CVXGLVFCatalogEffect*>(node->GetEffect()))
                effect->RefreshParams();
    }

    CVXGLVFProgramCache m_cache;
    STVXEFFECT_PICTURE m_picture = Ramps();
};

TEST_F(CatalogPassThrough, AtNeutralValuesThePictureIsTheFullSourcesByteForByte)
{
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.key);
        STVXEFFECT_CHAIN passing = Build(c, c.neutral);
        ASSERT_TRUE(passing.chain);
        EXPECT_TRUE(PassesThrough(passing));
        const std::vector<uint8_t> passed = Draw(passing);

        VXGLVF_SetPassThroughSources(false);
        STVXEFFECT_CHAIN full = Build(c, c.neutral);
        ASSERT_TRUE(full.chain);
        EXPECT_FALSE(PassesThrough(full));
        EXPECT_EQ(passed, Draw(full));
        VXGLVF_SetPassThroughSources(true);
    }
}

TEST_F(CatalogPassThrough, OnlyTheSourcesOwnNeutralValuesPassThrough)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Values {
        int32_t lift, gain;
        float gamma;
        int variant;
    };
    const Values table[] = {
        {50, 50, 1.0f, 1},    {51, 50, 1.0f, 0},        {49, 50, 1.0f, 0},   {50, 51, 1.0f, 0},
        {50, 49, 1.0f, 0},    {50, 50, 1.0001f, 0},     {50, 50, 0.9999f, 0}, {50, 50, nan, 0},
        {150, 50, 1.0f, 0},   {50, 50, 10.0f, 0},
    };
    CVXGLVFEFParam store;
    CVXGLVFCatalogEffect effect(RowOf("LiftGainGamma"), &store);
    for (const Values& v : table) {
        *effect.Int("u_lift") = v.lift;
        *effect.Int("u_gain") = v.gain;
        *effect.Float("u_gamma") = v.gamma;
        EXPECT_EQ(effect.GetVariant(), v.variant) << v.lift << " " << v.gain << " " << v.gamma;
    }
    VXGLVF_SetPassThroughSources(false);
    *effect.Int("u_lift") = 50;
    *effect.Int("u_gain") = 50;
    *effect.Float("u_gamma") = 1.0f;
    EXPECT_EQ(effect.GetVariant(), 0);
}

TEST_F(CatalogPassThrough, AKeptChainTakesTheSourceItsValuesNeedEachFrame)
{
    const PassCase& c = kPassCases[0];
    const STVXGLVF_EFFECT_ROW& row = RowOf(c.key);
    STVXEFFECT_CHAIN kept = Build(c, c.neutral);
    ASSERT_TRUE(kept.chain);
    const std::vector<uint8_t> neutral = Draw(kept);
    ASSERT_TRUE(PassesThrough(kept));

    // Off the neutral values the picture is that of a chain built at them.
    Change(kept, row, {"u_lift", {70}});
    const std::vector<uint8_t> lifted = Draw(kept);
    EXPECT_FALSE(PassesThrough(kept));
    EXPECT_NE(lifted, neutral);
    VXEffectValues liftedValues = c.neutral;
    liftedValues[0].numbers = {70};
    STVXEFFECT_CHAIN fresh = Build(c, liftedValues);
    ASSERT_TRUE(fresh.chain);
    EXPECT_EQ(lifted, Draw(fresh));

    // Back on them: the pass-through again, and its picture.
    Change(kept, row, {"u_lift", {50}});
    EXPECT_EQ(Draw(kept), neutral);
    EXPECT_TRUE(PassesThrough(kept));
}

} // namespace
} // namespace vxtest
