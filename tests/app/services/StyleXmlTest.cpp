// Text styles read from XML: the attribute form, the graphics-unit form and
// the user style list.
#include <memory>
#include <tinyxml2.h>

#include <gtest/gtest.h>

#include "ZELogGCUnit.h"
#include "ZEQtText.h"
#include "ZEStyleData.h"
#include "ZEUserStyleXml.h"

namespace {

// Parses a literal and keeps the document alive for the elements taken from it. A text that
// doesn't parse gives a null root, which the readers treat like a missing element.
class Xml {
public:
    // The member initialisers run before this body, so m_ok is false until the parse result
    // replaces it.
    explicit Xml(const char* text) { m_ok = m_doc.Parse(text) == tinyxml2::XML_SUCCESS; }
    const tinyxml2::XMLElement* Root() const { return m_ok ? m_doc.RootElement() : nullptr; }

private:
    // Owns the element that Root returns, so an Xml object must outlive any use of that pointer.
    tinyxml2::XMLDocument m_doc;
    bool m_ok = false;
};

} // namespace

TEST(StyleVid, EnabledBitsFollowTheValuesWithout137)
{
    CZEStyleData style;
    // VID137 is absent, so the enabled bits must be worked out from the values. VID101 and VID111
    // are the types of the two brushes, VID122 the border's alpha, VID123 its width, VID127 the
    // shadow's value A and VID128 the font style. "other" is no VID attribute and has no effect on
    // what is checked.
    Xml xml(R"(<CRUserStyle VID100="NanumGothic" VID101="0" VID111="2" VID123="2.5" VID122="0" VID127="3" VID128="5" other="1"/>)");
    CZEStyleData::ReadVidAttributes(style, xml.Root());
    EXPECT_EQ(ZE_ToQString(style.m_font.m_strFace), "NanumGothic");
    EXPECT_EQ(style.m_font.m_nStyle, 5);
    EXPECT_EQ(style.m_fillBrush.m_nFlags & 1, 0);   // type 0: disabled
    EXPECT_EQ(style.m_secondBrush.m_nFlags & 1, 1); // type 2: enabled
    EXPECT_FLOAT_EQ(style.m_border.m_fWidth, 2.5f);
    // Alpha sits in the top byte. The width of 2.5 alone doesn't enable the border while its alpha
    // is 0.
    EXPECT_EQ(style.m_border.m_nColor >> 24, 0u);
    EXPECT_EQ(style.m_border.m_nFlags & 1, 0);      // alpha 0: disabled
    EXPECT_EQ(style.m_shadow.m_nFlags & 1, 1);      // value A 3, alpha 0xFF

    // With 137 the bits come from the attributes only.
    CZEStyleData given;
    // Type 0 would switch the fill brush off by the rule above, but VID137="1" wins. VID138
    // decides for the border and VID140 for the shadow.
    Xml explicitBits(R"(<S VID101="0" VID137="1" VID138="0" VID140="1"/>)");
    CZEStyleData::ReadVidAttributes(given, explicitBits.Root());
    EXPECT_EQ(given.m_fillBrush.m_nFlags & 1, 1);
    EXPECT_EQ(given.m_border.m_nFlags & 1, 0);
    EXPECT_EQ(given.m_shadow.m_nFlags & 1, 1);
}

