// The clip plant's host callback, seeks, attach rules and named-command
// answers over a recording engine: what reaches the main frame, in which
// order, and which flags remain.
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "PlantTestSupport.h"
#include "VXShownRecord.h"
#include "ZEClipPlant.h"

using namespace plantest;

namespace {

// Runs the plant between a recording engine and a recording frame window. Tests call the plant's
// callback directly, so it has finished when Shown returns, and what it posted waits in the queue
// until the frame's Take.
class PlantCallback : public ::testing::Test {
protected:
    // This suite makes its own plant: the one the engine suites share goes.
    static void SetUpTestSuite() { plantest::EngineSuite::UnloadSharedPlant(); }
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        m_frame = std::make_unique<FrameRecorder>();
        m_plant.reset(CZEClipPlant::CreateWith(m_frame.get(), &m_engine));
        ASSERT_NE(m_plant, nullptr);
    }
    void TearDown() override
    {
        // The plant goes before the window it posts to. The drain comes last and empties the
        // queue, so no message of this test reaches the next one.
        m_plant.reset();
        m_frame.reset();
        ui::testkit::DrainPosted();
    }
    // A frame-shown callback at position with the engine's playing flag.
    int Shown(int position, int32_t playing, uint32_t generation = 0)
    {
        // The time 0, 0, 1, 2 is what the table test compares with the target's play time.
        // Generation 0 matches the recording engine's starting count, so such a frame counts as an
        // answer to the current request.
        SVX_SHOWN_POSITION record {position, {0, 0, 1, 2}, generation};
        return m_plant->OnEngineEvent(EVX_HOST_FRAME_SHOWN, &record, &playing);
    }
    ui::LPARAM Target() const { return reinterpret_cast<ui::LPARAM>(m_plant->GetPlayTarget()); }

    // Declared first and so destroyed last: the plant is given a bare pointer to it.
    RecordingEngine m_engine;
    std::unique_ptr<FrameRecorder> m_frame;
    std::unique_ptr<CZEClipPlant> m_plant;
};

// One row: the flags and play state before a shown frame, the engine's playing value, then the
// expected messages and remaining flags.
struct ShownCase {
    const char* name;
    uint8_t flags;
    int playState;
    int32_t playing;
    std::vector<Posted> posted; // the target's lParam is written as -1
    uint8_t flagsAfter;
};

// Event 5 for removed tracks comes first and does not stop the other rules. After it, play after
// seek beats a stop, a stop beats the pause for a seek during play, and the quiet and lock bits
// hold back only the plain shown event. For example 0x28 posts events 5, 1 and 2 and leaves 0x01,
// the bit a shown frame sets.
TEST_F(PlantCallback, AShownFramePostsByTheFirstRuleThatApplies)
{
    const ShownCase cases[] = {
        {"removed tracks, then play after seek", 0x08 | 0x20, 2, 0, {Event(5, 0), Event(1, -1), Event(2, 1)}, 0x01},
        {"playing stopped in the engine", 0, 1, 0, {Event(1, -1), Event(2, 2)}, 0x01},
        {"paused", 0, 2, 0, {Event(1, -1)}, 0x01},
        {"paused, quiet seek", 0x02, 2, 0, {}, 0x03},
        {"paused, seek lock", 0x04, 2, 0, {}, 0x05},
        {"seek during play", 0x10, 1, 1, {Command(0, 2)}, 0x01},
        {"seek during play, quiet bits too", 0x10 | 0x02, 1, 1, {Command(0, 2)}, 0x03},
        {"play after seek wins over a stop", 0x20 | 0x10, 1, 0, {Event(1, -1), Event(2, 1)}, 0x01},
        {"stopped wins over seek during play", 0x10, 1, 0, {Event(1, -1), Event(2, 2)}, 0x01},
        {"removed tracks while quiet", 0x08 | 0x02, 2, 1, {Event(5, 0)}, 0x03},
        {"range end stays", 0x40, 2, 1, {Event(1, -1)}, 0x41},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are compared as a whole below, so bits left by the row before would fail this
        // one.
        m_plant->ClearFlags(0xFF);
        m_plant->SetFlags(c.flags);
        m_plant->SetPlayState(c.playState);
        EXPECT_EQ(Shown(12, c.playing), 1);
        std::vector<Posted> expected = c.posted;
        // The target's address is known only at run time, so it replaces the -1 here.
        for (Posted& p : expected)
            if (p.message == ui::ZE_ENGINE_EVENT && p.wParam == 1 && p.lParam == -1)
                p.lParam = Target();
        EXPECT_EQ(m_frame->Take(), expected);
        EXPECT_EQ(m_plant->GetFlags(), c.flagsAfter);
        // Position, time and freshness are updated in each row, even where nothing is posted.
        EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), 12);
        EXPECT_FALSE(m_plant->GetPlayTarget()->IsStale());
        EXPECT_EQ(m_plant->GetPlayTarget()->GetPlayTime(), (SZE_PLAY_TIME {0, 0, 1, 2}));
    }
}

