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

// A clip a tracks command recorded as it left its row: enough to put it
// back as the history's undo does (a copy by its type and value).
struct RemovedClip {
    int kind, index, clipIndex;
    CZEMediaData* source;
    int type;  // 0 the media itself, 1 a speed copy, 2 an engine copy
    int value; // speed percent or engine copy value
    int in, out;
};

struct LabelCmd : CZEUndoCmd {
    explicit LabelCmd(std::string text) : label(std::move(text)) { m_nFlags = 2; }
    int GetKind() const override { return 0; }
    std::string label;
    int clips = 0; // clips a tracks command recorded
    std::vector<RemovedClip> removed;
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
class UndoRowsDouble : public CZETimelineSeam {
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
            // The clip's media itself, or the source of the copy it plays.
            CZEMediaData* played = row[i]->m_pMedia;
            int listed = media.GetIndex(played);
            if (listed < 0)
                listed = media.GetIndex(played->GetSourceMedia());
            if (listed < 0)
                continue;
            if (tracksCmd)
                Record(static_cast<LabelCmd*>(tracksCmd), kind, index, i, row[i]);
            const int left = mgr->RemoveTrackClipAt(mgr->TracksOfKind(kind), index, i, row[i]);
            sections.erase(row[i]);
            row.erase(row.begin() + i);
            if (tracksCmd)
                ++static_cast<LabelCmd*>(tracksCmd)->clips;
            if (left == 0)
                media.Remove(listed);
        }
    }

    void Record(LabelCmd* command, int kind, int index, int clipIndex, CZETrackData* record)
    {
        CVXInterface* engine = mgr->Engine();
        CVXIFObject* track = mgr->GetClipTrack(kind, index)->m_pTrack;
        CZEMediaData* media = record->m_pMedia;
        const int store = media->GetStoreKind();
        const int type = store == ZE_STORE_SPEED_COPY ? 1 : store == ZE_STORE_ENGINE_COPY ? 2 : 0;
        const int value = type == 1   ? engine->GetTrackClipWarpSpeed(track, clipIndex)
                          : type == 2 ? engine->GetClipLength(media->GetProducer(nullptr))
                                      : 0;
        const auto [in, out] = sections[record];
        command->removed.push_back({kind, index, clipIndex, media->GetSourceMedia(), type, value, in, out});
    }

    CZEClipMgr* mgr = nullptr;
    std::map<std::pair<int, int>, std::vector<CZETrackData*>> rows;
    std::map<CZETrackData*, std::pair<int, int>> sections; // as placed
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
        m_rows.sections[record] = {in, out};
    }
    // Puts a clip at the row's end through the placement options (type 1 a
    // speed copy at value percent, 2 an engine copy value frames long); the
    // clip's record, or null.
    CZETrackData* PlaceCopy(int kind, int index, CZEMediaData* media, int type, int value, int in, int out)
    {
        std::vector<CZETrackData*>& row = m_rows.rows[{kind, index}];
        SZE_TRACK_CLIP_OPT options;
        options.clipIndex.m_nType = type;
        options.in = in;
        options.out = out;
        options.speedPercent = type == 1 ? value : -1;
        options.referenceValue = type == 2 ? value : 0;
        int clipIndex = int(row.size());
        CZETrackData* record =
            m_mgr->InsertTrackMediaWithOptions(m_mgr->TracksOfKind(kind), index, media, 0, clipIndex, &options);
        if (record) {
            EXPECT_EQ(clipIndex, int(row.size()));
            row.push_back(record);
            m_rows.sections[record] = {in, out};
        }
        return record;
    }
    // The history's undo of the last group's tracks commands: every clip
    // they recorded goes back where it was, the last removed first.
    void UndoRemovedClips()
    {
        for (auto& command : m_history.kept) {
            auto* label = static_cast<LabelCmd*>(command.get());
            for (auto it = label->removed.rbegin(); it != label->removed.rend(); ++it) {
                std::vector<CZETrackData*>& row = m_rows.rows[{it->kind, it->index}];
                ASSERT_EQ(int(row.size()), it->clipIndex); // clips went from the row's end
                ASSERT_NE(PlaceCopy(it->kind, it->index, it->source, it->type, it->value, it->in, it->out), nullptr);
            }
            label->removed.clear();
        }
    }
    // What is left on the rows goes through the manager, which reads each
    // clip's media (ASan: a released one).
    void ClearRows()
    {
        for (auto& [key, row] : m_rows.rows) {
            while (!row.empty()) {
                m_mgr->RemoveTrackClipAt(m_mgr->TracksOfKind(key.first), key.second, int(row.size()) - 1, row.back());
                row.pop_back();
            }
        }
        m_rows.sections.clear();
    }
    CZEMediaData* LoadWav() { return m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1); }
    // The row's length in frames on the engine.
    int Length(int kind, int index) { return Engine()->GetLength(m_mgr->GetClipTrack(kind, index)->m_pTrack); }

    UndoRowsDouble m_rows;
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

