// The documents' version rules on files, the version records a load changes,
// the text form of unit descriptions, and writes that fail (a blocked path,
// a full disk) leaving the old file whole.
#include <csignal>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "FileText.h"
#include "TempDir.h"
#include "WideText.h"
#include "ZEProjDoc.h"
#include "ZEQtText.h"
#include "ZEXmlTextWriter.h"

namespace {

// Drives the document classes through real files in a temporary folder and compares what they
// answer, record or print with expected values. A test usually writes a file with Write, hands its
// wide path to LoadFile or SaveFile, then looks at the 1 or 0 returned, the version record, the
// root element or the text. GoogleTest builds a new fixture for each test, so the folder is never
// shared, but the version records outlive a fixture and have to be put back. The later tests
// compare two ways of producing the same XML, and run a failing save in a child process.
class Documents : public ::testing::Test {
protected:
    // Only the loaded-project and favourites records are put back: they are the two that the loads
    // in these tests rename. Without this, a test's result would depend on which tests ran before
    // it.
    void TearDown() override
    {
        // The records are the process's: each test starts from the program's.
        ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, ZE_PROJECT_VERSION, ZE_OLDEST_VERSION);
        ZE_SetVersionRecord(ZE_VERSION_FAVORITY, ZE_FAVORITY_VERSION, ZE_OLDEST_VERSION);
    }
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // file is complete before the path is returned. A second call with the same name replaces the
    // content, which the table loops rely on.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempDir m_dir;
};

