// The preview controller with the real "sdl2_audio" consumer (SDL's dummy
// audio driver), real frames drawn by the graphics device into the host's
// window, and the host callback reporting them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestServices.h"
#include "PreviewTestSupport.h"
#include "VXLateDraw.h"
#include "VXMIConsumer.h"
#include "VXMIEvent.h"
#include "VXMIFilter.h"
#include "VXRTRTorProcucer.h"
#include "VXRestGate.h"
#include "VXServiceLock.h"

namespace {

using vxtest::HostCall;

class PreviewTest : public vxtest::PreviewTest {};

// A 50-frame timeline (one video track) played from 0 to its end shows its
// last positions each in order, the end included. The producer makes its end
// frame again, paused, at its out point, which the consumer shows at once and
// then purges the frames its video thread still holds (at most 16): those
// come first, each at its time. (A play from rest shows the frame on screen
// again or the one after it first: APlayFromRestShowsTheFrameAfterThePicture-
// OnScreen.)
TEST_F(PreviewTest, PlayingToTheEndShowsEveryFrameInRisingOrder)
{
    Timeline().Track(1, Timeline().Clip("color:#ff0000", 50));
    Timeline().CutToContent();
    CVXRTRTorProcucer* timeline = CVXRTRTorProcucer::GetTractorProducer(Timeline().Tractor());
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(timeline->GetOut(), 49);
    ASSERT_EQ(m_controller->ShowProducer(timeline), 1);
    EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_PAUSED);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));

    m_host.ClearCalls();
    const int droppedBefore = m_controller->GetConsumer()->GetInt("drop_count");
    LockedPlay();
    EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_PLAYING);
    const HostCall still{EVX_HOST_FRAME_SHOWN, 49, 0};
    ASSERT_TRUE(m_host.WaitFor([&still](const std::vector<HostCall>& calls) {
        return std::any_of(calls.begin(), calls.end(), [&still](const HostCall& call) {
            return call.type == EVX_HOST_PLAY_END || call == still;
        });
    }));
    // Any frame still to come (the still end may repeat): at most 5 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (size_t count = 0; count != m_host.Calls().size() && std::chrono::steady_clock::now() < deadline;) {
        count = m_host.Calls().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::vector<int> last; // the positions shown from 30 on, the still end as 49
    int stills = 0;
    for (const HostCall& call : m_host.Calls()) {
        EXPECT_EQ(call.type, EVX_HOST_FRAME_SHOWN) << "the end reported past frames not shown";
        if (call == still) {
            if (stills++ == 0)
                last.push_back(49);
        } else if (call.type == EVX_HOST_FRAME_SHOWN) {
            EXPECT_EQ(stills, 0) << "a playing frame after the still end: " << call.position;
            EXPECT_EQ(call.playing, 1) << call.position;
            if (call.position >= 30)
                last.push_back(call.position);
        }
    }
    // In rising order to the end. On a loaded machine frames go missing two
    // ways: the read-ahead drops one it cannot make in time (drop_count),
    // and the display step lets one go that is shown more than 10 ms late,
    // uncounted. So a missing frame beyond the dropped ones is allowed up to
    // half the run; a player that skips frames it had time for misses more.
    ASSERT_FALSE(last.empty());
    EXPECT_TRUE(std::is_sorted(last.begin(), last.end()) &&
                std::adjacent_find(last.begin(), last.end()) == last.end());
    EXPECT_EQ(last.back(), 49);
    const int dropped = m_controller->GetConsumer()->GetInt("drop_count") - droppedBefore;
    EXPECT_LE(20 - int(last.size()), dropped + 10) << "frames from 30 on missing beyond the dropped ones";

    // The frames were drawn into the host's window.
    EXPECT_GT(m_controller->GetDrawnCount(), 0);
    const QImage picture = m_host.LastPicture();
    ASSERT_FALSE(picture.isNull());
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
}

TEST_F(PreviewTest, PauseSeekAndRewindReportTheirPositions)
{
    CVXRProducer* clip = NewClip("color:#00ff00", 50);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    // The same producer again only refreshes its range.
    EXPECT_EQ(m_controller->SetProducer(clip, nullptr, 0), 0);
    clip->Release();

    m_controller->Seek(10);
    EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_PAUSED);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 10, 0));

    LockedPlay();
    ASSERT_TRUE(m_host.WaitFor([](const std::vector<HostCall>& calls) {
        return !calls.empty() && calls.back().position > 12 && calls.back().playing == 1;
    }));
    LockedPause();
    EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_PAUSED);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int paused = m_controller->GetFrmPosition()->GetPosition();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(m_controller->GetFrmPosition()->GetPosition(), paused);
    EXPECT_LT(paused, 49);

    m_host.ClearCalls();
    m_controller->Rewind();
    EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_REWOUND);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
}

