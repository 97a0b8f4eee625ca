// A damaged project refused by File → Open over the real engine: whichever
// section refuses it, the open project stays as it was (the same file a
// save writes, its path, its unsaved edit and its undo history). A project
// from an empty file keeps its tracks; a clip that cannot play is listed
// and the rest of its project opens.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "VXMltTest.h"
#include "ZEAppState.h"
#include "ZEBadFileDlg.h"
#include "ZEClipMgr.h"
#include "ZEDocumentServices.h"
#include "ZEMediaData.h"
#include "ZEPaths.h"
#include "ZEProjectFlows.h"
#include "ZEQtText.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;

namespace {

using frametest::Rows;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class FrameProjectRefused : public frametest::EngineFrameTest<frametest::TimelineFrame> {
protected:
    Rows Items() const { return frametest::RowItems(m_frame->TimelineWindow()->GetTrackRow(0, 0)); }
    std::string ProjectPath() const { return ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()); }
    bool Save(const std::string& path)
    {
        return m_frame->SaveProject(ZE_FromUtf8(path.c_str()).GetString()) != ui::FALSE;
    }
    // Two copies of a two-second pattern in folder (first.mp4, second.mp4)
    // on the main track at 160 x 90, saved as folder/good.qvxp.
    void SaveTwoClips(const std::string& folder)
    {
        const std::string first = folder + "/first.mp4", second = folder + "/second.mp4";
        fs::copy_file(vxtest::Media::Pattern(2), first);
        fs::copy_file(vxtest::Media::Pattern(2), second);
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
        ASSERT_TRUE(Add(first));
        ASSERT_TRUE(Add(second));
        ASSERT_TRUE(Save(folder + "/good.qvxp"));
    }
    bool Add(const std::string& file)
    {
        CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), -1, -1);
        EXPECT_NE(media, nullptr) << file;
        ui::testkit::MessageBoxAnswers keep({6});
        return media && m_frame->AddMediaToTimeline({media}, 0);
    }
};

TEST_F(FrameProjectRefused, EveryDamagedSectionLeavesTheOpenProjectAsItWas)
{
    const std::string folder = m_home.File("work");
    fs::create_directories(folder);
    const std::string first = folder + "/first.mp4", good = folder + "/good.qvxp";
    ASSERT_NO_FATAL_FAILURE(SaveTwoClips(folder));
    const std::string text = ReadAll(good);
    ASSERT_NE(text.find("<CRClipArr Count=\"2\""), std::string::npos) << text;
    ASSERT_NE(text.find("Length=\"50\""), std::string::npos) << text;

    // The open project: the saved one with an unsaved clip more.
    const Rows saved = Items();
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(Add(first));
    const Rows edited = Items();
    ASSERT_EQ(edited.size(), saved.size() + 1);
    const int done = history->GetDoneCount();
    ASSERT_GT(done, 0);
    const std::string expected = folder + "/expected.qvxp";
    ASSERT_TRUE(Save(expected));
    const std::string before = ReadAll(expected);
    ASSERT_TRUE(Save(good)); // the file the project has
    ZE_GetAppState()->SetModified();

    const std::string unreadable = folder + "/unreadable.mp4";
    std::ofstream(unreadable, std::ios::binary) << std::string(4096, '\x5a');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a clip of -150 frames", Replaced(text, "Length=\"50\"", "Length=\"-150\"")},
        {"a length digit flipped", Replaced(text, "Length=\"50\"", "Length=\"!0\"")},
        {"a clip before the start", Replaced(text, "Pos=\"0\"", "Pos=\"-7\"")},
        {"a reversed clip of speed 0", Replaced(Replaced(text, "Type=\"0\"", "Type=\"1\""), "Speed=\"-1\"", "Speed=\"0\"")},
        {"a clip naming media the list lacks", Replaced(text, "ClipIndex=\"1\"", "ClipIndex=\"7\"")},
        {"a media list without its count", Replaced(text, "<CRClipArr Count=\"2\"", "<CRClipArr")},
        {"a media list whose count is 0", Replaced(text, "<CRClipArr Count=\"2\"", "<CRClipArr Count=\"0\"")},
        {"media whose content cannot be read", Replaced(text, first, unreadable)},
        {"an owned-unit list holding another element",
         Replaced(text, "</CRClipArr>", "</CRClipArr><CROwneUnitArr Count=\"1\"><CRClip/></CROwneUnitArr>")},
        {"an owned-unit list without its count",
         Replaced(text, "</CRClipArr>", "</CRClipArr><CROwneUnitArr><CROwneUnit Type=\"6\"/></CROwneUnitArr>")},
        {"a video track list that is empty", Replaced(text, "<CRVideoTrackArr Count=\"2\"", "<CRVideoTrackArr Count=\"0\"")},
        {"a section in place of the tracks",
         Replaced(Replaced(text, "<CRTrackArr", "<CRTrackArrs"), "</CRTrackArr>", "</CRTrackArrs>")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string damaged = folder + "/damaged" + std::to_string(++n) + ".qvxp";
        std::ofstream(damaged) << c.text;
        ui::testkit::MessageBoxAnswers answers({ui::testkit::MessageBoxAnswers::kClose});
        EXPECT_FALSE(m_frame->LoadProject(ZE_FromUtf8(damaged.c_str()).GetString()));
        ui::testkit::DrainPosted();
        EXPECT_EQ(answers.Shown().size(), 1u) << "the refusal is told";
        EXPECT_EQ(ProjectPath(), good);
        EXPECT_EQ(Items(), edited);
        EXPECT_EQ(history->GetDoneCount(), done) << "the undo history stays";
        EXPECT_TRUE(ZE_IsDocumentModified()) << "the edit is still unsaved";
        const std::string again = folder + "/again.qvxp";
        ASSERT_TRUE(Save(again));
        EXPECT_EQ(ReadAll(again), before);
        ASSERT_TRUE(Save(good));
        ZE_GetAppState()->SetModified();
    }
    // The history still takes the edit back.
    ZE_Undo();
    ui::testkit::DrainPosted();
    EXPECT_EQ(Items(), saved);
}

} // namespace

