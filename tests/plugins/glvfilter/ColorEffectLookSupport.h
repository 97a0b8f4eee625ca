// Helpers of the look tests of the colour, image, art, distortion and
// property effects: small test pictures, the contact-sheet defaults of these
// effects (tools/effectrender/defaults/video-a.tsv), a one-node chain render
// of a catalogue class with named values, and picture measures. Test thread
// only, with the manager's context current (GLChainTest).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFProgramCache.h"
#include "VXResMgr.h"

namespace vxtest {

// An RGBA8 picture, Rec. 709 encoded as the chain's flat input takes it,
// top row first.
struct LookPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    LookPicture() = default;
    LookPicture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 255) {}
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    void Set(int x, int y, int r, int g, int b, int a = 255)
    {
        uint8_t* p = At(x, y);
        p[0] = static_cast<uint8_t>(std::clamp(r, 0, 255));
        p[1] = static_cast<uint8_t>(std::clamp(g, 0, 255));
        p[2] = static_cast<uint8_t>(std::clamp(b, 0, 255));
        p[3] = static_cast<uint8_t>(std::clamp(a, 0, 255));
    }
};

// Seven colour bars (white, yellow, cyan, green, magenta, red, blue) at 75 %.
inline LookPicture ColourBars(int w, int h)
{
    static const int bars[7][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                   {191, 0, 191}, {191, 0, 0}, {0, 0, 191}};
    LookPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int* c = bars[std::min(6, x * 7 / w)];
            p.Set(x, y, c[0], c[1], c[2]);
        }
    return p;
}

// A horizontal grey ramp from black to white.
inline LookPicture GreyRamp(int w, int h)
{
    LookPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = (x * 255 + (w - 1) / 2) / (w - 1);
            p.Set(x, y, v, v, v);
        }
    return p;
}

// A flat picture of one colour.
inline LookPicture Flat(int w, int h, int r, int g, int b, int a = 255)
{
    LookPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.Set(x, y, r, g, b, a);
    return p;
}

// A small scene: a sky gradient over the top, a grey floor ramp, a skin-toned
// disc, a dark post and a row of saturated patches; edges of all kinds.
inline LookPicture Scene(int w, int h)
{
    LookPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            int r, g, b;
            if (v < 0.55f) {
                r = static_cast<int>(90 + 120 * v);
                g = static_cast<int>(150 + 80 * v);
                b = static_cast<int>(235 - 20 * v);
            } else {
                const int k = static_cast<int>(255 * u);
                r = g = b = k;
            }
            const float dx = (u - 0.3f) * w / h, dy = v - 0.45f;
            if (dx * dx + dy * dy < 0.04f) {
                r = 224;
                g = 172;
                b = 140;
            }
            if (u > 0.62f && u < 0.68f && v > 0.15f)
                r = g = b = 25;
            if (v > 0.82f && u > 0.5f) {
                static const int patch[4][3] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 220}, {240, 210, 30}};
                const int* c = patch[std::min(3, static_cast<int>((u - 0.5f) * 8.0f))];
                r = c[0];
                g = c[1];
                b = c[2];
            }
            p.Set(x, y, r, g, b);
        }
    return p;
}

// Values by name, written as in the defaults file: ints, decimals or comma
// lists.
using LookValues = std::map<std::string, std::string>;

// The contact-sheet defaults of one family file (video-a, video-b,
// generators), by row key.
inline std::map<std::string, LookValues> ReadLookDefaults(const std::string& family)
{
    std::map<std::string, LookValues> out;
    std::ifstream file(std::string(VX_SOURCE_DIR) + "/tools/effectrender/defaults/" + family + ".tsv");
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string key, field;
        std::getline(fields, key, '\t');
        LookValues& values = out[key];
        while (std::getline(fields, field, '\t')) {
            const size_t eq = field.find('=');
            if (eq != std::string::npos)
                values[field.substr(0, eq)] = field.substr(eq + 1);
        }
    }
    return out;
}

// The defaults of these effects.
inline const std::map<std::string, LookValues>& LookDefaults()
{
    static const std::map<std::string, LookValues> table = ReadLookDefaults("video-a");
    return table;
}

// The defaults of key with some values replaced.
inline LookValues With(const std::string& key, const LookValues& changes)
{
    LookValues values;
    if (auto it = LookDefaults().find(key); it != LookDefaults().end())
        values = it->second;
    for (const auto& [name, value] : changes)
        values[name] = value;
    return values;
}

inline const STVXGLVF_EFFECT_ROW* FindRow(const std::string& key)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (key == row.key)
            return &row;
    return nullptr;
}

