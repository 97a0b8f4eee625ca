/*
 * Runs the graphic device through its life on a real OpenGL context obtained through EGL: load,
 * context nesting, target, termination and unload. The fixture supplies the resource loader that
 * the draw effects come from, and unloads the device before releasing that loader. One test takes
 * the loader away first, to follow a frame through upload, conversion and drawing with no effects.
 * The last test needs no device and calls the entry functions with nothing to work on.
 */
#include <gtest/gtest.h>

#include <EGL/egl.h>

#include "GLTestSupport.h"
#include "VXGLEffect.h"
#include "VXGLTables.h"
#include "VXGraphic.h"
#include "VXIFGPDevice.h"
#include "VXIFGPSource.h"

namespace {

// EGL keeps a current context per client API, and OpenGL ES is the default one. Desktop OpenGL is
// therefore bound before asking, or a current desktop context would go unnoticed.
bool ContextCurrent()
{
    eglBindAPI(EGL_OPENGL_API);
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

// The techniques each draw effect must offer.
void ExpectDrawEffects(CVXIFGraphic& graphic)
{
    const struct {
        int index;
        int32_t technique;
    } expected[] = {
        {EVX_DRAW_EFFECT_DEFAULT, EVXGL_TECHNIQUE_DRAW},
        {EVX_DRAW_EFFECT_DEFAULT, EVXGL_TECHNIQUE_DRAWMATRIX},
        {EVX_DRAW_EFFECT_SOLID, EVXGL_TECHNIQUE_SOLID},
        {EVX_DRAW_EFFECT_RECT, EVXGL_TECHNIQUE_DRAW},
        {EVX_DRAW_EFFECT_CONVERSION, 6 /* Planar444 */},
    };
    for (const auto& e : expected) {
        CVXGLEffect* effect = graphic.GetDrawEffect(e.index);
        ASSERT_NE(effect, nullptr) << "draw effect " << e.index;
        EXPECT_NE(effect->GetTechnique(e.technique), nullptr) << "draw effect " << e.index;
    }
    // The count is one past the last valid index, so it must give null and not read beyond the
    // effects.
    EXPECT_EQ(graphic.GetDrawEffect(EVX_DRAW_EFFECT_COUNT), nullptr);
}

class VXGraphicTest : public ::testing::Test {
protected:
    void SetUp() override { VXI_CreateResLoader(); }
    void TearDown() override
    {
        // Does no harm after a test that already unloaded the device, because a repeated unload is
        // accepted.
        VXIGP_UnLoadGraphic();
        VXI_ReleaseResLoader();
    }
};

} // namespace

TEST_F(VXGraphicTest, LoadsOnceAndAgainAfterUnload)
{
    CVXIFGraphic* graphic = VXIGP_GetGraphic();
    ASSERT_NE(graphic, nullptr) << "no OpenGL through EGL here";
    EXPECT_EQ(VXIGP_LoadGraphic(), graphic);
    ExpectDrawEffects(*graphic);
    EXPECT_EQ(graphic->Init(), 1);

    VXIGP_UnLoadGraphic();
    VXIGP_UnLoadGraphic(); // nothing left to unload
    graphic = VXIGP_LoadGraphic();
    ASSERT_NE(graphic, nullptr);
    ExpectDrawEffects(*graphic);
}

TEST_F(VXGraphicTest, ContextNestsWithinAThread)
{
    CVXIFGraphic* graphic = VXIGP_LoadGraphic();
    ASSERT_NE(graphic, nullptr);
    ASSERT_FALSE(ContextCurrent());
    graphic->MakeCurrent();
    // The member and static calls share one depth: MakeCurrent gives 1, EnterContext 2,
    // DoneCurrent 1 with the context still current, and LeaveContext 0, which releases it.
    CVXIFGraphic::EnterContext();
    graphic->DoneCurrent();
    EXPECT_TRUE(ContextCurrent());
    CVXIFGraphic::LeaveContext();
    EXPECT_FALSE(ContextCurrent());
    graphic->DoneCurrent(); // unbalanced: ignored
    // The depth must stop at 0. At -1, the next MakeCurrent would only bring it back to 0.
    EXPECT_EQ(static_cast<CVXGraphic*>(graphic)->GetContextDepth(), 0);
}

TEST_F(VXGraphicTest, TargetIsKeptOnlyWhenGiven)
{
    CVXIFGraphic* graphic = VXIGP_LoadGraphic();
    ASSERT_NE(graphic, nullptr);
    int host = 0;
    EXPECT_EQ(graphic->SetTarget(nullptr), 0);
    EXPECT_EQ(graphic->SetTarget(&host), 1);
    EXPECT_EQ(static_cast<CVXGraphic*>(graphic)->GetTarget(), &host);
    graphic->Term();
    EXPECT_EQ(graphic->SetTarget(&host), 0);
}

// Without the shader pack the device starts without its draw effects and
// draws nothing but the background.
TEST_F(VXGraphicTest, StartsWithoutDrawEffects)
{
    // Undoes what SetUp did before the device loads, so loading finds no shaders. TearDown then
    // releases the loader a second time.
    VXI_ReleaseResLoader();
    CVXIFGraphic* graphic = VXIGP_LoadGraphic();
    ASSERT_NE(graphic, nullptr);
    for (int i = 0; i < EVX_DRAW_EFFECT_COUNT; ++i)
        EXPECT_EQ(graphic->GetDrawEffect(i), nullptr);

    vxtest::CCapturingTarget window(QSize(64, 36));
    CVXIFGPDevice* device = VXIGP_CreateDevice();
    CVXIFGPSource* source = VXIGP_CreateSource();
    CVXIFGPFrame* frame =
        VXIGP_CreateFrame(new vxtest::CTestFrame(vxtest::Filled(64, 36, 0xFFFF0000)));
    ASSERT_EQ(device->Create(&window, 64, 36), 1);
    EXPECT_EQ(source->Upload(frame), 1);
    // Upload needs no effect but conversion does, so the source has nothing to show. The centre
    // pixel below is then the background 0xFF1C1C1C and not the 0xFFFF0000 of the frame.
    EXPECT_EQ(source->Convert(), 0);
    device->DrawSource(source);
    EXPECT_EQ(window.Take().pixel(32, 18), 0xFF1C1C1Cu);
    VXIGP_DeleteFrame(&frame);
    VXIGP_DeleteSource(&source);
    VXIGP_DeleteDevice(&device);
    EXPECT_EQ(device, nullptr);
}

TEST(VXGraphicEntryTest, DeleteFunctionsTakeNull)
{
    CVXIFGPDevice* device = nullptr;
    CVXIFGPSource* source = nullptr;
    CVXIFGPFrame* frame = nullptr;
    VXIGP_DeleteDevice(&device);
    VXIGP_DeleteSource(&source);
    VXIGP_DeleteFrame(&frame);
    // Both forms of null are accepted: a pointer to a null object, as above, and no pointer at
    // all.
    VXIGP_DeleteDevice(nullptr);
    VXIGP_DeleteSource(nullptr);
    VXIGP_DeleteFrame(nullptr);
    EXPECT_EQ(VXIGP_CreateFrame(nullptr), nullptr);
    CVXIFGraphic::EnterContext(); // no device loaded: nothing
    CVXIFGraphic::LeaveContext();
}