// Draws each picture of a clip in about 10 ms, as a real clip takes: colour
// frames made at once pile up in the consumer's video queue at a play's
// start, where its clock, kept through the rest, lets late frames go while
// others wait behind them.
class SlowDrawing {
public:
    explicit SlowDrawing(CVXRProducer* clip)
    {
        m_filter = mlt_filter_new();
        m_filter->process = [](mlt_filter, mlt_frame frame) {
            mlt_frame_push_get_image(frame, [](mlt_frame f, uint8_t** image, mlt_image_format* format, int* width,
                                               int* height, int writable) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return mlt_frame_get_image(f, image, format, width, height, writable);
            });
            return frame;
        };
        mlt_producer_attach(clip->GetProducerHandle(), m_filter);
    }
    ~SlowDrawing() { mlt_filter_close(m_filter); }
    SlowDrawing(const SlowDrawing&) = delete;
    SlowDrawing& operator=(const SlowDrawing&) = delete;

private:
    mlt_filter m_filter = nullptr;
};

// A play from rest shows, after the picture on screen, the frame that
// follows it: the consumer drops up to three playing frames after a rest
// (its read-ahead thread the first it makes after each purge, its display
// step the first playing frame it takes), and those were the start frame and
// the ones after it, so every play skipped a frame or two. From the
// timeline's first frame and from one sought to, each played twice.
TEST_F(PreviewTest, APlayFromRestShowsTheFrameAfterThePictureOnScreen)
{
    CVXRProducer* clip = NewClip("color:#2040ff", 50);
    SlowDrawing slow(clip);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    for (const int start : {0, 20, 0, 20}) {
        m_controller->Seek(start);
        ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, start, 0)) << start;
        m_host.ClearCalls();
        LockedPlay();
        ASSERT_TRUE(m_host.WaitFor([&](const std::vector<HostCall>& calls) {
            return std::any_of(calls.begin(), calls.end(), [&](const HostCall& call) {
                return call.type == EVX_HOST_FRAME_SHOWN && call.playing == 1 && call.position >= start + 4;
            });
        })) << start;
        LockedPause();
        std::vector<int> played;
        for (const HostCall& call : m_host.Calls())
            if (call.type == EVX_HOST_FRAME_SHOWN && call.playing == 1)
                played.push_back(call.position);
        ASSERT_FALSE(played.empty()) << start;
        EXPECT_TRUE(played.front() == start || played.front() == start + 1)
            << "from " << start << " the play showed " << played.front() << " first";
        EXPECT_NE(std::find(played.begin(), played.end(), start + 1), played.end()) << "from " << start;
    }
    StopPreview();
    clip->Release();
}

// After a seek stopped the producer, a frame it made while it ran may still
// be shown (the consumer held it through the purge): its position is from
// before the seek and is not reported, so the host never takes it for the
// sought one (a player switched to frame 10 showed the old end, and play
// restarted from the start). A frame made at rest is reported.
TEST_F(PreviewTest, AFrameMadeWhileRunningIsNotReportedAfterASeek)
{
    CVXRProducer* clip = NewClip("color:#00ff00", 50);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    clip->Release();
    m_controller->Seek(10);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 10, 0));
    ASSERT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_PAUSED);

    // Frames of another producer of the profile, shown as the consumer shows its own.
    CVXRProducer* other = NewClip("color:#0000ff", 50);
    auto show = [&](int position, double speed) {
        mlt_producer producer = other->GetProducerHandle();
        mlt_producer_seek(producer, position);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0), 0);
        mlt_properties_set_double(MLT_FRAME_PROPERTIES(frame), "_speed", speed);
        mlt_events_fire(m_controller->GetConsumer()->GetPropertyHandle(), "consumer-frame-show",
                        mlt_event_data_from_frame(frame));
        mlt_frame_close(frame);
    };
    const struct {
        int position;
        double speed;
        bool reported;
    } cases[] = {{40, 1.0, false}, {45, -2.0, false}, {20, 0.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        m_host.ClearCalls();
        show(c.position, c.speed);
        const std::vector<HostCall> calls = m_host.Calls();
        const bool reported = std::any_of(calls.begin(), calls.end(),
                                          [&](const HostCall& call) { return call.position == c.position; });
        EXPECT_EQ(reported, c.reported);
    }
    other->Release();
}

