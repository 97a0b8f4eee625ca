// The clip manager's engine calls that the real engine cannot show: the
// arguments of a blank insert and of track inserts, one call for removing
// every transition, a refused insert, which producers switch their proxy
// around an export, the proxy files loaded media and finished proxy jobs get,
// and the usage reports. Over a recording engine.
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "PlantTestSupport.h"
#include "VXIFFeatureUnit.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"
#include "ZEFrameSourceInfo.h"
#include "ZEProxyWork.h"
#include "ZEUsageReports.h"
#include "ZESettingStore.h"

using namespace plantest;

namespace {

// A transition that only remembers its section. It starts with frames 0 to 29, so GetLength gives
// 29 - 0 + 1 = 30.
class FakeTransition : public CVXIFTransition {
public:
    int GetValue(int, int*) override { return 0; }
    int SetValue(int, const int*) override { return 0; }
    void GetSection(int* in, int* out) override { *in = m_in, *out = m_out; }
    void SetSection(int in, int out) override { m_in = in, m_out = out; }
    int GetLength() override { return m_out - m_in + 1; }
    void ReCalcDuration(double, double) override {}
    void Refresh() override {}
    int m_in = 0, m_out = 29;
};

// Writes the calls the tests compare into the call list as text and answers with simple fixed
// results, with no real media behind them. The switches and counters are public so that a test can
// set or read them directly.
class ManagerEngine : public RecordingEngine {
public:
    // Tracks get the handles 1, 2, 3 and so on, so no two tracks of a test share one.
    int nextTrack = 1;
    bool refuseInsert = false;
    std::vector<std::pair<CVXIFObject*, int>> proxyUse;

    CVXIFObject* AddTrack(int video) override
    {
        calls.push_back("AddTrack " + std::to_string(video));
        return Handle(nextTrack++);
    }
    CVXIFObject* InsertTrack(int video, int index) override
    {
        calls.push_back("InsertTrack " + std::to_string(video) + " " + std::to_string(index));
        return Handle(nextTrack++);
    }
    void RemoveTrack(int index) override { calls.push_back("RemoveTrack " + std::to_string(index)); }
    // Reports success without logging, so a split shows only in the manager's own records.
    int SplitClip(CVXIFObject*, int, int) override { return 1; }
    int InsertBlank(CVXIFObject*, int index, int length) override
    {
        calls.push_back("InsertBlank " + std::to_string(index) + " " + std::to_string(length));
        return 0;
    }
    int InsertClip(CVXIFObject*, CVXIFObject*, int in, int out, int index) override
    {
        calls.push_back("InsertClip " + std::to_string(in) + " " + std::to_string(out));
        // A refusal is -1. Otherwise the result is the index the clip got: the one asked for, or 0
        // for a negative index.
        return refuseInsert ? -1 : (index < 0 ? 0 : index);
    }
    // Every loaded clip gets handle 7, which SetClipProxy checks for below.
    CVXIFObject* CreateClip(const char*, int, int, float, int, int, int) override { return Handle(7); }
    CVXIFTransition* CreateTransition(int, int) override { return new FakeTransition; }
    // Deletes what CreateTransition made and clears the caller's pointer, so the manager cannot
    // use the transition afterwards.
    void ReleaseTransition(CVXIFTransition** t) override
    {
        delete *t;
        *t = nullptr;
    }
    int PlantTransition(CVXIFTransition*, int index) override
    {
        calls.push_back("PlantTransition " + std::to_string(index));
        return 1;
    }
    // Logs the number only and frees nothing. One call for three transitions gives
    // "RemoveTransitions 3".
    void RemoveTransitions(CVXIFTransition**, int count) override
    {
        calls.push_back("RemoveTransitions " + std::to_string(count));
    }
    // Reads the range as two 32-bit numbers, start then end. They are logged as received, so a
    // test sees whether the end was still exclusive.
    void SetPlayLoopRange(ST_RANGE* range, int loop) override
    {
        const auto* r = reinterpret_cast<const int32_t*>(range);
        calls.push_back("SetPlayLoopRange " + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " +
                        std::to_string(loop));
    }
    void PreviewTrackClipAt(CVXIFObject*, int index, int position) override
    {
        calls.push_back("PreviewTrackClipAt " + std::to_string(index) + " " + std::to_string(position));
    }
    // The fixed frame a finished track clip export is expected to seek back to.
    int GetShownFramePosition() override { return 37; }
    // The project size as width and height, different from the 1280 x 720 of the export settings
    // so that a test can tell which of the two was used.
    int64_t GetProjectSize(ST_SIZE* size) override
    {
        auto* s = reinterpret_cast<int32_t*>(size);
        s[0] = 640;
        s[1] = 360;
        return 0;
    }
    void SetSuspendRedraw(int flag) override { calls.push_back("SetSuspendRedraw " + std::to_string(flag)); }
    void PreviewTrackClip(CVXIFObject*, int position) override
    {
        calls.push_back("PreviewTrackClip " + std::to_string(position));
    }
    double fps = 25;
    double GetFPS() override { return fps; }
    VXValue CallNamedCommand(const char* name, VXValue argument) override
    {
        // The rate is read before the argument is moved into the base call below, which records
        // the command. A later GetFPS then returns the new rate.
        if (std::string(name) == "SetFPS")
            fps = argument.doubleValue;
        return RecordingEngine::CallNamedCommand(name, static_cast<VXValue&&>(argument));
    }
    int UseClipProxy(CVXIFObject* clip, int use) override
    {
        proxyUse.emplace_back(clip, use);
        return 0;
    }
    std::vector<std::string> proxyFiles;
    int previewRefreshes = 0;
    // The line starts with 1 when the clip is the one CreateClip handed out, followed by the path
    // and the use flag, as in "1 /proxy/ready.mp4 1".
    int SetClipProxy(CVXIFObject* clip, const char* path, int use) override
    {
        proxyFiles.push_back(std::to_string(clip == Handle(7)) + " " + path + " " + std::to_string(use));
        return 1;
    }
    void RefreshPreview(intptr_t, intptr_t, intptr_t) override { ++previewRefreshes; }
};

// Every test gets a plant over the fake engine and a manager on that plant. The call list is
// cleared at the end of the setup, so it holds only what the test itself causes.
class ManagerCalls : public ::testing::Test {
protected:
    // This suite makes its own plant: the one the engine suites share goes.
    static void SetUpTestSuite() { plantest::EngineSuite::UnloadSharedPlant(); }
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        m_plant.reset(CZEClipPlant::CreateWith(nullptr, &m_engine));
        ASSERT_NE(m_plant, nullptr);
        m_mgr = std::make_unique<CZEClipMgr>(m_plant.get());
        // Creating the plant and the manager may call the engine, and those calls are not part of
        // a test.
        m_engine.calls.clear();
    }
    void TearDown() override
    {
        // The fake's handles are no engine objects: the records must not
        // give them back to anything but the fake.
        m_mgr.reset();
        m_plant.reset();
    }
    // A video in the pool with the fake's producer handle n.
    CZEMediaData* Video(int n)
    {
        // Passes the pool a fake handle as producer. The pool owns the media, and tests that use
        // this take the handle off again before they end.
        return m_mgr->GetNormalPool()->NewMedia(u"/m/v.mp4", m_engine.Handle(n), 3, nullptr, -1);
    }

