// Renders of the transition classes for their look tests: a one-node chain of
// a catalogue class on two small RGBA8 pictures, values set by uniform name,
// read back as sRGB bytes; and the pass-through node the end states are
// compared with. Test thread only, with the manager's context current.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFProgramCache.h"

namespace vxtest {

// Two inputs, gives the first unchanged: the chain a transition sits in with
// nothing of the transition's own.
class PassFirstTestEffect : public SourceTestEffect {
public:
    PassFirstTestEffect() : SourceTestEffect(9101, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT1(tc) + INPUT2(tc) * 0.0;\n}\n")
    {
        SetFlags(256);
    }
    int GetInputCount() const override { return 2; }
};

// One input, given unchanged, with the flags and alpha handling of the video
// effect classes.
class PassOneTestEffect : public SourceTestEffect {
public:
    PassOneTestEffect() : SourceTestEffect(9103, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc);\n}\n") { SetFlags(0x201); }
    int GetAlphaHandling() const override { return 0; }
};

// Marks in magenta every pixel of its input that is not finite or whose alpha
// lies outside 0..1, black the others.
class FiniteCheckTestEffect : public SourceTestEffect {
public:
    FiniteCheckTestEffect()
        : SourceTestEffect(9104, "vec4 FUNCNAME(vec2 tc)\n{\n\tvec4 c = INPUT(tc);\n"
                                 "\tbool bad = any(isnan(c)) || any(isinf(c)) || c.a < -0.001 || c.a > 1.001;\n"
                                 "\treturn bad ? vec4(1.0, 0.0, 1.0, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);\n}\n")
    {
    }
    int GetAlphaHandling() const override { return 0; }
};

// A picture of w x h postmultiplied RGBA8 pixels.
struct TestPicture : FlatPicture {
    TestPicture(uint32_t w, uint32_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : FlatPicture(w, h, r, g, b, a) {}
    uint8_t* At(uint32_t x, uint32_t y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A textured picture: a checker of two colours with a diagonal ramp on it.
inline TestPicture CheckerPicture(uint32_t w, uint32_t h, const uint8_t (&one)[3], const uint8_t (&two)[3], uint32_t cell)
{
    TestPicture picture(w, h, 0, 0, 0);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const bool odd = ((x / cell) + (y / cell)) % 2;
            const uint8_t* c = odd ? two : one;
            const int ramp = static_cast<int>(40.0 * (static_cast<double>(x) / w - static_cast<double>(y) / h));
            uint8_t* p = picture.At(x, y);
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::clamp(c[k] + ramp, 0, 255));
        }
    return picture;
}

// One value given to a class by uniform name: int and bool values as ints,
// float values as floats, vectors as two to four floats.
struct LookValue {
    std::string name;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};
using LookValueList = std::vector<LookValue>;

// The two flat colours the look tests draw their pictures in.
constexpr uint8_t kWarm[3] = {220, 120, 40};
constexpr uint8_t kCool[3] = {30, 110, 200};

// Rendered bytes (RGBA, bottom row first as GL reads them) of one size.
struct LookImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    double MeanDifference(const LookImage& other) const
    {
        double sum = 0.0;
        for (size_t i = 0; i < rgba.size(); ++i)
            if (i % 4 != 3)
                sum += std::abs(static_cast<int>(rgba[i]) - static_cast<int>(other.rgba[i]));
        return sum / (static_cast<double>(width) * height * 3.0);
    }
};

// The values of tools/effectrender/defaults/transitions.tsv for key, then
// extra ones.
inline LookValueList SheetDefaults(const std::string& key, const LookValueList& extra = {})
{
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/tools/effectrender/defaults/transitions.tsv");
    LookValueList values;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.compare(0, key.size() + 1, key + "\t") != 0)
            continue;
        std::istringstream fields(line.substr(key.size() + 1));
        for (std::string field; std::getline(fields, field, '\t');) {
            const size_t eq = field.find('=');
            LookValue value{field.substr(0, eq)};
            std::sscanf(field.c_str() + eq + 1, "%lf,%lf,%lf,%lf", &value.x, &value.y, &value.z, &value.w);
            values.push_back(value);
        }
    }
    for (const LookValue& e : extra) {
        auto it = std::find_if(values.begin(), values.end(), [&](const LookValue& v) { return v.name == e.name; });
        if (it != values.end())
            *it = e;
        else
            values.push_back(e);
    }
    return values;
}

