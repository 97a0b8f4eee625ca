// The export start in the main frame over the real engine: File → Export runs
// the export dialog, then the progress dialog, which reaches 100 % on the
// engine's own progress events; pause, resume and cancel act on the real
// encoder; a cancelled export leaves no file; the quick export's rate
// fraction; a preset's or the video page's rate in the file; snapshots of the
// shown frame. Exports are 160 × 90, ten frames unless told.
#include <cmath>
#include <csignal>
#include <iterator>
#include <sys/resource.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "TempDir.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEAppSettingStore.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEContentsWnd.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaDlg.h"
#include "ZEObjListCtrl.h"
#include "ZEDesktopOpen.h"
#include "ZEDocumentServices.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEExportDlg.h"
#include "ZEExportProgressDlg.h"
#include "ZEExportSetDlg.h"
#include "ZEExportSetVideoDlg.h"
#include "ZEPresetWnd.h"
#include "ZEFrameCommands.h"
#include "ZEMenuCommands.h"
#include "ZEQtText.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/Messages.h"
#include "ui/kit/MessageBox.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

void ZE_SetQuickExportProperties(CZEClipPlant* plant, CZEEIFObjProperty* set);

namespace {

namespace fs = std::filesystem;

class FrameExport : public frametest::EngineFrameTest<CMainFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Documents(), nullptr);
        Settings().SetValue(4, 3, ZE_FromUtf8(m_out.Path().c_str()));
        Settings().SetValue(4, 8, uint8_t(0));
    }
    void TearDown() override
    {
        for (auto extra = m_extraClips.rbegin(); extra != m_extraClips.rend(); ++extra)
            m_manager->RemoveTrackClip(0, extra->first, extra->second);
        if (m_clip)
            m_manager->RemoveTrackClip(0, 0, m_clip);
        EngineFrameTest::TearDown();
    }
    CZEAppSettingStore& Settings() { return m_frame->Documents()->Settings(); }
    // Frames of a small video (ten unless told) on the first video track.
    void MakeTimeline(int frames = 10)
    {
        CZEMediaData* media = frametest::LoadSmallVideo(m_manager);
        ASSERT_NE(media, nullptr);
        ASSERT_NE(m_manager->AppendTrack(0), nullptr);
        int clip = 0;
        m_clip = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, clip, 0, frames - 1);
        ASSERT_NE(m_clip, nullptr);
    }
    // The progress dialog the next command opens, run to its end and closed;
    // the file it wrote.
    std::string RunToTheEnd(const std::function<void()>& command)
    {
        std::string file;
        ui::testkit::OnNextModal([&](ui::HWND) {
            ASSERT_NE(m_frame->m_pExportProgressDlg, nullptr);
            CZEExportProgressDlg& dialog = *m_frame->m_pExportProgressDlg;
            file = ZE_ToUtf8(dialog.GetOutputPath());
            ASSERT_TRUE(WaitForDone(dialog));
            Click(dialog, CZEExportProgressDlg::ID_CANCEL);
        });
        command();
        ui::testkit::OnNextModal(nullptr);
        return file;
    }
    // The menu's export: OK in the export dialog, then act inside the running
    // progress dialog; whether the export dialog opened.
    bool ExportFromMenu(std::function<void(CZEExportProgressDlg&)> act)
    {
        bool opened = false;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            ui::testkit::DrainPosted();
            opened = true;
            ui::testkit::OnNextModal([&](ui::HWND) {
                ASSERT_NE(m_frame->m_pExportProgressDlg, nullptr);
                act(*m_frame->m_pExportProgressDlg);
            });
            ui::SendMessage(dialog, ui::WM_COMMAND, 1, 0);
        });
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT);
        ui::testkit::OnNextModal(nullptr);
        return opened;
    }
    static void Click(CZEExportProgressDlg& dialog, int id)
    {
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(uint16_t(id)) | (ui::WPARAM(ui::BN_CLICKED) << 16), 0);
    }
    static bool WaitForDone(CZEExportProgressDlg& dialog, std::chrono::seconds limit = std::chrono::seconds(600))
    {
        return vxtest::WaitFor(
            [&] {
                ui::testkit::DrainPosted();
                return dialog.IsDone();
            },
            limit);
    }
    static std::string Text(ui::Wnd& window) { return ZE_ToUtf8(window.GetWindowText().c_str()); }
    static std::string Res(int id) { return ZE_ToUtf8(ZE_GetResText(id)); }

    TempDir m_out;
    CZETrackData* m_clip = nullptr;
    std::vector<std::pair<int, CZETrackData*>> m_extraClips; // after m_clip: index, record
};

