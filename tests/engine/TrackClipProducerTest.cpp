/*
 * Exercises how a producer's resource string is built, what a producer reports about its media,
 * and how a property bag stores and returns typed values. The resource tests call a static
 * function and need no fixture, while the others run on the model test fixture, which supplies the
 * profile, clips and colour producers. Calls report success as 1 and refusal as 0, so the tests
 * check both that result and the out value. Reference-counted objects sit in RefPtr holders, and
 * the order in which these are reset matters in the nested list test.
 */
#include <clocale>
#include <cstring>
#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "VXFrame.h"
#include "VXMIProperty.h"
#include "VXRClipProperty.h"
#include "VXRProducer.h"

namespace {

using ProducerPtr = vxtest::RefPtr<CVXRProducer>;
using BagPtr = vxtest::RefPtr<CVXRClipProperty>;

class TrackClipProducerTest : public vxtest::ModelTest {};

TEST(ProducerResourceTest, ResourceStringsFollowTheObjectType)
{
    struct Case {
        int type;
        float warp;
        const char* hw;
        const char* expected;
    };
    // Each row varies one input that can change the string. For type 2 with warp -0.5 and "cuda",
    // the path gains the avformat prefix and the hwaccel query, then the TimeWarp prefix with six
    // decimals goes in front. A warp of 0 adds no TimeWarp part, a null or empty hw adds no query,
    // and types 5 and 7 ignore a warp of 1.5.
    const Case cases[] = {
        {1, 0.0f, "cuda", "VXDRENDER:0:/m/a.png"},
        {2, 0.0f, nullptr, "VXCORE.avformat:/m/a.png"},
        {2, 0.0f, "", "VXCORE.avformat:/m/a.png"},
        {2, 0.0f, "cuda", "VXCORE.avformat:/m/a.png?hwaccel=cuda"},
        {2, -0.5f, "cuda", "VXSERVICE.TimeWarp:-0.500000:VXCORE.avformat:/m/a.png?hwaccel=cuda"},
        {3, 2.0f, "cuda", "VXSERVICE.TimeWarp:2.000000:/m/a.png"},
        {3, 0.0f, "cuda", "/m/a.png"},
        {7, 1.5f, "cuda", "VXDRENDER.MTImg:0:/m/a.png"},
        {5, 1.5f, "cuda", "/m/a.png"},
    };
    for (const Case& c : cases) {
        CVXString text;
        EXPECT_EQ(CVXRProducer::MakeProducerResource(text, "/m/a.png", static_cast<EVX_OBJ_TYPE>(c.type), c.warp,
                                                     c.hw),
                  1);
        EXPECT_STREQ(text.GetString(), c.expected) << c.type;
    }
    // Starting from non-empty text shows that a null path returns 0 without clearing the caller's
    // string.
    CVXString text("kept");
    EXPECT_EQ(CVXRProducer::MakeProducerResource(text, nullptr, EVX_OBJ_VIDEO, 0.0f, nullptr), 0);
    EXPECT_STREQ(text.GetString(), "kept");
}

// A decimal-comma locale must not reach the framework's resource text.
TEST(ProducerResourceTest, SpeedIsWrittenInTheCLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    CVXString text;
    CVXRProducer::MakeProducerResource(text, "/m/a.wav", EVX_OBJ_AUDIO, 0.5f, nullptr);
    // The locale is process-wide, so it is put back before the check and later tests don't inherit
    // the decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_STREQ(text.GetString(), "VXSERVICE.TimeWarp:0.500000:/m/a.wav");
}

TEST_F(TrackClipProducerTest, MediaInformationComesFromTheStreams)
{
    ProducerPtr producer(new CVXRProducer);
    const std::string resource = "VXCORE.avformat:" + vxtest::Media::Clip("red");
    ASSERT_EQ(producer->Open(m_profile.get(), resource.c_str(), EVX_OBJ_VIDEO), 1);
    SVX_AV_INFO info;
    ASSERT_EQ(producer->GetAVInfo(info), 1);
    EXPECT_TRUE(info.hasVideo);
    EXPECT_TRUE(info.hasAudio);
    EXPECT_EQ(info.video.width, 64);
    EXPECT_EQ(info.video.height, 48);
    // The aspect is the reduced ratio of the sides: 64 and 48 share the factor 16, which leaves
    // 4:3.
    EXPECT_EQ(info.video.aspectNum, 4);
    EXPECT_EQ(info.video.aspectDen, 3);
    EXPECT_EQ(info.video.codec, "mpeg4");
    EXPECT_EQ(info.audio.codec, "aac");
    EXPECT_GT(info.audio.sampleRate, 0);
    EXPECT_FLOAT_EQ(info.frameRate, 25.0f);
    EXPECT_EQ(info.duration.seconds, 1);
    EXPECT_NE(info.path.find("red.mp4"), std::string::npos);

    // A rotated stream reports its sides exchanged.
    producer->Set("meta.media.0.codec.rotate", "90");
    // The same struct is filled again, so the second call must overwrite the 64 by 48 left by the
    // first.
    ASSERT_EQ(producer->GetAVInfo(info), 1);
    EXPECT_EQ(info.video.width, 48);
    EXPECT_EQ(info.video.height, 64);
}

TEST_F(TrackClipProducerTest, ProducerWithoutStreamsReportsNothing)
{
    ProducerPtr empty(new CVXRProducer);
    SVX_AV_INFO info;
    EXPECT_EQ(empty->GetAVInfo(info), 0);
    EXPECT_EQ(empty->GetFrame(0), nullptr);
    auto colour = Colour("blue", 10);
    ProducerPtr generated(new CVXRProducer(colour->GetProducerHandle()));
    EXPECT_EQ(generated->GetAVInfo(info), 0);
    // The caller owns the returned frame, so the unique_ptr deletes it.
    std::unique_ptr<CVXFrame> frame(generated->GetFrame(3));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPosition(), 3);
}

