// The player pane over the real engine (SDL's dummy audio, Mesa's software
// rasteriser): a two-second clip whose hue turns is shown in timeline mode;
// its pictures reach the preview window and match ffmpeg's frames; the
// transport buttons follow the position and the play state; play restarts at
// the section start from the end, and the engine's end repeats or pauses;
// a resize renders at the new size; the window goes cleanly while playing;
// the engine's reports about a source the preview has left change nothing.
#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>

#include "PlantTestSupport.h"
#include "PlayerTestSupport.h"

#include "EngineTestServices.h"
#include "IVXHostTarget.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"
#include "ZEImageHelpers.h"
#include "ZEPlaySectionCtrl.h"

namespace {

using namespace playertest;
using plantest::FrameRecorder;
using plantest::Posted;

const bool g_dummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

// Mean absolute difference per channel (0-255) of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b)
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

class PlayerEngine : public vxtest::MltTest {
protected:
    static void SetUpTestSuite()
    {
        vxtest::MltEnvironment::Start();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        s_frame = new FrameRecorder;
        s_plant = CZEClipPlant::Create(s_frame);
    }
    static void TearDownTestSuite()
    {
        delete s_plant;
        s_plant = nullptr;
        delete s_frame;
        s_frame = nullptr;
        ui::testkit::DrainPosted();
    }
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        ASSERT_NE(s_plant, nullptr);
        m_env = std::make_unique<PlayerEnvironment>();
        m_manager = std::make_unique<CZEClipMgr>(s_plant);
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 700, 560);
        // Small: the software rasteriser draws every picture at the window's size.
        m_player = MakePlayer(*m_parent, 360, 300);
        m_player->SetClipManager(m_manager.get());
        m_player->SetPlant(s_plant);
        m_player->GetPreviewPanel()->SetContentSize(160, 90);
        m_manager->SetWindows(nullptr, nullptr, m_player.get());
        Engine()->SetPreviewWindow(static_cast<IVXHostTarget*>(m_player->GetPreviewWnd()), 0, 0);
        // What the main frame does with the plant's reports.
        s_frame->onMessage = [this](const Posted& p) {
            if (!m_player)
                return;
            if (p.message == ui::ZE_ENGINE_EVENT && p.wParam != ZE_ENGINE_EVT_EXPORT_PROGRESS) {
                if (p.wParam == ZE_ENGINE_EVT_FRAME_SHOWN)
                    if (const auto* target = reinterpret_cast<const CZEPlayTarget*>(p.lParam); target && !target->IsStale())
                        m_shown.push_back(target->GetPosition());
                m_manager->OnEngineEvent(int(p.wParam), intptr_t(p.lParam));
            } else if (p.message == ui::ZE_FRAME_COMMAND && p.wParam == ZE_FRAME_CMD_REFRESH_PLAYER) {
                Panel().OnPreviewModeChanged();
            } else if (p.message == ui::ZE_FRAME_COMMAND && p.wParam == ZE_FRAME_CMD_PLAY_STATE) {
                Panel().ChangePlayState(int(p.lParam), 0);
            }
        };
    }
    void TearDown() override
    {
        ReleasePlayer();
        s_frame->onMessage = nullptr;
        if (m_clip)
            m_manager->RemoveTrackClip(0, 0, m_clip);
        // The engine outlives this test's manager: the tracks it added go
        // too, or the next manager's track 0 would name a leftover track of
        // the engine's (a track clip's preview then hid its own track).
        while (m_manager->GetVideoTracks().GetCount() > 0)
            m_manager->RemoveTrack(m_manager->GetVideoTracks(), 0, 0);
        m_manager.reset();
        s_frame->Take();
        s_plant->ClearFlags(0xFF);
        m_parent.reset();
        m_env.reset();
    }
    // As the main frame lets the panes go: pause, clear the engine's window.
    void ReleasePlayer()
    {
        if (!m_player)
            return;
        if (s_plant->GetPlayState() == ZE_PLAY_PLAYING)
            s_plant->Pause();
        Engine()->SetPreviewWindow(nullptr, 0, 0);
        m_manager->SetWindows(nullptr, nullptr, nullptr);
        s_plant->ShowProducer(nullptr);
        m_player.reset();
        ui::testkit::DrainPosted();
    }
    CVXInterface* Engine() const { return s_plant->GetEngine(); }
    CZEPlayerCtrlPanel& Panel() { return *m_player->GetCtrlPanel(); }
    CZEPreviewWnd& Window() { return *m_player->GetPreviewWnd(); }

    // Long limits: the software rasteriser under the sanitizer on a busy
    // machine draws a few pictures a second.
    template <typename Done>
    bool PumpUntil(Done done)
    {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return done();
        }, std::chrono::seconds(300));
    }
    // The hue-turning clip on video track 0, shown in timeline mode.
    void ShowClip()
    {
        m_video = vxtest::Media::HueTurn();
        m_media = m_manager->LoadMediaFile(ZE_FromUtf8(m_video.c_str()).GetString(), -1, -1);
        ASSERT_NE(m_media, nullptr);
        ASSERT_NE(m_manager->AppendTrack(0), nullptr);
        int clip = 0;
        m_clip = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, m_media, 0, clip, 0, 49);
        ASSERT_NE(m_clip, nullptr);
        const int start = 0;
        m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
        ASSERT_TRUE(PumpUntil([&] { return Window().GetPaintedCount() > 0 && !m_shown.empty(); }))
            << "the first picture is painted";
        ASSERT_EQ(Panel().m_section.m_nMax, 49);
    }
    // Seeks to frame n and waits until it is shown and painted (the engine
    // reports a shown frame before it draws it).
    void ShowFrame(int n)
    {
        m_shown.clear();
        const int painted = Window().GetPaintedCount();
        Panel().SeekTo(n, 0);
        ASSERT_TRUE(PumpUntil([&] { return !m_shown.empty() && m_shown.back() == n && Window().GetPaintedCount() > painted; }))
            << n;
    }
    QImage Shown() { return ui::GetWindowSurface(Window().GetSafeHwnd())->copy(); }
    QImage Reference(int n)
    {
        return QImage(QString::fromStdString(vxtest::Media::FrameOf(m_video, n)))
            .scaled(Window().GetPixelSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    static inline FrameRecorder* s_frame = nullptr;
    static inline CZEClipPlant* s_plant = nullptr;
    std::unique_ptr<PlayerEnvironment> m_env;
    std::unique_ptr<CZEClipMgr> m_manager;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::unique_ptr<CZEPlayerWnd> m_player;
    std::vector<int> m_shown;
    std::string m_video;
    CZEMediaData* m_media = nullptr; // the manager's
    CZETrackData* m_clip = nullptr; // the test's, removed at the end
};

// The engine's picture in the window: not black after the first frame; at a
// paused frame it matches ffmpeg's frame scaled to the shown size, and not
// the frame a second later; a resize renders at the new size.
TEST_F(PlayerEngine, TheWindowShowsTheEnginesPictureOfTheFrame)
{
    ShowClip();
    const QImage first = Shown();
    ASSERT_FALSE(first.isNull());
    {
        QImage black(first.size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        EXPECT_GT(MeanDifference(first, black), 20.0) << "not black";
    }
    constexpr int kFrame = 10;
    ShowFrame(kFrame);
    const QImage shown = Shown();
    const double same = MeanDifference(shown, Reference(kFrame));
    const double later = MeanDifference(shown, Reference(kFrame + 25));
    EXPECT_LE(same, 10.0);
    EXPECT_GE(later, 3.0 * same);
    EXPECT_GT(later, 10.0);

    // A resize renders at the new size.
    m_player->MoveWindow(0, 0, 400, 320, ui::TRUE);
    const QSize resized = Window().GetPixelSize();
    ASSERT_NE(resized, shown.size());
    ASSERT_TRUE(PumpUntil([&] { return Window().GetLastPictureSize() == resized; }));
    EXPECT_LE(MeanDifference(Shown(), Reference(kFrame)), 10.0);
}

// The buttons by position and state: playing leaves only play/pause; paused
// at the start the backward pair is off, at the end the forward pair; a
// stop hides the object frame (reason 2), a pause shows it.
TEST_F(PlayerEngine, TheTransportFollowsThePositionAndThePlayState)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    auto on = [](const CZEImageButton& b) { return ui::IsWindowEnabled(b.GetSafeHwnd()) != ui::FALSE; };
    const struct {
        int position, state;
        bool start, back, play, forward, end, repeat;
    } cases[] = {
        {0, ZE_PLAY_PAUSED, false, false, true, true, true, true},
        {20, ZE_PLAY_PAUSED, true, true, true, true, true, true},
        {49, ZE_PLAY_PAUSED, true, true, true, false, false, true},
        {20, ZE_PLAY_PLAYING, false, false, true, false, false, false},
        {20, ZE_PLAY_NONE, true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " in state " + std::to_string(c.state));
        panel.m_section.SetPos(c.position);
        panel.UpdatePlayButtons(c.state);
        EXPECT_EQ(on(panel.m_start), c.start);
        EXPECT_EQ(on(panel.m_back), c.back);
        EXPECT_EQ(on(panel.m_play), c.play);
        EXPECT_EQ(on(panel.m_forward), c.forward);
        EXPECT_EQ(on(panel.m_end), c.end);
        EXPECT_EQ(on(panel.m_repeat), c.repeat);
        EXPECT_EQ((m_player->GetFrameHideReasons() & 2) != 0, c.state != ZE_PLAY_PAUSED);
        EXPECT_EQ(m_player->GetPlayState(), c.state == ZE_PLAY_PLAYING ? ZE_PLAY_PLAYING : ZE_PLAY_PAUSED);
    }
    // Nothing to play: a range of one frame turns everything off.
    panel.m_section.SetRange(0, 0, -1, false);
    panel.UpdatePlayButtons(ZE_PLAY_PAUSED);
    for (const CZEImageButton* b : {&panel.m_start, &panel.m_back, &panel.m_play, &panel.m_forward, &panel.m_end,
                                    &panel.m_repeat})
        EXPECT_FALSE(on(*b));
}

// Play at the last frame restarts at the section start, elsewhere it plays
// on; the engine's end pauses without repeat and starts again with it. Each
// run starts near where it is looked at: the software rasteriser is slow.
TEST_F(PlayerEngine, PlayRestartsFromTheEndAndTheEndRepeatsOrPauses)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    auto playFrom = [&](int frame) {
        ShowFrame(frame);
        m_shown.clear();
        panel.OnCommand(ZE_PLAYER_ID_PLAY); // plays once the sought frame is shown
        return PumpUntil([&] { return !m_shown.empty() && s_plant->GetPlayState() == ZE_PLAY_PLAYING; });
    };
    auto pause = [&] {
        panel.OnCommand(ZE_PLAYER_ID_PLAY);
        return PumpUntil([&] { return s_plant->GetPlayState() == ZE_PLAY_PAUSED; });
    };
    ASSERT_TRUE(playFrom(49));
    EXPECT_LT(m_shown.front(), 25) << "restarted at the section start";
    ASSERT_TRUE(pause());
    ASSERT_TRUE(playFrom(20));
    EXPECT_GE(m_shown.front(), 20) << "plays on from the position";
    ASSERT_TRUE(pause());

    // Without repeat the end pauses.
    ASSERT_TRUE(playFrom(45));
    ASSERT_TRUE(PumpUntil([&] { return s_plant->GetPlayState() == ZE_PLAY_PAUSED; })) << "the end pauses";
    EXPECT_EQ(m_player->GetPlayState(), ZE_PLAY_PAUSED);

    // With repeat the end starts again at the section start.
    panel.OnCommand(ZE_PLAYER_ID_REPEAT);
    ASSERT_TRUE(s_plant->GetPlayTarget()->IsRepeat());
    ASSERT_TRUE(playFrom(45));
    bool wrapped = false;
    ASSERT_TRUE(PumpUntil([&] {
        for (size_t i = 1; i < m_shown.size(); ++i)
            wrapped = wrapped || m_shown[i] < m_shown[i - 1];
        return wrapped;
    })) << "the end started again at the section start";
    EXPECT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING);
    // Repeat turns off while paused (the button is off while playing): the
    // play target keeps it for the next test.
    ASSERT_TRUE(pause());
    panel.OnCommand(ZE_PLAYER_ID_REPEAT);
    EXPECT_FALSE(s_plant->GetPlayTarget()->IsRepeat());
}

