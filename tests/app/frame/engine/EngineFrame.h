// What the tests of the main frame over the real engine share: the engine on
// Mesa's llvmpipe and SDL's dummy audio, the program's set-up before its
// frame loads the engine and its clearing after the frame went, and the small
// video their timelines hold.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "../FrameScreen.h"
#include "EngineTestServices.h"
#include "PrivateHome.h"
#include "VXMltTest.h"
#include "VXTextFunc.h"
#include "ZEAppEnv.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEHotKeyMgr.h"
#include "ZEMediaData.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace frametest {

inline const bool g_dummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

// Before a frame is made (after MltTest::SetUp): the engine's stand-in
// services, the application on a full-HD screen, the visual manager and,
// with keys, the program's shortcuts and their filter.
inline void PrepareEngineFrame(bool keys = false)
{
    vxtest::RegisterEngineStandIns();
    ui::testkit::EnsureApp();
    UseFullHdScreen();
    ZE_InstallVisualManager();
    if (keys) {
        ZE_CreateHotKeys();
        ZE_InstallAppPreTranslate();
    }
}

// The frame made over the real engine, what it posted at start run; false
// when the engine did not start.
template <typename Frame>
bool OpenEngineFrame(std::unique_ptr<Frame>& frame)
{
    frame = std::make_unique<Frame>(0);
    const bool started = frame->InitFrame();
    ui::testkit::DrainPosted();
    return started;
}

// The files of the clip manager's media pool, in pool order.
inline std::vector<std::string> PoolPaths(CZEClipMgr* manager)
{
    std::vector<std::string> paths;
    CZEMediaDataPool* pool = manager->GetNormalPool();
    for (int i = 0; i < pool->GetCount(); ++i)
        paths.push_back(ZE_ToUtf8(pool->GetAt(i)->GetPath()));
    return paths;
}

// The frame goes, what it posted on its way runs, and what PrepareEngineFrame
// set up is cleared.
template <typename Frame>
void CloseEngineFrame(std::unique_ptr<Frame>& frame, bool keys = false)
{
    frame.reset();
    ui::testkit::DrainPosted();
    if (keys) {
        ui::SetPreTranslateHook(nullptr);
        ZE_ReleaseHotKeys();
    }
    ZE_DestroyAppEnv();
    ui::Screen::ClearOverride();
    CZEScaleInfo().Init();
}

// A 60-frame 160 x 90 video at 25 frames a second loaded into the clip
// manager, whose profile takes its size first (small pictures: the software
// rasteriser is slow); its record, or null.
inline CZEMediaData* LoadSmallVideo(CZEClipMgr* manager)
{
    const int size[2] = {160, 90};
    manager->ChangeProfile(size, 25, false);
    const std::string video = vxtest::Media::Make(
        "testsrc2_60.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-frames:v", "60", "-c:v",
                            "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    return manager->LoadMediaFile(ZE_FromUtf8(video.c_str()).GetString(), -1, -1);
}

// A fixture holding Frame opened over the real engine (with the program's
// shortcuts when Keys), its clip manager and the clip plant; a private home
// keeps settings apart. A fixture that adds to the set-up calls
// ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp()) first.
template <typename Frame, bool Keys = false>
class EngineFrameTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        PrepareEngineFrame(Keys);
        ASSERT_TRUE(OpenEngineFrame(m_frame));
        m_manager = m_frame->ClipManager();
        m_plant = ZE_GetClipPlant();
        ASSERT_NE(m_manager, nullptr);
        ASSERT_NE(m_plant, nullptr);
    }
    void TearDown() override
    {
        if (Keys)
            ReleaseModifiers(m_frame.get());
        CloseEngineFrame(m_frame, Keys);
    }

    PrivateHome m_home;
    std::unique_ptr<Frame> m_frame;
    CZEClipMgr* m_manager = nullptr;
    CZEClipPlant* m_plant = nullptr;
};

} // namespace frametest