TEST(StyleVid, RgbAndAlphaReplaceTheirOwnBytes)
{
    CZEStyleData style;
    // Both colours start with alpha 0x80, so a read that replaced the whole value would show up.
    // VID103 must change the low three bytes of the solid colour and of the first gradient colour
    // alike.
    style.m_fillBrush.m_nSolidColor = 0x80FFFFFF;
    style.m_fillBrush.m_nGradientColor1 = 0x80FFFFFF;
    Xml rgb(R"(<S VID103="1193046"/>)"); // 0x123456
    CZEStyleData::ReadVidAttributes(style, rgb.Root());
    EXPECT_EQ(style.m_fillBrush.m_nSolidColor, 0x80123456u);
    EXPECT_EQ(style.m_fillBrush.m_nGradientColor1, 0x80123456u);
    // 511 is 0x1FF, and the low byte 0xFF becomes the alpha. The style still holds 0x80123456 from
    // the read before, so the result is 0xFF123456.
    Xml alpha(R"(<S VID105="511"/>)"); // only the low byte: 0xFF
    CZEStyleData::ReadVidAttributes(style, alpha.Root());
    EXPECT_EQ(style.m_fillBrush.m_nSolidColor, 0xFF123456u);

    // Bit 1 of the flags is the inverse of VID109: 1 clears it and 0 sets it. When other
    // attributes are read without VID109, the bit is set.
    const struct {
        const char* xml;
        int32_t expected;
    } bits[] = {{R"(<S VID109="1"/>)", 0}, {R"(<S VID109="0"/>)", 2}, {R"(<S VID129="7"/>)", 2}};
    for (const auto& c : bits) {
        CZEStyleData s;
        Xml x(c.xml);
        CZEStyleData::ReadVidAttributes(s, x.Root());
        EXPECT_EQ(s.m_fillBrush.m_nFlags & 2, c.expected) << c.xml;
    }
    // Bad texts read as 0; a missing element leaves the defaults.
    CZEStyleData bad;
    // The width tells a bad text from a missing one: "x" stores 0, while a style that nothing was
    // read into keeps -1. The unknown VID999 is passed over.
    Xml junk(R"(<S VID101="abc" VID123="x" VID999="5"/>)");
    CZEStyleData::ReadVidAttributes(bad, junk.Root());
    EXPECT_EQ(bad.m_fillBrush.m_nBrushType, 0);
    EXPECT_FLOAT_EQ(bad.m_border.m_fWidth, 0.0f);
    CZEStyleData untouched;
    CZEStyleData::ReadVidAttributes(untouched, nullptr);
    EXPECT_FLOAT_EQ(untouched.m_border.m_fWidth, -1.0f);
}

