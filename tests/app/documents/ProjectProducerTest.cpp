// The project producers: plain and package saves (stored paths, suffixed
// names, "Relative"), the storage folders by the loaded file's version, a
// failing section writer that stops the run before the file, the step
// states, and the missing-items list.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cstring>

#include <gtest/gtest.h>

#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include <tinyxml2.h>

#include "FileText.h"
#include "TempDir.h"
#include "WideText.h"
#include "ZEProjectContent.h"
#include "ZEProjectProducer.h"
#include "ZEQtText.h"

namespace fs = std::filesystem;

namespace {

std::string U(const CVXWString& text) { return ZE_ToUtf8(text); }

// A media bin whose entries store their paths through the document, as the
// program's writers do; the brush picture goes in as an attribute file.
class ConvertingContent final : public CZEProjectContent {
public:
    // The object registers itself as the project content when built and clears the registration
    // when destroyed. The savers in these tests receive no content argument, so this is how their
    // runs reach it. The registration is a single slot: a second instance alive at the same time
    // would replace this one, and its end would leave none.
    ConvertingContent() { ZE_SetProjectContent(this); }
    ~ConvertingContent() override { ZE_SetProjectContent(nullptr); }
    void GetProfile(int& w, int& h, double& f) override
    {
        w = 1920;
        h = 1080;
        f = 29.97;
    }
    void ChangeProfile(int, int, double) override {}
    void Clear(bool) override {}
    int ReadSection(CZEProjElement&, const CVXWString&, bool) override { return 0; }
    // Builds the media bin in the saver's document and returns the failure flag last. A failing
    // writer has therefore already added its sections to the document, and the saver has to keep
    // that half-finished document away from the file.
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>*) override
    {
        auto section = root.InsertNewChild("CRClipArr");
        for (const std::string& path : media) {
            CVXWString stored;
            // Kind 1 converts a media path, and kind 2 below converts an attribute file's path.
            // The document fills the stored text: the full path in a plain save, a bare and
            // perhaps suffixed file name in a package.
            section->ConvertPath(1, W(path).GetString(), stored);
            section->InsertNewChild("CRClip")->SetWideTextAttribute("Path", stored.GetString());
        }
        if (!brush.empty()) {
            CVXWString stored;
            section->ConvertPath(2, W(brush).GetString(), stored);
            section->SetWideTextAttribute("Brush", stored.GetString());
        }
        if (!picture.empty()) {
            CZEGPImg image;
            auto* unit = new CZELogGCImg;
            unit->m_strPath = W(picture);
            // Unit 7 of the image's attributes carries the file name. The reading test fetches the
            // same unit, so the two numbers must change together.
            image.GetImgAtt()->SetUnit(7, unit);
            ZE_SaveGPObjectXml(section.get(), image);
        }
        root.InsertNewChild("CROwneUnitArr");
        return !failMediaBin;
    }
    bool WriteTracks(CZEProjElement& root) override { return root.InsertNewChild("CRTrackArr") != nullptr; }

    std::vector<std::string> media;
    std::string brush;
    std::string picture; // a picture object's file, when set
    bool failMediaBin = false;
};