    // Declared before the plant and the manager, so it is still there when they are destroyed.
    ManagerEngine m_engine;
    std::unique_ptr<CZEClipPlant> m_plant;
    std::unique_ptr<CZEClipMgr> m_mgr;
};

// The engine keeps one list of tracks with the video tracks in front. With two video tracks, audio
// 0 and 1 are inserted at 2 and 3. The video track inserted at 0 then moves them up, so audio 1 is
// at 3 + 1 = 4.
TEST_F(ManagerCalls, AudioTracksFollowTheVideoTracksInTheEngine)
{
    m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(0);
    m_mgr->AddTrack(1, 0);
    m_mgr->AddTrack(1, 1);
    m_mgr->AddTrack(0, 0);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"AddTrack 1", "AddTrack 1", "InsertTrack 0 2",
                                                         "InsertTrack 0 3", "InsertTrack 1 0"}));
    EXPECT_EQ(m_mgr->EngineTrackIndex(m_mgr->GetAudioTracks(), 1), 4);
    m_engine.calls.clear();
    m_mgr->RemoveTrack(m_mgr->GetAudioTracks(), 1, m_mgr->OffsetOf(m_mgr->GetAudioTracks()));
    // A negative index is ignored before it reaches the engine, so the list below has a single
    // entry.
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), -3, 0);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"RemoveTrack 4"}));
}

// A section of 30 frames makes a blank of 30 frames (the engine takes the
// length).
TEST_F(ManagerCalls, ABlankFromTenToThirtyNineAsksForThirtyFrames)
{
    m_mgr->AppendTrack(0);
    m_engine.calls.clear();
    int index = 2;
    CZETrackData* gap =
        m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, m_mgr->GetNormalPool()->GetBlank(), 0, index, 10, 39);
    ASSERT_NE(gap, nullptr);
    EXPECT_TRUE(gap->IsBlank());
    // From 10 to 39 inclusive is 39 - 10 + 1 = 30 frames. The index 2 goes to the engine
    // unchanged.
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"InsertBlank 2 30"}));
    // The test was given the record and does not take it off through the manager, so it deletes it
    // here.
    delete gap;
}

TEST_F(ManagerCalls, ARefusedInsertGivesTheProducerBack)
{
    m_mgr->AppendTrack(0);
    CZEMediaData* video = Video(5);
    m_engine.refuseInsert = true;
    int index = 0;
    EXPECT_EQ(m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, index, 0, 9), nullptr);
    // The index is passed by reference, and a refused insert leaves the engine's -1 in it.
    EXPECT_EQ(index, -1);
    // The reference taken for the insert has to be dropped when it fails. Otherwise the media
    // would count as used with no clip to release it.
    EXPECT_FALSE(video->IsReferenced());
    SZE_TRACK_CLIP_OPT options;
    options.clipIndex.m_nType = 0;
    // The insert with options is refused by the engine in the same way and must drop its reference
    // too.
    EXPECT_EQ(m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, index, &options), nullptr);
    EXPECT_FALSE(video->IsReferenced());
    // Clip types past 3 and negative track indexes are refused.
    m_engine.refuseInsert = false;
    // From here on the engine would accept the insert, so the null results below come from the
    // manager's own checks.
    options.clipIndex.m_nType = 4;
    EXPECT_EQ(m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, index, &options), nullptr);
    EXPECT_EQ(m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), -1, video, 0, index, 0, 9), nullptr);
    EXPECT_FALSE(video->IsReferenced());
    // The media is still in the pool, so its fake handle is taken off before the manager is
    // destroyed.
    video->m_pProducer = nullptr;
}

TEST_F(ManagerCalls, RemovingEveryTransitionIsOneEngineCall)
{
    m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(0);
    CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
    int index = -1;
    // The starts are 40 frames apart, which leaves room for transitions of 30 frames. Each one
    // must be planted, or the count of 3 below would not hold.
    for (int start : {0, 40, 80})
        ASSERT_NE(track->AddTransitionAtPos(1, start, false, 1, index), nullptr);
    m_engine.calls.clear();
    m_mgr->RemoveAllTrackTransitions(false, 1);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"RemoveTransitions 3"}));
    EXPECT_TRUE(track->m_transitions.IsEmpty());
    // With no transition left the engine is not called, so the list still has the single entry of
    // the first call.
    m_mgr->RemoveAllTrackTransitions(false, 1);
    EXPECT_EQ(m_engine.calls.size(), 1u);
}

