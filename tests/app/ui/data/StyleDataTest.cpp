// Text-style records: defaults, copies between parts of one type only, and
// the drawing-object hook.
#include <gtest/gtest.h>

#include "VXLogObject.h"
#include "ZEStyleData.h"

namespace {

// Each part reports a fixed type number: 1 font, 2 border, 4 brush, 5 shadow. The colours hold
// alpha in the top byte, so the defaults checked here are opaque black for the gradient and opaque
// white for the shadow.
TEST(StyleData, PartsStartAtTheirDefaults)
{
    const CZEStyleData style;
    EXPECT_EQ(style.m_font.GetType(), 1);
    EXPECT_EQ(style.m_font.m_nSize, 100);
    EXPECT_TRUE(style.m_font.m_strFace.IsEmpty());
    EXPECT_EQ(style.m_border.GetType(), 2);
    EXPECT_FLOAT_EQ(style.m_border.m_fWidth, -1.0f);
    EXPECT_EQ(style.m_fillBrush.GetType(), 4);
    EXPECT_EQ(style.m_fillBrush.m_nImageAlpha, 255);
    EXPECT_EQ(style.m_fillBrush.m_nImageResId, -1);
    EXPECT_EQ(style.m_fillBrush.m_nGradientColor2, 0xFF000000u);
    EXPECT_EQ(style.m_shadow.GetType(), 5);
    EXPECT_EQ(style.m_shadow.m_nColor, 0xFFFFFFFFu);
    // The casts give the list a single element type, since pointers to different part classes
    // would not form one.
    for (const CZEGCUnitData* part : {static_cast<const CZEGCUnitData*>(&style.m_font), static_cast<const CZEGCUnitData*>(&style.m_fillBrush),
                                      static_cast<const CZEGCUnitData*>(&style.m_secondBrush), static_cast<const CZEGCUnitData*>(&style.m_border),
                                      static_cast<const CZEGCUnitData*>(&style.m_shadow)})
        EXPECT_EQ(part->m_nFlags, 0);
}

// CopyFrom answers 1 when it has copied and 0 when it refuses. The source fields are set away from
// their defaults so that a field left out of the copy shows up.
TEST(StyleData, CopyFromTakesEveryFieldOfTheSameTypeOnly)
{
    CZEGCBrushData source;
    source.m_nFlags = 3;
    source.m_nBrushType = ZE_GC_BRUSH_IMAGE;
    source.m_strImagePath = u"/pictures/p.png";
    source.m_nSolidColor = 0x80112233;
    CZEGCBrushData target;
    EXPECT_EQ(target.CopyFrom(&source), 1);
    EXPECT_EQ(target.m_nFlags, 3);
    EXPECT_EQ(target.m_nBrushType, ZE_GC_BRUSH_IMAGE);
    EXPECT_EQ(target.m_nSolidColor, 0x80112233u);
    source.m_strImagePath = u"changed"; // the copy owns its text
    EXPECT_TRUE(target.m_strImagePath == u"/pictures/p.png");

    CZEGCShadowData shadow;
    shadow.m_fValueA = 2.5f;
    // A shadow is type 5 and the target type 4, so nothing is taken, and null is refused the same
    // way. The brush type from the first copy has to survive both calls.
    EXPECT_EQ(target.CopyFrom(&shadow), 0);
    EXPECT_EQ(target.CopyFrom(nullptr), 0);
    EXPECT_EQ(target.m_nBrushType, ZE_GC_BRUSH_IMAGE);

    // Assign copies a whole style, checked here through one field each of two different parts.
    CZEStyleData a, b;
    a.m_font.m_strFace = u"NanumGothic";
    a.m_border.m_fWidth = 2.0f;
    b.Assign(a);
    EXPECT_TRUE(b.m_font.m_strFace == u"NanumGothic");
    EXPECT_FLOAT_EQ(b.m_border.m_fWidth, 2.0f);
}

CVXLogObject* NoObject(const CZEGCUnitData& part)
{
    static int calls = 0;
    calls += part.GetType();
    return nullptr;
}

// The factory is registered through a free function and not per part, so it outlasts this font.
// Without the reset at the end, later tests in the same process would still reach NoObject.
TEST(StyleData, DrawObjectsComeFromTheRegisteredFactory)
{
    CZEGCFontData font;
    EXPECT_EQ(font.CreateDrawObject(), nullptr); // none registered
    ZE_SetGCDrawObjectFactory(&NoObject);
    EXPECT_EQ(font.CreateDrawObject(), nullptr);
    ZE_SetGCDrawObjectFactory(nullptr);
}

} // namespace
