// A BT.709 limited-range 4:2:0 frame drawn through one effect at its size, for
// the chain tests that check how an effect reads its input. Test thread, with
// the manager's context current.
#pragma once

#include <gtest/gtest.h>

#include <framework/mlt.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ChainTestEffects.h"
#include "MltPropertiesPtr.h"
#include "VXGLVFChain.h"
#include "VXGLVFImgData.h"
#include "VXGLVFManager.h"
#include "VXGLVFNode.h"

namespace vxtest {

struct Yuv420Drawn {
    std::vector<uint8_t> pixels; // RGBA, bottom row first
    size_t phases = 0;           // the chain's phases
};

// afterDraw runs between the draw and the read-back, while the draw's GL state
// is still bound.
inline Yuv420Drawn DrawYuv420Through(CVXGLVFManager* manager, int width, int height,
                                     const std::vector<uint8_t>& bytes, CVXGLVFEffect* effect,
                                     const std::function<void()>& afterDraw = {})
{
    PropertiesPtr properties(mlt_properties_new());
    mlt_properties_set_int(properties.get(), "colorspace", 709);
    std::unique_ptr<CVXGLVFImgData> record(
        VXGLVF_CreateImgDataOn(manager->GetRendPool(), properties.get(), mlt_image_yuv420p, width, height));
    EXPECT_NE(record, nullptr);
    Yuv420Drawn drawn;
    if (!record)
        return drawn;
    record->SetImage(bytes.data());
    CVXGLVFChain chain(float(width), float(height), manager->GetRendPool(), manager->GetProgramCache());
    CVXGLVFNode* input = chain.AddInput(record->GiveInputToChain());
    CVXGLVFNode::Connect(input, chain.AddEffect(effect));
    EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    drawn.phases = chain.GetPhases().size();
    RenderTarget target(width, height);
    EXPECT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, width, height));
    if (afterDraw)
        afterDraw();
    drawn.pixels = target.Read();
    return drawn;
}

} // namespace vxtest