// Each seek, rewind and switch of the producer is a new request: the count
// goes up, and the frames the consumer makes from then on carry it in the
// host's record, at the request's position; none carries it at a position of
// the request before (the host tells a frame made before a request and shown
// after it by its earlier count). A frame not made by the consumer carries 0.
TEST_F(PreviewTest, FramesCarryTheCountOfTheRequestTheyAnswer)
{
    CVXRProducer* clip = NewClip("color:#00ff00", 50);
    CVXRProducer* other = NewClip("color:#0000ff", 50);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    const struct {
        const char* name;
        std::function<void()> request;
        int position;
    } requests[] = {
        {"seek", [&] { m_controller->Seek(30); }, 30},
        {"rewind", [&] { m_controller->Rewind(); }, 0},
        {"seek again", [&] { m_controller->Seek(12); }, 12},
        {"another producer", [&] { m_controller->SetProducer(other, nullptr, 0); }, 0},
        {"the first again", [&] { m_controller->ShowProducer(clip); }, 0},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        const uint32_t before = m_controller->GetGeneration();
        m_host.ClearCalls();
        r.request();
        const uint32_t generation = m_controller->GetGeneration();
        EXPECT_GT(generation, before);
        ASSERT_TRUE(m_host.WaitFor([&](const std::vector<HostCall>& calls) {
            return std::any_of(calls.begin(), calls.end(), [&](const HostCall& call) {
                return call.type == EVX_HOST_FRAME_SHOWN && call.generation == generation;
            });
        }));
        for (const HostCall& call : m_host.Calls())
            if (call.type == EVX_HOST_FRAME_SHOWN && call.generation == generation)
                EXPECT_EQ(call.position, r.position);
    }
    other->Release();
    clip->Release();

    // A frame from elsewhere, shown as the consumer shows its own.
    CVXRProducer* elsewhere = NewClip("color:#ff0000", 50);
    mlt_producer_seek(elsewhere->GetProducerHandle(), 40);
    mlt_frame frame = nullptr;
    ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(elsewhere->GetProducerHandle()), &frame, 0), 0);
    mlt_properties_set_double(MLT_FRAME_PROPERTIES(frame), "_speed", 0);
    m_host.ClearCalls();
    mlt_events_fire(m_controller->GetConsumer()->GetPropertyHandle(), "consumer-frame-show",
                    mlt_event_data_from_frame(frame));
    mlt_frame_close(frame);
    elsewhere->Release();
    const std::vector<HostCall> calls = m_host.Calls();
    const auto shown =
        std::find_if(calls.begin(), calls.end(), [](const HostCall& call) { return call.position == 40; });
    ASSERT_NE(shown, calls.end());
    EXPECT_EQ(shown->generation, 0u);
}

// A range narrower than the producer plays from its start, positions counted
// from there; a wider one is narrowed to the producer's section.
TEST_F(PreviewTest, ShowRangeIsNarrowedToTheProducer)
{
    CVXRProducer* clip = NewClip("color:#0000ff", 30);
    const int wide[2] = {-5, 100};
    ASSERT_EQ(m_controller->SetProducer(clip, wide, 0), 1);
    clip->Release();
    EXPECT_EQ(m_controller->GetFrmPosition()->GetRangeIn(), 0);
    EXPECT_EQ(m_controller->GetFrmPosition()->GetRangeOut(), 29);
    const int narrow[2] = {5, 10};
    EXPECT_EQ(m_controller->SetProducer(clip, narrow, 1), 0);
    EXPECT_EQ(m_controller->GetFrmPosition()->GetRangeIn(), 5);
    EXPECT_TRUE(m_controller->GetFrmPosition()->IsLoop());
}

