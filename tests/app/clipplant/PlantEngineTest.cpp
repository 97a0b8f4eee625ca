// The clip plant on the real engine: loading, play sections around a play
// request, the frame-shown events the consumer thread posts, and the
// hardware-encoder probe over small ffmpeg scripts.
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "EngineTestServices.h"
#include "PlantTestSupport.h"
#include "PreviewSize.h"
#include "TempDir.h"
#include "VXEngine.h"
#include "VXFrmPosition.h"
#include "VXGLController.h"
#include "VXInterface.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "ZEClipPlant.h"

using namespace plantest;

namespace {

class PlantEngine : public vxtest::MltTest {
protected:
    // This suite makes its own plant: the one the engine suites share goes.
    static void SetUpTestSuite() { plantest::EngineSuite::UnloadSharedPlant(); }
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltTest::SetUp();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        m_frame = std::make_unique<FrameRecorder>();
        m_plant.reset(CZEClipPlant::Create(m_frame.get()));
        ASSERT_NE(m_plant, nullptr);
        ASSERT_NE(m_plant->GetEngine(), nullptr);
        ASSERT_NE(m_plant->GetTimeline(), nullptr);
        SmallPreview();
    }
    void TearDown() override
    {
        m_previewSize.reset();
        m_plant.reset();
        m_frame.reset();
        ui::testkit::DrainPosted();
        vxmlcore_factory_init(nullptr);
    }
    std::pair<int, int> Section(CVXIFObject* producer)
    {
        int in = -1, out = -1;
        m_plant->GetEngine()->GetSection(producer, &in, &out);
        return {in, out};
    }

    // The engine draws every frame it shows in software; these tests check
    // the plant's states and threads, not the pictures.
    void SmallPreview()
    {
        m_previewSize.reset();
        m_previewSize.emplace(vxtest::kSmallPreviewWidth, vxtest::kSmallPreviewHeight);
    }

    std::unique_ptr<FrameRecorder> m_frame;
    std::unique_ptr<CZEClipPlant> m_plant;
    std::optional<vxtest::PreviewSize> m_previewSize;
};

TEST_F(PlantEngine, APlayRequestNarrowsTheSectionAndThePauseRestoresIt)
{
    CVXIFObject* producer = m_plant->OpenFileProducer(TestMedia::Video().c_str(), 3, 0.0f, -1, 0);
    ASSERT_NE(producer, nullptr);
    m_plant->ShowProducer(producer);
    EXPECT_EQ(m_plant->GetPreviewMode(), ZE_PREVIEW_PRODUCER);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED);
    CZEPlayTarget* target = m_plant->GetPlayTarget();
    // The switch's own report to the frame comes before what the play posts.
    EXPECT_FALSE(m_frame->Take().empty());
    ASSERT_EQ(Section(producer), (std::pair {0, 100}));
    EXPECT_EQ(target->m_nLoadedIn, 0);
    EXPECT_EQ(target->m_nLoadedOut, 100);
    EXPECT_EQ(target->m_nDuration, 101);

    target->m_nAppliedIn = 10;
    target->m_nAppliedOut = 50;
    const struct {
        int start;
        std::pair<int, int> section;
    } cases[] = {{5, {5, 50}}, {70, {10, 100}}, {20, {10, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        m_plant->PlayFrom(c.start);
        EXPECT_EQ(Section(producer), c.section);
        // The sought frame arrives from the consumer thread: shown, then play.
        std::vector<Posted> got;
        ASSERT_TRUE(vxtest::WaitFor([&] {
            for (const Posted& p : m_frame->Take())
                got.push_back(p);
            return got.size() >= 2;
        }));
        EXPECT_EQ(got[0], Event(1, reinterpret_cast<ui::LPARAM>(target)));
        EXPECT_EQ(got[1], Event(2, 1));
        EXPECT_EQ(target->GetPosition(), c.start);
        m_plant->Pause();
        EXPECT_EQ(Section(producer), (std::pair {0, 100}));
    }
    m_plant->ReleaseProducer(producer);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_NONE);
    EXPECT_EQ(target->m_pProducer, nullptr);
    m_plant->GetEngine()->ReleaseObject(&producer);
}