// Mean absolute difference over the colour channels, in levels.
inline double MeanDifference(const LookPicture& a, const LookPicture& b)
{
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        if (i % 4 != 3) {
            sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
            ++n;
        }
    return n ? sum / static_cast<double>(n) : 0.0;
}

// Largest difference of any channel, in levels.
inline int MaxDifference(const LookPicture& a, const LookPicture& b)
{
    int most = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return most;
}

// Sum of squared luma steps between neighbours: how much fine detail there is.
inline double GradientEnergy(const LookPicture& p)
{
    auto luma = [&](int x, int y) {
        const uint8_t* c = p.At(x, y);
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    };
    double sum = 0.0;
    for (int y = 0; y + 1 < p.height; ++y)
        for (int x = 0; x + 1 < p.width; ++x) {
            const double gx = luma(x + 1, y) - luma(x, y), gy = luma(x, y + 1) - luma(x, y);
            sum += gx * gx + gy * gy;
        }
    return sum;
}

// Linear light of a level of the test pictures.
inline double LevelToLinear(int level)
{
    return Rec709ToLinear(level / 255.0);
}

// Renders catalogue classes as one-node chains over a picture.
class EffectLookTest : public GLChainTest {
protected:
    // The textured classes read their pictures through the resource manager.
    void SetUp() override
    {
        GLChainTest::SetUp();
        ASSERT_NE(VXI_CreateResMgr(), nullptr);
    }
    void TearDown() override
    {
        VXI_ReleaseResMgr();
        GLChainTest::TearDown();
    }

    // The picture through the class of key with values (unnamed values keep
    // their zero); u_resolution is the picture's size and iTime is time.
    // Input alpha type: postmultiplied, or premultiplied with premultiplied.
    LookPicture Render(const std::string& key, const LookValues& values, const LookPicture& in, float time = 0.0f,
                       bool premultiplied = false)
    {
        RenderTarget target(in.width, in.height);
        LookPicture out(in.width, in.height);
        if (!Draw(key, values, in, time, premultiplied, target.FrameBuffer()))
            return out;
        out.rgba = target.Read();
        return out;
    }

    // Draws the class of key with values over in into frameBuffer. Values
    // the caller names win over the picture size and time set here.
    bool Draw(const std::string& key, const LookValues& values, const LookPicture& in, float time, bool premultiplied,
              GLuint frameBuffer)
    {
        const STVXGLVF_EFFECT_ROW* row = FindRow(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return false;
        auto store = std::make_unique<CVXGLVFEFParam>();
        auto* effect = new CVXGLVFCatalogEffect(*row, store.get());
        SetValue(*effect, "u_resolution", std::to_string(in.width) + "," + std::to_string(in.height));
        SetValue(*effect, "iTime", std::to_string(time));
        for (const auto& [name, text] : values)
            EXPECT_TRUE(SetValue(*effect, name, text)) << key << " " << name;
        effect->SetFlags(row->flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        CVXGLVFChain chain(static_cast<float>(in.width), static_cast<float>(in.height), Manager()->GetRendPool(), &m_cache);
        CVXGLVFNode* node = chain.AddEffect(effect);
        auto* input = new CVXGLVFFlatInput(premultiplied ? CVXGLVFFlatInput::kRGBAPremultiplied
                                                         : CVXGLVFFlatInput::kRGBAPostmultiplied,
                                           CVXGLVFFlatInput::kFixNone, GL_UNSIGNED_BYTE, in.width, in.height,
                                           Manager()->GetRendPool());
        // Rows in memory order, as the engine's frames arrive: the sources
        // turn the chain's upward coordinates top down themselves.
        input->SetPixelData(in.rgba.data());
        CVXGLVFNode::Connect(chain.AddInput(input), node);
        // A flat input is Rec. 709 encoded; the output takes the same curve.
        const bool ok = chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                        chain.RenderToTarget(frameBuffer, 0, 0, in.width, in.height);
        EXPECT_TRUE(ok) << key;
        m_stores.push_back(std::move(store));
        return ok;
    }

    static bool SetValue(CVXGLVFCatalogEffect& effect, const std::string& name, const std::string& text)
    {
        if (int32_t* i = effect.Int(name.c_str())) {
            *i = std::stoi(text);
            return true;
        }
        if (float* f = effect.Float(name.c_str())) {
            *f = std::stof(text);
            return true;
        }
        if (float* v = effect.Vec(name.c_str())) {
            std::istringstream lanes(text);
            std::string lane;
            for (int k = 0; k < 4 && std::getline(lanes, lane, ','); ++k)
                v[k] = std::stof(lane);
            return true;
        }
        return false;
    }

    CVXGLVFProgramCache m_cache;
    std::vector<std::unique_ptr<CVXGLVFEFParam>> m_stores;
};

} // namespace vxtest
