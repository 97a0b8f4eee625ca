// Fixture of the service tests in the GL chain's program: the module's
// services registered from this program's own copy of the effects library
// (the module keeps a copy of its own, with its own manager), a small
// 25 fps profile, a shader pack that adds a saturation source, orange clips
// loaded through our loader, and helpers that read a frame's picture and the
// chain record a service left. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "GLChainTest.h"
#include "ShaderPackCopy.h"
#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFData.h"
#include "VXGLVFFilterRow.h"
#include "VXGLVFServices.h"
#include "vxmlcore.h"

namespace vxtest {

constexpr int kWidth = 96;
constexpr int kHeight = 54;

// Grey by "Level" (0 grey, 1 as it is), the mix the saturation shader makes.
constexpr const char* kSaturationSource =
    "vec4 FUNCNAME(vec2 tc)\n{\n\tvec4 x = INPUT(tc);\n"
    "\tfloat l = dot(x.rgb, vec3(0.2126, 0.7152, 0.0722));\n"
    "\tx.rgb = mix(vec3(l), x.rgb, VXPFIX_Level);\n\treturn x;\n}\n";

// The two pictures weighed by "AMix" and "BMix".
constexpr const char* kFadeSource =
    "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT1(tc) * VXPFIX_AMix + INPUT2(tc) * VXPFIX_BMix;\n}\n";

class ServiceTest : public GLChainTest {
protected:
    void SetUp() override
    {
        GLChainTest::SetUp();
        // Services made by name come from this program's library, so their
        // manager is the one the tests hold.
        static const bool registered = (VXGLVF_RegisterServices(mlt_factory_repository()), true);
        (void)registered;
        m_pPrevious = VXGLVF_GetShaderLib();
        m_pPack = std::make_unique<ShaderPackCopy>(
            std::map<std::string, std::optional<std::string>>{{"color/saturation.frag", kSaturationSource},
                                                               {"transitions/tr_fade.frag", kFadeSource}});
        m_pLibrary = std::make_unique<CVXGLVFShaderLib>(m_pPack->Loader());
        ASSERT_EQ(m_pLibrary->LoadCoreSources(), 1);
        VXGLVF_SetShaderLib(m_pLibrary.get());
        m_profile.reset(mlt_profile_init(nullptr));
        m_profile->width = kWidth;
        m_profile->height = kHeight;
        m_profile->frame_rate_num = 25;
        m_profile->frame_rate_den = 1;
        m_profile->progressive = 1;
        m_profile->sample_aspect_num = m_profile->sample_aspect_den = 1;
        m_profile->display_aspect_num = 16;
        m_profile->display_aspect_den = 9;
        m_profile->is_explicit = 1;
    }
    void TearDown() override
    {
        Release();
        VXGLVF_SetShaderLib(m_pPrevious);
        m_pLibrary.reset();
        m_pPack.reset();
        GLChainTest::TearDown();
    }
    void Release()
    {
        for (mlt_producer producer : m_producers)
            mlt_producer_close(producer);
        m_producers.clear();
    }

    // An orange clip with "movit.convert" attached first, as our loader
    // attaches it (the loader's stock normalisers are left out: without full
    // stacks this program cannot name their leaks for tests/lsan.supp), and
    // the service id on it.
    mlt_filter Clip(const char* id, mlt_producer* out, const char* colour = "0xff8000ff")
    {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "color", colour);
        EXPECT_NE(producer, nullptr);
        if (!producer)
            return nullptr;
        m_producers.push_back(producer);
        *out = producer;
        Attach(producer, "movit.convert");
        return id ? Attach(producer, id) : nullptr;
    }
    mlt_filter Attach(mlt_producer producer, const char* id)
    {
        mlt_filter filter = mlt_factory_filter(m_profile.get(), id, nullptr);
        EXPECT_NE(filter, nullptr) << id;
        if (filter) {
            mlt_producer_attach(producer, filter);
            mlt_filter_close(filter);
        }
        return filter;
    }
    // The RGBA picture of the producer at position (empty when none came).
    std::vector<uint8_t> Picture(mlt_producer producer, int position, int width = kWidth, int height = kHeight)
    {
        mlt_producer_seek(producer, position);
        mlt_frame frame = nullptr;
        mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
        std::vector<uint8_t> pixels;
        if (!frame)
            return pixels;
        // As a consumer asks: BT.709 out, the curve the RGBA clip is read with.
        mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        if (mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image &&
            format == mlt_image_rgba)
            pixels.assign(image, image + width * height * 4);
        mlt_frame_close(frame);
        return pixels;
    }
    static std::array<double, 3> Mean(const std::vector<uint8_t>& p)
    {
        std::array<double, 3> sum{};
        for (size_t i = 0; i + 3 < p.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                sum[c] += p[i + c];
        const double n = p.empty() ? 1.0 : static_cast<double>(p.size() / 4);
        return {sum[0] / n, sum[1] / n, sum[2] / n};
    }
    static CVXGLVFEFData* ChainData(mlt_filter filter)
    {
        return static_cast<CVXGLVFEFData*>(
            mlt_properties_get_data(MLT_FILTER_PROPERTIES(filter), "VXGLVF_OBJ_EFData", nullptr));
    }
    // The effect the filter left in its chain.
    static CVXGLVFCatalogEffect* Effect(mlt_filter filter)
    {
        CVXGLVFEFData* data = ChainData(filter);
        if (!data)
            return nullptr;
        for (const auto& [key, effect] : data->GetEffects())
            if (key.first == MLT_FILTER_PROPERTIES(filter))
                return dynamic_cast<CVXGLVFCatalogEffect*>(effect);
        return nullptr;
    }

    // The library the tests started with (the shipped pack), which SetUp
    // replaced and TearDown puts back.
    CVXGLVFShaderLib* Shipped() const { return m_pPrevious; }

    ProfilePtr m_profile;
    std::vector<mlt_producer> m_producers;

private:
    CVXGLVFShaderLib* m_pPrevious = nullptr;
    std::unique_ptr<ShaderPackCopy> m_pPack;
    std::unique_ptr<CVXGLVFShaderLib> m_pLibrary;
};

} // namespace vxtest
