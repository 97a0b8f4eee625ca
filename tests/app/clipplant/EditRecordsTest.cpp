// The records of an open edit on the real engine: the edited-object records,
// the attribute data that answers for the edited item (a track clip, a
// transition), the edit data made by kind, the clip edit anchor that passes
// changes between recording parters, the preset anchor and the clip
// manager's edit start. The timeline's rows are a double over the manager's
// own tracks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineSuite.h"
#include "TempDir.h"
#include "VXTextFunc.h"
#include "ZEAppState.h"
#include "ZEClipEditAnchor.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEObjEditData.h"
#include "ZEUIResources.h"

using namespace plantest;

namespace {

using Log = std::vector<std::string>;

// A window taking part in edits and presets: logs what it is told; answers
// the take-over questions with takeOver.
class Parter : public CZEClipEditParter, public CZEPreSetEditParter {
public:
    Parter(const char* name, Log& log) : m_name(name), m_log(log) {}
    void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData*) override
    {
        Note("join");
        anchor->AddParter(this);
    }
    void OnEditEnd(int result) override { Note("end", result); }
    void OnEditBegin(CZEObjEditData* edit) override { Note(edit ? "begin" : "begin-none"); }
    void OnEditUpdate(int code) override { Note("update", code); }
    void OnEditValueChanged(int code) override { Note("changed", code); }
    int TakeOverEnd(CZEClipEditAnchor*) override { return Note("takeover"), takeOver; }
    void JoinPreset(CZEPreSetAnchor*, int kind) override { Note("preset", kind); }
    void OnPresetEnd(int result) override { Note("preset-end", result); }
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo*, intptr_t) override
    {
        section[0] = 3;
        section[1] = 9;
        return source;
    }
    void OnPresetUpdate(int code) override { Note("preset-update", code); }
    int TakeOverPresetEnd(CZEPreSetAnchor*) override { return Note("preset-takeover"), takeOver; }

    int takeOver = 0;
    CVXIFObject* source = nullptr;

private:
    void Note(const char* what, int value = -1000)
    {
        m_log.push_back(m_name + ":" + what + (value == -1000 ? "" : "(" + std::to_string(value) + ")"));
    }
    std::string m_name;
    Log& m_log;
};

// The player and the contents window as the manager sees them.
class PlayerWindow : public CZEPlayerSeam {
public:
    explicit PlayerWindow(Log& log) : parter("player", log) {}
    int GetMinimum() const override { return 0; }
    int GetMaximum() const override { return 100; }
    int GetMark(int) const override { return 0; }
    void SetMark(int, int) override {}
    void SetPos(int) override {}
    void ShowPlayTimeAt(int) override {}
    void Redraw() override {}
    void SetFrameHideReason(int, bool, int) override {}
    CZEClipEditParter* GetEditParter() override { return &parter; }
    CZEPreSetEditParter* GetPresetParter() override { return &parter; }
    Parter parter;
};

class ContentsWindow : public CZEContentsSeam {
public:
    explicit ContentsWindow(Log& log) : parter("contents", log) {}
    void SetPlayPosition(int) override {}
    CZEClipEditParter* GetEditParter() override { return &parter; }
    int GetEditResult() override { return result; }
    Parter parter;
    int result = 0;
};

// The timeline's rows over the manager's tracks: an effect row has room
// where no other transition of the track lies; moving a transition sets its
// engine section.
class TimelineRows : public CZETimelineSeam {
public:
    TimelineRows(CZEClipMgr* mgr, Log& log) : parter("timeline", log), m_mgr(mgr) {}
    int GetCursor() const override { return 0; }
    void SetPlayCursorPos(int) override {}
    void SeekTo(int, bool) override {}
    int GetTimelineLength() const override { return 0; }
    bool GetActiveRowClipLengths(std::vector<int>&) const override { return false; }
    void SetPartRange(int, int) override {}
    void UpdateSelectionState() override {}
    CZEClipEditParter* GetEditParter() override { return &parter; }
    CZEPreSetEditParter* GetPresetParter() override { return &parter; }
    CZEPreSetAnchor* GetPresetAnchor() override { return &preset; }
    void* GetActiveRow(int& index) override
    {
        index = activeRow;
        return activeRow >= 0 ? this : nullptr;
    }
    int FindFreeSlot(int kind, int row, int start, int end, const CZEEIFFeatureUnit* unit) override
    {
        CZEClipTrack* track = m_mgr->GetClipTrack(kind, row);
        int slot = 0;
        for (int i = 0; i < track->m_transitions.GetCount(); ++i) {
            CZEEIFTransition* other = track->GetTransition(i);
            if (other == unit)
                continue;
            int in = 0, out = 0;
            other->GetSection(in, out);
            if (start <= out && in < end)
                return -1;
            if (in < start)
                ++slot;
        }
        return slot;
    }
    int MoveEffectUnit(int, int, CZEEIFFeatureUnit* unit, int index, int start, int end) override
    {
        unit->SetSection(start, end - 1);
        return index;
    }
    void RefreshAfterEdit(int kind, int row, bool rowBefore) override
    {
        refreshes.push_back(std::to_string(kind) + "/" + std::to_string(row) + (rowBefore ? "+before" : ""));
    }
    bool SetClipSection(int kind, int row, int index, int in, int out) override
    {
        return m_mgr->SetTrackClipSection(kind, row, index, in, out) != 0;
    }
    bool HasRow(int kind, int row) const override { return m_mgr->GetClipTrack(kind, row) != nullptr; }
    bool IsRowLocked(int, int) const override { return locked; }
    void SetRowBusy(int, int, bool on) override { busy.push_back(on); }
    CZEUndoTBKClipInfo* RenewClipInfo() override { return &info; }
    int SetUnitLength(int kind, int row, int index, int length, int, CZEUndoTBKClipInfo*) override
    {
        int in = 0, out = 0;
        CVXIFObject* track = m_mgr->GetClipTrack(kind, row)->m_pTrack;
        CVXIFObject* clip = m_mgr->Engine()->GetTrackClip(track, index);
        m_mgr->Engine()->GetSection(clip, &in, &out);
        m_mgr->Engine()->ReleaseObject(&clip);
        return m_mgr->SetTrackClipSection(kind, row, index, in, in + length - 1) ? 7 : 0;
    }

