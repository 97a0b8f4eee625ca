// Fixture of the engine-interface tests: the engine loaded through VXIEG_Load
// once per suite on MLT with the engine's stand-in services, SDL's dummy
// audio driver, a host double as preview window and callback, handles
// released by RAII, the timeline handle and a small preview profile
// (PreviewSize.h) for each test. No preview window is given: the
// consumer runs without drawing, because llvmpipe's run-time compiled code
// deadlocks the slow unwinder of the leak check (VXMltTest.h). Unloading the
// engine closes MLT, so the fixture starts it again for the program's other
// tests. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "EngineTestServices.h"
#include "PreviewHost.h"
#include "PreviewSize.h"
#include "VXEngine.h"
#include "VXEngineHandler.h"
#include "VXExportSettings.h"
#include "VXGLController.h"
#include "VXIEG.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXMIProfile.h"
#include "VXMltTest.h"
#include "VXMultiTrack.h"
#include "VXTrack.h"
#include "VXTractor.h"

namespace vxtest {

// A handle released through the interface when it goes.
class Handle {
public:
    Handle() = default;
    explicit Handle(CVXIFObject* object) : m_pObject(object) {}
    Handle(Handle&& other) noexcept : m_pObject(other.m_pObject) { other.m_pObject = nullptr; }
    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }
    ~Handle()
    {
        if (m_pObject && g_pEngIFHandler)
            g_pEngIFHandler->ReleaseObject(&m_pObject);
    }
    CVXIFObject* get() const { return m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

private:
    CVXIFObject* m_pObject = nullptr;
};

class EngineInterfaceTest : public MltTest {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        MltEnvironment::Start();
        // Before the load, so that the engine's own filters find them.
        RegisterEngineStandIns();
        s_host = new PreviewHost;
        VXIEG_Load(s_host->GetHostCallback());
    }
    static void TearDownTestSuite()
    {
        VXIEG_Unload();
        delete s_host;
        s_host = nullptr;
        // Unloading closed MLT; the program's other tests expect it running.
        vxmlcore_factory_init(nullptr);
    }

    void SetUp() override
    {
        MltTest::SetUp();
        m_if = g_pEngIFHandler;
        ASSERT_NE(m_if, nullptr);
        m_timeline = Handle(m_if->GetMultiTrack());
        // The engine draws each preview frame in software; no test of these
        // fixtures has the preview's own size as its subject.
        m_previewSize.emplace(kSmallPreviewWidth, kSmallPreviewHeight);
    }
    void TearDown() override
    {
        m_timeline = Handle();
        m_previewSize.reset();
    }

    static CVXEngine* Engine() { return g_pVXEngine; }
    static CVXGLController* Controller() { return g_pVXEngine->GetController(); }
    static CVXMultiTrack* Timeline() { return g_pVXEngine->GetTimeline(); }
    static CVXTractor* Tractor() { return Timeline()->GetTractor(); }

    // A one-second 25 fps clip of a colour made with ffmpeg, as a video clip.
    Handle Clip(const std::string& colour = "red")
    {
        return Handle(m_if->CreateClip(Media::Clip(colour).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    }
    Handle VideoTrack() { return Handle(m_if->AddTrack(1)); }

    // A quick export: H.264 (encoder index 1 unless said) at constant quality
    // 30 in a 160 x 90 picture (unless said) with GOP 25 and no B-frames, AAC
    // at 64 kbit/s.
    void SetSmallVideoExport(uint8_t encoder = 1, int width = 160, int height = 90)
    {
        SVX_EXPORT_VIDEO video;
        video.encoder = encoder;
        video.rateControl = 2;
        video.quality = 30;
        video.gop = 25;
        video.bFrames = 0;
        video.profile = 1;
        video.width = width;
        video.height = height;
        m_if->SetExportSettings(EVX_EXPORT_VIDEO, &video);
        SVX_EXPORT_AUDIO audio;
        audio.bitRate = 64;
        m_if->SetExportSettings(EVX_EXPORT_AUDIO, &audio);
    }
    Handle AudioTrack() { return Handle(m_if->AddTrack(0)); }

    // The tractor index of a track handle, -1 when it is not in the tractor.
    static int TractorIndex(const Handle& track)
    {
        auto* wrapper = static_cast<CVXTrack*>(track.get()->GetObject(EVX_IFOBJ_TRACK));
        for (int i = 0; wrapper && i < Tractor()->GetCount(); ++i) {
            std::unique_ptr<CVXTrack> at(Tractor()->GetTrack(i));
            if (at && at->GetPlayListHandle() == wrapper->GetPlayListHandle())
                return i;
        }
        return -1;
    }

    static inline PreviewHost* s_host = nullptr;
    CVXInterface* m_if = nullptr;
    Handle m_timeline;
    std::optional<PreviewSize> m_previewSize;
};

} // namespace vxtest
