// The undo history through its run entries: the limit, groups and their
// chain bits, the redo list, the saved position and the modified state, a
// step that fails, and the absence of a history.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProbeCmd.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

using Lines = std::vector<std::string>;

class UndoHistory : public ::testing::Test {
protected:
    void SetUp() override { ZE_SetUndoHistory(&m_history); }
    void TearDown() override
    {
        // Detached first, so that the run entries no longer lead to a history that is being
        // emptied.
        ZE_SetUndoHistory(nullptr);
        m_history.Clear();
    }
    // The history owns the command. The returned pointer is there for changing its answers and is
    // valid only until the history destroys it.
    ProbeCmd* Push(const std::string& name)
    {
        auto* command = new ProbeCmd(name, &m_journal);
        EXPECT_EQ(ZE_PushUndoCmd(command), 1);
        return command;
    }
    // Bit 2 links a command to the next one, bit 1 to the previous one; 0 is a step on its own.
    std::vector<uint32_t> DoneFlags() const
    {
        std::vector<uint32_t> flags;
        for (int i = 0; i < m_history.GetDoneCount(); ++i)
            flags.push_back(m_history.GetDone(i)->m_nFlags);
        return flags;
    }
    // The shell's save: the document bits go, then the saved position.
    void Save()
    {
        m_state.ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_UNTITLED | ZE_DOC_MODIFIED);
        ZE_MarkUndoSaved();
    }
    int32_t Document() const { return m_state.GetDocumentWord(); }

    // Outlives the history below it, whose commands write into it when they are destroyed.
    Journal m_journal;
    // Never handed to the history, yet its document word follows each push and replay, so it must
    // exist before the first push.
    CZEAppState m_state;
    CZEUndoMgr m_history{100};
};

} // namespace

TEST_F(UndoHistory, TheLimitKeepsTheLastHundredAndDestroysTheFirst)
{
    for (int i = 1; i <= 100; ++i)
        Push("c" + std::to_string(i));
    EXPECT_EQ(m_history.GetDoneCount(), 100);
    // At exactly 100 nothing is dropped; the next push exceeds the limit and costs the oldest
    // command, c1.
    EXPECT_TRUE(m_journal.Take().empty());
    Push("c101");
    EXPECT_EQ(m_history.GetDoneCount(), 100);
    EXPECT_EQ(m_journal.Take(), Lines{"~c1"});
    m_history.Undo();
    EXPECT_EQ(m_journal.Take(), Lines{"undo c101"});

    // No limit at 0 or below.
    CZEUndoMgr unlimited(0);
    // 150 is past the fixture's limit of 100. This history is not the installed one, so the
    // commands are pushed straight into it.
    for (int i = 0; i < 150; ++i)
        unlimited.Push(std::make_shared<ProbeCmd>("u", &m_journal));
    EXPECT_EQ(unlimited.GetDoneCount(), 150);
    unlimited.Clear();
    m_journal.Take();
}

TEST_F(UndoHistory, AGroupChainsItsCommandsAndUndoesAndRedoesAtOnce)
{
    Push("solo");
    // The answer tells whether a group was already open, 0 or 1, and has to be handed back to the
    // matching EndGroup: 0 closes the group, 1 leaves it to the outer caller.
    const int previous = m_history.BeginGroup();
    EXPECT_EQ(previous, 0);
    Push("a");
    EXPECT_EQ(m_history.BeginGroup(), 1) << "a nested group";
    Push("b");
    m_history.EndGroup(1);
    EXPECT_TRUE(m_history.IsGroupOpen()) << "the inner end closes nothing";
    Push("c");
    m_history.EndGroup(previous);
    EXPECT_FALSE(m_history.IsGroupOpen());
    // Closing also forgets the last command, so "after" has nothing to chain to and gets 0.
    EXPECT_EQ(m_history.GetLastGroupCmd(), nullptr);
    Push("after");
    // The nested group leaves no boundary: a, b and c form a single chain of 2, 3, 1 between two
    // lone steps.
    EXPECT_EQ(DoneFlags(), (std::vector<uint32_t>{0, 2, 3, 1, 0}));

    m_history.Undo();
    // The second undo starts at c and follows bit 1 back through b to a, whose 2 lacks that bit,
    // so "solo" stays.
    m_history.Undo();
    EXPECT_EQ(m_journal.Take(), (Lines{"undo after", "undo c", "undo b", "undo a"}));
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    EXPECT_EQ(Document() & (ZE_DOC_UNDO | ZE_DOC_REDO), ZE_DOC_UNDO | ZE_DOC_REDO);
    m_history.Redo();
    // Redo runs the other way, following bit 2 from a until c, which lacks it.
    EXPECT_EQ(m_journal.Take(), (Lines{"redo a", "redo b", "redo c"}));
    EXPECT_EQ(m_history.GetDoneCount(), 4);
    m_history.Redo();
    m_history.Redo(); // nothing left: no step, no state change
    EXPECT_EQ(m_journal.Take(), Lines{"redo after"});
    EXPECT_EQ(Document() & (ZE_DOC_UNDO | ZE_DOC_REDO), ZE_DOC_UNDO);
}

