// The preview window of the main frame over the real engine shows what the
// timeline holds: pictures added at the cursor appear in their own colours
// (read back from the window's surface), after each edit, after a seek and
// while playing; a thumbnail rendered while the preview shows a picture
// leaves that picture alone.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "VXTextFunc.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEngineEvents.h"
#include "ZEMediaData.h"
#include "ZEMediaThumb.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZETrackDockWnd.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class PreviewFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    CZEPlayerWnd* Player() const { return m_pPreview; }
    CZETrackDockWnd* Dock() const { return m_pDock; }
};

enum class Hue { kRed, kBlue, kOther };

Hue HueOf(QRgb p)
{
    if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90)
        return Hue::kRed;
    if (qBlue(p) > 180 && qGreen(p) < 90 && qRed(p) < 90)
        return Hue::kBlue;
    return Hue::kOther;
}

const char* NameOf(Hue hue) { return hue == Hue::kRed ? "red" : hue == Hue::kBlue ? "blue" : "other"; }

class FramePreview : public frametest::EngineFrameTest<PreviewFrame> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Player(), nullptr);
        m_window = m_frame->Player()->GetPreviewWnd();
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        if (m_plant && m_plant->GetEngine()) {
            m_plant->GetEngine()->SetPreviewWindow(nullptr, 0, 0);
            m_plant->ShowProducer(nullptr);
        }
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }

    // A still picture of one colour, loaded into the clip manager.
    CZEMediaData* LoadStill(const std::string& colour)
    {
        const std::string file = vxtest::Media::Make(
            "still_" + colour + ".png", {"-f", "lavfi", "-i", "color=c=" + colour + ":s=320x180", "-frames:v", "1"});
        return m_manager->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), -1, -1);
    }

    // What the preview window's surface shows at its centre.
    QRgb Centre() const
    {
        const QImage shot = ui::testkit::Render(m_window->GetSafeHwnd());
        return shot.isNull() ? 0 : shot.pixel(shot.width() / 2, shot.height() / 2);
    }

    // Pumps the frame's messages until the preview window shows hue at its
    // centre; the hue it last showed.
    Hue WaitForHue(Hue hue)
    {
        Hue seen = Hue::kOther;
        vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            seen = HueOf(Centre());
            return seen == hue;
        }, std::chrono::seconds(60));
        return seen;
    }

    // The length of the first video track's clip at index, or -1.
    int ClipLength(int index)
    {
        CVXInterface* engine = m_manager->Engine();
        CZEClipTrack* track = m_manager->GetClipTrack(0, 0);
        CVXIFObject* clip = track ? engine->GetTrackClip(track->m_pTrack, index) : nullptr;
        int length = -1;
        if (clip)
            engine->GetPositionAndLength(clip, &length);
        engine->ReleaseObject(&clip);
        return length;
    }

    // Pumps until done() holds.
    bool PumpUntil(const std::function<bool()>& done)
    {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return done();
        });
    }

    CZEPreviewWnd* m_window = nullptr;
};

// A red and a blue picture added at the timeline cursor, as the bin's Q key
// adds them: each edit brings its picture into the preview in its own
// colour; a seek back shows the red again, and playing from the red's last
// frames passes into the blue.
TEST_F(FramePreview, PicturesAddedAtTheCursorShowInThePreviewInTheirOwnColours)
{
    CZEMediaData* red = LoadStill("red");
    CZEMediaData* blue = LoadStill("blue");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);

    // A project's profile comes first, as a load sets it; the preview rests
    // rewound at the start.
    const int size[2] = {320, 180};
    m_manager->ChangeProfile(size, 25, false);
    ui::testkit::DrainPosted();

    ASSERT_TRUE(m_frame->AddMediaToTimeline({red}, 0));
    EXPECT_EQ(NameOf(WaitForHue(Hue::kRed)), std::string("red")) << "the added picture after the edit";

    // Added at the row's end, the second picture starts where the first ends.
    ASSERT_TRUE(m_frame->AddMediaToTimeline({blue}, 0));
    const int blueStart = ClipLength(0);
    ASSERT_GT(blueStart, 0);
    m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, blueStart);
    EXPECT_EQ(NameOf(WaitForHue(Hue::kBlue)), std::string("blue")) << "the second picture at its start";

    m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, 0);
    EXPECT_EQ(NameOf(WaitForHue(Hue::kRed)), std::string("red")) << "a seek back to the first";

    // Played from just before the second, the preview passes into it.
    m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, blueStart - 2);
    EXPECT_EQ(NameOf(WaitForHue(Hue::kRed)), std::string("red")) << "the first's last frames";
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PLAYING);
    EXPECT_EQ(NameOf(WaitForHue(Hue::kBlue)), std::string("blue")) << "playing reaches the second";
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
}

// The media bin's tile and the timeline's thumbnails render their pictures
// while the preview shows one: the preview's picture stays, and a redraw of
// it still shows it.
TEST_F(FramePreview, AThumbnailRenderedWhileThePreviewShowsAPictureLeavesItAlone)
{
    CZEMediaData* red = LoadStill("red");
    CZEMediaData* blue = LoadStill("blue");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    {
        // The project has no size of its own: its question is declined.
        ui::testkit::MessageBoxAnswers decline({ui::testkit::MessageBoxAnswers::kClose});
        ASSERT_TRUE(m_frame->AddMediaToTimeline({red}, 0));
    }
    ASSERT_EQ(NameOf(WaitForHue(Hue::kRed)), std::string("red"));

    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<CZEBitmap> tile(ZE_MakeMediaThumbImage(blue->GetProducer(nullptr), blue->GetKind()));
        ASSERT_NE(tile, nullptr);
        const int presented = m_window->GetPresentedCount();
        m_plant->GetEngine()->RedrawPreview(0, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return m_window->GetPresentedCount() > presented && m_window->GetPaintedCount() > 0; }));
        ui::testkit::DrainPosted();
        EXPECT_EQ(NameOf(HueOf(Centre())), std::string("red")) << "round " << i;
    }
}

} // namespace
