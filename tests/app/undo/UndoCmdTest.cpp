// A command's replay through the clip manager's seams by its kind, its undo
// object's kind and index, and its ownership of the object.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEClipMgr.h"
#include "ZEUndoSeams.h"

namespace {

using Lines = std::vector<std::string>;

class LoggedObject final : public CZEUndoObject {
public:
    // The log is borrowed and has to outlive the object, which writes to it once more while being
    // destroyed.
    LoggedObject(int kind, int index, Lines* log) : m_kind(kind), m_index(index), m_log(log) {}
    ~LoggedObject() override { m_log->push_back("~object"); }
    int GetKind() const override { return m_kind; }
    int GetIndex() const override { return m_index; }

private:
    int m_kind, m_index;
    Lines* m_log;
};

// Overrides nothing but the kind, so Undo, Redo, Do and the object queries under test are those of
// the base class. The command takes ownership of the object passed in.
class KindCmd final : public CZEUndoCmd {
public:
    KindCmd(int kind, CZEUndoObject* object = nullptr) : CZEUndoCmd(object), m_kind(kind) {}
    int GetKind() const override { return m_kind; }

private:
    int m_kind;
};

// The windows that replay commands, writing down what reached them; each
// answers `answer`.
class TimelineWindows final : public CZETimelineSeam {
public:
    // The queries and setters up to the replay calls do nothing and write nothing, so the log
    // holds replay traffic alone.
    int GetCursor() const override { return 0; }
    void SetPlayCursorPos(int) override {}
    void SeekTo(int, bool) override {}
    int GetTimelineLength() const override { return 0; }
    bool GetActiveRowClipLengths(std::vector<int>&) const override { return false; }
    void SetPartRange(int, int) override {}
    void UpdateSelectionState() override {}

    int UndoTrackCmd(CZEUndoCmd*) override { return Log("undo track"); }
    int RedoTrackCmd(CZEUndoCmd*) override { return Log("redo track"); }
    int UndoTrackDocCmd(CZEUndoCmd*) override { return Log("undo doc"); }
    int RedoTrackDocCmd(CZEUndoCmd*) override { return Log("redo doc"); }
    int UndoUnitCmd(int kind, CZEUndoCmd*) override { return Log("undo unit " + std::to_string(kind)); }
    int RedoUnitCmd(int kind, CZEUndoCmd*) override { return Log("redo unit " + std::to_string(kind)); }
    // Has no answer to give, so it writes to the log directly; its place in the log shows that it
    // follows the replay.
    void RecalcHeaderLayout() override { log.push_back("headers"); }

    // Writes before answering, so a replay that fails with 0 still leaves its line.
    int Log(const std::string& line)
    {
        log.push_back(line);
        return answer;
    }
    int answer = 1;
    Lines log;
};

class ContentsWindow final : public CZEContentsSeam {
public:
    explicit ContentsWindow(Lines* log) : m_log(log) {}
    void SetPlayPosition(int) override {}
    // The comma expression logs and then answers 1, whatever the timeline's answer is set to.
    int UndoCmd(int kind, CZEUndoCmd*) override { return m_log->push_back("undo contents " + std::to_string(kind)), 1; }
    int RedoCmd(int kind, CZEUndoCmd*) override { return m_log->push_back("redo contents " + std::to_string(kind)), 1; }

private:
    Lines* m_log;
};

} // namespace

