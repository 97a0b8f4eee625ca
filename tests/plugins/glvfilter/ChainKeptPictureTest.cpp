// A still picture's phases (its copy, its placement) keep the picture they
// drew while the still and the values they draw with stay; anything that
// changes draws them anew. Each frame is compared with a new chain's render
// of the same state, which draws everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFNode.h"
#include "VXGLVFPhase.h"
#include "VXGLVFResizeEffect.h"

namespace vxtest {
namespace {

constexpr int kStillWidth = 8, kStillHeight = 4;
constexpr int kFrameWidth = 16, kFrameHeight = 8;

// What one frame shows: the still's first red and serial, where it is placed
// and the factor of the effect that reads the placed picture.
struct FrameState {
    uint8_t red = 200;
    uint64_t serial = 7;
    float left = 4.0f;
    float factor = 0.5f;
};

// The still, placed into the frame, under a multiply: a phase copying the
// still, one placing it (the placement changes the size), the last one.
class StillChain {
public:
    StillChain(CVXGLVFManager* manager, const FrameState& state) : m_picture(kStillWidth, kStillHeight, 200, 100, 30, 255)
    {
        m_chain = std::make_unique<CVXGLVFChain>(static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight),
                                                 manager->GetRendPool(), manager->GetProgramCache());
        m_input = m_picture.MakeInput(manager->GetRendPool());
        m_resize = new CVXGLVFResizeEffect(&m_store);
        m_resize->BindUniforms();
        m_multiply = new MultiplyTestEffect(1.0f);
        CVXGLVFNode* input = m_chain->AddInput(m_input);
        CVXGLVFNode* resize = m_chain->AddEffect(m_resize);
        CVXGLVFNode::Connect(input, resize);
        CVXGLVFNode::Connect(resize, m_chain->AddEffect(m_multiply));
        Set(state);
    }
    bool Finish() { return m_chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr); }
    void Set(const FrameState& state)
    {
        // A ramp (a picture of one colour is drawn as a clear), in place, as
        // an animation frame is.
        for (size_t i = 0; i < m_picture.pixels.size(); i += 4)
            m_picture.pixels[i] = static_cast<uint8_t>(state.red + 4 * (i / 4 % kStillWidth));
        m_input->SetPixelData(m_picture.pixels.data(), state.serial);
        m_resize->SetPlacement(kFrameWidth, kFrameHeight, state.left, 2.0f, false);
        m_multiply->SetFactor(state.factor);
    }
    std::vector<uint8_t> Render()
    {
        RenderTarget target(kFrameWidth, kFrameHeight);
        EXPECT_TRUE(m_chain->RenderToTarget(target.FrameBuffer(), 0, 0, kFrameWidth, kFrameHeight));
        return target.Read();
    }
    // Whether the phase holding a node of type drew this frame's picture
    // from its last one.
    bool Kept(int type) const
    {
        for (const auto& phase : m_chain->GetPhases())
            if (std::any_of(phase->m_nodes.begin(), phase->m_nodes.end(),
                            [type](const CVXGLVFNode* node) { return node->GetTypeId() == type; }))
                return phase->KeptLastPicture();
        ADD_FAILURE() << "no phase holds type " << type;
        return false;
    }
    size_t PhaseCount() const { return m_chain->GetPhases().size(); }

private:
    FlatPicture m_picture;
    CVXGLVFEFParam m_store;
    std::unique_ptr<CVXGLVFChain> m_chain;
    CVXGLVFFlatInput* m_input = nullptr; // owned by the chain
    CVXGLVFResizeEffect* m_resize = nullptr;
    MultiplyTestEffect* m_multiply = nullptr;
};

struct KeepCase {
    const char* name;
    FrameState second;
    bool copyKept, placementKept;
};

class KeptStillPhases : public GLChainTest, public ::testing::WithParamInterface<KeepCase> {
protected:
    std::vector<uint8_t> Fresh(const FrameState& state)
    {
        StillChain chain(Manager(), state);
        EXPECT_TRUE(chain.Finish());
        return chain.Render();
    }
};

TEST_P(KeptStillPhases, DrawAnewOnlyWhatChanged)
{
    const KeepCase& c = GetParam();
    const FrameState first;
    StillChain chain(Manager(), first);
    ASSERT_TRUE(chain.Finish());
    ASSERT_EQ(chain.PhaseCount(), 3u);
    const std::vector<uint8_t> one = chain.Render();
    EXPECT_FALSE(chain.Kept(CVXGLVFFlatInput::kTypeId));
    EXPECT_EQ(one, Fresh(first));

    chain.Set(c.second);
    const std::vector<uint8_t> expected = Fresh(c.second);
    EXPECT_EQ(chain.Render(), expected);
    EXPECT_EQ(chain.Kept(CVXGLVFFlatInput::kTypeId), c.copyKept);
    EXPECT_EQ(chain.Kept(CVXGLVFResizeEffect::kTypeId), c.placementKept);
    // The next frame alike keeps what this one drew, not the first frame's.
    chain.Set(c.second);
    EXPECT_EQ(chain.Render(), expected);
    EXPECT_TRUE(chain.Kept(CVXGLVFFlatInput::kTypeId) || c.second.serial == 0);
    EXPECT_TRUE(chain.Kept(CVXGLVFResizeEffect::kTypeId) || c.second.serial == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptStillPhases,
    ::testing::Values(KeepCase{"Unchanged", {}, true, true},
                      KeepCase{"NewPictureInTheSameMemory", {120, 8, 4.0f, 0.5f}, false, false},
                      KeepCase{"SerialLost", {200, 0, 4.0f, 0.5f}, false, false},
                      KeepCase{"PlacementMoved", {200, 7, 6.0f, 0.5f}, true, false},
                      KeepCase{"ReaderChanged", {200, 7, 4.0f, 0.25f}, true, true}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return info.param.name; });

} // namespace
} // namespace vxtest