inline const STVXGLVF_EFFECT_ROW* FindRowByKey(const std::string& key)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (key == row.key)
            return &row;
    return nullptr;
}

inline int VectorLanes(const STVXGLVF_EFFECT_ROW& row, const std::string& name)
{
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
        if (name == value.name)
            return value.kind == EVXGLVF_U_VEC4 ? 4 : value.kind == EVXGLVF_U_VEC3 ? 3 : 2;
    return 2;
}

class TransitionLookTest : public GLChainTest {
protected:
    // Renders class key between a and b (or on a alone for one input).
    // With checked, the render is followed by a node that marks pixels that
    // are not finite or whose alpha is outside 0..1 (FiniteCheckTestEffect).
    LookImage Render(const std::string& key, const LookValueList& values, const FlatPicture& a, const FlatPicture* b,
                     bool checked = false)
    {
        const STVXGLVF_EFFECT_ROW* row = FindRowByKey(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return {};
        auto* effect = new CVXGLVFCatalogEffect(*row, &m_stores.emplace_back());
        for (const LookValue& value : values) {
            if (int32_t* i = effect->Int(value.name.c_str()))
                *i = static_cast<int32_t>(value.x);
            else if (float* f = effect->Float(value.name.c_str()))
                *f = static_cast<float>(value.x);
            else if (float* v = effect->Vec(value.name.c_str())) {
                const double lanes[4] = {value.x, value.y, value.z, value.w};
                const int count = VectorLanes(*row, value.name);
                for (int k = 0; k < count; ++k)
                    v[k] = static_cast<float>(lanes[k]);
            }
            else
                ADD_FAILURE() << key << " has no value " << value.name;
        }
        if (float* v = effect->Vec("u_resolution"); v && v[0] == 0.0f)
            v[0] = static_cast<float>(a.width), v[1] = static_cast<float>(a.height);
        effect->SetFlags(row->flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        return Draw(effect, a, b, checked);
    }
    // The pass-through of picture a in a two-input chain.
    LookImage PassThrough(const FlatPicture& a, const FlatPicture& b) { return Draw(new PassFirstTestEffect(), a, &b); }
    // The pass-through of picture a in the chain of a video effect.
    LookImage PassThrough(const FlatPicture& a) { return Draw(new PassOneTestEffect(), a, nullptr); }

    CVXGLVFProgramCache m_cache;

    LookImage Draw(CVXGLVFEffect* effect, const FlatPicture& a, const FlatPicture* b, bool checked = false)
    {
        const auto w = static_cast<int>(a.width), h = static_cast<int>(a.height);
        CVXGLVFChain chain(static_cast<float>(w), static_cast<float>(h), Manager()->GetRendPool(), &m_cache);
        CVXGLVFNode* node = chain.AddEffect(effect);
        CVXGLVFNode::Connect(chain.AddInput(a.MakeInput(Manager()->GetRendPool())), node);
        if (effect->GetInputCount() > 1 && b)
            CVXGLVFNode::Connect(chain.AddInput(b->MakeInput(Manager()->GetRendPool())), node);
        if (checked)
            CVXGLVFNode::Connect(node, chain.AddEffect(new FiniteCheckTestEffect()));
        LookImage image{w, h, {}};
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
        RenderTarget target(w, h);
        EXPECT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, w, h));
        image.rgba = target.Read();
        return image;
    }

private:
    std::deque<CVXGLVFEFParam> m_stores;
};

} // namespace vxtest