TEST_F(Documents, EachKindReadsOnlyItsRootAndVersions)
{
    enum Kind { kProject, kFavority, kSetting, kUserStyle };
    const struct {
        const char* what;
        Kind kind;
        std::string text;
        // What LoadFile must answer: 1 for a file that is accepted, 0 for one that is refused.
        int read;
    } cases[] = {
        {"project 1, 0, 0, 4", kProject, R"(<CBRANWEKP Version="1, 0, 0, 4"/>)", 1},
        {"project 0, 5, 0, 6", kProject, R"(<CBRANWEKP Version="0, 5, 0, 6"/>)", 1},
        {"project without blanks", kProject, R"(<CBRANWEKP Version="1,0,0,4"/>)", 1},
        {"project with a declaration", kProject, "<?xml version=\"1.0\"?>\n<CBRANWEKP Version=\"1, 0, 0, 2\"><A/></CBRANWEKP>", 1},
        {"project newer", kProject, R"(<CBRANWEKP Version="1, 0, 0, 5"/>)", 0},
        {"project older", kProject, R"(<CBRANWEKP Version="0, 5, 0, 5"/>)", 0},
        {"three numbers", kProject, R"(<CBRANWEKP Version="1, 0, 0"/>)", 0},
        {"another root", kProject, R"(<CBRANWEKS Version="1, 0, 0, 0"/>)", 0},
        {"no version", kProject, R"(<CBRANWEKP/>)", 0},
        {"truncated", kProject, R"(<CBRANWEKP Version="1, 0, 0, 4"><CRClipArr>)", 0},
        {"empty", kProject, "", 0},
        {"not UTF-8", kProject, "<CBRANWEKP Version=\"1, 0, 0, 4\" Name=\"\xff\xfe\"><", 0},
        {"settings 1, 0, 0, 0", kSetting, R"(<CBRANWEKS Version="1, 0, 0, 0"/>)", 1},
        {"settings 1, 0, 0, 1", kSetting, R"(<CBRANWEKS Version="1, 0, 0, 1"/>)", 0},
        {"favourites 1, 0, 0, 5", kFavority, R"(<CBRANWEKF Version="1, 0, 0, 5"/>)", 1},
        {"favourites as a project", kFavority, R"(<CBRANWEKP Version="1, 0, 0, 4"/>)", 0},
        {"user styles, any version", kUserStyle, R"(<CBRANWEKUS Version="whatever"/>)", 1},
        {"user styles without a version", kUserStyle, R"(<CBRANWEKUS/>)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CVXWString path = W(Write("doc.dat", c.text));
        // Neither valid answer, so a kind without a case in the switch would fail the comparison
        // instead of passing as a refusal.
        int read = -1;
        switch (c.kind) {
        // Each load uses a fresh temporary document, so no root or version from the row before can
        // influence the result.
        case kProject: read = CZEProjDoc().LoadFile(path.GetString(), nullptr); break;
        case kFavority: read = CZEFavorityDoc().LoadFile(path.GetString()); break;
        case kSetting: read = CZESettingDoc().LoadFile(path.GetString()); break;
        case kUserStyle: read = CZEUserStyleDoc().LoadFile(path.GetString()); break;
        }
        EXPECT_EQ(read, c.read);
    }
    // Paths that give no readable file at all: a name that was never written, a directory and a
    // null pointer. Each must answer 0 like a refused file.
    EXPECT_EQ(CZEProjDoc().LoadFile(W(m_dir.File("none.qvxp")).GetString(), nullptr), 0);
    EXPECT_EQ(CZEProjDoc().LoadFile(W(m_dir.Path().string()).GetString(), nullptr), 0) << "a folder";
    EXPECT_EQ(CZEProjDoc().LoadFile(nullptr, nullptr), 0);
}

TEST_F(Documents, ALoadSetsTheRecordOfItsKind)
{
    CZEFavorityDoc favourites;
    ASSERT_EQ(favourites.LoadFile(W(Write("f.dat", R"(<CBRANWEKF Version="1, 0, 0, 2"/>)")).GetString()), 1);
    EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_FAVORITY).upperText, "1, 0, 0, 2");
    // The record holds the version both as text and as four numbers; index 3 is the last number,
    // so "1, 0, 0, 2" gives 2.
    EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_FAVORITY).upper[3], 2);
    // The record names the loaded file; what the next load accepts stays the
    // program's range: its own version reads, one past it or before the
    // oldest does not, and each read renames the record.
    const struct {
        const char* version;
        int read;
        // The record expected after this row, so the order of rows matters: a refused file leaves
        // the record of the last accepted one. The last row is the telling one: after "0, 5, 0, 6"
        // has renamed the record, "1, 0, 0, 5" must still be read, which would fail if the
        // record's upper version were the limit.
        const char* record;
    } next[] = {{"1, 0, 0, 5", 1, "1, 0, 0, 5"}, {"0, 5, 0, 5", 0, "1, 0, 0, 5"}, {"1, 0, 0, 6", 0, "1, 0, 0, 5"},
                {"0, 5, 0, 6", 1, "0, 5, 0, 6"}, {"1, 0, 0, 5", 1, "1, 0, 0, 5"}};
    for (const auto& file : next) {
        SCOPED_TRACE(file.version);
        const std::string text = std::string(R"(<CBRANWEKF Version=")") + file.version + R"("/>)";
        EXPECT_EQ(CZEFavorityDoc().LoadFile(W(Write("f.dat", text)).GetString()), file.read);
        EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_FAVORITY).upperText, file.record);
    }

    CZEProjDoc project;
    ASSERT_EQ(project.LoadFile(W(Write("p.qvxp", R"(<CBRANWEKP Version="1, 0, 0, 1"/>)")).GetString(), nullptr), 1);
    EXPECT_STREQ(project.GetVersionText(), "1, 0, 0, 1");
    // Loading a project renames the loaded-project record only; the program's own project version
    // is a separate record. The reset below brings the first back to "1, 0, 0, 4" without another
    // load.
    EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT).upper[3], 1);
    EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_PROJECT).upperText, "1, 0, 0, 4") << "never changes";
    ZE_ResetLoadedProjectVersion();
    EXPECT_EQ(ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT).upperText, "1, 0, 0, 4");
}