TEST_F(TrackClipProducerTest, PropertyBagReadsAndWritesByTypeCode)
{
    BagPtr bag(new CVXRClipProperty);
    CVXMIProperty* list = bag->GetProperties();
    EXPECT_EQ(list->GetData("clip_pro"), bag.get());

    const int i = 42;
    const float f = 1.5f;
    const double db = 2.25;
    int dataTarget = 0;
    EXPECT_EQ(bag->Set("i", CVXRClipProperty::kInt, &i), 1);
    EXPECT_EQ(bag->Set("f", CVXRClipProperty::kFloat, &f), 1);
    EXPECT_EQ(bag->Set("db", CVXRClipProperty::kDouble, &db), 1);
    EXPECT_EQ(bag->Set("s", CVXRClipProperty::kText, "text"), 1);
    EXPECT_EQ(bag->Set("d", CVXRClipProperty::kData, &dataTarget), 1);
    // The bool code is refused on writing just like the unknown code 'x', although the value
    // pointer is valid.
    EXPECT_EQ(bag->Set("b", CVXRClipProperty::kBool, &i), 0);
    EXPECT_EQ(bag->Set("x", 'x', &i), 0);
    EXPECT_EQ(bag->Set(nullptr, CVXRClipProperty::kInt, &i), 0);

    int readInt = 0;
    float readFloat = 0;
    const char* readText = nullptr;
    void* readData = nullptr;
    // Starts at -1 so that the 0 expected later proves the size was written.
    int size = -1;
    EXPECT_EQ(bag->Get("i", CVXRClipProperty::kInt, &readInt, nullptr), 1);
    EXPECT_EQ(readInt, 42);
    EXPECT_EQ(bag->Get("f", CVXRClipProperty::kFloat, &readFloat, nullptr), 1);
    EXPECT_FLOAT_EQ(readFloat, 1.5f);
    // A value stored as a double is read through the float code; 2.25 is exact in both types, so
    // nothing is lost.
    EXPECT_EQ(bag->Get("db", CVXRClipProperty::kFloat, &readFloat, nullptr), 1);
    EXPECT_FLOAT_EQ(readFloat, 2.25f);
    EXPECT_EQ(bag->Get("s", CVXRClipProperty::kText, &readText, nullptr), 1);
    EXPECT_STREQ(readText, "text");
    EXPECT_EQ(bag->Get("d", CVXRClipProperty::kData, &readData, &size), 1);
    EXPECT_EQ(readData, &dataTarget);
    EXPECT_EQ(size, 0);

    // Codes a bag does not read leave the out value alone.
    double untouched = 7.0;
    EXPECT_EQ(bag->Get("db", CVXRClipProperty::kDouble, &untouched, nullptr), 0);
    EXPECT_EQ(bag->Get("b", CVXRClipProperty::kBool, &untouched, nullptr), 0);
    EXPECT_EQ(bag->Get(nullptr, CVXRClipProperty::kInt, &untouched, nullptr), 0);
    EXPECT_EQ(untouched, 7.0);

    bag->Delete("i");
    EXPECT_EQ(list->Get("i"), nullptr);
}

TEST_F(TrackClipProducerTest, NestedListsComeBackAsBagsOfTheirOwn)
{
    BagPtr bag(new CVXRClipProperty);
    mlt_properties nested = mlt_properties_new();
    mlt_properties_set(nested, "codec", "libx264");
    mlt_properties_inc_ref(nested); // the test's own, checked at the end
    // The list takes over the reference from mlt_properties_new and gives it up through the
    // destructor, leaving the extra one to the test.
    bag->GetProperties()->Set("preset", nested, 0, reinterpret_cast<mlt_destructor>(mlt_properties_close), nullptr);
    CVXRClipProperty* inner = nullptr;
    ASSERT_EQ(bag->Get("preset", CVXRClipProperty::kList, &inner, nullptr), 1);
    BagPtr innerBag(inner);
    const char* codec = nullptr;
    innerBag->Get("codec", CVXRClipProperty::kText, &codec, nullptr);
    EXPECT_STREQ(codec, "libx264");
    // The nested list outlives the outer bag while the inner one holds it.
    bag.reset();
    innerBag->Get("codec", CVXRClipProperty::kText, &codec, nullptr);
    EXPECT_STREQ(codec, "libx264");
    innerBag.reset();
    // The count was 2 after the increment. Destroying the outer bag drops the list's reference and
    // resetting the inner bag drops its own, so just the test's remains; a higher count would mean
    // a leak.
    EXPECT_EQ(mlt_properties_ref_count(nested), 1);
    mlt_properties_close(nested);
    // The bag's mark of itself is no nested list.
    CVXRClipProperty* self = nullptr;
    BagPtr other(new CVXRClipProperty);
    // The entry exists, but asking for it as a list must return 0 and leave the out pointer null.
    EXPECT_EQ(other->Get("clip_pro", CVXRClipProperty::kList, &self, nullptr), 0);
    EXPECT_EQ(self, nullptr);
}

} // namespace