class ProjectProducer : public ::testing::Test {
protected:
    // The loaded project's version is process-wide, and some tests open files of older versions.
    // Putting the record back keeps that version from choosing folders in the next test.
    void TearDown() override { ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, ZE_PROJECT_VERSION, ZE_OLDEST_VERSION); }
    // Reads the clips with plain tinyxml2 and not the project loader, so a fault shared by saver
    // and loader cannot hide itself. An unreadable file or a missing bin gives an empty list,
    // which then fails the comparison.
    std::vector<std::string> StoredPaths(const std::string& project) const
    {
        tinyxml2::XMLDocument doc;
        doc.LoadFile(project.c_str());
        std::vector<std::string> paths;
        const tinyxml2::XMLElement* bin = doc.RootElement() ? doc.RootElement()->FirstChildElement("CRClipArr") : nullptr;
        for (auto* clip = bin ? bin->FirstChildElement("CRClip") : nullptr; clip; clip = clip->NextSiblingElement("CRClip"))
            paths.emplace_back(clip->Attribute("Path"));
        return paths;
    }
    // The returned pointer belongs to m_read and holds until the next call loads a file again,
    // which is why the document is a member and not a local. A null result means either an
    // unreadable file or an absent attribute.
    const char* RootValue(const std::string& project, const char* name)
    {
        m_read.LoadFile(project.c_str());
        return m_read.RootElement() ? m_read.RootElement()->Attribute(name) : nullptr;
    }

    TempDir m_dir;
    ConvertingContent m_content;
    tinyxml2::XMLDocument m_read;
};

