// Titles and pictures over the real engine: their drawing object copied
// into the program's object model, saved with the unit, loaded into fresh
// units and undone through value records.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EditTestSupport.h"
#include "TitleFixture.h"
#include "UndoValueData.h"
#include "VXMltTest.h"
#include "VXIFObjUnit.h"
#include "ZEEIFGPAtt.h"
#include "ZEFontFaces.h"
#include "ZEFontInfoMgr.h"
#include "ZEUIFont.h"
#include "ZEEIFUnitKinds.h"
#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include "ZEGPTextGCAttData.h"
#include "ZEProjElement.h"
#include "ZEUBPMCollector.h"
#include "ZEValueData.h"

using namespace plantest;

namespace {

class GPUnitXml : public EditSuite {
protected:
    std::unique_ptr<CZEEIFGPClipUnit> NewUnit(int mediaKind)
    {
        CZEMediaData* media = m_mgr->CreateNormalUnitData(mediaKind, 0, nullptr, 1, u"Unit", 0, 40, -1);
        if (!media)
            return nullptr;
        CZEEIFClipUnit* unit = ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr));
        auto* gp = dynamic_cast<CZEEIFGPClipUnit*>(unit);
        if (!gp)
            delete unit;
        return std::unique_ptr<CZEEIFGPClipUnit>(gp);
    }
    // The unit's element as XML text; result gets SaveXml's answer.
    std::string Save(CZEEIFClipUnit& unit, int* result = nullptr)
    {
        tinyxml2::XMLElement* element = m_doc.NewElement("Unit");
        m_doc.InsertEndChild(element);
        CZEProjElement wrapper(element);
        const int answer = unit.SaveXml(&wrapper);
        if (result)
            *result = answer;
        tinyxml2::XMLPrinter printer;
        element->Accept(&printer);
        return printer.CStr();
    }
    int Load(CZEEIFClipUnit& unit, const std::string& xml)
    {
        tinyxml2::XMLDocument doc;
        if (doc.Parse(xml.c_str()) != tinyxml2::XML_SUCCESS)
            return -1;
        CZEProjElement element(doc.RootElement());
        return unit.LoadXml(&element);
    }
    tinyxml2::XMLDocument m_doc;
};

using titlefixture::Style;

std::unique_ptr<CZEGPText> TwoLineText(bool shadow)
{
    const char16_t* const words[2][3] = {{u"Alpha ", u"Beta ", u"Gamma"}, {u"Delta ", u"Epsilon ", u"Zeta"}};
    return titlefixture::TitleOfRuns(words, shadow, 1);
}

std::string Printed(const tinyxml2::XMLNode* node)
{
    tinyxml2::XMLPrinter printer;
    node->Accept(&printer);
    return printer.CStr();
}