TEST_F(FrameExport, FileExportRunsTheProgressDialogToTheEndAndWritesTheTimeline)
{
    EXPECT_FALSE(ExportFromMenu([](CZEExportProgressDlg&) {})) << "an empty timeline opens no dialog";
    MakeTimeline(55);
    std::string file;
    ASSERT_TRUE(ExportFromMenu([&](CZEExportProgressDlg& dialog) {
        file = ZE_ToUtf8(dialog.GetOutputPath());
        ASSERT_TRUE(WaitForDone(dialog));
        // Done means a finished file: the encoder has stopped (it writes the
        // file's index last).
        EXPECT_NE(ZE_GetClipPlant()->CallCommand("IsEncodeStopped", VXValue()).intValue, 0);
        EXPECT_EQ(Text(dialog.m_lblPercent), "100%");
        EXPECT_EQ(dialog.m_pProgress->m_nPos, 100);
        EXPECT_EQ(Text(dialog.m_lblTime), Res(6167) + " : 00:00:02  ") << "55 frames last 2.2 s";
        EXPECT_EQ(Text(dialog.m_btnMain), Res(6097));
        EXPECT_EQ(Text(dialog.m_btnCancel), Res(6544));
        EXPECT_TRUE(dialog.m_pDoneMessage->m_nVisible);
        EXPECT_FALSE(ui::IsWindowEnabled(dialog.m_chkPreview.GetSafeHwnd()));
        std::vector<CVXWString> opened;
        ZE_SetDesktopOpener([&](const CVXWString& path) { return opened.push_back(path), true; });
        Click(dialog, CZEExportProgressDlg::ID_MAIN);
        ZE_SetDesktopOpener(nullptr);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(ZE_ToUtf8(opened[0]), file) << "Play opens the result";
        Click(dialog, CZEExportProgressDlg::ID_CANCEL);
    }));
    EXPECT_FALSE(m_frame->IsExporting());
    EXPECT_EQ(fs::path(file).parent_path(), m_out.Path());
    const vxtest::ProbeResult probe = vxtest::Probe(file);
    ASSERT_FALSE(probe.streams.empty()) << file;
    EXPECT_EQ(probe.streams[0], (std::pair<std::string, std::string>{"video", "h264"}));
    EXPECT_EQ(probe.videoFrames, 55);
}

