// A project with ffmpeg-made videos over the real engine: saved by the frame
// and opened in a fresh one, its bin and its track come back; opened by hand
// from another folder or with media that cannot be read, it never opens as an
// empty project without a word.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "ZEAppState.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEDocumentServices.h"
#include "ZEMediaData.h"
#include "ZEQtText.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;

namespace {

using frametest::Rows;

class FrameProjectMedia : public frametest::EngineFrameTest<frametest::TimelineFrame> {
protected:
    Rows Items() const { return frametest::RowItems(m_frame->TimelineWindow()->GetTrackRow(0, 0)); }
    std::vector<std::string> PoolPaths() const { return frametest::PoolPaths(m_frame->ClipManager()); }
    std::string ProjectPath() const { return ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()); }
    bool Open(const std::string& path)
    {
        const bool opened = m_frame->LoadProject(ZE_FromUtf8(path.c_str()).GetString());
        ui::testkit::DrainPosted();
        return opened;
    }
    // Two ffmpeg-made test-pattern videos in folder, one after the other on
    // the first video track; the project saved as name there.
    std::string SaveTwoClips(const std::string& folder, const std::string& name)
    {
        fs::create_directories(folder);
        const std::string first = folder + "/first.mp4", second = folder + "/second.mp4";
        fs::copy_file(vxtest::Media::Pattern(2), first);
        fs::copy_file(vxtest::Media::Make("testsrc2_60.mp4", vxtest::Join({{"-f", "lavfi", "-i",
                                                                             "testsrc2=size=160x90:rate=25", "-frames:v",
                                                                             "60"},
                                                                            vxtest::kH264})),
                      second);
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
        for (const std::string& file : {first, second}) {
            CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), -1, -1);
            EXPECT_NE(media, nullptr) << file;
            if (!media)
                return {};
            ui::testkit::MessageBoxAnswers keep({6});
            EXPECT_TRUE(m_frame->AddMediaToTimeline({media}, 0)) << file;
        }
        const std::string project = folder + "/" + name;
        EXPECT_TRUE(m_frame->SaveProject(ZE_FromUtf8(project.c_str()).GetString()));
        return project;
    }
    // A fresh frame over the same engine process, as a restarted program.
    void Restart()
    {
        m_manager = nullptr;
        frametest::CloseEngineFrame(m_frame);
        // The engine's stand-ins stay registered in the process.
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
        m_manager = m_frame->ClipManager();
    }
};

TEST_F(FrameProjectMedia, ASavedProjectOpensInAFreshFrameWithItsClips)
{
    const std::string folder = m_home.File("work");
    const std::string project = SaveTwoClips(folder, "two clips.qvxp");
    ASSERT_FALSE(project.empty());
    const Rows saved = Items();
    ASSERT_EQ(saved, (Rows{{0, 50, 0}, {50, 60, 0}}));
    const std::vector<std::string> media = PoolPaths();
    ASSERT_EQ(media, (std::vector<std::string>{folder + "/first.mp4", folder + "/second.mp4"}));
    // The new project's tracks, the empty ones too.
    const std::vector<frametest::TrackShape> tracks = frametest::Tracks(m_frame->TimelineWindow());
    ASSERT_EQ(tracks.size(), 3u);

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(PoolPaths().empty());
    // The fresh frame's empty timeline offers no export.
    const CZEAppState* state = ZE_GetAppState();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & ZE_EDITCMD_UNITS);
    ASSERT_TRUE(Open(project));
    EXPECT_EQ(ProjectPath(), project);
    EXPECT_EQ(PoolPaths(), media);
    EXPECT_EQ(Items(), saved);
    EXPECT_EQ(frametest::Tracks(m_frame->TimelineWindow()), tracks);
    // The clips were read with the state words frozen; the opened timeline
    // still offers its export (and part ranges) before any edit.
    EXPECT_TRUE(state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & ZE_EDITCMD_UNITS) << "the opened clips offer no export";
}