TEST_F(PlantCallback, OtherCallbackTypes)
{
    int left = 40;
    EXPECT_EQ(m_plant->OnEngineEvent(EVX_HOST_EXPORT_PROGRESS, &left, nullptr), 1);
    EXPECT_EQ(m_plant->OnEngineEvent(EVX_HOST_PLAY_END, nullptr, nullptr), 1);
    EXPECT_EQ(m_plant->OnEngineEvent(4, nullptr, nullptr), 0);
    EXPECT_EQ(m_plant->OnEngineEvent(99, nullptr, nullptr), 0);
    // The progress event carries the caller's pointer, not the value 40. The two unknown types
    // answered 0 and posted nothing.
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Event(0, reinterpret_cast<ui::LPARAM>(&left)), Event(3, 0)}));
}

// A play pressed while the engine rests: a frame it made at rest before the
// play request ("not playing") and shows while the request reaches it answers
// the earlier request and leaves the player playing; the frames made for the
// play count.
TEST_F(PlantCallback, AFrameMadeAtRestBeforeAPlayLeavesItPlaying)
{
    // The recording engine does not count requests itself, so the test moves the number by hand: 6
    // at rest, 7 for the seek, 8 once the play has arrived.
    m_engine.generation = 6;
    m_plant->SetPlayState(ZE_PLAY_PAUSED);
    m_plant->Seek(10, false);
    m_engine.generation = 7; // the seek's
    ASSERT_EQ(Shown(10, 0, 7), 1);
    m_frame->Take();
    // Runs inside the engine's Play, while PlayFrom is still under way. The frame carries 7 and
    // says "not playing"; taken as an answer to the play, it would post a stop.
    m_engine.onPlay = [&] {
        Shown(10, 0, m_engine.generation);
        ++m_engine.generation;
    };
    m_plant->PlayFrom(-1);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
    EXPECT_TRUE(m_frame->Take().empty());
    ASSERT_EQ(Shown(11, 1, m_engine.generation), 1);
    EXPECT_EQ(m_plant->GetPlayTarget()->GetGeneration(), m_engine.generation) << "the shown frame's request kept";
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Event(1, Target())}));
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
}

TEST_F(PlantCallback, OnlyTheFirstPastRangeCallbackUntilTheNextSeek)
{
    SVX_SHOWN_POSITION end {80, {0, 0, 3, 5}};
    m_plant->SetPlayState(ZE_PLAY_PLAYING);
    // The plant is playing, so the first report posts a stop as well as event 4 with the position.
    EXPECT_EQ(m_plant->OnEngineEvent(EVX_HOST_PAST_RANGE_END, &end, nullptr), 1);
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Event(2, 2), Event(4, 80)}));
    EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), 80);

    // A later report is still answered with 1, but neither posts nor moves the target from 80.
    end.position = 90;
    EXPECT_EQ(m_plant->OnEngineEvent(EVX_HOST_PAST_RANGE_END, &end, nullptr), 1);
    EXPECT_TRUE(m_frame->Take().empty());
    EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), 80);

    // The seek clears the range-end flag, so the next report counts again. With the player paused
    // it posts event 4 alone, without the stop.
    m_plant->SetPlayState(ZE_PLAY_PAUSED);
    m_plant->Seek(10, false);
    EXPECT_FALSE(m_plant->HasFlags(ZE_PLANT_RANGE_END));
    EXPECT_EQ(m_plant->OnEngineEvent(EVX_HOST_PAST_RANGE_END, &end, nullptr), 1);
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Event(4, 90)}));
}

