// The player in the real main frame on an X server of its own (Xvfb, xcb),
// over the real engine: the hue-turning clip on video track 0, the timeline
// shown; an XTEST click on the play button found in the window-tree dump
// plays, the preview changes as the shown frames move the time on, Space
// pauses, and the paused picture on the screen is ffmpeg's frame. Runs only
// in its own process (CTest's QVFrameEngineTests.xvfb), since a process holds
// one Qt platform.
#include <cstdlib>
#include <memory>

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "../smoke/SmokeSupport.h"
#include "EngineFrame.h"
#include "EngineTestServices.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXMltTest.h"
#include "VXTextFunc.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace smoke;

double MeanRgbDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

class PlayerXvfb : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        if (!std::getenv("VX_PLAYER_XVFB"))
            GTEST_SKIP() << "runs in its own process on Xvfb (QVFrameEngineTests.xvfb)";
        m_xvfb = std::make_unique<Xvfb>();
        ASSERT_FALSE(m_xvfb->Display().empty()) << "Xvfb did not start";
        // Before the application exists: it connects to this server.
        setenv("DISPLAY", m_xvfb->Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QV_WINDOW_TREE", m_dump.File("window-tree.txt").c_str(), 1);
        vxtest::MltTest::SetUp();
        frametest::PrepareEngineFrame(true);
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(frametest::OpenEngineFrame(m_frame));
        m_input = std::make_unique<XInput>(m_xvfb->Display());
        ASSERT_TRUE(m_input->Ok());
    }
    void TearDown() override { frametest::CloseEngineFrame(m_frame, true); }
    // Long limits: the software rasteriser under the sanitizer on a busy
    // machine draws a few pictures a second.
    template <typename Done>
    bool PumpUntil(Done done)
    {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            QCoreApplication::processEvents();
            return done();
        }, std::chrono::seconds(300));
    }
    // The preview window as the X server shows it.
    QImage ScreenPreview()
    {
        CZEPreviewWnd* window = m_frame->m_pPreview->GetPreviewWnd();
        ui::RECT r;
        window->GetWindowRect(&r);
        const xcb_window_t top = FindWindow(m_input->Connection(), m_input->Root(), "Qor Vantel");
        ui::RECT frame;
        m_frame->GetWindowRect(&frame);
        const QImage all = GrabWindow(m_input->Connection(), top);
        return all.copy(r.left - frame.left, r.top - frame.top, r.Width(), r.Height());
    }

    TempDir m_dump;
    PrivateHome m_home;
    std::unique_ptr<Xvfb> m_xvfb;
    std::unique_ptr<XInput> m_input;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(PlayerXvfb, AClickOnPlayPlaysSpacePausesAndThePictureIsTheFrame)
{
    CZEClipMgr* manager = m_frame->ClipManager();
    CZEClipPlant* plant = ZE_GetClipPlant();
    ASSERT_TRUE(manager && plant);
    const int size[2] = {160, 90};
    manager->ChangeProfile(size, 25, false);
    m_frame->m_pPreview->GetPreviewPanel()->SetContentSize(160, 90);
    const std::string video = vxtest::Media::HueTurn();
    CZEMediaData* media = manager->LoadMediaFile(ZE_FromUtf8(video.c_str()).GetString(), -1, -1);
    ASSERT_NE(media, nullptr);
    ASSERT_NE(manager->AppendTrack(0), nullptr);
    int index = 0;
    CZETrackData* clip = manager->InsertTrackMedia(manager->GetVideoTracks(), 0, media, 0, index, 0, 49);
    ASSERT_NE(clip, nullptr);
    const int start = 0;
    manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    CZEPreviewWnd* preview = m_frame->m_pPreview->GetPreviewWnd();
    ASSERT_TRUE(PumpUntil([&] { return preview->GetPaintedCount() > 0; })) << "the first picture";
    ASSERT_TRUE(PumpUntil([&] { return FindWindow(m_input->Connection(), m_input->Root(), "Qor Vantel") != 0; }));
    const QImage before = ScreenPreview();

    // The play button, found as a person's tools find it, clicked by XTEST.
    const WindowLocator locator(m_dump.File("window-tree.txt"));
    std::optional<TreeWindow> play;
    ASSERT_TRUE(PumpUntil([&] { return (play = locator.Find(WindowQuery().Id(ZE_PLAYER_ID_PLAY))).has_value(); }));
    const std::optional<QPoint> at = m_input->CentreOf(locator, *play);
    ASSERT_TRUE(at.has_value());
    m_input->Click(*at);
    ASSERT_TRUE(PumpUntil([&] { return plant->GetPlayState() == ZE_PLAY_PLAYING; })) << "the click plays";
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pPreview->GetPos() >= 25; }))
        << "the time moves on: at " << m_frame->m_pPreview->GetPos() << ", play state " << plant->GetPlayState()
        << ", painted " << preview->GetPaintedCount();
    const QImage playing = ScreenPreview();
    EXPECT_GT(MeanRgbDifference(before, playing), 10.0) << "the preview changed";

    // Space pauses; the paused picture is ffmpeg's frame of the position.
    ASSERT_TRUE(m_input->Key(0x20));
    ASSERT_TRUE(PumpUntil([&] { return plant->GetPlayState() == ZE_PLAY_PAUSED; })) << "Space pauses";
    const int position = plant->GetPlayTarget()->GetPosition();
    const int painted = preview->GetPaintedCount();
    manager->SeekTo(position, 2, false); // the paused frame drawn once more, and shown
    ASSERT_TRUE(PumpUntil([&] { return preview->GetPaintedCount() > painted; }));
    QImage paused;
    const QImage reference =
        QImage(QString::fromStdString(vxtest::Media::FrameOf(video, position)))
            .scaled(preview->GetPixelSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_TRUE(PumpUntil([&] { return MeanRgbDifference(paused = ScreenPreview(), reference) <= 10.0; }))
        << "frame " << position << " on the screen differs by " << MeanRgbDifference(paused, reference);
    SaveShot(GrabWindow(m_input->Connection(), FindWindow(m_input->Connection(), m_input->Root(), "Qor Vantel")),
             "player");
    manager->RemoveTrackClip(0, 0, clip);
}

} // namespace
