// The application state: the change rule, deferral, freezing, undo and redo
// bits, the listener filter rule and CanPaste.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ZEAppState.h"
#include "ZEClipboard.h"
#include "ZEStateListener.h"
#include "ZEUndoQuery.h"

namespace {

using Report = std::tuple<int32_t, int32_t, int32_t>; // kind, word, changed

// Keeps the reports in arrival order, so comparing the whole vector checks silence and order as
// well as values.
class RecordingListener : public CZEStateListener {
public:
    int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) override
    {
        reports.emplace_back(kind, word, changed);
        return 0;
    }
    std::vector<Report> reports;
};

// Tests register it once and then edit the fields, so each new value is seen at the next query,
// with no notification to the state.
class FakeUndo : public CZEUndoQuery {
public:
    int GetDoneCount() const override { return done; }
    int GetRedoCount() const override { return redo; }
    int GetSavedPosition() const override { return saved; }
    int done = 0, redo = 0, saved = 0;
};

class FakeClipboard : public CZEClipboardQuery {
public:
    // Only the kind of the query is compared; its other contents play no part in the answer.
    bool HasDataLike(const SZE_CLIP_QUERY& query) const override { return query.kind == heldKind; }
    int heldKind = 0;
};

class AppStateTest : public ::testing::Test {
protected:
    // Mask 0 lets every filter through, so this listener hears all words.
    void SetUp() override { state.GetListenerPool().AddListener(&all, 0); }
    void TearDown() override
    {
        // The fakes are locals of the test bodies and are already gone here; without the reset the
        // global pointers would dangle into the next test.
        ZE_SetUndoMgr(nullptr);
        ZE_SetClipboard(nullptr);
    }

    CZEAppState state;
    RecordingListener all;
};

TEST_F(AppStateTest, ChangeReportsOnlyRealChangesExceptASetMaskOfAllOnes)
{
    state.ChangeEditCmdState(0x5, 0);
    state.ChangeEditCmdState(0x1, 0); // already set: silent
    state.ChangeEditCmdState(-1, 0);  // all ones: always reported
    state.ChangeEditCmdState(-1, 0);
    state.ChangeEditCmdState(0, 0x4);
    // Each entry holds the kind, the word after the change and the bits that differ from before.
    // Setting all ones over 0x5 gives ~0x5; repeating it changes nothing and still reports, with
    // 0.
    const std::vector<Report> expected = {{2, 0x5, 0x5}, {2, -1, ~0x5}, {2, -1, 0}, {2, ~0x4, 0x4}};
    EXPECT_EQ(all.reports, expected);
}

TEST_F(AppStateTest, WordsReportWithTheirKinds)
{
    // Track and edit-command share kind 2 but are separate words: if they shared storage, the
    // second 0x40 would be silent and the size check would fail.
    const struct {
        EZE_STATE_WORD word;
        int32_t kind;
    } cases[] = {{ZE_WORD_DOCUMENT, 0}, {ZE_WORD_CONTENTS, 1}, {ZE_WORD_TRACK, 2}, {ZE_WORD_EDIT_CMD, 2}, {ZE_WORD_PREVIEW, 3}};
    for (const auto& c : cases) {
        all.reports.clear();
        state.ChangeState(c.word, 0x40, 0);
        ASSERT_EQ(all.reports.size(), 1u);
        EXPECT_EQ(std::get<0>(all.reports[0]), c.kind);
        EXPECT_EQ(state.GetWord(c.word).GetValue(), 0x40);
    }
}

TEST_F(AppStateTest, DeferralCollectsAndReportsOncePerWord)
{
    // Gives the track word a bit that the deferred change can really clear.
    state.ChangeState(ZE_WORD_TRACK, 0x2, 0);
    all.reports.clear();
    state.DeferTrackState(true);
    state.DeferEditCmdState(true);
    state.ChangeEditCmdState(0x1, 0);
    state.ChangeEditCmdState(0x4, 0);
    state.ChangeEditCmdState(0, 0x4); // set then cleared: ends cleared
    state.ChangeState(ZE_WORD_TRACK, 0x8, 0x2);
    EXPECT_TRUE(all.reports.empty());
    // While deferred, the word itself stays old too, so readers do not see the pending bits.
    EXPECT_EQ(state.GetWord(ZE_WORD_EDIT_CMD).GetValue(), 0);
    state.DeferEditCmdState(false);
    state.DeferTrackState(false);
    // Reports come in the order the deferrals end. The edit-command word goes from 0 to 0x1, yet
    // its changed bits are 0x5: bit 0x4, set and cleared meanwhile, still counts. The track word
    // goes from 0x2 to 0x8, giving 0xA.
    const std::vector<Report> expected = {{2, 0x1, 0x5}, {2, 0x8, 0xA}};
    EXPECT_EQ(all.reports, expected);
    EXPECT_EQ(state.GetProcessFlags() & ZE_PROCESS_DEFERRING, 0);
}