// A styled two-line title, with and without shadows, and a picture: saved,
// loaded into a fresh unit of the kind, saved again to the same bytes.
TEST_F(GPUnitXml, TitlesAndPicturesComeBackFromTheirSavedXml)
{
    const std::string png = vxtest::Media::Still("title-picture.png", 64, 48);
    const struct {
        const char* name;
        int mediaKind;
        std::function<std::unique_ptr<CZEGPObject>()> object;
    } cases[] = {
        {"title with shadows", 12, [] { return std::unique_ptr<CZEGPObject>(TwoLineText(true).release()); }},
        {"title without shadows", 12, [] { return std::unique_ptr<CZEGPObject>(TwoLineText(false).release()); }},
        {"picture", 13,
         [&png] {
             auto image = std::make_unique<CZEGPImg>();
             auto* unit = new CZELogGCImg;
             unit->m_strPath.SetString(reinterpret_cast<const char16_t*>(
                 std::u16string(png.begin(), png.end()).c_str()));
             image->GetImgAtt()->SetUnit(7, unit);
             image->GetImgAtt()->m_offset[0] = 0.25f;
             image->GetImgAtt()->m_scale[1] = 0.5f;
             return std::unique_ptr<CZEGPObject>(image.release());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(c.mediaKind);
        ASSERT_NE(unit, nullptr);
        std::unique_ptr<CZEGPObject> object = c.object();
        ASSERT_EQ(unit->LoadEngineObject(*object), 1);
        const int32_t opacity = 70;
        unit->GetUnit()->SetValue(503, &opacity, 0);

        int result = 0;
        const std::string first = Save(*unit, &result);
        ASSERT_EQ(result, 1) << first;
        EXPECT_NE(first.find("<GPObjectArr Count=\"1\">"), std::string::npos) << first;
        EXPECT_NE(first.find("VID503=\"70\""), std::string::npos) << first;

        std::unique_ptr<CZEEIFGPClipUnit> fresh = NewUnit(c.mediaKind);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(Load(*fresh, first), 1);
        EXPECT_EQ(Save(*fresh), first);
        std::unique_ptr<CZEGPObject> back(fresh->CopyEngineObject());
        std::unique_ptr<CZEGPObject> before(unit->CopyEngineObject());
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsEqual(before.get()));
        if (c.mediaKind == 12) {
            CZEGPText& text = static_cast<CZEGPText&>(*back);
            ASSERT_EQ(text.GetLines().size(), 2u);
            EXPECT_EQ(text.GetLines()[1].size(), 3u);
            CVXWString plain;
            static_cast<CZEEIFGPTextUnit&>(*fresh).GetText(plain);
            EXPECT_NE(plain.Find(u"Epsilon"), -1);
        }
    }
}

// A new title's runs have no shadow: they are written with shadow index -1
// and an empty shadow pool, and read back (the text is not dropped).
TEST_F(GPUnitXml, ANewTitlesRunsWithoutShadowAreSaved)
{
    std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(12);
    ASSERT_NE(unit, nullptr);
    int result = 0;
    const std::string xml = Save(*unit, &result);
    EXPECT_EQ(result, 1);
    EXPECT_NE(xml.find("VID6=\"-1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<GCUnitPool Type=\"5\" Count=\"0\"/>"), std::string::npos) << xml;
    std::unique_ptr<CZEEIFGPClipUnit> fresh = NewUnit(12);
    EXPECT_EQ(Load(*fresh, xml), 1);
    EXPECT_EQ(Save(*fresh), xml);
}

// A picture without its picture writes an array without "Count", and the
// wrapper answers 0 so a save stops; loading that element answers 0.
TEST_F(GPUnitXml, AnObjectThatCannotBeWrittenFailsTheSave)
{
    std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(13);
    ASSERT_NE(unit, nullptr);
    int result = 1;
    const std::string xml = Save(*unit, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(xml.find("<GPObjectArr/>"), std::string::npos) << xml;
    std::unique_ptr<CZEEIFGPClipUnit> fresh = NewUnit(13);
    EXPECT_EQ(Load(*fresh, xml), 0);
    EXPECT_EQ(Load(*fresh, "<Unit/>"), 0);
}

// A picture of the test pattern, placed at offset x.
std::unique_ptr<CZEGPImg> Picture(const std::string& file, float x)
{
    auto image = std::make_unique<CZEGPImg>();
    auto* unit = new CZELogGCImg;
    const std::u16string path(file.begin(), file.end());
    unit->m_strPath.SetString(path.c_str());
    image->GetImgAtt()->SetUnit(7, unit);
    image->GetImgAtt()->m_offset[0] = x;
    return image;
}

// Snapshot, change the object and a value, record: undo (0) saves as the
// first save, redo (1) as the changed one; applying the snapshot list also
// gives the first save; no change gives no record.
TEST_F(GPUnitXml, UndoAndRedoOfTitlesAndPicturesReturnTheSavedXml)
{
    const std::string png = vxtest::Media::Still("undo-picture.png", 64, 48);
    const std::string other = vxtest::Media::Still("undo-other.png", 32, 24);
    const struct {
        const char* name;
        int mediaKind;
        std::function<std::unique_ptr<CZEGPObject>()> before, after;
        int valueId;
    } cases[] = {
        {"title", 12, [] { return std::unique_ptr<CZEGPObject>(TwoLineText(true).release()); },
         [] {
             auto text = std::make_unique<CZEGPText>();
             CZEGPTextGCAttData style;
             Style(style, 120, false);
             text->SetString(u"One\r\nTwo\rThree", style);
             return std::unique_ptr<CZEGPObject>(text.release());
         },
         601},
        {"picture", 13, [&] { return std::unique_ptr<CZEGPObject>(Picture(png, 0.125f).release()); },
         [&] { return std::unique_ptr<CZEGPObject>(Picture(other, 0.5f).release()); }, 503},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(c.mediaKind);
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(unit->LoadEngineObject(*c.before()), 1);
        const std::string first = Save(*unit);
        CZEValueData snapshot;
        ASSERT_EQ(unit->SnapshotValues(&snapshot), 1);
        EXPECT_EQ(unit->MakeUndoData(&snapshot, 1), nullptr);

        ASSERT_EQ(unit->LoadEngineObject(*c.after()), 1);
        if (c.valueId == 601) {
            const float y = 0.75f;
            unit->GetUnit()->SetValue(601, &y, 0);
        } else {
            const int32_t opacity = 35;
            unit->GetUnit()->SetValue(c.valueId, &opacity, 0);
        }
        const std::string changed = Save(*unit);
        ASSERT_NE(changed, first);

        std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(&snapshot, 1));
        ASSERT_NE(record, nullptr);
        unit->ApplyUndoData(record.get(), 0);
        EXPECT_EQ(Save(*unit), first);
        unit->ApplyUndoData(record.get(), 1);
        EXPECT_EQ(Save(*unit), changed);
        unit->ApplyValues(&snapshot);
        EXPECT_EQ(Save(*unit), first);
    }
}

// A moving picture: its motion values saved to six decimals, read into a
// fresh unit and saved the same; edit mode and position type never written
// nor read; an edit undone and redone through its record.
TEST_F(GPUnitXml, AMovingPictureRoundTripsItsMotionValues)
{
    const std::string png = vxtest::Media::Still("moving-picture.png", 64, 48);
    // The clips outlive their units: a unit reads its producer's motion.
    std::vector<CVXIFObject*> clips;
    struct Release {
        CVXInterface* engine;
        std::vector<CVXIFObject*>& clips;
        ~Release()
        {
            for (CVXIFObject*& clip : clips)
                engine->ReleaseObject(&clip);
        }
    } release {Engine(), clips};
    auto open = [&]() -> std::unique_ptr<CZEEIFMotionImgUnit> {
        CVXIFObject* clip = s_plant->OpenFileProducer(png.c_str(), 11, 1.0f, -1, 0);
        if (!clip)
            return nullptr;
        clips.push_back(clip);
        CZEEIFClipUnit* unit = ZE_NewClipUnitOf(Engine(), clip);
        auto* motion = dynamic_cast<CZEEIFMotionImgUnit*>(unit);
        if (!motion)
            delete unit;
        return std::unique_ptr<CZEEIFMotionImgUnit>(motion);
    };
    std::unique_ptr<CZEEIFMotionImgUnit> unit = open();
    ASSERT_NE(unit, nullptr);
    int sub = 0;
    EXPECT_EQ(unit->GetKind(&sub), 6);
    EXPECT_EQ(sub, -1);
    const float position[2] = {0.123456f, 0.654321f};
    unit->GetUnit()->SetValue(100, position, 0);
    unit->SetPosType(12);
    int32_t type = -1;
    unit->GetUnit()->GetValue(114, &type, 0);
    EXPECT_EQ(type, 0);

    const std::string first = Save(*unit);
    EXPECT_EQ(first.rfind("<Unit Type=\"6\" ID=\"-1\" VID101=", 0), 0u) << first;
    EXPECT_NE(first.find("VID100=\"0.123456:0.654321\""), std::string::npos) << first;
    for (const char* never : {"VID112", "VID114"})
        EXPECT_EQ(first.find(never), std::string::npos) << never;
    // The centre anchor is saved last, after the scale and position it
    // would move.
    EXPECT_NE(first.find("VID1=\"0\""), std::string::npos) << first;
    EXPECT_GT(first.find("VID1=\""), first.find("VID111=")) << first;

    std::unique_ptr<CZEEIFMotionImgUnit> fresh = open();
    ASSERT_NE(fresh, nullptr);
    int32_t freshType = -1;
    fresh->GetUnit()->GetValue(114, &freshType, 0);
    std::string withExtras = first;
    withExtras.insert(withExtras.find(" VID101"), " VID112=\"5\" VID114=\"7\"");
    EXPECT_EQ(Load(*fresh, withExtras), 1);
    EXPECT_EQ(Save(*fresh), first);
    fresh->GetUnit()->GetValue(114, &type, 0);
    EXPECT_EQ(type, freshType) << "a position type in the element is not read";

    CZEValueData snapshot;
    ASSERT_EQ(unit->SnapshotValues(&snapshot), 1);
    EXPECT_EQ(unit->MakeUndoData(&snapshot, 1), nullptr);
    const int32_t opacity = 40;
    unit->GetUnit()->SetValue(103, &opacity, 0);
    const float scale[2] = {0.5f, 0.5f};
    unit->GetUnit()->SetValue(101, scale, 0);
    const std::string changed = Save(*unit);
    ASSERT_NE(changed, first);
    std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(&snapshot, 1));
    ASSERT_NE(record, nullptr);
    unit->ApplyUndoData(record.get(), 0);
    EXPECT_EQ(Save(*unit), first);
    unit->ApplyUndoData(record.get(), 1);
    EXPECT_EQ(Save(*unit), changed);

    // The centre anchor: an undo step of its own, kept by a reopened
    // project; a file written before it was saved reads it off.
    ASSERT_EQ(unit->SnapshotValues(&snapshot), 1);
    unit->SetAnchored(1);
    std::unique_ptr<CUndoValueData> anchoring(unit->MakeUndoData(&snapshot, 1));
    ASSERT_NE(anchoring, nullptr) << "the centre anchor is compared";
    const std::string anchored = Save(*unit);
    EXPECT_NE(anchored.find("VID1=\"1\""), std::string::npos) << anchored;
    unit->ApplyUndoData(anchoring.get(), 0);
    EXPECT_EQ(unit->IsAnchored(), 0);
    unit->ApplyUndoData(anchoring.get(), 1);
    EXPECT_EQ(unit->IsAnchored(), 1);
    std::unique_ptr<CZEEIFMotionImgUnit> reopened = open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Load(*reopened, anchored), 1);
    EXPECT_EQ(reopened->IsAnchored(), 1);
    EXPECT_EQ(Save(*reopened), anchored);
    std::string older = anchored;
    older.erase(older.find(" VID1=\"1\""), std::string(" VID1=\"1\"").size());
    EXPECT_EQ(Load(*reopened, older), 1);
    EXPECT_EQ(reopened->IsAnchored(), 0) << "an older file holds no centre anchor";
}