TEST_F(FrameExport, APresetOrARateChosenInTheDialogIsTheFilesRate)
{
    // Five frames at the project's 25 fps: 0.2 s, whatever rate the file has
    // (the HD preset's frames go through the software rasteriser).
    MakeTimeline(5);
    // The video page through Advanced, its rate chosen from the list or typed.
    auto onVideoPage = [](CZEExportDlg& dialog, const std::function<void(CZEExportSetVideoDlg&)>& act) {
        ui::testkit::OnNextModal([&](ui::HWND handle) {
            auto* settings = dynamic_cast<CZEExportSetDlg*>(ui::Wnd::FromHandle(handle));
            ASSERT_NE(settings, nullptr);
            act(*settings->GetTabDlg()->GetVideoPage());
            settings->OnOK();
        });
        dialog.OnAdvanced();
        ui::testkit::OnNextModal(nullptr);
    };
    struct Case {
        const char* name;
        std::function<void(CZEExportDlg&)> choose;
        int width, height;
        const char* rate; // ffprobe's r_frame_rate
        int frames;       // 0: not counted
    };
    const Case cases[] = {
        {"hd-preset",
         [](CZEExportDlg& dialog) {
             dialog.GetPresetWnd()->SelectCategory(4);
             dialog.GetPresetWnd()->ApplyPreset(4, false);
         },
         1280, 720, "30/1", 6},
        {"listed-50",
         [&](CZEExportDlg& dialog) { onVideoPage(dialog, [](CZEExportSetVideoDlg& page) { page.OnFrameRateChanged(6); }); },
         160, 90, "50/1", 10},
        {"typed-23.5",
         [&](CZEExportDlg& dialog) {
             onVideoPage(dialog, [](CZEExportSetVideoDlg& page) {
                 page.OnFrameRateChanged(ZE_FRAMERATE_CUSTOM);
                 page.m_edtRate.SetWindowText(u"23.5");
                 page.OnFrameRateTyped();
                 page.OnFrameRateLeft();
             });
         },
         160, 90, "47/2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        bool opened = false;
        ui::testkit::OnNextModal([&](ui::HWND handle) {
            ui::testkit::DrainPosted();
            auto* dialog = dynamic_cast<CZEExportDlg*>(ui::Wnd::FromHandle(handle));
            ASSERT_NE(dialog, nullptr);
            opened = true;
            c.choose(*dialog);
            ui::testkit::OnNextModal([&](ui::HWND) {
                ASSERT_NE(m_frame->m_pExportProgressDlg, nullptr);
                CZEExportProgressDlg& progress = *m_frame->m_pExportProgressDlg;
                file = ZE_ToUtf8(progress.GetOutputPath());
                // The limit only catches a hung encoder: 1280 × 720 goes
                // through the software rasteriser.
                ASSERT_TRUE(WaitForDone(progress, std::chrono::seconds(900)));
                Click(progress, CZEExportProgressDlg::ID_CANCEL);
            });
            ui::SendMessage(handle, ui::WM_COMMAND, 1, 0);
        });
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT);
        ui::testkit::OnNextModal(nullptr);
        ASSERT_TRUE(opened);
        ASSERT_FALSE(file.empty()) << "no progress dialog";
        const vxtest::ProbeResult probe = vxtest::Probe(file);
        ASSERT_FALSE(probe.streams.empty()) << file;
        EXPECT_EQ(probe.streams[0], (std::pair<std::string, std::string>{"video", "h264"}));
        EXPECT_EQ(probe.width, c.width);
        EXPECT_EQ(probe.height, c.height);
        EXPECT_EQ(probe.rate, c.rate);
        if (c.frames)
            EXPECT_EQ(probe.videoFrames, c.frames);
        EXPECT_NEAR(probe.duration, 0.2, 0.1);
        EXPECT_EQ(m_manager->GetPlant()->GetEngine()->GetFPS(), 25.0) << "the project keeps its rate";
        fs::remove(file);
    }
}

TEST_F(FrameExport, PauseHoldsTheEncoderAndCancelAsksFirst)
{
    MakeTimeline();
    std::string file;
    // Paused, then Cancel and Cancel in the question: the export runs on.
    ASSERT_TRUE(ExportFromMenu([&](CZEExportProgressDlg& dialog) {
        file = ZE_ToUtf8(dialog.GetOutputPath());
        Click(dialog, CZEExportProgressDlg::ID_MAIN);
        EXPECT_EQ(Text(dialog.m_btnMain), Res(6159));
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDCANCEL});
        Click(dialog, CZEExportProgressDlg::ID_CANCEL);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(Text(dialog.m_btnMain), Res(6801)) << "running again";
        ASSERT_TRUE(WaitForDone(dialog));
        Click(dialog, CZEExportProgressDlg::ID_CANCEL);
    }));
    EXPECT_EQ(vxtest::Probe(file).videoFrames, 10);

    // Cancel and OK: result 2, the partial file removed, the project as it was.
    // Ten frames may all be written before the click on a busy machine (and
    // Cancel is then the Close of a finished export): four clips of 60
    // frames follow, so that the export still runs when Cancel is clicked.
    fs::remove(file);
    CZEMediaData* media = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(media, nullptr);
    for (int clip = 1; clip < 5; ++clip) {
        int index = clip;
        CZETrackData* record = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, index, 0, 59);
        ASSERT_NE(record, nullptr);
        m_extraClips.emplace_back(index, record);
    }
    const std::string project = (m_out.Path() / "kept.qvxp").string();
    const CVXWString projectPath = ZE_FromUtf8(project.c_str());
    ASSERT_TRUE(m_frame->SaveProject(projectPath.GetString()));
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string saved = bytes(project);
    ASSERT_FALSE(saved.empty());
    bool ended = false;
    ASSERT_TRUE(ExportFromMenu([&](CZEExportProgressDlg& dialog) {
        file = ZE_ToUtf8(dialog.GetOutputPath());
        ASSERT_TRUE(vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return fs::exists(file);
        }));
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        Click(dialog, CZEExportProgressDlg::ID_CANCEL);
        EXPECT_EQ(answers.Shown().size(), 1u) << "the export still ran and asked first";
        ended = !ui::IsWindowEnabled(dialog.m_btnCancel.GetSafeHwnd());
    }));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(fs::exists(file)) << file;
    ASSERT_TRUE(m_frame->SaveProject(projectPath.GetString()));
    EXPECT_EQ(bytes(project), saved);
}

