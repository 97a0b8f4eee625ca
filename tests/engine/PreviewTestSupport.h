// Fixture of the preview tests: MLT on the test modules, the graphics device
// loaded once per suite, SDL's dummy audio driver (real timing without a sound
// device), a host double and a controller drawing for it, and helpers that
// wait for host calls. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "ColourProducer.h"
#include "EngineTestServices.h"
#include "PreviewHost.h"
#include "TimelineFixture.h"
#include "VXGLController.h"
#include "VXIFGraphic.h"
#include "VXMIProfile.h"
#include "VXMltTest.h"
#include "VXRProducer.h"
#include "VXResDataLoader.h"

namespace vxtest {

class PreviewTest : public MltTest {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        VXI_CreateResLoader();
        VXIGP_LoadGraphic();
    }
    static void TearDownTestSuite()
    {
        VXIGP_UnLoadGraphic();
        VXI_ReleaseResLoader();
    }

    void SetUp() override
    {
        MltTest::SetUp();
        RegisterEngineStandIns();
        m_controller = std::make_unique<CVXGLController>(&m_host);
    }
    void TearDown() override
    {
        m_controller.reset();
        m_timeline.reset();
    }

    // A timeline on the preview profile, made on first use; it outlives the
    // controller that shows it.
    TimelineFixture& Timeline()
    {
        if (!m_timeline)
            m_timeline = std::make_unique<TimelineFixture>(Profile());
        return *m_timeline;
    }

    CVXMIProfile* Profile() { return m_controller->GetPreviewProfile(); }

    // A producer of one colour, frames 0 .. length - 1; the caller releases it.
    CVXRProducer* NewClip(const char* colour, int length)
    {
        auto* clip = NewColourProducer(Profile(), colour);
        clip->Set("length", length);
        clip->SetSection(0, length - 1);
        return clip;
    }

    // Waits for a call of type at position (and playing flag unless -1).
    bool WaitForCall(unsigned type, int position, int playing = -1,
                     std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        return m_host.WaitFor(
            [&](const std::vector<HostCall>& calls) {
                for (const HostCall& call : calls)
                    if (call.type == type && call.position == position &&
                        (playing == -1 || call.playing == playing))
                        return true;
                return false;
            },
            timeout);
    }

    void LockedPlay()
    {
        CVXControllerLock lock(m_controller->GetMutex());
        m_controller->Play();
    }
    void LockedPause()
    {
        CVXControllerLock lock(m_controller->GetMutex());
        m_controller->Pause();
    }
    // What the interface's StopPreview does.
    void StopPreview()
    {
        CVXControllerLock lock(m_controller->GetMutex());
        m_controller->Stop(1);
    }

    PreviewHost m_host;
    std::unique_ptr<TimelineFixture> m_timeline;
    std::unique_ptr<CVXGLController> m_controller;
};

} // namespace vxtest
