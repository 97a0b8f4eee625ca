// The program's text and picture model and its style units: building a text
// from plain text, comparing, copying, and the units' conversions and saved
// form.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImg.h"
#include "GuiApp.h"
#include "ZEFontFaces.h"
#include "ZEFontInfoMgr.h"
#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include "ZEGPTextGCAttData.h"
#include "ZEGPUnitPicker.h"
#include "ZEProjElement.h"
#include "ZEUIFont.h"
#include "ZEXmlInt.h"

namespace {

CZEGPTextGCAttData Style(int height)
{
    CZEGPTextGCAttData style;
    style.m_font.m_strFace = u"DejaVu Sans";
    style.m_font.m_nSize = height;
    style.m_fillBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    style.m_outline.m_fWidth = 0.2f;
    return style;
}

std::u16string TextOf(const CZEGPString& run)
{
    return run.m_strText.GetLength() ? std::u16string(run.m_strText.GetString()) : std::u16string();
}

// Four runs in one line whose fonts alternate between two pool units
// (heights 60 and 90).
void AddAlternatingFontRuns(CZEGPText& text)
{
    CZEGPTextGCAttData small = Style(60), large = Style(90);
    for (int i = 0; i < 4; ++i) {
        CZEGPText one;
        one.SetString(u"x", i % 2 ? large : small);
        std::unique_ptr<CZELogGCUnit> font(one.GetTextAtt()->GetPools()->GetPool(1)->GetAt(0)->Clone());
        int existed = 0;
        const int index = text.GetTextAtt()->GetPools()->AddUnit(font.get(), &existed);
        if (!existed)
            font.release();
        auto run = std::make_unique<CZEGPCTxtString>();
        run->m_nFont = index;
        if (text.GetLines().empty())
            text.GetLines().emplace_back();
        text.GetLines()[0].push_back(std::move(run));
    }
}

// CR LF, a lone CR and LF end lines; a final LF gives an empty last line;
// nothing gives one empty run. One style gives one unit per pool.
TEST(GPText, PlainTextBecomesOneStyledRunPerLine)
{
    const struct {
        const char16_t* text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"One\r\nTwo\rThree", {u"One", u"Two", u"Three"}},
        {u"Last\n", {u"Last", u""}},
        {u"", {u""}},
        {nullptr, {u""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        CZEGPText text;
        CZEGPTextGCAttData style = Style(80);
        ASSERT_EQ(text.SetString(c.text, style), 1);
        ASSERT_EQ(text.GetLines().size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            ASSERT_EQ(text.GetLines()[i].size(), 1u);
            const CZEGPString& run = *text.GetLines()[i][0];
            EXPECT_EQ(TextOf(run), c.lines[i]);
            EXPECT_EQ(run.m_nFont, 0);
            EXPECT_EQ(run.m_nBorder, 0);
            EXPECT_EQ(run.m_nBrush, 0);
            EXPECT_EQ(run.m_nShadow, 0);
        }
        for (const int kind : {1, 2, 4, 5})
            EXPECT_EQ(text.GetTextAtt()->GetPools()->GetPool(kind)->GetCount(), 1) << kind;
    }
}

// A clone equals its source; a changed run text, unit, alignment or line
// count makes them differ, the size does not.
TEST(GPText, ACloneIsEqualUntilSomethingShownChanges)
{
    CZEGPTextGCAttData style = Style(80);
    CZEGPText text;
    text.SetString(u"Alpha\nBeta", style);
    const struct {
        const char* name;
        bool equal;
        void (*change)(CZEGPText&);
    } cases[] = {
        {"nothing", true, [](CZEGPText&) {}},
        {"size", true, [](CZEGPText& t) { t.GetAtt()->m_size[0] = 640; }},
        {"run text", false, [](CZEGPText& t) { t.GetLines()[1][0]->m_strText.SetString(u"Gamma"); }},
        {"alignment", false, [](CZEGPText& t) { t.GetTextAtt()->SetHorTextAlign(2); }},
        {"line count", false, [](CZEGPText& t) { t.GetLines().pop_back(); }},
        {"unit code", false,
         [](CZEGPText& t) {
             auto* unit = new CZELogGCFont;
             unit->m_nCode = 12345;
             unit->m_strFace = u"Other";
             t.GetLines()[0][0]->m_nFont = t.GetTextAtt()->GetPools()->AddUnit(unit, nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEGPObject> clone(text.Clone());
        ASSERT_NE(clone, nullptr);
        c.change(static_cast<CZEGPText&>(*clone));
        EXPECT_EQ(text.IsEqual(clone.get()) != 0, c.equal);
        EXPECT_EQ(clone->IsEqual(&text) != 0, c.equal);
    }
    EXPECT_EQ(text.IsEqual(nullptr), 0);
}

// A run copied into pools without its font's code is dropped; missing other
// units only leave -1. A text with a line without runs cannot be copied.
TEST(GPText, CopiesNeedTheFontOfEveryRun)
{
    CZEGPTextGCAttData style = Style(80);
    CZEGPText source;
    source.SetString(u"Run", style);
    const CZEGPString& run = *source.GetLines()[0][0];
    CZEGPStrAttPool empty;
    EXPECT_EQ(run.CloneInto(*source.GetTextAtt()->GetPools(), empty), nullptr);

    CZEGPStrAttPool fontOnly;
    fontOnly.AddUnit(source.GetTextAtt()->GetPools()->GetPool(1)->GetAt(0)->Clone(), nullptr);
    std::unique_ptr<CZEGPString> copy(run.CloneInto(*source.GetTextAtt()->GetPools(), fontOnly));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nFont, 0);
    EXPECT_EQ(copy->m_nBorder, -1);
    EXPECT_EQ(copy->m_nBrush, -1);

    source.GetLines().emplace_back();
    CZEGPText target;
    EXPECT_EQ(source.CopyTo(&target), 0);
    EXPECT_EQ(source.Clone(), nullptr);
}

// Runs alternating between two fonts keep two font units, indexes 0 1 0 1;
// saving the same text twice writes the same pools and indexes.
TEST(GPText, AlternatingFontsShareTwoPoolUnits)
{
    CZEGPText text;
    AddAlternatingFontRuns(text);
    std::string saved[2];
    for (std::string& xml : saved) {
        tinyxml2::XMLDocument doc;
        CZEProjElement root(doc.NewElement("Root"));
        doc.InsertEndChild(root.GetElement());
        ASSERT_EQ(ZE_SaveGPObjectXml(&root, text), 1);
        tinyxml2::XMLPrinter printer;
        doc.Accept(&printer);
        xml = printer.CStr();
    }
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_EQ(text.GetTextAtt()->GetPools()->GetPool(1)->GetCount(), 2);
    size_t at = 0;
    for (const char* index : {"VID1=\"0\"", "VID1=\"1\"", "VID1=\"0\"", "VID1=\"1\""}) {
        at = saved[0].find(index, at);
        ASSERT_NE(at, std::string::npos) << index;
        ++at;
    }
    // Empty pools are written with "Count" 0 and read back empty.
    EXPECT_NE(saved[0].find("<GCUnitPool Type=\"5\" Count=\"0\"/>"), std::string::npos);
    tinyxml2::XMLDocument doc;
    doc.Parse(saved[0].c_str());
    CZEProjElement object(doc.RootElement()->FirstChildElement("GPObject"));
    std::unique_ptr<CZEGPObject> back(ZE_LoadGPObjectXml(&object));
    ASSERT_NE(back, nullptr);
    const auto& read = static_cast<CZEGPText&>(*back);
    ASSERT_EQ(read.GetLines().size(), 1u);
    ASSERT_EQ(read.GetLines()[0].size(), 4u);
    const CZELogGCUnitPool* fonts = read.GetTextAtt()->GetPools()->GetPool(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<const CZELogGCFont*>(fonts->GetAt(read.GetLines()[0][size_t(i)]->m_nFont))->m_nHeight,
                  i % 2 ? 90 : 60);
}

// Damaged "GPObject" elements read as nothing; run indexes outside their
// pools are kept and find no unit; a "GPStrLineArr" counting more lines
// than it holds gives the lines it holds.
TEST(GPText, DamagedObjectElementsAreRefused)
{
    const struct {
        const char* name;
        const char* xml;
        bool loads;
    } cases[] = {
        {"unknown type", "<GPObject Type='3'><GPObjectAtt Type='1'/></GPObject>", false},
        {"no attribute", "<GPObject Type='1'><GPStrLineArr Count='1'/></GPObject>", false},
        {"foreign pool", "<GPObject Type='1'><GPObjectAtt><GPUnitAttArr><Other/></GPUnitAttArr></GPObjectAtt></GPObject>",
         false},
        {"last pool of unknown type",
         "<GPObject Type='1'><GPObjectAtt><GPUnitAttArr><GCUnitPool Type='4'/><GCUnitPool Type='9'/></GPUnitAttArr>"
         "</GPObjectAtt><GPStrLineArr><GPStrLine><GPString VID7='a'/></GPStrLine></GPStrLineArr></GPObject>",
         false},
        {"picture without its unit", "<GPObject Type='2'><GPObjectAtt Type='2' VID8='0.5:0.5'/></GPObject>", false},
        {"counts beyond the lines",
         "<GPObject Type='1'><GPObjectAtt><GPUnitAttArr><GCUnitPool Type='5'/></GPUnitAttArr></GPObjectAtt>"
         "<GPStrLineArr Count='3'><GPStrLine Count='99999999'><GPString VID7='a' VID1='7' VID4='-5'/></GPStrLine>"
         "<GPStrLine/></GPStrLineArr></GPObject>",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(c.xml), tinyxml2::XML_SUCCESS);
        CZEProjElement element(doc.RootElement());
        std::unique_ptr<CZEGPObject> object(ZE_LoadGPObjectXml(&element));
        EXPECT_EQ(object != nullptr, c.loads);
        if (auto* text = dynamic_cast<CZEGPText*>(object.get())) {
            ASSERT_EQ(text->GetLines().size(), 2u);
            EXPECT_EQ(text->GetLines()[0][0]->m_nFont, 7);
            EXPECT_EQ(text->GetTextAtt()->GetPools()->GetPool(1)->GetAt(7), nullptr);
        }
    }
}

std::string UnitXml(const CZELogGCUnit& unit)
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("Root");
    doc.InsertEndChild(root);
    unit.SaveXml(root, 0);
    tinyxml2::XMLPrinter printer(nullptr, true);
    root->FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

// An opaque red logical brush: red in the unit's low byte, written as a
// negative decimal, read back equal; the per-run gradient bit 4 becomes
// unit bit 3 and goes back as bit 4.
// A text picker makes each unit's object once and hands out copies: every
// answer is a new object of the caller's, equal to the one its run's unit
// makes, and runs of the other unit get the other font.
TEST(GPText, PickersHandOutANewObjectPerAskEqualToTheRunsUnit)
{
    CZEGPText text;
    AddAlternatingFontRuns(text);
    const CZELogGCUnitPool* fonts = text.GetTextAtt()->GetPools()->GetPool(1);
    CZEIEGPTextUnitPicker picker(&text);
    ASSERT_EQ(picker.FirstGPLine(), 1);
    std::vector<std::unique_ptr<CVXLogObject>> answers;
    size_t run = 0;
    do {
        ASSERT_LT(run, text.GetLines()[0].size());
        const CZELogGCUnit* unit = fonts->GetAt(text.GetLines()[0][run]->m_nFont);
        const std::unique_ptr<CVXLogObject> fresh(ZE_CreateLogObject(unit));
        for (int ask = 0; ask < 2; ++ask) {
            std::unique_ptr<CVXLogObject> font(picker.GetCUnitObject(EVX_GPOBJ_CUNIT_FONT));
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->GetHashCode(), fresh->GetHashCode()) << "run " << run;
            EXPECT_EQ(static_cast<const CVXLogFont&>(*font).GetHeight(), run % 2 ? 90 : 60) << "run " << run;
            for (const auto& earlier : answers)
                EXPECT_NE(earlier.get(), font.get());
            answers.push_back(std::move(font));
        }
        ++run;
    } while (picker.NextGPString());
    EXPECT_EQ(run, 4u);
    EXPECT_NE(answers[0]->GetHashCode(), answers[2]->GetHashCode());
    EXPECT_EQ(picker.GetCUnitObject(EVX_GPOBJ_CUNIT_IMAGE), nullptr);
}

// What a text picker lends is the object its copies are made from: equal to
// the copy (and null where the copy is), the same object at every ask, and
// one object for the runs of one unit.
TEST(GPText, PickersLendTheObjectTheirCopiesAreMadeFrom)
{
    CZEGPText text;
    AddAlternatingFontRuns(text);
    text.GetTextAtt()->SetUnit(5, Style(60).MakeUnit(5));
    CZEIEGPTextUnitPicker picker(&text);
    ASSERT_EQ(picker.FirstGPLine(), 1);
    const EVX_GPOBJ_CUNIT_TYPE types[] = {EVX_GPOBJ_CUNIT_FONT,   EVX_GPOBJ_CUNIT_BORDER,  EVX_GPOBJ_CUNIT_BRUSH,
                                          EVX_GPOBJ_CUNIT_SHADOW, EVX_GPOBJ_CUNIT_BGBRUSH, EVX_GPOBJ_CUNIT_IMAGE};
    std::vector<const CVXLogObject*> fonts;
    int lent = 0;
    do {
        for (const EVX_GPOBJ_CUNIT_TYPE type : types) {
            SCOPED_TRACE(testing::Message() << "run " << fonts.size() << ", part " << int(type));
            const CVXLogObject* part = nullptr;
            ASSERT_EQ(picker.LendCUnitObject(type, part), 1);
            const std::unique_ptr<CVXLogObject> copy(picker.GetCUnitObject(type));
            ASSERT_EQ(part != nullptr, copy != nullptr);
            if (part) {
                ++lent;
                EXPECT_NE(part, copy.get());
                EXPECT_EQ(part->GetHashCode(), copy->GetHashCode());
            }
            const CVXLogObject* again = nullptr;
            picker.LendCUnitObject(type, again);
            EXPECT_EQ(again, part);
            if (type == EVX_GPOBJ_CUNIT_FONT)
                fonts.push_back(part);
        }
    } while (picker.NextGPString());
    ASSERT_EQ(fonts.size(), 4u);
    EXPECT_EQ(lent, 8); // each run's font and the text's background
    EXPECT_EQ(fonts[0], fonts[2]);
    EXPECT_EQ(fonts[1], fonts[3]);
    EXPECT_NE(fonts[0], fonts[1]);
}

// The pickers hand the engine a placement on one of the nine anchor points,
// any other stored code as none.
TEST(GPText, PickersPassOnlyThePagesNineAnchorPoints)
{
    const std::pair<int, int> cases[] = {{1, 1}, {9, 9}, {5, 5}, {0, 0}, {10, 0}, {-1, 0}, {255, 0}};
    for (const auto& [stored, served] : cases) {
        CZEGPImg image;
        image.GetAtt()->m_nPosType = stored;
        CZEGPText text;
        text.GetAtt()->m_nPosType = stored;
        EXPECT_EQ(int(CZEIEGPImgUnitPicker(&image).GetPosType()), served) << stored;
        EXPECT_EQ(int(CZEIEGPTextUnitPicker(&text).GetPosType()), served) << stored;
        EXPECT_EQ(ZE_LimitCode(stored), served) << stored;
    }
}

TEST(GCUnits, ColoursAndFlagsCrossBetweenLogicalObjectsAndUnits)
{
    CVXLogObjFlag flags;
    flags.SetEnable(1);
    flags.SetGradEachMode(1);
    CVXLogSolidBrush red(0xFFFF0000, &flags);
    std::unique_ptr<CZELogGCUnit> unit(ZE_CreateGCUnit(&red));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(static_cast<CZELogSolidGCBrush&>(*unit).m_nColor, 0xFF0000FFu);
    EXPECT_EQ(unit->m_nFlags, 0x09);
    EXPECT_EQ(unit->m_nCode, int32_t(red.GetHashCode()));
    const std::string xml = UnitXml(*unit);
    EXPECT_NE(xml.find("VID100=\"-16776961\""), std::string::npos) << xml;

    tinyxml2::XMLDocument doc;
    doc.Parse(xml.c_str());
    std::unique_ptr<CZELogGCUnit> back(ZE_LoadGCUnit(doc.RootElement()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CZELogSolidGCBrush&>(*back).m_nColor, 0xFF0000FFu);
    std::unique_ptr<CVXLogObject> logical(ZE_CreateLogObject(back.get()));
    ASSERT_NE(logical, nullptr);
    EXPECT_EQ(static_cast<CVXLogSolidBrush&>(*logical).GetColor(), 0xFFFF0000u);
    EXPECT_EQ(logical->GetObjFlag()->Get(), flags.Get());
}

TEST(GCUnits, SavedUnitsReadByKindAndSubType)
{
    const struct {
        const char* xml;
        int type, sub; // -1: refused
    } cases[] = {
        {"<GCUnit Type='4' VID0='1'/>", -1, 0},
        {"<GCUnit Type='4' SubType='7' VID0='1'/>", 4, 0},
        {"<GCUnit Type='3' SubType='1' VID100='2.5' VID101='-1'/>", 3, 1},
        {"<GCUnit Type='6' VID100='0:5' VID101='/tmp/a.png'/>", 6, 0},
        {"<GCUnit Type='6' VID100='1:2'/>", -1, 0},
        {"<GCUnit Type='1' VID101='50'/>", -1, 0},
        {"<Other Type='4' SubType='1'/>", -1, 0},
        {"<GCUnit Type='9' SubType='1'/>", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        tinyxml2::XMLDocument doc;
        doc.Parse(c.xml);
        std::unique_ptr<CZELogGCUnit> unit(ZE_LoadGCUnit(doc.RootElement()));
        if (c.type < 0) {
            EXPECT_EQ(unit, nullptr);
            continue;
        }
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetType(), c.type);
        EXPECT_EQ(unit->GetSubType(), c.sub);
    }
    // One colon: no resource, so the path is written.
    tinyxml2::XMLDocument doc;
    doc.Parse("<GCUnit Type='6' VID100='0:5' VID101='/tmp/a.png'/>");
    std::unique_ptr<CZELogGCUnit> image(ZE_LoadGCUnit(doc.RootElement()));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(static_cast<CZELogGCImg&>(*image).m_nIndex, -1);
    EXPECT_NE(UnitXml(*image).find("VID101=\"/tmp/a.png\""), std::string::npos);

    CZELogImgGCBrush numbered;
    numbered.m_nResource = 5;
    EXPECT_NE(UnitXml(numbered).find("VID105=\"5\""), std::string::npos);
    EXPECT_EQ(UnitXml(numbered).find("VID106"), std::string::npos);
    CZELogImgGCBrush named;
    EXPECT_NE(UnitXml(named).find("VID106"), std::string::npos);
    EXPECT_EQ(UnitXml(named).find("VID105"), std::string::npos);
}

// The units' own integer readers take the short decimals; every text reads
// as the library call each stands for reads it, the others through it.
TEST(GCUnits, IntegersReadAsTheLibraryReadsThem)
{
    const char* texts[] = {"0",     "7",          "-1",          "123456789",   "-999999999", "007",   "-0012",
                           "-0",    "1234567890", "2147483647",  "-2147483648", "2147483648", "4294967295",
                           "+5",    " 5",         "5 ",          "0x1F",        "0X10",       "12abc", "-12x",
                           "-",     "",           "abc",         "1e3",         "--1",        "- 1",   "99999999999",
                           "123456789012345678901234567890"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ZE_AtoI(text), std::atoi(text));
        EXPECT_EQ(ZE_StrToLL(text), std::strtoll(text, nullptr, 10));
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* element = doc.NewElement("GCUnit");
        doc.InsertEndChild(element);
        element->SetAttribute("Type", text);
        int expected = -77, read = -77;
        const bool ok = element->FindAttribute("Type")->QueryIntValue(&expected) == tinyxml2::XML_SUCCESS;
        EXPECT_EQ(ZE_QueryXmlInt(*element->FindAttribute("Type"), &read), ok);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(ZE_XmlIntAttribute(*element, "Type", -5), element->IntAttribute("Type", -5));
    }
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(ZE_XmlIntAttribute(*doc.NewElement("GCUnit"), "Type", -5), -5) << "missing";
}

// Collects the missing items a document would list.
class MissingList : public CZEProjElementOwner {
public:
    int ConvertPath(int, const VXWChar*, CVXWString&) override { return 0; }
    void AddMissingItem(const VXWChar* text) override { items.emplace_back(text); }
    std::vector<std::u16string> items;
};

// Started just before, the catalogue is still loading: the check waits for
// it, so an installed face stays; a face not installed is listed and
// replaced by the default face, in a loaded text once for all its runs.
TEST(FontFaces, ALoadedDocumentWaitsForTheCatalogueAndListsMissingFaces)
{
    vxtest::EnsureGuiApp();
    CZEFontInfoMgr catalogue;
    ASSERT_TRUE(catalogue.Start());
    ZE_SetFontFaceCatalogue(&catalogue);
    MissingList missing;
    CVXWString installed(u"DejaVu Sans");
    ZE_CheckLoadedFontFace(installed, &missing);
    EXPECT_TRUE(catalogue.IsLoaded());
    EXPECT_TRUE(installed == u"DejaVu Sans");
    EXPECT_TRUE(missing.items.empty());

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<GPObject Type='1'><GPObjectAtt Type='1'><GPUnitAttArr Count='4'>"
                        "<GCUnitPool Type='1'><GCUnit Type='1' VID0='1' VID101='80' VID102='No Such Face'/></GCUnitPool>"
                        "</GPUnitAttArr></GPObjectAtt><GPStrLineArr><GPStrLine>"
                        "<GPString VID7='a' VID1='0'/><GPString VID7='b' VID1='0'/></GPStrLine></GPStrLineArr>"
                        "</GPObject>"),
              tinyxml2::XML_SUCCESS);
    CZEProjElement element(doc.RootElement(), &missing);
    std::unique_ptr<CZEGPObject> object(ZE_LoadGPObjectXml(&element));
    ZE_SetFontFaceCatalogue(nullptr);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(missing.items.size(), 1u);
    EXPECT_EQ(missing.items[0], u"No Such Face");
    const auto* font = static_cast<const CZELogGCFont*>(
        static_cast<CZEGPText&>(*object).GetTextAtt()->GetPools()->GetPool(1)->GetAt(0));
    EXPECT_TRUE(font->m_strFace == ZE_GetDefaultFaceName());
}

} // namespace
