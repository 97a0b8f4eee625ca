// The main frame hands the real engine the export settings of the settings
// store as whole records when it starts, once per process; a saved project
// keeps the engine's profile and opening it puts the profile back.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TrackSectionText.h"
#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXExportSettings.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDocumentServices.h"
#include "ZENewProjectDlg.h"
#include "ZEQtText.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ui/kit/ComboBox.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameSettings : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        frametest::PrepareEngineFrame();
    }
    void TearDown() override { frametest::CloseEngineFrame(m_frame); }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
};

// Values set in the store before the engine loads reach the engine's records
// (the video record's doubles and bytes too); the untouched ones arrive with
// their defaults. A later call hands nothing: the engine keeps what it has.
TEST_F(FrameSettings, TheEngineGetsTheStoresRecordsOnceAtStart)
{
    m_frame = std::make_unique<CMainFrame>(0);
    CZEAppSettingStore& store = ZE_GetDocumentServices()->Settings();
    store.SetValue(1, 10, int32_t(5000)); // video bit rate
    store.SetValue(1, 1, 29.97);          // frame rate
    store.SetValue(1, 2, uint8_t(0));     // video encoder: mpeg4
    store.SetValue(2, 12, int32_t(44100)); // sample rate
    store.SetValue(2, 2, uint8_t(1));     // audio codec: MP3
    store.SetValue(3, 3, uint8_t(2));     // audio only
    store.SetValue(7, 5, int32_t(3));     // transition duration
    ASSERT_TRUE(m_frame->InitFrame()); // the real engine
    ui::testkit::DrainPosted();
    CVXInterface* engine = ZE_GetClipPlant() ? ZE_GetClipPlant()->GetEngine() : nullptr;
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(store.IsHandedToEngine());

    SVX_EXPORT_VIDEO video;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
    EXPECT_EQ(video.bitRate, 5000);
    EXPECT_NEAR(video.frameRate, 29.97, 1e-3);
    EXPECT_EQ(video.encoder, 0);
    EXPECT_EQ(video.gop, 125);
    EXPECT_EQ(video.rateControl, 2);
    EXPECT_EQ(video.bufferSize, 16000);
    SVX_EXPORT_AUDIO audio;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_AUDIO, &audio), 1);
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.codec, 1);
    EXPECT_EQ(audio.rateControl, 1); // the file's "Channel"
    EXPECT_EQ(audio.channels, 2);    // the file's "Profile"
    EXPECT_EQ(audio.bitRate, 192);
    SVX_EXPORT_FORMAT format;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_FORMAT, &format), 1);
    EXPECT_EQ(format.format, 2);
    SVX_EXPORT_EXTRA durations;
    durations.values[5] = 0;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_EXTRA, &durations), 1);
    EXPECT_EQ(durations.values[5], 3);
    EXPECT_EQ(durations.values[6], 2);

    // From then on each set reaches the engine at once; the records are
    // handed only once per process.
    store.SetValue(1, 10, int32_t(9000));
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
    EXPECT_EQ(video.bitRate, 9000);
    store.SetValue(1, 1, 25.0);
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
    EXPECT_NEAR(video.frameRate, 25.0, 1e-6) << "the engine reads the frame rate as a float";
    int32_t engineOnly = 7000;
    engine->SetExportValue(1, 10, &engineOnly);
    m_frame->ApplyDefaultFonts();
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
    EXPECT_EQ(video.bitRate, 7000) << "handed once per process";
}

// A project saved at one profile and opened at another comes back with the
// profile it was saved at: the file holds "Fps" and "Resolution".
TEST_F(FrameSettings, AProjectKeepsItsProfileThroughSaveAndOpen)
{
    ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
    CVXInterface* engine = ZE_GetClipPlant() ? ZE_GetClipPlant()->GetEngine() : nullptr;
    CZEClipMgr* manager = m_frame->ClipManager();
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(manager, nullptr);
    auto profile = [engine] {
        ST_SIZE size{};
        engine->GetProjectSize(&size);
        return std::to_string(size.width) + "x" + std::to_string(size.height) + "@" +
               std::to_string(engine->GetFPS());
    };
    const int saved[2] = {1280, 720};
    manager->ChangeProfile(saved, 30.0, false);
    ASSERT_EQ(profile(), "1280x720@" + std::to_string(30.0));

    const std::string path = m_home.File("profile.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(path)).GetString()));
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Resolution=\"1280:720\""), std::string::npos) << text;
    EXPECT_NE(text.find("Fps=\"30"), std::string::npos) << text;

    const int other[2] = {1920, 1080};
    manager->ChangeProfile(other, 25.0, false);
    ASSERT_EQ(profile(), "1920x1080@" + std::to_string(25.0));
    m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()), path);
    EXPECT_EQ(profile(), "1280x720@" + std::to_string(30.0));
}