TEST_F(AppStateTest, FrozenDropsEveryChange)
{
    state.ChangeProcessFlags(ZE_PROCESS_FROZEN, 0);
    state.SetModified();
    // Even the all-ones mask, which otherwise always reports, is silent here.
    state.ChangeEditCmdState(-1, 0);
    // A deferral begun and ended while frozen must not carry its change past the freeze.
    state.DeferTrackState(true);
    state.ChangeState(ZE_WORD_TRACK, 0x1, 0);
    state.DeferTrackState(false);
    EXPECT_EQ(state.GetDocumentWord(), 0);
    EXPECT_EQ(state.GetWord(ZE_WORD_EDIT_CMD).GetValue(), 0);
    EXPECT_EQ(state.GetWord(ZE_WORD_TRACK).GetValue(), 0);
    EXPECT_TRUE(all.reports.empty());
    state.ChangeProcessFlags(0, ZE_PROCESS_FROZEN);
    state.SetModified();
    // The word holds just this new change.
    EXPECT_EQ(state.GetDocumentWord(), ZE_DOC_MODIFIED);
}

TEST_F(AppStateTest, SingleBitOperationsReportTheirOwnBitOnce)
{
    state.SetUntitled();
    state.SetUntitled();
    state.SetModified();
    state.SetObjectFrameEdit(true);
    state.SetObjectFrameEdit(false);
    // The second SetUntitled adds no entry. The word runs 0x1, 0x3, 0x7 and back to 0x3, while the
    // last field names only the bit just touched.
    const std::vector<Report> expected = {{0, 0x1, 0x1}, {0, 0x3, 0x2}, {0, 0x7, 0x4}, {0, 0x3, 0x4}};
    EXPECT_EQ(all.reports, expected);
}

TEST_F(AppStateTest, UndoRedoBitsFollowTheHistoryAndAnOpenEdit)
{
    FakeUndo history;
    history.done = 2;
    history.redo = 1;
    ZE_SetUndoMgr(&history);
    state.UpdateUndoRedoState();
    EXPECT_EQ(state.GetDocumentWord(), ZE_DOC_UNDO | ZE_DOC_REDO);
    state.ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    all.reports.clear();
    state.UpdateUndoRedoState();
    // The history still has 2 done and 1 to redo; the open edit alone hides both bits.
    EXPECT_EQ(state.GetDocumentWord(), ZE_DOC_EDIT_OPEN);
    state.UpdateUndoRedoState(); // nothing changes: silent
    state.ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_EDIT_OPEN);
    history.redo = 0;
    state.UpdateUndoRedoState();
    EXPECT_EQ(state.GetDocumentWord(), ZE_DOC_UNDO);
    // Closing the edit leaves the word at 0, and undo returns only with the next update. Both
    // updates report 0x10 as changed, though the first drops undo and redo together and the second
    // only raises undo.
    const std::vector<Report> expected = {{0, ZE_DOC_EDIT_OPEN, 0x10}, {0, 0, ZE_DOC_EDIT_OPEN}, {0, ZE_DOC_UNDO, 0x10}};
    EXPECT_EQ(all.reports, expected);
}

// (mask, filter) -> called: mask 0 or filter 0 or all filter bits in the mask.
TEST(AppStateListenerRule, FilterTable)
{
    // A partial overlap is not enough: filter 3 against mask 2 shares bit 2 but lacks bit 1, so
    // the listener is not called.
    const struct {
        uint32_t mask;
        int32_t filter;
        bool called;
    } cases[] = {
        {0, 1, true},   {0, 8, true},   {1, 1, true},   {1, 4, false}, {1, 0, true},  {12, 4, true},
        {12, 8, true},  {12, 1, false}, {12, 2, false}, {15, 2, true}, {2, 3, false}, {3, 3, true},
    };
    for (const auto& c : cases) {
        CZEAppState state;
        RecordingListener listener;
        state.GetListenerPool().AddListener(&listener, c.mask);
        // Called directly, with a kind none of the words use, to show that the three values pass
        // through unaltered and only the filter decides.
        state.NotifyListeners(7, 0x55, 0x5, c.filter);
        EXPECT_EQ(listener.reports.size(), c.called ? 1u : 0u) << "mask " << c.mask << " filter " << c.filter;
        if (c.called) {
            EXPECT_EQ(listener.reports[0], Report(7, 0x55, 0x5));
        }
    }
}