// A title in the old flat form: text with doubled line feeds, the font,
// brushes with red and blue exchanged, the position by its old ids; a
// brush without its kind stays switched off.
TEST_F(GPUnitXml, AnOldFormTitleIsBuiltFromItsAttributes)
{
    const struct {
        const char* name;
        const char* xml;
        bool firstBrushOn;
    } cases[] = {
        {"first brush of kind 1",
         "<Unit VID100='Hello&#10;&#10;World' VID101='DejaVu Sans' VID115='80' VID120='1' VID122='255' "
         "VID111='0.25' VID112='0.75' VID145='30'/>",
         true},
        {"no first brush kind", "<Unit VID100='Plain' VID101='DejaVu Sans' VID122='255'/>", false},
        {"explicit switches", "<Unit VID100='Plain' VID101='DejaVu Sans' VID120='1' VID122='255' VID158='0'/>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(12);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(Load(*unit, c.xml), 1);
        std::unique_ptr<CZEGPObject> object(unit->CopyEngineObject());
        ASSERT_NE(object, nullptr);
        auto& text = static_cast<CZEGPText&>(*object);
        const CZELogGCUnit* brush = text.GetTextAtt()->GetPools()->GetPool(4)->GetAt(text.GetLines()[0][0]->m_nBrush);
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ((brush->m_nFlags & 1) != 0, c.firstBrushOn);
        if (!c.firstBrushOn)
            continue;
        ASSERT_EQ(text.GetLines().size(), 2u);
        EXPECT_TRUE(text.GetLines()[1][0]->m_strText == u"World");
        ASSERT_EQ(brush->GetSubType(), 1);
        EXPECT_EQ(static_cast<const CZELogSolidGCBrush*>(brush)->m_nColor, 0xFFFF0000u);
        const auto* font = static_cast<const CZELogGCFont*>(text.GetTextAtt()->GetPools()->GetPool(1)->GetAt(0));
        EXPECT_EQ(font->m_nHeight, 80);
        float x = 0, y = 0;
        static_cast<CZEEIFGPTextUnit&>(*unit).GetPosition(&x, &y);
        EXPECT_FLOAT_EQ(x, 0.25f);
        EXPECT_FLOAT_EQ(y, 0.75f);
        int32_t angle = 0;
        unit->GetUnit()->GetValue(502, &angle, 0);
        EXPECT_EQ(angle, 30);
    }
    // A value list of an old title moves its position by the old ids.
    std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(12);
    ASSERT_NE(unit, nullptr);
    CZEValueData old;
    old.SetFloat(111, 0.375f);
    unit->ApplyValues(&old);
    float x = 0, y = 0;
    static_cast<CZEEIFGPTextUnit&>(*unit).GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 0.375f);

    // So does an element of the current form.
    std::string current = Save(*unit);
    const size_t at = current.find("VID600=");
    ASSERT_NE(at, std::string::npos);
    current.replace(at, std::strlen("VID600"), "VID111");
    current.replace(current.find('"', at) + 1, 5, "0.625");
    std::unique_ptr<CZEEIFGPClipUnit> fresh = NewUnit(12);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Load(*fresh, current), 1) << current;
    static_cast<CZEEIFGPTextUnit&>(*fresh).GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 0.625f);
    EXPECT_EQ(ZE_MapLegacyTextValueId(147), 511);
    EXPECT_EQ(ZE_MapLegacyTextValueId(503), 503);
}

