// The unit wrappers' XML written straight as text (SaveXmlText, what the
// media bin's section uses) against the element SaveXml builds in a tree:
// the same bytes for every kind the bin saves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EditTestSupport.h"
#include "TitleFixture.h"
#include "VXIFObjUnit.h"
#include "VXMltTest.h"
#include "ZEEIFGPUnit.h"
#include "ZEEIFUnitKinds.h"
#include "ZEGPObject.h"
#include "ZEGPTextGCAttData.h"
#include "ZEProjElement.h"
#include "ZEQtText.h"
#include "ZEXmlTextWriter.h"

using namespace plantest;

namespace {

// Stores every path under a package folder named for its kind, as a
// collecting save does.
class PackageOwner : public CZEProjElementOwner {
public:
    // The kind becomes a single character, so kind 7 and "a.png" give "pack7/a.png"; only kinds 0
    // to 9 come out as a digit.
    int ConvertPath(int kind, const VXWChar* path, CVXWString& out) override
    {
        const std::u16string stored = u"pack" + std::u16string(1, char16_t(u'0' + kind)) + u"/" + path;
        out = CVXWString(stored.c_str());
        return 1;
    }
};

// Two lines of three runs in two styles, their words needing escapes and
// outside Latin-1.
std::unique_ptr<CZEGPText> AwkwardTitle()
{
    // The last run already contains an escaped-looking ampersand, whose own "&" must be escaped
    // again to read back as written.
    const char16_t* const words[2][3] = {{u"\"Tom\" & ", u"<Jerry> ", u"l'été "},
                                         {u"Grüße ", u"東京 ", u"Ωμέγα &amp;"}};
    return titlefixture::TitleOfRuns(words, true, 2);
}

class UnitXmlText : public EditSuite {
protected:
    // The clips are released first, while the base fixture has not yet been torn down, because the
    // release goes through Engine().
    void TearDown() override
    {
        for (CVXIFObject*& clip : m_clips)
            Engine()->ReleaseObject(&clip);
        EditSuite::TearDown();
    }
    // A null producer gives a null unit without reaching the factory; the test's loop checks for
    // that.
    std::unique_ptr<CZEEIFClipUnit> Wrap(CVXIFObject* producer)
    {
        return std::unique_ptr<CZEEIFClipUnit>(producer ? ZE_NewClipUnitOf(Engine(), producer) : nullptr);
    }
    // Takes media kinds, which differ from what a wrapper's GetKind answers: 8 is a background
    // (unit kind 2), 9 a shape (3), 12 a title (1) and 13 a picture (8).
    std::unique_ptr<CZEEIFClipUnit> Generated(int mediaKind, int sub)
    {
        CZEMediaData* media = m_mgr->CreateNormalUnitData(mediaKind, sub, nullptr, 1, u"Unit", 0, 40, -1);
        return Wrap(media ? media->GetProducer(nullptr) : nullptr);
    }
    // A moving picture's unit; its clip lives as long as the test.
    std::unique_ptr<CZEEIFClipUnit> Moving(const std::string& picture)
    {
        // Opened here rather than owned by a media item, so it is noted for TearDown, which runs
        // after the test's local unit is gone.
        CVXIFObject* clip = s_plant->OpenFileProducer(picture.c_str(), 11, 1.0f, -1, 0);
        if (clip)
            m_clips.push_back(clip);
        return Wrap(clip);
    }
    std::vector<CVXIFObject*> m_clips;
};

// Each unit's element under a descriptor with a name, written both ways
// under a root: the tree's print and the text in its place are the same
// bytes, and both writers give the same answer.
TEST_F(UnitXmlText, TheTextOfEveryKindIsTheTreesPrint)
{
    // The file name has an ampersand and non-ASCII letters, so a path made from it needs both
    // escaping and correct encoding.
    const std::string png = vxtest::Media::Still("Grüße & co.png", 64, 48);
    struct Case {
        std::string name;
        // Run inside the loop, so a unit exists only during its own case and a failure there
        // carries the case's name.
        std::function<std::unique_ptr<CZEEIFClipUnit>()> make;
        // What both writers must return; at 0 the outputs are not compared.
        int answer;
    };
    std::vector<Case> cases;
    // The lambdas run after this loop has ended, so sub is captured by value; a reference would
    // dangle.
    for (int sub = 0; sub < 32; ++sub)
        cases.push_back({"background " + std::to_string(sub), [this, sub] { return Generated(8, sub); }, 1});
    for (int sub = 0; sub < 24; ++sub)
        cases.push_back({"shape " + std::to_string(sub), [this, sub] { return Generated(9, sub); }, 1});
    cases.push_back({"shape with its anchor and an odd float", [this] {
                         std::unique_ptr<CZEEIFClipUnit> unit = Generated(9, 0);
                         const int32_t anchored = 1;
                         unit->GetUnit()->SetValue(1, &anchored, 0);
                         // The cast to a reference throws if the wrapper is not a CZEEIFUnit, so a
                         // wrong kind cannot pass unnoticed.
                         for (const SZE_UNIT_VALUE_ID& value : dynamic_cast<CZEEIFUnit&>(*unit).GetValueIds())
                             if (value.type != ZE_VALUE_INT) {
                                 // Two numbers, since a value may be a pair, as the size (5) is. A
                                 // third has no exact decimal form and the other is tiny and
                                 // negative, so differing float formatting would show.
                                 const float cell[2] = {1.0f / 3.0f, -1e-7f};
                                 unit->GetUnit()->SetValue(value.id, cell, 0);
                             }
                         return unit;
                     },
                     1});
    cases.push_back({"new title", [this] { return Generated(12, 0); }, 1});
    cases.push_back({"title of escaped and non-Latin runs", [this] {
                         std::unique_ptr<CZEEIFClipUnit> unit = Generated(12, 0);
                         if (auto* title = dynamic_cast<CZEEIFGPTextUnit*>(unit.get())) {
                             title->LoadEngineObject(*AwkwardTitle());
                             // Set after the load, so the loaded title cannot replace this
                             // position.
                             title->SetPosition(0.1f, 0.7f);
                         }
                         return unit;
                     },
                     1});
    cases.push_back({"picture with its file", [this, &png] {
                         std::unique_ptr<CZEEIFClipUnit> unit = Generated(13, 0);
                         CZEGPImg image;
                         auto* file = new CZELogGCImg;
                         // The name is UTF-8; going through QString decodes it to UTF-16, where
                         // widening it byte by byte would garble the "ü" and "ß".
                         const std::u16string path = ZE_FromQString(QString::fromStdString(png)).GetString();
                         file->m_strPath.SetString(path.c_str());
                         image.GetImgAtt()->SetUnit(7, file);
                         image.GetImgAtt()->m_offset[0] = 0.25f;
                         image.GetImgAtt()->m_scale[1] = 0.5f;
                         // If the cast fails the picture stays without a file, and the expected
                         // answer of 1 then fails the case.
                         if (auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get()))
                             picture->LoadEngineObject(image);
                         return unit;
                     },
                     1});
    cases.push_back({"picture without its file", [this] { return Generated(13, 0); }, 0});
    cases.push_back({"moving picture", [this, &png] {
                         std::unique_ptr<CZEEIFClipUnit> unit = Moving(png);
                         const float position[2] = {0.123456f, 0.654321f};
                         if (unit)
                             unit->GetUnit()->SetValue(100, position, 0);
                         return unit;
                     },
                     1});

