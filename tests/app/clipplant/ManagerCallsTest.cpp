// The clip manager's engine calls that the real engine cannot show: the
// arguments of a blank insert and of track inserts, one call for removing
// every transition, a refused insert, and which producers switch their proxy
// around an export. Over a recording engine.
#include <memory>

#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "VXIFFeatureUnit.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"

using namespace plantest;

namespace {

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

class ManagerEngine : public RecordingEngine {
public:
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
    int InsertBlank(CVXIFObject*, int index, int length) override
    {
        calls.push_back("InsertBlank " + std::to_string(index) + " " + std::to_string(length));
        return 0;
    }
    int InsertClip(CVXIFObject*, CVXIFObject*, int in, int out, int index) override
    {
        calls.push_back("InsertClip " + std::to_string(in) + " " + std::to_string(out));
        return refuseInsert ? -1 : (index < 0 ? 0 : index);
    }
    CVXIFObject* CreateClip(const char*, int, int, float, int, int, int) override { return Handle(7); }
    CVXIFTransition* CreateTransition(int, int) override { return new FakeTransition; }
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
    void RemoveTransitions(CVXIFTransition**, int count) override
    {
        calls.push_back("RemoveTransitions " + std::to_string(count));
    }
    double fps = 25;
    double GetFPS() override { return fps; }
    VXValue CallNamedCommand(const char* name, VXValue argument) override
    {
        if (std::string(name) == "SetFPS")
            fps = argument.doubleValue;
        return RecordingEngine::CallNamedCommand(name, static_cast<VXValue&&>(argument));
    }
    int UseClipProxy(CVXIFObject* clip, int use) override
    {
        proxyUse.emplace_back(clip, use);
        return 0;
    }
};

class ManagerCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        m_plant.reset(CZEClipPlant::CreateWith(nullptr, &m_engine));
        ASSERT_NE(m_plant, nullptr);
        m_mgr = std::make_unique<CZEClipMgr>(m_plant.get());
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
        return m_mgr->GetNormalPool()->NewMedia(u"/m/v.mp4", m_engine.Handle(n), 3, nullptr, -1);
    }

    ManagerEngine m_engine;
    std::unique_ptr<CZEClipPlant> m_plant;
    std::unique_ptr<CZEClipMgr> m_mgr;
};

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
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), -3, 0);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"RemoveTrack 4"}));
}

TEST_F(ManagerCalls, ABlankFromTenToThirtyNineAsksForTwentyNine)
{
    m_mgr->AppendTrack(0);
    m_engine.calls.clear();
    int index = 2;
    CZETrackData* gap =
        m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, m_mgr->GetNormalPool()->GetBlank(), 0, index, 10, 39);
    ASSERT_NE(gap, nullptr);
    EXPECT_TRUE(gap->IsBlank());
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"InsertBlank 2 29"}));
    delete gap;
}

TEST_F(ManagerCalls, ARefusedInsertGivesTheProducerBack)
{
    m_mgr->AppendTrack(0);
    CZEMediaData* video = Video(5);
    m_engine.refuseInsert = true;
    int index = 0;
    EXPECT_EQ(m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, index, 0, 9), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(video->IsReferenced());
    SZE_TRACK_CLIP_OPT options;
    options.clipIndex.m_nType = 0;
    EXPECT_EQ(m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, index, &options), nullptr);
    EXPECT_FALSE(video->IsReferenced());
    // Clip types past 3 and negative track indexes are refused.
    m_engine.refuseInsert = false;
    options.clipIndex.m_nType = 4;
    EXPECT_EQ(m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, index, &options), nullptr);
    EXPECT_EQ(m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), -1, video, 0, index, 0, 9), nullptr);
    EXPECT_FALSE(video->IsReferenced());
    video->m_pProducer = nullptr;
}

TEST_F(ManagerCalls, RemovingEveryTransitionIsOneEngineCall)
{
    m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(0);
    CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
    int index = -1;
    for (int start : {0, 40, 80})
        ASSERT_NE(track->AddTransitionAtPos(1, start, false, 1, index), nullptr);
    m_engine.calls.clear();
    m_mgr->RemoveAllTrackTransitions(false, 1);
    EXPECT_EQ(m_engine.calls, (std::vector<std::string> {"RemoveTransitions 3"}));
    EXPECT_TRUE(track->m_transitions.IsEmpty());
    m_mgr->RemoveAllTrackTransitions(false, 1);
    EXPECT_EQ(m_engine.calls.size(), 1u);
}

TEST_F(ManagerCalls, ProxiesAroundAnExport)
{
    m_mgr->AppendTrack(0);
    CZEMediaData* used = Video(2);
    CZEMediaData* unused = Video(3);
    auto* copy = m_mgr->GetRefinePool()->NewRefined(used, m_engine.Handle(4), ZE_STORE_SPEED_COPY);
    used->AddReferrer(m_mgr->GetClipTrack(0, 0)->m_pTrack, false);
    CZEProxyMediaList& list = *m_mgr->GetProxyList();
    list.AddInUse(used);
    list.AddInUse(unused);

    m_mgr->BeginExportProxies({960, 540, 0, nullptr});
    EXPECT_TRUE(m_engine.proxyUse.empty());
    m_mgr->EndExportProxies({960, 540, 0, nullptr});

    m_mgr->BeginExportProxies({1280, 720, 0, nullptr});
    // The timeline's media and its speed copy switch off; the unused one stays.
    EXPECT_EQ(m_engine.proxyUse, (std::vector<std::pair<CVXIFObject*, int>> {{m_engine.Handle(2), 0},
                                                                              {m_engine.Handle(4), 0}}));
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
    m_mgr->BeginExportProxies({960, 540, 1, unused});
    EXPECT_TRUE(m_engine.proxyUse.empty());
    m_mgr->BeginExportProxies({1920, 1080, 1, unused});
    EXPECT_EQ(list.m_pHeld, unused);
    EXPECT_TRUE(list.Find(unused, &use));
    EXPECT_EQ(use, 0);
    m_mgr->EndExportProxies({1920, 1080, 1, unused});
    EXPECT_EQ(list.m_pHeld, nullptr);
    EXPECT_EQ(m_engine.proxyUse, (std::vector<std::pair<CVXIFObject*, int>> {{m_engine.Handle(3), 0},
                                                                              {m_engine.Handle(3), 1}}));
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
    m_mgr->m_profileChanged = [&](const int*, const double* rate) { notified.push_back(*rate); };
    const int keep[2] = {-1, -1};
    m_mgr->ChangeProfile(keep, 29.97003, true);
    EXPECT_FLOAT_EQ(ruler.m_displayRate, 30.0f);
    EXPECT_FLOAT_EQ(ruler.m_perMinute, 1800.0f);
    EXPECT_FLOAT_EQ(ruler.m_perHour, 108000.0f);
    EXPECT_EQ(ruler.m_nFrames, 299);
    EXPECT_TRUE(ruler.m_flags & 2);
    EXPECT_EQ(notified, (std::vector<double> {29.97003}));
    // An unchanged rate only pauses, backs up the profile and notifies.
    m_engine.commands.clear();
    m_mgr->m_nSuppressNotify = 1;
    m_mgr->ChangeProfile(keep, 29.97003, true);
    ASSERT_EQ(m_engine.commands.size(), 1u);
    EXPECT_EQ(m_engine.commands[0].first, "BackupProfile");
    EXPECT_EQ(notified.size(), 1u);
    ruler.SetFrameRate(25);
    EXPECT_FLOAT_EQ(ruler.m_perHour, 90000.0f);
}

} // namespace