TEST(StyleUnits, PartsByGpcuType)
{
    // GPCUType says which part of the style a unit is for: 1 font, 2 border, 4 fill brush, 5
    // second brush, 6 shadow. Type and SubType say what the unit is, and VID0 holds its flags. The
    // fifth part is given a border unit on purpose, and "Other" is not a unit at all.
    Xml xml(R"(<CRUserStyle>
        <GCUnit GPCUType="1" Type="1" VID0="1" VID100="2" VID101="120" VID102="NanumGothic"/>
        <GCUnit GPCUType="4" Type="4" SubType="1" VID0="1" VID100="-16776961"/>
        <GCUnit GPCUType="4" Type="4" SubType="2" VID0="3" VID101="-1" VID102="-16777216" VID103="2"/>
        <GCUnit GPCUType="3" Type="4" SubType="1" VID0="1" VID100="5"/>
        <GCUnit GPCUType="2" Type="2" SubType="1" VID0="1" VID100="1.5" VID101="-65536"/>
        <GCUnit GPCUType="6" Type="5" VID0="1" VID100="0.25" VID101="-16777216" VID102="3"/>
        <GCUnit GPCUType="5" Type="2" SubType="1" VID0="1" VID100="9"/>
        <Other GPCUType="1"/>
    </CRUserStyle>)");
    CZEStyleData style;
    CZEStyleData::ReadGCUnits(style, xml.Root());
    EXPECT_EQ(ZE_ToQString(style.m_font.m_strFace), "NanumGothic");
    EXPECT_EQ(style.m_font.m_nSize, 120);
    EXPECT_EQ(style.m_font.m_nStyle, 2);
    // The later brush wins.
    EXPECT_EQ(style.m_fillBrush.m_nBrushType, 2);
    // Colours are signed in the XML: -1 is 0xFFFFFFFF and -16777216 is 0xFF000000. The solid brush
    // read earlier leaves no trace in the type, which is now 2 for a gradient.
    EXPECT_EQ(style.m_fillBrush.m_nGradientColor1, 0xFFFFFFFFu);
    EXPECT_EQ(style.m_fillBrush.m_nGradientColor2, 0xFF000000u);
    EXPECT_EQ(style.m_fillBrush.m_nGradientMode, 2);
    EXPECT_EQ(style.m_fillBrush.m_nFlags, 3);
    EXPECT_FLOAT_EQ(style.m_border.m_fWidth, 1.5f);
    // -65536 is 0xFFFF0000 as unsigned.
    EXPECT_EQ(style.m_border.m_nColor, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(style.m_shadow.m_fValueA, 0.25f);
    EXPECT_EQ(style.m_shadow.m_nValueB, 3);
    // A border unit is not copied into the second brush; GPCUType 3 is skipped.
    EXPECT_EQ(style.m_secondBrush.m_nBrushType, 0);
    EXPECT_EQ(style.m_secondBrush.m_nFlags, 0);
}

TEST(StyleUnits, MalformedUnitsGiveNull)
{
    // Each text is well-formed XML but lacks something the loader needs: a face, a SubType, a
    // known Type or the "GCUnit" name. Each must give null instead of a unit with defaults.
    const char* cases[] = {
        R"(<GCUnit Type="1" VID101="10"/>)",      // a font without a face
        R"(<GCUnit Type="2" VID100="1"/>)",       // a border without SubType
        R"(<GCUnit Type="4" VID100="1"/>)",       // a brush without SubType
        R"(<GCUnit Type="9"/>)",
        R"(<NotAUnit Type="1" VID102="x"/>)",
    };
    for (const char* text : cases) {
        Xml xml(text);
        // The loader hands over ownership, so the unique_ptr frees a unit that was made against
        // expectation.
        std::unique_ptr<CZELogGCUnit> unit(ZE_LoadGCUnit(xml.Root()));
        EXPECT_EQ(unit, nullptr) << text;
    }
    // A pen is a unit of its own (it reads, though no text style part holds it).
    Xml pen(R"(<GCUnit Type="3" SubType="1"/>)");
    EXPECT_NE(std::unique_ptr<CZELogGCUnit>(ZE_LoadGCUnit(pen.Root())), nullptr);
    // A brush with a SubType outside the known kinds falls back to the null brush, whose own
    // subtype is 0. That differs from a missing SubType, which gives no unit.
    Xml nullBrush(R"(<GCUnit Type="4" SubType="7" VID0="1"/>)");
    std::unique_ptr<CZELogGCUnit> unit(ZE_LoadGCUnit(nullBrush.Root()));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetSubType(), 0);
    EXPECT_EQ(unit->m_nFlags, 0); // the null kinds read their first attribute only

    // CopyValues takes values from a unit of the same kind and returns true. Between a brush and a
    // shadow it refuses and returns false.
    Xml solid(R"(<GCUnit Type="4" SubType="1" VID100="42"/>)");
    std::unique_ptr<CZELogGCUnit> a(ZE_LoadGCUnit(solid.Root()));
    CZELogSolidGCBrush b;
    ASSERT_TRUE(b.CopyValues(*a));
    EXPECT_EQ(b.m_nColor, 42u);
    CZELogGCShadow shadow;
    EXPECT_FALSE(shadow.CopyValues(*a));
}