TEST_F(ManagerCalls, ProxiesAroundAnExport)
{
    m_mgr->AppendTrack(0);
    CZEMediaData* used = Video(2);
    CZEMediaData* unused = Video(3);
    // A speed copy made from the used media. It is not put in the proxy list itself, yet it has to
    // switch together with its source.
    auto* copy = m_mgr->GetRefinePool()->NewRefined(used, m_engine.Handle(4), ZE_STORE_SPEED_COPY);
    // The track's engine object as referrer makes the media count as used on the timeline. It is
    // released again at the end of the test.
    used->AddReferrer(m_mgr->GetClipTrack(0, 0)->m_pTrack, false);
    CZEProxyMediaList& list = *m_mgr->GetProxyList();
    list.AddInUse(used);
    list.AddInUse(unused);

    // An output of 960 x 540 leaves the proxies on, both when it begins and when it ends. The 1280
    // x 720 below switches them off.
    m_mgr->BeginExportProxies({960, 540, 0, nullptr});
    EXPECT_TRUE(m_engine.proxyUse.empty());
    m_mgr->EndExportProxies({960, 540, 0, nullptr});

    m_mgr->BeginExportProxies({1280, 720, 0, nullptr});
    // The timeline's media and its speed copy switch off; the unused one stays.
    EXPECT_EQ(m_engine.proxyUse, (std::vector<std::pair<CVXIFObject*, int>> {{m_engine.Handle(2), 0},
                                                                              {m_engine.Handle(4), 0}}));
    // Find writes the use state here. Starting at -1 shows that the 0 and 1 checked below were
    // really written.
    int use = -1;
    EXPECT_TRUE(list.Find(used, &use));
    EXPECT_EQ(use, 0);
    EXPECT_TRUE(list.Find(unused, &use));
    EXPECT_EQ(use, 1);
    m_engine.proxyUse.clear();
    m_mgr->EndExportProxies({1280, 720, 0, nullptr});
    EXPECT_EQ(m_engine.proxyUse, (std::vector<std::pair<CVXIFObject*, int>> {{m_engine.Handle(2), 1},
                                                                              {m_engine.Handle(4), 1}}));
    EXPECT_TRUE(list.Find(used, &use));
    EXPECT_EQ(use, 1);

    // One media exported alone at 1920 x 1080 is held out and comes back.
    m_engine.proxyUse.clear();
    // The third value 1 together with a media asks for the export of that media alone. The small
    // size again changes nothing.
    m_mgr->BeginExportProxies({960, 540, 1, unused});
    EXPECT_TRUE(m_engine.proxyUse.empty());
    m_mgr->BeginExportProxies({1920, 1080, 1, unused});
    // The list remembers the media held out, although it is not on the timeline. The end of the
    // export uses this to switch it on again and then clears it.
    EXPECT_EQ(list.m_pHeld, unused);
    EXPECT_TRUE(list.Find(unused, &use));
    EXPECT_EQ(use, 0);
    m_mgr->EndExportProxies({1920, 1080, 1, unused});
    EXPECT_EQ(list.m_pHeld, nullptr);
    EXPECT_EQ(m_engine.proxyUse, (std::vector<std::pair<CVXIFObject*, int>> {{m_engine.Handle(3), 0},
                                                                              {m_engine.Handle(3), 1}}));
    // Undoes the referrer added by hand, and below the fake producers come off before the pools
    // are destroyed.
    used->ReleaseReferrer(m_mgr->GetClipTrack(0, 0)->m_pTrack);
    for (CZEMediaData* m : {used, unused, static_cast<CZEMediaData*>(copy)})
        m->m_pProducer = nullptr;
}

TEST_F(ManagerCalls, AProfileRateOfNtscMakesTheRulerCountThirty)
{
    CZERulerRate ruler;
    ruler.m_nSeconds = 10;
    m_mgr->SetTimeRuler(&ruler);
    std::vector<double> notified;
    // Notes each rate the manager announces. The exact 29.97003 arrives here, not the 30 the ruler
    // counts with.
    m_mgr->m_profileChanged = [&](const int*, const double* rate) { notified.push_back(*rate); };
    const int keep[2] = {-1, -1};
    m_mgr->ChangeProfile(keep, 29.97003, true);
    // The ruler counts whole frames: 30 a second gives 30 * 60 = 1800 a minute and 1800 * 60 =
    // 108000 an hour.
    EXPECT_FLOAT_EQ(ruler.m_displayRate, 30.0f);
    EXPECT_FLOAT_EQ(ruler.m_perMinute, 1800.0f);
    EXPECT_FLOAT_EQ(ruler.m_perHour, 108000.0f);
    // Ten seconds at 30 frames are 300 frames, and the last one is 299.
    EXPECT_EQ(ruler.m_nFrames, 299);
    EXPECT_TRUE(ruler.m_flags & 2);
    EXPECT_EQ(notified, (std::vector<double> {29.97003}));
    // An unchanged rate only pauses, backs up the profile and notifies.
    m_engine.commands.clear();
    // While this is not zero the callback stays quiet, which is why the list of notified rates
    // keeps its one entry.
    m_mgr->m_nSuppressNotify = 1;
    m_mgr->ChangeProfile(keep, 29.97003, true);
    // The rate is the same as before, so no "SetFPS" is sent and the backup is the only command.
    ASSERT_EQ(m_engine.commands.size(), 1u);
    EXPECT_EQ(m_engine.commands[0].first, "BackupProfile");
    EXPECT_EQ(notified.size(), 1u);
    // Set directly on the ruler: 25 * 3600 = 90000 frames an hour.
    ruler.SetFrameRate(25);
    EXPECT_FLOAT_EQ(ruler.m_perHour, 90000.0f);
}

// --- Seeking on stand-ins of the player and the timeline ---

class PlayerDouble : public CZEPlayerSeam {
public:
    // Indexed by mark handle, 0 to 6, without a range check. The tests use 1 and 2 as the
    // section's in and out marks and 5 and 6 as the play range. Marks 2 and 6 start at the
    // maximum.
    int marks[7] = {0, 0, 1000, 0, 0, 0, 1000};
    int pos = -1;
    int redraws = 0;
    int GetMinimum() const override { return 0; }
    int GetMaximum() const override { return 1000; }
    int GetMark(int handle) const override { return marks[handle]; }
    void SetMark(int handle, int value) override { marks[handle] = value; }
    void SetPos(int position) override { pos = position; }
    void ShowPlayTimeAt(int) override {}
    void Redraw() override { ++redraws; }
    void SetFrameHideReason(int, bool, int) override {}
    // A null time is logged as "no time". Otherwise only the seconds and frames are noted, so one
    // second and 17 frames give "time 1:17".
    void ShowPlayTime(const SZE_PLAY_TIME* time) override
    {
        told.push_back(time ? "time " + std::to_string(time->seconds) + ":" + std::to_string(time->frames) : "no time");
    }
    void ChangePlayState(int state, bool repeatRule) override
    {
        told.push_back("state " + std::to_string(state) + (repeatRule ? " repeat" : ""));
    }
    std::vector<std::string> told;
};

class TimelineDouble : public CZETimelineSeam {
public:
    int cursor = 0;
    // Two clips of 10 frames put the edges of the row at 0, 10 and 20.
    std::vector<int> clips = {10, 10};
    std::vector<std::pair<int, bool>> seeks;
    std::pair<int, int> part {-1, -1};
    int GetCursor() const override { return cursor; }
    // A placement, as the dock's (see CZEClipPlant::NoteCursorPlaced).
    void SetPlayCursorPos(int position) override
    {
        // The cursor moves first and the plant is told afterwards. Code that assigns the cursor
        // member directly skips this notice, so such a move does not count as a placement.
        cursor = position;
        if (CZEClipPlant* plant = ZE_GetClipPlant())
            plant->NoteCursorPlaced();
    }
    // Only notes the request. The cursor changes through SetPlayCursorPos, so a test can check the
    // two apart.
    void SeekTo(int position, bool quiet) override { seeks.emplace_back(position, quiet); }
    // A length of 250 makes 249 the last frame, where forward moves end.
    int GetTimelineLength() const override { return 250; }
    bool GetActiveRowClipLengths(std::vector<int>& lengths) const override
    {
        lengths = clips;
        return true;
    }
    void SetPartRange(int start, int end) override { part = {start, end}; }
    void UpdateSelectionState() override {}
};

