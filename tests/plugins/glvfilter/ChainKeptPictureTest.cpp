// A still picture's phases (its copy, its placement) keep the picture they
// drew while the still and the values they draw with stay; anything that
// changes draws them anew. Each frame is compared with a new chain's render
// of the same state, which draws everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFMotionEffect.h"
#include "VXGLVFNode.h"
#include "VXGLVFPhase.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFResizeEffect.h"

namespace vxtest {
namespace {

constexpr int kStillWidth = 8, kStillHeight = 4;
constexpr int kFrameWidth = 16, kFrameHeight = 8;

// What one frame shows: the still's first red, its serial, where it is
// placed, the factor of the effect that reads the placed picture and
// whether the still is a ramp (else one colour, drawn as a clear).
struct FrameState {
    uint8_t red = 200;
    uint64_t serial = 7;
    float left = 4.0f;
    float factor = 0.5f;
    bool ramp = true;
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
        // A ramp or one colour (drawn as a clear), in place, as an
        // animation frame is.
        for (size_t i = 0; i < m_picture.pixels.size(); i += 4)
            m_picture.pixels[i] = static_cast<uint8_t>(state.red + (state.ramp ? 4 * (i / 4 % kStillWidth) : 0));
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
        const CVXGLVFPhase* phase = PhaseOf(type);
        return phase && phase->KeptLastPicture();
    }
    // Whether that phase's kept picture went back for lack of a reader.
    bool Dropped(int type) const
    {
        const CVXGLVFPhase* phase = PhaseOf(type);
        return phase && phase->HoldsDroppedPicture();
    }
    size_t PhaseCount() const { return m_chain->GetPhases().size(); }

private:
    const CVXGLVFPhase* PhaseOf(int type) const
    {
        for (const auto& phase : m_chain->GetPhases())
            if (std::any_of(phase->m_nodes.begin(), phase->m_nodes.end(),
                            [type](const CVXGLVFNode* node) { return node->GetTypeId() == type; }))
                return phase.get();
        ADD_FAILURE() << "no phase holds type " << type;
        return nullptr;
    }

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

// A new chain's render of a state, which draws everything.
class StillChainTest : public GLChainTest {
protected:
    std::vector<uint8_t> Fresh(const FrameState& state)
    {
        StillChain chain(Manager(), state);
        EXPECT_TRUE(chain.Finish());
        return chain.Render();
    }
};

class KeptStillPhases : public StillChainTest, public ::testing::WithParamInterface<KeepCase> {};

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
                      KeepCase{"ReaderChanged", {200, 7, 4.0f, 0.25f}, true, true},
                      KeepCase{"OneColour", {90, 8, 4.0f, 0.5f, false}, false, false}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return info.param.name; });

// The still's copy is read only by the placement: once the placement keeps
// its picture too, a copy of one colour (a clear, cheap to draw again) gives
// its texture up (the pool holds one object fewer) and still counts as kept,
// so that frames go on without a draw or a new object; when the placement
// must draw again, the copy is drawn first, and kept from then on (a
// placement that draws now and then would take a new store each time). A
// copy of a picture keeps its texture throughout.
struct DropCase {
    const char* name;
    bool ramp;  // a picture, else one colour
    bool drops; // whether the copy gives its texture up
};

class DroppedStillCopy : public StillChainTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedStillCopy, GoesWhileItsReaderKeepsAndComesBackForItsDraw)
{
    const DropCase& c = GetParam();
    FrameState state;
    state.ramp = c.ramp;
    StillChain chain(Manager(), state);
    ASSERT_TRUE(chain.Finish());
    CVXGLVFRendPool* pool = Manager()->GetRendPool();
    const std::vector<uint8_t> expected = Fresh(state);
    EXPECT_EQ(chain.Render(), expected);
    const uint32_t objects = pool->GetObjectCount();
    EXPECT_FALSE(chain.Dropped(CVXGLVFFlatInput::kTypeId));

    EXPECT_EQ(chain.Render(), expected);
    EXPECT_TRUE(chain.Kept(CVXGLVFResizeEffect::kTypeId));
    EXPECT_EQ(chain.Dropped(CVXGLVFFlatInput::kTypeId), c.drops);
    EXPECT_EQ(pool->GetObjectCount(), objects - (c.drops ? 1 : 0));

    const uint64_t made = pool->GetMadeCount();
    EXPECT_EQ(chain.Render(), expected);
    EXPECT_TRUE(chain.Kept(CVXGLVFFlatInput::kTypeId));
    EXPECT_EQ(chain.Dropped(CVXGLVFFlatInput::kTypeId), c.drops);
    EXPECT_EQ(pool->GetMadeCount(), made);