TEST(UserStyleList, BothFormsAndALyingCount)
{
    // Count is no guide here: the loader goes by the children, so a count of a billion yields two
    // styles and must not size any storage. "Other" is skipped.
    Xml units(R"(<CRTextArr Count="1000000000" GPText="1">
        <CRUserStyle><GCUnit GPCUType="1" Type="1" VID102="A"/></CRUserStyle>
        <CRUserStyle><GCUnit GPCUType="1" Type="1" VID102="B"/></CRUserStyle>
        <Other/>
    </CRTextArr>)");
    std::vector<std::unique_ptr<CZEStyleData>> styles;
    EXPECT_EQ(ZE_LoadUserStyleList(units.Root(), styles), 2);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(ZE_ToQString(styles[1]->m_font.m_strFace), "B");

    // GPText="0" selects the attribute form, and the negative Count doesn't stop the one child
    // from being read. New styles are appended to the list, so this one lands at index 2.
    Xml vids(R"(<CRTextArr Count="-5" GPText="0"><CRUserStyle VID100="C" VID101="1"/></CRTextArr>)");
    EXPECT_EQ(ZE_LoadUserStyleList(vids.Root(), styles), 1);
    ASSERT_EQ(styles.size(), 3u);
    EXPECT_EQ(ZE_ToQString(styles[2]->m_font.m_strFace), "C");
    EXPECT_EQ(styles[2]->m_fillBrush.m_nFlags & 1, 1);

    // The return value is the number of styles added, so a list with another name, or no element,
    // gives 0.
    Xml wrong(R"(<Styles><CRUserStyle VID100="D"/></Styles>)");
    EXPECT_EQ(ZE_LoadUserStyleList(wrong.Root(), styles), 0);
    EXPECT_EQ(ZE_LoadUserStyleList(nullptr, styles), 0);
}