// A project never given a size is saved with "0:0" and opens without a size
// again, whatever the project open before it had (the engine kept that one's
// size, so the same file opened as 1920 x 1080 after one project and without
// a size after a fresh start); a size saved after it comes back as saved.
TEST_F(FrameSettings, AProjectSavedWithoutASizeOpensWithoutOne)
{
    ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
    CVXInterface* engine = ZE_GetClipPlant() ? ZE_GetClipPlant()->GetEngine() : nullptr;
    CZEClipMgr* manager = m_frame->ClipManager();
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(manager, nullptr);
    auto size = [engine] {
        ST_SIZE project{};
        engine->GetProjectSize(&project);
        return std::to_string(project.width) + "x" + std::to_string(project.height);
    };
    auto open = [&](const std::string& path) {
        m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
        ui::testkit::DrainPosted();
        return ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()) == path;
    };
    const std::string unsized = m_home.File("unsized.qvxp");
    std::ofstream(unsized) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                              "Resolution=\"0:0\" Fps=\"25\"><CRClipArr/></CBRANWEKP>\n";
    const int other[2] = {1920, 1080};
    manager->ChangeProfile(other, 25.0, false);
    ASSERT_EQ(size(), "1920x1080");
    ASSERT_TRUE(open(unsized));
    EXPECT_EQ(size(), "0x0") << "the size of the project open before";

    // Saved again, it still has none; given one, it keeps it.
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(unsized)).GetString()));
    std::ifstream saved(unsized);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Resolution=\"0:0\""), std::string::npos) << text;
    const int chosen[2] = {1280, 720};
    manager->ChangeProfile(chosen, 25.0, false);
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(unsized)).GetString()));
    manager->ChangeProfile(other, 25.0, false);
    ASSERT_TRUE(open(unsized));
    EXPECT_EQ(size(), "1280x720");
}

// A new project starts from the default tracks (main video, video, main
// audio; the main video track active), whatever the timeline held before;
// an opened one comes back with the tracks, names and clips it was saved
// with (its media through the media bin's section), whatever the timeline
// held between.
TEST_F(FrameSettings, NewProjectsStartFromTheDefaultTracksAndOpenedOnesFromTheirOwn)
{
    ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
    CZETrackDockWnd* dock = m_frame->m_pDock;
    CZEClipMgr* manager = m_frame->ClipManager();
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(manager, nullptr);
    CZETrackWnd* rows = dock->GetTrackWnd();
    auto expectDefaults = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(rows->GetRows(0).size(), 2u);
        ASSERT_EQ(rows->GetRows(1).size(), 1u);
        EXPECT_EQ(manager->GetVideoTracks().GetCount(), 2);
        EXPECT_EQ(manager->GetAudioTracks().GetCount(), 1);
        EXPECT_EQ(dock->GetHeaderColumn()->GetCount(0), 2);
        EXPECT_EQ(dock->GetHeaderColumn()->GetCount(1), 1);
        EXPECT_EQ(rows->GetActiveKind(), 0);
        EXPECT_EQ(rows->GetActiveIndex(), 0);
        EXPECT_EQ(rows->GetRows(0)[0]->GetItemCount(), 0);
    };
    auto changeTracks = [&] {
        const size_t video = rows->GetRows(0).size();
        ASSERT_GE(dock->AddTrack(0, false, true), 0);
        ASSERT_GE(dock->AddTrack(1, false, true), 0);
        rows->SetActiveTrackAt(1, 0);
        dock->DeleteActiveTrack(); // the main audio track
        ASSERT_EQ(rows->GetRows(0).size(), video + 1);
    };
    auto trackSection = [&] {
        return vxtest::SavedTrackSection(dock);
    };
    expectDefaults("at start");

    changeTracks();
    CZEMediaData* video = frametest::LoadSmallVideo(manager);
    ASSERT_NE(video, nullptr);
    int clipIndex = -1;
    CZETrackData* clip = manager->InsertTrackMedia(manager->GetVideoTracks(), 1, video, 0, clipIndex, 5, 34);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(rows->GetRows(0)[1]->InsertClipItem(clip, clipIndex, true, false), 0);
    rows->GetRows(0)[2]->GetHeader()->UpdateLabel(u"Titles");
    const std::string saved = trackSection();
    const std::string path = m_home.File("tracks.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(path)).GetString()));

    changeTracks();
    m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
    {
        // The track changes are undo steps, so the open asks to save them
        // first: No.
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDNO});
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
        ui::testkit::DrainPosted();
    }
    EXPECT_EQ(ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()), path);
    ASSERT_EQ(rows->GetRows(0).size(), 3u);
    ASSERT_EQ(rows->GetRows(1).size(), 1u);
    EXPECT_EQ(manager->GetVideoTracks().GetCount(), 3);
    EXPECT_EQ(manager->GetAudioTracks().GetCount(), 1);
    ASSERT_EQ(rows->GetRows(0)[1]->GetItemCount(), 1) << "the clip came back";
    EXPECT_FALSE(rows->GetRows(0)[1]->GetTrackItem(0)->IsBlank());
    EXPECT_EQ(rows->GetRows(0)[1]->GetTrackItem(0)->m_nIn, 5);
    EXPECT_EQ(rows->GetRows(0)[2]->GetHeader()->GetDisplayedName(), u"Titles");
    EXPECT_EQ(trackSection(), saved);

    changeTracks();
    m_frame->NewProject(0, nullptr);
    ui::testkit::DrainPosted();
    expectDefaults("after new");
}