// StopPreview holds the controller mutex while it stops the consumer, whose
// thread may be waiting for that mutex to show a frame: the stop lets go of
// it. Starts and stops 200 times while frames are shown.
TEST_F(PreviewTest, StartAndStopWhileFramesAreShownNeverDeadlock)
{
    CVXRProducer* clips[2] = {NewClip("color:#ff0000", 250), NewClip("color:#00ff00", 250)};
    // The host keeps the controller mutex a little while it handles a frame.
    m_host.SetOnCall([](const HostCall&) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    int started = 0;
    int withFrames = 0;
    for (int i = 0; i < 200; ++i) {
        const size_t before = m_host.Calls().size();
        started += m_controller->SetProducer(clips[i % 2], nullptr, 0);
        LockedPlay();
        // Stop while frames arrive (a short wait for the first of this run).
        withFrames += m_host.WaitFor([before](const std::vector<HostCall>& calls) { return calls.size() > before; },
                                     std::chrono::milliseconds(20));
        CVXControllerLock lock(m_controller->GetMutex());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_controller->Stop(1);
        EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_STOPPED);
    }
    EXPECT_EQ(started, 200);
    // A loaded machine may not show a frame within the short wait of every
    // run; enough runs must stop with frames on their way.
    EXPECT_GT(withFrames, 20);
    // After Stop (1) no listener is left: nothing more reaches the host.
    m_host.ClearCalls();
    m_controller->Seek(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(m_host.Calls().empty());
    clips[0]->Release();
    clips[1]->Release();
}

TEST_F(PreviewTest, VolumeGoesToTheConsumer)
{
    CVXRProducer* clip = NewClip("color:#ffffff", 10);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    clip->Release();
    m_controller->StoreVolume(1.5, 0);
    EXPECT_EQ(m_controller->GetVolume(), 1.0);
    LockedPlay();
    EXPECT_DOUBLE_EQ(m_controller->GetConsumer()->GetDouble("volume"), 1.0);
    m_controller->StoreVolume(0.5, 1); // muted: 0 while playing
    EXPECT_DOUBLE_EQ(m_controller->GetConsumer()->GetDouble("volume"), 0.0);
    LockedPause();
    m_controller->StoreVolume(0.25, 0);
    LockedPlay();
    EXPECT_DOUBLE_EQ(m_controller->GetConsumer()->GetDouble("volume"), 0.25);
    // A "multi" consumer takes its first output's volume.
    m_controller->GetConsumer()->Set("mlt_service", "multi");
    m_controller->SetVolume(0.75);
    EXPECT_DOUBLE_EQ(m_controller->GetConsumer()->GetDouble("0.volume"), 0.75);
    m_controller->GetConsumer()->Set("mlt_service", "sdl2_audio");
}

// The sound the consumer played for each frame it showed: it reads a
// frame's sound before it shows the frame (and the frame keeps what it
// read). Recorded on the consumer thread.
class ShownSound {
public:
    struct Frame {
        int position;
        double speed;
        int samples;
        int peak; // the largest sample's size (16 bits)
    };
    explicit ShownSound(CVXMIConsumer* consumer) : m_event(consumer->SetEvtListener("consumer-frame-show", this, Shown))
    {
    }
    std::vector<Frame> Frames() const
    {
        std::lock_guard lock(m_mutex);
        return m_frames;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_frames.clear();
    }

private:
    static void Shown(mlt_properties, void* self, mlt_event_data data)
    {
        mlt_frame frame = mlt_event_data_to_frame(data);
        if (!frame)
            return;
        mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
        Frame shown{int(mlt_frame_get_position(frame)), mlt_properties_get_double(properties, "_speed"),
                    mlt_properties_get_int(properties, "audio_samples"), 0};
        // The sound the consumer read, again (the frame keeps it), as 16 bits.
        void* pcm = nullptr;
        mlt_audio_format format = mlt_audio_s16;
        int frequency = mlt_properties_get_int(properties, "audio_frequency");
        int channels = mlt_properties_get_int(properties, "audio_channels");
        int samples = shown.samples;
        if (samples > 0 && mlt_frame_get_audio(frame, &pcm, &format, &frequency, &channels, &samples) == 0 && pcm &&
            format == mlt_audio_s16)
            for (int i = 0; i < samples * channels; ++i)
                shown.peak = std::max(shown.peak, std::abs(int(static_cast<const int16_t*>(pcm)[i])));
        auto* recorder = static_cast<ShownSound*>(self);
        std::lock_guard lock(recorder->m_mutex);
        recorder->m_frames.push_back(shown);
    }

    mutable std::mutex m_mutex;
    std::vector<Frame> m_frames;
    std::unique_ptr<CVXMIEvent> m_event;
};

// At rest the preview plays at volume 0, and the paused frames it shows
// carry no sound: the consumer used to put a frame's time of sound in its
// buffer for each and wait while the buffer played out, so edits made
// faster than the frame rate were shown at that rate at best, and a play
// began with the rest's sound. A play sounds (the clip's tone reaches the
// consumer), and so does a paused frame sought while the play's volume is up.
TEST_F(PreviewTest, APlaySoundsAndTheRestingPreviewSendsNoSound)
{
    CVXRProducer* clip = vxtest::NewColourProducer(Profile(), ("avformat:" + vxtest::Media::Pattern(4)).c_str());
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    clip->Release();
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    ShownSound sound(m_controller->GetConsumer());
    using Frame = ShownSound::Frame;
    const auto pausedAt = [](int position) {
        return [position](const Frame& f) { return f.speed == 0 && f.position == position; };
    };
    const auto playing = [](const Frame& f) { return f.speed == 1; };
    const struct {
        const char* name;
        std::function<void()> step;
        int position; // the paused frame the step shows, -1 for a play
        bool sound;
    } steps[] = {
        {"seek at rest", [&] { m_controller->Seek(5); }, 5, false},
        {"refresh at rest", [&] { m_controller->RefreshOrRedraw(); }, 5, false},
        {"another seek at rest", [&] { m_controller->Seek(9); }, 9, false},
        {"play", [&] { LockedPlay(); }, -1, true},
        {"seek while playing", [&] { m_controller->Seek(60); }, 60, true},
        {"pause and seek", [&] { LockedPause(), m_controller->Seek(12); }, 12, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        sound.Clear();
        s.step();
        const auto counted = [&] {
            const std::vector<Frame> frames = sound.Frames();
            return s.position < 0 ? std::count_if(frames.begin(), frames.end(), playing)
                                  : std::count_if(frames.begin(), frames.end(), pausedAt(s.position));
        };
        ASSERT_TRUE(vxtest::WaitFor([&] { return counted() >= (s.position < 0 ? 10 : 1); }));
        int peak = 0;
        for (const Frame& f : sound.Frames()) {
            if (s.position < 0 ? !playing(f) : !pausedAt(s.position)(f))
                continue;
            if (s.sound)
                EXPECT_GT(f.samples, 0) << "frame " << f.position;
            else
                EXPECT_EQ(f.samples, 0) << "frame " << f.position;
            peak = std::max(peak, f.peak);
        }
        if (s.position < 0)
            EXPECT_GT(peak, 1000) << "the play's frames carry silence";
    }
    StopPreview();
}

TEST(PreviewSizeTest, FitInside)
{
    struct Case {
        int w, h, W, H;
        ST_SIZE fitted;
    };
    const Case cases[] = {
        {1920, 1080, 960, 540, {960, 540}},
        {1440, 1080, 960, 540, {720, 540}},
        {1080, 1920, 540, 960, {540, 960}}, // a portrait request in the turned box
        {1000, 1000, 576, 324, {324, 324}},
        {0, 1080, 960, 540, {0, 0}},
    };
    for (const Case& c : cases) {
        const ST_SIZE fitted = CVXXController::FitInside(c.w, c.h, c.W, c.H);
        EXPECT_EQ(fitted.width, c.fitted.width) << c.w << "x" << c.h;
        EXPECT_EQ(fitted.height, c.fitted.height) << c.w << "x" << c.h;
    }
}

// An edit while the preview rests (paused after a seek, or rewound as a new
// profile leaves it) is followed by a refresh: the window shows the changed
// picture, not the one it showed before the edit.
TEST_F(PreviewTest, ARefreshAfterAnEditShowsTheChangedPictureWhilePausedOrRewound)
{
    for (const bool rewound : {true, false}) {
        SCOPED_TRACE(rewound ? "rewound" : "paused");
        m_host.ClearCalls();
        CVXRProducer* clip = NewClip("color:#ff0000", 50);
        ASSERT_EQ(m_controller->ShowProducer(clip), 1);
        clip->Release();
        ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
        m_host.ClearCalls();
        if (rewound)
            m_controller->Rewind();
        else
            m_controller->Seek(0);
        ASSERT_EQ(m_controller->GetPlayState(), rewound ? EVX_PLAY_STATE_REWOUND : EVX_PLAY_STATE_PAUSED);
        ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
        auto centre = [this] {
            const QImage picture = m_host.LastPicture();
            return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
        };
        // The window draws the frame after the host hears of it.
        ASSERT_TRUE(vxtest::WaitFor([&] { return centre().red() > 200; })) << "red " << centre().red();

        {
            // As the program edits a clip: the resting preview's thread reads
            // the colour text under the clip's lock while it draws.
            CVXServiceLock lock(clip);
            clip->Set("resource", "#0000ff");
        }
        m_controller->RefreshOrRedraw();
        EXPECT_TRUE(vxtest::WaitFor([&] { return centre().blue() > 200 && centre().red() < 60; }))
            << "the window still shows red " << centre().red();
    }
}

// Counts the pictures a producer draws (its frames' images asked for).
class DrawCounter {
public:
    explicit DrawCounter(CVXRProducer* clip)
    {
        m_filter = mlt_filter_new();
        m_filter->child = this;
        m_filter->process = [](mlt_filter filter, mlt_frame frame) {
            mlt_frame_push_service(frame, filter->child);
            mlt_frame_push_get_image(frame, [](mlt_frame f, uint8_t** image, mlt_image_format* format, int* width,
                                               int* height, int writable) {
                static_cast<DrawCounter*>(mlt_frame_pop_service(f))->m_nDrawn++;
                return mlt_frame_get_image(f, image, format, width, height, writable);
            });
            return frame;
        };
        mlt_producer_attach(clip->GetProducerHandle(), m_filter);
    }
    ~DrawCounter() { mlt_filter_close(m_filter); }
    int Drawn() const { return m_nDrawn.load(); }

private:
    mlt_filter m_filter = nullptr;
    std::atomic<int> m_nDrawn{0};
};

// At rest the consumer shows one paused frame and purges what its read-ahead
// thread made meanwhile: that thread draws nothing more and waits (it used to
// fill its queue with 25 drawings of the same picture), and after an edit's
// refresh it draws the edited picture, which is shown, and rests again.
TEST_F(PreviewTest, ARestingPreviewDrawsOnlyWhatItShows)
{
    CVXRProducer* clip = NewClip("color:#ff0000", 50);
    DrawCounter counter(clip);
    const CVXRestGate& gate = m_controller->GetRestGate();
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    ASSERT_TRUE(vxtest::WaitFor([&] { return gate.HeldCount() >= 1; }));
    // The first frames of the start and its seek, and one more should the
    // hold's limit have passed meanwhile on a slow machine.
    EXPECT_LE(counter.Drawn(), 4);
    auto centre = [this] {
        const QImage picture = m_host.LastPicture();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    const struct {
        const char* resource;
        int red, green, blue;
    } edits[] = {{"#0000ff", 0, 0, 255}, {"#00ff00", 0, 255, 0}, {"#ffffff", 255, 255, 255}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.resource);
        const int drawn = counter.Drawn();
        const int held = gate.HeldCount();
        {
            CVXServiceLock lock(clip);
            clip->Set("resource", edit.resource);
        }
        m_controller->RefreshOrRedraw();
        const auto shows = [&] {
            const QColor c = centre();
            return std::abs(c.red() - edit.red) < 40 && std::abs(c.green() - edit.green) < 40 &&
                   std::abs(c.blue() - edit.blue) < 40;
        };
        ASSERT_TRUE(vxtest::WaitFor(shows)) << "the window shows " << centre().name().toStdString();
        ASSERT_TRUE(vxtest::WaitFor([&] { return gate.HeldCount() > held; }));
        // The edited frame, one the purge that took the frames of the rest
        // did not reach, one should the hold's limit have passed (the
        // read-ahead thread used to draw up to 25).
        EXPECT_LE(counter.Drawn() - drawn, 4);
    }
    StopPreview();
    clip->Release();
}

// A paused frame the gate leaves undrawn (the one after a shown frame) takes
// no picture from its producers and none from MLT's test picture either (a
// checkerboard drawn anew for each): it reads a shared blank of the size and
// format asked for. A picture to write on still gets a test picture of its own.
TEST_F(PreviewTest, AnUndrawnFrameReadsASharedBlank)
{
    CVXRestGate gate; // owned here: the frames are made on another thread
    const struct {
        mlt_image_format format;
        int writable;
        bool blank;
    } cases[] = {{mlt_image_rgba, 0, true}, {mlt_image_yuv422, 0, true}, {mlt_image_rgba, 1, false}};
    const uint8_t* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mlt_image_format_name(c.format)) + (c.writable ? " writable" : ""));
        mlt_frame shown = mlt_frame_init(nullptr);
        gate.Shown(shown);
        mlt_frame_close(shown);
        mlt_frame frame = mlt_frame_init(nullptr);
        std::atomic<int> drawn{0};
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), "test.drawn", &drawn, 0, nullptr, nullptr);
        mlt_frame_push_get_image(frame, [](mlt_frame f, uint8_t** image, mlt_image_format* format, int* width,
                                           int* height, int writable) {
            ++*static_cast<std::atomic<int>*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(f), "test.drawn", nullptr));
            return mlt_frame_get_image(f, image, format, width, height, writable);
        });
        uint8_t* image = nullptr;
        mlt_image_format format = c.format;
        int width = 576, height = 324, error = -1;
        std::thread([&] {
            gate.Mark(frame);
            error = mlt_frame_get_image(frame, &image, &format, &width, &height, c.writable);
        }).join();
        EXPECT_EQ(error, 0);
        EXPECT_TRUE(CVXRestGate::IsUndrawn(frame));
        EXPECT_EQ(drawn.load(), 0);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(width, 576);
        EXPECT_EQ(height, 324);
        EXPECT_EQ(mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "test_image"), c.blank ? 0 : 1);
        ASSERT_NE(image, nullptr);
        if (c.blank) {
            const int size = mlt_image_format_size(c.format, width, height, nullptr);
            EXPECT_TRUE(std::all_of(image, image + size, [](uint8_t b) { return b == 0; }));
            if (first)
                EXPECT_EQ(image, first) << "each undrawn frame made a blank of its own";
            first = image;
        }
        mlt_frame_close(frame);
    }
    EXPECT_EQ(gate.UndrawnCount(), 3);
}