class ManagerSeeks : public ManagerCalls {
protected:
    void SetUp() override
    {
        ManagerCalls::SetUp();
        m_mgr->SetWindows(&m_timeline, nullptr, &m_player);
        // The plant has to show something for seeks to happen. The engine calls this makes are
        // cleared below.
        m_plant->ShowTimelineAt(0);
        m_engine.calls.clear();
    }
    PlayerDouble m_player;
    TimelineDouble m_timeline;
};

TEST_F(ManagerSeeks, ClipEdgesForwardAndBackward)
{
    const struct {
        // An edge under the cursor does not count: forward from 10 goes on to 20, and backward
        // from 10 goes to 0. Forward from 25 is past the last edge, so it ends on 249, and
        // backward from 0 stays on 0.
        bool backward;
        int cursor;
        int target;
    } cases[] = {{false, 9, 10}, {false, 10, 20}, {false, 25, 249}, {false, 0, 10}, {false, 249, 249},
                 {true, 15, 10},  {true, 10, 0},   {true, 0, 0},     {true, 25, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.backward) + " from " + std::to_string(c.cursor));
        m_timeline.cursor = c.cursor;
        m_timeline.seeks.clear();
        // Raised before each move so that its use can be checked: the seek arrives as quiet, and
        // the flag is down again afterwards.
        m_plant->SetFlags(ZE_PLANT_QUIET_SEEK);
        m_mgr->GoToClipEdge(c.backward);
        ASSERT_EQ(m_timeline.seeks.size(), 1u);
        EXPECT_EQ(m_timeline.seeks[0], std::make_pair(c.target, true));
        EXPECT_EQ(m_timeline.cursor, c.target);
        EXPECT_FALSE(m_plant->HasFlags(ZE_PLANT_QUIET_SEEK));
    }
    m_timeline.clips.clear();
    m_timeline.cursor = 5;
    m_mgr->GoToClipEdge(false);
    EXPECT_EQ(m_timeline.cursor, 249) << "past the row's clips: the timeline's last frame";
    // A row whose last clip ends the timeline stops on the timeline's last
    // frame, where the player's bar stops.
    m_timeline.clips = {100, 150};
    // The second clip ends at 100 + 150 = 250, one past the last frame, so the target is held at
    // 249.
    m_timeline.cursor = 100;
    m_mgr->GoToClipEdge(false);
    EXPECT_EQ(m_timeline.cursor, 249);
    m_timeline.clips.clear();
    // With nothing shown there is nothing to seek in, so the move to an edge makes no request at
    // all.
    m_plant->ShowProducer(nullptr);
    m_timeline.seeks.clear();
    m_mgr->GoToClipEdge(false);
    EXPECT_TRUE(m_timeline.seeks.empty());
}

TEST_F(ManagerSeeks, PlayRangesAndSections)
{
    m_mgr->SetPlayRange(100, 200, false);
    EXPECT_EQ(m_player.marks[5], 100);
    // The end passed in is exclusive, while the player's mark is on the last frame: 200 becomes
    // 199. The timeline and the engine still receive 200.
    EXPECT_EQ(m_player.marks[6], 199);
    EXPECT_EQ(m_timeline.part, std::make_pair(100, 200));
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"SetPlayLoopRange 100 200 0"}));

    m_player.marks[1] = 10;
    m_player.marks[2] = 50;
    m_engine.calls.clear();
    // The in mark is set while the out mark is still 50, so 80 is held at 50. Only then does the
    // out mark go to 90. The seek uses the 80 that was asked for, not the held mark.
    m_mgr->SetPlaySectionAndSeek(80, 90, true);
    EXPECT_EQ(m_player.marks[1], 50); // an in after the out mark stops there
    EXPECT_EQ(m_player.marks[2], 90);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"Seek 80"}));
    // An out mark before the in mark is held as well: 20 becomes 50, the place of the in mark.
    m_mgr->SetPlaySectionMark(false, 20);
    EXPECT_EQ(m_player.marks[2], 50);
}

TEST_F(ManagerSeeks, SeeksAndPreviews)
{
    // The second argument chooses who follows: 2 moves the player and the timeline, 1 the player
    // alone and 0 the timeline alone.
    m_mgr->SeekTo(42, 2, true);
    EXPECT_EQ(m_player.pos, 42);
    EXPECT_EQ(m_timeline.cursor, 42);
    EXPECT_TRUE(m_plant->HasFlags(ZE_PLANT_QUIET_SEEK));
    m_mgr->SeekTo(43, 1, false);
    EXPECT_EQ(m_timeline.cursor, 42);
    m_mgr->SeekTo(44, 0, false);
    EXPECT_EQ(m_player.pos, 43);
    EXPECT_EQ(m_timeline.cursor, 44);

    for (int i = 0; i < 3; ++i)
        m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(1);
    m_engine.calls.clear();
    m_mgr->PreviewClipAt(1, m_engine.Handle(6), 0, 17);
    // Audio row 0 comes after the three video tracks in the engine, so its track index is 3 + 0 =
    // 3.
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"PreviewTrackClipAt 3 17"}));
    EXPECT_EQ(m_plant->GetPreviewMode(), ZE_PREVIEW_TRACK_CLIP);
    m_timeline.cursor = 33;
    m_engine.calls.clear();
    m_mgr->SetPreviewMode(2, nullptr, nullptr);
    // Going back to the timeline shows the frame under the cursor, set to 33 above.
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"PreviewTimeline 33"}));
}

// A timeline whose rows hold the clips the test placed and remove them as
// the media removal asks.
class RowsDouble : public TimelineDouble {
public:
    CZEClipMgr* mgr = nullptr;
    std::map<std::pair<int, int>, CZETrackData*> rows; // (kind, track) -> clip at index 0
    std::vector<std::pair<int, int>> visited;
    std::pair<bool, bool> refreshed {false, false};
    void RemoveMediaClipsFromRow(int kind, int index, CVXPTRArray<CZEMediaData>& media) override
    {
        // Noted before looking for a clip, so the list also shows rows that were asked and had
        // nothing to remove.
        visited.emplace_back(kind, index);
        // A reference into the map, so clearing it below empties the row. A row the test never
        // filled is created here as null.
        CZETrackData*& clip = rows[{kind, index}];
        if (clip && media.GetIndex(clip->GetSourceMedia()) >= 0) {
            // The manager has to remove the clip first, as that gives up the clip's hold on the
            // media. The pointer is dead afterwards and is cleared.
            mgr->RemoveTrackClipAt(mgr->TracksOfKind(kind), index, 0, clip);
            clip = nullptr;
        }
    }
    void RefreshRows(bool audio, bool video) override { refreshed = {audio, video}; }
};

