// CVXGLVFWinDevice and CVXGLVFContextLock: one context made current on the
// first nested enter and released on the last leave.
#include <gtest/gtest.h>

#include <thread>

#include <EGL/egl.h>

#include "GLChainTest.h"
#include "VXGLVFWinDevice.h"

namespace {

TEST(GLVFWinDevice, NestedEntersMakeTheContextCurrentOnce)
{
    CVXGLVFWinDevice device;
    ASSERT_EQ(device.Create(), 1);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    EXPECT_EQ(device.GetNestCount(), 0);

    device.EnterContext();
    const EGLContext context = eglGetCurrentContext();
    EXPECT_NE(context, EGL_NO_CONTEXT);
    device.EnterContext();
    EXPECT_EQ(device.GetNestCount(), 2);
    device.LeaveContext();
    EXPECT_EQ(eglGetCurrentContext(), context);
    device.LeaveContext();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);

    // A stray leave changes nothing.
    device.LeaveContext();
    EXPECT_EQ(device.GetNestCount(), 0);

    device.EnterContext();
    device.Destroy();
    EXPECT_EQ(device.GetNestCount(), 0);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    // Without a context entering does nothing.
    device.EnterContext();
    EXPECT_EQ(device.GetNestCount(), 0);
}

// Between two frames no thread holds the context, so another consumer thread
// can take it.
TEST(GLVFWinDevice, AnotherThreadEntersAfterTheLastLeave)
{
    CVXGLVFWinDevice device;
    ASSERT_EQ(device.Create(), 1);
    device.EnterContext();
    device.LeaveContext();
    bool current = false;
    std::thread consumer([&] {
        device.EnterContext();
        current = eglGetCurrentContext() != EGL_NO_CONTEXT;
        device.LeaveContext();
    });
    consumer.join();
    EXPECT_TRUE(current);
}

class ContextLockTest : public vxtest::GLChainTest {};

TEST_F(ContextLockTest, FixtureHoldsTheManagersContext)
{
    ASSERT_NE(VXGLVF_GetWinDevice(), nullptr);
    EXPECT_GE(VXGLVF_GetWinDevice()->GetNestCount(), 1);
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    EXPECT_GE(major, 3);
    {
        CVXGLVFContextLock inner(Manager());
        EXPECT_GE(VXGLVF_GetWinDevice()->GetNestCount(), 2);
    }
    EXPECT_NE(eglGetCurrentContext(), EGL_NO_CONTEXT);
    CVXGLVFContextLock none(nullptr);
}

} // namespace
