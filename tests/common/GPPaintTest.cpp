/*
 * Tests CVXGPPaint, which lends its bitmap to a device context for one draw, and CVXGPDC, which
 * draws with selected pens and brushes. FakeText takes the place of a drawn object: it notes the
 * rectangle and bitmap it was given and paints a small white marker. The results are read by
 * counting pixel bytes, so the exact counts depend on colours whose channels are 0 or FF.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXGCUnit.h"
#include "VXGPDC.h"
#include "VXGPPaint.h"
#include "VXLogBrush.h"
#include "VXLogPen.h"

namespace {

// Releases a cache unit made for a test.
struct UnitRelease {
    void operator()(CVXGCUnit* unit) const { unit->Release(); }
};
template <class U>
using UnitPtr = std::unique_ptr<U, UnitRelease>;

template <class U>
UnitPtr<U> MakeUnit(const CVXLogObject& logical)
{
    // The new unit's first reference belongs to the pointer, which releases it rather than
    // deleting. The check below is EXPECT because a fatal assertion needs a void function.
    UnitPtr<U> unit(new U());
    EXPECT_EQ(unit->Create(&logical), 1);
    return unit;
}

// Records what a painter hands to a drawn object and paints a marker.
struct FakeText {
    void Draw(CVXGPDC* dc, const ST_FRECT& rect)
    {
        seen = rect;
        bitmap = dc->GetDC()->GetBitmap();
        // Four white opaque pixels of 4 bytes each make the 16 lit bytes expected after a draw.
        dc->FillSolidRect(ST_RECT{0, 0, 2, 2}, 0xFFFFFFFF);
        ++calls;
    }
    ST_FRECT seen;
    CVXBitmap* bitmap = nullptr;
    int calls = 0;
};

int Lit(CVXGPPaint& paint)
{
    int bytes = 0;
    const uint8_t* pixels = paint.GetBitDataPtr(bytes);
    return pixels ? int(std::count(pixels, pixels + bytes, 0xFF)) : 0;
}

TEST(GPPaintTest, WithoutSizeNothingIsDrawn)
{
    CVXGPPaint paint;
    FakeText text;
    paint.Draw(ST_POINT{1, 1}, &text);
    int bytes = -1;
    EXPECT_EQ(paint.GetBitDataPtr(bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    paint.Draw(ST_POINT{}, static_cast<FakeText*>(nullptr));
    EXPECT_EQ(text.calls, 1); // called, onto nothing
}

TEST(GPPaintTest, DrawPassesTheRectangleAndRestoresTheBitmap)
{
    CVXGPPaint paint;
    paint.SetSize(ST_SIZE{640, 360});
    CVXBitmap other;
    ASSERT_EQ(other.Create(ST_SIZE{4, 4}, 1), 1);
    // A foreign bitmap is selected beforehand, to show that a draw uses the painter's own and then
    // puts the former one back.
    paint.GetDC()->SetBitmap(&other);

    FakeText text;
    paint.Draw(ST_POINT{12, 8}, &text);
    EXPECT_EQ(text.seen.left, 12.0f);
    EXPECT_EQ(text.seen.top, 8.0f);
    // Right and bottom stay at the painter's size; they are not moved along with the point.
    EXPECT_EQ(text.seen.right, 640.0f);
    EXPECT_EQ(text.seen.bottom, 360.0f);
    EXPECT_NE(text.bitmap, &other);
    EXPECT_EQ(paint.GetDC()->GetDC()->GetBitmap(), &other);
    EXPECT_EQ(Lit(paint), 16);

    paint.Draw(&text, nullptr);
    EXPECT_EQ(text.seen.left, 0.0f);
    EXPECT_EQ(text.seen.right, 640.0f);
    ST_SIZE size;
    paint.GetSize(size);
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 360);
    paint.Clear();
    EXPECT_EQ(Lit(paint), 0);
    // The local bitmap is destroyed before the painter, so the context must let go of it first.
    paint.GetDC()->SetBitmap(nullptr);
}

TEST(GPPaintTest, TransformsLastUntilTheNextDraw)
{
    CVXGPPaint paint;
    paint.SetSize(ST_SIZE{20, 20});
    FakeText text;
    paint.Draw(ST_POINT{}, &text);
    paint.Transform(ST_FPOINT{10, 10}); // acts on the bitmap attached now: none
    // Wipes the first marker, so a lit first pixel must come from the second draw; a kept
    // transform would have put it at 10, 10.
    paint.Clear();
    paint.Draw(ST_POINT{}, &text);
    int bytes = 0;
    const uint8_t* pixels = paint.GetBitDataPtr(bytes);
    EXPECT_EQ(pixels[0], 0xFF); // fresh graphics: drawn at the origin
}

class GPDCTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }
    void SetUp() override
    {
        ASSERT_EQ(m_bitmap.Create(ST_SIZE{40, 40}, 1), 1);
        m_dc.SetBitmap(&m_bitmap);
    }
    int Painted()
    {
        int bytes = 0;
        const uint8_t* pixels = m_bitmap.GetBitDataPtr(bytes);
        return bytes - int(std::count(pixels, pixels + bytes, 0));
    }

    CVXBitmap m_bitmap;
    CVXGPDC m_dc;
};

TEST_F(GPDCTest, SelectedUnitsGiveTheirRealisedPenAndBrush)
{
    auto pen = MakeUnit<CVXGCPen>(CVXLogSolidPen(0xFFFF0000, 2.0f));
    auto brush = MakeUnit<CVXGCBrush>(CVXLogSolidBrush(0xFF0000FF));
    EXPECT_EQ(m_dc.SetPen(pen.get()), nullptr);
    EXPECT_EQ(m_dc.SetBrush(brush.get()), nullptr);
    EXPECT_EQ(m_dc.GetDC()->GetPen(), pen->GetObject());
    EXPECT_EQ(m_dc.GetDC()->GetBrush(), brush->GetObject());
    m_dc.FrameRect(ST_RECT{5, 5, 30, 30});
    EXPECT_GT(Painted(), 0);

    // Starts from nothing painted, so the frame without a pen can be seen to leave no byte.
    m_bitmap.Clear(nullptr, 0);
    EXPECT_EQ(m_dc.SetPen(static_cast<CVXGCPen*>(nullptr)), pen.get());
    EXPECT_EQ(m_dc.GetDC()->GetPen(), nullptr);
    m_dc.FrameRect(ST_RECT{5, 5, 30, 30});
    EXPECT_EQ(Painted(), 0);
    // A brush unit is no pen.
    m_dc.SetPen(static_cast<CVXGCUnit*>(brush.get()));
    EXPECT_EQ(m_dc.GetDC()->GetPen(), nullptr);
    m_dc.DrawRect(ST_RECT{0, 0, 10, 10});
    EXPECT_EQ(Painted(), 100 * 2); // blue and alpha bytes of 10 x 10 pixels
    EXPECT_EQ(m_dc.SetBrush(static_cast<CVXGCBrush*>(nullptr)), brush.get());
    // The units die with the test body, before the fixture's context, so none may stay selected.
    m_dc.SetPen(static_cast<CVXGCUnit*>(nullptr));
}

TEST_F(GPDCTest, NullObjectsDrawNothing)
{
    m_dc.DrawPath(ST_FPOINT{}, static_cast<CVXGPPath*>(nullptr), 1);
    m_dc.DrawImage(ST_RECT{0, 0, 10, 10}, static_cast<CVXGCImage*>(nullptr));
    m_dc.DrawImage(ST_POINT{}, static_cast<CVXImage*>(nullptr));
    EXPECT_EQ(Painted(), 0);
}

} // namespace