// A new project made in the form at 1280 x 720 and 25 fps is saved at once
// with that profile, and opening it after another profile brings it back.
TEST_F(FrameSettings, ANewProjectTakesTheFormsSizeAndRateAndReopensSo)
{
    ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
    CVXInterface* engine = ZE_GetClipPlant() ? ZE_GetClipPlant()->GetEngine() : nullptr;
    ASSERT_NE(engine, nullptr);
    auto profile = [engine] {
        ST_SIZE size{};
        engine->GetProjectSize(&size);
        return std::to_string(size.width) + "x" + std::to_string(size.height) + "@" +
               std::to_string(engine->GetFPS());
    };
    const std::string folder = m_home.File("made");
    ZE_GetDocumentServices()->Settings().SetValue(4, 1, ZE_FromQString(QString::fromStdString(folder)));
    bool shown = false;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        shown = true;
        auto pick = [dialog](int id, int item) {
            ui::SendMessage(ui::GetDlgItem(dialog, id), ui::kit::CB_SETCURSEL, ui::WPARAM(item), 0);
            ui::SendMessage(dialog, ui::WM_COMMAND, (ui::kit::CBN_SELCHANGE << 16) | ui::WPARAM(id), 0);
        };
        pick(CZEProjectSetDlg::ID_ASPECT, 0);     // 16:9
        pick(CZEProjectSetDlg::ID_RESOLUTION, 1); // 1280 x 720
        pick(CZEProjectSetDlg::ID_RATE, 2);       // 25 fps
        ui::SetWindowText(ui::GetDlgItem(dialog, CZENewProjectDlg::ID_NAME), u"Made");
        ui::SendMessage(dialog, ui::WM_COMMAND, 1, 0);
    });
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NEW_PROJECT);
    ui::testkit::DrainPosted();
    ASSERT_TRUE(shown);
    const std::string path = folder + "/Made.qvxp";
    EXPECT_EQ(ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()), path);
    EXPECT_EQ(profile(), "1280x720@" + std::to_string(25.0));
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Resolution=\"1280:720\""), std::string::npos) << text;

    const int other[2] = {1920, 1080};
    m_frame->ClipManager()->ChangeProfile(other, 30.0, false);
    ASSERT_EQ(profile(), "1920x1080@" + std::to_string(30.0));
    m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(profile(), "1280x720@" + std::to_string(25.0));
}

// Project settings: OK gives the engine the chosen size and rate (29.97 as
// 30000/1001); Cancel changes nothing.
TEST_F(FrameSettings, TheProjectSettingsChangeTheProfileOnlyOnOK)
{
    ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
    CVXInterface* engine = ZE_GetClipPlant() ? ZE_GetClipPlant()->GetEngine() : nullptr;
    ASSERT_NE(engine, nullptr);
    auto profile = [engine] {
        ST_SIZE size{};
        engine->GetProjectSize(&size);
        return std::to_string(size.width) + "x" + std::to_string(size.height) + "@" +
               std::to_string(engine->GetFPS());
    };
    const int start[2] = {1920, 1080};
    m_frame->ClipManager()->ChangeProfile(start, 25.0, false);
    for (const int button : {2, 1}) {
        bool shown = false;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            shown = true;
            auto pick = [dialog](int id, int item) {
                ui::SendMessage(ui::GetDlgItem(dialog, id), ui::kit::CB_SETCURSEL, ui::WPARAM(item), 0);
                ui::SendMessage(dialog, ui::WM_COMMAND, (ui::kit::CBN_SELCHANGE << 16) | ui::WPARAM(id), 0);
            };
            pick(CZEProjectSetDlg::ID_ASPECT, 4);     // 9:16, its 1080 x 1920
            pick(CZEProjectSetDlg::ID_RESOLUTION, 1); // 720 x 1280
            pick(CZEProjectSetDlg::ID_RATE, 3);       // 29.97 fps
            ui::SendMessage(dialog, ui::WM_COMMAND, ui::WPARAM(button), 0);
        });
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_PROJECT_SETTINGS);
        ui::testkit::DrainPosted();
        ASSERT_TRUE(shown);
        EXPECT_EQ(profile(), button == 1 ? "720x1280@" + std::to_string(30000.0 / 1001.0)
                                         : "1920x1080@" + std::to_string(25.0));
    }
}

} // namespace