TEST_F(ManagerCalls, AnAudioMediaLeavesBothAudioRowsAndIsReleased)
{
    RowsDouble rows;
    rows.mgr = m_mgr.get();
    m_mgr->SetWindows(&rows, nullptr, nullptr);
    m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(1);
    m_mgr->AppendTrack(1);
    CZEMediaData* tone = m_mgr->GetNormalPool()->NewMedia(u"/m/tone.wav", m_engine.Handle(2), 4, nullptr, -1);
    for (int i = 0; i < 2; ++i) {
        int index = 0;
        rows.rows[{1, i}] = m_mgr->InsertTrackMedia(m_mgr->GetAudioTracks(), i, tone, 1, index, 0, 9);
        // A pair written in braces would be split at its comma by the macro, so it is spelled with
        // make_pair here.
        ASSERT_NE(rows.rows[std::make_pair(1, i)], nullptr);
    }
    EXPECT_EQ(tone->GetReferrerCount(), 2);
    m_mgr->RemoveRefineMData(tone);
    // Only rows of the media's own kind are asked: both audio rows, but not the video row. The
    // refresh below is likewise for audio alone.
    EXPECT_EQ(rows.visited, (std::vector<std::pair<int, int>> {{1, 0}, {1, 1}}));
    EXPECT_EQ(rows.refreshed, std::make_pair(true, false));
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);

    // A media whose clips the rows cannot remove stays in its pool.
    CZEMediaData* kept = m_mgr->GetNormalPool()->NewMedia(u"/m/t.wav", m_engine.Handle(3), 4, nullptr, -1);
    int index = 0;
    // This clip is not entered in the double's rows, so the removal cannot find it and the media
    // keeps its referrer.
    CZETrackData* stuck = m_mgr->InsertTrackMedia(m_mgr->GetAudioTracks(), 0, kept, 1, index, 0, 9);
    m_mgr->RemoveRefineMData(kept);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 1);
    m_mgr->RemoveTrackClipAt(m_mgr->GetAudioTracks(), 0, 0, stuck);
    // With the clip gone the media has no referrer left, and the same call now takes it out of the
    // pool.
    m_mgr->RemoveRefineMData(kept);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);
}

// --- Frame sources of exports and snapshots ---

class ExportSettings : public CZESettingStore {
public:
    // The empty overloads leave the caller's value untouched, so whatever default was set before
    // the read stays in force.
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, int32_t& value) const override
    {
        // Section 1 holds the output size, key 14 for the width and key 15 for the height. Other
        // keys keep the caller's value.
        if (section == 1 && (key == 14 || key == 15))
            value = key == 14 ? 1280 : 720;
    }
    void GetValue(int section, int key, double& value) const override
    {
        if (section == 1 && key == 1)
            value = rate;
    }
    double rate = 30;
};

class FrameSources : public ManagerCalls {
protected:
    void SetUp() override
    {
        ManagerCalls::SetUp();
        // The store is set through a global, and this one belongs to the fixture. TearDown has to
        // take it out before the fixture goes.
        ZE_SetSettingStore(&m_settings);
    }
    void TearDown() override
    {
        ZE_SetSettingStore(nullptr);
        ManagerCalls::TearDown();
    }
    int SetFpsCommands() const
    {
        int n = 0;
        // Adds 1 for each "SetFPS" the engine was sent. A count of zero shows that the project's
        // rate was never touched, not even for a while.
        for (const auto& c : m_engine.commands)
            n += c.first == "SetFPS";
        return n;
    }
    ExportSettings m_settings;
};

TEST_F(FrameSources, ASnapshotKeepsTheProjectsRateAndSize)
{
    CZEFrameSourceInfo info(m_plant.get(), m_mgr.get());
    // Without a source there is nothing to begin, and the call returns 0.
    EXPECT_EQ(info.Begin(), 0);
    ASSERT_EQ(info.SetSource(nullptr), 1);
    info.m_nSource |= ZE_SOURCE_KEEP_PROJECT;
    ASSERT_EQ(info.Begin(), 1);
    // With the flag set the size comes from the engine's project, 640 x 360, and not from the
    // settings' 1280 x 720.
    EXPECT_EQ(info.m_size[0], 640);
    EXPECT_EQ(info.m_size[1], 360);
    info.End();
    EXPECT_EQ(SetFpsCommands(), 0);
    EXPECT_EQ(m_engine.fps, 25);
    // The end must release the refresh lock, or the preview would stay still after the snapshot.
    EXPECT_FALSE(m_plant->IsRefreshLocked());
}

TEST_F(FrameSources, AnExportKeepsTheProjectsRate)
{
    m_settings.rate = 25;
    CZEFrameSourceInfo info(m_plant.get(), m_mgr.get());
    info.SetSource(nullptr);
    ASSERT_EQ(info.Begin(), 1);
    EXPECT_EQ(info.m_size[0], 1280);
    info.End();
    EXPECT_EQ(SetFpsCommands(), 0);

    // Another rate is the output's alone: the project keeps its rate (and
    // its clips their timing); the engine's export converts.
    m_settings.rate = 30;
    // The same info is begun again after its end, without setting the source a second time.
    ASSERT_EQ(info.Begin(), 1);
    EXPECT_EQ(m_engine.fps, 25);
    EXPECT_EQ(info.m_fRate, 30.0) << "the rate the progress window reads";
    info.End();
    EXPECT_EQ(m_engine.fps, 25);
    EXPECT_EQ(SetFpsCommands(), 0);

    // A stored 0 (the settings' reset value) is the project's rate.
    m_settings.rate = 0;
    ASSERT_EQ(info.Begin(), 1);
    EXPECT_EQ(info.m_fRate, 25.0) << "the rate the progress window reads";
    info.End();
    EXPECT_EQ(m_engine.fps, 25);
    EXPECT_EQ(SetFpsCommands(), 0);
}