// The preview modes' looks: the timeline (2) gives the transport its
// timeline start and end pictures; the object frames (5) show the overlay
// button and the track clip (6) the placed-tracks button, each hidden in the
// other modes; a press on a shown mode button turns its look and state over.
TEST_F(PlayerEngine, PreviewModesGiveTheirTransportLooksAndModeButtons)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    const auto shows = [](const CZEImageButton& button, int id) {
        const QImage* shown = button.ChooseImage(0, nullptr);
        const ZEImagePtr expected = ZE_LoadPngResource(id);
        return shown && expected && !shown->isNull() && *shown == *expected;
    };
    const auto visible = [](const ui::Wnd& w) { return ui::IsWindowVisible(w.GetSafeHwnd()) != ui::FALSE; };
    CVXIFObject* trackClip = Engine()->GetTrackClip(m_manager->GetClipTrack(0, 0)->m_pTrack, 0);
    ASSERT_NE(trackClip, nullptr);
    const struct {
        int mode;
        int start, end;
        bool overlay, placed;
    } cases[] = {
        {ZE_PREVIEW_OBJECT_FRAMES, 2886, 2866, true, false},
        {ZE_PREVIEW_TRACK_CLIP, 2886, 2866, false, true},
        {ZE_PREVIEW_TIMELINE, 2882, 2862, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        const int start = 0;
        if (c.mode == ZE_PREVIEW_OBJECT_FRAMES)
            m_manager->PreviewObjectFrames(m_media);
        else if (c.mode == ZE_PREVIEW_TRACK_CLIP)
            m_manager->PreviewClipAt(0, trackClip, 0, 0);
        else
            m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
        ui::testkit::DrainPosted();
        ASSERT_EQ(s_plant->GetPreviewMode(), c.mode);
        EXPECT_TRUE(shows(panel.m_start, c.start));
        EXPECT_TRUE(shows(panel.m_end, c.end));
        EXPECT_EQ(visible(panel.m_overlay), c.overlay);
        EXPECT_EQ(visible(panel.m_placed), c.placed);
        EXPECT_EQ((panel.m_nModeButtons & ZE_MODEBTN_OVERLAY_SHOWN) != 0, c.overlay);
        EXPECT_EQ((panel.m_nModeButtons & ZE_MODEBTN_PLACED_SHOWN) != 0, c.placed);
        if (c.overlay) {
            EXPECT_TRUE(shows(panel.m_overlay, 897));
            panel.OnCommand(ZE_PLAYER_ID_OVERLAY);
            EXPECT_NE(panel.m_nModeButtons & ZE_MODEBTN_OVERLAY_PRESSED, 0);
            EXPECT_TRUE(shows(panel.m_overlay, 956));
            panel.OnCommand(ZE_PLAYER_ID_OVERLAY);
            EXPECT_EQ(panel.m_nModeButtons & ZE_MODEBTN_OVERLAY_PRESSED, 0);
            EXPECT_TRUE(shows(panel.m_overlay, 897));
        }
        if (c.placed) {
            EXPECT_TRUE(shows(panel.m_placed, 900));
            panel.OnCommand(ZE_PLAYER_ID_PLACED);
            EXPECT_EQ(panel.m_nModeButtons & ZE_MODEBTN_PLACED_NORMAL, 0);
            EXPECT_TRUE(shows(panel.m_placed, 957));
            panel.OnCommand(ZE_PLAYER_ID_PLACED);
            EXPECT_NE(panel.m_nModeButtons & ZE_MODEBTN_PLACED_NORMAL, 0);
            EXPECT_TRUE(shows(panel.m_placed, 900));
        }
    }
    Engine()->ReleaseObject(&trackClip);
}

