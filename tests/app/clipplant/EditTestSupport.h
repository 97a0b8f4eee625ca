// Support of the edit tests on the real engine: parters that log what they
// are told, the player and contents windows as the manager sees them, the
// timeline's rows as a double over the manager's own tracks, and a suite
// with an application state and a clip or transitions to edit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "EngineSuite.h"
#include "VXTextFunc.h"
#include "ZEAppState.h"
#include "ZEClipEditAnchor.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEObjEditData.h"

namespace plantest {

using Log = std::vector<std::string>;

// A window taking part in edits and presets: logs what it is told; answers
// the take-over questions with takeOver.
class Parter : public CZEClipEditParter, public CZEPreSetEditParter {
public:
    // Parters of one suite share a log, which is what lets a test check the order of notes across
    // windows.
    Parter(const char* name, Log& log) : m_name(name), m_log(log) {}
    // Adding itself to the anchor is what makes this parter receive the later updates. Without it
    // the log would stop at "join".
    void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData*) override
    {
        Note("join");
        anchor->AddParter(this);
    }
    void OnEditEnd(int result) override { Note("end", result); }
    void OnEditBegin(CZEObjEditData* edit) override { Note(edit ? "begin" : "begin-none"); }
    void OnEditUpdate(int code) override { Note("update", code); }
    void OnEditValueChanged(int code) override { Note("changed", code); }
    // The comma operator logs the question first and then returns the answer the test has set.
    int TakeOverEnd(CZEClipEditAnchor*) override { return Note("takeover"), takeOver; }
    void JoinPreset(CZEPreSetAnchor*, int kind) override { Note("preset", kind); }
    void OnPresetEnd(int result) override { Note("preset-end", result); }
    // Answers with the fixed section 3 to 9 and the source the test has set, which may be null.
    // The frame record is optional, and its absence is noted as -1.
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t) override
    {
        askedChanged = info ? info->m_nChanged : -1;
        section[0] = 3;
        section[1] = 9;
        return source;
    }
    void OnPresetUpdate(int code) override { Note("preset-update", code); }
    int TakeOverPresetEnd(CZEPreSetAnchor*) override { return Note("preset-takeover"), takeOver; }

    int takeOver = 0;
    CVXIFObject* source = nullptr;
    // The changed bits of the last frame record the anchor asked a source for.
    int askedChanged = -1;

private:
    // The default of -1000 stands for "no value", so that 0 and -1 can still be printed.
    // Note("update", 32) of the player gives "player:update(32)", and Note("join") gives
    // "player:join".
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
    // One parter serves edits and presets alike, so both kinds of note carry the same window name.
    CZEClipEditParter* GetEditParter() override { return &parter; }
    CZEPreSetEditParter* GetPresetParter() override { return &parter; }
    Parter parter;
};

class ContentsWindow : public CZEContentsSeam {
public:
    explicit ContentsWindow(Log& log) : parter("contents", log) {}
    void SetPlayPosition(int) override {}
    CZEClipEditParter* GetEditParter() override { return &parter; }
    CZEPreSetEditParter* GetPresetParter() override { return &parter; }
    int GetEditResult() override { return result; }
    Parter parter;
    // Set by a test to choose what GetEditResult answers.
    int result = 0;
};

