// Per-frame values of the backgrounds and shapes, on real MLT frames of
// "color" producers: time to 1/25 s, exact time and
// duration, clock time from the in point, and the still state a shape shows
// in a thumbnail ("SVMode" 1 or 2) until the next RefreshParams.
#include <gtest/gtest.h>

#include <memory>

#include "GLChainTest.h"
#include "MltFramePtr.h"
#include "MltProfile.h"
#include "VXGLVFCatalogEffects.h"

namespace vxtest {
namespace {

struct ProducerCloser {
    void operator()(mlt_producer producer) const { mlt_producer_close(producer); }
};
using ProducerPtr = std::unique_ptr<struct mlt_producer_s, ProducerCloser>;

class EffectFrameData : public MltTest {
protected:
    // A colour producer of fps frames a second, length frames, in point in,
    // and "SVMode" mode (0: not set). Made directly: the loader-made one
    // leaves its service unreleased under LeakSanitizer.
    mlt_producer Producer(int fps, int length = 250, int in = 0, int mode = 0)
    {
        ProfilePtr& profile = m_profiles.emplace_back(SmallProfile());
        profile->frame_rate_num = fps;
        ProducerPtr& producer = m_producers.emplace_back(mlt_factory_producer(profile.get(), "color", "red"));
        EXPECT_NE(producer, nullptr);
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer.get());
        mlt_properties_set_int(properties, "length", length);
        mlt_producer_set_in_and_out(producer.get(), in, length - 1);
        if (mode)
            mlt_properties_set_int(properties, "SVMode", mode);
        return producer.get();
    }
    // The frame at position (counted from the producer's start).
    FramePtr Frame(mlt_producer producer, int position)
    {
        mlt_producer_seek(producer, position);
        mlt_frame frame = nullptr;
        EXPECT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0), 0);
        EXPECT_EQ(mlt_frame_original_position(frame), position);
        return FramePtr(frame);
    }

    CVXGLVFEFParam m_param;

private:
    std::vector<ProfilePtr> m_profiles;
    std::vector<ProducerPtr> m_producers;
};

TEST_F(EffectFrameData, BackgroundTimeIsQuantisedToA25thOfASecond)
{
    struct Case {
        int fps, position;
        float time;
    };
    const Case cases[] = {{25, 37, 1.48f}, {30, 37, 1.24f}, {25, 0, 0.0f}, {30, 1, 0.04f}};
    for (const Case& c : cases) {
        CVXGLVFBGPastelEffect effect(&m_param);
        effect.SetFrame(Frame(Producer(c.fps), c.position).get());
        EXPECT_FLOAT_EQ(*effect.Float("iTime"), c.time) << c.fps << " fps, position " << c.position;
    }
    CVXGLVFBGPastelEffect effect(&m_param);
    *effect.Float("iTime") = 5.0f;
    effect.SetFrame(nullptr);
    EXPECT_EQ(*effect.Float("iTime"), 0.0f);
}

TEST_F(EffectFrameData, ShapeTimeAndDurationCountFromTheProducersStart)
{
    CVXGLVFShapeLoading01Effect loading(&m_param);
    for (int in : {0, 30}) {
        loading.SetFrame(Frame(Producer(25, 250, in), 37).get());
        EXPECT_FLOAT_EQ(*loading.Float("iTime"), 1.48f) << "in " << in;
    }
    CVXGLVFEFParam circleStore;
    CVXGLVFShapeCircleEffect circle(&circleStore);
    for (int position : {0, 100, 249}) {
        circle.SetFrame(Frame(Producer(25, 250), position).get());
        EXPECT_FLOAT_EQ(*circle.Float("u_duration"), 9.96f);
        EXPECT_FLOAT_EQ(*circle.Float("iTime"), position / 25.0f);
    }
    CVXGLVFEFParam flaresStore;
    CVXGLVFShapeOpticalFlaresEffect flares(&flaresStore);
    flares.SetFrame(Frame(Producer(30), 37).get());
    EXPECT_FLOAT_EQ(*flares.Float("iTime"), 1.24f);
}