    state.left = 6.0f;
    chain.Set(state);
    EXPECT_EQ(chain.Render(), Fresh(state));
    EXPECT_TRUE(chain.Kept(CVXGLVFFlatInput::kTypeId));
    EXPECT_FALSE(chain.Kept(CVXGLVFResizeEffect::kTypeId));
    EXPECT_FALSE(chain.Dropped(CVXGLVFFlatInput::kTypeId));
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(chain.Render(), Fresh(state));
        EXPECT_TRUE(chain.Kept(CVXGLVFResizeEffect::kTypeId));
        EXPECT_FALSE(chain.Dropped(CVXGLVFFlatInput::kTypeId));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DroppedStillCopy,
                         ::testing::Values(DropCase{"Picture", true, false}, DropCase{"OneColour", false, true}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// A picture placed by the motion effect over a blank frame of one colour
// (as the raster module hands a GIF or a graphic), under a multiply: the
// blank's clear and the placement keep what they drew while the picture's
// drawing (its serial) and the placement's values stay, and while no enter
// or exit animation moves the picture (its time goes on). Each frame is
// compared with a new chain's render of the same state at the same time, or,
// at rest, of the picture without animations.
struct MotionState {
    uint64_t serial = 5; // the picture's drawing; 0 unknown
    uint8_t red = 200;
    float time = 1.0f; // seconds into the clip of 5 s
    int enterMovement = 0, enterFade = 0;
    float enterDuration = 0.0f;
    int outMovement = 0;
    float outDuration = 0.0f;
    int editMode = 0;
    float x = 0.5f; // the resting centre, in frame widths
};

constexpr int kPictureWidth = 8, kPictureHeight = 4;

class MotionChain {
public:
    MotionChain(CVXGLVFManager* manager, const MotionState& state)
        : m_blank(kFrameWidth, kFrameHeight, 0, 0, 0, 0), m_picture(kPictureWidth * kPictureHeight * 4)
    {
        m_chain = std::make_unique<CVXGLVFChain>(static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight),
                                                 manager->GetRendPool(), manager->GetProgramCache());
        CVXGLVFFlatInput* blank = m_blank.MakeInput(manager->GetRendPool());
        blank->SetPixelData(m_blank.pixels.data(), 3);
        m_motion = new CVXGLVFMotionEffect(&m_store);
        m_motion->BindUniforms();
        m_multiply = new MultiplyTestEffect(0.5f);
        CVXGLVFNode* input = m_chain->AddInput(blank);
        CVXGLVFNode* motion = m_chain->AddEffect(m_motion);
        CVXGLVFNode::Connect(input, motion);
        CVXGLVFNode::Connect(motion, m_chain->AddEffect(m_multiply));
        Set(state);
    }
    bool Finish() { return m_chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr); }
    // As a frame comes: its values through the service's store, then its time.
    void Set(const MotionState& state)
    {
        for (size_t i = 0; i < m_picture.size(); i += 4) {
            m_picture[i] = static_cast<uint8_t>(10 + 20 * (i / 4 % kPictureWidth)); // B
            m_picture[i + 1] = 60;
            m_picture[i + 2] = state.red;
            m_picture[i + 3] = 255;
        }
        CVXGLVFBitmapEffect::Fields& f = m_motion->GetFields();
        f.enterMovement = state.enterMovement;
        f.enterFade = state.enterFade;
        f.enterDuration = state.enterDuration;
        f.outMovement = state.outMovement;
        f.outDuration = state.outDuration;
        f.editMode = state.editMode;
        f.opacity = 100;
        f.duration = 5.0f;
        f.endPosX = state.x;
        f.endPosY = 0.5f;
        f.resolution[0] = static_cast<float>(kFrameWidth);
        f.resolution[1] = static_cast<float>(kFrameHeight);
        f.bitmapSize[0] = f.outVector[0] = static_cast<float>(kPictureWidth);
        f.bitmapSize[1] = f.outVector[1] = static_cast<float>(kPictureHeight);
        f.bitmap = m_picture.data();
        f.bitmapSerial = state.serial;
        f.bitmapBGR = 1;
        m_motion->PublishParams();
        m_motion->RefreshParams();
        f.time = state.time;
    }
    std::vector<uint8_t> Render()
    {
        RenderTarget target(kFrameWidth, kFrameHeight);
        EXPECT_TRUE(m_chain->RenderToTarget(target.FrameBuffer(), 0, 0, kFrameWidth, kFrameHeight));
        return target.Read();
    }
    bool Kept(int type) const
    {
        for (const auto& phase : m_chain->GetPhases())
            if (std::any_of(phase->m_nodes.begin(), phase->m_nodes.end(),
                            [type](const CVXGLVFNode* node) { return node->GetTypeId() == type; }))
                return phase->KeptLastPicture();
        ADD_FAILURE() << "no phase holds type " << type;
        return false;
    }
    uint64_t Uploads() const { return m_motion->GetContentStamp(); }

private:
    FlatPicture m_blank;
    std::vector<uint8_t> m_picture; // B, G, R, A
    CVXGLVFEFParam m_store;
    std::unique_ptr<CVXGLVFChain> m_chain;
    CVXGLVFMotionEffect* m_motion = nullptr; // owned by the chain
    MultiplyTestEffect* m_multiply = nullptr;
};

