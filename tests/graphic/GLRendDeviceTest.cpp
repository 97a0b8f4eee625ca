/*
 * Checks the device's sharing of framebuffers between render targets, the limits and life cycle of
 * textures, and the translation of sampler state text into GL values. The tests hold the graphics
 * context throughout, and objects declared after the scope are destroyed before it is left.
 * Textures are also destroyed explicitly while the context is still held.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <glad/gl.h>

#include "GLTestSupport.h"
#include "VXGLRendDevice.h"
#include "VXGPCToken.h"
#include "VXGLSDSamplerData.h"
#include "VXGLTexture.h"
#include "VXRGLSampler.h"

using vxtest::CContextScope;

namespace {

class VXGLRendDeviceTest : public vxtest::GraphicSuite {
protected:
    CVXGLRendDevice& Device() { return *Graphic()->GetRendDevice(); }
};

// A sampler made from key = value entries.
class CSampler {
public:
    explicit CSampler(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        // Keys are passed as pointer and length; the tests use string literals, which outlive the
        // sampler.
        for (const auto& [key, value] : entries)
            m_state.AddEntry(CVXGPStrLexer(key, int(strlen(key))), CVXString(value));
        // Members are initialised in declaration order before this body runs, so the state and the
        // sampler both exist by now.
        m_nParsed = m_pSampler->Parse(m_state);
    }
    ~CSampler() { m_pSampler->Release(); }
    // A copy would hold the same pointer and release the sampler a second time.
    CSampler(const CSampler&) = delete;
    CSampler& operator=(const CSampler&) = delete;

    const CVXRGLSampler& operator*() const { return *m_pSampler; }
    int Parsed() const { return m_nParsed; }

private:
    CVXGLSDSamplerData m_state;
    CVXRGLSampler* m_pSampler = new CVXRGLSampler();
    int m_nParsed = 0;
};

} // namespace

TEST_F(VXGLRendDeviceTest, RenderTargetsShareFrameBuffersBySizeAndFormat)
{
    CContextScope context;
    CVXGLTexture textures[3];
    ASSERT_EQ(textures[0].CreateTexture({64, 32}, EVXGL_TEX_FORMAT_RGBA, 0), 1);
    ASSERT_EQ(textures[1].CreateTexture({64, 32}, EVXGL_TEX_FORMAT_RGBA, 0), 1);
    ASSERT_EQ(textures[2].CreateTexture({64, 32}, EVXGL_TEX_FORMAT_RGB_FROM_BGRA, 0), 1);
    const int before = Device().GetFrameBufferCount();
    for (CVXGLTexture& texture : textures)
        EXPECT_EQ(Device().SetRenderTarget(&texture, 0), 1);
    // Three textures add only two framebuffers: the two 64 x 32 RGBA ones share one, and the third
    // has the same size but another format and needs its own.
    EXPECT_EQ(Device().GetFrameBufferCount(), before + 2);
    EXPECT_EQ(Device().SetRenderTarget(nullptr, 0), 1);
    EXPECT_EQ(Device().GetRenderTarget(), nullptr);

    // A texture that was never created cannot be a target, and the call answers 0.
    CVXGLTexture empty;
    EXPECT_EQ(Device().SetRenderTarget(&empty, 0), 0);
    for (CVXGLTexture& texture : textures)
        texture.DestroyTexture();
}

TEST_F(VXGLRendDeviceTest, TexturesRefuseBadSizesAndEmptyWhenDestroyed)
{
    CContextScope context;
    CVXGLTexture texture;
    // Refused in turn: a zero width, an unknown format, and a width whose row of 4-byte pixels
    // would take 2^32 bytes, more than an int can hold.
    EXPECT_EQ(texture.CreateTexture({0, 10}, EVXGL_TEX_FORMAT_RGBA, 0), 0);
    EXPECT_EQ(texture.CreateTexture({10, 10}, 5, 0), 0);
    EXPECT_EQ(texture.CreateTexture({1 << 30, 10}, EVXGL_TEX_FORMAT_RGBA, 0), 0);
    EXPECT_EQ(texture.UploadPixels("pixels", 4), 0) << "no texture yet";

    ASSERT_EQ(texture.CreateTexture({3, 2}, EVXGL_TEX_FORMAT_RGBA, EVXGL_TEX_FLAG_UNPACK_BUFFER),
              1);
    // Three pixels of 4 bytes each, with no padding.
    EXPECT_EQ(texture.GetRowPitch(), 12);
    EXPECT_EQ(texture.UploadPixels(nullptr, 12), 0);
    // Each source row has 16 bytes for a 12-byte texture row, so the upload has to step by the
    // pitch it is given and not by its own.
    const unsigned char pixels[2][16] = {}; // rows longer than the texture's
    EXPECT_EQ(texture.UploadPixels(pixels, 16), 1);
    texture.DestroyTexture();
    EXPECT_FALSE(texture.Exists());
    EXPECT_EQ(texture.m_nWidth, 0);
    EXPECT_EQ(texture.m_nPixelBuffer, 0u);
    // Creating again on the same object shows that destroying leaves it reusable.
    ASSERT_EQ(texture.CreateTexture({5, 5}, EVXGL_TEX_FORMAT_RGBA, 0), 1);
    EXPECT_EQ(texture.m_nWidth, 5);
    texture.DestroyTexture();
}

TEST_F(VXGLRendDeviceTest, SamplersReadTheirStates)
{
    CContextScope context;
    const float largest = CVXRGLSampler::GetMaxAnisotropy();
    ASSERT_GE(largest, 1.0f);
    const struct {
        const char* anisotropy;
        float expected;
    } anisotropies[] = {
        {"64", largest < 64.0f ? largest : 64.0f}, {"0", 1.0f}, {"-3", 1.0f}, {"x", 1.0f}};
    for (const auto& a : anisotropies) {
        CSampler sampler({{"MaxAnisotropy", a.anisotropy}});
        EXPECT_EQ((*sampler).m_fMaxAnisotropy, a.expected) << a.anisotropy;
    }
    // Without entries Parse answers 0, and the anisotropy still has its usable default of 1.
    CSampler none({});
    EXPECT_EQ(none.Parsed(), 0);
    EXPECT_EQ((*none).m_fMaxAnisotropy, 1.0f);

    // Key and values are deliberately in mixed case, since these names must match in any case.
    // Linear also selects blending between mipmaps for the minifying filter.
    CSampler linear({{"filter", "LINEAR"},
                     {"AddressU", "wrap"},
                     {"AddressV", "Mirror"},
                     {"AddressW", "Border"},
                     {"BorderColor", "#FF102030"}});
    EXPECT_EQ(linear.Parsed(), 1);
    EXPECT_EQ((*linear).m_nMinFilter, unsigned(GL_LINEAR_MIPMAP_LINEAR));
    EXPECT_EQ((*linear).m_nMagFilter, unsigned(GL_LINEAR));
    EXPECT_EQ((*linear).m_nWrapS, unsigned(GL_REPEAT));
    EXPECT_EQ((*linear).m_nWrapT, unsigned(GL_MIRRORED_REPEAT));
    EXPECT_EQ((*linear).m_nWrapR, unsigned(GL_CLAMP_TO_BORDER));
    EXPECT_EQ((*linear).m_nBorderColor, 0xFF102030u);

    // The MIN_/MAG_ names compare by case.
    CSampler exact({{"Filter", "MIN_POINT_MAG_LINEAR_MIP_POINT"}});
    EXPECT_EQ((*exact).m_nMagFilter, unsigned(GL_LINEAR));
    // The same name in lower case is not recognised, so the magnifying filter is nearest instead
    // of linear.
    CSampler lower({{"Filter", "min_point_mag_linear_mip_point"}});
    EXPECT_EQ((*lower).m_nMagFilter, unsigned(GL_NEAREST));
}
