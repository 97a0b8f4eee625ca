// The proxies: another producer of this module played as a producer of its
// own, named by its handle only while it is a live producer of this module.
#include <gtest/gtest.h>

#include <string>

#include "DRenderTestSupport.h"
#include "VXDRImage.h"

namespace {

class DRProxyTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        vxtest::EnsureGuiApp();
        drtest::RegisterFilterStandIns();
        m_profile = vxtest::SmallProfile();
    }

    static std::string Arg(int mode, const void* source, int length)
    {
        return std::to_string(mode) + ":" + std::to_string(reinterpret_cast<intptr_t>(source)) + ":" +
               std::to_string(length);
    }

    mlt_producer Make(const char* id, const std::string& arg)
    {
        return mlt_factory_producer(m_profile.get(), id, arg.c_str());
    }

    mlt_producer Picture(const char* id = "VXDRENDER")
    {
        const std::string path = drtest::Pictures::Solid("proxy.png", 64, 36, QColor(10, 200, 30), "png");
        return Make(id, "0:" + path);
    }

    vxtest::ProfilePtr m_profile;
};

// Mode 1 draws a still once per size into pixels of its own.
TEST_F(DRProxyTest, ThumbnailProxyDrawsAStillOnce)
{
    mlt_producer source = Picture();
    ASSERT_NE(source, nullptr);
    mlt_producer proxy = Make("VXDRENDER_PROXY", Arg(1, source, 100));
    ASSERT_NE(proxy, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(proxy);
    EXPECT_EQ(mlt_properties_get_int(properties, "length"), 100);
    EXPECT_EQ(mlt_properties_get_int(properties, "out"), 99);
    EXPECT_EQ(mlt_properties_get_int(properties, "unlmt_len"), 1);
    auto* image = dynamic_cast<CVXDRWinProxyImg*>(
        static_cast<CVXDRenderImage*>(mlt_properties_get_data(properties, "DREND.Image", nullptr)));
    ASSERT_NE(image, nullptr);
    drtest::Pulled first = drtest::Pull(proxy, 0, 320, 180);
    ASSERT_EQ(first.error, 0);
    EXPECT_EQ(first.width, 320);
    EXPECT_EQ(first.height, 180);
    EXPECT_EQ(first.image[1], 200); // green, B, G, R order
    EXPECT_EQ(mlt_properties_get_int(MLT_FRAME_PROPERTIES(first.frame.get()), "rgb_corder"), 1);
    for (int position = 1; position < 4; ++position) {
        drtest::Pulled again = drtest::Pull(proxy, position, 320, 180);
        EXPECT_EQ(again.image, first.image);
    }
    EXPECT_EQ(image->GetDrawCount(), 1);
    // The source's own pixels are not the proxy's.
    drtest::Pulled own = drtest::Pull(source, 0, 320, 180);
    EXPECT_NE(own.image, first.image);
    mlt_producer_close(proxy);
    mlt_producer_close(source);
}

// Length -1 copies the source's; closing the proxy leaves the source whole.
TEST_F(DRProxyTest, SharedPictureOutlivesTheProxy)
{
    mlt_producer source = Picture();
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(source), "length", 77);
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(source), "out", 76);
    mlt_producer proxy = Make("VXDRENDER_PROXY", Arg(0, source, -1));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(proxy), "length"), 77);
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(proxy), "out"), 76);
    EXPECT_EQ(mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(proxy), "DREND.Image", nullptr),
              mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(source), "DREND.Image", nullptr));
    EXPECT_EQ(drtest::Pull(proxy, 0, 64, 36).error, 0);
    // The proxy holds the source: closing the source first keeps it for the proxy.
    mlt_producer_close(source);
    EXPECT_EQ(drtest::Pull(proxy, 1, 32, 18).error, 0);
    mlt_producer_close(proxy);
}

TEST_F(DRProxyTest, ClosingTheProxyLeavesTheSource)
{
    mlt_producer source = Picture();
    mlt_producer proxy = Make("VXDRENDER_PROXY", Arg(2, source, -1));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(drtest::Pull(proxy, 0, 64, 36).error, 0);
    mlt_producer_close(proxy);
    drtest::Pulled pulled = drtest::Pull(source, 0, 64, 36);
    ASSERT_EQ(pulled.error, 0);
    EXPECT_EQ(pulled.image[1], 200);
    mlt_producer_close(source);
}

