// Text and picture units on the raster module's real producers: the unit
// lends its graphic object to the producer and takes it back (under the
// producer's service lock) before the object goes, so frames pulled after
// the unit is gone draw nothing and read no freed memory.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "GPTestDoubles.h"
#include "GuiApp.h"
#include "ModelTestSupport.h"
#include "TempDir.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXLogImg.h"
#include "VXMIProducer.h"
#include "VXRGPImgUnit.h"
#include "VXRGPTextUnit.h"
#include "VXRenderFactory.h"
#include "VXServiceLock.h"

namespace {

class GPUnitProducerTest : public vxtest::ModelTest {
protected:
    static void SetUpTestSuite()
    {
        vxtest::EnsureGuiApp();
        CVXGCUnitMgr::Create();
    }
    static void TearDownTestSuite() { CVXGCUnitMgr::Delete(); }

    void SetUp() override
    {
        ModelTest::SetUp();
        vxtest::RegisterStandIn(vxtest::StandIn::TextFilter, "VXGLVF.Text");
        vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, "VXGLVF.Motion");
    }

    // A frame of the producer at 64 x 48 and whether it carries property.
    static bool FrameCarries(CVXMIProducer& producer, const char* property)
    {
        mlt_producer handle = producer.GetProducerHandle();
        mlt_frame frame = nullptr;
        if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(handle), &frame, 0) != 0 || !frame)
            return false;
        mlt_image_format format = mlt_image_rgba;
        int width = 64;
        int height = 48;
        uint8_t* image = nullptr;
        EXPECT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        const bool carries = mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), property, nullptr) != nullptr;
        mlt_frame_close(frame);
        return carries;
    }
};

TEST_F(GPUnitProducerTest, TextUnitLendsItsTextUntilItGoes)
{
    CVXMIProducer producer;
    ASSERT_EQ(producer.New(m_profile.get(), EVX_OBJ_TEXT), 1);
    auto* unit = static_cast<CVXRGPTextUnit*>(VXRender_NewObjUnit(&producer, EVX_OBJ_TEXT, 0, nullptr));
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->GetText(), nullptr);
    {
        CVXServiceLock lock(&producer);
        unit->GetText()->SetMaxPageSize(4096);
        EXPECT_GT(unit->GetText()->InputString(u"Title", -1), 0);
    }
    unit->UpdateData();
    EXPECT_TRUE(FrameCarries(producer, "DREND.TextImg"));
    unit->Release(); // the last reference: the text goes
    EXPECT_FALSE(FrameCarries(producer, "DREND.TextImg"));
}

TEST_F(GPUnitProducerTest, PictureUnitLendsItsPictureUntilItGoes)
{
    TempDir dir;
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const std::string path = dir.File("unit.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    CVXLogImg image(QString::fromStdString(path).toStdU16String().c_str(), 0);

    CVXMIProducer producer;
    ASSERT_EQ(producer.New(m_profile.get(), EVX_OBJ_IMAGE), 1);
    auto* unit = static_cast<CVXRGPImgUnit*>(VXRender_NewObjUnit(&producer, EVX_OBJ_IMAGE, 0, nullptr));
    ASSERT_NE(unit, nullptr);
    gptest::FakeImgPicker picker;
    picker.image.reset(image.Clone());
    unit->Load(&picker);
    EXPECT_TRUE(FrameCarries(producer, "TEXImg.Data"));
    unit->Release();
    EXPECT_FALSE(FrameCarries(producer, "TEXImg.Data"));
}

} // namespace
