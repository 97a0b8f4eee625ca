// CVXFrmPosition::OnFrame: which host calls each shown frame makes and
// whether it is drawn, for sequences of frames, with real framework frames
// from a 50-frame producer (out 49) at 25 fps.
#include <gtest/gtest.h>

#include <vector>

#include "PreviewHost.h"
#include "VXFrmPosition.h"
#include "VXMIFrame.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXMltTest.h"
#include "VXXController.h"

namespace {

using vxtest::HostCall;

// Short names for the call types, so that each expected call in the table below fits on one row.
constexpr unsigned kShown = EVX_HOST_FRAME_SHOWN;
constexpr unsigned kPastEnd = EVX_HOST_PAST_RANGE_END;
constexpr unsigned kEnd = EVX_HOST_PLAY_END;

// One frame given to the record and what must come of it. The calls are compared as a whole list,
// so an empty list demands that the host hears nothing, and an extra or reordered call fails the
// step.
struct Step {
    int framePosition;
    int drawn;
    std::vector<HostCall> calls;
};

// A row is a sequence, not a set of independent frames: its steps share one record, so each answer
// depends on the positions shown before it.
struct Case {
    const char* what;
    int in, out, loop; // out -1: no range
    int playState;
    std::vector<Step> steps;
};

class FrmPositionTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, before the framework producer is built. The length of 50 and
        // the section 0..49 give the end position that rows without a range run into.
        vxtest::MltTest::SetUp();
        m_producer = std::make_unique<CVXMIProducer>(&m_profile, nullptr, "color:red");
        ASSERT_NE(m_producer->GetProducerHandle(), nullptr);
        m_producer->Set("length", 50);
        m_producer->SetSection(0, 49);
    }

    // Shows a frame at position; OnFrame's answer.
    int Show(CVXFrmPosition& record, int position, int playState)
    {
        // OnFrame gets the frame through the wrapper after the local handle is closed, so the
        // wrapper has to keep the frame alive by itself. The play state is passed as the address
        // of this function's own copy; a change made to it would not reach the next step.
        mlt_frame handle = mlt_frame_init(nullptr);
        mlt_frame_set_position(handle, position);
        CVXMIFrame frame(handle);
        mlt_frame_close(handle);
        return record.OnFrame(m_producer.get(), &frame, &playState);
    }

    // Declared before the producer, which is built with its address: members are destroyed in
    // reverse order, so the profile outlives the producer.
    CVXMIProfile m_profile;
    std::unique_ptr<CVXMIProducer> m_producer;
};