TEST_F(PlantEngine, LoadingTheShownProducerAgainAnswersAtOnce)
{
    CVXIFObject* producer = m_plant->OpenFileProducer(TestMedia::Video().c_str(), 3, 0.0f, -1, 0);
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(m_plant->LoadProducer(producer), 1);
    EXPECT_EQ(m_plant->GetPlayTarget()->m_pProducer, producer);
    EXPECT_EQ(m_plant->LoadProducer(producer), 1);
    SZE_PLAY_TIME time;
    int changed = -1;
    EXPECT_GT(m_plant->UpdatePlayTime(&time, &changed), 0);
    EXPECT_EQ(changed, 1);
    m_plant->UpdatePlayTime(&time, &changed);
    EXPECT_EQ(changed, 0);
    m_plant->ReleaseProducer(producer);
    EXPECT_EQ(m_plant->UpdatePlayTime(&time, &changed), 0);
    m_plant->GetEngine()->ReleaseObject(&producer);
}

// The program's quit while the timeline plays, round after round: the plant
// goes with the engine it loaded while the consumer thread renders (through
// the GL normalisers, which ask for the export state) and reports frames to
// the plant. Under AddressSanitizer a thread left running past what it reads
// is a use after free.
TEST_F(PlantEngine, DeletingThePlantWhileTheTimelinePlaysLeavesNoThreadBehind)
{
    constexpr int kRounds = 2;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        CVXInterface* engine = m_plant->GetEngine();
        CVXIFObject* track = engine->AddTrack(1);
        CVXIFObject* clip = m_plant->OpenFileProducer(TestMedia::Video().c_str(), 3, 0.0f, -1, 0);
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(engine->InsertClip(track, clip, 0, 100, -1), 0);
        engine->ReleaseObject(&clip);
        engine->ReleaseObject(&track);
        m_plant->ShowTimelineAt(0);
        m_frame->Take();
        m_plant->PlayFrom(-1);
        ASSERT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
        const Posted shown = Event(1, reinterpret_cast<ui::LPARAM>(m_plant->GetPlayTarget()));
        int seen = 0;
        ASSERT_TRUE(vxtest::WaitFor([&] {
            for (const Posted& p : m_frame->Take())
                seen += p == shown;
            return seen >= 3;
        })) << "the timeline did not play";
        m_plant.reset();
        EXPECT_EQ(ZE_GetClipPlant(), nullptr);
        ui::testkit::DrainPosted();
        vxmlcore_factory_init(nullptr);
        vxtest::RegisterEngineStandIns();
        m_plant.reset(CZEClipPlant::Create(m_frame.get()));
        ASSERT_NE(m_plant, nullptr);
        SmallPreview();
    }
}