// An export onto a disk that takes no more (the process may write no file
// past 2 KB, as a full disk refuses): the encoder's write failure ends the
// export with its message instead of a hang at the last percent, the
// unfinished file is removed before the message says so and the saved
// project is as it was.
TEST_F(FrameExport, AnExportTheDiskCannotTakeEndsWithItsMessageAndLeavesNoFile)
{
    MakeTimeline(55);
    const std::string project = (m_out.Path() / "kept.qvxp").string();
    const CVXWString projectPath = ZE_FromUtf8(project.c_str());
    ASSERT_TRUE(m_frame->SaveProject(projectPath.GetString()));
    const std::string saved = [&] {
        std::ifstream in(project, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Past the limit a write fails with EFBIG (the signal it would raise is
    // ignored).
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*signalBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    std::string file;
    std::vector<ui::kit::ShownMessageBox> shown;
    bool closed = false, fileWhileShown = true, encodingWhileShown = true;
    ASSERT_TRUE(ExportFromMenu([&](CZEExportProgressDlg& dialog) {
        file = ZE_ToUtf8(dialog.GetOutputPath());
        rlimit small = before;
        small.rlim_cur = 2 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        // The message says the unfinished file was removed: so it is, and the
        // encoder has stopped, while the message shows.
        ui::testkit::MessageBoxAnswers answers({}, [&](const ui::kit::ShownMessageBox&) {
            fileWhileShown = fs::exists(file);
            encodingWhileShown = m_plant->CallCommand("IsEncodeStopped", VXValue()).intValue == 0;
            return int(ui::kit::IDOK);
        });
        closed = vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return !answers.Shown().empty() || dialog.IsDone();
        }, std::chrono::seconds(300));
        setrlimit(RLIMIT_FSIZE, &before);
        shown = answers.Shown();
        // The dialog ended itself with the cancel's result once the box was
        // answered; a dialog still running is closed as the test ends.
        if (dialog.IsDone())
            Click(dialog, CZEExportProgressDlg::ID_CANCEL);
    }));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    ASSERT_TRUE(closed) << "the export neither ended nor failed";
    ASSERT_EQ(shown.size(), 1u) << "no message";
    EXPECT_EQ(ZE_ToUtf8(shown[0].text.c_str()), Res(CZEExportProgressDlg::kWriteFailedText));
    EXPECT_FALSE(fileWhileShown) << "the message said the file was removed while it was still there";
    EXPECT_FALSE(encodingWhileShown) << "the encoder still ran under the message";
    EXPECT_FALSE(m_frame->IsExporting());
    EXPECT_FALSE(fs::exists(file)) << file;
    ASSERT_TRUE(m_frame->SaveProject(projectPath.GetString()));
    std::ifstream in(project, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
}

TEST_F(FrameExport, SnapshotsTakeFreeNamesAndTheQuickExportWritesTheRateAsAFraction)
{
    // The quick export's fixed settings carry the profile's rate as a fraction
    // (the rate changes on an empty timeline: nothing plays while it does).
    struct Case {
        double rate;
        int numerator, denominator;
    };
    const int size[2] = {160, 90};
    for (const Case& c : {Case{30000.0 / 1001.0, 30000, 1001}, Case{25.0, 25000000, 1000000}}) {
        SCOPED_TRACE(c.rate);
        m_manager->ChangeProfile(size, c.rate, false);
        std::unique_ptr<CZEEIFObjProperty> set(m_manager->GetPlant()->CreateNewProperty());
        ZE_SetQuickExportProperties(m_manager->GetPlant(), set.get());
        EXPECT_EQ(ZE_PropGetInt(set.get(), "frame_rate_num"), c.numerator);
        EXPECT_EQ(ZE_PropGetInt(set.get(), "frame_rate_den"), c.denominator);
        EXPECT_EQ(ZE_PropGetText(set.get(), "vcodec"), "H264(CPU)");
        EXPECT_EQ(ZE_PropGetText(set.get(), "width"), "160");
        EXPECT_EQ(ZE_PropGetText(set.get(), "f"), "mp4");
    }

    MakeTimeline();
    const fs::path folder = m_out.Path() / "shots" / "deep";
    Settings().SetValue(4, 4, ZE_FromUtf8(folder.c_str()));
    Settings().SetValue(4, 5, uint8_t(3));
    Settings().SetValue(5, 9, CVXWString());
    for (int i = 0; i < 3; ++i)
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SNAPSHOT);
    for (const char* name : {"Snapshot.png", "Snapshot_01.png", "Snapshot_02.png"}) {
        const QImage shot(QString::fromUtf8((folder / name).c_str()));
        EXPECT_EQ(shot.size(), QSize(160, 90)) << name;
    }
}

// With "add snapshots to the media library" set, a snapshot comes into the
// media bin and the contents show the media page; unset, it stays a file.
TEST_F(FrameExport, ASnapshotJoinsTheMediaLibraryWhenTheSettingSaysSo)
{
    MakeTimeline();
    CZEMediaDlg* bin = m_frame->MediaBin();
    ASSERT_NE(bin, nullptr);
    const fs::path folder = m_out.Path() / "library";
    Settings().SetValue(4, 4, ZE_FromUtf8(folder.c_str()));
    Settings().SetValue(4, 5, uint8_t(3));
    Settings().SetValue(5, 9, CVXWString());
    for (const int add : {0, 1}) {
        SCOPED_TRACE(add);
        Settings().SetValue(5, 10, int32_t(add));
        const int items = bin->GetMediaList()->GetItemCount();
        // Another page first, so the switch to the media page shows.
        if (add)
            m_frame->m_pContents->GetContentsWnd()->ShowPage(1);
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SNAPSHOT);
        ui::testkit::DrainPosted();
        const fs::path shot = folder / (add ? "Snapshot_01.png" : "Snapshot.png");
        ASSERT_TRUE(fs::exists(shot)) << shot;
        EXPECT_EQ(bin->IsInPool(ZE_FromUtf8(shot.c_str()).GetString()), add == 1);
        EXPECT_EQ(bin->GetMediaList()->GetItemCount(), items + add);
        if (add) {
            EXPECT_EQ(m_frame->m_pContents->GetContentsWnd()->GetTabDlg()->GetActivePage(), 0) << "the media page";
        }
    }
}

