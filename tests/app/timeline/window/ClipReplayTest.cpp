// What the undo of clip edits gives back beside the rows: the part range an
// edit closed or cut short, the blanks around an overwritten span exactly as
// they were, and a run of added clips of which some went meanwhile.
#include <string>
#include <utility>
#include <vector>

#include "ClipEditFixture.h"
#include "ZEMediaDataArray.h"
#include "ZEMediaPools.h"
#include "ZEUndoTClipRecords.h"

namespace {

using namespace clipedit;

class ClipReplay : public ClipEdits {
protected:
    std::pair<int, int> Range() const
    {
        int start = -1, end = -1;
        Rows()->GetPartRange(start, end);
        return {start, end};
    }
    // The rows, engine and saved form, then the part range.
    std::string State()
    {
        const auto [start, end] = Range();
        return Snapshot() + "range " + std::to_string(start) + ", " + std::to_string(end);
    }
    const CZEUndoTClipEdit* LastEdit() const
    {
        const int done = m_history.GetDoneCount();
        CZEUndoCmd* command = done ? m_history.GetDone(done - 1) : nullptr;
        return command ? dynamic_cast<const CZEUndoTClipEdit*>(command->GetObject()) : nullptr;
    }
};

// Deleting the second of two clips of 100 ends the content at 100: a range
// from there on closes, one across it ends there, one before it stays.
// Undo shows the range as it was; only an edit that changed it keeps one.
TEST_F(ClipReplay, UndoGivesBackThePartRangeAnEditClosedOrCut)
{
    struct Case {
        int start, end;
        std::pair<int, int> after;
    };
    const Case cases[] = {
        {150, 180, {-1, -1}}, {100, 180, {-1, -1}}, {50, 180, {50, 100}}, {20, 100, {20, 100}}, {20, 60, {20, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.start << ", " << c.end);
        Rows()->ClosePartGuideLayer(nullptr);
        Rebuild({C(0, 99), C(100, 199)});
        s_plant->ShowTimelineAt(0);
        ui::testkit::DrainPosted();
        ASSERT_EQ(Rows()->GetContentEnd(), 200);
        ASSERT_EQ(Rows()->ShowPartGuideLayer(c.start, c.end), 1);
        Select(1);
        OneStep([&] { return Rows()->DeleteSelTClip(); },
                [&] {
                    EXPECT_EQ(Spans(), std::vector<Span>{C(0, 99)});
                    EXPECT_EQ(Range(), c.after);
                },
                [&] { return State(); });
        const CZEUndoTClipEdit* edit = LastEdit();
        ASSERT_NE(edit, nullptr);
        const bool changed = c.after != std::pair{c.start, c.end};
        EXPECT_EQ(edit->m_nPartRange[0], changed ? c.start : -1);
        EXPECT_EQ(edit->m_nPartRange[1], changed ? c.end : -1);
        ZE_Undo();
        EXPECT_EQ(Range(), std::pair(c.start, c.end));
        ZE_Redo();
    }
    Rows()->ClosePartGuideLayer(nullptr);
    // Without a range an edit keeps none.
    Rebuild({C(0, 99), C(100, 199)});
    Select(1);
    ASSERT_EQ(Rows()->DeleteSelTClip(), 1);
    ASSERT_NE(LastEdit(), nullptr);
    EXPECT_EQ(LastEdit()->m_nPartRange[0], -1);
}

// Undo of an overwrite puts back the blanks around the span exactly as they
// were, a trailing one and two neighbours included, merging nothing; redo
// gives the edit's own result again.
TEST_F(ClipReplay, AnOverwritesUndoMergesNoBlankAndItsRedoDoes)
{
    struct Case {
        const char* name;
        std::vector<Span> before;
        int length, position;
        std::vector<Span> after;
    };
    const Case cases[] = {
        {"inside a trailing blank", {C(0, 9), B(10, 29)}, 5, 15, {C(0, 9), B(10, 14), C(15, 19), B(20, 29)}},
        {"over a clip before a trailing blank", {C(0, 9), C(10, 19), B(20, 39)}, 10, 10, {C(0, 9), C(10, 19), B(20, 39)}},
        {"over a clip between two blanks", {C(0, 9), B(10, 19), C(20, 29), B(30, 39), C(40, 49)}, 10, 20,
         {C(0, 9), B(10, 19), C(20, 29), B(30, 39), C(40, 49)}},
        {"across two neighbouring blanks", {C(0, 9), B(10, 19), B(20, 29), C(30, 39)}, 4, 18,
         {C(0, 9), B(10, 17), C(18, 21), B(22, 29), C(30, 39)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        DoUndoRedo([&] { return Rows()->AddTClipByMode(2, m_long, Frames(c.length), c.position, 0); }, c.after);
        ZE_Undo();
        EXPECT_EQ(Spans(), c.before);
    }
}

// Media of 10, 20 and 30 frames added together in each add mode: one room
// of the summed length, the clips in list order, all selected; one undo
// step holding one run record of the three media's pool numbers, which
// undo and redo replay. Refused without a selection (mode 3) and for audio
// on a video row.
TEST_F(ClipReplay, SeveralMediaAddAsOneRunInEachMode)
{
    CZEMediaDataArray media;
    std::vector<int> pool;
    for (int n : {10, 20, 30}) {
        CZEMediaData* item = LoadPattern(n);
        ASSERT_NE(item, nullptr);
        media.Add(item, -1);
        pool.push_back(m_mgr->GetNormalPool()->IndexOf(item));
    }
    struct Case {
        const char* name;
        int mode, position, selected;
        std::vector<Span> before, after;
        int first;
    };
    const Case cases[] = {
        {"appended to a lone blank", 0, -1, -1, {B(0, 99)}, {C(0, 9), C(10, 29), C(30, 59)}, 0},
        {"inserted at 100 into a clip [50, 199]", 1, 100, -1, {B(0, 49), C(50, 199)},
         {B(0, 49), C(50, 99), C(100, 109), C(110, 129), C(130, 159), C(160, 259)}, 2},
        {"written over a clip [0, 99] at 10", 2, 10, -1, {C(0, 99)},
         {C(0, 9), C(10, 19), C(20, 39), C(40, 69), C(70, 99)}, 1},
        {"after the selected clip", 3, -1, 0, {C(0, 49), C(50, 99)},
         {C(0, 49), C(50, 59), C(60, 79), C(80, 109), C(110, 159)}, 1},
        {"into a long blank, the clip after it in place", 4, 60, -1, {C(0, 49), B(50, 149), C(150, 199)},
         {C(0, 49), B(50, 59), C(60, 69), C(70, 89), C(90, 119), B(120, 149), C(150, 199)}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before);
        if (c.selected >= 0)
            Select(c.selected);
        OneStep([&] { return Rows()->AddTClipsByMode(c.mode, media, c.position); },
                [&] {
                    EXPECT_EQ(Spans(), c.after);
                    std::vector<int> selected;
                    Row()->GetSelectedIndices(selected);
                    EXPECT_EQ(selected, (std::vector<int>{c.first, c.first + 1, c.first + 2}));
                    const CZEUndoTClipEdit* edit = LastEdit();
                    ASSERT_NE(edit, nullptr);
                    ASSERT_FALSE(edit->m_records.empty());
                    const CZEUndoTClipRecord& run = edit->m_records.back();
                    EXPECT_EQ(run.m_nKind, ZE_TCLIP_REC_RUN);
                    EXPECT_EQ(run.m_nIndex, c.first);
                    EXPECT_EQ(run.m_poolIndexes, pool);
                    for (const CZEUndoTClipRecord& record : edit->m_records)
                        EXPECT_NE(record.m_nKind, ZE_TCLIP_REC_INSERTED) << "no clip recorded alone";
                });
    }
    Rebuild({C(0, 49)});
    Row()->DropAllSelection(false, true);
    Refused([&] { return Rows()->AddTClipsByMode(3, media, -1); });
    CZEMediaDataArray withAudio;
    withAudio.Add(media.Get(0), -1);
    withAudio.Add(LoadWav(), -1);
    Refused([&] { return Rows()->AddTClipsByMode(1, withAudio, 0); });
}

// A run of five clips of which the last two went outside the history: its
// undo takes the three that are left, and redo puts all five again.
TEST_F(ClipReplay, AFiveClipRunWithThreeClipsLeftTakesThoseThree)
{
    Build({C(0, 49)});
    CZEMediaDataArray media;
    for (int i = 0; i < 5; ++i)
        media.Add(m_long, i);
    const std::string before = Snapshot();
    ASSERT_EQ(Rows()->AddTClipsByMode(1, media, 50), 1);
    ASSERT_EQ(Row()->GetItemCount(), 6);
    EXPECT_EQ(m_history.GetDoneCount(), 1) << "one command for the run";
    ZE_Undo();
    EXPECT_EQ(Snapshot(), before) << "one step takes the whole run back";
    ZE_Redo();
    ASSERT_EQ(Row()->GetItemCount(), 6);
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(Rows()->RemoveTClipAt(Row(), 0, Row()->GetItemCount() - 1, nullptr), 0);
    ZE_Undo();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(m_history.GetDoneCount(), 0);
    ZE_Redo();
    EXPECT_EQ(Row()->GetItemCount(), 6);
}

} // namespace