TEST_F(FrameSources, ATrackClipExportReturnsToTheTimelineAndItsPosition)
{
    CZEFrameSourceInfo info(m_plant.get(), m_mgr.get());
    info.SetTrackClip(m_engine.Handle(5), 12);
    m_settings.rate = 25;
    ASSERT_EQ(info.Begin(), 1);
    // During the export the plant shows the clip instead of the timeline, and it is paused. The
    // end has to undo the change of mode.
    EXPECT_EQ(m_plant->GetPreviewMode(), 4);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED);
    m_engine.calls.clear();
    info.End();
    EXPECT_EQ(m_plant->GetPreviewMode(), ZE_PREVIEW_TIMELINE);
    // The timeline comes back with -1 for the position, and a separate seek then returns to frame
    // 37, the one the fake engine reported as shown.
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"PreviewTimeline -1", "Seek 37"}));
}

// A unit kept for one track item is that item's alone: removing the clip
// deletes it once, and no pool release touches it.
class MemUnit : public CZEClipUnitMemData {
public:
    const VXWChar* GetName() override { return u"kept unit"; }
    int GetKind() override { return 12; }
    bool GetOption2() override { return true; }
};

TEST_F(ManagerCalls, AMediaUnitGoesWithItsClipOnly)
{
    m_mgr->AppendTrack(0);
    auto* unit = new CZEMediaUnitData(new MemUnit);
    EXPECT_EQ(unit->GetKind(), 12);
    EXPECT_EQ(unit->m_nFlags, 4);
    EXPECT_EQ(std::u16string(unit->GetName()), u"kept unit");
    // A fake producer is enough for the insert below, since the fake engine accepts it without
    // looking at it.
    unit->m_pProducer = m_engine.Handle(6);
    // Both release calls must leave the unit alive, because it is put on a track right after them.
    m_mgr->ReleaseMedia(unit); // in no pool: left alone
    m_mgr->ReleaseMediaChecked(unit);
    SZE_TRACK_CLIP_OPT options;
    options.clipIndex.m_nType = 3;
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, unit, 0, index, &options);
    ASSERT_NE(clip, nullptr);
    // The unit goes together with the clip, so neither may be used after this line.
    EXPECT_EQ(m_mgr->RemoveTrackClipAt(m_mgr->GetVideoTracks(), 0, index, clip), 0);
}

// The background proxy work as the manager sees it: answers by media path,
// keeps finished jobs and logs what it is asked.
class ProxyWorkDouble : public CZEProxyWork {
public:
    int IsProxyCandidate(CZEMediaData* media) override { return media->GetKind() == 3; }
    // The return value says whether the media can have a proxy at all. Whether the file exists
    // already shows in the path: it is filled for names containing "ready" and left empty for a
    // job still waiting.
    int RequestProxy(CZEMediaData* media, CVXWString& path) override
    {
        const std::string name = ZE_ToUtf8(media->GetPath());
        log.push_back("request " + name);
        path = CVXWString();
        if (name.find("ready") != std::string::npos)
            path = ZE_FromUtf8("/proxy/ready.mp4");
        return IsProxyCandidate(media);
    }
    void Lock() override { log.push_back("lock"); }
    void Unlock() override { log.push_back("unlock"); }
    void CancelProxyJob(CZEMediaData* media) override { log.push_back("cancel " + ZE_ToUtf8(media->GetPath())); }
    void DropQueuedJobs() override { log.push_back("drop"); }
    // Hands out the finished jobs one after the other, then null. The pointers lead into the
    // vector, so a test has to fill it before the manager asks.
    SZE_PROXY_JOB* TakeFinishedJob() override
    {
        if (next >= int(finished.size()))
            return nullptr;
        return &finished[next++];
    }
    const CVXWString& GetProxyFolder() const override { return folder; }

    std::vector<std::string> log;
    std::vector<SZE_PROXY_JOB> finished;
    int next = 0;
    CVXWString folder = ZE_FromUtf8("/proxy/");
};

class ProxyQueue : public ManagerCalls {
protected:
    void SetUp() override
    {
        ManagerCalls::SetUp();
        ZE_SetProxyWork(&m_work);
    }
    void TearDown() override
    {
        // The base goes first here, so the work is still set while the manager is destroyed and
        // can still be reached for media released at that point.
        ManagerCalls::TearDown();
        ZE_SetProxyWork(nullptr);
    }
    CZEMediaData* Load(const char* path) { return m_mgr->LoadMediaFile(ZE_FromUtf8(path).GetString(), -1, -1); }
    // True only for a media that is in the list and switched to its proxy. One that is missing or
    // switched off gives false.
    bool InUse(CZEMediaData* media)
    {
        int use = -1;
        return m_mgr->GetProxyList()->Find(media, &use) && use == 1;
    }
    ProxyWorkDouble m_work;
};

// Loading asks the work: an existing proxy file is set at once, a queued
// job waits; finished jobs give their media the key's file in the folder.
TEST_F(ProxyQueue, LoadedVideosGetTheirProxyNowOrWhenTheJobFinishes)
{
    CZEMediaData* ready = Load("/m/ready.mp4");
    CZEMediaData* queued = Load("/m/queued.mp4");
    CZEMediaData* other = Load("/m/other.mp4");
    ASSERT_TRUE(ready && queued && other);
    // Only the media whose file exists has been given a proxy. The other two wait for their jobs.
    EXPECT_EQ(m_engine.proxyFiles, (std::vector<std::string> {"1 /proxy/ready.mp4 1"}));
    EXPECT_TRUE(InUse(ready));
    EXPECT_FALSE(InUse(queued));

    m_work.finished.resize(2);
    // The key names the file in hexadecimal: 0xbeef01 becomes "beef01.mp4" in the proxy folder.
    m_work.finished[0].key = 0xbeef01;
    m_work.finished[0].media.Add(queued);
    m_work.finished[0].media.Add(other);
    // A job with no media left. It must be passed over and add nothing to the count below.
    m_work.finished[1].key = 0x2a;
    // Not while an export runs.
    SZE_EXPORT_SOURCE source;
    m_mgr->BeginExportProxies(source);
    // During an export the finished jobs are left where they are, as the full count after its end
    // shows.
    EXPECT_EQ(m_mgr->ApplyReadyProxies(), 0);
    m_mgr->EndExportProxies(source);

    m_engine.proxyFiles.clear();
    // The result counts media, not jobs: two from the first job and none from the second.
    EXPECT_EQ(m_mgr->ApplyReadyProxies(), 2);
    EXPECT_EQ(m_engine.proxyFiles,
              (std::vector<std::string> {"1 /proxy/beef01.mp4 1", "1 /proxy/beef01.mp4 1"}));
    EXPECT_TRUE(m_work.finished[0].media.IsEmpty());
    EXPECT_TRUE(InUse(queued));
    EXPECT_TRUE(InUse(other));
    // The preview is refreshed once for the whole round, not once per media. A round that applies
    // nothing, as below, does not refresh it.
    EXPECT_EQ(m_engine.previewRefreshes, 1);
    EXPECT_EQ(m_mgr->ApplyReadyProxies(), 0);
    EXPECT_EQ(m_engine.previewRefreshes, 1);
}

