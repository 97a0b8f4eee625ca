// The pack's sources of the two-input overlay and of the transform, run in a
// chain on Mesa: they compile against the generated header and draw what
// their classes rely on (premultiplied "over"; matrix, transparent outside,
// opacity fading all four channels).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFChain.h"

namespace vxtest {
namespace {

constexpr uint32_t kWidth = 32;
constexpr uint32_t kHeight = 16;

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

class TransformSourceEffect : public PackSourceEffect {
public:
    TransformSourceEffect(double scaleX, float opacity) : PackSourceEffect(9011, "transform.frag", 1), m_fOpacity(opacity)
    {
        m_matrix[0] = scaleX; // column by column: x' = scaleX * x
        m_matrix[4] = 1.0;
        m_matrix[8] = 1.0;
        BindUniform(EVXGLVF_U_MAT3, "Matrix", m_matrix);
        BindUniform(EVXGLVF_U_FLOAT, "Opacity", &m_fOpacity);
    }

private:
    double m_matrix[9] = {};
    float m_fOpacity;
};

class ChainPackSource : public GLChainTest {
protected:
    std::unique_ptr<CVXGLVFChain> MakeChain()
    {
        return std::make_unique<CVXGLVFChain>(static_cast<float>(kWidth), static_cast<float>(kHeight),
                                              Manager()->GetRendPool(), Manager()->GetProgramCache());
    }
    static int At(const std::vector<uint8_t>& pixels, int x, int y, int channel)
    {
        return pixels[(static_cast<size_t>(y) * kWidth + x) * 4 + channel];
    }
};

TEST_F(ChainPackSource, OverlayDrawsTheSecondInputOverTheFirst)
{
    const FlatPicture bottom(kWidth, kHeight, 200, 40, 0, 255);
    const FlatPicture top(kWidth, kHeight, 0, 60, 220, 128);
    auto chain = MakeChain();
    CVXGLVFNode* overlay = chain->AddEffect(new PackSourceEffect(9010, "overlay.frag", 2));
    CVXGLVFNode::Connect(chain->AddInput(bottom.MakeInput(Manager()->GetRendPool())), overlay);
    CVXGLVFNode::Connect(chain->AddInput(top.MakeInput(Manager()->GetRendPool())), overlay);
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));

    RenderTarget target(kWidth, kHeight);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kWidth, kHeight));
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

TEST_F(ChainPackSource, TransformMovesFadesAndLeavesTheOutsideTransparent)
{
    // Left half one colour, right half another; the matrix doubles x, so the
    // output's first half shows the whole input and its second half nothing.
    FlatPicture picture(kWidth, kHeight, 200, 100, 50, 255);
    const FlatPicture right(kWidth, kHeight, 20, 90, 210, 255);
    for (uint32_t y = 0; y < kHeight; ++y) {
        const size_t rowStart = static_cast<size_t>(y) * kWidth * 4;
        std::copy_n(right.pixels.begin() + rowStart + kWidth * 2, kWidth * 2, picture.pixels.begin() + rowStart + kWidth * 2);
    }
    auto chain = MakeChain();
    CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())),
                         chain->AddEffect(new TransformSourceEffect(2.0, 0.5f)));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));

    RenderTarget target(kWidth, kHeight);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kWidth, kHeight));
    const std::vector<uint8_t> pixels = target.Read();
    struct Probe {
        int x;
        int rgba[4];
    };
    // Postmultiplied output: the fade shows in alpha only.
    const Probe probes[] = {{3, {200, 100, 50, 128}}, {12, {20, 90, 210, 128}}, {24, {0, 0, 0, 0}}};
    for (const Probe& probe : probes)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(At(pixels, probe.x, 8, c), probe.rgba[c], 2) << "x " << probe.x << " channel " << c;
}

} // namespace
} // namespace vxtest