TEST_F(ProjectProducer, PlainAndPackageSaves)
{
    fs::create_directories(m_dir.File("a"));
    fs::create_directories(m_dir.File("b"));
    const std::string first = m_dir.File("a/clip.mp4"), second = m_dir.File("b/clip.mp4");
    // Two different files share the name clip.mp4, and the first is used twice. The package must
    // give the second file a suffix, clip_01.mp4, yet store the third entry under the first one's
    // name. None of these files exists on disk, so the names come from the paths alone.
    m_content.media = {first, second, first};
    m_content.brush = m_dir.File("a/brush.png");

    const struct {
        const char* what;
        int package;
        std::vector<std::string> stored;
        const char* relative;
        // Null marks the plain save, and the checks at the end of the loop branch on it.
        const char* brush;
    } cases[] = {
        {"plain", 0, {first, second, first}, "0", nullptr},
        {"package", 1, {"clip.mp4", "clip_01.mp4", "clip.mp4"}, "1", "brush.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(m_dir.File(c.what));
        const std::string project = m_dir.File(std::string(c.what) + "/Film.qvxp");
        CZEProjectSaver saver(SZE_PROJECT_VIEW {0.25f, 0.5f});
        saver.SetPath(W(project).GetString(), c.package);
        ASSERT_EQ(saver.Run(), 1);
        EXPECT_EQ(saver.GetState(), CZEProjectSaver::STATE_NONE) << "closed after the run";
        EXPECT_EQ(StoredPaths(project), c.stored);
        EXPECT_STREQ(RootValue(project, "Relative"), c.relative);
        EXPECT_EQ(RootValue(project, "Path"), nullptr);
        EXPECT_STREQ(RootValue(project, "Resolution"), "1920:1080");
        EXPECT_STREQ(RootValue(project, "RatioX"), "0.25");
        // Uses the document that the RootValue calls above left in m_read, so those calls must
        // come first.
        const tinyxml2::XMLElement* bin = m_read.RootElement()->FirstChildElement("CRClipArr");
        if (c.brush) {
            EXPECT_STREQ(bin->Attribute("Brush"), c.brush);
            EXPECT_TRUE(fs::is_directory(m_dir.File(std::string(c.what) + "/medias")));
            EXPECT_TRUE(fs::is_directory(m_dir.File(std::string(c.what) + "/attr")));
            // The map changes hands here: the caller owns it after the call. A plain save has
            // none, as the other branch checks.
            std::unique_ptr<CQFFilePathMapArray> map = saver.TakePathMap();
            ASSERT_NE(map, nullptr);
            // Four paths were converted, three clips and one brush. The repeated clip adds no
            // entry, which leaves a/clip.mp4, b/clip.mp4 and a/brush.png.
            EXPECT_EQ(map->m_entries.GetCount(), 3) << "the same file is mapped once";
        } else {
            EXPECT_STREQ(bin->Attribute("Brush"), m_content.brush.c_str());
            EXPECT_EQ(saver.TakePathMap(), nullptr);
        }
    }
}

// Packages of files up to "1, 0, 0, 1" keep all files in the folder named
// after the project; later ones in "medias" and "attr".
TEST_F(ProjectProducer, StorageFoldersFollowTheLoadedVersion)
{
    // The row "0, 5, 0, 6" is numerically below "1, 0, 0, 1" but still expects the separate
    // folders, so the choice cannot be reduced to a plain less-than on the version. Keep that row
    // when changing the comparison.
    const struct {
        const char* version;
        const char* media;
        const char* attr;
    } cases[] = {
        {"1, 0, 0, 4", "medias", "attr"}, {"0, 5, 0, 6", "medias", "attr"}, {"1, 0, 0, 2", "medias", "attr"},
        {"1, 0, 0, 1", "Film", "Film"},   {"1, 0, 0, 0", "Film", "Film"},
    };
    const std::string project = m_dir.File("Film.qvxp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        std::ofstream(project) << "<CBRANWEKP Version=\"" << c.version << "\" Relative=\"1\"/>";
        CZEProjectLoader loader;
        ASSERT_TRUE(loader.Open(W(project).GetString()));
        CVXWString folder, name;
        // Kind 1 asks for the media folder, 2 for the attribute folder and 0 for the folder named
        // after the project, which is "Film" for every version listed.
        ASSERT_EQ(loader.GetStoragePath(1, folder, &name), 1);
        EXPECT_EQ(U(name), c.media);
        EXPECT_EQ(U(folder), m_dir.File(c.media));
        ASSERT_EQ(loader.GetStoragePath(2, folder, &name), 1);
        EXPECT_EQ(U(name), c.attr);
        ASSERT_EQ(loader.GetStoragePath(0, folder, &name), 1);
        EXPECT_EQ(U(name), "Film");
    }
    std::ofstream(project) << R"(<CBRANWEKP Version="1, 0, 0, 4" Relative="0"/>)";
    CZEProjectLoader plain;
    ASSERT_TRUE(plain.Open(W(project).GetString()));
    // Filled beforehand, so that the empty result proves the failing call clears its output and
    // does not just leave it alone.
    CVXWString folder(u"x");
    EXPECT_EQ(plain.GetStoragePath(1, folder, nullptr), 0);
    EXPECT_TRUE(folder.IsEmpty());
    CVXWString stored;
    EXPECT_TRUE(plain.ResolveStoredPath(1, CVXWString(u"/any/where.mp4"), stored));
    EXPECT_EQ(U(stored), "/any/where.mp4");
}

TEST_F(ProjectProducer, AFailingSectionStopsTheRunBeforeTheFile)
{
    const std::string project = m_dir.File("Film.qvxp");
    // The old content is the witness: if any step reached the file in spite of the failure, the
    // text read at the end would differ.
    std::ofstream(project) << "old";
    m_content.failMediaBin = true;
    CZEProjectSaver saver;
    saver.SetPath(W(project).GetString(), 0);
    // Each step reports the state reached, and a step called out of turn leaves the state as it
    // was. Here nothing has been opened yet, and two lines on the media sections are asked for
    // before the root attributes.
    EXPECT_EQ(saver.WriteRootAttributes(nullptr), CZEProjectSaver::STATE_NONE) << "out of turn";
    ASSERT_EQ(saver.OpenNew(), 1);
    EXPECT_EQ(saver.WriteMediaSections(), CZEProjectSaver::STATE_DOCUMENT) << "out of turn";
    EXPECT_EQ(saver.WriteRootAttributes(nullptr), CZEProjectSaver::STATE_ROOT);
    EXPECT_EQ(saver.WriteRootAttributes(nullptr), CZEProjectSaver::STATE_ROOT);
    // The writer fails, so the state stays at the root step, and WriteFile, which needs the later
    // state, refuses in turn.
    EXPECT_EQ(saver.WriteMediaSections(), CZEProjectSaver::STATE_ROOT);
    EXPECT_EQ(saver.WriteFile(), CZEProjectSaver::STATE_ROOT);
    // Closing lets the same saver start over, so Run goes through the whole sequence again and
    // meets the same failure.
    saver.Close();
    EXPECT_EQ(saver.Run(), 0);
    EXPECT_EQ(ReadAll(project), "old");

    CZEProjectSaver unnamed;
    EXPECT_EQ(unnamed.OpenNew(), 0);
    EXPECT_EQ(unnamed.Run(), 0);
}

TEST_F(ProjectProducer, MissingItemsAreListedOnce)
{
    CZEProjectLoader loader;
    // The comparison is by exact text: a.mp4 and A.mp4 are two items, and a font name is listed
    // like a path. The order of first adding is kept, and the null added afterwards leaves no
    // entry.
    for (const char16_t* item : {u"/m/a.mp4", u"/m/a.mp4", u"/m/A.mp4", u"Font Face"})
        loader.AddMissingItem(item);
    loader.AddMissingItem(nullptr);
    std::vector<std::string> listed;
    for (const CVXWString& item : loader.GetMissingItems())
        listed.push_back(U(item));
    EXPECT_EQ(listed, (std::vector<std::string>{"/m/a.mp4", "/m/A.mp4", "Font Face"}));
}

// A picture object's file is stored by its name in a package and read back
// as the file in the package folder; a stored name leaving the folder is
// listed as missing and names nothing.
TEST_F(ProjectProducer, PictureObjectsStoreTheirFileThroughTheDocument)
{
    fs::create_directories(m_dir.File("src"));
    fs::create_directories(m_dir.File("pack"));
    m_content.picture = m_dir.File("src/pic.png");
    std::ofstream(m_content.picture) << "png";
    const std::string project = m_dir.File("pack/Film.qvxp");
    {
        CZEProjectSaver saver;
        saver.SetPath(W(project).GetString(), 1);
        ASSERT_EQ(saver.Run(), 1);
    }
    m_content.picture.clear();
    std::string text = ReadAll(project);
    ASSERT_NE(text.find("VID101=\"pic.png\""), std::string::npos) << text;

    // Opens the project with a fresh loader and reads the first picture object of the media bin.
    // The texts "unreadable" and "no picture" tell the failures apart from an empty result, which
    // means the object was read but names no file.
    auto read = [&](std::vector<CVXWString>* missing) -> std::string {
        CZEProjectLoader loader;
        if (!loader.Open(W(project).GetString()))
            return "unreadable";
        tinyxml2::XMLElement* object = loader.GetDoc()->GetRoot()->FirstChildElement("CRClipArr")->FirstChildElement("GPObject");
        // The element carries the loader's document, so the stored name is resolved through this
        // loader, and a refused name ends up in its missing list. That list is copied out before
        // the loader goes out of scope.
        CZEProjElement element(object, loader.GetDoc());
        std::unique_ptr<CZEGPObject> image(ZE_LoadGPObjectXml(&element));
        if (missing)
            *missing = loader.GetMissingItems();
        if (!image)
            return "no picture";
        const auto* unit = static_cast<const CZELogGCImg*>(image->GetAtt()->GetUnit(7));
        return U(unit->m_strPath);
    };
    const std::string loaded = read(nullptr);
    // The package's attribute files folder (the flows copy the file there).
    EXPECT_EQ(fs::path(loaded), fs::path(m_dir.File("pack/attr/pic.png")));

    const size_t at = text.find("VID101=\"pic.png\"");
    // Seen from pack/attr, ../../src/pic.png is the source picture, which does exist. The name is
    // therefore refused for leaving the package and not because the file is absent.
    text.replace(at, std::strlen("VID101=\"pic.png\""), "VID101=\"../../src/pic.png\"");
    std::ofstream(project, std::ios::binary) << text;
    std::vector<CVXWString> missing;
    EXPECT_EQ(read(&missing), "");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(U(missing[0]), "../../src/pic.png");
}

} // namespace
