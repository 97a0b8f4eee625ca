// The recording protocol of the adapters: what reaches the history, as how
// many steps, with which chain bits, and what is destroyed unpushed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProbeCmd.h"
#include "ZEAppState.h"
#include "ZEUndoAdapter.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

using Lines = std::vector<std::string>;

// An adapter whose made command leads the group, as the make adapters'.
class LeadingAdt final : public CZEUndoDocAdt {
public:
    // The default null parent makes an adapter its own top one; given a parent, recording and
    // pending commands go to that parent instead.
    LeadingAdt(Journal* journal, CZEUndoDocAdt* parent = nullptr) : CZEUndoDocAdt(nullptr, parent), m_journal(journal) {}
    // Null stands for an adapter with nothing to lead its group, which makes its pending commands
    // separate steps.
    CZEUndoCmd* MakeCmd() override { return lead ? new ProbeCmd("made", m_journal) : nullptr; }
    bool lead = true;

private:
    Journal* m_journal;
};

class UndoAdapter : public ::testing::Test {
protected:
    void SetUp() override { ZE_SetUndoHistory(&m_history); }
    void TearDown() override
    {
        // The history is detached before it is emptied, so no run entry can reach it during or
        // after the clearing.
        ZE_SetUndoHistory(nullptr);
        m_history.Clear();
    }
    CZEUndoCmd* Cmd(const std::string& name) { return new ProbeCmd(name, &m_journal); }
    // Reads the chain bits oldest first. Bit 2 ties a command to the next one and bit 1 to the one
    // before, so a group of three reads 2, 3, 1 and a step of its own reads 0.
    std::vector<uint32_t> DoneFlags() const
    {
        std::vector<uint32_t> flags;
        for (int i = 0; i < m_history.GetDoneCount(); ++i)
            flags.push_back(m_history.GetDone(i)->m_nFlags);
        return flags;
    }

    // Declared before the history and so destroyed after it, because a command writes its "~" line
    // into the journal from its destructor.
    Journal m_journal;
    CZEAppState m_state;
    CZEUndoMgr m_history{100};
};

} // namespace

TEST_F(UndoAdapter, ARecordingReachesTheHistoryAsItsGroupOrItsSingleSteps)
{
    // In the first case "made" gets 2, p0 gets 3 and p1, the last, gets 1. In the open group the
    // last command keeps 3, since bit 2 still waits for a follower.
    const struct {
        const char* name;
        bool lead;
        int pending;
        bool groupOpen; // a group was already open around the recording
        std::vector<uint32_t> flags;
        bool openAfter;
    } cases[] = {
        {"made and two pending: one group", true, 2, false, {2, 3, 1}, false},
        {"two pending without a made one: two steps", false, 2, false, {0, 0}, false},
        {"recorded nothing: no trace", true, 0, false, {}, false},
        {"inside an open group: joins it, which stays open", true, 1, true, {2, 3}, true},
        {"no made command in an open group: closes it", false, 1, true, {0}, false},
    };
    for (const auto& c : cases) {
        m_history.Clear();
        // Clear leaves an open group open, and the fourth case ends with one, so it has to be
        // closed separately or the next case would start inside it.
        m_history.CloseGroup();
        if (c.groupOpen)
            m_history.BeginGroup();
        LeadingAdt adapter(&m_journal);
        adapter.lead = c.lead;
        adapter.BeginRecord();
        EXPECT_TRUE(adapter.IsRecording());
        for (int i = 0; i < c.pending; ++i)
            EXPECT_EQ(CZEUndoAdapter::AddCmd(&adapter, Cmd("p" + std::to_string(i))), 1);
        // AddCmd has answered 1, yet the commands are still pending in the adapter; EndRecord is
        // what moves them to the history.
        EXPECT_EQ(m_history.GetDoneCount(), 0) << c.name;
        adapter.EndRecord();
        EXPECT_FALSE(adapter.IsRecording());
        EXPECT_EQ(adapter.GetPendingCount(), 0);
        EXPECT_EQ(DoneFlags(), c.flags) << c.name;
        EXPECT_EQ(m_history.IsGroupOpen(), c.openAfter) << c.name;
    }
    m_journal.Take();

    // The group undoes as one step, the made command last.
    m_history.Clear();
    m_history.CloseGroup();
    // Clearing destroyed the last case's command, whose "~" line would otherwise show up in the
    // first comparison below.
    m_journal.Take();
    LeadingAdt adapter(&m_journal);
    adapter.BeginRecord();
    CZEUndoAdapter::AddCmd(&adapter, Cmd("p0"));
    CZEUndoAdapter::AddCmd(&adapter, Cmd("p1"));
    adapter.EndRecord();
    ZE_Undo();
    EXPECT_EQ(m_journal.Take(), (Lines{"undo p1", "undo p0", "undo made"}));
    ZE_Redo();
    EXPECT_EQ(m_journal.Take(), (Lines{"redo made", "redo p0", "redo p1"}));
}