// A title's attribute record mirrors its font, and follows a style unit or
// a font height set through the wrapper; the record's parts copy into a
// style record.
TEST_F(GPUnitXml, ATitlesAttributeRecordFollowsItsStyleChanges)
{
    std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(12);
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->LoadEngineObject(*TwoLineText(true)), 1);
    unit->CreateAtt();
    ASSERT_NE(unit->GetAtt(), nullptr);
    const auto* font = dynamic_cast<const CZELogGCFont*>(unit->GetAtt()->GetPart(1));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->m_strFace == u"DejaVu Sans");

    CZELogGCFont larger;
    larger.m_strFace = u"DejaVu Sans";
    larger.m_nHeight = 120;
    larger.m_nFlags = 1;
    EXPECT_EQ(unit->SetStyleUnit(1, &larger), 0);
    font = dynamic_cast<const CZELogGCFont*>(unit->GetAtt()->GetPart(1));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->m_nHeight, 120);
    EXPECT_EQ(static_cast<CZEEIFGPTextUnit&>(*unit).SetFontValue(2, nullptr, 150, 0), 0);
    font = dynamic_cast<const CZELogGCFont*>(unit->GetAtt()->GetPart(1));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->m_nHeight, 150);
    EXPECT_EQ(unit->SetStyleUnit(1, nullptr), 2);

    CZEGPTextGCAttData style;
    unit->GetAtt()->ApplyTo(style);
    EXPECT_EQ(style.m_font.m_nSize, 150);
    // A picture's record holds what its engine attribute answers (today's
    // engine answers no part of a picture); its engine attribute has no
    // selection of runs to ask.
    std::unique_ptr<CZEEIFGPClipUnit> picture = NewUnit(13);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->LoadEngineObject(*Picture(vxtest::Media::Still("record-picture.png", 32, 24), 0)), 1);
    picture->CreateAtt();
    ASSERT_NE(picture->GetAtt(), nullptr);
    picture->GetAtt()->RefreshPart(7);
    picture->GetAtt()->RefreshPart(5);
    EXPECT_EQ(picture->GetAtt()->GetPart(4), picture->GetAtt()->GetPart(5)) << "one brush holder";
    EXPECT_EQ(picture->IsMixedSelection(1, 'e'), 0);
    int key = -1;
    EXPECT_EQ(ZE_MakeLogValueKey(2, 'f', &key), 2);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ZE_MakeLogValueKey(4, 'h', &key), 4);
    EXPECT_EQ(key, 'h');
    EXPECT_EQ(ZE_MakeLogValueKey(9, 'd', &key), 0);
}

