// The element wrappers every saved object writes through: the typed setters
// in the C locale whatever the user's, the attribute cursor's readers with
// bad values, the sibling cursor, the saver that links a child only when
// committed, and the text form.
#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "ZEGPTextGCAttData.h"
#include "ZEProjElement.h"
#include "ZEQtText.h"

namespace {

// Gives each test an empty Root element and, where installed, a numeric locale with a decimal
// comma. The document owns the element, so m_root is valid only as long as m_doc.
class ProjElement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A decimal comma must not reach the files.
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        // Copied at once, because the next setlocale call may overwrite the string it returned.
        m_oldLocale = old ? old : "C";
        // When the locale is missing the old one stays active and the tests still run, except the
        // setter test, which skips itself.
        m_german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        m_root = m_doc.NewElement("Root");
        m_doc.InsertEndChild(m_root);
    }
    // The locale belongs to the whole process, so leaving it changed would leak into later tests.
    void TearDown() override { std::setlocale(LC_NUMERIC, m_oldLocale.c_str()); }
    std::string Value(const char* name) const
    {
        const char* v = m_root->Attribute(name);
        return v ? v : "<none>";
    }

    tinyxml2::XMLDocument m_doc;
    tinyxml2::XMLElement* m_root = nullptr;
    std::string m_oldLocale;
    bool m_german = false;
};

TEST_F(ProjElement, SettersWriteTheirFormsInTheCLocale)
{
    // Without a decimal comma in force, correct output would prove nothing about the locale.
    if (!m_german)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CZEProjElement element(m_root);
    const int three[] = {1, -2, 30};
    const float floats[] = {0.5f, 2.0f};
    element.SetFPointAttribute("Point", 0.5f, 1.0f);
    // A count of 0 still writes the attribute, with an empty value.
    element.SetIntListAttribute("None", 0, three);
    element.SetIntListAttribute("One", 1, three);
    element.SetIntListAttribute("Three", 3, three);
    // This setter takes no name; it writes to the attribute "Value".
    element.SetFloatListValue(2, floats);
    // The VID setters build the name from the number: 105 becomes "VID105".
    element.SetVIDAttribute(105, -16777216);
    element.SetVIDFloatAttribute(104, 2.5f);
    element.SetVIDFPointAttribute(102, 0.25f, 0.75f);
    // A null text is stored as "0", while an empty text is stored as an empty value, so the two
    // stay distinct in the file.
    element.SetWideTextAttribute("Null", nullptr);
    element.SetWideTextAttribute("Empty", u"");
    element.SetVIDWideTextAttribute(7, u"Grüße");
    // Single numbers take the short form, 29.97 or 2.5, whereas points and float lists are padded
    // to six decimals, as in 0.500000.
    element.SetDoubleAttribute("Fps", 29.97);
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"Point", "0.500000:1.000000"}, {"None", ""},   {"One", "1"},       {"Three", "1:-2:30"},
        {"Value", "0.500000:2.000000"}, {"VID105", "-16777216"}, {"VID104", "2.5"},
        {"VID102", "0.250000:0.750000"}, {"Null", "0"}, {"Empty", ""},      {"VID7", "Grüße"},
        {"Fps", "29.97"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.name), c.value) << c.name;
}

