// The colour filter classes: their value ids and properties, Brightness's
// level scale read back exactly, Saturation's animated "level", the values
// split and clone carry, and with the real services the picture they make.
#include <gtest/gtest.h>

#include "EngineTestServices.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"

namespace vxtest {
namespace {

enum { kSepia = 1, kGray = 2, kBrightness = 3, kSaturation = 4, kThreshold = 5, kHsb = 6 };

class ColourFilterTest : public EffectEngineTest {
protected:
    FilterPtr Colour(int kind) { return Make(0, kind); }
    // The odd start value makes a read that wrote nothing visible in the caller's comparison too.
    static int Get(CVXIFFilter* filter, int id)
    {
        int32_t value = -12345;
        EXPECT_EQ(filter->GetValue(id, &value), 1) << id;
        return value;
    }
    // Takes the value by copy, so that callers can pass plain numbers where SetValue wants an
    // address.
    static int Set(CVXIFFilter* filter, int id, int32_t value) { return filter->SetValue(id, &value); }
};

TEST_F(ColourFilterTest, BrightnessScalesItsLevelAroundZero)
{
    FilterPtr brightness = Colour(kBrightness);
    struct Case {
        int value;
        double level;
    };
    // The level is (value - 100) / 200, so 0..200 maps to -0.5..0.5 and 100 is neutral.
    for (const Case& c : {Case{100, 0.0}, Case{0, -0.5}, Case{200, 0.5}}) {
        EXPECT_EQ(Set(brightness.get(), 3, c.value), 1);
        EXPECT_DOUBLE_EQ(Framework(brightness.get())->GetDouble("level"), c.level);
        EXPECT_EQ(Get(brightness.get(), 3), c.value);
    }
    // Another party's level truncates.
    Framework(brightness.get())->Set("level", 0.2);
    // The way back is 100 + 200 * level, here 100 + 40 = 140.
    EXPECT_EQ(Get(brightness.get(), 3), 140);
    // A level beyond any int reads at the limits, never undefined.
    Framework(brightness.get())->Set("level", 1e300);
    // In C++ a double outside the range of int has no defined conversion, so the level must be
    // limited before the cast.
    EXPECT_EQ(Get(brightness.get(), 3), INT32_MAX);
    Framework(brightness.get())->Set("level", -1e300);
    EXPECT_EQ(Get(brightness.get(), 3), INT32_MIN);
    for (int kind : {kBrightness, kSaturation}) {
        int min = -1;
        int max = -1;
        Colour(kind)->GetLevelRange(&min, &max);
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 200);
    }
}

TEST_F(ColourFilterTest, EveryBrightnessReadsBackAsWrittenThroughCopies)
{
    FilterPtr brightness = Colour(kBrightness);
    // Tries every step of the range, because a level that falls a hair short in floating point
    // would truncate to the value one below.
    for (int value = 0; value <= 200; ++value) {
        Set(brightness.get(), 3, value);
        EXPECT_EQ(Get(brightness.get(), 3), value);
        // Each copy goes through the int form and back.
        FilterPtr copy(brightness->Clone());
        FilterPtr copyOfCopy(copy->Clone());
        EXPECT_EQ(Get(copyOfCopy.get(), 3), value);
    }
    // Gives the filter a length of 100 frames, so that the key frames at 0 and 50 lie inside it.
    Framework(brightness.get())->Set("OCLIP_Len", 100);
    // Must come before the key frames are added, since they take the value current at that moment;
    // frame 0 reads 53 at the end.
    Set(brightness.get(), 3, 53);
    brightness->AddKeyFrame(0);
    brightness->AddKeyFrame(50);
    const int32_t value = 118;
    // The second argument is the index of the key frame, whereas GetKeyFrameValue takes a frame.
    // Index 1 is the key frame at 50.
    EXPECT_EQ(brightness->SetKeyFrameValue(3, 1, &value), 1);
    int32_t read = 0;
    EXPECT_EQ(brightness->GetKeyFrameValue(3, 50, &read), 1);
    EXPECT_EQ(read, 118);
    EXPECT_EQ(brightness->GetKeyFrameValue(3, 0, &read), 1);
    EXPECT_EQ(read, 53);
}

TEST_F(ColourFilterTest, SaturationAnimatesItsValueAsLevel)
{
    FilterPtr saturation = Colour(kSaturation);
    EXPECT_EQ(Set(saturation.get(), 3, 150), 1);
    EXPECT_EQ(Framework(saturation.get())->GetInt("ivalue"), 150);
    // Without key frames only "ivalue" is set; "level" comes into use with the first key frame.
    EXPECT_EQ(Framework(saturation.get())->Get("level"), nullptr);
    Framework(saturation.get())->Set("OCLIP_Len", 100);
    saturation->AddKeyFrame(0);
    CVXMIAniKeyFrame* list = static_cast<CVXIEFilter*>(saturation.get())->GetKeyFrameList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKeyFrameIntValue("level", 0), 150);
    // The key frame holds nothing under the plain name, so a lookup there gives 0.
    EXPECT_EQ(list->GetKeyFrameIntValue("ivalue", 0), 0);
    FilterPtr split(saturation->SplitAt(1));
    EXPECT_EQ(Get(split.get(), 3), 150);
}