// An old title whose face this system lacks: the face is listed once with
// the document being read and the title shows in the default face; the
// read waits for the font catalogue still loading.
TEST_F(GPUnitXml, AnOldTitlesMissingFaceIsListedAndReplaced)
{
    struct MissingList : CZEProjElementOwner {
        int ConvertPath(int, const VXWChar*, CVXWString&) override { return 0; }
        void AddMissingItem(const VXWChar* text) override { items.emplace_back(text); }
        std::vector<std::u16string> items;
    } missing;
    CZEFontInfoMgr catalogue;
    ASSERT_TRUE(catalogue.Start());
    ZE_SetFontFaceCatalogue(&catalogue);
    std::unique_ptr<CZEEIFGPClipUnit> unit = NewUnit(12);
    ASSERT_NE(unit, nullptr);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<Unit VID100='Hi' VID101='No Such Face' VID120='1'/>"), tinyxml2::XML_SUCCESS);
    CZEProjElement element(doc.RootElement(), &missing);
    const int loaded = unit->LoadXml(&element);
    ZE_SetFontFaceCatalogue(nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(missing.items, std::vector<std::u16string> {u"No Such Face"});
    std::unique_ptr<CZEGPObject> object(unit->CopyEngineObject());
    ASSERT_NE(object, nullptr);
    const auto* font =
        static_cast<const CZELogGCFont*>(static_cast<CZEGPText&>(*object).GetTextAtt()->GetPools()->GetPool(1)->GetAt(0));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->m_strFace == ZE_GetDefaultFaceName());
}