// Whole seconds since the in point, times the clock's speed; 0 before it.
TEST_F(EffectFrameData, ClockTimeCountsWholeSecondsFromTheInPoint)
{
    struct Case {
        int speed, in, position;
        float time;
    };
    const Case cases[] = {{2, 10, 37, 2.0f}, {2, 10, 5, 0.0f}, {1, 30, 60, 1.0f}, {1, 100, 80, 0.0f},
        {1, 0, 37, 1.0f}, {0, 0, 200, 0.0f}, {-1, 0, 60, -2.0f}};
    for (const Case& c : cases) {
        CVXGLVFEFParam store;
        CVXGLVFShapeAnalogClockEffect clock(&store);
        *clock.Int("time_speed") = c.speed;
        mlt_producer producer = Producer(25, 250, c.in);
        clock.SetFrame(Frame(producer, c.position).get());
        EXPECT_FLOAT_EQ(*clock.Float("iTime"), c.time) << c.speed << " " << c.in << " " << c.position;
    }
}

// In a thumbnail a shape shows a telling still state; the next
// RefreshParams brings the service's values back.
TEST_F(EffectFrameData, ThumbnailsShowTheFinishedShapeUntilTheNextRefresh)
{
    CVXGLVFEFParam barStore;
    CVXGLVFShapeProgressBar02Effect bar(&barStore);
    for (const float height : {0.01f, 0.02f, 0.025f}) {
        *bar.Float("u_bar_height") = height;
        bar.BindUniforms();
        bar.RefreshParams();
        bar.SetFrame(Frame(Producer(25, 250, 0, 2), 10).get());
        EXPECT_FLOAT_EQ(*bar.Float("iTime"), 4.98f);
        EXPECT_FLOAT_EQ(*bar.Float("u_bar_height"), height <= 0.02f ? 0.03f : 0.025f) << height;
        bar.RefreshParams();
        EXPECT_FLOAT_EQ(*bar.Float("u_bar_height"), height);
    }

    CVXGLVFEFParam flaresStore;
    CVXGLVFShapeOpticalFlaresEffect flares(&flaresStore);
    flares.SetFrame(Frame(Producer(25, 250, 0, 1), 37).get());
    EXPECT_FLOAT_EQ(*flares.Float("iTime"), 0.5f);
    flares.SetFrame(Frame(Producer(25, 250, 0, 3), 37).get());
    EXPECT_FLOAT_EQ(*flares.Float("iTime"), 1.48f);

    CVXGLVFEFParam sparkStore;
    CVXGLVFShapeSparkCircleEffect spark(&sparkStore);
    *spark.Int("u_show_last") = 0;
    *spark.Float("u_effect_duration") = 3.0f;
    spark.BindUniforms();
    spark.SetFrame(Frame(Producer(25, 250, 0, 2), 37).get());
    EXPECT_FLOAT_EQ(*spark.Float("iTime"), 0.8f);
    EXPECT_FLOAT_EQ(*spark.Float("u_effect_duration"), 1.0f);
    EXPECT_EQ(*spark.Int("u_show_last"), 1);
    spark.RefreshParams();
    EXPECT_EQ(*spark.Int("u_show_last"), 0);
    EXPECT_FLOAT_EQ(*spark.Float("u_effect_duration"), 3.0f);

    CVXGLVFEFParam circleStore;
    CVXGLVFShapeProgressCircleEffect circle(&circleStore);
    circle.SetFrame(Frame(Producer(25, 250, 0, 2), 37).get());
    EXPECT_FLOAT_EQ(*circle.Float("iTime"), 0.56f);
    EXPECT_FLOAT_EQ(*circle.Float("u_effect_duration"), 1.0f);
}

} // namespace
} // namespace vxtest