    // Both writers get this same owner, so a stored path is converted alike on either side.
    PackageOwner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZEEIFClipUnit> unit = c.make();
        ASSERT_NE(unit, nullptr);

        tinyxml2::XMLDocument tree;
        tinyxml2::XMLElement* root = tree.NewElement("CRClip");
        tree.InsertEndChild(root);
        CZEProjElement desc(root->InsertNewChildElement("CRCUnitArr"), &owner);
        // Name and length go in before the unit's own attributes, in the same order as on the text
        // side, because the comparison is byte for byte.
        desc.SetWideTextAttribute("Name", u"A \"quoted\" & <named> unit");
        desc.SetIntAttribute("ClipLength", 40);
        const int treeAnswer = unit->SaveXml(&desc);
        tinyxml2::XMLPrinter printed;
        tree.Print(&printed);

        CZEXmlTextWriter out(1);
        out.OpenElement("CRCUnitArr");
        out.WideTextAttribute("Name", u"A \"quoted\" & <named> unit");
        out.IntAttribute("ClipLength", 40);
        // Runs on the unit SaveXml has just saved, so equal output also depends on that save
        // leaving the unit's values unchanged.
        const int textAnswer = unit->SaveXmlText(out, &owner);
        out.CloseElement();

        // Each answer is checked against the expected one, not against the other, so both writers
        // failing alike is still caught.
        EXPECT_EQ(treeAnswer, c.answer);
        EXPECT_EQ(textAnswer, c.answer);
        // The text is placed right behind the root's start tag, so it must bring its own leading
        // line break and one level of indent, as the tree's printer does.
        if (c.answer)
            EXPECT_EQ("<CRClip>" + out.Text() + "\n</CRClip>\n", std::string(printed.CStr()));
    }
}

} // namespace