// A title used on the timeline counts its preset and, read from its unit's
// attribute record, its face for the usage statistics.
TEST_F(GPUnitXml, ATitlesUseCountsItsPresetAndFace)
{
    CZEMediaData* media = m_mgr->CreateNormalUnitData(12, 0, nullptr, 1, u"Unit", 0, 40, -1);
    ASSERT_NE(media, nullptr);
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
        auto* title = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
        ASSERT_NE(title, nullptr);
        ASSERT_EQ(title->LoadEngineObject(*TwoLineText(false)), 1);
    }
    CZEUBPMProgramCollector collector(ZE_MakeUsageAgent(2, "m1"));
    ASSERT_EQ(collector.Start(), 1);
    collector.ReportUnitObject(1, 3, media);
    collector.ReportUnitObject(1, 3, media);
    const auto& units = collector.Executive(kZE_UnitExct)->Producers();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(dynamic_cast<const CQFUBPMDirector&>(*units[0]).Hints(), (QFHints {{3, 2}}));
    const auto& texts = collector.Executive(kZE_ObjDataExct)->Producers();
    ASSERT_EQ(texts.size(), 1u);
    const auto& perText = dynamic_cast<const CQFUBPMPDCell&>(*texts[0]).Subs();
    ASSERT_EQ(perText.size(), 1u);
    EXPECT_EQ(perText[0]->GetCount(), 2);
    std::unique_ptr<CQFUBPMRepProducer> report = perText[0]->CreateReport(1);
    ASSERT_NE(report, nullptr);
    std::string url;
    ASSERT_TRUE(report->AppendQuery(url));
    EXPECT_EQ(url, "?type=txt_ut&font=DejaVu%20Sans&height=0&color=0&ol_ratio=0&sd_ratio=0");
}

} // namespace