// In producer mode the snapshot saves the producer's shown frame, at the
// project's size, not the timeline's; the player tells the frame whether a
// snapshot can be taken (command 43): with a producer shown yes, with none
// no, and the frame keeps what it was told.
TEST_F(FrameExport, InProducerModeTheSnapshotSavesTheProducersShownFrame)
{
    MakeTimeline();
    const std::string video = vxtest::Media::HueTurn();
    CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(video.c_str()).GetString(), -1, -1);
    ASSERT_NE(media, nullptr);
    const fs::path folder = m_out.Path() / "producer";
    Settings().SetValue(4, 4, ZE_FromUtf8(folder.c_str()));
    Settings().SetValue(4, 5, uint8_t(3));
    Settings().SetValue(5, 9, CVXWString());
    auto pumpUntil = [](auto done) {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return done();
        }, std::chrono::seconds(300));
    };
    CZEPlayTarget* target = m_plant->GetPlayTarget();

    m_manager->SetPreviewMode(ZE_PREVIEW_PRODUCER, nullptr, nullptr);
    ui::testkit::DrainPosted();
    EXPECT_EQ(m_frame->GetSnapshotState(), 0) << "nothing shown";
    m_manager->SetPreviewMode(ZE_PREVIEW_PRODUCER, media->GetProducer(nullptr), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !target->IsStale(); })) << "the producer's first frame";
    EXPECT_EQ(m_frame->GetSnapshotState(), 1);
    constexpr int kFrame = 30;
    m_manager->SeekTo(kFrame, 2, false);
    ASSERT_TRUE(pumpUntil([&] { return target->GetPosition() == kFrame; }));

    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SNAPSHOT);
    const QImage shot(QString::fromUtf8((folder / "Snapshot.png").c_str()));
    ASSERT_EQ(shot.size(), QSize(160, 90));
    auto difference = [&](const std::string& png) {
        const QImage a = shot.convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32).scaled(a.size());
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        return sum / (3.0 * a.width() * a.height());
    };
    const double same = difference(vxtest::Media::FrameOf(video, kFrame));
    EXPECT_LE(same, 10.0) << "the producer's frame " << kFrame;
    EXPECT_GE(difference(vxtest::Media::FrameOf(video, kFrame - 25)), 3.0 * same + 5.0) << "not another of its frames";
    EXPECT_EQ(m_plant->GetPreviewMode(), ZE_PREVIEW_PRODUCER) << "the preview stays on the producer";
    EXPECT_EQ(target->GetPosition(), kFrame);
}