// The same project as a person writes or moves it by hand. Whatever is wrong,
// the open either brings back both clips or says so: media not found are
// listed and the open project stays; media that cannot be read refuse the
// file as damaged, naming the media file, and the open project stays too;
// so does a file whose track or media list would lose media when read (a
// media list without its count, a track clip naming media the list lacks).
TEST_F(FrameProjectMedia, AHandMadeProjectOpensWholeOrSaysWhy)
{
    const std::string folder = m_home.File("work");
    const std::string project = SaveTwoClips(folder, "saved.qvxp");
    ASSERT_FALSE(project.empty());
    const Rows saved = Items();
    ASSERT_EQ(saved.size(), 2u);
    std::ifstream in(project);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(text.find("<CRClipArr Count=\"2\""), std::string::npos) << text;
    ASSERT_NE(text.find("Relative=\"0\""), std::string::npos) << text;
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };

    // Bare names of files in the "medias" folder beside the project file.
    const std::string package = replaced(replaced(text, folder + "/", ""), "Relative=\"0\"", "Relative=\"1\"");

    enum Outcome { kOpens, kListed, kDamaged };
    const struct Case {
        const char* name;
        std::string text;
        // Files beside the project: {name, source} (source empty: bytes no
        // decoder reads).
        std::vector<std::pair<std::string, std::string>> files;
        Outcome outcome;
        // kDamaged: the media file the refusal names (beside the project),
        // none for the plain refusal.
        std::string named = {};
    } cases[] = {
        {"a copy in another folder naming the media where they are", text, {}, kOpens},
        {"media that were moved away", replaced(text, folder + "/", folder + "/moved/"), {}, kListed},
        {"a package-style copy with its media beside it", package,
         {{"medias/first.mp4", folder + "/first.mp4"}, {"medias/second.mp4", folder + "/second.mp4"}},
         kOpens},
        {"a package-style copy without its media", package, {}, kListed},
        {"media whose content cannot be read", package,
         {{"medias/first.mp4", ""}, {"medias/second.mp4", folder + "/second.mp4"}},
         kDamaged, "medias/first.mp4"},
        {"a media list without its count", replaced(text, "<CRClipArr Count=\"2\"", "<CRClipArr"), {}, kDamaged},
        {"a media list whose count is 0", replaced(text, "<CRClipArr Count=\"2\"", "<CRClipArr Count=\"0\""), {},
         kDamaged},
        {"a track clip naming media the list lacks", replaced(text, "ClipIndex=\"1\"", "ClipIndex=\"7\""), {},
         kDamaged},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string other = m_home.File("copy" + std::to_string(++n));
        fs::create_directories(other + "/medias");
        for (const auto& [name, source] : c.files) {
            if (source.empty())
                std::ofstream(other + "/" + name, std::ios::binary) << std::string(4096, '\x5a');
            else
                fs::copy_file(source, other + "/" + name);
        }
        const std::string path = other + "/project.qvxp";
        std::ofstream(path) << c.text;
        // A refusal leaves the project before it as it was.
        const std::string before = ProjectPath();
        const Rows shown = Items();

        // The missing-media list the frame shows, taken as it is handed over.
        std::vector<CVXWString> listed;
        bool listShown = false;
        ZE_GetDocumentServices()->Projects().showMissingMedia = [&](const std::vector<CVXWString>& missing) {
            listed = missing;
            listShown = true;
        };
        ui::testkit::MessageBoxAnswers answers({ui::testkit::MessageBoxAnswers::kClose});
        const bool opened = Open(path);
        switch (c.outcome) {
        case kOpens:
            EXPECT_TRUE(opened);
            EXPECT_FALSE(listShown);
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_EQ(ProjectPath(), path);
            EXPECT_EQ(PoolPaths().size(), 2u);
            EXPECT_EQ(Items(), saved);
            break;
        case kListed:
            EXPECT_FALSE(opened);
            EXPECT_TRUE(listShown);
            EXPECT_EQ(listed.size(), 2u);
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_EQ(ProjectPath(), before) << "the open project stays";
            EXPECT_EQ(Items(), shown);
            break;
        case kDamaged:
            EXPECT_FALSE(opened);
            EXPECT_FALSE(listShown);
            ASSERT_EQ(answers.Shown().size(), 1u);
            if (c.named.empty())
                EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(6859).GetString()));
            else
                EXPECT_EQ(ZE_ToUtf8(answers.Shown()[0].text.c_str()),
                          replaced(ZE_ToUtf8(ZE_GetResText(9662)), "%s", other + "/" + c.named));
            EXPECT_EQ(ProjectPath(), before) << "the open project stays";
            EXPECT_EQ(Items(), shown) << "no half-read project";
            break;
        }
    }
}

} // namespace
