// Test effects and helpers of the chain, program and pool tests: an effect
// that multiplies its input by a vec4 uniform, effects with a given source
// text or pack entry, a flat RGBA8 input and an RGBA8 render target. Test
// thread only, with the manager's context current (GLChainTest).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glad/gl.h>

#include "VXGLVFEffect.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFShaderLib.h"

namespace vxtest {

// Answers a fixed fragment source (written to the library's scratch string).
class SourceTestEffect : public CVXGLVFEffect {
public:
    SourceTestEffect(int typeId, std::string source) : m_nTypeId(typeId), m_strSource(std::move(source)) {}

    int GetTypeId() const override { return m_nTypeId; }
    const std::string* GetShaderSource(std::string& key) override
    {
        AppendTypeKey(key);
        std::string& scratch = VXGLVF_GetShaderLib()->GetScratch();
        scratch = m_strSource;
        return &scratch;
    }

private:
    int m_nTypeId;
    std::string m_strSource;
};

// Multiplies its input by "Factor" (rgb by factor, alpha by 1).
class MultiplyTestEffect : public SourceTestEffect {
public:
    static constexpr int kTypeId = 9001;

    // alphaHandling 0 keeps the input's alpha type: no alpha conversion (which
    // works in linear light) is put in front of the effect.
    explicit MultiplyTestEffect(float factor, uint32_t extraFlags = 0,
                                int alphaHandling = VXGLVF_ALPHA_PREMULTIPLIED)
        : SourceTestEffect(kTypeId, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc) * VXPFIX_Factor;\n}\n"),
          m_nAlphaHandling(alphaHandling)
    {
        SetFactor(factor);
        BindUniform(EVXGLVF_U_VEC4, "Factor", m_factor);
        AddFlags(extraFlags);
    }
    int GetAlphaHandling() const override { return m_nAlphaHandling; }
    void SetFactor(float factor)
    {
        m_factor[0] = m_factor[1] = m_factor[2] = factor;
        m_factor[3] = 1.0f;
    }

private:
    int m_nAlphaHandling;
    float m_factor[4] = {};
};

// Passes its input through, with a mipmap requirement of its own (0 needs
// mipmaps of what it reads, 1 does not care, 2 cannot accept them) and, when
// given a size, a fixed output size (a downscale ends its phase). Works on
// encoded values and keeps the alpha type, so no conversion is put in front.
class MipmapTestEffect : public SourceTestEffect {
public:
    static constexpr int kTypeId = 9006;

    explicit MipmapTestEffect(int requirement, STVXGLVF_SIZE outputSize = {})
        : SourceTestEffect(kTypeId, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc);\n}\n"),
          m_nRequirement(requirement), m_outputSize(outputSize)
    {
        AddFlags(VXGLVF_EF_GAMMA_ENCODED | (outputSize.IsEmpty() ? 0u : VXGLVF_EF_CHANGES_SIZE));
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
    int GetMipmapRequirement() const override { return m_nRequirement; }
    void GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const override
    {
        real = virtualSize = m_outputSize;
    }

private:
    int m_nRequirement;
    STVXGLVF_SIZE m_outputSize;
};

// Loads its source from the shader pack by name (a missing entry leaves the
// scratch string empty, as the catalogue's effects do).
class PackTestEffect : public CVXGLVFEffect {
public:
    explicit PackTestEffect(const char* name) : m_pName(name) {}
    int GetTypeId() const override { return 9002; }
    const std::string* GetShaderSource(std::string& key) override
    {
        AppendTypeKey(key);
        std::string& scratch = VXGLVF_GetShaderLib()->GetScratch();
        scratch.clear();
        VXGLVF_GetShaderLib()->LoadSource(scratch, m_pName, 0);
        return &scratch;
    }

private:
    const char* m_pName;
};

// A flat postmultiplied RGBA8 picture of one colour.
struct FlatPicture {
    FlatPicture(uint32_t w, uint32_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) : width(w), height(h)
    {
        pixels.resize(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = a;
        }
    }
    // An input over these pixels (owned by the chain it is added to).
    CVXGLVFFlatInput* MakeInput(CVXGLVFRendPool* pool) const
    {
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, width, height, pool);
        input->SetPixelData(pixels.data());
        return input;
    }

    uint32_t width;
    uint32_t height;
    std::vector<uint8_t> pixels;
};

// An RGBA8 texture on a frame buffer, cleared to a marker colour.
class RenderTarget {
public:
    RenderTarget(int width, int height) : m_nWidth(width), m_nHeight(height)
    {
        glGenTextures(1, &m_nTexture);
        glBindTexture(GL_TEXTURE_2D, m_nTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &m_nFrameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_nTexture, 0);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f); // magenta: nothing drawn
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~RenderTarget()
    {
        glDeleteFramebuffers(1, &m_nFrameBuffer);
        glDeleteTextures(1, &m_nTexture);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    GLuint FrameBuffer() const { return m_nFrameBuffer; }
    std::vector<uint8_t> Read() const
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(m_nWidth) * m_nHeight * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, m_nFrameBuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, m_nWidth, m_nHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return pixels;
    }

private:
    int m_nWidth;
    int m_nHeight;
    GLuint m_nTexture = 0;
    GLuint m_nFrameBuffer = 0;
};

// The transfer curves, from their published definitions.
inline double Rec709ToLinear(double v)
{
    constexpr double alpha = 1.09929682680944, beta = 0.018053968510807;
    return v < 4.5 * beta ? v / 4.5 : std::pow((v + alpha - 1.0) / alpha, 1.0 / 0.45);
}
inline double LinearToRec709(double l)
{
    constexpr double alpha = 1.09929682680944, beta = 0.018053968510807;
    return l < beta ? 4.5 * l : alpha * std::pow(l, 0.45) - (alpha - 1.0);
}
inline double SrgbToLinear(double v)
{
    return v < 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
inline double LinearToSrgb(double l)
{
    return l < 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}
inline int ToByte(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}
// Rec. 709 luma of an 8-bit RGB(A) pixel, in levels.
inline double Luma(const uint8_t* px)
{
    return 0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2];
}

} // namespace vxtest
