// Deleting media with undo on the real engine: the clips leave the rows
// (audio before video) under one clip adapter, and the history receives the
// whole deletion as one group.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineSuite.h"

using namespace plantest;

namespace {

struct LabelCmd : CZEUndoCmd {
    explicit LabelCmd(std::string text) : label(std::move(text)) { m_nFlags = 2; }
    std::string label;
    int clips = 0; // clips a tracks command recorded
};

class HistoryDouble : public CZEUndoService {
public:
    bool IsGroupOpen() const override { return groupOpen; }
    void OpenGroup() override { groupOpen = true, log.push_back("open"); }
    void CloseGroup() override { groupOpen = false, log.push_back("close"); }
    CZEUndoCmd* GetLastGroupCmd() override { return last; }
    void ForgetLastGroupCmd() override { last = nullptr; }
    void Push(std::unique_ptr<CZEUndoCmd> command) override
    {
        log.push_back("push " + Label(command.get()));
        kept.push_back(std::move(command));
    }
    void PushGroup(std::vector<std::unique_ptr<CZEUndoCmd>> commands) override
    {
        std::string line = "group";
        for (auto& c : commands) {
            line += " [" + Label(c.get()) + "]";
            last = c.get();
            kept.push_back(std::move(c));
        }
        log.push_back(line);
    }
    std::unique_ptr<CZEUndoCmd> MakeDeleteClipCmd(CZEMediaData* media, int flag) override
    {
        (void)media;
        return std::make_unique<LabelCmd>("delete " + std::to_string(flag));
    }
    std::unique_ptr<CZEUndoCmd> MakeDeleteClipsCmd(const CVXPTRArray<CZEMediaData>& media) override
    {
        return std::make_unique<LabelCmd>("delete " + std::to_string(media.GetCount()) + " media");
    }
    std::unique_ptr<CZEUndoCmd> MakeTracksCmd(int kind, int firstIndex) override
    {
        return std::make_unique<LabelCmd>("tracks " + std::to_string(kind) + "/" + std::to_string(firstIndex));
    }
    static std::string Label(CZEUndoCmd* c)
    {
        auto* l = static_cast<LabelCmd*>(c);
        return l->label + (l->clips ? " x" + std::to_string(l->clips) : "");
    }

    bool groupOpen = false;
    CZEUndoCmd* last = nullptr;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<CZEUndoCmd>> kept;
};

// The timeline's rows as the test placed the clips: removes the listed
// media's clips from the row's end and records them into the tracks command.
class RowsDouble : public CZETimelineSeam {
public:
    int GetCursor() const override { return 0; }
    void SetPlayCursorPos(int) override {}
    void SeekTo(int, bool) override {}
    int GetTimelineLength() const override { return 0; }
    bool GetActiveRowClipLengths(std::vector<int>&) const override { return false; }
    void SetPartRange(int, int) override {}
    void UpdateSelectionState() override {}
    void RefreshRows(bool audio, bool video) override { refreshes.emplace_back(audio, video); }
    void UpdateEditCommandState() override { ++commandUpdates; }
    void ApplyToTrackClips(int kind, int index, CVXPTRArray<CZEMediaData>& media, CZEUnodClipMakeAdt* adapter,
                           CZEUndoCmd* tracksCmd) override
    {
        applied.push_back((kind ? "A" : "V") + std::to_string(index) + ":" + std::to_string(media.GetCount()));
        EXPECT_TRUE(adapter && adapter->IsRecording());
        RemoveClips(kind, index, media, tracksCmd);
    }
    // The plain removal's row step: the same without a record.
    void RemoveMediaClipsFromRow(int kind, int index, CVXPTRArray<CZEMediaData>& media) override
    {
        RemoveClips(kind, index, media, nullptr);
    }
    void RemoveClips(int kind, int index, CVXPTRArray<CZEMediaData>& media, CZEUndoCmd* tracksCmd)
    {
        std::vector<CZETrackData*>& row = rows[{kind, index}];
        for (int i = int(row.size()) - 1; i >= 0 && !media.IsEmpty(); --i) {
            CZEMediaData* source = row[i]->m_pMedia->GetSourceMedia();
            const int listed = media.GetIndex(source);
            if (listed < 0)
                continue;
            const int left = mgr->RemoveTrackClipAt(mgr->TracksOfKind(kind), index, i, row[i]);
            row.erase(row.begin() + i);
            if (tracksCmd)
                ++static_cast<LabelCmd*>(tracksCmd)->clips;
            if (left == 0)
                media.Remove(listed);
        }
    }