TEST_F(FrmPositionTest, HostCallsFollowTheShownFrames)
{
    // The distance from the current frame decides at the end: 48 to 49 is one step and is shown,
    // 47 to 49 is two and reports the end. With range 10..20, frame 12 is reported as 12 - 10 = 2
    // and frame 25 as 20 - 10 = 10; the looping row reports 20 for frame 21.
    const Case cases[] = {
        {"playing shows each frame", 0, -1, 0, EVX_PLAY_STATE_PLAYING,
         {{0, 1, {{kShown, 0, 1}}}, {1, 1, {{kShown, 1, 1}}}, {2, 1, {{kShown, 2, 1}}}}},
        {"the end right after the current frame is shown, playing 0", 0, -1, 0, EVX_PLAY_STATE_PLAYING,
         {{48, 1, {{kShown, 48, 1}}}, {49, 1, {{kShown, 49, 0}}}}},
        {"the end as the first frame is shown, playing 0", 0, -1, 0, EVX_PLAY_STATE_PLAYING,
         {{49, 1, {{kShown, 49, 0}}}}},
        // Two or more positions after the current one: type 3, once, not
        // drawn; the end again is then shown with playing 0.
        {"the end reached by a jump reports the end once", 0, -1, 0, EVX_PLAY_STATE_PLAYING,
         {{45, 1, {{kShown, 45, 1}}}, {47, 1, {{kShown, 47, 1}}}, {49, 0, {{kEnd, -1, -1}}},
          {49, 1, {{kShown, 49, 0}}}}},
        {"a stale frame while playing is dropped", 0, -1, 0, EVX_PLAY_STATE_PLAYING,
         {{10, 1, {{kShown, 10, 1}}}, {12, 1, {{kShown, 12, 1}}}, {11, 0, {}}, {13, 1, {{kShown, 13, 1}}}}},
        {"paused frames are shown with playing 0, older ones too", 0, -1, 0, EVX_PLAY_STATE_PAUSED,
         {{10, 1, {{kShown, 10, 0}}}, {5, 1, {{kShown, 5, 0}}}}},
        {"positions count from the range start", 10, 20, 0, EVX_PLAY_STATE_PLAYING,
         {{12, 1, {{kShown, 2, 1}}}, {20, 0, {{kEnd, -1, -1}}}}},
        {"a frame past the range end is clamped to it and not drawn", 10, 20, 0, EVX_PLAY_STATE_PLAYING,
         {{25, 0, {{kPastEnd, 10, 0}}}, {26, 0, {{kPastEnd, 10, 0}}}}},
        {"a looping range keeps absolute positions", 10, 20, 1, EVX_PLAY_STATE_PLAYING,
         {{15, 1, {{kShown, 15, 1}}}, {21, 0, {{kPastEnd, 20, 0}}}}},
        {"past the producer's out point without a range", 0, -1, 0, EVX_PLAY_STATE_PAUSED,
         {{60, 0, {{kPastEnd, 49, 0}}}}},
    };
    vxtest::PreviewHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record per row, since the current position and the reported end would otherwise
        // leak into the next row. The host is shared, so its calls are cleared before each step.
        CVXFrmPosition record(&host);
        if (c.out != -1)
            record.SetRange(c.in, c.out, c.loop);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.framePosition);
            host.ClearCalls();
            EXPECT_EQ(Show(record, step.framePosition, c.playState), step.drawn);
            EXPECT_EQ(host.Calls(), step.calls);
        }
    }
}

TEST_F(FrmPositionTest, ShownPositionCarriesItsTimeCode)
{
    vxtest::PreviewHost host;
    CVXFrmPosition record(&host);
    ASSERT_EQ(Show(record, 30, EVX_PLAY_STATE_PAUSED), 1);
    EXPECT_EQ(record.GetPosition(), 30);
    // At 25 fps frame 30 is one full second (25 frames) plus 5 frames.
    const SVX_MTIME& time = record.GetShown().time;
    EXPECT_EQ(time.hours, 0);
    EXPECT_EQ(time.minutes, 0);
    EXPECT_EQ(time.seconds, 1);
    EXPECT_EQ(time.frames, 5);

    // Clearing returns the position and the range's out point to -1, the value for "none", and
    // zeroes the stored time code.
    record.Clear();
    EXPECT_EQ(record.GetPosition(), -1);
    EXPECT_EQ(record.GetShown().time.seconds, 0);
    EXPECT_EQ(record.GetRangeOut(), -1);
}

// Without a host callback nothing is called and the bookkeeping is the same.
TEST_F(FrmPositionTest, MissingCallbackOnlySkipsTheCalls)
{
    vxtest::PreviewHost host;
    host.SetCallbackEnabled(false);
    CVXFrmPosition record(&host);
    // The dropped frame 9 still becomes the last one seen, while the shown position stays at 10:
    // the two values part exactly when a stale frame arrives during playback.
    EXPECT_EQ(Show(record, 10, EVX_PLAY_STATE_PLAYING), 1);
    EXPECT_EQ(Show(record, 9, EVX_PLAY_STATE_PLAYING), 0);
    EXPECT_EQ(record.GetPosition(), 10);
    EXPECT_EQ(record.GetLast(), 9);
    EXPECT_TRUE(host.Calls().empty());

    // A missing frame, with or without a producer, is answered as not drawn.
    int state = EVX_PLAY_STATE_PLAYING;
    EXPECT_EQ(record.OnFrame(m_producer.get(), nullptr, &state), 0);
    EXPECT_EQ(record.OnFrame(nullptr, nullptr, &state), 0);
}

} // namespace