// The frames the consumer showed while playing: whether the late rule left
// each unshown and whether its clip's picture was asked for (a filter below
// the clip's effect marks it). Recorded on the consumer thread.
class ShownLate {
public:
    struct Frame {
        int position;
        bool unshown;
        bool decoded;
    };
    explicit ShownLate(CVXMIConsumer* consumer) : m_event(consumer->SetEvtListener("consumer-frame-show", this, Shown))
    {
    }
    std::vector<Frame> Frames() const
    {
        std::lock_guard lock(m_mutex);
        return m_frames;
    }
    int Unshown() const
    {
        const std::vector<Frame> frames = Frames();
        return int(std::count_if(frames.begin(), frames.end(), [](const Frame& f) { return f.unshown; }));
    }

private:
    static void Shown(mlt_properties, void* self, mlt_event_data data)
    {
        mlt_frame frame = mlt_event_data_to_frame(data);
        if (!frame || mlt_properties_get_double(MLT_FRAME_PROPERTIES(frame), "_speed") != 1.0)
            return;
        auto* recorder = static_cast<ShownLate*>(self);
        std::lock_guard lock(recorder->m_mutex);
        recorder->m_frames.push_back({int(mlt_frame_get_position(frame)), CVXLateDraw::IsUnshown(frame),
                                      mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "test.decoded") != 0});
    }

    mutable std::mutex m_mutex;
    std::vector<Frame> m_frames;
    std::unique_ptr<CVXMIEvent> m_event;
};