TEST_F(UndoAdapter, AnAdapterThatDoesNotRecordPushesAtOnce)
{
    LeadingAdt adapter(&m_journal);
    adapter.EndRecord(); // never started: nothing
    EXPECT_EQ(CZEUndoAdapter::AddCmd(&adapter, Cmd("a")), 1);
    // The count is 1 although lead is on: outside a recording no made command is put in front.
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    // A null command is refused with 0 and leaves no entry, as the count of 2 further down
    // confirms.
    EXPECT_EQ(CZEUndoAdapter::AddCmd(&adapter, nullptr), 0);
    // A plain adapter has no recording.
    CZEUndoAdapter plain(nullptr);
    EXPECT_EQ(CZEUndoAdapter::AddCmd(&plain, Cmd("b")), 1);
    EXPECT_EQ(m_history.GetDoneCount(), 2);
    EXPECT_EQ(plain.m_pPlant, nullptr);
}

TEST_F(UndoAdapter, AChildRecordsIntoItsTopAdapterAndEndsItsRecording)
{
    LeadingAdt top(&m_journal);
    LeadingAdt child(&m_journal, &top);
    child.BeginRecord();
    EXPECT_TRUE(top.IsRecording());
    CZEUndoAdapter::AddCmd(&child, Cmd("a"));
    EXPECT_EQ(top.GetPendingCount(), 1);
    EXPECT_EQ(child.GetPendingCount(), 0);
    child.EndRecord();
    EXPECT_FALSE(top.IsRecording());
    // Two entries, not three: one made command and "a", so the child adds no leader of its own.
    EXPECT_EQ(DoneFlags(), (std::vector<uint32_t>{2, 1})) << "the top adapter's made command leads";
}

TEST_F(UndoAdapter, UnpushedCommandsAreDestroyedWithTheirAdapter)
{
    {
        LeadingAdt adapter(&m_journal);
        adapter.BeginRecord();
        CZEUndoAdapter::AddCmd(&adapter, Cmd("a"));
        CZEUndoAdapter::AddCmd(&adapter, Cmd("b"));
    }
    // There is no "~made" here, because the leading command is not made until EndRecord, which
    // this adapter never reaches.
    EXPECT_EQ(m_journal.Take(), (Lines{"~a", "~b"}));
    EXPECT_EQ(m_history.GetDoneCount(), 0);

    // Without a history the recording ends with everything destroyed.
    ZE_SetUndoHistory(nullptr);
    LeadingAdt adapter(&m_journal);
    adapter.BeginRecord();
    CZEUndoAdapter::AddCmd(&adapter, Cmd("c"));
    adapter.EndRecord();
    EXPECT_EQ(m_journal.Take(), (Lines{"~made", "~c"}));
    // AddCmd owns the command even when it answers 0, so a caller must not delete it after a
    // refusal.
    EXPECT_EQ(CZEUndoAdapter::AddCmd(&adapter, Cmd("d")), 0);
    EXPECT_EQ(m_journal.Take(), Lines{"~d"});
}
