// The pack's sources of the two-input overlay and of the transform, run in a
// chain on Mesa: they compile against the generated header and draw what
// their classes rely on (premultiplied "over"; the transform class placing
// the picture by the vertex matrix, transparent outside, faded by opacity).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFCatalogEffects.h"
#include "VXGLVFChain.h"

namespace vxtest {
namespace {

constexpr uint32_t kSourceWidth = 32;
constexpr uint32_t kSourceHeight = 16;

// A pack source with its own type id (the program cache keys on it).
class PackSourceEffect : public PackTestEffect {
public:
    PackSourceEffect(int typeId, const char* name, int inputs)
        : PackTestEffect(name), m_nTypeId(typeId), m_nInputs(inputs)
    {
    }
    int GetTypeId() const override { return m_nTypeId; }
    int GetInputCount() const override { return m_nInputs; }

private:
    int m_nTypeId;
    int m_nInputs;
};

class ChainPackSource : public GLChainTest {
protected:
    std::unique_ptr<CVXGLVFChain> MakeChain()
    {
        return std::make_unique<CVXGLVFChain>(static_cast<float>(kSourceWidth), static_cast<float>(kSourceHeight),
                                              Manager()->GetRendPool(), Manager()->GetProgramCache());
    }
    static int At(const std::vector<uint8_t>& pixels, int x, int y, int channel)
    {
        return pixels[(static_cast<size_t>(y) * kSourceWidth + x) * 4 + channel];
    }
};

TEST_F(ChainPackSource, OverlayDrawsTheSecondInputOverTheFirst)
{
    const FlatPicture bottom(kSourceWidth, kSourceHeight, 200, 40, 0, 255);
    const FlatPicture top(kSourceWidth, kSourceHeight, 0, 60, 220, 128);
    auto chain = MakeChain();
    CVXGLVFNode* overlay = chain->AddEffect(new PackSourceEffect(9010, "overlay.frag", 2));
    CVXGLVFNode::Connect(chain->AddInput(bottom.MakeInput(Manager()->GetRendPool())), overlay);
    CVXGLVFNode::Connect(chain->AddInput(top.MakeInput(Manager()->GetRendPool())), overlay);
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));

    RenderTarget target(kSourceWidth, kSourceHeight);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kSourceWidth, kSourceHeight));
    const std::vector<uint8_t> pixels = target.Read();
    // "Over" in linear light on an opaque bottom: opaque, the colours mixed
    // by the top's alpha.
    const double a = 128 / 255.0;
    for (int c = 0; c < 3; ++c) {
        const double linear = Rec709ToLinear(top.pixels[c] / 255.0) * a + Rec709ToLinear(bottom.pixels[c] / 255.0) * (1 - a);
        EXPECT_NEAR(At(pixels, 5, 5, c), ToByte(LinearToSrgb(linear)), 2) << "channel " << c;
    }
    EXPECT_EQ(At(pixels, 5, 5, 3), 255);
}

TEST_F(ChainPackSource, TransformPlacesFadesAndLeavesTheOutsideTransparent)
{
    // Scale 0.5 at (0.25, 0.25): the picture fills (8, 4) to (24, 12) of the
    // 32 x 16 output, faded to half; a quarter turn about its centre makes it
    // (12, 0) to (20, 16). The rest stays transparent.
    struct Probe {
        int x, y;
        int alpha;
    };
    struct Case {
        float rotation;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {0.0f, {{12, 8, 128}, {9, 5, 128}, {22, 10, 128}, {4, 8, 0}, {28, 8, 0}, {16, 2, 0}, {16, 14, 0}}},
        {90.0f, {{16, 1, 128}, {16, 14, 128}, {13, 8, 128}, {9, 5, 0}, {22, 10, 0}, {4, 8, 0}}},
    };
    const FlatPicture picture(kSourceWidth, kSourceHeight, 200, 100, 50, 255);
    for (const Case& c : cases) {
        CVXGLVFEFParam param;
        auto* transform = new CVXGLVFTransformEffect(&param);
        *transform->Float("rotation") = c.rotation;
        *transform->Float("scale") = 0.5f;
        transform->Vec("position")[0] = 0.25f;
        transform->Vec("position")[1] = 0.25f;
        *transform->Float("Opacity") = 0.5f;
        transform->SetFlags(transform->Row().flags);
        transform->BindUniforms();
        auto chain = MakeChain();
        CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())),
                             chain->AddEffect(transform));
        ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));

        RenderTarget target(kSourceWidth, kSourceHeight);
        ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kSourceWidth, kSourceHeight));
        const std::vector<uint8_t> pixels = target.Read();
        for (const Probe& probe : c.probes)
            EXPECT_NEAR(At(pixels, probe.x, probe.y, 3), probe.alpha, 2)
                << "rotation " << c.rotation << " at " << probe.x << ", " << probe.y;
    }
}

} // namespace
} // namespace vxtest