struct MotionCase {
    const char* name;
    MotionState first, second;
    bool uploaded, kept; // the second frame's upload and whether it kept the placement
};
void PrintTo(const MotionCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeptMovingPicture : public GLChainTest, public ::testing::WithParamInterface<MotionCase> {
protected:
    std::vector<uint8_t> Fresh(const MotionState& state)
    {
        MotionChain chain(Manager(), state);
        EXPECT_TRUE(chain.Finish());
        return chain.Render();
    }
};

TEST_P(KeptMovingPicture, DrawsAnewOnlyWhileItMovesOrChanges)
{
    const MotionCase& c = GetParam();
    MotionChain chain(Manager(), c.first);
    ASSERT_TRUE(chain.Finish());
    EXPECT_EQ(chain.Render(), Fresh(c.first));
    const uint64_t uploads = chain.Uploads();

    chain.Set(c.second);
    // At rest it shows as a picture without animations does.
    MotionState still = c.second;
    if (c.kept) {
        still.enterMovement = still.enterFade = still.outMovement = still.editMode = 0;
        still.enterDuration = still.outDuration = 0.0f;
    }
    EXPECT_EQ(chain.Render(), Fresh(still));
    EXPECT_TRUE(chain.Kept(CVXGLVFFlatInput::kTypeId)); // the blank's clear
    EXPECT_EQ(chain.Kept(CVXGLVFMotionEffect::kTypeId), c.kept);
    EXPECT_EQ(chain.Uploads() != uploads, c.uploaded);
}

// The picture at rest from 1 s on; a slide (2) in or out, or a fade, moves it.
INSTANTIATE_TEST_SUITE_P(
    Table, KeptMovingPicture,
    ::testing::Values(
        MotionCase{"AtRest", {}, {.time = 1.04f}, false, true},
        MotionCase{"NewDrawing", {}, {.serial = 6, .red = 90, .time = 1.04f}, true, false},
        MotionCase{"DrawingUnknown", {.serial = 0}, {.serial = 0, .time = 1.04f}, true, false},
        MotionCase{"Moved", {}, {.time = 1.04f, .x = 0.375f}, false, false},
        MotionCase{"Entering", {.time = 0.5f, .enterMovement = 2, .enterDuration = 1.0f},
                   {.time = 0.54f, .enterMovement = 2, .enterDuration = 1.0f}, false, false},
        MotionCase{"Entered", {.time = 1.0f, .enterMovement = 2, .enterDuration = 1.0f},
                   {.time = 1.04f, .enterMovement = 2, .enterDuration = 1.0f}, false, true},
        MotionCase{"FadingIn", {.time = 0.5f, .enterFade = 1, .enterDuration = 1.0f},
                   {.time = 0.54f, .enterFade = 1, .enterDuration = 1.0f}, false, false},
        MotionCase{"EnteringWithoutMovementOrFade", {.time = 0.5f, .enterDuration = 1.0f},
                   {.time = 0.54f, .enterDuration = 1.0f}, false, true},
        MotionCase{"BeforeTheExit", {.time = 3.96f, .outMovement = 2, .outDuration = 1.0f},
                   {.time = 4.0f, .outMovement = 2, .outDuration = 1.0f}, false, true},
        MotionCase{"TheExitBegins", {.time = 4.0f, .outMovement = 2, .outDuration = 1.0f},
                   {.time = 4.04f, .outMovement = 2, .outDuration = 1.0f}, false, false},
        MotionCase{"EditModeHoldsItAtRest",
                   {.time = 0.5f, .enterMovement = 2, .enterFade = 1, .enterDuration = 1.0f, .editMode = 1},
                   {.time = 0.54f, .enterMovement = 2, .enterFade = 1, .enterDuration = 1.0f, .editMode = 1}, false,
                   true}),
    [](const ::testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

} // namespace
} // namespace vxtest