// The timeline's rows over the manager's tracks: an effect row has room
// where no other transition of the track lies; moving a transition sets its
// engine section.
class TimelineRows : public CZETimelineSeam {
public:
    // The manager is borrowed and must exist for as long as the row calls are used, since they
    // look up its tracks.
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
    // The index is written even when there is no active row. The returned pointer only has to be
    // non-null to mean "a row", so the double hands out itself.
    void* GetActiveRow(int& index) override
    {
        index = activeRow;
        return activeRow >= 0 ? this : nullptr;
    }
    // Returns the index a transition over start to end would take in its row, or -1 when another
    // one is in the way. The end is exclusive, while the sections it is compared with include
    // their last frame.
    int FindFreeSlot(int kind, int row, int start, int end, const CZEEIFFeatureUnit* unit) override
    {
        CZEClipTrack* track = m_mgr->GetClipTrack(kind, row);
        int slot = 0;
        for (int i = 0; i < track->m_transitions.GetCount(); ++i) {
            CZEEIFTransition* other = track->GetTransition(i);
            // The unit being moved must not block itself, or it could never shift by less than its
            // own length.
            if (other == unit)
                continue;
            int in = 0, out = 0;
            other->GetSection(in, out);
            // With another transition on frames 0 to 29, a range starting at 30 is free because 30
            // <= 29 fails, while one starting at 29 meets its last frame and is refused.
            if (start <= out && in < end)
                return -1;
            // Counting the transitions that start earlier gives the slot. With others at 0 and 40,
            // a range from 80 gets slot 2.
            if (in < start)
                ++slot;
        }
        return slot;
    }
    // The exclusive end becomes an inclusive one: 30 to 60 sets the section 30 to 59. The index
    // comes back unchanged, as the double does not reorder the row.
    int MoveEffectUnit(int, int, CZEEIFFeatureUnit* unit, int index, int start, int end) override
    {
        unit->SetSection(start, end - 1);
        return index;
    }
    // Logs row 1 of kind 0 as "0/1", with "+before" added when the row before it is refreshed as
    // well.
    void RefreshAfterEdit(int kind, int row, bool rowBefore) override
    {
        refreshes.push_back(std::to_string(kind) + "/" + std::to_string(row) + (rowBefore ? "+before" : ""));
    }
    bool SetClipSection(int kind, int row, int index, int in, int out) override
    {
        return m_mgr->SetTrackClipSection(kind, row, index, in, out) != 0;
    }
    // Only records the request and leaves the engine clip as it is. The unit and the clip are
    // noted as 1 or 0 for being present, which keeps pointers out of the comparison.
    bool ResizeClip(int kind, int row, int index, CZETrackData* clip, CZEEIFClipUnit* unit, int length,
                    bool pushNext) override
    {
        resizes.push_back({kind, row, index, length, pushNext ? 1 : 0, unit ? 1 : 0, clip ? 1 : 0});
        return true;
    }
    bool SetTransitionEdge(int kind, int row, int index, int frame, int which) override
    {
        fieldCalls.push_back("edge " + Place(kind, row, index) + " " + std::to_string(frame) + "/" + std::to_string(which));
        return true;
    }
    bool ApplyTransitionEdit(int kind, int row, int index) override
    {
        fieldCalls.push_back("place " + Place(kind, row, index));
        return true;
    }
    // Succeeds whatever the code is, so a test can tell a successful change with code 0 from one
    // that the parters must hear about.
    bool ApplyTransFilterParam(int kind, int row, int index, void*, int& code) override
    {
        fieldCalls.push_back("param " + Place(kind, row, index));
        code = paramCode;
        return true;
    }
    static std::string Place(int kind, int row, int index)
    {
        return std::to_string(kind) + "/" + std::to_string(row) + "/" + std::to_string(index);
    }
    bool HasRow(int kind, int row) const override { return m_mgr->GetClipTrack(kind, row) != nullptr; }
    // One flag locks every row, whatever kind and row are asked about.
    bool IsRowLocked(int, int) const override { return locked; }
    // Keeps the on and off calls in order, so a test can see that each busy mark is taken back.
    void SetRowBusy(int, int, bool on) override { busy.push_back(on); }
    // Hands out the same record each time. The double owns it, so the caller must not delete it.
    CZEUndoTBKClipInfo* RenewClipInfo() override { return &info; }
    // Changes the length at the clip's end and keeps its first frame: from 0, a length of 10 gives
    // the section 0 to 9. Returns 7 on success, a number a test can recognise, and 0 when the
    // manager refuses the section.
    int SetUnitLength(int kind, int row, int index, int length, int, CZEUndoTBKClipInfo*) override
    {
        int in = 0, out = 0;
        CVXIFObject* track = m_mgr->GetClipTrack(kind, row)->m_pTrack;
        CVXIFObject* clip = m_mgr->Engine()->GetTrackClip(track, index);
        m_mgr->Engine()->GetSection(clip, &in, &out);
        // The clip handle was fetched only to read its section, so it is given back before the
        // change.
        m_mgr->Engine()->ReleaseObject(&clip);
        return m_mgr->SetTrackClipSection(kind, row, index, in, in + length - 1) ? 7 : 0;
    }

    Parter parter;
    CZEPreSetAnchor preset {nullptr};
    int activeRow = -1;
    bool locked = false;
    std::vector<bool> busy;
    std::vector<std::string> refreshes;
    std::vector<std::vector<int>> resizes;
    std::vector<std::string> fieldCalls;
    int paramCode = 0;
    CZEUndoTBKClipInfo info;

private:
    CZEClipMgr* m_mgr;
};