// A source that is no live producer of the right kind gives no proxy.
TEST_F(DRProxyTest, SourceMustBeALiveProducerOfThisModule)
{
    mlt_producer colour = Make("VXDRENDER.Color", "");
    mlt_producer stock = mlt_factory_producer(m_profile.get(), "color", "red");
    mlt_producer closed = Picture();
    const std::string closedArg = Arg(0, closed, -1);
    mlt_producer_close(closed);
    struct Case {
        const char* id;
        std::string arg;
    } cases[] = {
        {"VXDRENDER_PROXY", Arg(0, colour, -1)},     // no picture
        {"VXDRENDER_PROXY", Arg(0, stock, -1)},      // not this module's
        {"VXDRENDER_PROXY", closedArg},              // closed
        {"VXDRENDER_PROXY", "0:12345:-1"},           // no producer at all
        {"VXDRENDER_PROXY", "0:x:-1"},               // no number
        {"VXDRENDER_PROXY", Arg(0, colour, -1) + ":1"},
        {"VXDRENDER_PROXY.Mem", Arg(0, stock, -1)},
        {"VXDRENDER_PROXY.MTImg", Arg(0, colour, -1)},
        {"VXDRENDER_PROXY.Color", "1:" + std::to_string(reinterpret_cast<intptr_t>(colour))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make(c.id, c.arg), nullptr) << c.id << " " << c.arg;
    mlt_producer_close(stock);
    mlt_producer_close(colour);
}

void* const kNoFilter = nullptr;

// A memory proxy draws with its source's unit filter, from a buffer of its
// own, so two threads pulling source and proxy never share one.
TEST_F(DRProxyTest, MemoryProxyHasItsOwnBufferAndTheUnitFilter)
{
    mlt_producer source = Make("VXDRENDER.Shape", "");
    ASSERT_NE(source, nullptr);
    mlt_filter unitFilter = mlt_filter_new();
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(source), "HUnitFilter", unitFilter, 0, nullptr, nullptr);
    mlt_producer proxy = Make("VXDRENDER_PROXY.Shape", Arg(0, source, 100));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(mlt_service_filter(MLT_PRODUCER_SERVICE(proxy), 0), unitFilter);
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(proxy), "out"), 99);
    drtest::Pulled a = drtest::Pull(source, 0, 128, 72);
    drtest::Pulled b = drtest::Pull(proxy, 0, 128, 72);
    ASSERT_EQ(a.error, 0);
    ASSERT_EQ(b.error, 0);
    EXPECT_NE(a.image, b.image);
    EXPECT_TRUE(drtest::AllZero(b.image, 128 * 72 * 4));
    mlt_producer_close(proxy);
    EXPECT_EQ(mlt_service_filter(MLT_PRODUCER_SERVICE(source), 0), kNoFilter);
    mlt_filter_close(unitFilter);
    mlt_producer_close(source);
}

// A motion proxy of mode 0 moves with its source's motion record through a
// filter of its own; mode 1 renders its own pixels through the source's filter.
TEST_F(DRProxyTest, MotionProxySharesTheMotionRecord)
{
    mlt_producer source = Picture("VXDRENDER.MTImg");
    ASSERT_NE(source, nullptr);
    mlt_properties sourceProperties = MLT_PRODUCER_PROPERTIES(source);
    for (int mode : {0, 1}) {
        mlt_producer proxy = Make("VXDRENDER_PROXY.MTImg", Arg(mode, source, -1));
        ASSERT_NE(proxy, nullptr) << mode;
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(proxy);
        EXPECT_EQ(mlt_properties_get_data(properties, "motion.data", nullptr),
                  mlt_properties_get_data(sourceProperties, "motion.data", nullptr));
        void* filter = mlt_properties_get_data(properties, "VXGLVF.Motion", nullptr);
        ASSERT_NE(filter, nullptr);
        if (mode == 0)
            EXPECT_NE(filter, mlt_properties_get_data(sourceProperties, "VXGLVF.Motion", nullptr));
        else
            EXPECT_EQ(filter, mlt_properties_get_data(sourceProperties, "VXGLVF.Motion", nullptr));
        EXPECT_EQ(mlt_properties_get_int(properties, "clip_option"), 1);
        drtest::Pulled pulled = drtest::Pull(proxy, 0, 64, 36);
        ASSERT_EQ(pulled.error, 0);
        EXPECT_EQ(mlt_properties_get_int(MLT_FRAME_PROPERTIES(pulled.frame.get()), "TEXImg.cx"), 64);
        pulled.frame.reset();
        mlt_producer_close(proxy);
    }
    EXPECT_EQ(drtest::Pull(source, 0, 64, 36).error, 0);
    mlt_producer_close(source);
}

} // namespace
