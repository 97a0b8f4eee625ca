// Small renders of one catalogue effect over a generated scene, for the look
// tests of the mask, crop, transform and overlay effects: the effect is built
// from its row as its service builds it, with the values of the sheet
// defaults file (tools/effectrender/defaults/video-b.tsv) and any overrides,
// and drawn in a one-node chain. Test thread only, with the manager's
// context current (GLChainTest).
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
#include "VXGLVFCatalogRow.h"
#include "VXGLVFChain.h"
#include "VXGLVFProgramCache.h"
#include "VXResMgr.h"

namespace vxtest {

// Uniform name -> value lanes (ints and bools as whole numbers).
using EffectValues = std::map<std::string, std::vector<float>>;

// RGBA8, top row first; straight (postmultiplied) colour unless said.
struct ScenePicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A scene with something everywhere: a hue sweep across the top half, a grey
// ramp, sky and skin patches and a dark band below; smooth, so one pixel of
// movement makes little difference but mirrors and flips show.
inline ScenePicture MakeScene(int width, int height, uint8_t alpha = 255)
{
    ScenePicture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            double r, g, b;
            if (v < 0.5) {
                const double h = u * 6.0;
                r = std::clamp(std::fabs(h - 3.0) - 1.0, 0.0, 1.0);
                g = std::clamp(2.0 - std::fabs(h - 2.0), 0.0, 1.0);
                b = std::clamp(2.0 - std::fabs(h - 4.0), 0.0, 1.0);
                const double s = 0.35 + 0.65 * v * 2.0;
                r = 1.0 - s * (1.0 - r), g = 1.0 - s * (1.0 - g), b = 1.0 - s * (1.0 - b);
            } else if (v < 0.75) {
                r = g = b = u;
                if (u > 0.55 && u < 0.75)
                    r = 0.91, g = 0.72, b = 0.6; // skin
                else if (u >= 0.75)
                    r = 0.45, g = 0.68, b = 0.92; // sky
            } else {
                r = 0.15 + 0.2 * u, g = 0.12 + 0.1 * v, b = 0.2;
            }
            uint8_t* px = &p.rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = static_cast<uint8_t>(ToByte(r)), px[1] = static_cast<uint8_t>(ToByte(g));
            px[2] = static_cast<uint8_t>(ToByte(b)), px[3] = alpha;
        }
    return p;
}

// The sheet defaults of video-b's effects: row key -> values.
inline const std::map<std::string, EffectValues>& SheetDefaults()
{
    static const std::map<std::string, EffectValues> table = [] {
        std::map<std::string, EffectValues> out;
        std::ifstream file(std::string(VX_SOURCE_DIR) + "/tools/effectrender/defaults/video-b.tsv");
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string key, field;
            std::getline(fields, key, '\t');
            EffectValues& values = out[key];
            while (std::getline(fields, field, '\t')) {
                const size_t eq = field.find('=');
                if (eq == std::string::npos)
                    continue;
                std::vector<float> lanes;
                std::istringstream numbers(field.substr(eq + 1));
                for (std::string n; std::getline(numbers, n, ',');)
                    lanes.push_back(std::stof(n));
                values[field.substr(0, eq)] = lanes;
            }
        }
        return out;
    }();
    return table;
}

inline const STVXGLVF_EFFECT_ROW* RowByKey(const std::string& key)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (key == row.key)
            return &row;
    return nullptr;
}

// Mean absolute difference over the colour channels, in levels.
inline double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, bool withAlpha = false)
{
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (!withAlpha && i % 4 == 3)
            continue;
        sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        ++n;
    }
    return n ? sum / static_cast<double>(n) : 0.0;
}

inline int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        most = std::max(most, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return most;
}

// The look tests' scene (16:9), large enough for a shape's edge to show.
constexpr int kSceneW = 96;
constexpr int kSceneH = 54;

// Share of pixels where the two differ by more than 8 levels in a channel.
inline double ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        int most = 0;
        for (int k = 0; k < 4; ++k)
            most = std::max(most, std::abs(int(a[i + k]) - int(b[i + k])));
        count += most > 8;
    }
    return static_cast<double>(count) / static_cast<double>(a.size() / 4);
}

// The catalogue rows of the mask, crop, transform and overlay effects (the
// masks' blur has tests of its own).
inline bool IsMaskOverlayRow(const STVXGLVF_EFFECT_ROW& row)
{
    if (!row.shader)
        return false;
    const std::string source = row.shader;
    return (source.rfind("effects/alpha_crop_mask/", 0) == 0 && source.find("shape_mask_blur") == std::string::npos) ||
           source.rfind("effects/transform/", 0) == 0 || source.rfind("overlays/", 0) == 0;
}

class MaskOverlayTest : public GLChainTest {
protected:
    // The textured effects read their pictures through the resource manager.
    void SetUp() override
    {
        GLChainTest::SetUp();
        ASSERT_NE(VXI_CreateResMgr(), nullptr);
    }

    // The effect of row key over picture at time seconds (iTime and the
    // effect's duration values are plain uniforms here): sheet defaults, then
    // overrides. Answers RGBA8 top row first, in sRGB bytes; empty when the
    // chain does not build or draw.
    std::vector<uint8_t> Render(const std::string& key, const ScenePicture& picture, const EffectValues& overrides = {},
                                float time = 0.5f, bool premultiplied = false)
    {
        const STVXGLVF_EFFECT_ROW* row = RowByKey(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return {};
        m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
        auto* effect = new CVXGLVFCatalogEffect(*row, m_stores.back().get());
        EffectValues values;
        if (auto found = SheetDefaults().find(key); found != SheetDefaults().end())
            values = found->second;
        values["iTime"] = {time};
        values["u_iTime"] = {time};
        values["u_resolution"] = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
        for (const auto& [name, lanes] : overrides)
            values[name] = lanes;
        for (const auto& [name, lanes] : values) {
            if (lanes.empty())
                continue;
            if (int32_t* i = effect->Int(name.c_str()))
                *i = static_cast<int32_t>(std::lround(lanes[0]));
            else if (float* f = effect->Float(name.c_str()))
                *f = lanes[0];
            else if (float* v = effect->Vec(name.c_str()))
                for (size_t k = 0; k < lanes.size() && k < 4; ++k)
                    v[k] = lanes[k];
        }
        effect->SetFlags(row->flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        const uint32_t w = static_cast<uint32_t>(picture.width), h = static_cast<uint32_t>(picture.height);
        auto chain = std::make_unique<CVXGLVFChain>(static_cast<float>(w), static_cast<float>(h),
                                                    Manager()->GetRendPool(), &m_cache);
        CVXGLVFNode* node = chain->AddEffect(effect);
        auto* input = new CVXGLVFFlatInput(premultiplied ? CVXGLVFFlatInput::kRGBAPremultiplied
                                                         : CVXGLVFFlatInput::kRGBAPostmultiplied,
                                           CVXGLVFFlatInput::kFixNone, GL_UNSIGNED_BYTE, w, h, Manager()->GetRendPool());
        input->SetPixelData(picture.rgba.data());
        CVXGLVFNode::Connect(chain->AddInput(input), node);
        if (!chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr))
            return {};
        RenderTarget target(picture.width, picture.height);
        if (!chain->RenderToTarget(target.FrameBuffer(), 0, 0, picture.width, picture.height))
            return {};
        // The chain draws the picture's first row into the target's first row.
        std::vector<uint8_t> out = target.Read();
        return out;
    }

    CVXGLVFProgramCache m_cache;
    std::vector<std::unique_ptr<CVXGLVFEFParam>> m_stores;
};

} // namespace vxtest