TEST_F(UndoHistory, ClearInAnOpenGroupStartsANewChain)
{
    const int previous = m_history.BeginGroup();
    Push("a");
    Push("b");
    m_history.Clear();
    EXPECT_EQ(m_journal.Take(), (Lines{"~a", "~b"}));
    EXPECT_TRUE(m_history.IsGroupOpen());
    Push("c");
    Push("d");
    m_history.EndGroup(previous);
    // c gets 2 and not 3: the command it would have chained back to went with Clear, though the
    // group stayed open.
    EXPECT_EQ(DoneFlags(), (std::vector<uint32_t>{2, 1}));
}

TEST_F(UndoHistory, APushAfterUndoDestroysTheRedoListAndTheSavedState)
{
    Push("a");
    Push("b");
    Save();
    m_history.Undo();
    EXPECT_EQ(m_history.GetRedoCount(), 1);
    Push("c");
    // Undo only moves b to the redo list; the push of c is what destroys it.
    EXPECT_EQ(m_journal.Take(), (Lines{"undo b", "~b"}));
    EXPECT_EQ(m_history.GetRedoCount(), 0);
    // The save was at position 2, with b done. Without b that state cannot be replayed, and -1
    // matches no position.
    EXPECT_EQ(m_history.GetSavedPosition(), -1);
    m_history.Undo();
    EXPECT_EQ(ZE_IsDocumentModified(), 1) << "the saved state is out of reach";
}

TEST_F(UndoHistory, TheModifiedStateFollowsTheSavedPosition)
{
    // Steps: p push, s save, u undo, r redo; the modified answer after each.
    const struct {
        // In "psur" the redo returns to the saved position and the answer is 0 again. In "pspu"
        // the undo returns to the same number of steps, yet the answer stays 1, as the push after
        // the save gave the saved state up. In "ppsuur" the save is at 2 and the redo reaches only
        // 1.
        const char* steps;
        std::vector<int> modified;
    } cases[] = {
        {"psur", {1, 0, 1, 0}},
        {"pspu", {1, 0, 1, 1}},
        {"ppsuur", {1, 1, 0, 1, 1, 1}},
        {"pus", {1, 1, 0}},
    };
    for (const auto& c : cases) {
        ZE_ClearUndo();
        // A case can end modified, so the bit is dropped along with the history to give each case
        // the same start.
        m_state.ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_MODIFIED);
        std::vector<int> modified;
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'p': Push("x"); break;
            case 's': Save(); break;
            case 'u': ZE_Undo(); break;
            case 'r': ZE_Redo(); break;
            }
            modified.push_back(ZE_IsDocumentModified());
        }
        EXPECT_EQ(modified, c.modified) << c.steps;
    }
    m_journal.Take();
}

TEST_F(UndoHistory, ClearEmptiesBothListsAndTheUndoBits)
{
    Push("a");
    Push("b");
    // Leaves one command in each list, so that clearing has both to empty and both bits to reset.
    ZE_Undo();
    ASSERT_EQ(Document() & (ZE_DOC_UNDO | ZE_DOC_REDO), ZE_DOC_UNDO | ZE_DOC_REDO);
    Save();
    ZE_ClearUndo();
    EXPECT_EQ(m_history.GetDoneCount() + m_history.GetRedoCount(), 0);
    // The save was at position 1. The project is still in its saved state, and with no steps left
    // that state is now position 0.
    EXPECT_EQ(m_history.GetSavedPosition(), 0);
    EXPECT_EQ(Document() & (ZE_DOC_UNDO | ZE_DOC_REDO), 0);
    EXPECT_EQ(ZE_IsDocumentModified(), 0);
}