namespace {

// A project made from a file without sections, saved and opened again,
// keeps every track it showed (the empty second video track and the main
// audio track too).
TEST_F(FrameProjectRefused, AProjectFromAnEmptyFileKeepsEveryTrack)
{
    const std::string folder = m_home.File("empty");
    fs::create_directories(folder);
    const std::string empty = folder + "/empty.qvxp";
    std::ofstream(empty) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromUtf8(empty.c_str()).GetString()));
    ui::testkit::DrainPosted();
    const std::vector<frametest::TrackShape> tracks = frametest::Tracks(m_frame->TimelineWindow());
    ASSERT_EQ(tracks.size(), 3u);
    ASSERT_TRUE(Save(empty));
    const std::string text = ReadAll(empty);
    m_frame->NewProject(0, nullptr);
    ui::testkit::DrainPosted();
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromUtf8(empty.c_str()).GetString()));
    ui::testkit::DrainPosted();
    EXPECT_EQ(frametest::Tracks(m_frame->TimelineWindow()), tracks) << text;
}

} // namespace

namespace {

// A clip whose in-point lies past the end of its media cannot play: the
// project opens with a blank of its frames in its place (the clips after it
// keep theirs), and the person is told which clip of which media went and
// why, in the list of items the open could not restore.
TEST_F(FrameProjectRefused, AClipStartingPastItsMediaIsListedAndTheRestOpens)
{
    const std::string folder = m_home.File("past");
    fs::create_directories(folder);
    const std::string second = folder + "/second.mp4", good = folder + "/good.qvxp";
    ASSERT_NO_FATAL_FAILURE(SaveTwoClips(folder));
    const Rows shown = Items();
    ASSERT_EQ(shown.size(), 2u);
    const std::string past = folder + "/past.qvxp";
    std::ofstream(past) << Replaced(ReadAll(good), "ClipIndex=\"1\" Pos=\"0\"", "ClipIndex=\"1\" Pos=\"1000000000\"");

    CZEProjectFlows& flows = ZE_GetDocumentServices()->Projects();
    const auto show = flows.showUnrestoredItems;
    std::vector<std::string> listed;
    flows.showUnrestoredItems = [&](const std::vector<CVXWString>& items) {
        for (const CVXWString& item : items)
            listed.push_back(ZE_ToUtf8(item));
        show(items);
    };
    int mode = -1, rows = -1;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        if (auto* box = dynamic_cast<CZEBadFileDlg*>(ui::Wnd::FromHandle(dialog))) {
            mode = box->GetMode();
            rows = box->GetList().GetItemCount();
            box->SendMessage(ui::WM_COMMAND, ZE_BADFILE_OK_ID, 0);
        }
    });
    EXPECT_TRUE(m_frame->LoadProject(ZE_FromUtf8(past.c_str()).GetString()));
    ui::testkit::DrainPosted();
    flows.showUnrestoredItems = show;
    EXPECT_EQ(mode, 2) << "the items the open could not restore";
    EXPECT_EQ(rows, 1);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].rfind(second, 0), 0u) << listed[0];
    EXPECT_NE(listed[0].find("1000000000"), std::string::npos) << listed[0];
    EXPECT_EQ(ProjectPath(), past);
    const Rows opened = Items();
    ASSERT_EQ(opened.size(), shown.size());
    EXPECT_EQ(opened[0], shown[0]) << "the first clip opens as it was";
    EXPECT_EQ(opened[1], (std::vector<int>{shown[1][0], shown[1][1], 1})) << "a blank in place of the second";
}

} // namespace
