// Style records to style units: each record kind makes its unit with unit id
// -1 and the record's code; the image brush without a source and unknown
// brush kinds make the null brush with code 0; a font without a face makes
// none; font and shadow values survive record → unit → record; a cloned
// font owns its own face text.
#include <memory>

#include <gtest/gtest.h>

#include "ZEStyleUnits.h"

namespace {

// Takes ownership of the unit the factory returns. A null result becomes an empty pointer, so
// callers can compare it with nullptr.
std::unique_ptr<CZELogGCUnit> Unit(const CZEGCUnitData& record)
{
    return std::unique_ptr<CZELogGCUnit>(ZE_CreateLogUnit(&record));
}

TEST(StyleUnits, BrushKindsMakeTheirUnits)
{
    // The fields of every brush kind are filled once and stay the same through the loop; only
    // kind, path and resource change. The flags are 3 so that the null brush's code 0 stands out.
    CZEGCBrushData brush;
    brush.m_nFlags = 3;
    brush.m_nSolidColor = 0xFF112233;
    brush.m_nGradientColor1 = 0xFF010203;
    brush.m_nGradientColor2 = 0xFF040506;
    brush.m_nGradientMode = 2;
    brush.m_nPatternForeColor = 0xFF0000FF;
    brush.m_nPatternBackColor = 0xFF00FF00;
    brush.m_nPatternStyle = 7;
    brush.m_nImageAlpha = 128;
    // An image brush needs one source, either a path or a resource id, with -1 meaning no
    // resource. With neither it ends as sub-type 0, just like kind NONE and the unknown kind 99.
    const struct {
        int kind;
        const char16_t* path;
        int resource;
        int subType;
        uint8_t code;
    } cases[] = {
        {ZE_GC_BRUSH_SOLID, u"", -1, 1, 3},      {ZE_GC_BRUSH_GRADIENT, u"", -1, 2, 3},
        {ZE_GC_BRUSH_IMAGE, u"/tmp/a.png", -1, 3, 3}, {ZE_GC_BRUSH_IMAGE, u"", 812, 3, 3},
        {ZE_GC_BRUSH_IMAGE, u"", -1, 0, 0}, // no source: the null brush, code 0
        {ZE_GC_BRUSH_PATTERN, u"", -1, 4, 3},    {ZE_GC_BRUSH_NONE, u"", -1, 0, 0},
        {99, u"", -1, 0, 0},
    };
    for (const auto& c : cases) {
        brush.m_nBrushType = c.kind;
        brush.m_strImagePath = CVXWString(c.path);
        brush.m_nImageResId = c.resource;
        const auto unit = Unit(brush);
        ASSERT_NE(unit, nullptr) << c.kind;
        // The null brush is still a brush: its type is 4 like the others, and only its sub-type
        // and code differ.
        EXPECT_EQ(unit->GetType(), 4);
        EXPECT_EQ(unit->GetSubType(), c.subType) << c.kind << " " << c.resource;
        EXPECT_EQ(unit->m_nFlags, c.code) << c.kind;
        EXPECT_EQ(unit->m_nCode, -1);
    }
    // The record is used again for the values themselves. The dynamic_cast proves the unit's class
    // before its fields are read.
    brush.m_nBrushType = ZE_GC_BRUSH_GRADIENT;
    const auto gradient = Unit(brush);
    const auto* g = dynamic_cast<const CZELogGradientGCBrush*>(gradient.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_nColor1, 0xFF010203u);
    EXPECT_EQ(g->m_nColor2, 0xFF040506u);
    EXPECT_EQ(g->m_nGradientType, 2);
    brush.m_nBrushType = ZE_GC_BRUSH_IMAGE;
    brush.m_strImagePath = CVXWString(u"");
    // The path is empty, so the resource id is the only source. The alpha of 128 arrives as an
    // opacity of 128, with no conversion to a ratio.
    brush.m_nImageResId = 812;
    const auto image = Unit(brush);
    const auto* i = dynamic_cast<const CZELogImgGCBrush*>(image.get());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->m_nResource, 812);
    EXPECT_EQ(i->m_nOpacity, 128);
}

TEST(StyleUnits, FontBorderAndShadowRoundTrip)
{
    CZEGCFontData font;
    EXPECT_EQ(Unit(font), nullptr); // no face, no unit
    font.m_nFlags = 1;
    font.m_nStyle = 3;
    font.m_nSize = 240;
    font.m_strFace = CVXWString(u"NanumGothic");
    const auto fontUnit = Unit(font);
    ASSERT_NE(fontUnit, nullptr);
    EXPECT_EQ(fontUnit->m_nCode, -1);
    // Export goes into a fresh record, so matching values can only have come from the unit and not
    // from the input.
    CZEGCFontData fontBack;
    ASSERT_TRUE(fontUnit->ExportTo(fontBack));
    EXPECT_EQ(fontBack.m_nStyle, 3);
    EXPECT_EQ(fontBack.m_nSize, 240);
    EXPECT_TRUE(fontBack.m_strFace == font.m_strFace);
    // A clone owns its own face text.
    std::unique_ptr<CZELogGCUnit> clone(fontUnit->Clone());
    // The original is changed after cloning. If the two shared their text, the clone would now
    // read Other.
    static_cast<CZELogGCFont&>(*fontUnit).m_strFace = CVXWString(u"Other");
    EXPECT_TRUE(static_cast<CZELogGCFont&>(*clone).m_strFace == CVXWString(u"NanumGothic"));

    CZEGCShadowData shadow;
    shadow.m_nFlags = 1;
    // 2.5 has an exact binary form, so the plain equality checks on the float below hold without a
    // tolerance.
    shadow.m_fValueA = 2.5f;
    shadow.m_nValueB = 4;
    shadow.m_nColor = 0x80FF0000;
    const auto shadowUnit = Unit(shadow);
    ASSERT_NE(shadowUnit, nullptr);
    CZEGCShadowData shadowBack;
    ASSERT_TRUE(shadowUnit->ExportTo(shadowBack));
    EXPECT_EQ(shadowBack.m_fValueA, 2.5f);
    EXPECT_EQ(shadowBack.m_nValueB, 4);
    EXPECT_EQ(shadowBack.m_nColor, 0x80FF0000u);
    EXPECT_EQ(shadowBack.m_nFlags, 1);
    // A second unit is built from the exported record, which shows that export loses nothing the
    // factory needs: value A comes back as the ratio and value B as the shadow type.
    const auto again = Unit(shadowBack);
    const auto& s = static_cast<const CZELogGCShadow&>(*again);
    EXPECT_EQ(s.m_fRatio, 2.5f);
    EXPECT_EQ(s.m_nShadowType, 4);
    EXPECT_EQ(s.m_nColor, 0x80FF0000u);
    EXPECT_EQ(s.m_nFlags, 1);

    CZEGCBorderData border;
    border.m_nFlags = 1;
    border.m_fWidth = 1.5f;
    border.m_nColor = 0xFF00FF00;
    const auto borderUnit = Unit(border);
    const auto* b = dynamic_cast<const CZELogSolidGCBorder*>(borderUnit.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_fRatio, 1.5f);
    EXPECT_EQ(b->m_nColor, 0xFF00FF00u);
    // A null record gives no unit, the same answer as a font without a face.
    EXPECT_EQ(ZE_CreateLogUnit(nullptr), nullptr);
}

} // namespace