// A playing frame made past its time is still made and its clip's picture
// read (a decoder keeps pace), but its effects draw nothing and the host
// hears nothing of it: the picture on screen stays. Frames made on time are
// drawn and shown, also between late ones and once the play is on time
// again. The rule's clock runs an hour ahead while the play is to be late.
TEST_F(PreviewTest, APlayingFrameMadeLateIsReadButNeitherDrawnNorShown)
{
    if (vxtest::IsStandIn("VXGLVF.Invert") || vxtest::IsStandIn("VXGLVFilter"))
        GTEST_SKIP() << "the effects module does not serve Invert";
    if (!vxtest::ShaderSourceLanded("effects/color_adjust/invert.frag"))
        GTEST_SKIP() << "the Invert shader source has not landed";
    m_controller->SetManagerFilter(new CVXMIFilter(Profile(), "VXGLVFilter"));
    CVXRProducer* clip = NewClip("color:red", 2000);
    mlt_filter decoded = mlt_filter_new();
    decoded->process = [](mlt_filter, mlt_frame frame) {
        mlt_frame_push_get_image(frame, [](mlt_frame f, uint8_t** image, mlt_image_format* format, int* width,
                                           int* height, int writable) {
            mlt_properties_set_int(MLT_FRAME_PROPERTIES(f), "test.decoded", 1);
            return mlt_frame_get_image(f, image, format, width, height, writable);
        });
        return frame;
    };
    mlt_producer_attach(clip->GetProducerHandle(), decoded);
    mlt_filter_close(decoded);
    mlt_filter invert = mlt_factory_filter(Profile()->GetHandle(), "VXGLVF.Invert", nullptr);
    ASSERT_NE(invert, nullptr);
    mlt_producer_attach(clip->GetProducerHandle(), invert);
    mlt_filter_close(invert);
    std::atomic<bool> late{false};
    m_controller->GetLateDraw().SetClock([&late] {
        const auto now = std::chrono::steady_clock::now();
        return late ? now + std::chrono::hours(1) : now;
    });

    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    ShownLate shown(m_controller->GetConsumer());
    m_host.ClearCalls();
    const auto playedTo = [this](int position) {
        return m_host.WaitFor([position](const std::vector<HostCall>& calls) {
            return std::any_of(calls.begin(), calls.end(), [position](const HostCall& call) {
                return call.type == EVX_HOST_FRAME_SHOWN && call.playing == 1 && call.position >= position;
            });
        });
    };
    LockedPlay();
    ASSERT_TRUE(playedTo(5));
    EXPECT_EQ(shown.Unshown(), 0) << "frames made on time were left unshown";
    late = true;
    ASSERT_TRUE(vxtest::WaitFor([&] { return shown.Unshown() >= 2 * CVXLateDraw::kMaxSkips; }));
    late = false;
    const std::vector<ShownLate::Frame> lateFrames = shown.Frames();
    ASSERT_FALSE(lateFrames.empty());
    ASSERT_TRUE(playedTo(lateFrames.back().position + 10)) << "the play did not go on once on time";
    LockedPause();

    std::vector<int> told; // the playing positions the host heard of
    for (const HostCall& call : m_host.Calls())
        if (call.type == EVX_HOST_FRAME_SHOWN && call.playing == 1)
            told.push_back(call.position);
    int run = 0;
    for (const ShownLate::Frame& frame : lateFrames) {
        SCOPED_TRACE(frame.position);
        EXPECT_TRUE(frame.decoded);
        const bool heard = std::find(told.begin(), told.end(), frame.position) != told.end();
        EXPECT_NE(heard, frame.unshown);
        run = frame.unshown ? run + 1 : 0;
        EXPECT_LE(run, CVXLateDraw::kMaxSkips) << "late frames in a row";
    }
    // What the host was shown was drawn through the effect (red inverted).
    const QImage picture = m_host.LastPicture();
    ASSERT_FALSE(picture.isNull());
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_LT(centre.red(), 60);
    EXPECT_GT(centre.green(), 200);
    StopPreview();
    clip->Release();
}