TEST_F(ColourFilterTest, ValuesByClass)
{
    FilterPtr sepia = Colour(kSepia);
    const char* names[] = {"u", "v"};
    for (int id : {0, 1})
        EXPECT_EQ(Set(sepia.get(), id, 20 + id), 1);
    EXPECT_EQ(Set(sepia.get(), 9, 3), 1);
    Framework(sepia.get())->SetSection(0, 99);
    FilterPtr tail(sepia->SplitAt(40));
    FilterPtr copy(sepia->Clone());
    for (CVXIFFilter* filter : {tail.get(), copy.get()}) {
        for (int id : {0, 1})
            EXPECT_EQ(Framework(filter)->GetInt(names[id]), 20 + id);
        EXPECT_EQ(Framework(filter)->GetInt("type"), 3);
    }
    // Id 11 is the intensity of the gray filter below, and sepia refuses it with 0.
    EXPECT_EQ(Set(sepia.get(), 11, 5), 0);

    FilterPtr gray = Colour(kGray);
    EXPECT_EQ(Set(gray.get(), 11, 70), 1);
    EXPECT_EQ(Framework(gray.get())->GetInt("intensity"), 70);
    FilterPtr threshold = Colour(kThreshold);
    EXPECT_EQ(Set(threshold.get(), 19, 2), 1);
    EXPECT_EQ(Framework(threshold.get())->GetInt("Color.Blend.Type"), 2);

    FilterPtr hsb = Colour(kHsb);
    int32_t untouched = 9;
    // With no key frame yet the read fails and leaves the variable alone.
    EXPECT_EQ(hsb->GetKeyFrameValue(101, 0, &untouched), 0);
    EXPECT_EQ(untouched, 9);
    const char* hsbNames[] = {"hue", "saturation", "brightness"};
    for (int id = 100; id <= 102; ++id)
        EXPECT_EQ(Set(hsb.get(), id, id - 60), 1);
    Framework(hsb.get())->Set("OCLIP_Len", 100);
    // Copied before the key frame is added, so the copy shows the plain values 40, 41 and 42 while
    // the original is read through its key frame.
    FilterPtr hsbCopy(hsb->Clone());
    hsb->AddKeyFrame(0);
    for (int id = 100; id <= 102; ++id) {
        EXPECT_EQ(Framework(hsbCopy.get())->GetInt(hsbNames[id - 100]), id - 60);
        EXPECT_EQ(hsb->GetKeyFrameValue(id, 0, &untouched), 1);
        EXPECT_EQ(untouched, id - 60);
    }
    EXPECT_EQ(Set(hsb.get(), 3, 1), 0);
}

// The mean of |R - G| and |G - B| over a picture's pixels, and the largest.
std::pair<double, int> Greyness(const Picture& picture)
{
    double sum = 0;
    int largest = 0;
    for (size_t i = 0; i + 3 < picture.size(); i += 4) {
        // Takes the larger of the two differences for each pixel and ignores the fourth byte. A
        // pixel of 100, 103, 101 counts as 3.
        const int d = std::max(std::abs(picture[i] - picture[i + 1]), std::abs(picture[i + 1] - picture[i + 2]));
        sum += d;
        largest = std::max(largest, d);
    }
    // Needs at least one whole pixel, as the count is the divisor.
    return {sum / (picture.size() / 4), largest};
}

TEST_F(ColourFilterTest, GrayAndNoSaturationGreyTheBars)
{
    if (IsStandIn("VXGLVF.grayscale") || IsStandIn("VXGLVF.Saturation"))
        GTEST_SKIP() << "the colour filter services have not landed";
    if (!ShaderSourceLanded("color/grayscale.frag") || !ShaderSourceLanded("color/saturation.frag"))
        GTEST_SKIP() << "the colour filters' shader sources have not landed";
    struct Case {
        int kind;
        int id;
        int value;
    };
    for (const Case& c : {Case{kGray, 11, 100}, Case{kSaturation, 3, 0}}) {
        Handle track = VideoTrack();
        Handle clip(m_if->CreateClip(EffectMedia::Bars().c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
        // Puts three frames on the track, 0 to 2; the export below asks for frame 1.
        ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 2, -1), 0);
        FilterPtr filter = Colour(c.kind);
        Set(filter.get(), c.id, c.value);
        ASSERT_EQ(m_if->AttachFilterAt(track.get(), 0, filter.get()), 1);
        // Through the export, as the user gets it: the encoder's 4:2:0 keeps
        // grey grey.
        const Picture picture = ExportTimeline("grey" + std::to_string(c.kind) + ".mp4", {1}).front();
        ASSERT_FALSE(picture.empty());
        // Judges the largest difference, not the mean, so a single coloured pixel fails the test.
        EXPECT_LE(Greyness(picture).second, 3) << c.kind;
        // Leaves the timeline empty for the next case, whose track must again be the one at index
        // 0.
        m_if->DetachFilterAt(track.get(), 0, filter.get());
        m_if->RemoveTrack(0);
    }
}

} // namespace
} // namespace vxtest