TEST_F(ProjElement, TheAttributeCursorReadsEveryValueOrZero)
{
    // Each row holds the text and what every reader must make of it. A vid of -1 means the name
    // has no usable id: no digits, a sign, trailing letters or a number beyond int. GetInt wants a
    // whole number, so "1.5" gives 0 and not 1. Values up to 32 bits unsigned wrap, 4294967295 to
    // -1 and 2147483648 to the lowest int, but 99999999999 gives 0. Only a colon pair fills x and
    // y.
    const struct {
        const char* name;
        const char* value;
        int vid;
        int whole;
        float number;
        float x, y;
    } cases[] = {
        {"VID105", "-16777216", 105, -16777216, -16777216.0f, 0, 0},
        {"VID7", "4294967295", 7, -1, 4294967295.0f, 0, 0}, // a colour written unsigned
        {"Pair", "1.5:2", -1, 0, 0, 1.5f, 2},
        {"NoColon", "1.5", -1, 0, 1.5f, 0, 0},
        {"Comma", "0,5", -1, 0, 0, 0, 0},
        {"NaN", "nan", -1, 0, 0, 0, 0},
        {"Huge", "99999999999", -1, 0, 99999999999.0f, 0, 0},
        {"Text", "abc", -1, 0, 0, 0, 0},
        {"VIDx", "1", -1, 1, 1, 0, 0},
        {"BadPair", "x:nan", -1, 0, 0, 0, 0},
        // Short decimals are read directly, the rest as the general form.
        {"VID-5", "-0", -1, 0, 0, 0, 0},
        {"VID12x", "12x", -1, 0, 0, 0, 0},
        {"XVID3", "+7", 3, 7, 7, 0, 0},
        {"VID0", " 5 ", 0, 5, 5, 0, 0},
        {"VID0012", "-999999999", 12, -999999999, -999999999.0f, 0, 0},
        {"VID2147483648", "2147483648", -1, int(2147483648u), 2147483648.0f, 0, 0},
    };
    // New attributes are appended, so the cursor below meets them in table order. The names must
    // stay unique, or a later row would overwrite an earlier one.
    for (const auto& c : cases)
        m_root->SetAttribute(c.name, c.value);
    CZEProjElement element(m_root);
    std::unique_ptr<CZEProjAtt> attribute = element.FirstAttribute();
    ASSERT_NE(attribute, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // If cursor and table fall out of step, every later comparison would be meaningless, so
        // the test stops here.
        ASSERT_STREQ(attribute->GetName(), c.name);
        EXPECT_EQ(attribute->GetVID(), c.vid);
        EXPECT_EQ(attribute->GetInt(), c.whole);
        EXPECT_FLOAT_EQ(attribute->GetFloat(), c.number);
        // Set to -1 so that an expected 0 shows GetFPoint wrote both values even for unusable
        // text.
        float x = -1, y = -1;
        attribute->GetFPoint(x, y);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
        attribute->Next();
    }
    EXPECT_EQ(attribute->GetAttribute(), nullptr);
    // Stepping past the end is harmless and answers 0 again.
    EXPECT_EQ(attribute->Next(), 0);
    m_root->DeleteAttribute("Pair");
}

// Texts read back as the UTF-16 of their UTF-8, whether short ASCII (widened
// on the stack), longer than that room, or not ASCII at all (malformed bytes
// as U+FFFD); the by-reference reader replaces what the string held.
TEST_F(ProjElement, WideTextsReadTheirUtf8WhateverTheirLength)
{
    // The table keeps pointers into these strings, so they must outlive it. The accented one is
    // 256 ASCII letters plus a two-byte letter: 258 bytes but 257 UTF-16 units, with the non-ASCII
    // part only at the very end.
    const std::string room(256, 'a'), over(300, 'b'), accented = room + "\xC3\xA9";
    // The literal before "ber" is split because b and e are hex digits and would be taken into the
    // \xBC escape. In "a\xC3(" the lead byte has no continuation, so it alone becomes U+FFFD and
    // the bracket survives.
    const struct {
        const char* value;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"Title 1 ", u"Title 1 "},
        {"/tmp/a b/c.png", u"/tmp/a b/c.png"},
        {"\xC3\xBC" "ber \xED\x95\x9C", u"\u00FCber \uD55C"},
        {"a\xC3(", u"a\uFFFD("},
        {"\xF0\x9F\x8E\xAC", u"\U0001F3AC"},
        {room.c_str(), std::u16string(256, u'a')},
        {over.c_str(), std::u16string(300, u'b')},
        {accented.c_str(), std::u16string(256, u'a') + u"\u00E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Each pass overwrites the same attribute, so it stays the only one and the cursor from
        // Attributes() starts on it.
        m_root->SetAttribute("VID7", c.value);
        CZEProjElement element(m_root);
        // Uses the string's own length instead of searching for a terminator, and turns a null
        // buffer into an empty text.
        const auto text = [](const CVXWString& s) {
            return std::u16string(s.GetString() ? s.GetString() : u"", size_t(s.GetLength()));
        };
        EXPECT_EQ(text(element.GetWideTextAttribute("VID7")), c.text);
        const CZEProjAtt attribute = element.Attributes();
        ASSERT_STREQ(attribute.GetName(), "VID7");
        EXPECT_EQ(attribute.GetVID(), 7);
        EXPECT_EQ(text(attribute.GetWideText()), c.text);
        CVXWString into(u"what the run held before");
        attribute.GetWideText(into);
        EXPECT_EQ(text(into), c.text);
    }
    // "VID" further in a name still counts.
    m_root->DeleteAttribute("VID7");
    m_root->SetAttribute("XVID12", "1");
    EXPECT_EQ(CZEProjElement(m_root).Attributes().GetVID(), 12);
    m_root->DeleteAttribute("XVID12");
    EXPECT_EQ(CZEProjElement(m_root).Attributes().GetAttribute(), nullptr);
    // A wrapper around no element answers with another empty wrapper, so lookups can be chained
    // without a null check.
    EXPECT_EQ(CZEProjElement(nullptr).FirstChild().GetElement(), nullptr);
}