// The placed-tracks button reaches the engine: a clip of the lower track
// previewed on its own (mode 6) hides the track above it, whose clip covers
// the whole picture; the button's press shows that track again and the next
// press hides it.
TEST_F(PlayerEngine, ThePlacedTracksButtonShowsAndHidesTheTracksAbove)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    const std::string upper = vxtest::Media::Make(
        "testsrc2_60.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-frames:v", "60", "-c:v",
                            "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(upper.c_str()).GetString(), -1, -1);
    ASSERT_NE(media, nullptr);
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int index = 0;
    CZETrackData* above = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 1, media, 0, index, 0, 49);
    ASSERT_NE(above, nullptr);
    constexpr int kFrame = 20;
    const QImage lower = Reference(kFrame);
    const QImage top = QImage(QString::fromStdString(vxtest::Media::FrameOf(upper, kFrame)))
                           .scaled(Window().GetPixelSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_GT(MeanDifference(lower, top), 30.0) << "the two tracks' pictures tell apart";
    auto shows = [&](const QImage& expected) {
        return PumpUntil([&] { return MeanDifference(Shown(), expected) <= 10.0; });
    };

    CVXIFObject* trackClip = Engine()->GetTrackClip(m_manager->GetClipTrack(0, 0)->m_pTrack, 0);
    ASSERT_NE(trackClip, nullptr);
    m_manager->PreviewClipAt(0, trackClip, 0, 0);
    ui::testkit::DrainPosted();
    ASSERT_EQ(s_plant->GetPreviewMode(), ZE_PREVIEW_TRACK_CLIP);
    ShowFrame(kFrame);
    EXPECT_TRUE(shows(lower)) << "the track above is hidden";
    panel.OnCommand(ZE_PLAYER_ID_PLACED);
    EXPECT_TRUE(shows(top)) << "the track above is shown";
    panel.OnCommand(ZE_PLAYER_ID_PLACED);
    EXPECT_TRUE(shows(lower)) << "hidden again";

    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    ui::testkit::DrainPosted();
    Engine()->ReleaseObject(&trackClip);
    m_manager->RemoveTrackClip(1, 0, above);
}