TEST_F(Documents, NewDocumentsCarryTheirRootAndVersion)
{
    const struct {
        std::unique_ptr<CZEProjDoc> doc;
        const char* root;
        // Null means that the new root must have no "Version" attribute at all.
        const char* version;
    } cases[] = {
        {std::make_unique<CZEProjDoc>(), "CBRANWEKP", "1, 0, 0, 4"},
        {std::make_unique<CZEFavorityDoc>(), "CBRANWEKF", "1, 0, 0, 5"},
        {std::make_unique<CZESettingDoc>(), "CBRANWEKS", "1, 0, 0, 0"},
        {std::make_unique<CZEUserStyleDoc>(), "CBRANWEKUS", "1, 0, 0, 4"},
        {std::make_unique<CZEUnitPresetDoc>(), "QDCDBUnit", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        // The documents are held through their common base, but the other four kinds are created
        // by a NewDocument without an argument, so the concrete type has to be found first. The
        // plain project has to be the last branch, since every entry is a CZEProjDoc.
        CZEProjDoc& doc = *c.doc;
        if (auto* f = dynamic_cast<CZEFavorityDoc*>(&doc))
            ASSERT_EQ(f->NewDocument(), 1);
        else if (auto* s = dynamic_cast<CZESettingDoc*>(&doc))
            ASSERT_EQ(s->NewDocument(), 1);
        else if (auto* u = dynamic_cast<CZEUserStyleDoc*>(&doc))
            ASSERT_EQ(u->NewDocument(), 1);
        else if (auto* p = dynamic_cast<CZEUnitPresetDoc*>(&doc))
            ASSERT_EQ(p->NewDocument(), 1);
        else
            ASSERT_EQ(doc.NewDocument(nullptr), 1);
        ASSERT_NE(doc.GetRoot(), nullptr);
        EXPECT_STREQ(doc.GetRoot()->Name(), c.root);
        const char* version = doc.GetRoot()->Attribute("Version");
        if (c.version)
            EXPECT_STREQ(version, c.version);
        else
            EXPECT_EQ(version, nullptr);
        // The version text comes from a load, not from the root: it stays null here even when the
        // new root carries a "Version".
        EXPECT_EQ(doc.GetVersionText(), nullptr);
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the text begins with the declaration.
        EXPECT_EQ(doc.GetText().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    }
}

// Unit descriptions travel as the text of a "CRCUnitArr" element made under
// the unit-description root, with paths kept as they stand.
TEST_F(Documents, UnitDescriptionsRoundTripThroughText)
{
    CZEUnitPresetDoc preset;
    ASSERT_EQ(preset.NewDocument(), 1);
    std::unique_ptr<CZEProjElement> root = preset.GetRootElement();
    std::unique_ptr<CZEProjElement> units = root->InsertNewChild("CRCUnitArr");
    CVXWString stored;
    ASSERT_EQ(units->ConvertPath(1, u"/media/Grüße.png", stored), 1);
    units->SetWideTextAttribute("Path", stored.GetString());
    units->SetVIDAttribute(105, 5);
    CVXWString text;
    // Only this element is written, not the root above it, which is why "CRCUnitArr" is itself the
    // root when the text is read back.
    units->ToXmlText(text);

    CZEProjDoc read;
    // Unlike LoadFile, which refuses a project file with another root, LoadFromText takes this
    // one.
    ASSERT_EQ(read.LoadFromText(text.GetString()), 1);
    ASSERT_NE(read.GetRoot(), nullptr);
    EXPECT_STREQ(read.GetRoot()->Name(), "CRCUnitArr");
    EXPECT_STREQ(read.GetRoot()->Attribute("Path"), "/media/Grüße.png");
    EXPECT_EQ(read.LoadFromText(u"<CRCUnitArr"), 0);
    EXPECT_EQ(read.LoadFromText(nullptr), 0);
    // Filled beforehand to show that a failed conversion does not touch its output, neither for a
    // null path nor for a document that was never created or loaded.
    CVXWString untouched(u"x");
    EXPECT_EQ(CZEUnitPresetDoc().ConvertPath(1, nullptr, untouched), 0);
    EXPECT_EQ(CZEProjDoc().ConvertPath(1, u"/a", untouched), 0) << "no producer";
    EXPECT_EQ(ZE_ToUtf8(untouched), "x");
}

// A section written straight as text prints, in a project document, byte
// for byte as the same elements built in its tree would, whatever its
// depth and wherever its siblings are; under an element of a plain tree
// (no project document) the text is parsed into the tree instead.
TEST_F(Documents, AChildWrittenAsTextPrintsAsTheSameTree)
{
    // Holds the characters XML has to escape as well as non-ASCII letters, so the writer's
    // escaping is compared with the tree's.
    const char* awkward = "<Grüße & \"quotes\" 'n' >";
    // The section as text, at the depth of a child of parent.
    const auto asText = [&](CZEProjElement& parent) {
        // The depth sets the indentation. The section will be a child of parent, so it starts one
        // level deeper; any other depth would break the byte comparison.
        CZEXmlTextWriter out(parent.GetDepth() + 1);
        out.OpenElement("CRTrackArr");
        out.IntAttribute("Snap", 1);
        // Minus 2 to the power 40 is -1099511627776, which does not fit in 32 bits, so a narrowed
        // value would show up in the text.
        out.IntAttribute("Big", -(int64_t(1) << 40));
        out.OpenElement("CRTrackList");
        out.TextAttribute("Name", awkward);
        out.RangeAttribute("Range", -3, 2147483647);
        out.CloseElement();
        tinyxml2::XMLElement* scratch = out.NewScratchElement("CRTransFilter");
        scratch->SetAttribute("ID", 7);
        scratch->InsertNewChildElement("CRValue")->SetAttribute("VID100", 0.25);
        out.PrintScratch(scratch);
        // Holder only groups the two elements: PrintScratchChildren prints what is inside it and
        // not Holder itself, so the tree version has no such element. PrintScratch above prints
        // its element too.
        tinyxml2::XMLElement* holder = out.NewScratchElement("Holder");
        holder->InsertNewChildElement("CRBookmark")->SetAttribute("Value", 40);
        holder->InsertNewChildElement("CREmpty");
        out.PrintScratchChildren(holder);
        out.CloseElement();
        return out.Text();
    };
    // The same elements in the tree.
    const auto asTree = [&](tinyxml2::XMLElement* parent) {
        tinyxml2::XMLElement* section = parent->InsertNewChildElement("CRTrackArr");
        section->SetAttribute("Snap", 1);
        section->SetAttribute("Big", -(int64_t(1) << 40));
        tinyxml2::XMLElement* list = section->InsertNewChildElement("CRTrackList");
        list->SetAttribute("Name", awkward);
        list->SetAttribute("Range", "-3:2147483647");
        tinyxml2::XMLElement* filter = section->InsertNewChildElement("CRTransFilter");
        filter->SetAttribute("ID", 7);
        filter->InsertNewChildElement("CRValue")->SetAttribute("VID100", 0.25);
        section->InsertNewChildElement("CRBookmark")->SetAttribute("Value", 40);
        section->InsertNewChildElement("CREmpty");
    };
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "under a child of the root" : "under the root");
        CZEProjDoc written, built;
        ASSERT_EQ(written.NewDocument(nullptr), 1);
        ASSERT_EQ(built.NewDocument(nullptr), 1);
        std::unique_ptr<CZEProjElement> parent = written.GetRootElement();
        // Replacing the handle drops the one for the root, while the elements stay in the
        // document. The section then sits one level deeper than in the first round.
        if (nested)
            parent = parent->InsertNewChild("CRHolder");
        tinyxml2::XMLElement* builtParent =
            nested ? built.GetRoot()->InsertNewChildElement("CRHolder") : built.GetRoot();
        // One sibling goes in before the section and one after it, so the comparison also shows
        // that the printed text keeps its place among ordinary elements.
        parent->InsertNewChild("CRClipArr")->SetIntAttribute("Count", 0);
        builtParent->InsertNewChildElement("CRClipArr")->SetAttribute("Count", 0);
        ASSERT_TRUE(parent->InsertPrintedChild("CRTrackArr", asText(*parent)));
        asTree(builtParent);
        parent->InsertNewChild("CRAfter");
        builtParent->InsertNewChildElement("CRAfter");
        EXPECT_EQ(written.GetText(), built.GetText());
    }
    // A plain tree holds the parsed elements.
    tinyxml2::XMLDocument plain, expected;
    CZEProjElement plainRoot(plain.NewElement("CBRANWEKP"));
    // NewElement only allocates the element in the document; it has to be inserted before Print
    // can reach it.
    plain.InsertEndChild(plainRoot.GetElement());
    ASSERT_TRUE(plainRoot.InsertPrintedChild("CRTrackArr", asText(plainRoot)));
    expected.InsertEndChild(expected.NewElement("CBRANWEKP"));
    asTree(expected.RootElement());
    tinyxml2::XMLPrinter plainText, expectedText;
    plain.Print(&plainText);
    expected.Print(&expectedText);
    EXPECT_STREQ(plainText.CStr(), expectedText.CStr());
    // Equal text alone could also come from raw text stored in one node. Finding the elements by
    // name proves that they were parsed.
    ASSERT_NE(plainRoot.GetElement()->FirstChildElement("CRTrackArr"), nullptr);
    EXPECT_NE(plainRoot.GetElement()->FirstChildElement("CRTrackArr")->FirstChildElement("CRTrackList"), nullptr);
}