TEST(AppStateListenerRule, ListenersWithFiltersSeeOnlyTheirWords)
{
    CZEAppState state;
    RecordingListener documentOnly, contentsAndPreview;
    state.GetListenerPool().AddListener(&documentOnly, 1);
    // Mask 12 is 4 | 8 and takes both contents and preview changes; the track change below fits
    // neither listener.
    state.GetListenerPool().AddListener(&contentsAndPreview, 12);
    state.GetListenerPool().AddListener(nullptr, 0); // ignored
    state.SetModified();
    state.ChangeState(ZE_WORD_CONTENTS, 0x10, 0);
    state.ChangeState(ZE_WORD_PREVIEW, 0x2, 0);
    state.ChangeState(ZE_WORD_TRACK, 0x1, 0);
    EXPECT_EQ(documentOnly.reports, std::vector<Report>({{0, 0x2, 0x2}}));
    EXPECT_EQ(contentsAndPreview.reports, std::vector<Report>({{1, 0x10, 0x10}, {3, 0x2, 0x2}}));
}

TEST_F(AppStateTest, CanPasteByTarget)
{
    FakeClipboard clipboard;
    ZE_SetClipboard(&clipboard);
    // Timeline target: the edit-command word's paste bit decides.
    EXPECT_FALSE(state.CanPaste());
    // The clipboard still holds kind 0, so its contents do not matter for this target.
    state.ChangeEditCmdState(0x40, 0);
    EXPECT_TRUE(state.CanPaste());
    // A library item shown: the media-file list and clipboard kind 1 or 4.
    state.ChangeState(ZE_WORD_PREVIEW, 0x1, 0);
    clipboard.heldKind = 4;
    // The paste bit 0x40 is still set but no longer counts once the target has switched.
    EXPECT_FALSE(state.CanPaste()); // media-file list not shown
    state.ChangeState(ZE_WORD_CONTENTS, 0x2, 0);
    EXPECT_TRUE(state.CanPaste());
    // Kinds are compared as whole values, not as bits: 5 is 4 | 1 and is still refused.
    clipboard.heldKind = 5;
    EXPECT_FALSE(state.CanPaste());
    clipboard.heldKind = 1;
    state.ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    EXPECT_FALSE(state.CanPaste()); // an open edit disables paste
}

TEST_F(AppStateTest, DocumentModifiedReadsTheHistoryAndTheModifiedBit)
{
    EXPECT_EQ(ZE_IsDocumentModified(), 0);
    FakeUndo history;
    ZE_SetUndoMgr(&history);
    history.done = 3;
    // Three edits done and the save made at position 3 count as unmodified; what matters is the
    // difference, not the number of edits.
    history.saved = 3;
    EXPECT_EQ(ZE_IsDocumentModified(), 0);
    history.done = 4;
    EXPECT_EQ(ZE_IsDocumentModified(), 1);
    // Puts the history back at its saved position, so only the modified bit can give the 1 below.
    history.done = 3;
    state.SetModified();
    EXPECT_EQ(ZE_IsDocumentModified(), 1);
}

TEST_F(AppStateTest, BusyWhileLoadingSavingOrWorking)
{
    for (int32_t flag : {ZE_PROCESS_LOADING, ZE_PROCESS_SAVING, ZE_PROCESS_BACKGROUND_WORK}) {
        state.ChangeProcessFlags(flag, 0);
        EXPECT_TRUE(state.IsBusy());
        // Cleared again so that the next flag has to make the state busy by itself.
        state.ChangeProcessFlags(0, flag);
    }
    // Closing flags are process flags too, but they do not count as busy.
    state.ChangeProcessFlags(ZE_PROCESS_CLOSING | ZE_PROCESS_CLOSE_PENDING_FLAG, 0);
    EXPECT_FALSE(state.IsBusy());
}

} // namespace