// The section bar's notifications by kind and phase: the section and cursor
// kinds seek (a first move flagged, with the scrub flag and hide reason 16,
// a release ending the scrub), the mark kinds move no position; a record
// from another sender is deleted unread. ASan checks each is deleted once.
TEST_F(PlayerEngine, SectionNotificationsSeekByKindAndPhase)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    auto notify = [&](void* sender, uint8_t kind, int phase, int value, int value2) {
        auto* record = new CZENotifySectionData(sender);
        record->m_nHandle = kind;
        record->m_nPhase = phase;
        record->m_nValue = value;
        record->m_nValue2 = value2;
        panel.SendMessage(ui::ZE_CTRL_NOTIFY2, 1, reinterpret_cast<ui::LPARAM>(static_cast<CZECNotifyData*>(record)));
    };
    void* bar = static_cast<ui::Wnd*>(&panel.m_section);
    const struct {
        uint8_t kind;
        int phase, value, value2;
        int target; // -1: no seek
        bool scrubbing, hidden16;
    } cases[] = {
        {ZE_SECTION_CURSOR, ZE_DRAG_PHASE_FIRST, 12, 0, 12, true, true},
        {ZE_SECTION_CURSOR, ZE_DRAG_PHASE_MOVE, 18, 0, 18, true, true},
        {ZE_SECTION_CURSOR, ZE_DRAG_PHASE_RELEASE, 21, 0, 21, false, false},
        {ZE_SECTION_BAR, ZE_DRAG_PHASE_RELEASE, 7, 0, 7, false, false},
        {ZE_SECTION_START, ZE_DRAG_PHASE_MOVE, 5, 40, 5, false, false},
        {ZE_SECTION_END, ZE_DRAG_PHASE_RELEASE, 5, 30, 30, false, false},
        {ZE_SECTION_MARK_IN, ZE_DRAG_PHASE_MOVE, 8, 30, -1, false, false},
        {ZE_SECTION_MARK_OUT, ZE_DRAG_PHASE_RELEASE, 8, 33, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " phase " + std::to_string(c.phase));
        const int before = s_plant->GetPlayTarget()->GetPosition();
        m_shown.clear();
        notify(bar, c.kind, c.phase, c.value, c.value2);
        EXPECT_EQ((m_manager->m_nScrubFlags & 1) != 0, c.scrubbing);
        EXPECT_EQ((m_player->GetFrameHideReasons() & 16) != 0, c.hidden16);
        if (c.target >= 0) {
            // The section kinds move the bar's cursor (the cursor kinds come
            // from the bar, which moved it already); the engine shows the frame.
            if (c.kind == ZE_SECTION_START || c.kind == ZE_SECTION_END)
                EXPECT_EQ(panel.m_section.m_nCursor, c.target);
            ASSERT_TRUE(PumpUntil([&] { return s_plant->GetPlayTarget()->GetPosition() == c.target; }));
        } else {
            ui::testkit::DrainPosted();
            EXPECT_EQ(s_plant->GetPlayTarget()->GetPosition(), before) << "no seek";
        }
        if (c.phase == ZE_DRAG_PHASE_RELEASE)
            EXPECT_FALSE(s_plant->HasFlags(ZE_PLANT_QUIET_SEEK));
    }
    // Another sender's record: deleted, nothing moves.
    const int before = panel.m_section.m_nCursor;
    notify(&panel, ZE_SECTION_CURSOR, ZE_DRAG_PHASE_RELEASE, 3, 0);
    EXPECT_EQ(panel.m_section.m_nCursor, before);
}

