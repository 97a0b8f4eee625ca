// The timeline made ready for playback with and without a play range, and
// re-timed after a frame-rate change: its length, its play range (given back
// exactly after a change and its reverse) and the cursor.
#include <gtest/gtest.h>

#include <utility>

#include "InterfaceTestSupport.h"
#include "VXRTRTorProcucer.h"

namespace {

using vxtest::Handle;

// A timeline of one video track holding 200 frames of blank, shown in the
// timeline mode. The preview profile is put back to its rate afterwards.
class TimelinePlayTest : public vxtest::EngineInterfaceTest {
protected:
    void SetUp() override
    {
        EngineInterfaceTest::SetUp();
        m_rate = Profile()->GetFPS();
        m_track = VideoTrack();
        ASSERT_EQ(m_if->InsertBlank(m_track.get(), -1, kContent), 0);
        m_if->PreviewTimeline(0);
        ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
        ASSERT_NE(View(), nullptr);
    }
    void TearDown() override
    {
        m_if->Pause();
        m_if->ClearPlayLoopRange();
        Profile()->SetFPS(m_rate);
        Controller()->BackupProfile();
        Engine()->SetTimelineLength(CVXMultiTrack::kInitialLength);
        m_track = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }

    static CVXMIProfile* Profile() { return Controller()->GetPreviewProfile(); }
    static CVXRTRTorProcucer* View() { return CVXRTRTorProcucer::GetTractorProducer(Tractor()); }
    static std::pair<int, int> Range()
    {
        std::pair<int, int> range;
        View()->GetRange(range.first, range.second);
        return range;
    }
    static std::pair<int, int> Applied()
    {
        std::pair<int, int> section;
        View()->GetAppliedSection(section.first, section.second);
        return section;
    }
    // The rate the timeline was laid out at becomes from, the preview's to,
    // and the engine re-times the timeline.
    void Retime(double from, double to, int reseek = 0)
    {
        Profile()->SetFPS(from);
        Controller()->BackupProfile();
        Profile()->SetFPS(to);
        m_if->ApplyProfileFPS(reseek);
    }

    static constexpr int kContent = 200;
    double m_rate = 0;
    Handle m_track;
};

// Playback over a play range {20, 80} (the last frame of the range is 79)
// and without one, by where the cursor stands.
TEST_F(TimelinePlayTest, PlayArmsTheRangeByWhereTheCursorStands)
{
    struct Case {
        const char* what;
        int start, end;   // the play range, -1 -1 for none
        int cursor;
        bool armed;
        uint8_t mode;     // range ends: 1 from the range start, 2 to the range end
        int in, out;      // the section the preview shows
        int shown;        // the position within it
    };
    const int last = kContent - 1;
    const Case cases[] = {
        {"before the range: from the cursor to the range end", 20, 80, 10, true, 2, 0, 79, 10},
        {"in the range: from the cursor to its end", 20, 80, 50, true, 3, 20, 79, 30},
        {"at the range start", 20, 80, 20, true, 3, 20, 79, 0},
        {"on the range's last frame: again from its start", 20, 80, 79, true, 3, 20, 79, 0},
        {"on the content's last frame: from the range start", 20, 80, last, true, 3, 20, 79, 0},
        {"just past the range: on to the end", 20, 80, 80, true, 1, 20, last, 60},
        {"past the range: on to the end", 20, 80, 120, true, 1, 20, last, 100},
        {"no range, within the content: stays", -1, -1, 120, false, 0, -1, -1, 120},
        {"no range, past the content: its last frame", -1, -1, 250, false, 0, -1, -1, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_if->Pause(); // the timeline at its full length again, no range armed
        ST_RANGE range{c.start, c.end};
        if (c.start == -1)
            m_if->ClearPlayLoopRange();
        else
            m_if->SetPlayLoopRange(&range, 0);
        m_if->Seek(c.cursor);
        ASSERT_EQ(Tractor()->GetPosition(), c.cursor);

        Engine()->PrepareTimelinePlay();
        // Playback ends at the last frame of content.
        EXPECT_FALSE(Timeline()->GetFlags() & CVXMultiTrack::kLengthApplied);
        EXPECT_EQ(View()->IsArmed(), c.armed ? 1 : 0);
        EXPECT_EQ(View()->GetMode(), c.mode);
        EXPECT_EQ(Applied(), std::make_pair(c.in, c.out));
        EXPECT_EQ(Controller()->GetShownProducer(), View());
        EXPECT_EQ(View()->GetPosition(), c.shown);
    }
}

// The length in whole seconds at the old rate, times the new rate.
TEST_F(TimelinePlayTest, RetimedLengthKeepsItsWholeSeconds)
{
    struct Case {
        int length;
        double from, to;
        int retimed;
    };
    for (const Case& c : {Case{7500, 30, 25, 6250}, Case{7510, 30, 25, 6250}, Case{9010, 30, 25, 7500}, Case{6250, 25, 30, 7500},
                          Case{7500, 25, 25, 7500}}) {
        SCOPED_TRACE(c.length);
        Profile()->SetFPS(c.from);
        Engine()->SetTimelineLength(c.length); // the host's call keeps five minutes at least
        Retime(c.from, c.to);
        EXPECT_EQ(m_if->GetTimelineLength(), c.retimed);
        EXPECT_EQ(Tractor()->GetLength(), c.retimed); // applied to the tractor
    }
}

TEST_F(TimelinePlayTest, ARateChangeAndItsReverseGiveThePlayRangeBackExactly)
{
    // At 25 fps {309, 597} is {258, 497}, which converted back would be
    // {310, 596}: the range kept from before the change is given back instead.
    ST_RANGE range{309, 597};
    Profile()->SetFPS(30);
    m_if->SetPlayLoopRange(&range, 0);
    View()->Arm(CVXRTRTorProcucer::kStartAtRangeIn | CVXRTRTorProcucer::kEndAtRangeOut);

    Retime(30, 25);
    EXPECT_EQ(Range(), std::make_pair(258, 497));
    // An armed range is applied again at the new rate.
    EXPECT_EQ(Applied(), std::make_pair(258, 496));
    int in = 0, out = 0;
    float rate = 0.0f;
    View()->GetKeptRange(in, out, rate);
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(309, 597));
    EXPECT_EQ(rate, 30.0f);

    // Equal rates change nothing.
    Retime(25, 25);
    EXPECT_EQ(Range(), std::make_pair(258, 497));

    Retime(25, 30);
    EXPECT_EQ(Range(), std::make_pair(309, 597));
    EXPECT_EQ(Applied(), std::make_pair(309, 596));
    View()->GetKeptRange(in, out, rate);
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(-1, -1)); // forgotten once back
    EXPECT_EQ(rate, 0.0f);
}

TEST_F(TimelinePlayTest, ReseekKeepsTheCursorAtItsTime)
{
    Profile()->SetFPS(30);
    m_if->Seek(90); // three seconds at 30 fps
    Retime(30, 25, 0);
    EXPECT_EQ(Tractor()->GetPosition(), 90); // not moved without reseek
    Retime(25, 30, 0);
    m_if->Seek(90);
    Retime(30, 25, 1);
    EXPECT_EQ(Tractor()->GetPosition(), 75);
}

} // namespace
