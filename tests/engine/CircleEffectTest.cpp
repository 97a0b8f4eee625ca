// The circle effects (trim-path circle, magnifying glass, circular sector)
// through the engine's factory: the centred start, the anchored resize, the
// corner moves, plain values and copies that keep their own centre.
#include <gtest/gtest.h>

#include <string>

#include "EffectTestSupport.h"
#include "VXCircleEffects.h"
#include "VXVECircleFrame.h"

namespace vxtest {
namespace {

// A circle takes its centre and radius in pixels from the preview profile, so the fixture fixes
// that at 1920 x 1080 for the worked numbers. The profile belongs to the controller and not to the
// test, so its own size is kept and put back at the end.
class CircleEffectTest : public EffectEngineTest {
protected:
    void SetUp() override
    {
        EffectEngineTest::SetUp();
        CVXMIProfile* profile = Controller()->GetPreviewProfile();
        m_width = profile->GetWidth();
        m_height = profile->GetHeight();
        SetFrame(1920, 1080);
    }
    void TearDown() override
    {
        SetFrame(m_width, m_height);
        EffectEngineTest::TearDown();
    }
    static void SetFrame(int width, int height)
    {
        Controller()->GetPreviewProfile()->SetWidth(width);
        Controller()->GetPreviewProfile()->SetHeight(height);
    }
    static const SVX_CIRCLE_FRAME& Fields(CVXIFFilter* filter)
    {
        // The cast is unchecked, so the filter has to be one of the engine's own effects. The
        // result refers to fields inside the filter and is good as long as the filter lives.
        return VXEffect_CircleFrameOf(*static_cast<CVXIEFilter*>(filter))->Fields();
    }
    static void ExpectPosition(CVXIFFilter* filter, float x, float y)
    {
        // Value 14 is the top left corner of the circle's square as fractions of the frame. It is
        // compared both through the interface and in the framework's properties, which have to
        // agree.
        float position[2] = {-1.0f, -1.0f};
        EXPECT_EQ(filter->GetValue(14, position), 1);
        EXPECT_FLOAT_EQ(position[0], x);
        EXPECT_FLOAT_EQ(position[1], y);
        EXPECT_FLOAT_EQ(float(Framework(filter)->GetDouble("pos_x")), x);
        EXPECT_FLOAT_EQ(float(Framework(filter)->GetDouble("pos_y")), y);
    }

private:
    int m_width = 0;
    int m_height = 0;
};

// Sizes are fractions of the frame height, corners are fractions of the frame, and freeCentre is
// in pixels. For kind 13 a size of 0.5 is 540 pixels across, so the corner starts at (960 - 270) /
// 1920 = 0.359375. At 0.25 the radius is 135: with the centre held the corner moves to 825 / 1920
// = 0.4296875, and with the corner held at (690, 270) the centre moves to (825, 405).
struct CircleCase {
    int kind;
    float startSize;
    float start[2];
    float newSize;
    float anchored[2];
    int freeCentre[2];
};

// The families' worked cases in 1920 x 1080.
const CircleCase kCircleCases[] = {
    {13, 0.5f, {0.359375f, 0.25f}, 0.25f, {0.4296875f, 0.375f}, {825, 405}},
    {154, 0.5f, {0.359375f, 0.25f}, 0.25f, {0.4296875f, 0.375f}, {825, 405}},
    {191, 1.0f, {0.21875f, 0.0f}, 0.5f, {0.359375f, 0.25f}, {690, 270}},
};

TEST_F(CircleEffectTest, ACircleStartsCentredAndResizesByItsAnchor)
{
    for (const CircleCase& c : kCircleCases) {
        SCOPED_TRACE(std::to_string(c.kind));
        FilterPtr circle = Make(1, c.kind);
        ASSERT_TRUE(circle);
        ExpectPosition(circle.get(), c.start[0], c.start[1]);
        float size = 0.0f;
        EXPECT_EQ(circle->GetValue(16, &size), 1);
        EXPECT_FLOAT_EQ(size, c.startSize);
        EXPECT_TRUE(UntouchedByEngine(Framework(circle.get()), "size"));
        EXPECT_EQ(Fields(circle.get()).centre[0], 960);
        EXPECT_EQ(Fields(circle.get()).centre[1], 540);

        // The anchor is on from the start, so a new size keeps the centre and moves the corner.
        EXPECT_EQ(circle->SetValue(16, &c.newSize), 1);
        ExpectPosition(circle.get(), c.anchored[0], c.anchored[1]);
        EXPECT_DOUBLE_EQ(Framework(circle.get())->GetDouble("size"), double(c.newSize));

        FilterPtr free = Make(1, c.kind);
        const int zero = 0;
        // Value 13 switches the anchor off. From then on a new size keeps the corner, and the
        // centre moves instead.
        EXPECT_EQ(free->SetValue(13, &zero), 1);
        // The anchor is stored as a data pointer to an int, so it is read with GetData and not as
        // an integer property.
        EXPECT_EQ(*static_cast<const int*>(Framework(free.get())->GetData("anchor")), 0);
        free->SetValue(16, &c.newSize);
        ExpectPosition(free.get(), c.start[0], c.start[1]);
        EXPECT_EQ(Fields(free.get()).centre[0], c.freeCentre[0]);
        EXPECT_EQ(Fields(free.get()).centre[1], c.freeCentre[1]);

        const float unused[2] = {};
        // Id 15 and a null value are both refused with 0.
        EXPECT_EQ(circle->SetValue(15, unused), 0);
        EXPECT_EQ(circle->SetValue(16, nullptr), 0);
    }
}

TEST_F(CircleEffectTest, MovingTheLensMovesItsCentre)
{
    FilterPtr lens = Make(1, 154);
    const float to[2] = {0.1f, 0.1f};
    EXPECT_EQ(lens->SetValue(14, to), 1);
    ExpectPosition(lens.get(), 0.1f, 0.1f);
    // With the starting size of 0.5 the radius is 270, so the centre is 192 + 270 = 462 across and
    // 108 + 270 = 378 down.
    EXPECT_EQ(Fields(lens.get()).centre[0], 462);
    EXPECT_EQ(Fields(lens.get()).centre[1], 378);
    const int height = 30;
    EXPECT_EQ(lens->SetValue(100, &height), 1);
    int back = 0;
    EXPECT_EQ(lens->GetValue(100, &back), 1);
    EXPECT_EQ(back, 30);
}

TEST_F(CircleEffectTest, ASmallerFrameGivesTheSameCentredStart)
{
    // The frame has to change before the circle is made, because the starting centre is worked out
    // then.
    SetFrame(1280, 720);
    FilterPtr circle = Make(1, 13);
    EXPECT_EQ(Fields(circle.get()).centre[0], 640);
    float position[2] = {};
    circle->GetValue(14, position);
    // The radius is now 180, and (640 - 180) / 1280 gives the same fraction as in the larger
    // frame.
    EXPECT_FLOAT_EQ(position[0], 0.359375f);
    EXPECT_FLOAT_EQ(position[1], 0.25f);
    Framework(circle.get())->Set("OCLIP_Width", 1080);
    Framework(circle.get())->Set("OCLIP_Height", 1920);
    // The clip's size is read from the two properties on this call, so they are set first. The
    // upright clip is fitted to the frame height of 720, which makes it 1080 x 720 / 1920 = 405
    // wide.
    static_cast<CVXIEFilter*>(circle.get())->UpdateClipSize();
    EXPECT_EQ(Fields(circle.get()).clipSize[0], 405);
    EXPECT_EQ(Fields(circle.get()).clipSize[1], 720);
}

TEST_F(CircleEffectTest, ACopiedCircleResizesAroundItsOwnCentre)
{
    for (int kind : {13, 154, 191}) {
        SCOPED_TRACE(std::to_string(kind));
        FilterPtr circle = Make(1, kind);
        const float to[2] = {0.1f, 0.1f};
        // Moves the circle off the middle of the frame, so that a copy that fell back to the
        // frame's centre would be noticed.
        circle->SetValue(14, to);
        Framework(circle.get())->Set("RotateAngle", 12);
        FilterPtr copy(circle->Clone());
        ASSERT_TRUE(copy);
        ExpectPosition(copy.get(), 0.1f, 0.1f);
        EXPECT_EQ(Fields(copy.get()).centre[0], Fields(circle.get()).centre[0]);
        EXPECT_EQ(Fields(copy.get()).centre[1], Fields(circle.get()).centre[1]);
        if (kind != 154)
            EXPECT_EQ(Framework(copy.get())->GetInt("RotateAngle"), 12);
        const float smaller = 0.25f;
        copy->SetValue(16, &smaller);
        // The centre stays at 462 through the anchored resize and does not return to 960.
        EXPECT_EQ(Fields(copy.get()).centre[0], Fields(circle.get()).centre[0]);
    }
}

TEST_F(CircleEffectTest, KeyFramesMoveTheCircleByItsAnchor)
{
    for (const CircleCase& c : kCircleCases) {
        SCOPED_TRACE(std::to_string(c.kind));
        FilterPtr circle = Make(1, c.kind);
        // Without key frames there is no key to write to, and the answer is 0.
        EXPECT_EQ(circle->SetKeyFrameValue(16, 0, &c.newSize), 0);
        // The host's size first, as the services' start values are.
        circle->SetValue(16, &c.startSize);
        // The new key takes the circle's present values, so the size is set before it.
        circle->AddKeyFrame(0);
        ASSERT_TRUE(circle->HasKeyFrames());
        float size = 0.0f;
        EXPECT_EQ(circle->GetKeyFrameValue(16, 0, &size), 1);
        EXPECT_FLOAT_EQ(size, c.startSize);
        // A size written to a key also moves the corner, both in the circle itself and in the
        // key's own position.
        EXPECT_EQ(circle->SetKeyFrameValue(16, 0, &c.newSize), 1);
        // Anchored around (960, 540), at once and in the key.
        float position[2] = {};
        circle->GetValue(14, position);
        EXPECT_FLOAT_EQ(position[0], c.anchored[0]);
        EXPECT_EQ(circle->GetKeyFrameValue(14, 0, position), 1);
        EXPECT_FLOAT_EQ(position[0], c.anchored[0]);
        EXPECT_FLOAT_EQ(position[1], c.anchored[1]);
        EXPECT_EQ(Fields(circle.get()).centre[0], 960);
        const int unknown = 5;
        EXPECT_EQ(circle->SetKeyFrameValue(99, 0, &unknown), 0);
    }
}

TEST_F(CircleEffectTest, RemovingTheLensKeysKeepsTheLastLensReadFromThem)
{
    FilterPtr lens = Make(1, 154);
    // The filter sits on no clip, so the test supplies the length and the section for the keys at
    // 0 and 20.
    Framework(lens.get())->Set("OCLIP_Len", 100);
    Framework(lens.get())->SetSection(0, 99);
    const float size = 0.5f;
    lens->SetValue(16, &size);
    lens->AddKeyFrame(0);
    lens->AddKeyFrame(20);
    ASSERT_EQ(lens->GetKeyFrameCount(), 2);
    const float corner[2] = {0.1f, 0.1f};
    // The second argument is the key's index, so this moves the key at frame 20.
    EXPECT_EQ(lens->SetKeyFrameValue(14, 1, corner), 1);
    float read[2] = {};
    // Reading a key also puts the lens where that key has it. The order of the two reads matters:
    // frame 0 leaves the centre at 960, and frame 20, read last, moves it to 462.
    EXPECT_EQ(lens->GetKeyFrameValue(14, 0, read), 1);
    EXPECT_EQ(Fields(lens.get()).centre[0], 960);
    EXPECT_EQ(lens->GetKeyFrameValue(14, 20, read), 1);

    // The lens is where the last key read put it, not at the first key.
    lens->ClearKeyFrames();
    EXPECT_FALSE(lens->HasKeyFrames());
    EXPECT_EQ(lens->GetValue(14, read), 1);
    EXPECT_FLOAT_EQ(read[0], 0.1f);
    EXPECT_FLOAT_EQ(read[1], 0.1f);
    EXPECT_EQ(Fields(lens.get()).centre[0], 462);
    EXPECT_EQ(Fields(lens.get()).centre[1], 378);
    // With the keys gone, writing to one is refused.
    EXPECT_EQ(lens->SetKeyFrameValue(14, 0, corner), 0);
    // An anchored resize then keeps that centre: r = trunc(1080 x 0.25) / 2.
    const float quarter = 0.25f;
    lens->SetValue(16, &quarter);
    // The centre (462, 378) less the radius of 135 puts the corner at pixel (327, 243).
    ExpectPosition(lens.get(), float(462 - 135) / 1920.0f, float(378 - 135) / 1080.0f);
}

// CropScale's region: a fraction of the frame width and of its height.
TEST_F(CircleEffectTest, CropScaleIsFreeWhenMadeAndAnchoredWhenAsked)
{
    FilterPtr crop = Make(1, 83);
    int anchor = -1;
    // Unlike the circles above, this one starts with its anchor off.
    EXPECT_EQ(crop->GetValue(13, &anchor), 1);
    EXPECT_EQ(anchor, 0);
    EXPECT_TRUE(UntouchedByEngine(Framework(crop.get()), "pos_x"));
    const float half = 0.25f;
    // Free: the corner stays at (0.25, 0.25).
    EXPECT_EQ(crop->SetValue(16, &half), 1);
    ExpectPosition(crop.get(), 0.25f, 0.25f);
    EXPECT_DOUBLE_EQ(Framework(crop.get())->GetDouble("size"), 0.25);
    // Anchored: the centre (480 + 240, 270 + 135) stays.
    const int one = 1;
    EXPECT_EQ(crop->SetValue(13, &one), 1);
    const float bigger = 0.5f;
    EXPECT_EQ(crop->SetValue(16, &bigger), 1);
    // The region is now 960 x 540 around (720, 405), so its corner is at (240, 135), an eighth of
    // the frame each way.
    ExpectPosition(crop.get(), 0.125f, 0.125f);
    // A copy keeps the anchor and resizes around its own centre.
    FilterPtr copy(crop->Clone());
    const float smaller = 0.25f;
    EXPECT_EQ(copy->SetValue(16, &smaller), 1);
    // The copy shrinks to 480 x 270 around the same centre, which brings the corner back to (480,
    // 270).
    ExpectPosition(copy.get(), 0.25f, 0.25f);
    EXPECT_EQ(*static_cast<const int*>(Framework(copy.get())->GetData("anchor")), 1);
    // Other ids go to the generic ids; 15 answers 0 there.
    const float pair[2] = {0.1f, 0.1f};
    EXPECT_EQ(crop->SetValue(15, pair), 0);
    Framework(crop.get())->Set("level", 3);
    int level = 0;
    // Id 3 is read from the framework's property "level", which was written directly here.
    EXPECT_EQ(crop->GetValue(3, &level), 1);
    EXPECT_EQ(level, 3);
}

} // namespace
} // namespace vxtest