// The snapshot button: in timeline mode by the track word's bit 1, in
// producer mode by the producer's length, off in the other modes; never
// while playing or while an item is edited (document bit 8).
TEST_F(PlayerEngine, TheSnapshotButtonFollowsModeAndState)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    CZEAppState& state = m_env->state;
    const struct {
        int32_t track, document;
        int play;
        int expected;
    } cases[] = {{1, 0, ZE_PLAY_PAUSED, 1}, {0, 0, ZE_PLAY_PAUSED, 0}, {1, 8, ZE_PLAY_PAUSED, 0},
                 {1, 0, ZE_PLAY_PLAYING, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + " " + std::to_string(c.document) + " " + std::to_string(c.play));
        state.ChangeState(ZE_WORD_TRACK, c.track, ~c.track);
        state.ChangeState(ZE_WORD_DOCUMENT, c.document, ~c.document & 0xFF);
        panel.UpdatePlayButtons(c.play);
        EXPECT_EQ(panel.m_nSnapshotState, c.expected);
        EXPECT_EQ(ui::IsWindowEnabled(panel.m_snapshot.GetSafeHwnd()) != ui::FALSE, c.expected == 1);
    }
    state.ChangeState(ZE_WORD_TRACK, 0, -1);
    state.ChangeState(ZE_WORD_DOCUMENT, 0, 8);
    panel.UpdatePlayButtons(ZE_PLAY_PAUSED);

    // The other modes, whatever the track word says: a producer of more than
    // one frame can be saved, an empty one cannot, nor can the object-frame
    // and track-clip previews. Each switch refreshes the panel.
    CVXIFObject* trackClip = Engine()->GetTrackClip(m_manager->GetClipTrack(0, 0)->m_pTrack, 0);
    ASSERT_NE(trackClip, nullptr);
    const struct {
        const char* name;
        std::function<void()> show;
        int mode;
        int expected;
    } modes[] = {
        {"producer", [&] { m_manager->SetPreviewMode(ZE_PREVIEW_PRODUCER, m_media->GetProducer(nullptr), nullptr); },
         ZE_PREVIEW_PRODUCER, 1},
        {"no producer", [&] { m_manager->SetPreviewMode(ZE_PREVIEW_PRODUCER, nullptr, nullptr); },
         ZE_PREVIEW_PRODUCER, 0},
        {"object frames", [&] { m_manager->PreviewObjectFrames(m_media); }, ZE_PREVIEW_OBJECT_FRAMES, 0},
        {"track clip", [&] { m_manager->PreviewClipAt(0, trackClip, 0, 0); }, ZE_PREVIEW_TRACK_CLIP, 0},
    };
    for (int32_t track : {0, 1}) {
        state.ChangeState(ZE_WORD_TRACK, track, ~track);
        for (const auto& m : modes) {
            SCOPED_TRACE(std::string(m.name) + ", track word " + std::to_string(track));
            m.show();
            ui::testkit::DrainPosted();
            ASSERT_EQ(s_plant->GetPreviewMode(), m.mode);
            EXPECT_EQ(panel.m_nSnapshotState, m.expected);
            EXPECT_EQ(ui::IsWindowEnabled(panel.m_snapshot.GetSafeHwnd()) != ui::FALSE, m.expected == 1);
        }
    }
    // A producer that plays cannot be saved.
    m_manager->SetPreviewMode(ZE_PREVIEW_PRODUCER, m_media->GetProducer(nullptr), nullptr);
    ui::testkit::DrainPosted();
    panel.UpdatePlayButtons(ZE_PLAY_PLAYING);
    EXPECT_EQ(panel.m_nSnapshotState, 0);
    panel.UpdatePlayButtons(ZE_PLAY_PAUSED);
    EXPECT_EQ(panel.m_nSnapshotState, 1);
    state.ChangeState(ZE_WORD_TRACK, 0, -1);
    Engine()->ReleaseObject(&trackClip);
}

