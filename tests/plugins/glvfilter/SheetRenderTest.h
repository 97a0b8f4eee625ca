// Renders catalogue classes as the contact sheets do (vx_effectrender: the
// row built as its service builds it, the sheet defaults tables, the drawn
// day scene as the picture and the dusk scene as a transition's b picture),
// for the tests that compare whole pictures. Test thread only, with the GL
// chain fixture's context current.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <utility>
#include <string>

#include "EffectDefaults.h"
#include "EffectRender.h"
#include "GLChainTest.h"
#include "SheetScenes.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFProgramCache.h"
#include "VXResMgr.h"

namespace vxtest {

class SheetRenderTest : public GLChainTest {
protected:
    // Textured classes read their pictures through the resource manager.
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

    static const CVXEffectDefaults& Defaults()
    {
        static const CVXEffectDefaults defaults = [] {
            CVXEffectDefaults d;
            std::string error;
            EXPECT_TRUE(d.LoadFolder(std::string(VX_SOURCE_DIR) + "/tools/effectrender/defaults", error)) << error;
            return d;
        }();
        return defaults;
    }

    static const STVXGLVF_EFFECT_ROW* Row(const std::string& key)
    {
        for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
            if (key == row.key)
                return &row;
        return nullptr;
    }

    // Class key at its sheet defaults over the scenes drawn at width x height;
    // empty (and a failure) when it does not render.
    STVXEFFECT_PICTURE Render(const std::string& key, int width, int height, STVXEFFECT_MOMENT moment)
    {
        return Render(key, Defaults().Of(key), width, height, moment);
    }
    // The same with values in place of the sheet's.
    STVXEFFECT_PICTURE Render(const std::string& key, const VXEffectValues& values, int width, int height,
                              STVXEFFECT_MOMENT moment)
    {
        const STVXGLVF_EFFECT_ROW* row = Row(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return {};
        const STVXEFFECT_PICTURE* inputs = Scenes(width, height);
        std::string error;
        STVXEFFECT_PICTURE out = VXRenderCatalogEffect(Manager(), &m_cache, *row, values, std::span(inputs, 2), width,
                                                       height, moment, error);
        EXPECT_FALSE(out.rgba.empty()) << error;
        return out;
    }

    CVXGLVFProgramCache m_cache;

private:
    // The day and dusk scenes at a size, drawn once per size.
    static const STVXEFFECT_PICTURE* Scenes(int width, int height)
    {
        static std::map<std::pair<int, int>, std::array<STVXEFFECT_PICTURE, 2>> drawn;
        auto& scenes = drawn[{width, height}];
        if (scenes[0].rgba.empty())
            scenes = {VXDrawSheetScene(EVXSheetScene::Day, width, height),
                      VXDrawSheetScene(EVXSheetScene::Dusk, width, height)};
        return scenes.data();
    }

    bool m_bMadeResMgr = false;
};

} // namespace vxtest