// The resting preview's thread keeps drawing the shown clip and reads its
// colour text under the clip's lock; edits under the same lock (the clip's
// CVXServiceLock on the editing thread) never free the text it reads.
TEST_F(PreviewTest, EditsUnderTheClipsLockNeverRaceTheRestingPreviewsDraw)
{
    CVXRProducer* clip = NewClip("color:#ff0000", 50);
    ASSERT_EQ(m_controller->ShowProducer(clip), 1);
    ASSERT_TRUE(WaitForCall(EVX_HOST_FRAME_SHOWN, 0, 0));
    for (int i = 0; i < 12000; ++i) {
        {
            CVXServiceLock lock(clip);
            clip->Set("resource", i % 2 ? "#0000ff" : "#00ff00");
        }
        if (i % 5 == 0)
            m_controller->RefreshOrRedraw();
    }
    clip->Release();
}

TEST_F(PreviewTest, PreviewSizeFollowsTheProjectWithinTheLimit)
{
    vxtest::PreviewHost wide({960, 540});
    CVXGLController controller(&wide);
    controller.SetPreviewSize({1080, 1920}, 0);
    EXPECT_EQ(controller.GetPreviewProfile()->GetWidth(), 540);
    EXPECT_EQ(controller.GetPreviewProfile()->GetHeight(), 960);
    EXPECT_EQ(controller.GetRequestedSize().width, 1080);
    controller.SetPreviewSize({100, 50}, 1);
    EXPECT_EQ(controller.GetPreviewProfile()->GetWidth(), 100);
    EXPECT_EQ(controller.GetRequestedSize().width, 1080);
    // 30 fps positions at the preview's 25 fps.
    EXPECT_EQ(controller.ConvertPosition(30.0f, 30), 25);
    EXPECT_EQ(controller.ConvertPosition(25.0f, 7), 7);
}

} // namespace
