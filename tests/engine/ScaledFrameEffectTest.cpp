// Transform and the two chroma keys through the engine's factory: the zoomed
// clip box behind "offset", the zoom in "scale" or whole thousandths of
// "size", the clip size after attaching, plain values and copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EffectTestSupport.h"
#include "VXScaledFrameEffects.h"
#include "VXVEScaledFrame.h"

namespace vxtest {
namespace {

// Each test makes filters by kind number (3 is the transform, 66 and 67 are the chroma keys),
// drives them through numbered values and then looks at two places: the fields of the scaled frame
// and the properties on the filter's framework. The expected numbers assume a 1920 x 1080 frame.
class ScaledFrameEffectTest : public FullHDEffectTest {
protected:
    // Gives the scaled frame's own fields. The lookup's result is dereferenced unchecked, so the
    // filter must be one that has a scaled frame, as kinds 3, 66 and 67 do.
    static const SVX_SCALED_FRAME& Fields(CVXIFFilter* filter)
    {
        return VXEffect_ScaledFrameOf(*static_cast<CVXIEFilter*>(filter))->Fields();
    }
    // Two floats, x then y, as fractions of the frame's width and height. The result is null while
    // the filter has stored no "offset", so a test asserts on the pointer before it indexes it.
    static const float* Offset(CVXIFFilter* filter)
    {
        return static_cast<const float*>(Framework(filter)->GetData("offset"));
    }

};

// Both keys take their zoom as value 100 and keep it as an integer "size" of thousandths, so a
// zoom read back has at most three decimals.
TEST_F(ScaledFrameEffectTest, TheChromaKeysZoomInWholeThousandths)
{
    for (int kind : {66, 67}) {
        SCOPED_TRACE(std::to_string(kind));
        FilterPtr key = Make(1, kind);
        ASSERT_TRUE(key);
        // Starts at -1 so that the 0 expected below must have been written by the call.
        float corner[2] = {-1.0f, -1.0f};
        EXPECT_EQ(key->GetValue(14, corner), 1);
        EXPECT_FLOAT_EQ(corner[0], 0.0f);
        EXPECT_TRUE(UntouchedByEngine(Framework(key.get()), "size")); // nothing written at construction

        const float half = 0.5f;
        EXPECT_EQ(key->SetValue(100, &half), 1);
        EXPECT_EQ(Framework(key.get())->GetInt("size"), 500);
        // A clip that fills the frame keeps its corner at 0,0 when zoomed, so no "offset" is
        // stored. The half-size box is 960 x 540, which puts its centre at 480,270.
        EXPECT_EQ(Offset(key.get()), nullptr);
        EXPECT_EQ(Fields(key.get()).centre[0], 480);
        EXPECT_EQ(Fields(key.get()).centre[1], 270);
        float read = 0.0f;
        EXPECT_EQ(key->GetValue(100, &read), 1);
        EXPECT_FLOAT_EQ(read, 0.5f);

        struct Case {
            float zoom;
            int stored;
            float read;
        };
        // 0.3333 is 333.3 thousandths, stored as 333 and read back as 0.333. The float 0.251f lies
        // slightly below 0.251, so cutting off the fraction would store 250; the expected 251
        // needs rounding to nearest.
        for (const Case& c : {Case{0.3333f, 333, 0.333f}, Case{0.251f, 251, 0.251f}, Case{1.0f, 1000, 1.0f}}) {
            key->SetValue(100, &c.zoom);
            EXPECT_EQ(Framework(key.get())->GetInt("size"), c.stored) << c.zoom;
            key->GetValue(100, &read);
            EXPECT_FLOAT_EQ(read, c.read) << c.zoom;
        }

        // The keys refuse ids 15 and 3 with a result of 0; the transform, by contrast, answers id
        // 3.
        const float size[2] = {0.5f, 0.5f};
        EXPECT_EQ(key->SetValue(15, size), 0);
        EXPECT_EQ(key->GetValue(3, &read), 0);
    }
}

// Value 14 is the corner of the clip's picture, while "offset" is the corner of the whole zoomed
// frame around it. The two differ as soon as the clip is narrower than the frame.
TEST_F(ScaledFrameEffectTest, ANarrowClipIsPlacedByItsOwnCorner)
{
    FilterPtr key = Make(1, 66);
    const int clip[2] = {1440, 1080};
    EXPECT_EQ(key->SetValue(18, clip), 1);
    int back[2] = {};
    EXPECT_EQ(key->GetValue(18, back), 1);
    EXPECT_EQ(back[0], 1440);
    float corner[2] = {};
    key->GetValue(14, corner);
    // 1440 pixels centred in 1920 leave 240 on each side, and 240 / 1920 is 0.125.
    EXPECT_FLOAT_EQ(corner[0], 0.125f);
    EXPECT_FLOAT_EQ(corner[1], 0.0f);
    const float half = 0.5f;
    EXPECT_EQ(key->SetValue(100, &half), 1);
    ASSERT_NE(Offset(key.get()), nullptr);
    // The picture's corner stays at pixel 240. At half size the margin inside the frame shrinks
    // from 240 to 120, so the frame's corner moves to 240 - 120 = 120, which is 120 / 1920 =
    // 0.0625.
    EXPECT_FLOAT_EQ(Offset(key.get())[0], 0.0625f);
    EXPECT_FLOAT_EQ(Offset(key.get())[1], 0.0f);
    EXPECT_EQ(Framework(key.get())->GetInt("size"), 500);

    const float to[2] = {0.25f, 0.5f};
    FilterPtr full = Make(1, 67);
    EXPECT_EQ(full->SetValue(14, to), 1);
    EXPECT_FLOAT_EQ(Offset(full.get())[0], 0.25f);
    // With no clip margin and no zoom the corner is at 480,540, and adding half the frame
    // (960,540) gives the centre 1440,1080.
    EXPECT_EQ(Fields(full.get()).centre[0], 1440);
    EXPECT_EQ(Fields(full.get()).centre[1], 1080);
}

// The transform numbers its values differently from the keys: 101 is the zoom, 100 the turn, 102
// the corner and 13 the anchor switch. It is anchored unless 13 is set to 0.
TEST_F(ScaledFrameEffectTest, TransformZoomsAroundItsCentreWhileAnchored)
{
    FilterPtr transform = Make(1, 3);
    const float twice = 2.0f;
    EXPECT_EQ(transform->SetValue(101, &twice), 1);
    ASSERT_NE(Offset(transform.get()), nullptr);
    // Twice the size is 3840 x 2160. Keeping the centre at 960,540 puts the corner at -960,-540,
    // half a frame outside on both axes.
    EXPECT_FLOAT_EQ(Offset(transform.get())[0], -0.5f);
    EXPECT_FLOAT_EQ(Offset(transform.get())[1], -0.5f);
    EXPECT_DOUBLE_EQ(Framework(transform.get())->GetDouble("scale"), 2.0);
    float scale = 0.0f;
    EXPECT_EQ(transform->GetValue(101, &scale), 1);
    EXPECT_FLOAT_EQ(scale, 2.0f);

    // Free: a frame-filling picture grows from its corner, "offset" stays.
    FilterPtr free = Make(1, 3);
    const int zero = 0;
    EXPECT_EQ(free->SetValue(13, &zero), 1);
    const float half = 0.5f;
    EXPECT_EQ(free->SetValue(101, &half), 1);
    EXPECT_EQ(Offset(free.get()), nullptr);
    // The corner stays at 0 and the box is 960 wide, so the centre moves to 480 instead of staying
    // at 960.
    EXPECT_EQ(Fields(free.get()).centre[0], 480);

    // Its box id is 102, and the generic ids answer through the base.
    const float to[2] = {0.25f, 0.5f};
    EXPECT_EQ(transform->SetValue(14, to), 0);
    EXPECT_EQ(transform->SetValue(102, to), 1);
    float corner[2] = {};
    EXPECT_EQ(transform->GetValue(102, corner), 1);
    EXPECT_FLOAT_EQ(corner[0], 0.25f);
    Framework(transform.get())->Set("level", 7);
    int level = 0;
    EXPECT_EQ(transform->GetValue(3, &level), 1);
    EXPECT_EQ(level, 7);
    const int rotate = 45;
    EXPECT_EQ(transform->SetValue(100, &rotate), 1);
    EXPECT_EQ(Framework(transform.get())->GetInt("rotate"), 45);
}

// A 1080 x 1920 portrait clip is fitted into the frame when "OCLIP_Option" is 0: 1080 high and
// 1080 x 1080 / 1920 = 607.5 wide, expected as 608. With option 1 its shape is ignored and it
// takes the whole frame.
TEST_F(ScaledFrameEffectTest, GeneratedPicturesFillTheFrame)
{
    struct Case {
        int kind;
        int option;
        int fitted[2];
    };
    const Case cases[] = {{3, 0, {608, 1080}}, {3, 1, {1920, 1080}}, {66, 1, {1920, 1080}}, {67, 0, {608, 1080}}};
    for (const Case& c : cases) {
        FilterPtr filter = Make(1, c.kind);
        Framework(filter.get())->Set("OCLIP_Option", c.option);
        Framework(filter.get())->Set("OCLIP_Width", 1080);
        Framework(filter.get())->Set("OCLIP_Height", 1920);
        // The clip size is worked out from the "OCLIP_" properties, so they have to be set before
        // this call.
        static_cast<CVXIEFilter*>(filter.get())->UpdateClipSize();
        EXPECT_EQ(Fields(filter.get()).clipSize[0], c.fitted[0]) << c.kind << " " << c.option;
        EXPECT_EQ(Fields(filter.get()).clipSize[1], c.fitted[1]) << c.kind << " " << c.option;
    }
}

TEST_F(ScaledFrameEffectTest, ACopyIsTheSameBoxOnItsOwnFields)
{
    FilterPtr key = Make(1, 67);
    const int clip[2] = {1440, 1080};
    key->SetValue(18, clip);
    const float zoom = 0.75f;
    key->SetValue(100, &zoom);
    // These two are written straight to the framework, not through SetValue, so the copies must
    // carry over plain properties as well as the scaled frame's fields.
    Framework(key.get())->Set("CenterXPos", 12);
    Framework(key.get())->Set("CenterYPos", 34);
    const int colour = 0x00ff00;
    key->SetValue(103, &colour);
    // SplitAt and Clone must give the same result, so both go through the same checks.
    for (bool split : {true, false}) {
        FilterPtr copy(split ? key->SplitAt(0) : key->Clone());
        ASSERT_TRUE(copy);
        EXPECT_EQ(Fields(copy.get()).clipSize[0], 1440);
        EXPECT_EQ(Fields(copy.get()).centre[0], Fields(key.get()).centre[0]);
        ASSERT_NE(Offset(copy.get()), nullptr);
        // Equal values at a different address: the copy's "offset" has to point at its own
        // storage, or a change to one filter would show in the other.
        EXPECT_NE(Offset(copy.get()), Offset(key.get()));
        EXPECT_FLOAT_EQ(Offset(copy.get())[0], Offset(key.get())[0]);
        EXPECT_EQ(Framework(copy.get())->GetInt("size"), 750);
        EXPECT_EQ(Framework(copy.get())->GetInt("CenterXPos"), 12);
        EXPECT_EQ(Framework(copy.get())->GetInt("CenterYPos"), 34);
        EXPECT_EQ(Framework(copy.get())->GetInt("Color1"), colour);
    }
    FilterPtr transform = Make(1, 3);
    const float twice = 2.0f;
    transform->SetValue(101, &twice);
    FilterPtr copy(transform->Clone());
    EXPECT_DOUBLE_EQ(Framework(copy.get())->GetDouble("scale"), 2.0);
    // The anchor switch is stored as data, a pointer to an int, so it is read with GetData and
    // checked for null first.
    const auto* anchor = static_cast<const int*>(Framework(copy.get())->GetData("anchor"));
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(*anchor, 1);
    EXPECT_FLOAT_EQ(Offset(copy.get())[0], -0.5f);
}

// SetKeyFrameValue takes the index of a key, while GetKeyFrameValue takes a position in frames.
// The second key is therefore written as 1 and read as 20.
TEST_F(ScaledFrameEffectTest, TransformKeysItsTurnZoomOpacityAndCorner)
{
    FilterPtr transform = Make(1, 3);
    const float twice = 2.0f;
    float read[2] = {};
    // Without a list nothing is keyed.
    EXPECT_EQ(transform->SetKeyFrameValue(101, 0, &twice), 0);
    EXPECT_EQ(transform->GetKeyFrameValue(102, 0, read), 0);

    // The length and section cover frames 0 to 99, so the key added later at 20 lies inside them.
    Framework(transform.get())->Set("OCLIP_Len", 100);
    Framework(transform.get())->SetSection(0, 99);
    const int turn = 30;
    const int opacity = 80;
    transform->SetValue(100, &turn);
    transform->SetValue(101, &twice);
    transform->SetValue(103, &opacity);
    transform->AddKeyFrame(0);
    ASSERT_TRUE(transform->HasKeyFrames());
    // The first key holds the current values.
    struct Read {
        int id;
        float value;
    };
    for (const Read& r : {Read{100, 30}, Read{101, 2.0f}, Read{103, 80}}) {
        int whole = 0;
        float real = 0.0f;
        // The zoom is read as a float, the turn and opacity as ints, so the buffer handed over
        // must match the id.
        EXPECT_EQ(transform->GetKeyFrameValue(r.id, 0, r.id == 101 ? static_cast<void*>(&real) : &whole), 1);
        EXPECT_FLOAT_EQ(r.id == 101 ? real : static_cast<float>(whole), r.value) << r.id;
    }
    EXPECT_EQ(transform->GetKeyFrameValue(102, 0, read), 1);
    EXPECT_FLOAT_EQ(read[0], -0.5f);
    EXPECT_FLOAT_EQ(read[1], -0.5f);

    // Anchored, a keyed zoom keeps the centre and keys the new corner.
    const float one = 1.0f;
    // Going from zoom 2 to 1 around the centre 960,540 moves the corner from -960,-540 back to
    // 0,0, and the same key takes that corner too.
    EXPECT_EQ(transform->SetKeyFrameValue(101, 0, &one), 1);
    EXPECT_FLOAT_EQ(Fields(transform.get()).scale, 1.0f);
    EXPECT_EQ(transform->GetKeyFrameValue(102, 0, read), 1);
    EXPECT_FLOAT_EQ(read[0], 0.0f);
    const float to[2] = {0.25f, 0.5f};
    EXPECT_EQ(transform->SetKeyFrameValue(102, 0, to), 1);
    EXPECT_EQ(Fields(transform.get()).centre[0], 1440);
    EXPECT_EQ(Fields(transform.get()).centre[1], 1080);
    // An id that cannot be keyed and a negative key index are both refused with 0.
    EXPECT_EQ(transform->SetKeyFrameValue(104, 0, &turn), 0);
    EXPECT_EQ(transform->SetKeyFrameValue(100, -1, &turn), 0);

    // A later key holds the animation's values at its position.
    transform->AddKeyFrame(20);
    ASSERT_EQ(transform->GetKeyFrameCount(), 2);
    const int quarter = 90;
    // Only the second key is turned; the first must still read 30 afterwards, while the corner at
    // 20 is still the one the new key took over.
    EXPECT_EQ(transform->SetKeyFrameValue(100, 1, &quarter), 1);
    int whole = 0;
    EXPECT_EQ(transform->GetKeyFrameValue(100, 20, &whole), 1);
    EXPECT_EQ(whole, 90);
    EXPECT_EQ(transform->GetKeyFrameValue(100, 0, &whole), 1);
    EXPECT_EQ(whole, 30);
    EXPECT_EQ(transform->GetKeyFrameValue(102, 20, read), 1);
    EXPECT_FLOAT_EQ(read[0], 0.25f);
    EXPECT_FLOAT_EQ(read[1], 0.5f);
}

TEST_F(ScaledFrameEffectTest, AFreeKeyedZoomKeysTheCornerOnlyWhenItMoves)
{
    // A 1440 x 1080 picture: the zoom moves the stored corner, which the key
    // takes; read back, the clip box's corner is where the zoom left it.
    FilterPtr transform = Make(1, 3);
    const int clip[2] = {1440, 1080};
    transform->SetValue(18, clip);
    const int free = 0;
    transform->SetValue(13, &free);
    transform->AddKeyFrame(0);
    const float half = 0.5f;
    EXPECT_EQ(transform->SetKeyFrameValue(101, 0, &half), 1);
    // The half-size frame starts at pixel 120 (0.0625) and the picture has a margin of 120 inside
    // it, so its own corner reads 240 / 1920 = 0.125, where it was before the zoom.
    EXPECT_FLOAT_EQ(Fields(transform.get()).offset[0], 0.0625f);
    float read[2] = {};
    EXPECT_EQ(transform->GetKeyFrameValue(102, 0, read), 1);
    EXPECT_FLOAT_EQ(read[0], 0.125f);
    EXPECT_FLOAT_EQ(read[1], 0.0f);
}

// The two keys get different corners and zooms, so the values left after clearing show which of
// them was restored.
TEST_F(ScaledFrameEffectTest, RemovingTransformKeysRestoresTheFirstCornerAndTheZoom)
{
    FilterPtr transform = Make(1, 3);
    Framework(transform.get())->Set("OCLIP_Len", 100);
    Framework(transform.get())->SetSection(0, 99);
    const float twice = 2.0f;
    transform->SetValue(101, &twice);
    transform->AddKeyFrame(0);
    transform->AddKeyFrame(20);
    ASSERT_EQ(transform->GetKeyFrameCount(), 2);
    const float first[2] = {0.1f, 0.2f};
    transform->SetKeyFrameValue(102, 0, first);
    const float later[2] = {0.3f, 0.3f};
    transform->SetKeyFrameValue(102, 1, later);
    const float half = 0.5f;
    transform->SetKeyFrameValue(101, 1, &half);
    float read[2] = {};
    transform->GetKeyFrameValue(102, 20, read);
    transform->ClearKeyFrames();
    EXPECT_FALSE(transform->HasKeyFrames());
    ASSERT_NE(Offset(transform.get()), nullptr);
    // The first key's corner comes back, not the 0.3,0.3 of the second, and the zoom is 2, not the
    // second key's 0.5.
    EXPECT_FLOAT_EQ(Offset(transform.get())[0], 0.1f);
    EXPECT_FLOAT_EQ(Offset(transform.get())[1], 0.2f);
    EXPECT_FLOAT_EQ(Fields(transform.get()).scale, 2.0f);
    // The restored box's centre: near(1920 x 0.1) + 3840 / 2.
    EXPECT_EQ(Fields(transform.get()).centre[0], 192 + 1920);
    EXPECT_EQ(Fields(transform.get()).centre[1], 216 + 1080);
    // So the next anchored zoom keeps it.
    const float one = 1.0f;
    transform->SetValue(101, &one);
    // The centre 2112,1296 is kept while the box shrinks to 1920 x 1080, so the corner becomes
    // 1152,756, or 0.6,0.7 of the frame.
    EXPECT_FLOAT_EQ(Offset(transform.get())[0], float(192 + 1920 - 960) / 1920.0f);
    EXPECT_FLOAT_EQ(Offset(transform.get())[1], float(216 + 1080 - 540) / 1080.0f);

    // Without a list the zoom still comes from "scale".
    Framework(transform.get())->Set("scale", 0.5);
    transform->ClearKeyFrames();
    EXPECT_FLOAT_EQ(Fields(transform.get()).scale, 0.5f);
    // Here the corner at 1152 is kept, not the centre: half of the 960-wide box is added to it,
    // giving 1632.
    EXPECT_EQ(Fields(transform.get()).centre[0], 1152 + 480);
}

} // namespace
} // namespace vxtest
