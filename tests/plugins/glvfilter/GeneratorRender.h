// Renders one generated background or shape class of the catalogue through
// a real one-node chain over a flat input, with values set by uniform name
// as its service would bind them, and reads the picture back top row first.
// Test thread only, with the GL chain fixture's context current.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CatalogRowByKey.h"
#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFProgramCache.h"
#include "VXResMgr.h"

namespace vxtest {

// A value by uniform name: ints and bools take v[0] rounded, floats v[0],
// vectors as many components as given.
struct GenValue {
    const char* name;
    std::vector<float> v;
};

// An RGBA8 picture, top row first.
struct GenPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    // Mean absolute difference over the colour channels, in levels.
    double MeanDifference(const GenPicture& other) const
    {
        double sum = 0.0;
        for (size_t i = 0; i < pixels.size(); ++i)
            if (i % 4 != 3)
                sum += std::abs(int(pixels[i]) - int(other.pixels[i]));
        return sum / (static_cast<double>(pixels.size()) * 0.75);
    }
    // Share of pixels whose colour differs from other's by more than levels.
    double ChangedShare(const GenPicture& other, int levels = 8) const
    {
        size_t changed = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            int d = 0;
            for (int c = 0; c < 3; ++c)
                d = std::max(d, std::abs(int(pixels[i + c]) - int(other.pixels[i + c])));
            changed += d > levels;
        }
        return static_cast<double>(changed) / static_cast<double>(width * height);
    }
};

class GeneratorRender : public GLChainTest {
protected:
    // Pictures reach the textured classes through the resource manager,
    // which the engine makes in the program; made here when missing.
    void SetUp() override
    {
        GLChainTest::SetUp();
        if (!VXI_GetResMgr()) {
            ASSERT_NE(VXI_CreateResMgr(), nullptr);
            m_bMadeResMgr = true;
        }
    }
    void TearDown() override
    {
        if (m_bMadeResMgr)
            VXI_ReleaseResMgr();
        GLChainTest::TearDown();
    }

    static const STVXGLVF_EFFECT_ROW* Row(const char* key) { return FindRowByKey(key); }

    // Renders class key at width x height over a flat input of the sRGB bytes
    // (r, g, b); values not given are 0.
    GenPicture Render(const char* key, std::initializer_list<GenValue> values, int width = 96, int height = 54,
                      const uint8_t input[3] = kGrey)
    {
        return RenderList(key, std::vector<GenValue>(values), width, height, input);
    }
    GenPicture RenderList(const char* key, const std::vector<GenValue>& values, int width = 96, int height = 54,
                          const uint8_t input[3] = kGrey)
    {
        GenPicture out;
        std::vector<uint8_t> rows;
        if (!Draw(key, values, width, height, input, false, &rows, nullptr))
            return out;
        out.width = width;
        out.height = height;
        // The chain keeps a picture's rows in order: the first row read back
        // is the picture's top.
        out.pixels = std::move(rows);
        return out;
    }

    // The same into a float target, read back as floats (row order as drawn).
    std::vector<float> RenderFloats(const char* key, const std::vector<GenValue>& values, int width, int height)
    {
        std::vector<float> floats;
        Draw(key, values, width, height, kGrey, true, nullptr, &floats);
        return floats;
    }

    static constexpr uint8_t kGrey[3] = {128, 128, 128};
    // Draws over squares of two greys instead of the flat input (for
    // effects that work on the picture's detail).
    bool m_bPatternInput = false;

private:
    bool Draw(const char* key, const std::vector<GenValue>& values, int width, int height, const uint8_t input[3],
              bool floatTarget, std::vector<uint8_t>* bytes, std::vector<float>* floats)
    {
        const STVXGLVF_EFFECT_ROW* row = Row(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return false;
        m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
        auto* effect = new CVXGLVFCatalogEffect(*row, m_stores.back().get());
        for (const GenValue& value : values) {
            if (int32_t* i = effect->Int(value.name)) {
                *i = static_cast<int32_t>(std::clamp(value.v.at(0), -2.0e9f, 2.0e9f));
            } else if (float* f = effect->Float(value.name)) {
                *f = value.v.at(0);
            } else if (float* vec = effect->Vec(value.name)) {
                for (size_t k = 0; k < value.v.size() && k < 4; ++k)
                    vec[k] = value.v[k];
            } else {
                ADD_FAILURE() << key << " has no value " << value.name;
            }
        }
        effect->SetFlags(row->flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        FlatPicture picture(static_cast<uint32_t>(width), static_cast<uint32_t>(height), input[0], input[1], input[2],
                            255);
        if (m_bPatternInput) // squares of 6 pixels, dark and light
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < 3; ++c)
                        picture.pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = ((x / 6 + y / 6) % 2) ? 40 : 220;
        CVXGLVFChain chain(static_cast<float>(width), static_cast<float>(height), Manager()->GetRendPool(), &m_cache);
        CVXGLVFNode* node = chain.AddEffect(effect);
        CVXGLVFNode::Connect(chain.AddInput(picture.MakeInput(Manager()->GetRendPool())), node);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_SRGB, nullptr)) << key;
        if (!floatTarget) {
            RenderTarget target(width, height);
            EXPECT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, width, height)) << key;
            *bytes = target.Read();
            return true;
        }
        GLuint texture = 0, frameBuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        EXPECT_TRUE(chain.RenderToTarget(frameBuffer, 0, 0, width, height)) << key;
        floats->resize(static_cast<size_t>(width) * height * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, floats->data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &texture);
        return true;
    }

    bool m_bMadeResMgr = false;
    CVXGLVFProgramCache m_cache;
    std::vector<std::unique_ptr<CVXGLVFEFParam>> m_stores; // outlive the chains' effects
};

} // namespace vxtest