// A step that fails leaves the project holding that change: the history
// keeps only what can still be replayed from there.
TEST_F(UndoHistory, AFailedStepDropsWhatCanNoLongerBeReached)
{
    Push("old");
    const int previous = m_history.BeginGroup();
    Push("a");
    ProbeCmd* b = Push("b");
    Push("c");
    m_history.EndGroup(previous);
    // The failure sits in the middle of the group: c is already undone when b fails, and a is
    // never asked.
    b->undoAnswer = 0;
    Save();
    m_history.Undo();
    // The whole done list goes, oldest first, including "old" from outside the group, since none
    // of it can be undone past the change that b left in place.
    EXPECT_EQ(m_journal.Take(), (Lines{"undo c", "undo b", "~old", "~a", "~b"}));
    EXPECT_EQ(m_history.GetDoneCount(), 0);
    EXPECT_EQ(m_history.GetRedoCount(), 1);
    // Undoing c had already moved the project away from the state saved at position 4, and the
    // steps leading back to it are gone.
    EXPECT_EQ(m_history.GetSavedPosition(), -1);
    // c is replayable because the project still holds b's change, the state c was made on. It
    // becomes the single done command.
    m_history.Redo();
    EXPECT_EQ(m_journal.Take(), Lines{"redo c"});

    // A failed redo drops the redo list; a save at the current state stays.
    Push("d")->redoAnswer = 0;
    Push("e");
    m_history.Undo();
    m_history.Undo();
    // Saved at position 1, with c done and both d and e waiting for redo.
    Save();
    m_history.Redo();
    // The failed redo of d takes e along, since e builds on d.
    EXPECT_EQ(m_journal.Take(), (Lines{"undo e", "undo d", "redo d", "~e", "~d"}));
    EXPECT_EQ(m_history.GetRedoCount(), 0);
    EXPECT_EQ(m_history.GetSavedPosition(), 1);
    EXPECT_EQ(ZE_IsDocumentModified(), 0);

    // Failing at the saved state leaves an empty history at its saved state.
    Push("f")->undoAnswer = 0;
    Save();
    m_history.Undo();
    // Unlike the failure inside the group, nothing was undone before f failed, so the project is
    // still as saved. The position goes from 2 to 0 because c and f are dropped.
    EXPECT_EQ(m_history.GetSavedPosition(), 0);
    EXPECT_EQ(ZE_IsDocumentModified(), 0);
    m_journal.Take();
}

TEST_F(UndoHistory, WithoutAHistoryNothingIsRecordedAndCommandsGo)
{
    ZE_SetUndoHistory(nullptr);
    EXPECT_EQ(ZE_GetUndoMgr(), nullptr);
    EXPECT_EQ(ZE_GetUndoService(), nullptr);
    // The entry takes the raw pointer over and destroys the command on refusal, so the caller has
    // nothing to free.
    EXPECT_EQ(ZE_PushUndoCmd(new ProbeCmd("a", &m_journal)), 0);
    EXPECT_EQ(ZE_RunUndoCommand(std::make_shared<ProbeCmd>("b", &m_journal)), 0);
    EXPECT_EQ(ZE_PushUndoCmd(nullptr), 0);
    // These four must be harmless with no history installed; the journal below shows no replay
    // from them.
    ZE_Undo();
    ZE_Redo();
    ZE_ClearUndo();
    ZE_MarkUndoSaved();
    EXPECT_EQ(m_journal.Take(), (Lines{"~a", "~b"}));
    EXPECT_EQ(Document() & ZE_DOC_MODIFIED, 0);
}

// The clip plant's undo service reaches the same history: its pushes, its
// groups and the group closing of the clip manager's removals.
TEST_F(UndoHistory, TheUndoServiceServesTheHistory)
{
    CZEUndoService* service = ZE_GetUndoService();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(ZE_GetUndoMgr(), &m_history);
    std::vector<std::unique_ptr<CZEUndoCmd>> group;
    for (const char* name : {"a", "b", "c"})
        group.push_back(std::make_unique<ProbeCmd>(name, &m_journal));
    // PushGroup chains the three by itself, with no group opened beforehand, and closes the chain,
    // so "d" stands alone with 0.
    service->PushGroup(std::move(group));
    service->Push(std::make_unique<ProbeCmd>("d", &m_journal));
    EXPECT_EQ(DoneFlags(), (std::vector<uint32_t>{2, 3, 1, 0}));
    EXPECT_TRUE(Document() & ZE_DOC_MODIFIED);

    // Open, push, then the opener's close: clear the last mark, forget, close.
    ASSERT_FALSE(service->IsGroupOpen());
    service->OpenGroup();
    service->Push(std::make_unique<ProbeCmd>("e", &m_journal));
    // An empty group adds no command and does not disturb the open one.
    service->PushGroup({});
    std::vector<std::unique_ptr<CZEUndoCmd>> inner;
    inner.push_back(std::make_unique<ProbeCmd>("f", &m_journal));
    service->PushGroup(std::move(inner));
    EXPECT_TRUE(service->IsGroupOpen()) << "an inner group leaves the open one open";
    // While the group is open its last command, f, carries 3. Clearing bit 2 leaves 1, the mark of
    // a chain's end. This has to come before the forgetting, which gives up the pointer.
    service->GetLastGroupCmd()->m_nFlags &= ~2u;
    service->ForgetLastGroupCmd();
    service->CloseGroup();
    // The first four are untouched; e opens the second chain with 2 and f ends it with 1.
    EXPECT_EQ(DoneFlags(), (std::vector<uint32_t>{2, 3, 1, 0, 2, 1}));
    // With no clip, or with nothing to record for the tracks, the service answers null, so a
    // caller has to check before using the command.
    EXPECT_EQ(service->MakeDeleteClipCmd(nullptr, 0), nullptr);
    EXPECT_EQ(service->MakeTracksCmd(0, 0), nullptr);
}