// The user-style section: the saved form ("Count", "GPText" 1, the five
// parts as graphics units by role) reads back to the same styles; without
// "GPText" the older attribute form is read; a "Count" of 0 (or none) adds
// nothing even with children; another element adds nothing.
TEST(UserStyleSection, SavedStylesReadBackAndTheOlderForms)
{
    // The two styles differ in kind so that one round trip covers more unit classes: the first has
    // a solid fill and no second brush, the second a gradient fill and a pattern.
    std::vector<std::unique_ptr<CZEStyleData>> styles;
    for (int i = 0; i < 2; ++i) {
        auto style = std::make_unique<CZEStyleData>();
        style->m_font.m_strFace = ZE_FromQString(i ? QStringLiteral("Serif") : QStringLiteral("Sans"));
        style->m_font.m_nSize = 120 + i;
        style->m_font.m_nStyle = uint8_t(i + 1);
        style->m_font.m_nFlags = 1;
        style->m_fillBrush.m_nBrushType = i ? ZE_GC_BRUSH_GRADIENT : ZE_GC_BRUSH_SOLID;
        // Both styles get solid and gradient colours, though each fill kind writes just its own.
        // The comparison below therefore looks at the colours that belong to the kind.
        style->m_fillBrush.m_nSolidColor = 0xFF112233;
        style->m_fillBrush.m_nGradientColor1 = 0xFF445566;
        style->m_fillBrush.m_nGradientColor2 = 0x80778899;
        style->m_fillBrush.m_nGradientMode = 2;
        style->m_fillBrush.m_nFlags = 3;
        style->m_secondBrush.m_nBrushType = i ? ZE_GC_BRUSH_PATTERN : ZE_GC_BRUSH_NONE;
        style->m_secondBrush.m_nPatternStyle = 5;
        style->m_secondBrush.m_nPatternForeColor = 0xFF010203;
        style->m_secondBrush.m_nPatternBackColor = 0xFF040506;
        // The first style keeps width -1 and a disabled border; the second has a real border of
        // 2.5 with its flag set.
        style->m_border.m_fWidth = i ? 2.5f : -1.0f;
        style->m_border.m_nColor = 0xFFABCDEF;
        style->m_border.m_nFlags = i;
        style->m_shadow.m_fValueA = 0.25f;
        style->m_shadow.m_nValueB = 3;
        style->m_shadow.m_nColor = 0x40000000;
        style->m_shadow.m_nFlags = 1;
        styles.push_back(std::move(style));
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("CBRANWEKUS");
    document.InsertEndChild(root);
    // Returns 1 for success, not the number of styles; that number is in Count.
    EXPECT_EQ(ZE_SaveUserStyleSection(root, styles), 1);
    const tinyxml2::XMLElement* section = root->FirstChildElement("CRTextArr");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->IntAttribute("Count"), 2);
    EXPECT_EQ(section->IntAttribute("GPText"), 1);
    std::vector<int> roles;
    // Walks the units of the first style. Its second brush is of kind none, yet a unit with role 5
    // is still expected.
    for (const tinyxml2::XMLElement* unit = section->FirstChildElement("CRUserStyle")->FirstChildElement(); unit;
         unit = unit->NextSiblingElement())
        roles.push_back(unit->IntAttribute("GPCUType"));
    // Font, fill brush, border, shadow, second brush: the order of writing is fixed and does not
    // follow the numbers.
    EXPECT_EQ(roles, (std::vector<int>{1, 4, 2, 6, 5}));

    std::vector<std::unique_ptr<CZEStyleData>> read;
    // Like the save, the section loader reports 1 for success, so the styles must be counted in
    // the vector.
    EXPECT_EQ(ZE_LoadUserStyleSection(section, read), 1);
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CZEStyleData& a = *styles[i];
        const CZEStyleData& b = *read[i];
        EXPECT_EQ(ZE_ToQString(b.m_font.m_strFace), ZE_ToQString(a.m_font.m_strFace));
        EXPECT_EQ(b.m_font.m_nSize, a.m_font.m_nSize);
        EXPECT_EQ(b.m_font.m_nStyle, a.m_font.m_nStyle);
        EXPECT_EQ(b.m_fillBrush.m_nBrushType, a.m_fillBrush.m_nBrushType);
        EXPECT_EQ(b.m_fillBrush.m_nFlags, a.m_fillBrush.m_nFlags);
        if (i == 0) {
            EXPECT_EQ(b.m_fillBrush.m_nSolidColor, a.m_fillBrush.m_nSolidColor);
        } else {
            // Comparing vectors puts both colours and the mode into one expectation, with the mode
            // cast to the colours' type.
            EXPECT_EQ(std::vector<uint32_t>({b.m_fillBrush.m_nGradientColor1, b.m_fillBrush.m_nGradientColor2,
                                             uint32_t(b.m_fillBrush.m_nGradientMode)}),
                      std::vector<uint32_t>({a.m_fillBrush.m_nGradientColor1, a.m_fillBrush.m_nGradientColor2,
                                             uint32_t(a.m_fillBrush.m_nGradientMode)}));
        }
        EXPECT_EQ(b.m_secondBrush.m_nBrushType, a.m_secondBrush.m_nBrushType);
        // The first style has no pattern to compare, and its border is the unset one.
        if (i == 1) {
            EXPECT_EQ(b.m_secondBrush.m_nPatternForeColor, a.m_secondBrush.m_nPatternForeColor);
            EXPECT_FLOAT_EQ(b.m_border.m_fWidth, a.m_border.m_fWidth);
            EXPECT_EQ(b.m_border.m_nColor, a.m_border.m_nColor);
        }
        EXPECT_FLOAT_EQ(b.m_shadow.m_fValueA, a.m_shadow.m_fValueA);
        EXPECT_EQ(b.m_shadow.m_nValueB, a.m_shadow.m_nValueB);
        EXPECT_EQ(b.m_shadow.m_nColor, a.m_shadow.m_nColor);
    }

    // The list is emptied because the loader appends.
    read.clear();
    Xml older(R"(<CRTextArr Count="1"><CRUserStyle VID100="Old" VID101="1"/></CRTextArr>)");
    ZE_LoadUserStyleSection(older.Root(), read);
    ASSERT_EQ(read.size(), 1u) << "no GPText: the attribute form";
    EXPECT_EQ(ZE_ToQString(read[0]->m_font.m_strFace), "Old");
    // The section loader obeys Count, unlike the list loader above, which read a child under a
    // Count of -5. Each text still returns 1, and the vector keeps just the "Old" style.
    for (const char* none : {R"(<CRTextArr Count="0" GPText="1"><CRUserStyle/><CRUserStyle/></CRTextArr>)",
                             R"(<CRTextArr GPText="1"><CRUserStyle/></CRTextArr>)",
                             R"(<CRStyles Count="2"><CRUserStyle/></CRStyles>)"}) {
        Xml xml(none);
        EXPECT_EQ(ZE_LoadUserStyleSection(xml.Root(), read), 1) << none;
        EXPECT_EQ(read.size(), 1u) << none;
    }
}