// While playing, a press that no hit-test listener claims pauses; a press on
// the play button or the section bar goes another way.
TEST_F(PlayerEngine, APressElsewherePausesButNotOnThePlayButtonOrTheBar)
{
    ShowClip();
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    ASSERT_NE(tracker, nullptr);
    auto press = [&](const ui::Wnd& w) {
        ui::RECT r;
        w.GetWindowRect(&r);
        ui::MSG msg;
        msg.hwnd = w.GetSafeHwnd();
        msg.message = ui::WM_LBUTTONDOWN;
        msg.pt = ui::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        tracker->OnMouseMessage(msg);
    };
    Panel().OnCommand(ZE_PLAYER_ID_PLAY);
    ASSERT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING);
    press(Panel().m_play);
    press(Panel().m_section);
    EXPECT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING) << "claimed by the panel's hit test";
    press(*m_parent);
    EXPECT_EQ(s_plant->GetPlayState(), ZE_PLAY_PAUSED);
    EXPECT_EQ(m_player->GetPlayState(), ZE_PLAY_PAUSED);
}

// The engine reports the end of the playing timeline while the UI thread is
// busy: the report waits in the queue while the preview switches to the
// timeline at frame 10 (a new play target), the new target shows its first
// frame and the user plays it. Handled then, the old end neither pauses the
// new target nor moves it; the switch's own report is handled behind it.
TEST_F(PlayerEngine, AnEndQueuedForThePreviousTargetLeavesTheNewOneAlone)
{
    ShowClip();
    CZEPlayerCtrlPanel& panel = Panel();
    ASSERT_FALSE(s_plant->GetPlayTarget()->IsRepeat()) << "the end pauses";
    ShowFrame(45);
    // What reaches the frame is held back, in its order, as a busy UI
    // thread leaves it queued.
    std::vector<ui::MSG> held;
    auto holdUntil = [&](auto done) {
        return vxtest::WaitFor([&] {
            ui::MSG msg;
            while (ui::PeekMessage(&msg, s_frame->GetSafeHwnd(), 0, 0, ui::PM_REMOVE | ui::PM_NOYIELD))
                held.push_back(msg);
            return done();
        }, std::chrono::seconds(300));
    };
    auto holds = [&](ui::WPARAM event, ui::LPARAM argument) {
        return std::any_of(held.begin(), held.end(), [&](const ui::MSG& m) {
            return m.message == ui::ZE_ENGINE_EVENT && m.wParam == event && m.lParam == argument;
        });
    };
    panel.OnCommand(ZE_PLAYER_ID_PLAY);
    ASSERT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING);
    ASSERT_TRUE(holdUntil([&] { return holds(ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PAUSED); })) << "the end is reported";

    const int ten = 10;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &ten);
    // Where the new target stands is not asked here: a frame the paused clip
    // showed again while the switch began may be reported after it.
    ASSERT_TRUE(holdUntil([&] { return !s_plant->GetPlayTarget()->IsStale(); })) << "the new target's first frame";
    ASSERT_TRUE(s_plant->IsTargetSwitchPending());
    panel.OnCommand(ZE_PLAYER_ID_PLAY);
    ASSERT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING);

    for (ui::MSG& msg : held)
        ui::DispatchMessage(&msg);
    EXPECT_FALSE(s_plant->IsTargetSwitchPending());
    EXPECT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING) << "the old end paused the new target";
    EXPECT_EQ(m_player->GetPlayState(), ZE_PLAY_PLAYING);
    EXPECT_LT(panel.m_section.m_nCursor, 45) << "the new target stays where it plays";
    // The new target's own reports count again: its end pauses it.
    ASSERT_TRUE(PumpUntil([&] { return s_plant->GetPlayState() == ZE_PLAY_PAUSED; }));
    EXPECT_EQ(m_player->GetPlayState(), ZE_PLAY_PAUSED);
}

// The window goes while the clip plays: nothing presents into it afterwards
// and its panel has left the pop-up tracker and the state's pool.
TEST_F(PlayerEngine, ThePlayerGoesCleanlyWhilePlaying)
{
    ShowClip();
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    ASSERT_NE(tracker, nullptr);
    const int listeners = m_env->state.GetListenerPool().GetCount();
    ASSERT_GE(listeners, 1);
    Panel().OnCommand(ZE_PLAYER_ID_PLAY);
    const int painted = Window().GetPaintedCount();
    ASSERT_TRUE(PumpUntil([&] { return Window().GetPaintedCount() >= painted + 3; }));
    ASSERT_EQ(s_plant->GetPlayState(), ZE_PLAY_PLAYING);
    ReleasePlayer();
    EXPECT_TRUE(tracker->m_hitTestListeners.empty());
    EXPECT_EQ(tracker->m_pOutsideHandler, nullptr);
    EXPECT_EQ(m_env->state.GetListenerPool().GetCount(), listeners - 1);
}

} // namespace