// A rectangle frame info that notes its own end.
class CountedFrameInfo : public CZERectFrameInfo {
public:
    // Counts in a variable of the caller, so a test can see a record deleted twice as well as one
    // not deleted at all.
    explicit CountedFrameInfo(int& deleted) : m_deleted(deleted) {}
    ~CountedFrameInfo() override { ++m_deleted; }
    int& m_deleted;
};

// Each test gets a manager with all three windows set and an application state. Both anchors are
// expected to be reset before those objects go, which TearDown takes care of.
class EditSuite : public EngineSuite {
protected:
    void SetUp() override
    {
        // The base creates the manager, which the timeline double and SetWindows below need.
        EngineSuite::SetUp();
        m_state = std::make_unique<CZEAppState>();
        m_timeline = std::make_unique<TimelineRows>(m_mgr.get(), m_log);
        m_mgr->SetWindows(m_timeline.get(), &m_contents, &m_player);
    }
    void TearDown() override
    {
        // The edit and the preset are closed first, while the windows, the tracks and the
        // application state they refer to still exist. The manager itself goes last, in the base.
        m_mgr->GetEditAnchor()->Reset();
        m_timeline->preset.Reset();
        // Set only by ClipOnTrack, which puts its clip at index 0 of video track 0.
        if (m_clip) // the row's record, which the timeline would own
            m_mgr->RemoveTrackClip(0, 0, m_clip);
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_state.reset();
        EngineSuite::TearDown();
    }
    bool EditOpen() const { return (m_state->GetDocumentWord() & ZE_DOC_EDIT_OPEN) != 0; }
    // Opens the edit of record on the anchor by hand, with primary as the
    // primary parter, a snapshot and the given parters joined.
    CZEClipEditAnchor* OpenEdit(CZEObjEditModeData* record, Parter* primary, std::initializer_list<Parter*> parters)
    {
        CZEClipEditAnchor* anchor = m_mgr->GetEditAnchor();
        anchor->SetPrimaryParter(primary);
        // The kind and the snapshot below are read from the edit data, so the data has to be on
        // the anchor first.
        anchor->SetEditData(ZE_NewObjEditData(anchor, record));
        anchor->SetSnapshot(anchor->GetBackDataMgr().Take(anchor->GetEditKind(), anchor->GetEditData()));
        for (Parter* parter : parters)
            anchor->AddParter(parter);
        return anchor;
    }
    // Returns the notes so far and leaves the log empty. The log object itself stays, so the
    // references the parters hold remain valid.
    Log TakeLog() { return std::exchange(m_log, {}); }

    // Two video tracks with transitions planted between them over
    // (start, end exclusive) ranges.
    CZEClipTrack* TransitionRow(std::initializer_list<std::pair<int, int>> ranges)
    {
        m_mgr->AppendTrack(0);
        m_mgr->AppendTrack(0);
        // Row 1 is used whether or not ClipOnTrack has already added a track. Called after it,
        // there are three video tracks and row 1 is the middle one.
        CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
        for (auto [start, end] : ranges) {
            // Reset for each range, because AddTransition takes the index by reference and can
            // change it.
            int index = -1;
            // A failed expectation does not stop the loop, so a range that cannot be planted is
            // reported and the remaining ones are still tried.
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
        // Also remembers the clip for TearDown, which takes it off the track. A test that removes
        // it on its own has to clear m_clip.
        return m_clip = clip;
    }
    // Reads the engine clip at index 0 of video track 0, so ClipOnTrack must have run before. The
    // manager's record and the engine's clip are both put into the edit record.
    CZETClipEditModeData* ClipRecord(CZETrackData* clip, int origin = 1)
    {
        CVXIFObject* trackClip = Engine()->GetTrackClip(m_mgr->GetClipTrack(0, 0)->m_pTrack, 0);
        return new CZETClipEditModeData(Engine(), 0, clip, trackClip, 0, 0, 0, origin);
    }
    CZETransitionEditModeData* TransitionRecord(CZEClipTrack* track, int index)
    {
        int in = 0, out = 0;
        // Fills both ends, though only the first frame is passed on to the record.
        track->GetTransition(index)->GetSection(in, out);
        return new CZETransitionEditModeData(index, track->GetTransition(index), in, 0, 1);
    }

    // Declared before the windows because they bind a reference to it. It is also destroyed after
    // them.
    Log m_log;
    CZETrackData* m_clip = nullptr;
    std::unique_ptr<CZEAppState> m_state;
    PlayerWindow m_player {m_log};
    ContentsWindow m_contents {m_log};
    std::unique_ptr<TimelineRows> m_timeline;
};

} // namespace plantest