TEST(UndoCmd, EachKindReplaysInTheWindowThatMadeItsChange)
{
    CZEClipMgr manager(nullptr);
    TimelineWindows timeline;
    // Both windows share one log, so a command that reached the wrong window, or both, would show
    // in the comparison.
    ContentsWindow contents(&timeline.log);
    manager.SetWindows(&timeline, &contents, nullptr);
    // Kinds 1 to 3 go to the contents window, 4 to the track calls, 5 to 10 to the unit calls and
    // 11 to the document calls. The object's kind matters in the two rows for 9: object kind 1
    // also lays out the headers, 2 does not. Kinds 0, -1 and 12 lie outside the range and reach no
    // window.
    const struct {
        int kind;
        int objectKind;
        Lines undo, redo;
    } cases[] = {
        {1, 1, {"undo contents 1"}, {"redo contents 1"}},
        {2, 2, {"undo contents 2"}, {"redo contents 2"}},
        {3, 1, {"undo contents 3"}, {"redo contents 3"}},
        {4, 1, {"undo track"}, {"redo track"}},
        {5, 5, {"undo unit 5"}, {"redo unit 5"}},
        {6, 1, {"undo unit 6"}, {"redo unit 6"}},
        {7, 1, {"undo unit 7"}, {"redo unit 7"}},
        {8, 1, {"undo unit 8"}, {"redo unit 8"}},
        {9, 1, {"undo unit 9", "headers"}, {"redo unit 9", "headers"}},
        {9, 2, {"undo unit 9"}, {"redo unit 9"}},
        {10, 1, {"undo unit 10"}, {"redo unit 10"}},
        {11, 3, {"undo doc"}, {"redo doc"}},
        {0, 1, {}, {}},
        {-1, 1, {}, {}},
        {12, 1, {}, {}},
    };
    // Declared ahead of the commands, so it is still alive when their objects log their
    // destruction.
    Lines destroyed;
    for (const auto& c : cases) {
        KindCmd command(c.kind, new LoggedObject(c.objectKind, 4, &destroyed));
        timeline.log.clear();
        // An empty expected list also means the answer 0, since no window took the command.
        EXPECT_EQ(command.Undo(), c.undo.empty() ? 0 : 1) << c.kind;
        EXPECT_EQ(timeline.log, c.undo) << c.kind;
        timeline.log.clear();
        EXPECT_EQ(command.Redo(), c.redo.empty() ? 0 : 1) << c.kind;
        EXPECT_EQ(timeline.log, c.redo) << c.kind;
        // Do answers 1 for the kinds outside the range too, unlike Undo and Redo.
        EXPECT_EQ(command.Do(), 1);
    }
    EXPECT_EQ(destroyed.size(), std::size(cases)) << "each command destroyed its object";

    // A window that cannot replay answers 0, and the header column stays.
    timeline.answer = 0;
    timeline.log.clear();
    // Object kind 1 would bring the "headers" line after a successful replay, so its absence below
    // comes from the answer 0.
    KindCmd tracks(9, new LoggedObject(1, 0, &destroyed));
    EXPECT_EQ(tracks.Undo(), 0);
    EXPECT_EQ(timeline.log, Lines{"undo unit 9"});

    // Without windows, or without a manager, nothing replays.
    manager.SetWindows(nullptr, nullptr, nullptr);
    // One kind for each window, so both missing windows are covered.
    EXPECT_EQ(KindCmd(1).Undo(), 0);
    EXPECT_EQ(KindCmd(6).Redo(), 0);
}

TEST(UndoCmd, ACommandWithoutObjectAnswersMinusOneForIt)
{
    // The commands look the manager up themselves. This confirms that none is left from another
    // test, which the 0 from Undo below depends on.
    EXPECT_EQ(ZE_GetClipMgr(), nullptr);
    KindCmd bare(6);
    EXPECT_EQ(bare.GetObjectKind(), -1);
    EXPECT_EQ(bare.GetObjectIndex(), -1);
    EXPECT_EQ(bare.Undo(), 0);
    EXPECT_EQ(bare.Do(), 1);
    // A new command carries no chain bits; the history sets them when it is pushed into a group.
    EXPECT_EQ(bare.m_nFlags, 0u);
    Lines destroyed;
    KindCmd full(6, new LoggedObject(3, 7, &destroyed));
    EXPECT_EQ(full.GetObjectKind(), 3);
    EXPECT_EQ(full.GetObjectIndex(), 7);
}