    Parter parter;
    CZEPreSetAnchor preset {nullptr};
    int activeRow = -1;
    bool locked = false;
    std::vector<bool> busy;
    std::vector<std::string> refreshes;
    CZEUndoTBKClipInfo info;

private:
    CZEClipMgr* m_mgr;
};

// A rectangle frame info that notes its own end.
class CountedFrameInfo : public CZERectFrameInfo {
public:
    explicit CountedFrameInfo(int& deleted) : m_deleted(deleted) {}
    ~CountedFrameInfo() override { ++m_deleted; }
    int& m_deleted;
};

class EditRecords : public EngineSuite {
protected:
    void SetUp() override
    {
        EngineSuite::SetUp();
        m_state = std::make_unique<CZEAppState>();
        m_timeline = std::make_unique<TimelineRows>(m_mgr.get(), m_log);
        m_mgr->SetWindows(m_timeline.get(), &m_contents, &m_player);
    }
    void TearDown() override
    {
        m_mgr->GetEditAnchor()->Reset();
        m_timeline->preset.Reset();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_state.reset();
        EngineSuite::TearDown();
    }
    bool EditOpen() const { return (m_state->GetDocumentWord() & ZE_DOC_EDIT_OPEN) != 0; }

    // Two video tracks with transitions planted between them over
    // (start, end exclusive) ranges.
    CZEClipTrack* TransitionRow(std::initializer_list<std::pair<int, int>> ranges)
    {
        m_mgr->AppendTrack(0);
        m_mgr->AppendTrack(0);
        CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
        for (auto [start, end] : ranges) {
            int index = -1;
            EXPECT_NE(track->AddTransition(1, false, 1, index, start, end), nullptr);
        }
        return track;
    }
    // The video on a video track over (0, 24), its record named "Clip".
    CZETrackData* ClipOnTrack()
    {
        CZEMediaData* video = LoadVideo();
        EXPECT_NE(video, nullptr);
        m_mgr->AppendTrack(0);
        int index = 0;
        CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, index, 0, 24);
        EXPECT_NE(clip, nullptr);
        if (clip)
            clip->SetName(u"Clip");
        return clip;
    }
    CZETClipEditModeData* ClipRecord(CZETrackData* clip, int origin = 1)
    {
        CVXIFObject* trackClip = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 0);
        return new CZETClipEditModeData(Engine(), 0, clip, trackClip, 0, 0, 0, origin);
    }
    CZETransitionEditModeData* TransitionRecord(CZEClipTrack* track, int index)
    {
        int in = 0, out = 0;
        track->GetTransition(index)->GetSection(in, out);
        return new CZETransitionEditModeData(index, track->GetTransition(index), in, 0, 1);
    }

    Log m_log;
    std::unique_ptr<CZEAppState> m_state;
    PlayerWindow m_player {m_log};
    ContentsWindow m_contents {m_log};
    std::unique_ptr<TimelineRows> m_timeline;
};

// --- Attribute data ---