// A frame the engine made before the plant's seek or switch may be shown
// after it (the consumer held it through the purge, or showed it while the
// switch began): it answers the earlier request, and the new target keeps
// the position of the frame that answers the new one. A player switched to
// the timeline at frame 10 took the old end for its position, and play
// restarted from the start.
TEST_F(PlantEngine, AFrameMadeBeforeASeekOrSwitchLeavesTheNewTargetAlone)
{
    CVXInterface* engine = m_plant->GetEngine();
    CVXIFObject* track = engine->AddTrack(1);
    CVXIFObject* clip = m_plant->OpenFileProducer(TestMedia::Video().c_str(), 3, 0.0f, -1, 0);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(engine->InsertClip(track, clip, 0, 100, -1), 0);
    engine->ReleaseObject(&track);
    m_plant->ShowTimelineAt(0);
    CZEPlayTarget* target = m_plant->GetPlayTarget();
    auto shows = [&](int position) {
        return vxtest::WaitFor([&] {
            m_frame->Take();
            return !target->IsStale() && target->GetPosition() == position;
        });
    };
    constexpr int kOld = 45;
    m_plant->Seek(kOld, false);
    ASSERT_TRUE(shows(kOld));

    // A frame at the old position made for the request before, shown through
    // the preview consumer's own event as the consumer shows its frames.
    CVXGLController* controller = g_pVXEngine->GetController();
    mlt_producer colour = mlt_factory_producer(controller->GetPreviewProfile()->GetHandle(), "color", "#0000ff");
    ASSERT_NE(colour, nullptr);
    auto showLate = [&](uint32_t generation) {
        mlt_producer_seek(colour, kOld);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(colour), &frame, 0), 0);
        mlt_properties_set_double(MLT_FRAME_PROPERTIES(frame), "_speed", 0);
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), CVXFrmPosition::kGenerationProperty, int(generation));
        mlt_events_fire(controller->GetConsumer()->GetPropertyHandle(), "consumer-frame-show",
                        mlt_event_data_from_frame(frame));
        mlt_frame_close(frame);
    };
    const struct {
        const char* name;
        std::function<void()> request;
        int position;
    } requests[] = {
        {"a switch to the timeline at 10", [&] { m_plant->ShowTimelineAt(10); }, 10},
        {"a seek", [&] { m_plant->Seek(20, false); }, 20},
        {"a switch to a producer", [&] { m_plant->ShowProducer(clip); }, 0},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        const uint32_t before = engine->GetPreviewGeneration();
        ASSERT_NE(before, 0u);
        r.request();
        ASSERT_TRUE(shows(r.position));
        showLate(before);
        EXPECT_EQ(target->GetPosition(), r.position);
        EXPECT_FALSE(target->IsStale());
    }
    mlt_producer_close(colour);
    m_plant->ShowProducer(nullptr);
    engine->ReleaseObject(&clip);
}

TEST_F(PlantEngine, ASecondCreateAnswersNull)
{
    EXPECT_EQ(CZEClipPlant::Create(m_frame.get()), nullptr);
    EXPECT_EQ(ZE_GetClipPlant(), m_plant.get());
    EXPECT_NE(m_plant->GetEngine(), nullptr);
}

// The probe over a folder of small ffmpeg scripts: the Intel run writes a
// picture after a flood on its error output, the NVIDIA run never ends and
// the AMD run fails.
TEST_F(PlantEngine, TheEncoderProbeKeepsOnlyEncodersThatWroteAndNeverHangs)
{
    TempDir folder;
    const std::string script = folder.File("ffmpeg");
    {
        std::ofstream out(script);
        out << "#!/bin/sh\n"
               "case \"$*\" in\n"
               "  *h264_qsv*) head -c 300000 /dev/zero >&2; head -c 2000 /dev/zero ;;\n"
               "  *h264_nvenc*) exec sleep 3600 ;;\n"
               "  *) echo no such encoder >&2; exit 1 ;;\n"
               "esac\n";
    }
    chmod(script.c_str(), 0700);
    const char* before = mlt_environment("MLT_APPDIR");
    const std::string saved = before ? before : "";
    mlt_environment_set("MLT_APPDIR", folder.Path().c_str());
    // The bound must also let the writing run finish on a loaded machine
    // (a shell and 300 KB of output): 500 ms fell short under CI load.
    CZEClipPlant::SetProbeWaitLimit(std::chrono::milliseconds(4000));
    m_plant->ProbeHWEncoders(); // returns only because the endless run is bounded
    CZEClipPlant::SetProbeWaitLimit(std::chrono::milliseconds(5000));
    mlt_environment_set("MLT_APPDIR", saved.c_str());
    EXPECT_EQ(m_plant->CheckHWCodec(3), 1);
    EXPECT_EQ(m_plant->CheckHWCodec(2), 0);
}

} // namespace