    CZEClipMgr* mgr = nullptr;
    std::map<std::pair<int, int>, std::vector<CZETrackData*>> rows;
    std::vector<std::string> applied;
    std::vector<std::pair<bool, bool>> refreshes;
    int commandUpdates = 0;
};

class RemovalUndo : public EngineSuite {
protected:
    void SetUp() override
    {
        EngineSuite::SetUp();
        m_rows.mgr = m_mgr.get();
        m_mgr->SetWindows(&m_rows, nullptr, nullptr);
        ZE_SetUndoService(&m_history);
        for (int kind : {0, 1})
            for (int i = 0; i < 2; ++i)
                ASSERT_NE(m_mgr->AppendTrack(kind), nullptr);
    }
    void TearDown() override
    {
        ZE_SetUndoService(nullptr);
        EngineSuite::TearDown();
    }
    void Place(int kind, int index, CZEMediaData* media, int in, int out)
    {
        std::vector<CZETrackData*>& row = m_rows.rows[{kind, index}];
        int clipIndex = int(row.size());
        CZETrackData* record = m_mgr->InsertTrackMedia(m_mgr->TracksOfKind(kind), index, media, 0, clipIndex, in, out);
        ASSERT_NE(record, nullptr);
        row.push_back(record);
    }
    CZEMediaData* LoadWav() { return m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1); }
    // The row's length in frames on the engine.
    int Length(int kind, int index) { return Engine()->GetLength(m_mgr->GetClipTrack(kind, index)->m_pTrack); }

    RowsDouble m_rows;
    HistoryDouble m_history;
};

TEST_F(RemovalUndo, AnAudioMediaOnTwoAudioTracksIsOneGroup)
{
    CZEMediaData* wav = LoadWav();
    CZEMediaData* video = LoadVideo();
    ASSERT_TRUE(wav && video);
    ASSERT_EQ(wav->GetKind(), 4);
    Place(1, 0, wav, 0, 9);
    Place(1, 0, video, 0, 9);
    Place(1, 0, wav, 10, 19);
    Place(1, 1, wav, 0, 29);
    const int pooled = m_mgr->GetNormalPool()->GetCount();

    m_mgr->RemoveMediaWithUndo(wav, 7);
    EXPECT_EQ(m_rows.applied, (std::vector<std::string> {"A0:1", "A1:1"}));
    EXPECT_EQ(m_rows.refreshes, (std::vector<std::pair<bool, bool>> {{true, false}}));
    EXPECT_EQ(m_history.log, (std::vector<std::string> {"open", "group [tracks 1/0 x3] [delete 7]", "close"}));
    EXPECT_EQ(m_history.kept[1]->m_nFlags & 2u, 0u); // redo does not run past the group
    EXPECT_EQ(m_history.kept[0]->m_nFlags & 2u, 2u);
    EXPECT_FALSE(m_history.groupOpen);
    EXPECT_EQ(m_rows.commandUpdates, 1);
    EXPECT_EQ(Length(1, 0), 10);
    EXPECT_EQ(Length(1, 1), 0);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), pooled - 1);

    m_rows.applied.clear();
    m_mgr->RemoveMediaWithUndo(video, 0);
    EXPECT_EQ(m_rows.applied, (std::vector<std::string> {"A0:1", "A1:0", "V0:0", "V1:0"}));
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), pooled - 2);
}

TEST_F(RemovalUndo, AVideoLeavesTheAudioRowsBeforeTheVideoRows)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    Place(0, 1, video, 0, 19);
    Place(1, 0, video, 0, 19);
    Place(1, 1, video, 5, 9);

    m_mgr->RemoveMediaWithUndo(video, 1);
    EXPECT_EQ(m_rows.applied, (std::vector<std::string> {"A0:1", "A1:1", "V0:0", "V1:1"}));
    EXPECT_EQ(m_rows.refreshes, (std::vector<std::pair<bool, bool>> {{true, true}}));
    EXPECT_EQ(m_history.log,
              (std::vector<std::string> {"open", "group [tracks 1/0 x2] [tracks 0/1 x1] [delete 1]", "close"}));
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);
}