TEST_F(PlantCallback, ASeekWhilePlayingPausesAtTheNextFrameInsteadOfShowingIt)
{
    m_plant->SetPlayState(ZE_PLAY_PLAYING);
    m_plant->Seek(30, false);
    EXPECT_TRUE(m_plant->HasFlags(ZE_PLANT_SEEK_IN_PLAY));
    // This frame uses up the seek-in-play flag, and the pause command takes the place of the shown
    // event. The recorder only notes the command, so the play state stays and frame 31 is reported
    // as in ordinary play.
    Shown(30, 1);
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Command(0, 2)}));
    Shown(31, 1);
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Event(1, Target())}));
    // A quiet seek during play does not pause.
    m_plant->Seek(40, true);
    EXPECT_FALSE(m_plant->HasFlags(ZE_PLANT_SEEK_IN_PLAY));
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"Seek 30", "Seek 40"}));
}

TEST_F(PlantCallback, TheSeekLockStopsSeeksButAQuietOneStillMarksItself)
{
    m_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
    m_plant->Seek(5, false);
    EXPECT_FALSE(m_plant->HasFlags(ZE_PLANT_QUIET_SEEK));
    m_plant->Seek(6, true);
    EXPECT_TRUE(m_plant->HasFlags(ZE_PLANT_QUIET_SEEK));
    m_plant->PlayFrom(7);
    // Neither the two seeks nor the play from 7 reached the engine.
    EXPECT_TRUE(m_engine.calls.empty());
}

TEST_F(PlantCallback, PlayingFromAStartSeeksAndStartsWhenTheFrameIsShown)
{
    // A start position makes this a seek now and a play later: the state stays paused and the
    // engine gets no Play. The shown frame then posts event 2 with 1, and as the recorder does not
    // act on it, the test presses play itself with -1, which means no seek.
    m_plant->PlayFrom(20);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED);
    EXPECT_FALSE(m_plant->HasFlags(ZE_PLANT_SEEK_IN_PLAY));
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"Seek 20"}));
    Shown(20, 0);
    EXPECT_EQ(m_frame->Take(), (std::vector<Posted> {Event(1, Target()), Event(2, 1)}));
    m_plant->PlayFrom(-1);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
    EXPECT_EQ(m_engine.calls.back(), "Play");
}

TEST_F(PlantCallback, ShowingTheTimelineTwiceAtOnePositionCallsTheEngineOnce)
{
    m_plant->ShowTimelineAt(7);
    m_plant->ShowTimelineAt(7);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"PreviewTimeline 7"}));
    EXPECT_EQ(m_plant->GetPreviewMode(), ZE_PREVIEW_TIMELINE);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED);
    m_plant->ShowTimelineAt(8);
    EXPECT_EQ(m_engine.calls.back(), "PreviewTimeline 8");
}

TEST_F(PlantCallback, AttachingKeepsOnlyAStartInsideTheDuration)
{
    // The engine reports a duration of 100, so the last frame is 99. A start is kept only above 0
    // and below that last frame: 98 stays, while 99, 150 and -4 all become 0.
    const struct {
        int start;
        int position;
    } cases[] = {{0, 0}, {-4, 0}, {1, 1}, {98, 98}, {99, 0}, {150, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        m_plant->ShowTimelineAt(-1000); // a position no case uses, so each case attaches
        m_plant->ShowTimelineAt(c.start);
        EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), c.position);
        // No frame has been shown since the attach, so the target is still stale.
        EXPECT_TRUE(m_plant->GetPlayTarget()->IsStale());
    }
}

TEST_F(PlantCallback, AspectRatioAnswersOfOneElementReadTheAnswersOwnInt)
{
    int first = -1, second = -1;
    // With one element, the first result is that element, 16, and the second comes from the int of
    // the array value itself, which is 0 here. A plain int answer gives 5 for both.
    m_engine.commandAnswer = VXValue::Array(1);
    m_engine.commandAnswer.array[0] = VXValue::Int(16);
    m_plant->CalcAspectRatio(1.777, first, second);
    EXPECT_EQ(first, 16);
    EXPECT_EQ(second, 0);
    m_engine.commandAnswer = VXValue::Int(5);
    m_plant->CalcAspectRatio(1.0, first, second);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 5);
    ASSERT_EQ(m_engine.commands.size(), 2u);
    EXPECT_EQ(m_engine.commands[0].first, "CalcAspectRatio");
    EXPECT_EQ(m_engine.commands[0].second.type, VXValue::kDouble);
    EXPECT_DOUBLE_EQ(m_engine.commands[0].second.doubleValue, 1.777);
}

