// The audio filter classes' values: fade lengths and the "level" keys they
// write, split and clone of the fades, the gain's range and key frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "EffectTestSupport.h"

namespace vxtest {
namespace {

// The filters here sit on no track or clip; the tests read back their values and the framework
// properties behind them.
class AudioFilterTest : public EffectEngineTest {
protected:
    FilterPtr Audio(int kind, int in = 0, int out = 299)
    {
        FilterPtr filter = Make(2, kind);
        EXPECT_TRUE(filter);
        // A fade-out counts its keys back from the end of the section, so the section is set
        // before a test gives a length.
        Framework(filter.get())->SetSection(in, out);
        return filter;
    }
    static int Fade(CVXIFFilter* filter)
    {
        // The -1 shows up as the result if GetValue leaves the variable alone.
        int32_t length = -1;
        EXPECT_EQ(filter->GetValue(8, &length), 1);
        return length;
    }
    // The (position, value) keys of "level".
    static std::vector<std::pair<int, int>> LevelKeys(CVXIFFilter* filter)
    {
        mlt_properties properties = Framework(filter)->GetPropertyHandle();
        std::vector<std::pair<int, int>> keys;
        mlt_animation animation = mlt_properties_get_animation(properties, "level");
        // A property without an animation gives a null handle and so an empty list.
        for (int i = 0; animation && i < mlt_animation_key_count(animation); ++i) {
            struct mlt_animation_item_s item {};
            // mlt_animation_key_get copies the key's value into this property, so it has to exist
            // before the call and is closed again for each key.
            item.property = mlt_property_init();
            mlt_animation_key_get(animation, &item, i);
            keys.emplace_back(item.frame, mlt_property_get_int(item.property, 0.0, nullptr));
            mlt_property_close(item.property);
        }
        return keys;
    }
    using Keys = std::vector<std::pair<int, int>>;
};

TEST_F(AudioFilterTest, FadesStartAtOneSecondCutToWholeFrames)
{
    // 30000 / 1001 is 29.97, which is cut to 29 and not rounded to 30.
    const std::pair<double, int> rates[] = {{30.0, 30}, {30000.0 / 1001, 29}, {25.0, 25}};
    for (auto [fps, frames] : rates) {
        SetFps(fps);
        for (int kind : {kFadeIn, kFadeOut}) {
            // The filter is made after the rate is set, because its starting length comes from the
            // rate at that moment.
            FilterPtr fade = Make(2, kind);
            EXPECT_EQ(Fade(fade.get()), frames) << fps;
            EXPECT_EQ(Framework(fade.get())->GetInt("gain"), kind == kFadeIn ? 0 : 1);
            EXPECT_EQ(Framework(fade.get())->GetInt("end"), kind == kFadeIn ? 1 : 0);
        }
    }
}

TEST_F(AudioFilterTest, FadeInKeysRiseFromSilenceOverItsLength)
{
    FilterPtr fade = Audio(kFadeIn);
    const int32_t length = 45;
    // A fade-in answers 0 although it takes the length, as the keys below show; a fade-out answers
    // 1. The result of this call does not tell a caller whether the value was stored.
    EXPECT_EQ(fade->SetValue(8, &length), 0);
    EXPECT_EQ(LevelKeys(fade.get()), (Keys{{0, -96}, {45, 0}}));
    EXPECT_EQ(Framework(fade.get())->GetInt("ivalue"), 45);
    EXPECT_EQ(Fade(fade.get()), 45);
    int32_t untouched = 3;
    // For an id it does not answer, GetValue returns 0 and leaves the caller's variable as it was.
    EXPECT_EQ(fade->GetValue(3, &untouched), 0);
    EXPECT_EQ(fade->SetValue(9, &length), 0);
    EXPECT_EQ(untouched, 3);

    FilterPtr clone(fade->Clone());
    EXPECT_EQ(LevelKeys(clone.get()), (Keys{{0, -96}, {45, 0}}));
    // Keys count from the start of their own filter, so the tail gets its own rise from frame 0.
    FilterPtr tail(fade->SplitAt(100));
    EXPECT_EQ(LevelKeys(tail.get()), (Keys{{0, -96}, {45, 0}}));
}

TEST_F(AudioFilterTest, FadeOutKeysEndOnTheLastFrameAndFollowASplit)
{
    FilterPtr fade = Audio(kFadeOut);
    const int32_t length = 30;
    EXPECT_EQ(fade->SetValue(8, &length), 1);
    // The section ends at 299, so the fall starts at 299 - 30 = 269.
    EXPECT_EQ(LevelKeys(fade.get()), (Keys{{269, 0}, {299, -96}}));

    FilterPtr tail(fade->SplitAt(100));
    ASSERT_TRUE(tail);
    int in = 0;
    int out = 0;
    fade->GetSection(&in, &out);
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(0, 99));
    // The first part now ends at 99, and its keys have moved with the end: 99 - 30 = 69.
    EXPECT_EQ(LevelKeys(fade.get()), (Keys{{69, 0}, {99, -96}}));
    tail->GetSection(&in, &out);
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(100, 299));
    // The tail covers 100..299 of the timeline, but its keys count from its own start: 299 - 100 =
    // 199 and 199 - 30 = 169.
    EXPECT_EQ(LevelKeys(tail.get()), (Keys{{169, 0}, {199, -96}}));
    EXPECT_EQ(Fade(fade.get()), 30);
    EXPECT_EQ(Fade(tail.get()), 30);

