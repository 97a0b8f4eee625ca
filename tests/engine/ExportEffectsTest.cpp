// An export renders the GL effects the user set even when no preview consumer
// thread ever started (the preview consumer could not be made), so nothing
// but the export readied the effects module's GL side: the real "VXGLVF.Invert"
// on a red clip exports cyan.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <framework/mlt.h>

#include "EngineTestServices.h"
#include "ExportTestSupport.h"
#include "PreviewTestSupport.h"
#include "TempDir.h"
#include "VXExportController.h"
#include "VXExportSettings.h"
#include "VXExportStore.h"
#include "VXMIFilter.h"

namespace vxtest {
namespace {

// A preview whose consumer cannot be made: a shown producer never starts a
// consumer thread.
class NoConsumerController : public CVXGLController {
public:
    using CVXGLController::CVXGLController;
    int CreateConsumer(IVXHostTarget*) override { return 0; }
};

class ExportEffectsTest : public PreviewTest {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        m_controller = std::make_unique<NoConsumerController>(&m_host);
        m_controller->SetManagerFilter(new CVXMIFilter(Profile(), "VXGLVFilter"));
    }
    void TearDown() override
    {
        m_export.ReleaseExport(1);
        if (m_clip) {
            m_controller->DetachProducer(1);
            m_clip->Release();
        }
        PreviewTest::TearDown();
    }

    CVXExportController m_export;
    CVXRProducer* m_clip = nullptr;
    TempDir m_dir;
};

TEST_F(ExportEffectsTest, AnExportWithoutAPreviewThreadRendersTheClipsEffects)
{
    if (IsStandIn("VXGLVF.Invert") || IsStandIn("VXGLVFilter"))
        GTEST_SKIP() << "the effects module does not serve Invert";
    if (!ShaderSourceLanded("effects/color_adjust/invert.frag"))
        GTEST_SKIP() << "the Invert shader source has not landed";
    m_clip = NewClip("color:red", 2);
    ASSERT_NE(m_clip, nullptr);
    mlt_filter invert = mlt_factory_filter(Profile()->GetHandle(), "VXGLVF.Invert", nullptr);
    ASSERT_NE(invert, nullptr);
    mlt_producer_attach(m_clip->GetProducerHandle(), invert);
    mlt_filter_close(invert);
    EXPECT_EQ(m_controller->SetProducer(m_clip, nullptr, 0), 0);
    ASSERT_EQ(m_controller->GetShownProducer(), m_clip);

    CVXExportStore store;
    SVX_EXPORT_VIDEO video;
    video.encoder = 1;
    video.rateControl = 2;
    video.quality = 30;
    video.gop = 25;
    video.bFrames = 0;
    video.width = 64;
    video.height = 36;
    store.SetSettings(EVX_EXPORT_VIDEO, &video);
    const std::string file = m_dir.File("invert.mp4");
    ASSERT_EQ(m_export.StartExport(m_controller.get(), nullptr, store, file.c_str(), 0), 1);
    ASSERT_TRUE(WaitFor([&] { return m_export.IsEncodeStopped() != 0; }, std::chrono::seconds(120)));
    m_export.StopEncoding();

    const Picture picture = ExportedPicture(file, 0, 64, 36);
    ASSERT_FALSE(picture.empty());
    EXPECT_LE(ColourDistance(MeanColour(picture), {0.0, 255.0, 255.0}), 6.0);
}

} // namespace
} // namespace vxtest