TEST_F(PlantCallback, TheWarpSpeedCommandCarriesSixValues)
{
    m_plant->SetClipWarpSpeed(m_engine.Handle(3), 2, 50, -1, 7);
    ASSERT_EQ(m_engine.commands.size(), 1u);
    const VXValue& v = m_engine.commands[0].second;
    ASSERT_EQ(v.type, VXValue::kArray);
    ASSERT_EQ(v.count, 6);
    // The handle is just an address inside the recording engine, good for comparing but not for
    // use as an object.
    EXPECT_EQ(v.array[0].object, m_engine.Handle(3));
    EXPECT_EQ(v.array[1].intValue, 2);
    EXPECT_EQ(v.array[2].intValue, 50);
    EXPECT_EQ(v.array[3].intValue, -1);
    // The 7 does not travel as a number: this slot is a bool holding 1, and the sixth value, for
    // which the call has no argument of its own, reads 1 too.
    EXPECT_EQ(v.array[4].type, VXValue::kBool);
    EXPECT_EQ(v.array[4].boolValue, 1);
    EXPECT_EQ(v.array[5].boolValue, 1);
}

TEST_F(PlantCallback, ASecondPlantIsRefusedAndTheFirstStays)
{
    RecordingEngine other;
    EXPECT_EQ(CZEClipPlant::CreateWith(m_frame.get(), &other), nullptr);
    EXPECT_EQ(CZEClipPlant::Create(m_frame.get()), nullptr);
    EXPECT_EQ(ZE_GetClipPlant(), m_plant.get());
    EXPECT_EQ(g_pZEEngInterface, m_plant.get());
    // The same call answers 1 while a plant exists and 0 after it is gone, so a late engine
    // callback finds no plant to reach.
    EXPECT_EQ(ZE_EngineCallback(3, nullptr, nullptr), 1);
    m_plant.reset();
    EXPECT_EQ(ZE_GetClipPlant(), nullptr);
    EXPECT_EQ(ZE_EngineCallback(3, nullptr, nullptr), 0);
}

// The consumer thread's flag changes never lose a bit the UI thread set, and
// the UI thread never reads a position with another frame's play time.
TEST_F(PlantCallback, FlagsAndPositionsCrossThreadsWhole)
{
    m_plant->SetFlags(ZE_PLANT_QUIET_SEEK); // nothing is posted
    std::atomic<bool> done {false};
    std::thread consumer([&] {
        for (int i = 0; i < 200000 && !done; ++i) {
            // All four time fields hold the low byte of the position, so a mixed read shows up:
            // position 300 belongs with 44, and a 45 beside it is from the next frame.
            SVX_SHOWN_POSITION record {i, {uint8_t(i), uint8_t(i), uint8_t(i), uint8_t(i)}};
            int32_t playing = 1;
            m_plant->OnEngineEvent(EVX_HOST_FRAME_SHOWN, &record, &playing);
        }
    });
    int lost = 0, torn = 0;
    for (int i = 0; i < 200000; ++i) {
        // The callback changes other bits of the same flags meanwhile. If it wrote back an older
        // copy, the lock bit set here would vanish before the check.
        m_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        if (!m_plant->HasFlags(ZE_PLANT_SEEK_LOCK))
            ++lost;
        m_plant->ClearFlags(ZE_PLANT_SEEK_LOCK);
        int position = 0;
        SZE_PLAY_TIME time;
        m_plant->GetPlayTarget()->GetPositionAndTime(position, time);
        if (time.frames != uint8_t(position) || time.hours != uint8_t(position))
            ++torn;
    }
    // Ends the consumer early if it is still counting. The join must come before the plant is torn
    // down, as the thread calls into it.
    done = true;
    consumer.join();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(m_frame->Take().empty());
}

} // namespace
