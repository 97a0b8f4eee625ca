// Style units written to "GCUnit" elements and read back, cloned, and made
// from the common library's logical drawing objects.
#include <memory>
#include <string>
#include <tinyxml2.h>

#include <gtest/gtest.h>

#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImgBrush.h"
#include "VXLogShadow.h"
#include "ZELogGCUnit.h"
#include "ZEQtText.h"

namespace {

// The element a unit writes, printed, with the element itself.
struct Written {
    // The document owns the nodes made from it, so the element pointer is good for as long as this
    // struct lives. XMLDocument can't be copied, which is why the struct is handed around by
    // unique_ptr.
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* element = nullptr;
    std::string text;
};

// Gives the unit a fresh "Pool" parent to write under, then prints what SaveXml returned. With the
// default gpcuType of 0 the element carries no GPCUType, so the texts of two units differ just by
// what the units hold.
std::unique_ptr<Written> Write(const CZELogGCUnit& unit, int gpcuType = 0)
{
    auto out = std::make_unique<Written>();
    tinyxml2::XMLElement* root = out->doc.NewElement("Pool");
    out->doc.InsertEndChild(root);
    out->element = unit.SaveXml(root, gpcuType);
    // Compact mode drops line breaks and indents. The visit starts at the unit's element, so
    // "Pool" stays out of the text.
    tinyxml2::XMLPrinter printer(nullptr, true);
    out->element->Accept(&printer);
    out->text = printer.CStr();
    return out;
}

// Returns the pointer it was given, so the call fits inside a unique_ptr constructor in the case
// table. The caller keeps the ownership.
CZELogGCUnit* Valued(CZELogGCUnit* unit, uint8_t flags)
{
    unit->m_nFlags = flags;
    unit->m_nCode = 1234;
    return unit;
}

} // namespace

TEST(StyleUnitWrite, EveryKindReadsBackAsItWasWritten)
{
    auto* font = new CZELogGCFont;
    font->m_nStyle = 3;
    font->m_nHeight = 240;
    // A face outside ASCII, with a space in it, shows that the name survives the trip through
    // UTF-8 XML.
    font->m_strFace = ZE_FromQString(QString::fromUtf8("나눔고딕 Bold"));
    auto* border = new CZELogSolidGCBorder;
    // The top bit is set, so as a signed attribute this colour is negative: 0x800000FF goes out as
    // -2147483393.
    border->m_nColor = 0x800000FF;
    border->m_fRatio = 1.25f;
    auto* solid = new CZELogSolidGCBrush;
    solid->m_nColor = 0xFF00FF00;
    auto* gradient = new CZELogGradientGCBrush;
    gradient->m_nColor1 = 0xFF112233;
    gradient->m_nColor2 = 0x7F445566;
    gradient->m_nGradientType = 3;
    auto* byNumber = new CZELogImgGCBrush;
    byNumber->m_nOpacity = 200;
    // An image brush names its picture by number or by path. This one leaves the path empty and
    // must write VID105 without VID106; byPath does the reverse.
    byNumber->m_nResource = 5;
    auto* byPath = new CZELogImgGCBrush;
    byPath->m_nOpacity = 17;
    byPath->m_strPath = ZE_FromQString("/media/pic ture.png");
    auto* pattern = new CZELogPatternGCBrush;
    pattern->m_nForeColor = 0xFF0000FF;
    pattern->m_nBackColor = 0x00FFFFFF;
    pattern->m_nHatchStyle = 7;
    auto* shadow = new CZELogGCShadow;
    shadow->m_nColor = 0xFF000000;
    shadow->m_nShadowType = 4;
    shadow->m_fRatio = 0.3f;
    const struct {
        const char* name;
        std::unique_ptr<CZELogGCUnit> unit;
        const char* present; // an attribute the element must carry
        const char* absent;  // one it must not
    } cases[] = {
        {"font", std::unique_ptr<CZELogGCUnit>(Valued(font, 1)), "VID102", "SubType"},
        {"null border", std::unique_ptr<CZELogGCUnit>(new CZELogNullGCBorder), "SubType", "VID100"},
        {"solid border", std::unique_ptr<CZELogGCUnit>(Valued(border, 1)), "VID101", "VID102"},
        {"null brush", std::unique_ptr<CZELogGCUnit>(new CZELogNullGCBrush), "SubType", "VID100"},
        {"solid brush", std::unique_ptr<CZELogGCUnit>(Valued(solid, 3)), "VID100", "VID101"},
        {"gradient brush", std::unique_ptr<CZELogGCUnit>(Valued(gradient, 9)), "VID103", "VID100"},
        {"image brush by number", std::unique_ptr<CZELogGCUnit>(Valued(byNumber, 3)), "VID105", "VID106"},
        {"image brush by path", std::unique_ptr<CZELogGCUnit>(Valued(byPath, 1)), "VID106", "VID105"},
        {"pattern brush", std::unique_ptr<CZELogGCUnit>(Valued(pattern, 1)), "VID109", "VID100"},
        {"shadow", std::unique_ptr<CZELogGCUnit>(Valued(shadow, 1)), "VID102", "SubType"},
    };
    // Each unit goes out to XML, is loaded back, and is written again. Comparing the two texts
    // covers the values of each class without naming its fields here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = Write(*c.unit);
        EXPECT_NE(first->element->Attribute(c.present), nullptr) << first->text;
        EXPECT_EQ(first->element->Attribute(c.absent), nullptr) << first->text;
        EXPECT_EQ(first->element->Attribute("GPCUType"), nullptr);
        std::unique_ptr<CZELogGCUnit> back(ZE_LoadGCUnit(first->element));
        ASSERT_NE(back, nullptr) << first->text;
        EXPECT_EQ(back->GetType(), c.unit->GetType());
        EXPECT_EQ(back->GetSubType(), c.unit->GetSubType());
        // The null border and null brush come back with flags 0. Font (type 1) and shadow (type 5)
        // also have subtype 0 but do keep their flags, so the condition must exclude them by type.
        EXPECT_EQ(back->m_nFlags, c.unit->GetSubType() == 0 && c.unit->GetType() != 1 && c.unit->GetType() != 5
                                      ? 0
                                      : c.unit->m_nFlags);
        EXPECT_EQ(Write(*back)->text, first->text);

        // A clone keeps the class, code, flags and values.
        std::unique_ptr<CZELogGCUnit> clone(c.unit->Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetSubType(), c.unit->GetSubType());
        // The code is compared on the clone alone; nothing here expects it back from the XML.
        EXPECT_EQ(clone->m_nCode, c.unit->m_nCode);
        EXPECT_EQ(Write(*clone)->text, first->text);
    }
}