    FilterPtr clone(tail->Clone());
    EXPECT_EQ(LevelKeys(clone.get()), (Keys{{169, 0}, {199, -96}}));

    // Every other id goes through the generic ids.
    const int32_t type = 4;
    // On a fade-out id 9 can be written but not read: the value lands in the property "type",
    // while GetValue below answers 0.
    EXPECT_EQ(fade->SetValue(9, &type), 1);
    EXPECT_EQ(Framework(fade.get())->GetInt("type"), 4);
    int32_t untouched = 5;
    EXPECT_EQ(fade->GetValue(9, &untouched), 0);
    EXPECT_EQ(untouched, 5);
}

TEST_F(AudioFilterTest, FadeKeysStayAsWrittenForAnyLength)
{
    // The sound of these is "VXAF.Volume"'s (AudioFilterSoundTest).
    FilterPtr fadeOut = Audio(kFadeOut);
    const int32_t none = 0;
    fadeOut->SetValue(8, &none);
    // With length 0 the start, 299 - 0, falls on the last frame too, so just the last key is
    // checked.
    const Keys keys = LevelKeys(fadeOut.get());
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), std::make_pair(299, -96));
    EXPECT_EQ(Framework(fadeOut.get())->GetInt("ivalue"), 0);
    const int32_t longer = 400;
    fadeOut->SetValue(8, &longer);
    // The start is not limited to the section: 299 - 400 = -101.
    EXPECT_EQ(LevelKeys(fadeOut.get()), (Keys{{-101, 0}, {299, -96}}));
}

TEST_F(AudioFilterTest, GainRangeValueAndKeyFrames)
{
    FilterPtr gain = Audio(kGain);
    int min = 0;
    int max = 0;
    gain->GetLevelRange(&min, &max);
    EXPECT_EQ(min, -50);
    EXPECT_EQ(max, 24);
    int32_t level = 0;
    // Without key frames there is nothing to read, and the answer is 0.
    EXPECT_EQ(gain->GetKeyFrameValue(3, 0, &level), 0);

    const int32_t six = 6;
    EXPECT_EQ(gain->SetValue(3, &six), 1);
    EXPECT_EQ(Framework(gain.get())->GetInt("level"), 6);
    EXPECT_EQ(gain->SetValue(9, &six), 0);
    FilterPtr copy(gain->Clone());
    EXPECT_EQ(gain->GetValue(3, &level), 1);
    EXPECT_EQ(level, 6);

    // No clip supplies its length here, so the test writes one that fits the section 0..299 before
    // it adds the keys.
    Framework(gain.get())->Set("OCLIP_Len", 300);
    gain->AddKeyFrame(0);
    gain->AddKeyFrame(299);
    EXPECT_EQ(gain->GetKeyFrameCount(), 2);
    const int32_t quiet = -20;
    // Writing takes the index of a key, reading takes a frame: index 1 here is the key read back
    // at frame 299 below.
    EXPECT_EQ(gain->SetKeyFrameValue(3, 1, &quiet), 1);
    // A new key takes the value the filter has at that time, here the 6 set before.
    EXPECT_EQ(gain->GetKeyFrameValue(3, 0, &level), 1);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(gain->GetKeyFrameValue(3, 299, &level), 1);
    EXPECT_EQ(level, -20);
    // Between the keys the value runs in a straight line: 6 - 26 x 150 / 299 is about -7.
    EXPECT_EQ(gain->GetKeyFrameValue(3, 150, &level), 1);
    EXPECT_NEAR(level, -7, 1);

    FilterPtr wave = Audio(kAudioWave);
    EXPECT_EQ(wave->SetValue(9, &six), 1);
    EXPECT_EQ(wave->GetValue(9, &level), 1);
    EXPECT_EQ(level, 6);
}

} // namespace
} // namespace vxtest
