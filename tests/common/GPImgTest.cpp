/*
 * Exercises CVXGPImg, a graphic object showing a logical picture: creation, frame selection,
 * loading from a picker, cloning and copying. Before each test the fixture creates the shared unit
 * cache and writes a two-frame animated PNG, red then blue, from which it makes the logical
 * picture that the tests hand to their objects. The frame an object has reached is judged from the
 * colour it paints through CVXGPPaint. The cache goes in TearDown, after the objects local to a
 * test body are gone.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "GPTestDoubles.h"
#include "GuiApp.h"
#include "PictureBytes.h"
#include "TempDir.h"
#include "VXGCUnitMgr.h"
#include "VXGPImg.h"
#include "VXGPPaint.h"
#include "VXLogBrush.h"
#include "VXLogImg.h"

namespace {

using namespace picture_bytes;

constexpr uint32_t kRedRgba = 0xFF0000FFu; // RGBA
constexpr uint32_t kBlue = 0x0000FFFFu;

// 2 x 2, two frames of one second each: red, then blue.
std::string RedThenBlue()
{
    // APNG numbers fcTL and fdAT chunks in one sequence, hence 0 for the first control, 1 for the
    // second and 2 for the second frame's data. IDAT carries no number.
    FrameControl first{0, 2, 2};
    first.delayNum = 1;
    first.delayDen = 1;
    FrameControl second{1, 2, 2};
    second.delayNum = 1;
    second.delayDen = 1;
    return kPngSignature + Ihdr(2, 2) + Actl(2) + Fctl(first) + Idat(RgbaData(2, 2, kRedRgba)) + Fctl(second) +
        Fdat(2, RgbaData(2, 2, kBlue)) + Iend();
}

class GPImgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        CVXGCUnitMgr::Create();
        WriteFile(m_dir.File("anim.png"), RedThenBlue());
        m_pImage = std::make_unique<CVXLogImg>(Wide(m_dir.File("anim.png")).c_str(), 0);
    }
    void TearDown() override { CVXGCUnitMgr::Delete(); }

    static std::u16string Wide(const std::string& path) { return QString::fromStdString(path).toStdU16String(); }

    // Which frame the object shows: the red byte of its drawn top-left pixel.
    static bool DrawsRed(CVXGPImg& object)
    {
        CVXGPPaint paint;
        paint.SetSize({2, 2});
        paint.Draw(&object, nullptr);
        int bytes = 0;
        const uint8_t* pixels = paint.GetBitDataPtr(bytes);
        // Bytes lie as blue, green, red, alpha, so red shows as FF at index 2 with 0 at index 0.
        // An unpainted or missing bitmap also answers false, so false alone does not prove blue.
        return pixels && bytes >= 4 && pixels[2] == 0xFF && pixels[0] == 0;
    }

    // Declared before the picture so that it is destroyed after it.
    TempDir m_dir;
    std::unique_ptr<CVXLogImg> m_pImage;
};

} // namespace

TEST_F(GPImgTest, CreatedWithAPictureIsInvalidAndSized)
{
    CVXGPImg object(nullptr);
    ASSERT_EQ(object.Create(m_pImage.get()), 1);
    EXPECT_EQ(object.IsInvalidData(), 1);
    EXPECT_EQ(object.IsFixedRatio(), 1);
    EXPECT_EQ(object.GetDuration(), 2000000);
    CVXSize size;
    object.GetUnitSize(size);
    EXPECT_EQ(size, CVXSize(2, 2));
    ST_FSIZE scale{};
    object.GetScale(scale);
    // A created object starts at half scale; one that was never created reports 1 x 1.
    EXPECT_EQ(CVXFSize(scale), CVXFSize(0.5f, 0.5f));
    EXPECT_TRUE(DrawsRed(object));
    EXPECT_EQ(object.IsInvalidData(), 0); // drawn
}

TEST_F(GPImgTest, WithoutPictureDrawsNothingButIsDrawn)
{
    CVXGPImg object(nullptr);
    // SetCurCUnitObject answers 2 for a refusal and 0 for success, unlike Create and Load, where 1
    // is success.
    EXPECT_EQ(object.SetCurCUnitObject(EVX_GPOBJ_CUNIT_IMAGE, m_pImage.get()), 2); // never created
    EXPECT_EQ(object.Clone(), nullptr);
    ASSERT_EQ(object.Create(nullptr), 1);
    EXPECT_EQ(object.GetDuration(), -1);
    // Starts at 7 x 7 so that the zeros must have been written by the call.
    CVXSize size(7, 7);
    object.GetUnitSize(size);
    EXPECT_EQ(size, CVXSize(0, 0));
    object.InvalidData();
    EXPECT_FALSE(DrawsRed(object));
    EXPECT_EQ(object.IsInvalidData(), 0);
    object.Draw(nullptr, ST_FRECT{}); // no context: nothing
    EXPECT_EQ(object.SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_IMAGE, nullptr), 2);

    // An unreadable picture is refused.
    CVXLogImg missing(u"/no/such/picture.png", 0);
    EXPECT_EQ(object.SetCurCUnitObject(EVX_GPOBJ_CUNIT_IMAGE, &missing), 2);
    EXPECT_EQ(object.GetCUnitObject(EVX_GPOBJ_CUNIT_IMAGE), nullptr);
    EXPECT_EQ(object.SetCurCUnitObject(EVX_GPOBJ_CUNIT_IMAGE, m_pImage.get()), 0);
    EXPECT_EQ(object.GetDuration(), 2000000);
}

TEST_F(GPImgTest, FramesPastTheEndWrapOrHold)
{
    // 2 s at 25 fps: 50 frames; frames below 25 show red, the rest blue.
    const struct {
        // Loop 1 takes the frame modulo the 50 there are, so 120 becomes 120 - 2 x 50 = 20; loop 0
        // holds a frame past the end at 49.
        int frame, loop;
        bool red;
    } cases[] = {
        {49, 0, false}, {50, 1, true},  // -> 0
        {50, 0, false},                 // -> 49
        {120, 1, true},                 // -> 20
        {85, 1, false},                 // -> 35
        {120, 0, false},                // -> 49
        {10, 0, true},
    };
    for (const auto& c : cases) {
        CVXGPImg object(nullptr);
        object.Create(m_pImage.get());
        // Frame 30 lies at 30 / 25 = 1.2 s, in the blue second, so a red result below can come
        // only from the call under test.
        ASSERT_EQ(object.SetCurFrame(30, 25.0f, 0, 0), 1); // start on blue
        // The picture answers 0 when it stays on its frame.
        object.SetCurFrame(c.frame, 25.0f, 0, c.loop);
        EXPECT_EQ(DrawsRed(object), c.red) << c.frame << " loop " << c.loop;
    }
}

TEST_F(GPImgTest, NoWholeFrameAndNoAttributeAreSafe)
{
    CVXGPImg object(nullptr);
    EXPECT_EQ(object.SetCurFrame(5, 25.0f, 0, 1), 0); // never created
    object.Create(m_pImage.get());
    // 2 s at 0.1 fps rounds to no frame: passed on unmapped, no division.
    EXPECT_EQ(object.SetCurFrame(7, 0.1f, 0, 1), 1);
    // A refused rate leaves the object as it was.
    object.Draw(nullptr, ST_FRECT{});
    // Creation left the object invalid, and the draw cleared that even without a context. The 0
    // that follows therefore shows that the refused rate did not raise the flag again.
    EXPECT_EQ(object.SetCurFrame(7, 0.0f, 0, 1), 0);
    EXPECT_EQ(object.IsInvalidData(), 0);
}

TEST_F(GPImgTest, LoadsPictureAndPlacementFromAPicker)
{
    gptest::ScopedPreviewEngine engine(1920, 1080);
    gptest::FakeImgPicker picker;
    picker.offset = {10.0f, 20.0f};
    picker.scale = {0.25f, 0.75f};
    picker.posType = EVX_POS_BOTTOM_RIGHT;
    picker.fixedRatio = 0;

    CVXGPImg object(nullptr);
    EXPECT_EQ(object.Load(&picker), 0); // never created
    object.Create(nullptr);
    EXPECT_EQ(object.Load(&picker), 0); // the picker has no picture
    EXPECT_EQ(object.Load(nullptr), 0);

    picker.image.reset(m_pImage->Clone());
    ASSERT_EQ(object.Load(&picker), 1);
    EXPECT_EQ(object.IsNativeData(), 0);
    EXPECT_EQ(object.GetDuration(), 2000000);
    ST_FPOINT offset{};
    object.GetOffset(offset);
    EXPECT_EQ(offset.x, 10.0f);
    EXPECT_EQ(*object.GetScale(), CVXFSize(0.25f, 0.75f));
    EXPECT_EQ(object.GetPosType(), EVX_POS_BOTTOM_RIGHT);
    EXPECT_EQ(object.IsFixedRatio(), 0);

    // Made for a 1280 x 720 page: the scale fits it to the rendered frame,
    // the offset stays.
    CVXGPImg native(nullptr);
    native.Create(nullptr);
    native.SetPageRes({1920, 1080});
    picker.pageRes = {1280, 720};
    ASSERT_EQ(native.Load(&picker), 1);
    EXPECT_EQ(native.IsNativeData(), 1);
    // A page height of 1080 gives ratio 0.7, so 1280 x 0.7 = 896 of the 1920 rendered columns. The
    // picker's own 0.25 is not used.
    EXPECT_FLOAT_EQ(native.GetScale()->width, 896.0f / 1920.0f);
    native.GetOffset(offset);
    // The variable still held 10 from the first object, so this 0 is the native object's own
    // offset, not the picker's.
    EXPECT_EQ(offset.x, 0.0f);
}

TEST_F(GPImgTest, CloneAndCopyTakeThePictureOnly)
{
    CVXGPImg source(nullptr);
    source.Create(m_pImage.get());
    source.SetOffset({5.0f, 5.0f});
    CVXLogSolidBrush brush(0xFF00FF00u);
    source.SetCurCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH, &brush);

    std::unique_ptr<CVXGPObject> clone(source.Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetDuration(), 2000000);
    EXPECT_EQ(clone->GetOffset()->x, 0.0f);
    EXPECT_EQ(clone->GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH), nullptr);

    CVXGPImg copy(nullptr);
    EXPECT_EQ(copy.CopyData(&source), 0); // never created
    copy.Create(nullptr);
    EXPECT_EQ(copy.CopyData(nullptr), 0);
    ASSERT_EQ(copy.CopyData(&source), 1);
    EXPECT_EQ(copy.GetDuration(), 2000000);
    // Unlike Clone, CopyData brings the background brush along. Hashes are compared because they
    // follow the brush's value, whichever instance the copy holds.
    ASSERT_NE(copy.GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH), nullptr);
    EXPECT_EQ(copy.GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH)->GetHashCode(), brush.GetHashCode());
    EXPECT_TRUE(DrawsRed(copy));
}