// A blocked path and a full disk (a file size limit in a child process):
// the save answers 0 and the old file stays whole, with no temporary left.
TEST_F(Documents, AFailedSaveKeepsTheOldFile)
{
    const std::string path = Write("Film.qvxp", "old project");
    CZEProjDoc doc;
    ASSERT_EQ(doc.NewDocument(nullptr), 1);
    std::unique_ptr<CZEProjElement> root = doc.GetRootElement();
    // The paths alone take 200 times 46, or 9200 bytes, so the saved project cannot fit under the
    // 4096-byte limit set below.
    for (int i = 0; i < 200; ++i)
        root->InsertNewChild("CRClip")->SetTextAttribute("Path", "/a/fairly/long/media/path/to/fill/the/file.mp4");

    // The size limit stays with the child, so the parent can still save the same document in full
    // at the end.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that SaveFile can report as 0.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &tiny);
        // The exit code carries the result: 0 when the save failed as expected. _exit skips the
        // exit handlers and buffered output copied from the parent.
        _exit(doc.SaveFile(W(path).GetString()) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed on the full disk";
    EXPECT_EQ(ReadAll(path), "old project");

    // An ordinary file used as a folder in the path below, so nothing can be created under it.
    const std::string blocker = Write("blocker", "x");
    EXPECT_EQ(doc.SaveFile(W(blocker + "/Film.qvxp").GetString()), 0);
    EXPECT_EQ(CZEProjDoc().SaveFile(W(path).GetString()), 0) << "no document";
    EXPECT_EQ(ReadAll(path), "old project");
    int files = 0;
    // The iterator also lists hidden names, so a leftover temporary would raise the count above
    // Film.qvxp and blocker.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        ++files;
    EXPECT_EQ(files, 2);

    // The failed saves must not have harmed the document: it now replaces the old file and reads
    // back as the same text.
    ASSERT_EQ(doc.SaveFile(W(path).GetString()), 1);
    CZEProjDoc back;
    ASSERT_EQ(back.LoadFile(W(path).GetString(), nullptr), 1);
    EXPECT_EQ(back.GetText(), doc.GetText());
}

} // namespace
