// A test suite base with one clip plant on the real engine for the whole
// program (the engine loads once, by the first suite that needs it, and
// unloads after the last test), a frame recorder that receives what the
// plant posts, a clip manager per test and a transition catalogue whose
// transitions are 30 frames long by default. Every test leaves the plant as
// it found it, so the suites share it as the tests of one suite do; a suite
// that makes a plant of its own calls EngineSuite::UnloadSharedPlant first.
#pragma once

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "EngineTestServices.h"
#include "PlantTestSupport.h"
#include "PreviewSize.h"
#include "VXIETransFilter.h"
#include "VXIETransition.h"
#include "VXInterface.h"
#include "VXTransitionCatalogue.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFUnit.h"
#include "ZEEngineEvents.h"

namespace plantest {

class ThirtyFrameCatalogue : public CVXTransitionCatalogue {
public:
    CVXIFTransition* CreateTransition(int) override
    {
        auto* transition = new CVXIETransition("luma");
        transition->SetSection(0, 29);
        return transition;
    }
    CVXIFTransFilter* CreateTransFilter(int) override { return new CVXIETransFilter("VXTEST.Mix"); }
};

class EngineSuite : public vxtest::MltTest {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltEnvironment::Start();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        ZE_RegisterEIFClipUnits(); // the plant wraps units as the program does
        if (s_plant)
            return;
        s_frame = new FrameRecorder;
        s_plant = CZEClipPlant::Create(s_frame);
    }
    // The plant stays for the next suite (see UnloadSharedPlant).
    static void TearDownTestSuite() { ui::testkit::DrainPosted(); }

public:
    // Unloads the shared engine (after the last test, or before a suite
    // loads one of its own) and starts MLT again for the tests that follow.
    static void UnloadSharedPlant()
    {
        if (!s_plant && !s_frame)
            return;
        delete s_plant;
        s_plant = nullptr;
        delete s_frame;
        s_frame = nullptr;
        ui::testkit::DrainPosted();
        vxmlcore_factory_init(nullptr);
    }

protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        ASSERT_NE(s_plant, nullptr);
        m_previous = VXEffect_SetTransitionCatalogue(&m_catalogue);
        m_mgr = std::make_unique<CZEClipMgr>(s_plant);
        // The engine draws every frame it shows in software; no test here
        // checks the preview's pictures or size.
        m_previewSize.emplace(vxtest::kSmallPreviewWidth, vxtest::kSmallPreviewHeight);
        // The removed tracks go on their event, as the main frame does.
        s_frame->onMessage = [this](const Posted& p) {
            ++m_events[p.message == ui::ZE_ENGINE_EVENT ? p.wParam : 10 + p.wParam];
            if (p.message == ui::ZE_ENGINE_EVENT && p.wParam == ZE_ENGINE_EVT_DELETE_TRACKS && m_mgr)
                m_mgr->DeleteRemovedTracks();
        };
    }
    void TearDown() override
    {
        s_plant->ShowProducer(nullptr);
        m_mgr.reset();
        s_frame->Take();
        s_frame->onMessage = nullptr;
        VXEffect_SetTransitionCatalogue(m_previous);
        s_plant->ClearFlags(0xFF);
        m_previewSize.reset();
    }
    CVXInterface* Engine() const { return s_plant->GetEngine(); }
    CZEMediaData* LoadVideo() { return m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Video().c_str()).GetString(), -1, -1); }

    static inline FrameRecorder* s_frame = nullptr;
    static inline CZEClipPlant* s_plant = nullptr;
    std::unique_ptr<CZEClipMgr> m_mgr;
    std::optional<vxtest::PreviewSize> m_previewSize;
    int m_events[20] = {};
    ThirtyFrameCatalogue m_catalogue;
    CVXTransitionCatalogue* m_previous = nullptr;
};

// Unloads the shared plant after the last test, before MLT closes (the
// environments tear down in the reverse order of their registration).
class SharedPlantEnvironment : public ::testing::Environment {
public:
    void TearDown() override { EngineSuite::UnloadSharedPlant(); }
};

inline ::testing::Environment* const g_sharedPlantEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedPlantEnvironment);

} // namespace plantest