TEST(StyleUnitWrite, ColoursGoOutSignedAndThePartTypeOnlyWhenGiven)
{
    CZELogSolidGCBrush brush;
    brush.m_nColor = 0xFF0000FF; // opaque red, red in the low byte
    const auto plain = Write(brush);
    // 0xFF0000FF is 4278190335 unsigned; less 4294967296 that is -16776961, the signed text
    // expected here. Loading must turn it back into the same 32 bits.
    EXPECT_STREQ(plain->element->Attribute("VID100"), "-16776961");
    EXPECT_STREQ(plain->element->Attribute("Type"), "4");
    EXPECT_STREQ(plain->element->Attribute("VID0"), "0");
    std::unique_ptr<CZELogGCUnit> back(ZE_LoadGCUnit(plain->element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CZELogSolidGCBrush&>(*back).m_nColor, 0xFF0000FFu);
    EXPECT_STREQ(Write(brush, 5)->element->Attribute("GPCUType"), "5");
    // Without a parent there is nowhere to put the element, so the result is null even with a part
    // type given.
    EXPECT_EQ(brush.SaveXml(nullptr, 5), nullptr);
}

TEST(StyleUnitWrite, NullBorderClonesStartFresh)
{
    // The two null kinds differ: a border's clone drops the code and flags and has -1 and 0, while
    // a brush's clone keeps 77 and 1.
    CZELogNullGCBorder border;
    border.m_nCode = 77;
    border.m_nFlags = 1;
    std::unique_ptr<CZELogGCUnit> clone(border.Clone());
    EXPECT_EQ(clone->m_nCode, -1);
    EXPECT_EQ(clone->m_nFlags, 0);
    CZELogNullGCBrush brush;
    brush.m_nCode = 77;
    brush.m_nFlags = 1;
    std::unique_ptr<CZELogGCUnit> brushClone(brush.Clone());
    EXPECT_EQ(brushClone->m_nCode, 77);
    EXPECT_EQ(brushClone->m_nFlags, 1);
}

TEST(StyleUnitWrite, UnitsMirrorLogicalObjects)
{
    // These two settings must reach the units as 0x09: enable is bit 0 (1) and the gradient mode
    // bit 3 (8).
    CVXLogObjFlag flags;
    flags.SetEnable(1);
    flags.SetGradEachMode(1);
    // Logical objects hold red above green above blue, while the units hold red in the low byte.
    // Opaque red 0xFFFF0000 therefore becomes 0xFF0000FF: red and blue swap, alpha and green stay.
    const CVXLogSolidBrush red(0xFFFF0000, &flags);
    const CVXLogGradientBrush gradient(0xFF102030, 0x80405060, EVX_GRADIENT_HORIZONTAL, &flags);
    const CVXLogPatternBrush pattern(0xFF010203, 0xFF040506, 9, &flags);
    // The first argument picks the form: a number makes a brush by index, a string one by path.
    const CVXLogImgBrush byIndex(int32_t(5), 128, &flags);
    const CVXLogImgBrush byPath(u"/a/b.png", 64, &flags);
    const CVXLogNullBrush nullBrush;
    const CVXLogSolidBorder border(0x40AABBCC, 2.0f, &flags);
    const CVXLogNullBorder nullBorder;
    const CVXLogFont font(u"NanumGothic", 2, 300, &flags);
    const CVXLogShadow shadow(0xFF123456, 3, 1.5f, &flags);
    const struct {
        const char* name;
        const CVXLogObject* object;
        int type, subType;
        uint32_t colour; // the first colour as the unit holds it
        // The null brush and null border are the two cases with false; their units keep code -1
        // and flags 0.
        bool valued;     // takes the object's code and flags
    } cases[] = {
        {"solid brush", &red, 4, 1, 0xFF0000FF, true},
        {"gradient brush", &gradient, 4, 2, 0xFF302010, true},
        {"pattern brush", &pattern, 4, 4, 0xFF030201, true},
        {"image brush by index", &byIndex, 4, 3, 0, true},
        {"image brush by path", &byPath, 4, 3, 0, true},
        {"null brush", &nullBrush, 4, 0, 0, false},
        {"solid border", &border, 2, 1, 0x40CCBBAA, true},
        {"null border", &nullBorder, 2, 0, 0, false},
        {"font", &font, 1, 0, 0, true},
        {"shadow", &shadow, 5, 0, 0xFF563412, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory returns a new unit that the caller owns.
        std::unique_ptr<CZELogGCUnit> unit(ZE_CreateGCUnit(c.object));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetType(), c.type);
        EXPECT_EQ(unit->GetSubType(), c.subType);
        EXPECT_EQ(unit->m_nCode, c.valued ? int32_t(c.object->GetHashCode()) : -1);
        EXPECT_EQ(unit->m_nFlags, c.valued ? 0x09 : 0); // enable, and the per-run gradient as bit 3
        // The casts pick the checks that fit the unit's class and give null for the others. Image
        // brushes match none of them, so they are checked after the loop.
        if (const auto* s = dynamic_cast<CZELogSolidGCBrush*>(unit.get()))
            EXPECT_EQ(s->m_nColor, c.colour);
        if (const auto* g = dynamic_cast<CZELogGradientGCBrush*>(unit.get())) {
            EXPECT_EQ(g->m_nColor1, c.colour);
            // The second colour swaps too: 0x80405060 becomes 0x80605040, with alpha 0x80 still on
            // top.
            EXPECT_EQ(g->m_nColor2, 0x80605040u);
            EXPECT_EQ(g->m_nGradientType, int(EVX_GRADIENT_HORIZONTAL));
        }
        if (const auto* p = dynamic_cast<CZELogPatternGCBrush*>(unit.get())) {
            EXPECT_EQ(p->m_nForeColor, c.colour);
            EXPECT_EQ(p->m_nBackColor, 0xFF060504u);
            EXPECT_EQ(p->m_nHatchStyle, 9);
        }
        if (const auto* b = dynamic_cast<CZELogSolidGCBorder*>(unit.get())) {
            EXPECT_EQ(b->m_nColor, c.colour);
            EXPECT_FLOAT_EQ(b->m_fRatio, 2.0f);
        }
        if (const auto* s = dynamic_cast<CZELogGCShadow*>(unit.get())) {
            EXPECT_EQ(s->m_nColor, c.colour);
            EXPECT_EQ(s->m_nShadowType, 3);
            EXPECT_FLOAT_EQ(s->m_fRatio, 1.5f);
        }
        if (const auto* f = dynamic_cast<CZELogGCFont*>(unit.get())) {
            EXPECT_EQ(ZE_ToQString(f->m_strFace), "NanumGothic");
            EXPECT_EQ(f->m_nStyle, 2);
            EXPECT_EQ(f->m_nHeight, 300);
        }
    }
    // The form that isn't used must be recognisable: by index the path is empty, by path the
    // number is -1. The casts rely on the class that the loop has checked through type and
    // subtype.
    std::unique_ptr<CZELogGCUnit> index(ZE_CreateGCUnit(&byIndex));
    EXPECT_EQ(static_cast<CZELogImgGCBrush&>(*index).m_nResource, 5);
    EXPECT_EQ(static_cast<CZELogImgGCBrush&>(*index).m_nOpacity, 128);
    EXPECT_TRUE(static_cast<CZELogImgGCBrush&>(*index).m_strPath.IsEmpty());
    std::unique_ptr<CZELogGCUnit> path(ZE_CreateGCUnit(&byPath));
    EXPECT_EQ(static_cast<CZELogImgGCBrush&>(*path).m_nResource, -1);
    EXPECT_EQ(ZE_ToQString(static_cast<CZELogImgGCBrush&>(*path).m_strPath), "/a/b.png");
    // A null object gives a null unit.
    EXPECT_EQ(ZE_CreateGCUnit(nullptr), nullptr);
}