TEST_F(RemovalUndo, ASpeedCopyRecordsOnlyItsDeletion)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    Place(0, 0, video, 0, 9);
    CZEMediaData* copy = m_mgr->CreateSpeedCopy(video, 2.0f, 0);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(m_mgr->GetRefinePool()->GetCount(), 1);

    m_mgr->RemoveMediaWithUndo(copy, 3);
    EXPECT_TRUE(m_rows.applied.empty());
    EXPECT_TRUE(m_rows.refreshes.empty());
    EXPECT_EQ(m_history.log, (std::vector<std::string> {"push delete 3"}));
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
    EXPECT_EQ(Length(0, 0), 10);
    m_mgr->RemoveTrackClipAt(m_mgr->GetVideoTracks(), 0, 0, m_rows.rows[{0, 0}][0]);
}

// A list shares one tracks command; a group the caller opened stays open and
// keeps its last command's mark. Without a history the clips still go.
TEST_F(RemovalUndo, AListIsOneStepInsideTheCallersGroup)
{
    CZEMediaData* wav = LoadWav();
    CZEMediaData* video = LoadVideo();
    CZEMediaData* unused = LoadVideo();
    ASSERT_TRUE(wav && video && unused);
    Place(1, 1, wav, 0, 9);
    Place(0, 0, video, 0, 9);
    Place(0, 1, video, 0, 9);
    m_history.groupOpen = true;
    CVXPTRArray<CZEMediaData> list;
    list.Add(wav);
    list.Add(video);

    m_mgr->RemoveMediaListWithUndo(list);
    EXPECT_EQ(m_rows.applied, (std::vector<std::string> {"A1:1", "V0:1", "V1:1"}));
    EXPECT_EQ(m_history.log, (std::vector<std::string> {"group [tracks 1/1 x3] [delete 2 media]"}));
    EXPECT_TRUE(m_history.groupOpen);
    EXPECT_EQ(m_history.last->m_nFlags & 2u, 2u);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 1);

    ZE_SetUndoService(nullptr);
    Place(0, 0, unused, 0, 9);
    m_mgr->RemoveMediaWithUndo(unused, 0);
    EXPECT_EQ(Length(0, 0), 0);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);
}

} // namespace

namespace {

// An owned unit (store kind 3) on the timeline leaves every row before it
// is released, as a removal in one step or through the plain removal; while
// another clip still plays it, taking one clip off keeps it.
TEST_F(RemovalUndo, AnOwnedUnitLeavesTheRowsBeforeItIsReleased)
{
    for (bool undoable : {true, false}) {
        SCOPED_TRACE(undoable ? "with undo" : "plain");
        int index = -1;
        CVXIFObject* producer = s_plant->CreateUnitProducer(9, 0, nullptr, 0, 40);
        ASSERT_NE(producer, nullptr);
        CZEMediaData* unit = m_mgr->GetOwnedPool()->NewUnit(producer, 9, 1, u"Shape", index);
        ASSERT_NE(unit, nullptr);
        Place(0, 0, unit, 0, 9);
        Place(0, 1, unit, 0, 19);
        m_rows.applied.clear();

        // One clip off: the other still plays the unit.
        CZETrackData* first = m_rows.rows[{0, 0}].back();
        m_rows.rows[{0, 0}].pop_back();
        m_mgr->RemoveTrackClipAt(m_mgr->GetVideoTracks(), 0, 0, first);
        ASSERT_EQ(m_mgr->GetOwnedPool()->GetCount(), 1);
        EXPECT_TRUE(unit->IsReferenced());

        if (undoable)
            m_mgr->RemoveMediaWithUndo(unit, 4);
        else
            m_mgr->RemoveRefineMData(unit);
        EXPECT_TRUE((m_rows.rows[{0, 1}].empty()));
        EXPECT_EQ(Length(0, 1), 0);
        EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), 0);
        // What a faulty removal left on the rows goes through the manager,
        // which reads the clip's media (ASan: a released unit).
        for (auto& [key, row] : m_rows.rows) {
            while (!row.empty()) {
                m_mgr->RemoveTrackClipAt(m_mgr->TracksOfKind(key.first), key.second, int(row.size()) - 1, row.back());
                row.pop_back();
            }
        }
    }
}

} // namespace