TEST_F(FrameExport, TheQuickExportWritesMp4ForAVideoClipAndMp3ForAnAudioClipAndCtrlESavesThenExports)
{
    // Ten frames of video, 0.4 s of tone: the software rasteriser is slow.
    ASSERT_NE(frametest::LoadSmallVideo(m_manager), nullptr);
    const std::string clip = vxtest::Media::Make(
        "testsrc2_10.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-frames:v", "10", "-c:v",
                            "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    CZEMediaData* video = m_manager->LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
    ASSERT_NE(video, nullptr);
    const std::string tone = vxtest::Media::Make(
        "tone_04s.m4a", {"-f", "lavfi", "-i", "sine=frequency=440:duration=0.4", "-c:a", "aac"});
    CZEMediaData* audio = m_manager->LoadMediaFile(ZE_FromUtf8(tone.c_str()).GetString(), -1, -1);
    ASSERT_NE(audio, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        int kind;
        CZEMediaData* media;
        std::pair<std::string, std::string> stream;
    };
    for (const Case& c : {Case{0, video, {"video", "h264"}}, Case{1, audio, {"audio", "mp3"}}}) {
        SCOPED_TRACE(c.kind);
        window->SetActiveTrackAt(c.kind, 0);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({c.media}, 0));
        window->GetTrackRow(c.kind, 0)->SelectItem(0, 0x22, false);
        ui::testkit::DrainPosted();
        const std::string file = RunToTheEnd(
            [&] { m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT_CLIP); });
        ASSERT_FALSE(file.empty()) << "no progress dialog";
        EXPECT_EQ(fs::path(file).parent_path(), m_out.Path());
        EXPECT_EQ(fs::path(file).extension(), c.kind == 0 ? ".mp4" : ".mp3");
        const vxtest::ProbeResult probe = vxtest::Probe(file);
        ASSERT_FALSE(probe.streams.empty()) << file;
        EXPECT_EQ(probe.streams[0], c.stream);
    }

    // Ctrl+E: the untitled project is saved where the user says, then the
    // export dialog and the progress run.
    Settings().SetValue(3, 3, uint8_t(0));
    const std::string project = (m_out.Path() / "ctrl-e.qvxp").string();
    ui::testkit::AnswerNextFileDialog(QString::fromStdString(project).toStdU16String());
    std::string file;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ui::testkit::DrainPosted();
        ui::testkit::OnNextModal([&](ui::HWND) {
            file = ZE_ToUtf8(m_frame->m_pExportProgressDlg->GetOutputPath());
            ASSERT_TRUE(WaitForDone(*m_frame->m_pExportProgressDlg));
            Click(*m_frame->m_pExportProgressDlg, CZEExportProgressDlg::ID_CANCEL);
        });
        ui::SendMessage(dialog, ui::WM_COMMAND, 1, 0);
    });
    ui::SetFocus(*m_frame);
    frametest::TypeKey(m_frame.get(), Qt::Key_E, Qt::ControlModifier);
    ui::testkit::OnNextModal(nullptr);
    EXPECT_TRUE(fs::exists(project));
    ASSERT_FALSE(file.empty()) << "Ctrl+E opened no export";
    EXPECT_EQ(vxtest::Probe(file).streams.at(0).second, "h264");
}

} // namespace