// Releasing a candidate cancels its job under the work's lock; clearing the
// pools drops the queued jobs.
TEST_F(ProxyQueue, ReleasedMediaCancelTheirJobs)
{
    CZEMediaData* video = Load("/m/queued.mp4");
    CZEMediaData* sound = Load("/m/tone.wav");
    ASSERT_TRUE(video && sound);
    m_work.log.clear();
    m_mgr->ReleaseMedia(sound);
    m_mgr->ReleaseMedia(video);
    // The sound is no proxy candidate, so releasing it leaves no line, not even a lock. For the
    // video the cancel has to lie between lock and unlock.
    EXPECT_EQ(m_work.log, (std::vector<std::string> {"lock", "cancel /m/queued.mp4", "unlock"}));
    m_mgr->ClearMediaPools();
    EXPECT_EQ(m_work.log.back(), "drop");
}

// The usage statistics' collector, logging what it is told.
class UsageDouble : public CZEUBPMCollector {
public:
    // The record is handed over with the call, so the collector deletes it. The entries are
    // written as one digit each: "trigger 3 00" is kind 3 with two unused entries.
    void PostUsageTrigger(CZEUBPMPilotRatioUnitData* record) override
    {
        std::string line = "trigger " + std::to_string(record->m_nKind) + " ";
        for (bool used : record->m_entries)
            line += used ? '1' : '0';
        log.push_back(line);
        delete record;
    }
    void ReportPack(int kind, CZEEIFFilter* const*, int count) override
    {
        log.push_back("pack " + std::to_string(kind) + " " + std::to_string(count));
    }
    // The word "data" is added only when the unit itself comes along, which tells such a report
    // from one with the index alone.
    void ReportUnitObject(int use, int index, CZEMediaData* unit) override
    {
        log.push_back("unit " + std::to_string(use) + " " + std::to_string(index) + (unit ? " data" : ""));
    }
    std::vector<std::string> log;
};

class IndexedUnit : public MemUnit {
public:
    IndexedUnit(int kind, int index) : m_kind(kind), m_index(index) {}
    int GetKind() override { return m_kind; }
    int GetUnitIndex() override { return m_index; }
    int m_kind, m_index;
};

class UsageReports : public ManagerCalls {
protected:
    void SetUp() override
    {
        ManagerCalls::SetUp();
        ZE_SetUsageCollector(&m_usage);
    }
    void TearDown() override
    {
        // The collector is taken out before the manager is destroyed, so the teardown reports
        // nothing to it.
        ZE_SetUsageCollector(nullptr);
        ManagerCalls::TearDown();
    }
    UsageDouble m_usage;
};

// A clip put on a track reports its unit by kind when the unit has an
// index; leaving the track it reports its filters and its unit again.
TEST_F(UsageReports, AClipReportsItsUnitWhenPutOnATrackAndWhenItLeaves)
{
    m_mgr->AppendTrack(0);
    const struct {
        // The kind of the unit decides the use number reported: 9 gives 2, 12 gives 1 together
        // with the unit, and 13 gives 5. Kind 8 reports no unit, and neither does an index of -1.
        // The filter pack is reported on leaving even when it is empty.
        int kind, index;
        std::vector<std::string> inserted, left;
    } cases[] = {
        {9, 4, {"unit 2 4"}, {"pack 1 0", "unit 2 4"}},
        {12, 5, {"unit 1 5 data"}, {"pack 1 0", "unit 1 5 data"}},
        {13, 6, {"unit 5 6"}, {"pack 1 0", "unit 5 6"}},
        {8, 7, {}, {"pack 1 0"}},
        {12, -1, {}, {"pack 1 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new unit for every case, because removing the clip deletes its unit as well.
        auto* unit = new CZEMediaUnitData(new IndexedUnit(c.kind, c.index));
        unit->m_pProducer = m_engine.Handle(6);
        SZE_TRACK_CLIP_OPT options;
        options.clipIndex.m_nType = 3;
        int index = 0;
        m_usage.log.clear();
        CZETrackData* clip = m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, unit, 0, index, &options);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(m_usage.log, c.inserted);
        m_usage.log.clear();
        m_mgr->RemoveTrackClipAt(m_mgr->GetVideoTracks(), 0, index, clip);
        EXPECT_EQ(m_usage.log, c.left);
    }
}

// The plain insert and a split's second part report their unit too.
TEST_F(UsageReports, APlainInsertAndASplitReportTheirUnit)
{
    m_mgr->AppendTrack(0);
    CZEMediaData* shape = m_mgr->GetNormalPool()->NewUnit(u"shape", m_engine.Handle(7), 9, 2, u"shape", -1);
    ASSERT_NE(shape, nullptr);
    // The index is what makes the unit reportable. Kind 9 with index 2 gives "unit 2 2".
    shape->SetUnitIndex(2);
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, shape, 0, index, 0, 49);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(m_usage.log, (std::vector<std::string> {"unit 2 2"}));
    m_usage.log.clear();
    // The split makes a second clip of the same unit, and that one is reported like an insert of
    // its own.
    CZETrackData* second = m_mgr->SplitTrackClip(m_mgr->GetVideoTracks(), 0, index, 20, clip);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_usage.log, (std::vector<std::string> {"unit 2 2"}));
    // The second part is removed first, while it is still at index + 1. Removing the first part
    // before it would move it down.
    m_mgr->RemoveTrackClipAt(m_mgr->GetVideoTracks(), 0, index + 1, second);
    m_mgr->RemoveTrackClipAt(m_mgr->GetVideoTracks(), 0, index, clip);
}

// Background units and multi-track image files each give one record, posted
// only when the pool holds one of its kind.
TEST_F(UsageReports, UnitUsageGivesOneRecordPerKindPresent)
{
    // An empty pool gives no record at all, rather than one that says nothing was used.
    m_mgr->ReportUnitUsage();
    EXPECT_TRUE(m_usage.log.empty());
    CZENormalMDataPool* pool = m_mgr->GetNormalPool();
    pool->NewUnit(u"sky", m_engine.Handle(1), 8, 1, u"sky", -1);
    pool->NewMedia(u"/m/v.mp4", m_engine.Handle(2), 3, nullptr, -1);
    pool->NewUnit(u"sea", m_engine.Handle(3), 8, 2, u"sea", -1);
    m_mgr->ReportUnitUsage();
    // Two units of kind 8 still make one record, and the video adds none.
    EXPECT_EQ(m_usage.log, (std::vector<std::string> {"trigger 3 00"}));
    pool->NewUnit(u"/m/layers.psd", m_engine.Handle(4), 11, -1, nullptr, -1);
    m_usage.log.clear();
    m_mgr->ReportUnitUsage();
    EXPECT_EQ(m_usage.log, (std::vector<std::string> {"trigger 3 00", "trigger 4 0"}));
}

} // namespace

