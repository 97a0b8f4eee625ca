// Bookmarks and their pool: the project file's element form written and read
// through tinyxml2, with texts outside ASCII and attributes of any content.
#include <tinyxml2.h>

#include <gtest/gtest.h>

#include "ZEBookmarkData.h"

namespace {

// WriteXml appends the element to the parent it is given, so a throwaway root holds it and only
// that root's first child is printed. The printer works in compact mode without line breaks, which
// lets the tests compare the whole text.
std::string Written(const CZEBookmarkData& mark)
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("CRBookmarkArr");
    doc.InsertEndChild(root);
    mark.WriteXml(root);
    tinyxml2::XMLPrinter printer(nullptr, true);
    root->FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

TEST(Bookmarks, WrittenAttributesDependOnWhatIsSet)
{
    // The end is exclusive: 40 to 41 is one frame, so no Length is written, while 40 to 50 below
    // gives Length 10. Empty name and description leave their attributes out too.
    CZEBookmarkData one(40, 41, 0x53C872);
    EXPECT_EQ(Written(one), "<CRBookmark Color=\"5490802\" Value=\"40\"/>");
    CZEBookmarkData span(40, 50, 7);
    span.m_name = u"Szene Ü";
    span.m_desc = u"日本語";
    EXPECT_EQ(Written(span), "<CRBookmark Color=\"7\" Value=\"40\" Length=\"10\" Name=\"Szene Ü\" Desc=\"日本語\"/>");
}

TEST(Bookmarks, ReadingBackAndBadAttributes)
{
    CZEBookmarkData span(40, 50, 7);
    span.m_name = u"Szene Ü";
    span.m_desc = u"日本語";
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(Written(span).c_str()), tinyxml2::XML_SUCCESS);
    CZEBookmarkData read;
    EXPECT_EQ(read.ReadXml(nullptr), 0);
    ASSERT_EQ(read.ReadXml(doc.RootElement()), 1);
    EXPECT_EQ(read.m_nStart, 40);
    EXPECT_EQ(read.m_nEnd, 50);
    EXPECT_EQ(read.m_nColor, 7u);
    EXPECT_EQ(std::u16string(read.m_name.GetString()), u"Szene Ü");
    EXPECT_EQ(std::u16string(read.m_desc.GetString()), u"日本語");

    // A missing or unreadable number reads as 0 and a length below 1 counts as 1, so Value 9 with
    // Length -5 ends at 10. In the last case 2147483647 plus 5 would overflow an int, and the end
    // stays at the largest value instead.
    const struct {
        const char* xml;
        int start, end;
        uint32_t color;
    } cases[] = {
        {"<CRBookmark/>", 0, 1, 0},
        {"<CRBookmark Value=\"9\" Length=\"0\"/>", 9, 10, 0},
        {"<CRBookmark Value=\"9\" Length=\"-5\"/>", 9, 10, 0},
        {"<CRBookmark Value=\"x\" Length=\"y\" Color=\"z\"/>", 0, 1, 0},
        {"<CRBookmark Value=\"2147483647\" Length=\"5\"/>", 2147483647, 2147483647, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        tinyxml2::XMLDocument bad;
        ASSERT_EQ(bad.Parse(c.xml), tinyxml2::XML_SUCCESS);
        CZEBookmarkData mark;
        ASSERT_EQ(mark.ReadXml(bad.RootElement()), 1);
        EXPECT_EQ(mark.m_nStart, c.start);
        EXPECT_EQ(mark.m_nEnd, c.end);
        EXPECT_EQ(mark.m_nColor, c.color);
        EXPECT_TRUE(mark.m_name.IsEmpty());
    }
}

TEST(Bookmarks, ThePoolAddsOneBookmarkPerFrame)
{
    CZEBMarkDataPool pool;
    int index = 5;
    CZEBookmarkData* first = pool.AddAt(30, &index);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(first->m_nEnd, 31);
    EXPECT_EQ(first->m_nColor, CZEBookmarkData::kDefaultColor);
    EXPECT_EQ(pool.AddAt(30, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(pool.AddAt(-1, &index), nullptr);
    ASSERT_NE(pool.AddAt(10, &index), nullptr);
    EXPECT_EQ(index, 1); // appended, not sorted
    // InsertAt does not apply the one-per-frame rule of AddAt: the clone also starts at 30.
    // Position 9 lies past the three bookmarks held by then, so that one is appended at 3.
    EXPECT_EQ(pool.InsertAt(0, first->Clone()), 0);
    EXPECT_EQ(pool.InsertAt(9, new CZEBookmarkData(1, 2, 3)), 3);
    EXPECT_EQ(pool.InsertAt(0, nullptr), -1);
    EXPECT_EQ(pool.GetCount(), 4);
    EXPECT_EQ(pool[0]->m_nStart, 30);
    EXPECT_NE(pool[0], first);
}

} // namespace