// A speed or engine copy that no clip plays outlives its removed source: it
// still answers its source's facts and duplicates, and the source goes with
// the last copy (ASan sees any use after free, the leak check a source left
// behind).
TEST_F(RemovalUndo, ACopyOutlivesItsRemovedSource)
{
    for (int type : {ZE_STORE_SPEED_COPY, ZE_STORE_ENGINE_COPY}) {
        SCOPED_TRACE(type == ZE_STORE_SPEED_COPY ? "speed copy" : "engine copy");
        // Speed copies open the source's file again; the engine copies a
        // generated background's producer.
        CZEMediaData* source = type == ZE_STORE_SPEED_COPY
                                   ? LoadVideo()
                                   : m_mgr->CreateNormalUnitData(8, 0, nullptr, 1, u"Back", 0, 50, -1);
        ASSERT_NE(source, nullptr);
        const std::u16string name = source->GetName();
        const int kind = source->GetKind();
        const bool unlimited = source->IsUnlimited();
        CZEMediaData* copy = type == ZE_STORE_SPEED_COPY ? m_mgr->CreateSpeedCopy(source, 2.0f, 0)
                                                         : m_mgr->CreateReferenceCopy(source, 50);
        ASSERT_NE(copy, nullptr);

        m_mgr->RemoveMediaWithUndo(source, 1);
        EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);
        ASSERT_EQ(m_mgr->GetRefinePool()->GetCount(), 1);
        EXPECT_EQ(std::u16string(copy->GetName()), name);
        EXPECT_EQ(copy->GetSourceMedia()->GetKind(), kind);
        EXPECT_EQ(copy->IsUnlimited(), unlimited);

        CZEMediaData* twin = m_mgr->DuplicateMedia(copy, -1);
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->GetSourceMedia(), copy->GetSourceMedia());
        m_mgr->RemoveMediaWithUndo(twin, 3);

        EXPECT_EQ(copy->GetSourceMedia()->GetKind(), kind);
        m_mgr->RemoveMediaWithUndo(copy, 3);
        EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
    }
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

namespace {

// A speed or engine copy that a clip plays leaves the rows before it is
// released, with undo or without; the source's own clip stays. Undo puts the
// clip back on a copy of its own, and redo removes it again.
TEST_F(RemovalUndo, ACopyOnTheTimelineLeavesTheRowsBeforeItIsReleased)
{
    // Speed copies open the source's file again; the engine copies a
    // generated background's producer.
    CZEMediaData* video = LoadVideo();
    CZEMediaData* background = m_mgr->CreateNormalUnitData(8, 0, nullptr, 1, u"Back", 0, 50, -1);
    ASSERT_TRUE(video && background);
    enum { kPlain, kUndoable, kListed };
    const struct {
        const char* name;
        int type, value;
        int removal;
    } cases[] = {
        {"speed copy, with undo", 1, 200, kUndoable},
        {"speed copy at half speed, plain", 1, 50, kPlain},
        {"speed copy in a list", 1, 200, kListed},
        {"engine copy, with undo", 2, 50, kUndoable},
        {"engine copy, plain", 2, 50, kPlain},
        {"engine copy in a list", 2, 50, kListed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaData* source = c.type == 1 ? video : background;
        m_history.log.clear();
        m_history.kept.clear();
        Place(0, 0, source, 0, 9);
        CZETrackData* first = PlaceCopy(0, 0, source, c.type, c.value, 0, 19);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(PlaceCopy(0, 1, source, c.type, c.value, 0, 9), nullptr);
        CZEMediaData* copy = first->m_pMedia;
        ASSERT_EQ(copy->GetStoreKind(), c.type);
        ASSERT_EQ(m_mgr->GetRefinePool()->GetCount(), 2);
        EXPECT_TRUE(copy->HasReferrer(m_mgr->GetClipTrack(0, 0)->m_pTrack));
        EXPECT_FALSE(copy->HasReferrer(m_mgr->GetClipTrack(0, 1)->m_pTrack));
        const int placed = Length(0, 0);

        CVXPTRArray<CZEMediaData> list;
        list.Add(copy);
        if (c.removal == kUndoable)
            m_mgr->RemoveMediaWithUndo(copy, 5);
        else if (c.removal == kListed)
            m_mgr->RemoveMediaListWithUndo(list);
        else
            m_mgr->RemoveRefineMData(copy);
        EXPECT_EQ((m_rows.rows[{0, 0}].size()), 1u);
        EXPECT_EQ(Length(0, 0), 10);
        EXPECT_EQ((m_rows.rows[{0, 1}].size()), 1u); // the other copy's clip stays
        EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 1);
        EXPECT_TRUE(source->HasReferrer(m_mgr->GetClipTrack(0, 0)->m_pTrack));
        if (c.removal != kPlain) {
            const std::string deletion = c.removal == kListed ? "delete 1 media" : "delete 5";
            EXPECT_EQ(m_history.log,
                      (std::vector<std::string> {"open", "group [tracks 0/0 x1] [" + deletion + "]", "close"}));
            UndoRemovedClips();
            EXPECT_EQ(Length(0, 0), placed);
            EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 2);
            CZEMediaData* back = (m_rows.rows[{0, 0}]).back()->m_pMedia;
            EXPECT_EQ(back->GetStoreKind(), c.type);
            EXPECT_EQ(back->GetSourceMedia(), source);
            // Redo.
            m_mgr->RemoveMediaWithUndo(back, 5);
            EXPECT_EQ(Length(0, 0), 10);
            EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 1);
        }
        ClearRows();
        EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
        EXPECT_FALSE(source->IsReferenced());
    }
}

} // namespace