namespace {

// What the main frame hands the manager of the plant's engine events.
TEST_F(ManagerSeeks, EngineEventsMoveThePlayerAndTheCursor)
{
    CZEPlayTarget* target = m_plant->GetPlayTarget();
    // The event carries the target as a plain number, the way a message argument does.
    const auto argument = reinterpret_cast<intptr_t>(target);
    // Frame 42 at one second and 17 frames. The event moves the player and the cursor to 42 and
    // shows the time.
    target->StorePosition(42, {0, 0, 1, 17}, true);
    EXPECT_EQ(m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, argument), 0);
    EXPECT_EQ(m_player.pos, 42);
    EXPECT_EQ(m_timeline.cursor, 42);
    EXPECT_EQ(m_player.told, (std::vector<std::string> {"time 1:17"}));

    // A target shown anew has no frame yet: nothing follows it.
    target->Attach(target->m_pProducer, 0);
    target->StorePosition(60, {0, 0, 2, 10}, false);
    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, argument);
    EXPECT_EQ(m_player.pos, 42);
    EXPECT_EQ(m_timeline.cursor, 42);

    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, 0); // no target: the time display resets
    EXPECT_EQ(m_player.pos, 0);
    EXPECT_EQ(m_player.told.back(), "no time");

    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PLAYING);
    EXPECT_EQ(m_player.told.back(), "state 1 repeat");

    m_engine.calls.clear();
    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_SEEK, 30); // a seek that is not quiet
    EXPECT_EQ(m_player.pos, 30);
    // A seek from this event must not leave the quiet flag up, or a later move would be taken as
    // quiet.
    EXPECT_EQ(m_timeline.cursor, 30);
    EXPECT_EQ(m_plant->GetFlags() & ZE_PLANT_QUIET_SEEK, 0);

    m_mgr->AppendTrack(0);
    // Removing a track only moves it to the list of removed ones. It is deleted when the event
    // arrives below.
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), 0, 0);
    ASSERT_EQ(m_mgr->GetRemovedTracks().GetCount(), 1);
    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_DELETE_TRACKS, 0);
    EXPECT_EQ(m_mgr->GetRemovedTracks().GetCount(), 0);
}

// A cursor placed since the engine was last asked to move stands against the
// frames shown until the next request (the frame a pause shows after it
// returned, those queued before the placement); the player follows every
// shown frame.
TEST_F(ManagerSeeks, ACursorPlacedSinceTheLastEngineRequestStands)
{
    CZEPlayTarget* target = m_plant->GetPlayTarget();
    const auto argument = reinterpret_cast<intptr_t>(target);
    // Goes through SetPlayCursorPos and not the cursor member, because only that call tells the
    // plant about the placement.
    const auto place = [&](int frame) { m_timeline.SetPlayCursorPos(frame); };
    const struct {
        const char* name;
        // What counts is which came last. After pause then place(60) the cursor stays on 60, while
        // after place(60) then pause the shown frame 1 moves it to 1.
        std::function<void()> steps; // the requests and the placement, in order
        int shown;                   // the frame the engine then shows
        int cursor;
    } cases[] = {
        {"paused, then placed", [&] { m_plant->Pause(); place(60); }, 1, 60},
        {"placed, then paused", [&] { place(60); m_plant->Pause(); }, 1, 1},
        {"placed, then a seek", [&] { place(60); m_plant->Seek(30, false); }, 30, 30},
        {"placed, then a play", [&] { place(60); m_plant->PlayFrom(-1); }, 61, 61},
        {"placed twice", [&] { m_plant->Seek(30, false); place(60); place(70); }, 30, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.steps();
        // The frame part of the time is the position within a second at 25 frames: 61 % 25 = 11.
        target->StorePosition(c.shown, {0, 0, 0, uint8_t(c.shown % 25)}, true);
        m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, argument);
        EXPECT_EQ(m_timeline.cursor, c.cursor);
        EXPECT_EQ(m_player.pos, c.shown);
        // A new engine request ends the hold of a placement, so the next case does not start with
        // the one made here.
        m_plant->Pause();
    }
    // Following a shown frame places nothing: the next frame moves it on.
    target->StorePosition(5, {0, 0, 0, 5}, true);
    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, argument);
    target->StorePosition(6, {0, 0, 0, 6}, true);
    m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, argument);
    // Following frame 5 must not count as a placement, otherwise the cursor would hold there and
    // not reach 6.
    EXPECT_EQ(m_timeline.cursor, 6);
}

// The cursor moved to 20 and the engine asked to seek there while frame 10's
// event still waits: that frame, made for an earlier request, moves the
// player but not the cursor; the seek's own frames and frames the engine does
// not count move both.
TEST_F(ManagerSeeks, AFrameOfAnEarlierRequestLeavesTheCursorOfTheNewerOne)
{
    CZEPlayTarget* target = m_plant->GetPlayTarget();
    const struct {
        const char* name;
        uint32_t generation; // the shown frame's; the seek to 20 notes 5
        int cursor;
    } cases[] = {
        {"the request before the seek", 5, 20},
        {"an older request", 3, 20},
        {"a frame made for the seek", 6, 10},
        {"not counted", 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the seek, which notes the number as it is then. Frames numbered up to 5 were
        // made before the seek, and 6 comes after it.
        m_engine.generation = 5;
        m_timeline.SetPlayCursorPos(20);
        // The seek follows the placement, so the placement no longer holds the cursor. What keeps
        // it on 20 is the frame's number alone.
        m_plant->Seek(20, false);
        target->StorePosition(10, {0, 0, 0, 10}, true, c.generation);
        m_mgr->OnEngineEvent(ZE_ENGINE_EVT_FRAME_SHOWN, reinterpret_cast<intptr_t>(target));
        // Numbers 5 and 3 are not past the noted 5, so the cursor stays on 20. Number 6 is newer
        // and 0 is not counted, so both move it to 10.
        EXPECT_EQ(m_timeline.cursor, c.cursor);
        EXPECT_EQ(m_player.pos, 10);
    }
}

} // namespace