TEST_F(EditRecords, ATransitionAnswersFromItsEngineObjectAndFollowsItsMoves)
{
    CZEClipTrack* track = TransitionRow({{0, 30}, {100, 150}});
    CZEClipEditAnchor* anchor = m_mgr->GetEditAnchor();
    std::unique_ptr<CZEObjEditData> edit(ZE_NewObjEditData(anchor, TransitionRecord(track, 1)));
    ASSERT_NE(edit, nullptr);
    auto* att = dynamic_cast<CZETransitionEditAttData*>(edit->GetAttData());
    ASSERT_NE(att, nullptr);

    int section[2] = {-1, -1};
    EXPECT_TRUE(att->GetSection(section));
    EXPECT_EQ(section[0], 0);
    EXPECT_EQ(section[1], 49); // engine 100..149
    EXPECT_EQ(att->GetLength(), 50);
    EXPECT_EQ(att->GetFirstInfo(), 1);  // the row
    EXPECT_EQ(att->GetSecondInfo(), 0); // video
    EXPECT_FALSE(att->IsUnlimited());
    EXPECT_EQ(att->GetEditOrigin(), 0);
    EXPECT_EQ(att->m_nStart, 100);
    EXPECT_EQ(edit->GetFeature(), track->GetTransition(1));

    // The kept index decides, on the transition's own row only.
    const struct {
        int index, row;
        bool before, after;
    } cases[] = {{1, 1, true, false}, {3, 1, false, true}, {1, 0, false, false}, {3, 0, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(att->IsEditing(c.index, c.row), c.before) << c.index << "," << c.row;
    att->SetPlace(200, 3);
    for (const auto& c : cases)
        EXPECT_EQ(att->IsEditing(c.index, c.row), c.after) << c.index << "," << c.row;
    EXPECT_EQ(att->GetItemIndex(), 3);
}

TEST_F(EditRecords, ATransitionsNameIsReadOnce)
{
    TempDir data;
    std::ofstream(data.File("ZEResENU.txt"), std::ios::binary) << "ZERes\t1\tENU\n7001\tCross fade\n7002\tWipe\n";
    const char* previous = getenv("VX_DATA_PATH");
    const std::string saved = previous ? previous : "";
    setenv("VX_DATA_PATH", data.Path().c_str(), 1);
    auto resources = std::make_unique<CZEUIResources>();

    CZEClipTrack* track = TransitionRow({{10, 40}});
    track->GetTransition(0)->m_nNameId = 7001;
    std::unique_ptr<CZEObjEditData> edit(ZE_NewObjEditData(m_mgr->GetEditAnchor(), TransitionRecord(track, 0)));
    const VXWChar* name = edit->GetName();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(ZE_ToUtf8(name), "Cross fade");
    track->GetTransition(0)->m_nNameId = 7002;
    EXPECT_EQ(edit->GetName(), name);
    EXPECT_EQ(ZE_ToUtf8(edit->GetName()), "Cross fade");

    resources.reset();
    if (previous)
        setenv("VX_DATA_PATH", saved.c_str(), 1);
    else
        unsetenv("VX_DATA_PATH");
}

TEST_F(EditRecords, ATrackClipAnswersFromItsRecordAndUnit)
{
    CZETrackData* clip = ClipOnTrack();
    ASSERT_NE(clip, nullptr);
    std::unique_ptr<CZEObjEditData> edit(ZE_NewObjEditData(m_mgr->GetEditAnchor(), ClipRecord(clip, 2)));
    auto* att = dynamic_cast<CZETClipEditAttData*>(edit->GetAttData());
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(ZE_ToUtf8(edit->GetName()), "Clip");
    EXPECT_EQ(att->GetFirstInfo(), 3);  // video
    EXPECT_EQ(att->GetSecondInfo(), 0); // normal pool
    EXPECT_EQ(att->GetEditOrigin(), 2);
    EXPECT_TRUE(att->IsEditing(0, 0));
    EXPECT_FALSE(att->IsEditing(0, 1));
    EXPECT_FALSE(att->IsEditing(1, 0));

    CZEEIFClipUnit* unit = att->GetUnitEIF();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(att->GetUnitEIF(), unit); // kept
    EXPECT_EQ(att->GetLength(), unit->GetLength());
    int section[2] = {-1, -1};
    EXPECT_TRUE(att->GetSection(section));
    EXPECT_EQ(section[0], 0);
    EXPECT_EQ(section[1], 24);
    EXPECT_EQ(edit->GetTrackItem(), clip);
    EXPECT_EQ(edit->GetClipIndex(), 0);
    edit.reset(); // gives the track clip handle and the unit back
    m_mgr->RemoveTrackClip(0, 0, clip);
}

TEST_F(EditRecords, WithoutAnEngineObjectTheUnitQuestionsAnswerNothing)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    std::unique_ptr<CZEObjEditData> edit(
        ZE_NewObjEditData(m_mgr->GetEditAnchor(), new CZEClipEditModeData(4, video, nullptr)));
    auto* att = dynamic_cast<CZEClipEditAttData*>(edit->GetAttData());
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->GetUnitEIF(), nullptr);
    EXPECT_EQ(att->GetLength(), 0);
    int section[2] = {7, 7};
    EXPECT_FALSE(att->GetSection(section));
    EXPECT_EQ(section[0], 0);
    EXPECT_EQ(section[1], 0);
    EXPECT_EQ(att->GetItemIndex(), 4);
    EXPECT_TRUE(att->IsEditing(4, 9)); // the contents have no rows
    EXPECT_EQ(att->GetFirstInfo(), 3);
}

} // namespace