TEST_F(ProjElement, SiblingsChildrenAndTheSaver)
{
    CZEProjElement root(m_root);
    root.InsertNewChild("A");
    root.InsertNewChild("B");
    std::unique_ptr<CZEProjElement> cursor = root.FirstChildElement();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->IsNamed("A"));
    // The cursor moves in place and answers whether it moved; at the end it answers false and
    // keeps its element.
    EXPECT_TRUE(cursor->NextSiblingElement());
    EXPECT_FALSE(cursor->NextSiblingElement());
    EXPECT_TRUE(cursor->IsNamed("B")); // stays on the last

    {
        // Three savers cover the three outcomes: Finish(0) discards the child, Finish(1) links it
        // under the parent, and no Finish at all discards it when the saver goes out of scope. The
        // inner block ends their lives before the tree is checked.
        CZEProjUnitSaver dropped(&root, "Dropped");
        ASSERT_NE(dropped.GetChild(), nullptr);
        dropped.GetChild()->SetIntAttribute("Half", 1);
        dropped.Finish(0);
        CZEProjUnitSaver kept(&root, "Kept");
        kept.GetChild()->SetIntAttribute("Whole", 1);
        kept.Finish(1);
        CZEProjUnitSaver unfinished(&root, "Unfinished");
    }
    EXPECT_EQ(m_root->FirstChildElement("Dropped"), nullptr);
    EXPECT_EQ(m_root->FirstChildElement("Unfinished"), nullptr);
    ASSERT_NE(m_root->LastChildElement(), nullptr);
    // The committed child is appended behind A and B.
    EXPECT_STREQ(m_root->LastChildElement()->Name(), "Kept");

    CVXWString text;
    CZEProjElement(m_root->LastChildElement()).ToXmlText(text);
    // The text form has no indentation or line break.
    EXPECT_EQ(ZE_ToUtf8(text), "<Kept Whole=\"1\"/>");
    CZEProjElement none(nullptr);
    EXPECT_EQ(none.FirstChildElement(), nullptr);
    EXPECT_EQ(none.FirstAttribute(), nullptr);
    EXPECT_FALSE(none.NextSiblingElement());
}

// Paths pass through the document's owner; without one nothing is converted.
TEST_F(ProjElement, PathsPassThroughTheDocument)
{
    // The prefix shows which kind reached the owner: 1 gives "media/", any other value "attr/".
    struct Owner : CZEProjElementOwner {
        int ConvertPath(int kind, const VXWChar* path, CVXWString& out) override
        {
            out = kind == 1 ? CVXWString(u"media/") : CVXWString(u"attr/");
            out += path;
            return 1;
        }
    } owner;
    CZEProjElement root(m_root, &owner);
    // The child is given no owner of its own; the conversion below works because it takes over its
    // parent's.
    std::unique_ptr<CZEProjElement> child = root.InsertNewChild("Child");
    CVXWString out(u"untouched");
    EXPECT_EQ(child->ConvertPath(2, u"a.png", out), 1);
    EXPECT_EQ(ZE_ToUtf8(out), "attr/a.png");
    out = CVXWString(u"untouched");
    // This wrapper has the same element but no owner, so it answers 0 and leaves the output as it
    // was.
    EXPECT_EQ(CZEProjElement(m_root).ConvertPath(1, u"a.png", out), 0);
    EXPECT_EQ(ZE_ToUtf8(out), "untouched");
}

TEST(GPTextGCAttData, PartsByTheirStyleUnitCodes)
{
    CZEGPTextGCAttData text;
    // Lookups through the base reference must still find the parts that only the text type has.
    CZEGPObjGCAttData& asObject = text;
    const struct {
        int code;
        // Compared by address: the lookup has to return the object's own member, not a copy.
        CZEGCUnitData* part;
    } cases[] = {{1, &text.m_font},   {2, &text.m_outline}, {3, nullptr}, {4, &text.m_fillBrush},
                 {5, &text.m_secondBrush}, {6, &text.m_shadow}, {7, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(asObject.GetUnitData(c.code), c.part) << c.code;
    EXPECT_FLOAT_EQ(text.m_outline.m_fWidth, -1.0f);
    EXPECT_EQ(text.m_fillBrush.m_nBrushType, ZE_GC_BRUSH_NONE);
    // Codes 3 and 7 are left out because they give null, which would be dereferenced here.
    for (int code : {1, 2, 4, 5, 6})
        EXPECT_EQ(text.GetUnitData(code)->m_nFlags, 0) << code;

    CZEGPObjGCAttData object;
    // The plain object has no part for code 1, though the text type does; code 4 is its fill
    // brush.
    EXPECT_EQ(object.GetUnitData(1), nullptr);
    EXPECT_EQ(object.GetUnitData(4), &object.m_fillBrush);
    EXPECT_EQ(object.CreateLogUnit(1), nullptr);
}

} // namespace
